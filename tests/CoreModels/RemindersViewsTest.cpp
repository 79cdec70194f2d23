/*
 * Checks reminder filtering, ordering, nesting, stored view settings and click selection against
 * fixed inputs. Small builders create reminders with an id and a few fields, and small flatteners
 * turn results into strings, so one comparison covers both membership and order. The current time
 * is passed into the filters as a Berlin wall-clock value, which keeps day and week limits
 * independent of the machine's clock and zone. Tests share no state, but the multi-selection test
 * carries one selection through several clicks, so the order of its steps matters.
 */
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ReminderMultiSelection.h"
#include "CoreModels/RemindersOrdering.h"
#include "CoreModels/RemindersViewMode.h"
#include "CoreModels/RemindersViewSelection.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace vantle {
namespace {

using namespace RemindersOrdering;

// The zone and locale are fixed and only the first weekday varies, so a test that passes another
// one changes nothing but the limits of the week.
CalendarHelper berlinCalendar(Weekday first = Weekday::monday)
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), first);
}

// Takes Berlin wall-clock time; the offset follows the date, so 10:00 is UTC+2 in September and
// UTC+1 in December.
QDateTime berlin(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

// An empty title falls back to the id, so sorting by title still has distinct texts. Passing {}
// for the due gives no due at all.
Reminder make(const QString& id, const QString& title = {}, std::optional<ReminderDue> due = std::nullopt, bool completed = false)
{
    Reminder reminder;
    // The second part of the id stays empty, as in the parent ids built by the nesting test, so
    // parent and child ids match in both parts.
    reminder.id = { id, std::nullopt };
    reminder.title = title.isEmpty() ? id : title;
    reminder.listID = QStringLiteral("inbox");
    reminder.due = std::move(due);
    reminder.isCompleted = completed;
    return reminder;
}

// Keeps order and repeats, so a comparison also fails on a wrong order or a doubled reminder.
QStringList ids(const QList<Reminder>& reminders)
{
    QStringList result;
    for (const Reminder& reminder : reminders)
        result << reminder.id.calendarItemIdentifier;
    return result;
}

// Puts the depth in front of the id: "1b2" is reminder b2 at depth 1. Ids used with it must start
// with a letter to stay readable.
QStringList rows(const QList<Entry>& entries)
{
    QStringList result;
    for (const Entry& entry : entries)
        result << QString::number(entry.depth) + entry.reminder.id.calendarItemIdentifier;
    return result;
}

// Asks about one reminder by filtering a list that holds just that one; a non-empty result means
// the view shows it.
bool in(ReminderSmartView view, const Reminder& reminder, const QDateTime& now, const CalendarHelper& calendar, bool showCompleted = false,
    bool showOlder = false)
{
    // The two flags swap places here: filter takes showOlder before showCompleted, the reverse of
    // this helper. Both are bool, so the compiler would not notice a mix-up.
    return !filter({ reminder }, view, now, calendar, showOlder, showCompleted).isEmpty();
}

TEST(ReminderSmartView, RawValuesAndLooks)
{
    EXPECT_EQ(ReminderSmartViews::fromRawValue("thisWeek"), ReminderSmartView::thisWeek);
    // Raw values match exactly: a capital letter, an underscore or an empty text gives no view
    // instead of a default.
    for (const char* refused : { "Today", "this_week", "", "ALL" })
        EXPECT_FALSE(ReminderSmartViews::fromRawValue(refused).has_value()) << refused;
    QStringList titles;
    // Each case must survive the trip to its raw value and back. The titles are collected in the
    // order of allCases, so the list below also fixes that order.
    for (ReminderSmartView view : ReminderSmartViews::allCases) {
        EXPECT_EQ(ReminderSmartViews::fromRawValue(ReminderSmartViews::rawValue(view)), view);
        titles << ReminderSmartViews::title(view);
    }
    EXPECT_EQ(titles, QStringList({ "All", "Today", "This Week", "Overdue", "Flagged", "Completed", "No Date" }));
    // Two views may share a hue, so the hue can't serve to tell views apart.
    EXPECT_EQ(ReminderSmartViews::hueName(ReminderSmartView::all), ReminderSmartViews::hueName(ReminderSmartView::thisWeek));
    EXPECT_EQ(ReminderSmartViews::symbolName(ReminderSmartView::overdue), "exclamationmark.circle");
    EXPECT_EQ(ReminderListSorts::title(ReminderListSort::nameAscending), QString::fromUtf8("Name (A\u2013Z)"));
}

TEST(RemindersViewMode, StoredTextsReadExactlyElseTheDefault)
{
    using enum RemindersViewMode;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(allCases<RemindersViewMode>(), (std::array { list, calendar }));
    EXPECT_EQ(allCases<RemindersCalendarRange>(), (std::array { RemindersCalendarRange::week, RemindersCalendarRange::month }));
    // Each text goes through both readers, though it can be valid for one at most: "week" is a
    // range but no mode, so the mode falls back to list while the range becomes week.
    struct Case {
        const char* stored;
        RemindersViewMode mode;
        RemindersCalendarRange range;
    };
    // Nothing stored, another version's text, or a wrong letter case fall back
    // to the defaults; exact raw values are read as they are.
    for (const Case& c : { Case { "", list, RemindersCalendarRange::month }, Case { "Calendar", list, RemindersCalendarRange::month },
             Case { "calendar", calendar, RemindersCalendarRange::month }, Case { "Week", list, RemindersCalendarRange::month },
             Case { "week", list, RemindersCalendarRange::week }, Case { "month ", list, RemindersCalendarRange::month } }) {
        EXPECT_EQ(RemindersViewModes::fromStored(QString::fromLatin1(c.stored)), c.mode) << c.stored;
        EXPECT_EQ(RemindersCalendarRanges::fromStored(QString::fromLatin1(c.stored)), c.range) << c.stored;
    }
    // fromRawValue reports an unknown text as empty; the fallback to a default belongs to
    // fromStored.
    EXPECT_FALSE(fromRawValue<RemindersViewMode>(u"List").has_value());
    for (RemindersViewMode mode : allCases<RemindersViewMode>())
        EXPECT_EQ(RemindersViewModes::fromStored(rawValue(mode)), mode);
    EXPECT_EQ(RemindersViewModes::symbolName(list), "list.bullet.rectangle.portrait");
    EXPECT_EQ(RemindersViewModes::symbolName(calendar), "calendar");
    EXPECT_EQ(RemindersViewModes::title(calendar), "Calendar");
    EXPECT_EQ(RemindersViewModes::accessibilityLabel(list), "List view");
    EXPECT_EQ(RemindersCalendarRanges::title(RemindersCalendarRange::week), "Week");
}

// Equality and storage keys follow different rules: tags that differ in letter case are unequal
// selections yet share one key.
TEST(RemindersViewSelection, StorageKeysAndEquality)
{
    const auto work = RemindersViewSelection::tag("Work");
    const auto loud = RemindersViewSelection::tag("WORK");
    EXPECT_NE(work, loud);
    EXPECT_EQ(work.storageKey(), "tag.work");
    EXPECT_EQ(loud.storageKey(), "tag.work");
    // Full lower-casing, not the locale's: "İ" keeps its combining dot.
    EXPECT_EQ(RemindersViewSelection::tag(QString::fromUtf8("İX")).storageKey(), QString::fromUtf8("tag.i\u0307x"));
    // A list id keeps its case in the key, unlike a tag, so lists whose ids differ only by case
    // get separate keys.
    EXPECT_EQ(RemindersViewSelection::list("Inbox-A").storageKey(), "list.Inbox-A");
    EXPECT_EQ(RemindersViewSelection::smart(ReminderSmartView::noDate).storageKey(), "smart.noDate");
    // The kind of selection takes part in both equality and hash, so a list and a tag with the
    // same text stay apart as keys of a hash.
    EXPECT_NE(RemindersViewSelection::list("x"), RemindersViewSelection::tag("x"));
    EXPECT_NE(qHash(RemindersViewSelection::list("x")), qHash(RemindersViewSelection::tag("x")));
    // The summary's id is lower-cased like the tag's storage key, so spellings of one tag give the
    // same id.
    EXPECT_EQ((ReminderTagSummary { "Work", 2 }.id()), "work");
    EXPECT_EQ(sortOptionFromRawValue("manual"), ReminderSortOption::manual);
    EXPECT_FALSE(sortOptionFromRawValue("Manual").has_value());
}

// Depth is part of an entry's equality, so code that looks for a reminder among entries must
// compare the reminder's id, not the entry.
TEST(ReminderEntry, SameReminderAtTwoDepths)
{
    const Reminder one = make("a");
    const ReminderEntry top { one, 0 };
    const ReminderEntry nestedEntry { one, 1 };
    EXPECT_NE(top, nestedEntry);
    EXPECT_EQ(top.reminder.id, nestedEntry.reminder.id);
}

// A reminder due today at 09:00, judged around its time.
TEST(ReminderFilter, TodayAndOverdueAroundTheDueTime)
{
    const CalendarHelper calendar = berlinCalendar();
    const Reminder nine = make("nine", {}, ReminderDue::dateTime(berlin(2026, 3, 11, 9)));
    struct Case {
        int hour, minute;
        bool today, overdue;
    };
    // The due minute itself still counts as today. At 9:01 the reminder moves to overdue and
    // leaves Today, so no row has both flags set.
    for (const Case& c : { Case { 8, 59, true, false }, Case { 9, 0, true, false }, Case { 9, 1, false, true } }) {
        const QDateTime now = berlin(2026, 3, 11, c.hour, c.minute);
        EXPECT_EQ(in(ReminderSmartView::today, nine, now, calendar), c.today) << c.hour << ":" << c.minute;
        EXPECT_EQ(in(ReminderSmartView::overdue, nine, now, calendar), c.overdue) << c.hour << ":" << c.minute;
        // The standalone check must agree with the Overdue view at each of these times.
        EXPECT_EQ(isOverdue(nine, now, calendar), c.overdue);
    }
    // Completed: in Today only while completed ones show, never overdue.
    Reminder done = nine;
    done.isCompleted = true;
    const QDateTime later = berlin(2026, 3, 11, 12);
    EXPECT_TRUE(in(ReminderSmartView::today, done, later, calendar, true));
    EXPECT_FALSE(in(ReminderSmartView::today, done, later, calendar, false));
    EXPECT_FALSE(in(ReminderSmartView::overdue, done, later, calendar, true));
}

// A due without a time covers its whole day: at 23:59 it is still in Today, and one minute later,
// at 00:00, it is overdue.
TEST(ReminderFilter, DateOnlyDueLeavesTodayPastMidnight)
{
    const CalendarHelper calendar = berlinCalendar();
    const Reminder day = make("day", {}, ReminderDue::date(LocalDate { 2026, 3, 11 }));
    EXPECT_TRUE(in(ReminderSmartView::today, day, berlin(2026, 3, 11, 23, 59), calendar));
    EXPECT_FALSE(in(ReminderSmartView::overdue, day, berlin(2026, 3, 11, 23, 59), calendar));
    EXPECT_FALSE(in(ReminderSmartView::today, day, berlin(2026, 3, 12, 0, 0), calendar));
    EXPECT_TRUE(in(ReminderSmartView::overdue, day, berlin(2026, 3, 12, 0, 0), calendar));

    // A start date without a due is No Date only.
    Reminder started = make("started");
    // The start falls on the same day as the time passed in, so a filter that mistook the start
    // for a due would show the reminder in Today and This Week.
    started.start = ReminderDue::date(LocalDate { 2026, 3, 11 });
    EXPECT_TRUE(in(ReminderSmartView::noDate, started, berlin(2026, 3, 11, 9), calendar));
    EXPECT_FALSE(in(ReminderSmartView::today, started, berlin(2026, 3, 11, 9), calendar));
    EXPECT_FALSE(in(ReminderSmartView::thisWeek, started, berlin(2026, 3, 11, 9), calendar));
}

// Wednesday 11 March 2026; the Sunday before is 8 March.
TEST(ReminderFilter, ThisWeekByEitherWeekStart)
{
    const QDateTime wednesday = berlin(2026, 3, 11, 12);
    const Reminder sunday = make("sunday", {}, ReminderDue::date(LocalDate { 2026, 3, 8 }));
    // A Monday-first week runs from 9 to 15 March and leaves the 8th out; a Sunday-first week runs
    // from 8 to 14 March and takes it in.
    EXPECT_FALSE(in(ReminderSmartView::thisWeek, sunday, wednesday, berlinCalendar(Weekday::monday)));
    EXPECT_TRUE(in(ReminderSmartView::thisWeek, sunday, wednesday, berlinCalendar(Weekday::sunday)));
    // Overdue earlier in the week stays in the week.
    const Reminder yesterday = make("tuesday", {}, ReminderDue::date(LocalDate { 2026, 3, 10 }));
    EXPECT_TRUE(in(ReminderSmartView::thisWeek, yesterday, wednesday, berlinCalendar()));
    EXPECT_TRUE(in(ReminderSmartView::overdue, yesterday, wednesday, berlinCalendar()));
}

// 90 calendar days before 10:00 on 1 December is 10:00 on 2 September, across
// the October change (a fixed 90 × 24 h would land at 09:00).
TEST(ReminderFilter, CompletedWithinNinetyCalendarDays)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = berlin(2026, 12, 1, 10);
    // Builds a completed reminder without a due, so the completion date is the one thing that
    // varies between the four.
    const auto done = [](const QString& id, std::optional<QDateTime> at) {
        Reminder reminder = make(id, {}, std::nullopt, true);
        reminder.completionDate = std::move(at);
        return reminder;
    };
    // Completed exactly at the limit, so it is kept; the next one, half an hour earlier on the
    // same day, is already too old.
    const Reminder ninety = done("ninety", berlin(2026, 9, 2, 10));
    const Reminder justBefore = done("before", berlin(2026, 9, 2, 9, 30));
    const Reminder ninetyOne = done("ninetyOne", berlin(2026, 9, 1, 10));
    // Without a completion date there is no age to judge, and the reminder stays even while older
    // ones are hidden.
    const Reminder undated = done("undated", std::nullopt);
    const QList<Reminder> all { ninety, justBefore, ninetyOne, undated };
    // The last flag, showCompleted, is false here, yet the Completed view still lists its
    // reminders; that flag does not empty this view.
    EXPECT_EQ(ids(filter(all, ReminderSmartView::completed, now, calendar, false, false)), QStringList({ "ninety", "undated" }));
    // With showOlder on the age limit is gone, and the result keeps the order of the input.
    EXPECT_EQ(ids(filter(all, ReminderSmartView::completed, now, calendar, true, false)), ids(all));
    EXPECT_TRUE(filter({}, ReminderSmartView::all, now, calendar, true, true).isEmpty());
}

