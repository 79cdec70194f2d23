/*
 * Turns an event identity into a text key and back, and hashes, writes and reads it as JSON. The
 * text key leaves out the external identifier, so a caller passes that to fromStorageKey()
 * separately, while the JSON form holds all three fields.
 */
#include "CoreModels/EventID.h"

#include "CoreModels/Hashing.h"

namespace vantle {

QString EventID::storageKey() const
{
    if (!occurrenceStart)
        return calendarItemIdentifier;
    return calendarItemIdentifier + QLatin1Char('|') + formatIso8601(*occurrenceStart);
}

std::optional<EventID> EventID::fromStorageKey(const QString& storageKey, const std::optional<QString>& externalIdentifier)
{
    qsizetype start = 0;
    while (start < storageKey.size() && storageKey[start] == u'|')
        ++start;
    if (start == storageKey.size())
        return std::nullopt;

    const qsizetype separator = storageKey.indexOf(u'|', start);
    EventID id;
    id.externalIdentifier = externalIdentifier;
    if (separator < 0) {
        id.calendarItemIdentifier = storageKey.mid(start);
        return id;
    }
    // For "|A1B2|2025-03-04T09:30:00Z" start is 1 and separator is 5, so four characters are
    // taken: A1B2.
    id.calendarItemIdentifier = storageKey.mid(start, separator - start);
    // The remainder is taken whole: further "|" characters make it no date.
    const QStringView remainder = QStringView(storageKey).mid(separator + 1);
    // "A1B2|" therefore reads the same as "A1B2".
    if (remainder.isEmpty())
        return id;
    id.occurrenceStart = parseIso8601(remainder);
    // Rejects the whole key, since an identity without its start would equal that of the item
    // itself.
    if (!id.occurrenceStart)
        return std::nullopt;
    return id;
}

size_t qHash(const EventID& value, size_t seed)
{
    // Equal identities must hash alike, so a field that equality ignores cannot be added here.
    return hashFields(seed, value.calendarItemIdentifier, value.occurrenceStart);
}

nlohmann::json toJson(const EventID& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("calendarItemIdentifier", value.calendarItemIdentifier)
        .setIfPresent("occurrenceStart", value.occurrenceStart)
        .setIfPresent("externalIdentifier", value.externalIdentifier)
        .take();
}

void fromJson(const nlohmann::json& json, EventID& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    value = EventID { reader.required<QString>("calendarItemIdentifier"), reader.optional<QDateTime>("occurrenceStart"),
        reader.optional<QString>("externalIdentifier") };
}

} // namespace vantle
