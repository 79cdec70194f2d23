/*
 * Checks the value logic behind the event editor's controls: building a custom alarm from typed
 * fields, passing alarms to and from QML as variants, and stepping a bounded number. The same
 * limits are tested twice for alarms, once on the integer function and once through the object
 * that takes a double from the view. Extreme input must give a bounded result rather than an
 * overflow.
 */
#include "FeatureUI/EventEditor/EventControls.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vantle;

TEST(CustomAlarmTest, AmountsUnitsAndTheAbsoluteDate)
{
    using M = CustomAlarm::Mode;
    using U = CustomAlarm::Unit;
    const QDateTime date(QDate(2026, 12, 16), QTime(9, 5), Qt::UTC);
    struct Row {
        const char* name;
        M mode;
        qint64 amount;
        U unit;
        Alarm alarm;
    };
    // The offset is the negated product of amount and unit: 2 days give -(2 * 86400) = -172800.
    // The amount is held to 0 through 9999 before multiplying, since the largest qint64 times
    // 86400 would overflow. Absolute mode ignores amount and unit and takes the date.
    const Row rows[] = {
        { "the initial fields", M::Relative, 1, U::Minutes, Alarm::relative(-60) },
        { "zero is at the start", M::Relative, 0, U::Hours, Alarm::relative(0) },
        { "a negative amount counts as zero", M::Relative, -5, U::Days, Alarm::relative(0) },
        { "two days", M::Relative, 2, U::Days, Alarm::relative(-172800) },
        { "ninety minutes", M::Relative, 90, U::Minutes, Alarm::relative(-5400) },
        { "held to 9,999", M::Relative, 10000, U::Days, Alarm::relative(-9999.0 * 86400) },
        { "no overflow", M::Relative, std::numeric_limits<qint64>::max(), U::Days, Alarm::relative(-9999.0 * 86400) },
        { "absolute", M::Absolute, 5, U::Hours, Alarm::absolute(date) },
    };
    for (const Row& row : rows)
        EXPECT_EQ(CustomAlarm::make(row.mode, row.amount, row.unit, date), row.alarm) << row.name;
    // The longest offset still fits a 32-bit trigger of seconds.
    EXPECT_LT(CustomAlarm::kMaximumAmount * CustomAlarm::secondsPerUnit(U::Days), qint64(1) << 31);
    // No negative zero reaches the stored alarm.
    EXPECT_FALSE(std::signbit(std::get<Alarm::Relative>(CustomAlarm::make(M::Relative, 0, U::Minutes, date).value).offset));
}

TEST(CustomAlarmTest, TheViewsFieldsBecomeAnAlarmValue)
{
    EventControls controls;
    const QDateTime date(QDate(2026, 12, 16), QTime(9, 5), Qt::UTC);
    // 1e20 is beyond the qint64 range, about 9.2e18, and converting such a double to an integer is
    // undefined behaviour. It has to be limited while still a double. NaN, which fails every
    // ordered comparison, must come out as 0.
    EXPECT_EQ(controls.customAlarm(EventControls::Relative, 1e20, EventControls::Days, date).value(QStringLiteral("relative")).toDouble(),
        -9999.0 * 86400)
        << "20 typed digits";
    EXPECT_EQ(controls.customAlarm(EventControls::Relative, std::nan(""), EventControls::Minutes, date)
                  .value(QStringLiteral("relative"))
                  .toDouble(),
        0);
    EXPECT_EQ(controls.customAlarm(EventControls::Absolute, 1, EventControls::Minutes, date).value(QStringLiteral("absolute")).toDateTime(),
        date);

    // Both kinds of alarm must survive the trip to a variant and back unchanged.
    const Alarm alarms[] = { Alarm::relative(-900), Alarm::absolute(date) };
    for (const Alarm& alarm : alarms)
        EXPECT_EQ(EventControls::fromVariant(EventControls::toVariant(alarm)), alarm);
    // A map with the right key but text that is no number gives no alarm, and neither does an
    // invalid variant.
    EXPECT_FALSE(EventControls::fromVariant(QVariantMap { { QStringLiteral("relative"), QStringLiteral("soon") } }));
    EXPECT_FALSE(EventControls::fromVariant(QVariant()));
}

TEST(StepperRulesTest, BoundsAndSteps)
{
    struct Row {
        const char* name;
        int value, lower, upper;
        bool canDecrement, canIncrement;
        int decremented, incremented;
    };
    // The bounds are inclusive. A value may start outside them, and stepping towards the range
    // moves by one without jumping in: -4 goes up to -3, still below 1. Stepping away gives the
    // nearest bound even though the matching can-flag is false. In the last row, adding 1 to the
    // largest int would overflow, so the value must stay put.
    const Row rows[] = {
        { "inside", 5, 1, 10, true, true, 4, 6 },
        { "at the lower bound", 1, 1, 10, false, true, 1, 2 },
        { "at the upper bound", 10, 1, 10, true, false, 9, 10 },
        { "equal bounds", 3, 3, 3, false, false, 3, 3 },
        // Below: plus walks up one at a time; a step down lands on the bound.
        { "below the range", -4, 1, 10, false, true, 1, -3 },
        // Above: minus walks down one at a time; a step up lands on the bound.
        { "above the range", 14, 1, 10, true, false, 13, 10 },
        { "at the int's edge", std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max(), true, false,
            std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max() },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StepperRules::canDecrement(row.value, row.lower, row.upper), row.canDecrement) << row.name;
        EXPECT_EQ(StepperRules::canIncrement(row.value, row.lower, row.upper), row.canIncrement) << row.name;
        EXPECT_EQ(StepperRules::stepped(row.value, row.lower, row.upper, -1), row.decremented) << row.name;
        EXPECT_EQ(StepperRules::stepped(row.value, row.lower, row.upper, 1), row.incremented) << row.name;
        // A step of zero returns the value untouched, even out of range: -4 stays -4 and is not
        // pulled up to 1.
        EXPECT_EQ(StepperRules::stepped(row.value, row.lower, row.upper, 0), row.value) << row.name;
    }
}