// Tags match in any letter case, list ids exactly. Reminder b carries both traps: the tag "WORK"
// must match "work", while its list "Inbox" must not match "inbox".
TEST(ReminderFilter, ListsExactlyTagsInAnyCase)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = berlin(2026, 3, 11, 12);
    Reminder a = make("a");
    a.tags = { "Work" };
    Reminder b = make("b");
    b.tags = { "home", "WORK" };
    b.listID = "Inbox";
    Reminder c = make("c", {}, std::nullopt, true);
    c.tags = { "work" };
    const QList<Reminder> all { a, b, c };
    // c has the tag but is completed, so it appears only once the last flag is true.
    EXPECT_EQ(ids(filter(all, RemindersViewSelection::tag("work"), now, calendar, false, false)), QStringList({ "a", "b" }));
    EXPECT_EQ(ids(filter(all, RemindersViewSelection::tag("work"), now, calendar, false, true)), QStringList({ "a", "b", "c" }));
    EXPECT_EQ(ids(filter(all, RemindersViewSelection::list("inbox"), now, calendar, false, true)), QStringList({ "a", "c" }));
}

// A stable split: open reminders move to the front, and o1 before o2, d1 before d2 stay as they
// came in.
TEST(RemindersOrdering, CompletedLastKeepsOrderWithinEachState)
{
    const QList<Reminder> input { make("d1", {}, {}, true), make("o1"), make("d2", {}, {}, true), make("o2") };
    EXPECT_EQ(ids(completedLast(input)), QStringList({ "o1", "o2", "d1", "d2" }));
}

