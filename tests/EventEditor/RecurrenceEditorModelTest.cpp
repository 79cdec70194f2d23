/*
 * Checks how a repeat rule is edited, in two layers. The RecurrenceEditing functions take a rule
 * and return the changed one, with no state of their own. RecurrenceEditorModel puts controls on
 * top: each one builds a new rule from the rule last assigned and sends it out through the edited
 * signal, without storing it. Whoever embeds the editor has to assign the value back, or the next
 * edit starts from the old rule. The Embedder struct plays that part, and one test leaves it out
 * on purpose.
 */
#include "FeatureUI/EventEditor/RecurrenceEditorModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vantle;

namespace {

using F = RecurrenceRule::Frequency;
using End = RecurrenceRule::End;

// The event's start, a Wednesday. It is also the date an end by date begins with, so several tests
// expect it back as the end.
const QDateTime kStart(QDate(2026, 12, 16), QTime(9, 30), QTimeZone("Europe/Berlin"));

// A weekly rule with interval 1. The flag stands for hasUnsupportedFields, which edits must carry
// along.
RecurrenceRule weekly(QList<Weekday> days, End end = End::never(), bool flagged = false)
{
    return RecurrenceRule(F::weekly, 1, std::move(days), std::move(end), flagged);
}

// The editor over a rule held as an embedder holds it: every edit is
// counted and assigned back, as the reminder screens do.
struct Embedder {
    RecurrenceEditorModel editor;
    std::optional<RecurrenceRule> rule;
    int writes = 0;

    // The signal is connected last, so nothing the set-up does can count as a write. The slot
    // holds this, so the object must stay where it was built.
    explicit Embedder(std::optional<RecurrenceRule> initial = std::nullopt)
        : rule(std::move(initial))
    {
        editor.setCalendar(CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday));
        editor.setStart(kStart);
        editor.setRuleValue(rule);
        QObject::connect(&editor, &RecurrenceEditorModel::edited, [this](const QVariant& value) {
            ++writes;
            // A value with no rule in it becomes nullopt, which is how choosing Never clears the
            // rule here.
            rule = RecurrenceEditorModel::fromVariant(value);
            // Assigning back must not emit edited again. If it did, this slot would call itself,
            // and the write counts below would be off.
            editor.setRule(value);
        });
    }

    // Gives an empty list both for no rule and for a rule without days; a test that must tell them
    // apart looks at rule itself.
    [[nodiscard]] QList<Weekday> days() const { return rule ? rule->daysOfWeek : QList<Weekday> {}; }
};

} // namespace

// With a rule present, only the frequency changes: interval 3, the count of 4, the flag and even
// Monday stay under a monthly rule. With none, the choice starts from interval 1, no days and no
// end.
TEST(RecurrenceEditingTest, FrequencyChoices)
{
    const RecurrenceRule loaded(F::weekly, 3, { Weekday::monday }, End::count(4), true);
    struct Row {
        const char* name;
        std::optional<RecurrenceRule> current;
        std::optional<F> chosen;
        std::optional<RecurrenceRule> expected;
    };
    const Row rows[] = {
        { "fresh rule", std::nullopt, F::weekly, RecurrenceRule(F::weekly, 1, {}, End::never(), false) },
        { "kept fields and flag", loaded, F::monthly, RecurrenceRule(F::monthly, 3, { Weekday::monday }, End::count(4), true) },
        { "never drops the rule", loaded, std::nullopt, std::nullopt },
        { "never without a rule", std::nullopt, std::nullopt, std::nullopt },
    };
    for (const Row& row : rows)
        EXPECT_EQ(RecurrenceEditing::choosingFrequency(row.current, row.chosen), row.expected) << row.name;
}

// Days are appended as they are turned on, so Friday then Monday stays in that order and is not
// sorted by weekday. Code comparing two rules has to expect this.
TEST(RecurrenceEditingTest, DaysKeepTheOrderTurnedOnAndMayBeEmpty)
{
    RecurrenceRule rule = weekly({});
    rule = RecurrenceEditing::togglingDay(rule, Weekday::friday);
    rule = RecurrenceEditing::togglingDay(rule, Weekday::monday);
    EXPECT_EQ(rule.daysOfWeek, (QList<Weekday> { Weekday::friday, Weekday::monday }));
    // A day stored twice goes at once.
    rule = RecurrenceEditing::togglingDay(weekly({ Weekday::tuesday, Weekday::friday, Weekday::tuesday }), Weekday::tuesday);
    EXPECT_EQ(rule.daysOfWeek, (QList<Weekday> { Weekday::friday }));
    // Turning off the last day leaves a weekly rule with no days; it neither drops the rule nor
    // puts a day back.
    rule = RecurrenceEditing::togglingDay(rule, Weekday::friday);
    EXPECT_TRUE(rule.daysOfWeek.isEmpty());
    EXPECT_EQ(rule.frequency, F::weekly);
}

