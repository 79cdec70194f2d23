/*
 * Checks which problems a draft event has, in what order they are reported and with which
 * messages. Drafts are built from one fixed start, so each row varies only the title, the length
 * and the end of the repeat. The problem list is reduced to its fields for comparison, and isValid
 * must agree with that list being empty.
 */
#include "FeatureUI/EventEditor/EventDraftValidation.h"

#include <gtest/gtest.h>

using namespace vantle;
using Field = EventDraftValidation::Problem::Field;

namespace {

// UTC keeps the second arithmetic in the rows free of daylight-saving shifts.
const QDateTime kValidationStart(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC);

// A zero or negative length puts the end at or before the start. Without repeatEnd the draft keeps
// its default recurrence; otherwise it repeats weekly with that end.
EventDraft validationDraft(QString title, qint64 lengthSeconds, std::optional<RecurrenceRule::End> repeatEnd = std::nullopt)
{
    EventDraft d;
    d.title = std::move(title);
    d.start = kValidationStart;
    d.end = kValidationStart.addSecs(lengthSeconds);
    if (repeatEnd) {
        d.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, {}, *repeatEnd, false);
    }
    return d;
}

// Keeps the order in which the problems are reported, so comparing the result also tests that
// order.
QList<Field> fields(const EventDraft& d)
{
    QList<Field> out;
    for (const auto& problem : EventDraftValidation::problems(d)) {
        out.append(problem.field);
    }
    return out;
}

} // namespace

TEST(EventDraftValidationTest, RulesInTheirFixedOrder)
{
    using End = RecurrenceRule::End;
    struct Row {
        const char* name;
        EventDraft draft;
        QList<Field> expected;
    };
    // The title counts as missing when nothing but whitespace is in it. The event's end must be
    // later than its start, while the repeat may end exactly at the start. That last check
    // compares full times, not days: with a 10:00 start, 09:00 on the same day is too early. One
    // problem doesn't hide the next, so the final row reports all three.
    const Row rows[] = {
        { "valid", validationDraft("Lunch", 3600), {} },
        { "spaces, tabs and line breaks", validationDraft(" \t\n\r ", 3600), { Field::title } },
        { "one visible character", validationDraft("  x  ", 3600), {} },
        { "zero length", validationDraft("A", 0), { Field::end } },
        { "end before start", validationDraft("A", -60), { Field::end } },
        { "until equals the start", validationDraft("A", 60, End::until(kValidationStart)), {} },
        { "until one second early", validationDraft("A", 60, End::until(kValidationStart.addSecs(-1))), { Field::recurrenceEnd } },
        { "until earlier the same day counts the time", validationDraft("A", 60, End::until(kValidationStart.addSecs(-3600))),
            { Field::recurrenceEnd } },
        { "a count never ends early", validationDraft("A", 60, End::count(1)), {} },
        { "never", validationDraft("A", 60, End::never()), {} },
        { "all three", validationDraft("", -1, End::until(kValidationStart.addDays(-1))),
            { Field::title, Field::end, Field::recurrenceEnd } },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(fields(row.draft), row.expected) << row.name;
        EXPECT_EQ(EventDraftValidation::isValid(row.draft), row.expected.isEmpty()) << row.name;
    }
}

TEST(EventDraftValidationTest, MessagesAndRawValues)
{
    const auto problems = EventDraftValidation::problems(validationDraft("", 0, RecurrenceRule::End::until(kValidationStart.addSecs(-1))));
    // Ends the test before the indexing below if a problem is absent.
    ASSERT_EQ(problems.size(), 3);
    EXPECT_EQ(problems[0].message, QStringLiteral("Title is required."));
    EXPECT_EQ(problems[1].message, QStringLiteral("End must be after start."));
    EXPECT_EQ(problems[2].message, QStringLiteral("Recurrence end date is before the start date."));
    // Asking for one field gives the same text as the list does, and an empty string when that
    // field has no problem.
    EXPECT_EQ(EventDraftValidation::message(validationDraft("A", 0), Field::end), problems[1].message);
    EXPECT_TRUE(EventDraftValidation::message(validationDraft("A", 0), Field::title).isEmpty());
    // A draft without a calendar is still valid: the store's default takes it.
    EXPECT_TRUE(EventDraftValidation::isValid(validationDraft("A", 60)));

    // Each field must come back from its raw value, so a new enumerator belongs in this list too.
    for (auto field : { Field::title, Field::end, Field::recurrenceEnd }) {
        EXPECT_EQ(EventDraftValidation::fieldFromRawValue(EventDraftValidation::rawValue(field)), field);
    }
    EXPECT_EQ(EventDraftValidation::rawValue(Field::recurrenceEnd), QStringLiteral("recurrenceEnd"));
    // The lookup is case-sensitive, and an unknown spelling gives no field instead of a default
    // one.
    EXPECT_FALSE(EventDraftValidation::fieldFromRawValue(QStringLiteral("Title")));
}