TEST(RemindersOrdering, ManualOrderCountsTheFirstPlaceOfARepeatedID)
{
    const QList<Reminder> input { make("A"), make("B"), make("C"), make("D") };
    EXPECT_EQ(ids(applyManualOrder(input, { "B", "A" })), QStringList({ "B", "A", "C", "D" }));
    // C takes place 0 and A place 1; the second C changes nothing and "gone" matches no reminder.
    // B and D have no place, so they follow in input order.
    EXPECT_EQ(ids(applyManualOrder(input, { "C", "A", "C", "gone" })), QStringList({ "C", "A", "B", "D" }));
    EXPECT_EQ(ids(applyManualOrder(input, {})), ids(input));
}

TEST(RemindersOrdering, NestedOneLevelWithGrandchildAndSelfParent)
{
    const auto child = [](const QString& id, const QString& parent) {
        Reminder reminder = make(id);
        reminder.parentID = ReminderID { parent, std::nullopt };
        return reminder;
    };
    // b comes before its parent to show that a child is placed by its parent and not by its own
    // position. "self" names itself as parent and "orphan" an id that is not in the list.
    const QList<Reminder> input { child("b", "a"), make("a"), child("c", "b"), child("self", "self"), child("orphan", "elsewhere"),
        child("b2", "a") };
    // Both children follow a, in input order. c hangs under b, itself a child, and gets no row
    // because nesting stops at one level; "self" and "orphan" become top rows.
    EXPECT_EQ(rows(nested(input, {})), QStringList({ "0a", "1b", "1b2", "0self", "0orphan" }));
    // An id in the second argument keeps its own row but loses those of its children.
    EXPECT_EQ(rows(nested(input, { "a" })), QStringList({ "0a", "0self", "0orphan" }));
}

