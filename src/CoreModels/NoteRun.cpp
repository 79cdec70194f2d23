/*
 * Hashes a text run and converts it to and from a JSON object. The three functions cover the same
 * nine fields, so a field added to the struct has to be added to each of them.
 */
#include "CoreModels/NoteRun.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const NoteRun& value, size_t seed)
{
    return hashFields(seed, value.text, value.bold, value.italic, value.underline, value.strikethrough, value.link, value.emphasis,
        value.attachment, value.hasUnsupportedStyling);
}

nlohmann::json toJson(const NoteRun& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("text", value.text)
        .set("bold", value.bold)
        .set("italic", value.italic)
        .set("underline", value.underline)
        .set("strikethrough", value.strikethrough)
        .setIfPresent("link", value.link)
        .setIfPresent("emphasis", value.emphasis)
        .setIfPresent("attachment", value.attachment)
        .set("hasUnsupportedStyling", value.hasUnsupportedStyling)
        .take();
}

void fromJson(const nlohmann::json& json, NoteRun& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // The braces fill the struct by position, so the reads must stay in the order its fields are
    // declared. Swapping two of the bool lines would still compile and would, for example, load
    // bold text as italic.
    value = NoteRun {
        reader.required<QString>("text"),
        reader.required<bool>("bold"),
        reader.required<bool>("italic"),
        reader.required<bool>("underline"),
        reader.required<bool>("strikethrough"),
        reader.optional<QString>("link"),
        reader.optional<NoteEmphasis>("emphasis"),
        reader.optional<NoteAttachment>("attachment"),
        reader.required<bool>("hasUnsupportedStyling"),
    };
}

} // namespace vantle
