/*
 * Computes the custom alert and stepper values, and converts alarms to and from the variant maps
 * that views exchange. A custom alert starts as loose numbers from the view, is narrowed to a
 * whole amount and known enum values, is built as an Alarm, and leaves as a map. No state is kept
 * between calls.
 */
#include "FeatureUI/EventEditor/EventControls.h"

#include <algorithm>
#include <cmath>

namespace vantle {

qint64 CustomAlarm::secondsPerUnit(Unit unit)
{
    switch (unit) {
    case Unit::Minutes:
        return 60;
    case Unit::Hours:
        return 3600;
    case Unit::Days:
        return 86400;
    }
    return 60;
}

Alarm CustomAlarm::make(Mode mode, qint64 amount, Unit unit, const QDateTime& date)
{
    if (mode == Mode::Absolute)
        return Alarm::absolute(date);
    // The clamp comes before the multiplication, so the largest product is 9999 * 86400 =
    // 863,913,600 seconds. An amount of 15 minutes gives 900 here and is stored as -900, before
    // the start.
    const qint64 seconds = std::clamp<qint64>(amount, 0, kMaximumAmount) * secondsPerUnit(unit);
    // No negative zero: an alert at the start is stored as 0.
    return Alarm::relative(seconds == 0 ? 0.0 : -static_cast<double>(seconds));
}

bool StepperRules::canDecrement(int value, int lower, int upper)
{
    // The upper bound plays no part: a value above the range may still step down.
    static_cast<void>(upper);
    return lower < value;
}

bool StepperRules::canIncrement(int value, int lower, int upper)
{
    static_cast<void>(lower);
    return value < upper;
}

int StepperRules::stepped(int value, int lower, int upper, int direction)
{
    // In 64 bits, so a value at the int's edge cannot overflow by the step.
    if (direction > 0)
        return static_cast<int>(std::min<qint64>(upper, qint64(value) + 1));
    // Only the bound in the direction of travel is applied. With a range of 0 to 10, a value of 12
    // steps down to 11, but a step up brings it to 10 at once.
    if (direction < 0)
        return static_cast<int>(std::max<qint64>(lower, qint64(value) - 1));
    return value;
}

EventControls::EventControls(QObject* parent)
    : QObject(parent)
{ }

QVariantMap EventControls::toVariant(const Alarm& alarm)
{
    if (const auto* relative = std::get_if<Alarm::Relative>(&alarm.value))
        return { { QStringLiteral("relative"), relative->offset } };
    return { { QStringLiteral("absolute"), std::get<Alarm::Absolute>(alarm.value).date } };
}

std::optional<Alarm> EventControls::fromVariant(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    // If a map holds both keys, "relative" decides, and a bad number there gives no alarm even
    // when "absolute" is valid.
    if (const auto relative = map.constFind(QStringLiteral("relative")); relative != map.constEnd()) {
        bool ok = false;
        const double offset = relative->toDouble(&ok);
        return ok && std::isfinite(offset) ? std::optional(Alarm::relative(offset)) : std::nullopt;
    }
    if (const auto absolute = map.constFind(QStringLiteral("absolute")); absolute != map.constEnd()) {
        const QDateTime date = absolute->toDateTime();
        return date.isValid() ? std::optional(Alarm::absolute(date)) : std::nullopt;
    }
    return std::nullopt;
}

QVariantMap EventControls::customAlarm(int mode, double amount, int unit, const QDateTime& date) const
{
    // The field's number, whole and held to the range before any arithmetic.
    const qint64 whole
        = std::isfinite(amount) ? static_cast<qint64>(std::clamp(std::trunc(amount), -1.0, double(CustomAlarm::kMaximumAmount))) : 0;
    // A unit number outside the enum counts as minutes, just as an unknown mode counts as relative
    // below.
    const auto alarmUnit = unit == Hours ? CustomAlarm::Unit::Hours : unit == Days ? CustomAlarm::Unit::Days : CustomAlarm::Unit::Minutes;
    return toVariant(
        CustomAlarm::make(mode == Absolute ? CustomAlarm::Mode::Absolute : CustomAlarm::Mode::Relative, whole, alarmUnit, date));
}

} // namespace vantle

#include "moc_EventControls.cpp"
