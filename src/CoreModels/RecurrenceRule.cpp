/*
 * Builds, hashes and converts repetition rules to and from JSON. The end of a rule is a variant,
 * so its functions first find the active alternative and then handle its date or count, while the
 * functions for the whole rule treat that end as one field among five.
 */
#include "CoreModels/RecurrenceRule.h"

#include "CoreModels/Hashing.h"

#include <algorithm>

namespace vantle {

// Inside the initializers the bare names mean the parameters, not the members they share a name
// with. An interval of 0 or -3 is stored as 1, and 4 stays 4.
RecurrenceRule::RecurrenceRule(Frequency frequency, qint64 interval, QList<Weekday> daysOfWeek, End end, bool hasUnsupportedFields)
    : frequency(frequency)
    , interval(std::max<qint64>(interval, 1))
    , daysOfWeek(std::move(daysOfWeek))
    , end(std::move(end))
    , hasUnsupportedFields(hasUnsupportedFields)
{ }

size_t qHash(const RecurrenceRule::End& value, size_t seed)
{
    HashBuilder hash(seed);
    // Mixes in which alternative is active, the only contribution `Never` makes.
    hash.add(value.value.index());
    if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&value.value))
        hash.add(until->date);
    else if (const auto* count = std::get_if<RecurrenceRule::End::Count>(&value.value))
        hash.add(count->count);
    return hash.value();
}

size_t qHash(const RecurrenceRule& value, size_t seed)
{
    return hashFields(seed, value.frequency, value.interval, value.daysOfWeek, value.end, value.hasUnsupportedFields);
}

nlohmann::json toJson(const RecurrenceRule::End& value, const JsonCoding& coding)
{
    if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&value.value))
        return writeJsonCaseValue("until", until->date, coding);
    if (const auto* count = std::get_if<RecurrenceRule::End::Count>(&value.value))
        return writeJsonCaseValue("count", count->count, coding);
    // Only `Never` is left at this point. By comparison, a count of 5 has been written as
    // {"count":{"_0":5}}.
    return writeJsonCase("never");
}

void fromJson(const nlohmann::json& json, RecurrenceRule::End& value, const JsonCoding& coding)
{
    // The order of these names sets the indexes used in the switch: 0 is never, 1 is until, and 2
    // falls to the default label. Reordering the list means reordering the cases.
    const JsonCase found = readJsonCase(json, { "never", "until", "count" });
    switch (found.index) {
    case 0:
        value = RecurrenceRule::End::never();
        return;
    case 1:
        value = RecurrenceRule::End::until(JsonObjectReader(found.payload, coding).required<QDateTime>("_0"));
        return;
    default:
        value = RecurrenceRule::End::count(JsonObjectReader(found.payload, coding).required<qint64>("_0"));
        return;
    }
}

nlohmann::json toJson(const RecurrenceRule& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("frequency", value.frequency)
        .set("interval", value.interval)
        .set("daysOfWeek", value.daysOfWeek)
        .set("end", value.end)
        .set("hasUnsupportedFields", value.hasUnsupportedFields)
        .take();
}

void fromJson(const nlohmann::json& json, RecurrenceRule& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // Filled field by field because the five-argument constructor would turn a stored interval of
    // 0 into 1. Working on a local rule also means that an exception from a read leaves `value`
    // unchanged.
    RecurrenceRule rule;
    rule.frequency = reader.required<RecurrenceRule::Frequency>("frequency");
    rule.interval = reader.required<qint64>("interval"); // kept as stored, without the constructor's minimum
    rule.daysOfWeek = reader.required<QList<Weekday>>("daysOfWeek");
    rule.end = reader.required<RecurrenceRule::End>("end");
    rule.hasUnsupportedFields = reader.required<bool>("hasUnsupportedFields");
    value = std::move(rule);
}

} // namespace vantle
