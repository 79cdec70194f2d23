#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/NoteRun.h"

#include <QList>
#include <QString>

namespace vantle {

// One paragraph of a note body. Its runs hold no paragraph break.
struct NoteParagraph {
    // The paragraph style; only `checklist` carries a value (whether it is ticked).
    struct Style {
        enum class Kind {
            title,
            heading,
            subheading,
            body,
            monospaced,
            bulleted,
            dashed,
            numbered,
            checklist,
        };

        Kind kind = Kind::body;
        bool checked = false; // meaningful for `checklist` only

        [[nodiscard]] static Style title() { return { Kind::title }; }
        [[nodiscard]] static Style heading() { return { Kind::heading }; }
        [[nodiscard]] static Style subheading() { return { Kind::subheading }; }
        [[nodiscard]] static Style body() { return { Kind::body }; }
        [[nodiscard]] static Style monospaced() { return { Kind::monospaced }; }
        [[nodiscard]] static Style bulleted() { return { Kind::bulleted }; }
        [[nodiscard]] static Style dashed() { return { Kind::dashed }; }
        [[nodiscard]] static Style numbered() { return { Kind::numbered }; }
        [[nodiscard]] static Style checklist(bool checked) { return { Kind::checklist, checked }; }

        [[nodiscard]] bool isChecklist() const { return kind == Kind::checklist; }

        // The same case, and for `checklist` the same `checked`.
        friend bool operator==(const Style& a, const Style& b)
        {
            return a.kind == b.kind && (a.kind != Kind::checklist || a.checked == b.checked);
        }
    };

    Style style;
    qint64 indent = 0;
    bool isBlockQuote = false;
    QList<NoteRun> runs;

    // The runs' texts joined, an attachment run giving its display text.
    [[nodiscard]] QString plainText() const;

    // Whether the runs form a divider line: only U+2500, at least three in
    // all, and no attachment.
    [[nodiscard]] bool isDivider() const { return isDivider(runs); }
    [[nodiscard]] static bool isDivider(const QList<NoteRun>& runs);

    // Thirty U+2500 characters: the text of an inserted divider.
    [[nodiscard]] static QString dividerText();

    friend bool operator==(const NoteParagraph&, const NoteParagraph&) = default;
};

[[nodiscard]] size_t qHash(const NoteParagraph::Style& value, size_t seed = 0);
[[nodiscard]] size_t qHash(const NoteParagraph& value, size_t seed = 0);

// {"body":{}} ... {"checklist":{"checked":true}}.
[[nodiscard]] nlohmann::json toJson(const NoteParagraph::Style& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteParagraph::Style& value, const JsonCoding& coding = {});
[[nodiscard]] nlohmann::json toJson(const NoteParagraph& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteParagraph& value, const JsonCoding& coding = {});

} // namespace vantle
