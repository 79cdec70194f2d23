/*
 * Gives a paragraph's plain text, recognises and makes divider lines, and hashes and codes
 * paragraphs and their styles. A style is written in JSON as one named case, and the table of
 * names serves both directions: the kind picks the name when writing, and the position of the name
 * gives the kind when reading. Only a checklist carries data with its case.
 */
#include "CoreModels/NoteParagraph.h"

#include "CoreModels/Hashing.h"

namespace vantle {

namespace {

constexpr char16_t horizontalLine = u'\u2500';
constexpr qsizetype dividerLength = 30;
// Recognition accepts far shorter lines than dividerText() makes, and sets no upper limit.
constexpr qsizetype minimumDividerLength = 3;

// In declaration order of Style::Kind.
constexpr std::array<const char*, 9> styleNames { "title", "heading", "subheading", "body", "monospaced", "bulleted", "dashed", "numbered",
    "checklist" };

} // namespace

QString NoteParagraph::plainText() const
{
    QString text;
    // A run with an attachment gives the attachment's display text, and its own `text` is left
    // out.
    for (const auto& run : runs)
        text += run.attachment ? run.attachment->displayText() : run.text;
    return text;
}

bool NoteParagraph::isDivider(const QList<NoteRun>& runs)
{
    // Counts across all runs, so a line cut into runs of two and one characters still makes three
    // and is a divider. A single other character, even a space, rules it out, and a paragraph
    // without text gives 0 and is none.
    qsizetype count = 0;
    for (const auto& run : runs) {
        if (run.attachment)
            return false;
        // U+2500 lies in the BMP, so any surrogate (half of another scalar) disqualifies too.
        for (const QChar c : run.text) {
            if (c.unicode() != horizontalLine)
                return false;
            ++count;
        }
    }
    return count >= minimumDividerLength;
}

QString NoteParagraph::dividerText()
{
    return QString(dividerLength, QChar(horizontalLine));
}

size_t qHash(const NoteParagraph::Style& value, size_t seed)
{
    // `checked` counts only for a checklist; a value left in it under another kind does not change
    // the hash.
    return hashFields(seed, value.kind, value.isChecklist() && value.checked);
}

size_t qHash(const NoteParagraph& value, size_t seed)
{
    return hashFields(seed, value.style, value.indent, value.isBlockQuote, value.runs);
}

nlohmann::json toJson(const NoteParagraph::Style& value, const JsonCoding&)
{
    nlohmann::json payload = nlohmann::json::object();
    if (value.isChecklist())
        payload["checked"] = value.checked;
    // The kind is used as an index, so a new kind needs its name at the same place in
    // `styleNames`, and the array size and the list in fromJson() must grow with it.
    return writeJsonCase(styleNames[static_cast<std::size_t>(value.kind)], std::move(payload));
}

void fromJson(const nlohmann::json& json, NoteParagraph::Style& value, const JsonCoding& coding)
{
    const JsonCase found = readJsonCase(json,
        { styleNames[0], styleNames[1], styleNames[2], styleNames[3], styleNames[4], styleNames[5], styleNames[6], styleNames[7],
            styleNames[8] });
    // The names were passed in table order, so the index is the kind's number: "bulleted" is found
    // at 5, the place from which toJson() takes it.
    const auto kind = static_cast<NoteParagraph::Style::Kind>(found.index);
    if (kind == NoteParagraph::Style::Kind::checklist) {
        // A checklist must state `checked`; for the other kinds the payload is not looked at.
        bool checked = false;
        JsonDetail::withPath(
            QStringLiteral("checklist"), [&] { checked = JsonObjectReader(found.payload, coding).required<bool>("checked"); });
        value = NoteParagraph::Style::checklist(checked);
    } else {
        value = NoteParagraph::Style { kind };
    }
}

nlohmann::json toJson(const NoteParagraph& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("style", value.style)
        .set("indent", value.indent)
        .set("isBlockQuote", value.isBlockQuote)
        .set("runs", value.runs)
        .take();
}

void fromJson(const nlohmann::json& json, NoteParagraph& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // Filled by position, so the reads must follow the declaration order of the fields. All four
    // keys are required.
    value = NoteParagraph {
        reader.required<NoteParagraph::Style>("style"),
        reader.required<qint64>("indent"),
        reader.required<bool>("isBlockQuote"),
        reader.required<QList<NoteRun>>("runs"),
    };
}

} // namespace vantle
