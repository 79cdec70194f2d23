/*
 * Turns an alarm into the text shown for it. An absolute alarm is formatted as a date; a relative
 * one is first looked up among the presets and otherwise counted in whole minutes. The QML wrapper
 * builds an alarm from its argument and goes through the same label path, so both sides share one
 * wording.
 */
#include "FeatureUI/Reminders/AlarmFormatting.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"

#include <QVariantMap>

#include <cmath>
#include <limits>

namespace vantle {

namespace {

// Whole minutes of a finite magnitude, toward zero, clamped to what a signed
// 64-bit count holds: the comparison happens in doubles, before converting.
qint64 wholeMinutes(double magnitude)
{
    // The fraction is cut, not rounded: 90 seconds give 1 minute and 45 seconds give 0.
    const double minutes = std::trunc(magnitude / 60.0);
    // 2^63 is exact as a double; anything at or past it would overflow the cast.
    constexpr double limit = 9223372036854775808.0;
    if (minutes >= limit)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(minutes);
}

QString relativeText(double seconds)
{
    for (const AlarmFormatting::Preset& preset : AlarmFormatting::presets()) {
        // Exact comparison: -300 reads "5 minutes before", but -299 falls through to "4 min
        // before".
        if (seconds == preset.seconds)
            return preset.title;
    }
    // NaN equals no preset, so it arrives here too; it must stop before the integer conversion,
    // which has no defined result for it.
    if (!std::isfinite(seconds))
        return QStringLiteral("Custom alert");
    // The sign is dropped for the count and chooses the wording below: -600 gives "10 min before",
    // 600 gives "10 min after".
    const QString count = QString::number(wholeMinutes(std::fabs(seconds)));
    return seconds < 0 ? count + QStringLiteral(" min before") : count + QStringLiteral(" min after");
}

} // namespace

const std::array<AlarmFormatting::Preset, 5>& AlarmFormatting::presets()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays usable.
    static const std::array<Preset, 5> list { {
        { QStringLiteral("At time of due date"), QStringLiteral("At time"), 0 },
        { QStringLiteral("5 minutes before"), QStringLiteral("5 min"), -300 },
        { QStringLiteral("30 minutes before"), QStringLiteral("30 min"), -1800 },
        { QStringLiteral("1 hour before"), QStringLiteral("1 hour"), -3600 },
        { QStringLiteral("1 day before"), QStringLiteral("1 day"), -86400 },
    } };
    return list;
}

QString AlarmFormatting::label(const Alarm& alarm, const CalendarHelper& calendar)
{
    if (const auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value))
        return DateText::format(absolute->date, DateText::Skeleton::yearMonthDayHourMinute, calendar);
    return relativeText(std::get<Alarm::Relative>(alarm.value).offset);
}

QString AlarmFormatting::label(const Alarm& alarm)
{
    return label(alarm, CalendarHelper::current());
}

AlarmFormattingQml::AlarmFormattingQml(QObject* parent)
    : QObject(parent)
{ }

QVariantList AlarmFormattingQml::presets()
{
    QVariantList list;
    for (const AlarmFormatting::Preset& preset : AlarmFormatting::presets())
        list.append(QVariantMap { { QStringLiteral("title"), preset.title }, { QStringLiteral("shortTitle"), preset.shortTitle },
            { QStringLiteral("seconds"), preset.seconds } });
    return list;
}

QString AlarmFormattingQml::relativeLabel(double seconds)
{
    return AlarmFormatting::label(Alarm::relative(seconds));
}

QString AlarmFormattingQml::absoluteLabel(const QDateTime& date)
{
    return AlarmFormatting::label(Alarm::absolute(date));
}

} // namespace vantle

#include "moc_AlarmFormatting.cpp"
