#pragma once

#include "CoreModels/Alarm.h"

#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The custom alert of the alert picker: an amount of minutes, hours or days
// before the event, or a fixed date. Pure.
struct CustomAlarm {
    enum class Mode { Relative, Absolute };
    enum class Unit { Minutes, Hours, Days };

    // The largest amount the picker takes: 9,999 days stays far inside an
    // iCalendar trigger's seconds (under 2^31).
    static constexpr qint64 kMaximumAmount = 9999;

    [[nodiscard]] static qint64 secondsPerUnit(Unit unit);
    // Relative: the amount held to 0…9,999, times the unit, before the start
    // (0 is an alert at the start). Absolute: the date.
    [[nodiscard]] static Alarm make(Mode mode, qint64 amount, Unit unit, const QDateTime& date);
};

// The compact stepper's rules: the value moves by one within a closed
// range; a value outside it walks back one step at a time by the buttons,
// while an assistive step lands on the bound at once. Pure.
struct StepperRules {
    [[nodiscard]] static bool canDecrement(int value, int lower, int upper);
    [[nodiscard]] static bool canIncrement(int value, int lower, int upper);
    // The buttons' and the assistive steps' value (direction −1 or +1; any
    // other direction leaves the value). The same formula serves both.
    [[nodiscard]] static int stepped(int value, int lower, int upper, int direction);
};

// What the event editor components' views ask of the rules above.
class EventControls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum AlarmMode { Relative = int(CustomAlarm::Mode::Relative), Absolute = int(CustomAlarm::Mode::Absolute) };
    Q_ENUM(AlarmMode)
    enum AlarmUnit {
        Minutes = int(CustomAlarm::Unit::Minutes),
        Hours = int(CustomAlarm::Unit::Hours),
        Days = int(CustomAlarm::Unit::Days)
    };
    Q_ENUM(AlarmUnit)

    explicit EventControls(QObject* parent = nullptr);

    // An alarm as views pass it: { "relative": seconds } or { "absolute": date }.
    [[nodiscard]] static QVariantMap toVariant(const Alarm& alarm);
    [[nodiscard]] static std::optional<Alarm> fromVariant(const QVariant& value);

    // The custom alert of the picker's fields; an amount that is no number counts as 0.
    Q_INVOKABLE QVariantMap customAlarm(int mode, double amount, int unit, const QDateTime& date) const;
    Q_INVOKABLE bool canDecrement(int value, int lower, int upper) const { return StepperRules::canDecrement(value, lower, upper); }
    Q_INVOKABLE bool canIncrement(int value, int lower, int upper) const { return StepperRules::canIncrement(value, lower, upper); }
    Q_INVOKABLE int stepped(int value, int lower, int upper, int direction) const
    {
        return StepperRules::stepped(value, lower, upper, direction);
    }
};

} // namespace vantle
