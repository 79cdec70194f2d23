/*
 * Finds the calendar day of a moment and the start of a day through the given CalendarHelper, and
 * hashes and codes the three numbers.
 */
#include "CoreModels/LocalDate.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Hashing.h"

namespace vantle {

LocalDate LocalDate::from(const QDateTime& instant, const CalendarHelper& calendar)
{
    // The calendar decides which day holds the instant, so the same instant can give different
    // days under different calendars.
    const QDate day = calendar.localDay(instant);
    return { day.year(), day.month(), day.day() };
}

std::optional<QDateTime> LocalDate::startDate(const CalendarHelper& calendar) const
{
    return calendar.date(year, month, day);
}

size_t qHash(const LocalDate& value, size_t seed)
{
    return hashFields(seed, value.year, value.month, value.day);
}

nlohmann::json toJson(const LocalDate& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).set("year", value.year).set("month", value.month).set("day", value.day).take();
}

void fromJson(const nlohmann::json& json, LocalDate& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // All three reads come before the assignment, so a read that throws leaves `value` as it was.
    value = LocalDate { reader.required<qint64>("year"), reader.required<qint64>("month"), reader.required<qint64>("day") };
}

} // namespace vantle