TEST(RemindersOrdering, PlainOrdersByCodePoint)
{
    // UTF-16 stores U+1F600 as a pair starting with 0xD83D, which is below 0xFF21. Comparing code
    // units, as QString does, would put it first; by code point 0x1F600 is the larger.
    const QString astral = QString::fromUtf8("\U0001F600");
    const QString high = QString::fromUtf8("\uFF21");
    EXPECT_TRUE(codePointLess(high, astral));
    EXPECT_FALSE(codePointLess(astral, high));
    // "W" is 0x57 and "a" is 0x61, so capitals come before small letters, with no locale involved.
    EXPECT_TRUE(codePointLess("Work", "archive"));
    Reminder first = make("x");
    first.listID = astral;
    Reminder second = make("y");
    second.listID = high;
    EXPECT_EQ(ids(sorted({ first, second }, ReminderSortOption::list, {}, berlinCalendar())), QStringList({ "y", "x" }));
    // Titles with astral characters still sort with digits by value.
    const QList<Reminder> titled { make("t10", astral + " Task 10"), make("t2", astral + " Task 2") };
    // Priorities are equal, so the title decides, with 2 before 10. Comparing the ids as plain
    // text would give the opposite, "t10" before "t2".
    EXPECT_EQ(ids(sorted(titled, ReminderSortOption::priority, {}, berlinCalendar())), QStringList({ "t2", "t10" }));
}

} // namespace
} // namespace vantle

