/*
 * Turns alarm values into the editor's wording and applies the list edits behind its pickers. A
 * single alert is worded by label, and title builds the field's text from the first alert's label
 * plus a count of the rest, so the list's order matters: its first entry is the one shown. The
 * list edits take their list by value and return the changed copy, leaving it to the caller to
 * store the result.
 */
#include "EventAlarmRules.h"

#include "CoreModels/DateText.h"

#include <cmath>

namespace vantle {

const QList<EventAlarmRules::Preset>& EventAlarmRules::presets()
{
    // Offsets are seconds from the event's start, negative before it, so 15 minutes before is
    // -900. Built on the first call and shared afterwards, which is why a reference can be
    // returned.
    static const QList<Preset> table {
        { QStringLiteral("At time of event"), Alarm::relative(0) },
        { QStringLiteral("5 minutes before"), Alarm::relative(-300) },
        { QStringLiteral("10 minutes before"), Alarm::relative(-600) },
        { QStringLiteral("15 minutes before"), Alarm::relative(-900) },
        { QStringLiteral("30 minutes before"), Alarm::relative(-1800) },
        { QStringLiteral("1 hour before"), Alarm::relative(-3600) },
        { QStringLiteral("1 day before"), Alarm::relative(-86400) },
    };
    return table;
}

namespace {

QString counted(qint64 n, const char* unit)
{
    return QStringLiteral("%1 %2%3 before").arg(n).arg(QLatin1String(unit), n == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

QString EventAlarmRules::label(const Alarm& alarm, const CalendarHelper& calendar)
{
    if (const auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value))
        return DateText::format(absolute->date, DateText::Skeleton::monthDayHourMinute, calendar);
    // Dividing by -60 makes minutes before the start positive: -5400 gives 90, and 600 gives -10,
    // worded as 10 min after.
    const double minutes = std::get<Alarm::Relative>(alarm.value).offset / -60.0;
    // An offset no store can hold (not a number, beyond any date) reads as at the start.
    const qint64 m = std::isfinite(minutes) && std::abs(minutes) < 1e15 ? static_cast<qint64>(std::round(minutes)) : 0;
    if (m == 0)
        return QStringLiteral("At time of event");
    if (m < 0)
        return QStringLiteral("%1 min after").arg(-m);
    // Days are tried before hours because 1440 is also a multiple of 60: 2880 reads as 2 days, 180
    // as 3 hours, and 90 falls through to plain minutes.
    if (m % 1440 == 0)
        return counted(m / 1440, "day");
    if (m % 60 == 0)
        return counted(m / 60, "hour");
    return QStringLiteral("%1 min before").arg(m);
}

QString EventAlarmRules::title(const QList<Alarm>& alarms, const CalendarHelper& calendar)
{
    if (alarms.isEmpty())
        return QStringLiteral("None");
    QString text = label(alarms.first(), calendar);
    if (alarms.size() >= 2)
        text += QStringLiteral(" +%1").arg(alarms.size() - 1);
    return text;
}

QList<Alarm> EventAlarmRules::settingPrimary(QList<Alarm> alarms, const Alarm& alarm)
{
    const qsizetype at = alarms.indexOf(alarm);
    // Moving a listed alert keeps the former first one in the list, whereas an unlisted alert
    // overwrites it.
    if (at >= 0)
        alarms.move(at, 0);
    else if (!alarms.isEmpty())
        alarms[0] = alarm;
    else
        alarms = { alarm };
    return alarms;
}

QList<Alarm> EventAlarmRules::adding(QList<Alarm> alarms, const Alarm& alarm)
{
    if (!alarms.contains(alarm))
        alarms << alarm;
    return alarms;
}

QList<Alarm> EventAlarmRules::removing(QList<Alarm> alarms, const Alarm& alarm)
{
    alarms.removeAll(alarm);
    return alarms;
}

} // namespace vantle