// A newly chosen end starts from a default: the given start for a date, 1 for a count. The old
// value is not reused, so the end 30 days on falls back to the start and a count of 7 to 1. The
// unsupported-fields flag outlives each of these changes.
TEST(RecurrenceEditingTest, EndsAndLabels)
{
    const RecurrenceRule base = weekly({ Weekday::monday }, End::until(kStart.addDays(30)), true);
    // A chosen kind always replaces the end, also the kind already there.
    EXPECT_EQ(RecurrenceEditing::choosingEnd(base, RecurrenceEditing::EndKind::date, kStart).end, End::until(kStart));
    EXPECT_EQ(RecurrenceEditing::choosingEnd(weekly({}, End::count(7)), RecurrenceEditing::EndKind::count, kStart).end, End::count(1));
    EXPECT_EQ(RecurrenceEditing::choosingEnd(base, RecurrenceEditing::EndKind::never, kStart).end, End::never());
    EXPECT_TRUE(RecurrenceEditing::choosingEnd(base, RecurrenceEditing::EndKind::never, kStart).hasUnsupportedFields);
    // No minimum date; a count below 1 is 1.
    EXPECT_EQ(RecurrenceEditing::settingEndDate(base, kStart.addYears(-1)).end, End::until(kStart.addYears(-1)));
    EXPECT_EQ(RecurrenceEditing::settingEndCount(base, 0).end, End::count(1));

    struct Row {
        F frequency;
        qint64 interval;
        const char* label;
    };
    const Row rows[] = {
        { F::daily, 1, "Every 1 day" },
        { F::daily, 2, "Every 2 days" },
        { F::weekly, 1, "Every 1 week" },
        { F::monthly, 3, "Every 3 months" },
        { F::yearly, 99, "Every 99 years" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(RecurrenceEditing::intervalLabel(RecurrenceRule(row.frequency, row.interval, {}, End::never(), false)), row.label);
    EXPECT_EQ(RecurrenceEditing::countLabel(1), "After 1 occurrences");
}

// Follows one rule through all the controls and counts the writes, since an embedder may save on
// each. The running total is 1 after the frequency, 5 after two days, the interval and the end, 6
// after the picked date and 10 after the four end edits that follow.
TEST(RecurrenceEditorModelTest, EachControlWritesOnceAndThePillNone)
{
    Embedder e;
    EXPECT_FALSE(e.editor.hasRule());
    EXPECT_EQ(e.editor.frequency(), RecurrenceEditorModel::Never);

    e.editor.chooseFrequency(RecurrenceEditorModel::Weekly);
    EXPECT_EQ(e.writes, 1);
    EXPECT_EQ(e.rule, RecurrenceRule(F::weekly, 1, {}, End::never(), false));
    EXPECT_EQ(e.editor.intervalLabel(), "Every 1 week");
    EXPECT_EQ(e.editor.endKind(), RecurrenceEditorModel::EndNever);
    EXPECT_TRUE(e.editor.onDays().isEmpty());

    e.editor.toggleDay(int(Weekday::friday));
    e.editor.toggleDay(int(Weekday::monday));
    e.editor.setInterval(2);
    e.editor.chooseEnd(RecurrenceEditorModel::EndDate);
    EXPECT_EQ(e.writes, 5);
    EXPECT_EQ(e.rule, RecurrenceRule(F::weekly, 2, { Weekday::friday, Weekday::monday }, End::until(kStart), false));
    EXPECT_EQ(e.editor.endDateText(), "Dec 16, 2026");

    // Opening the end-date popover writes nothing; picking a day writes once.
    e.editor.setShowEndDatePopover(true);
    EXPECT_EQ(e.writes, 5);
    e.editor.setEndDate(kStart.addDays(-3));
    EXPECT_EQ(e.writes, 6);
    EXPECT_EQ(e.editor.endDate(), kStart.addDays(-3)) << "no minimum";

    // Choosing the selected kind again resets it.
    e.editor.chooseEnd(RecurrenceEditorModel::EndDate);
    EXPECT_EQ(e.editor.endDate(), kStart);
    e.editor.chooseEnd(RecurrenceEditorModel::EndCount);
    EXPECT_EQ(e.editor.endCountLabel(), "After 1 occurrences");
    e.editor.setEndCount(5);
    e.editor.chooseEnd(RecurrenceEditorModel::EndCount);
    EXPECT_EQ(e.editor.endCount(), 1);
    EXPECT_EQ(e.writes, 10);

    // The steppers' ranges hold.
    e.editor.setEndCount(5000);
    EXPECT_EQ(e.editor.endCount(), RecurrenceEditorModel::kMaximumCount);
    e.editor.setInterval(0);
    EXPECT_EQ(e.editor.interval(), 1);
    e.editor.setInterval(100);
    EXPECT_EQ(e.editor.interval(), RecurrenceEditorModel::kMaximumInterval);

    // Never drops everything: Daily starts afresh.
    e.editor.chooseFrequency(RecurrenceEditorModel::Never);
    EXPECT_FALSE(e.rule);
    EXPECT_TRUE(e.editor.intervalLabel().isEmpty());
    e.editor.chooseFrequency(RecurrenceEditorModel::Daily);
    EXPECT_EQ(e.rule, RecurrenceRule(F::daily, 1, {}, End::never(), false));
}

// Monday is assigned, then Tuesday and Wednesday are turned on. The second edit holds Monday and
// Wednesday without Tuesday, which shows that it was built on the assigned rule and not on the
// first edit.
TEST(RecurrenceEditorModelTest, ControlsBuildOnTheRuleAsLastAssigned)
{
    // An embedder that does not assign the edit back: each edit starts again
    // from the rule it holds.
    RecurrenceEditorModel editor;
    editor.setRuleValue(weekly({ Weekday::monday }));
    // Created after the rule is set, so the spy counts edits from the controls alone.
    QSignalSpy spy(&editor, &RecurrenceEditorModel::edited);
    editor.toggleDay(int(Weekday::tuesday));
    editor.toggleDay(int(Weekday::wednesday));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(RecurrenceEditorModel::fromVariant(spy.at(1).at(0))->daysOfWeek, (QList<Weekday> { Weekday::monday, Weekday::wednesday }));
    EXPECT_EQ(editor.ruleValue(), weekly({ Weekday::monday })) << "the editor owns no rule";

    // Controls over no rule, and values out of range, write nothing.
    editor.setRuleValue(std::nullopt);
    editor.toggleDay(int(Weekday::monday));
    editor.setInterval(3);
    editor.chooseEnd(RecurrenceEditorModel::EndCount);
    // A valid frequency would create a rule even here, where there is none; it is the value 7,
    // outside the choices, that keeps this from writing.
    editor.chooseFrequency(7);
    EXPECT_EQ(spy.count(), 2);
    // A variant holding some other type is read as no rule, not converted from its text.
    EXPECT_FALSE(RecurrenceEditorModel::fromVariant(QVariant(QStringLiteral("weekly"))));
}

// The days and the flag live in the rule, not in the controls. Monthly hides the day buttons, yet
// Monday and Wednesday are back when Weekly returns, and Friday is added to them.
TEST(RecurrenceEditorModelTest, FlagCarriedUntilNeverAndDaysSurviveMonthly)
{
    Embedder e(weekly({ Weekday::monday, Weekday::wednesday }, End::never(), true));
    EXPECT_EQ(e.editor.notice(), "Changing this repeat replaces options Vantle can't show.");

    e.editor.chooseFrequency(RecurrenceEditorModel::Monthly);
    EXPECT_FALSE(e.editor.weekly());
    EXPECT_EQ(e.days(), (QList<Weekday> { Weekday::monday, Weekday::wednesday })) << "hidden, not dropped";
    e.editor.setInterval(2);
    e.editor.chooseEnd(RecurrenceEditorModel::EndCount);
    e.editor.chooseFrequency(RecurrenceEditorModel::Weekly);
    e.editor.toggleDay(int(Weekday::friday));
    // The lines below read through the optional, so the test has to stop here if the rule is gone.
    ASSERT_TRUE(e.rule);
    EXPECT_TRUE(e.rule->hasUnsupportedFields);
    EXPECT_FALSE(e.editor.notice().isEmpty());
    QStringList on;
    for (const QVariant& day : RecurrenceEditorModel::days())
        if (e.editor.onDays().contains(day.toMap().value("day")))
            on.append(day.toMap().value("letters").toString());
    EXPECT_EQ(on, (QStringList { "Mo", "We", "Fr" })) << "Sunday first whatever the week start";
    // The numbers are the Weekday values, 2 for Monday, 4 for Wednesday and 6 for Friday, the same
    // ones toggleDay takes.
    EXPECT_EQ(e.editor.onDays(), (QVariantList { 2, 4, 6 }));

    // Never throws the rule away together with its flag, so the next Weekly is a fresh rule and
    // the notice has no more reason to show.
    e.editor.chooseFrequency(RecurrenceEditorModel::Never);
    e.editor.chooseFrequency(RecurrenceEditorModel::Weekly);
    EXPECT_FALSE(e.rule->hasUnsupportedFields);
    EXPECT_TRUE(e.editor.notice().isEmpty());
}
