#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/NoteComplexity.h"
#include "CoreModels/NoteParagraph.h"

#include <QList>
#include <QString>

namespace vantle {

// The rich-text body of a note: paragraphs in reading order (possibly none).
// Nothing is normalised: the same text cut into runs differently is a
// different document.
struct NoteDocument {
    QList<NoteParagraph> paragraphs;

    // One paragraph per line (cut at line feeds, keeping empty lines; CR LF
    // does not cut): the first a title, the others body text, each with one
    // plain run. `plainText()` of the result gives the text back.
    [[nodiscard]] static NoteDocument fromPlainText(const QString& text);

    // The paragraphs' plain texts joined with line feeds.
    [[nodiscard]] QString plainText() const;

    // Checklists, dashed lists, block quotes, attachments and highlight or
    // unsupported styling make a document complex.
    [[nodiscard]] NoteComplexity complexity() const;

    // The body as the simple HTML the notes app takes through scripting.
    // Throws NoteHTMLError with the reasons when the document is not simple.
    [[nodiscard]] QString notesHTML() const;

    friend bool operator==(const NoteDocument&, const NoteDocument&) = default;
};

[[nodiscard]] size_t qHash(const NoteDocument& value, size_t seed = 0);

// {"paragraphs":[...]}.
[[nodiscard]] nlohmann::json toJson(const NoteDocument& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteDocument& value, const JsonCoding& coding = {});

} // namespace vantle
