/*
 * Builds a draft from a title and a body text, reads the title back, and hashes and codes the
 * draft. The title is not stored apart: title() takes it from the first paragraph, which is where
 * fromTitle() puts it.
 */
#include "CoreModels/NoteDraft.h"

#include "CoreModels/Hashing.h"
#include "CoreModels/TextRules.h"

namespace vantle {

namespace {

// Makes a paragraph with no indentation, outside any block quote, with one plain run.
NoteParagraph plainParagraph(NoteParagraph::Style style, const QString& text)
{
    return NoteParagraph { style, 0, false, { NoteRun::plain(text) } };
}

} // namespace

NoteDraft NoteDraft::fromTitle(const QString& title, const QString& body, std::optional<NotesObjectID> folderID)
{
    NoteDraft draft;
    draft.folderID = std::move(folderID);
    // The title is not split, so a line feed in it stays within this paragraph. It must be added
    // before the loop, which counts on it being there.
    draft.document.paragraphs.append(plainParagraph(NoteParagraph::Style::title(), title));
    // A size of 1 means that only the title is there so far. Body lines "", "A", "", "B" therefore
    // become "A", "" and "B".
    for (const QString& line : TextRules::splitLines(body)) {
        // Empty lines before the first body line are dropped; later ones stay.
        if (line.isEmpty() && draft.document.paragraphs.size() == 1)
            continue;
        draft.document.paragraphs.append(plainParagraph(NoteParagraph::Style::body(), line));
    }
    return draft;
}

QString NoteDraft::title() const
{
    return document.paragraphs.isEmpty() ? QString() : document.paragraphs.first().plainText();
}

size_t qHash(const NoteDraft& value, size_t seed)
{
    return hashFields(seed, value.document, value.folderID);
}

nlohmann::json toJson(const NoteDraft& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).set("document", value.document).setIfPresent("folderID", value.folderID).take();
}

void fromJson(const nlohmann::json& json, NoteDraft& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    value = NoteDraft { reader.required<NoteDocument>("document"), reader.optional<NotesObjectID>("folderID") };
}

} // namespace vantle
