/*
 * Turns an attachment into plain text, a hash and JSON. The pending state has its own hash and
 * JSON functions, and its JSON form is nested under the attachment's "pending" key. Optional
 * fields may be missing from the JSON, while the kind and the type must be there.
 */
#include "CoreModels/NoteAttachment.h"

#include "CoreModels/Hashing.h"

namespace vantle {

QString NoteAttachment::displayText() const
{
    // Both tests are needed: an attachment of kind table may have no contents, and then falls
    // through to the texts below. Rows (a, b) and (c, d) give "a", tab, "b", line feed, "c", tab,
    // "d".
    if (kind == Kind::table && table) {
        QStringList lines;
        lines.reserve(table->rowCount());
        for (const auto& row : table->rows())
            lines.append(row.join(QLatin1Char('\t')));
        return lines.join(QLatin1Char('\n'));
    }
    if (altText)
        return *altText;
    return QLatin1Char('[') + rawValue(kind) + QLatin1Char(']');
}

size_t qHash(const NoteAttachment::Pending& value, size_t seed)
{
    HashBuilder hash(seed);
    // The index tells the two alternatives apart; only a file has data to add, since Table has no
    // fields.
    hash.add(value.value.index());
    if (const auto* file = std::get_if<NoteAttachment::Pending::File>(&value.value))
        hash.add(file->url);
    return hash.value();
}

size_t qHash(const NoteAttachment& value, size_t seed)
{
    return hashFields(
        seed, value.kind, value.typeUTI, value.identifier, value.altText, value.pending, value.table, value.viewSize, value.previewURL);
}

nlohmann::json toJson(const NoteAttachment::Pending& value, const JsonCoding& coding)
{
    if (const auto* file = std::get_if<NoteAttachment::Pending::File>(&value.value))
        return writeJsonCaseValue("file", file->url, coding);
    return writeJsonCase("table");
}

void fromJson(const nlohmann::json& json, NoteAttachment::Pending& value, const JsonCoding& coding)
{
    // `index` is the position in this list, so 0 means "table" and 1 means "file"; changing the
    // order here means changing the test below.
    const JsonCase found = readJsonCase(json, { "table", "file" });
    if (found.index == 0)
        value = NoteAttachment::Pending::table();
    else
        value = NoteAttachment::Pending::file(JsonObjectReader(found.payload, coding).required<QUrl>("_0"));
}

nlohmann::json toJson(const NoteAttachment& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("kind", value.kind)
        .set("typeUTI", value.typeUTI)
        .setIfPresent("identifier", value.identifier)
        .setIfPresent("altText", value.altText)
        .setIfPresent("pending", value.pending)
        .setIfPresent("table", value.table)
        .setIfPresent("viewSize", value.viewSize)
        .setIfPresent("previewURL", value.previewURL)
        .take();
}

void fromJson(const nlohmann::json& json, NoteAttachment& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // The fields are filled by position and must follow the declaration order. `identifier` and
    // `altText` have the same type, so the compiler would not notice if they were swapped.
    value = NoteAttachment {
        reader.required<NoteAttachment::Kind>("kind"),
        reader.required<QString>("typeUTI"),
        reader.optional<QString>("identifier"),
        reader.optional<QString>("altText"),
        reader.optional<NoteAttachment::Pending>("pending"),
        reader.optional<NoteTable>("table"),
        reader.optional<NoteAttachment::ViewSize>("viewSize"),
        reader.optional<QUrl>("previewURL"),
    };
}

} // namespace vantle
