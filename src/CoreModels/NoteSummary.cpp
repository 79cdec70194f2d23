/*
 * Hashes a note's list entry and converts it to and from a JSON object. Writing names each field
 * by its key, while reading also depends on position, because the values fill the struct in
 * declaration order.
 */
#include "CoreModels/NoteSummary.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const NoteSummary& value, size_t seed)
{
    // Covers the fields that the defaulted equality compares. Hashing a value that equality
    // ignores would let equal summaries get different hashes.
    return hashFields(seed, value.id, value.title, value.snippet, value.creationDate, value.modificationDate, value.folderID,
        value.accountID, value.isPinned, value.isLocked, value.hashtags, value.thumbnailURL);
}

nlohmann::json toJson(const NoteSummary& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("id", value.id)
        .set("title", value.title)
        .set("snippet", value.snippet)
        .setIfPresent("creationDate", value.creationDate)
        .setIfPresent("modificationDate", value.modificationDate)
        .setIfPresent("folderID", value.folderID)
        .setIfPresent("accountID", value.accountID)
        .set("isPinned", value.isPinned)
        .set("isLocked", value.isLocked)
        .set("hashtags", value.hashtags)
        .setIfPresent("thumbnailURL", value.thumbnailURL)
        .take();
}

void fromJson(const nlohmann::json& json, NoteSummary& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // Title and snippet share a type, as do the two dates and the folder and account ids, so the
    // compiler would not notice a swapped pair. The temporary is complete before the assignment,
    // so an exception from a read leaves `value` as it was.
    value = NoteSummary {
        reader.required<NotesObjectID>("id"),
        reader.required<QString>("title"),
        reader.required<QString>("snippet"),
        reader.optional<QDateTime>("creationDate"),
        reader.optional<QDateTime>("modificationDate"),
        reader.optional<NotesObjectID>("folderID"),
        reader.optional<NotesObjectID>("accountID"),
        reader.required<bool>("isPinned"),
        reader.required<bool>("isLocked"),
        reader.required<QStringList>("hashtags"),
        reader.optional<QUrl>("thumbnailURL"),
    };
}

} // namespace vantle