namespace vantle {
namespace {

ReminderID rid(const char* id)
{
    return { QString::fromLatin1(id), std::nullopt };
}

// Writes the ids in the order they were selected, then " @" and the anchor: "B,D @C". Nothing
// follows the @ when there is no anchor.
QString idsOf(const ReminderMultiSelection& selection)
{
    QStringList names;
    for (const ReminderID& id : selection.ids)
        names << id.calendarItemIdentifier;
    return names.join(QLatin1Char(',')) + QStringLiteral(" @") + (selection.anchor ? selection.anchor->calendarItemIdentifier : QString());
}

} // namespace

// The anchor is the fixed end of a Shift range. In extend, the bool says whether the present
// selection is kept, and the last argument is the row to start from when nothing is selected yet.
TEST(ReminderMultiSelection, ClicksFollowTheWorkedExampleAndItsEdges)
{
    const QList<ReminderID> order { rid("A"), rid("B"), rid("C"), rid("D"), rid("E") };
    // Plain click on B (the page's part: no ids, anchor B), then Shift-click D seeded by B.
    ReminderMultiSelection selection { {}, rid("B") };
    // The range from B to D replaces the selection, and the anchor stays at B so that a further
    // Shift-click would measure from there.
    selection.extend(rid("D"), order, false, rid("B"));
    EXPECT_EQ(idsOf(selection), QStringLiteral("B,C,D @B"));
    // C is already in, so the toggle takes it out, yet C still becomes the anchor. An anchor
    // therefore need not be a selected row.
    selection.toggle(rid("C"), std::nullopt);
    EXPECT_EQ(idsOf(selection), QStringLiteral("B,D @C"));
    // The range from C to E is added: D is already present and is not doubled, so C and E go to
    // the end.
    selection.extend(rid("E"), order, true, std::nullopt);
    EXPECT_EQ(idsOf(selection), QStringLiteral("B,D,C,E @C"));
    // Upwards, replacing the others.
    selection.extend(rid("A"), order, false, std::nullopt);
    EXPECT_EQ(idsOf(selection), QStringLiteral("A,B,C @C"));

    // Ctrl-click on the singly selected row: the seed joins and leaves again.
    ReminderMultiSelection seeded;
    // The empty selection first takes in the seed B, then the click on B removes it again; without
    // the seed, B would end up selected.
    seeded.toggle(rid("B"), rid("B"));
    EXPECT_EQ(idsOf(seeded), QStringLiteral(" @B"));
    seeded = {};
    seeded.toggle(rid("D"), rid("B"));
    EXPECT_EQ(idsOf(seeded), QStringLiteral("B,D @D"));

    // Shift-click with nothing before, and with an anchor that is not shown.
    ReminderMultiSelection fresh;
    fresh.extend(rid("C"), order, false, std::nullopt);
    EXPECT_EQ(idsOf(fresh), QStringLiteral("C @C"));
    // Z is not in the order, so no range can be measured: C is added alone and becomes the new
    // anchor.
    ReminderMultiSelection hidden { { rid("A") }, rid("Z") };
    hidden.extend(rid("C"), order, true, std::nullopt);
    EXPECT_EQ(idsOf(hidden), QStringLiteral("A,C @C"));

    // Rows that leave the list leave the selection, the anchor too.
    ReminderMultiSelection kept { { rid("A"), rid("C"), rid("E") }, rid("C") };
    // C is not among the ids to keep. The anchor is cleared, not moved to a neighbour, so the next
    // Shift-click starts afresh.
    kept.retain({ QStringLiteral("A"), QStringLiteral("E") });
    EXPECT_EQ(idsOf(kept), QStringLiteral("A,E @"));
}

} // namespace vantle
