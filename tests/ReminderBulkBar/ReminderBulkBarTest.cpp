/*
 * Checks with GoogleTest how a bulk edit turns into store actions, how the menus build their rows
 * and pass choices on, and how the runner carries edits out. A menu row holds an edit, the edit
 * yields actions and a summary line, and the runner hands both to the host as one group. The edit
 * tests work on plain values, while the menu and runner tests use rigs that stand in for the host
 * and record its callbacks. Times are written as Berlin wall times, and the menus read a clock
 * that the test sets.
 */
#include "FeatureUI/ReminderBulkBar/ReminderBulkEdit.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkMenus.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkRunner.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QCoroSignal>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Weeks start on Monday unless a test asks otherwise. The menu rig passes Sunday, so that a stored
// preference can be told from this base.
CalendarHelper berlin(Weekday first = Weekday::monday)
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), first);
}

// Takes a Berlin wall time and returns the same instant in UTC: 09:30 on 10 June 2025 becomes
// 07:30 UTC. Code under test therefore has to convert back to the calendar's zone before it reads
// a day or an hour.
QDateTime at(QDate day, QTime time)
{
    return QDateTime(day, time, QTimeZone("Europe/Berlin")).toUTC();
}

LocalDate day(int year, int month, int dayOfMonth)
{
    return { year, month, dayOfMonth };
}

Reminder reminder(const QString& id, const QString& list = QStringLiteral("home"))
{
    Reminder made;
    made.id = { id, std::nullopt };
    made.title = QStringLiteral("Title ") + id;
    made.listID = list;
    return made;
}

// The subtask shares its parent's list and points at the parent's ID, which is all that makes it a
// subtask here.
Reminder subtaskOf(const QString& id, const Reminder& parent)
{
    Reminder made = reminder(id, parent.listID);
    made.parentID = parent.id;
    return made;
}

// Shortens each action to a mark in its original order: "a" for an update, "a+" or "a-" for
// completing or reopening. Any other kind becomes "?", so an unexpected action fails the
// comparison instead of vanishing from it.
QStringList named(const QList<Action>& actions)
{
    QStringList ids;
    for (const Action& action : actions) {
        if (const auto* update = std::get_if<Action::UpdateReminder>(&action.payload))
            ids.append(update->id.calendarItemIdentifier);
        else if (const auto* completion = std::get_if<Action::SetReminderCompleted>(&action.payload))
            ids.append(completion->id.calendarItemIdentifier + (completion->completed ? QStringLiteral("+") : QStringLiteral("-")));
        else
            ids.append(QStringLiteral("?"));
    }
    return ids;
}

// An action that isn't an update gives a default draft rather than a failure, so it is named()
// that tells the kinds apart.
ReminderDraft draftOf(const Action& action)
{
    const auto* update = std::get_if<Action::UpdateReminder>(&action.payload);
    return update ? update->draft : ReminderDraft {};
}

} // namespace

TEST(ReminderBulkEdit, CompletionAndSelectionShape)
{
    const CalendarHelper calendar = berlin();
    // An empty selection gives no actions.
    EXPECT_TRUE(ReminderBulkEdit::completed(true).actions({}, {}, calendar).isEmpty());

    Reminder a = reminder("a"), b = reminder("b"), c = reminder("c");
    b.isCompleted = true;
    // The actions follow the order of the selection (c, b, a), not that of the full list. b is
    // completed already and is skipped, which leaves "c+" and "a+".
    EXPECT_EQ(named(ReminderBulkEdit::completed(true).actions({ c, b, a }, { a, b, c }, calendar)), QStringList({ "c+", "a+" }));
    EXPECT_EQ(named(ReminderBulkEdit::completed(false).actions({ c, b, a }, { a, b, c }, calendar)), QStringList({ "b-" }));

    // Parent edits compare equal when the calendar item identifiers match, even though one ID also
    // has an external identifier.
    EXPECT_EQ(ReminderBulkEdit::parent({ "x", std::nullopt }), ReminderBulkEdit::parent({ "x", QStringLiteral("other external") }));
    EXPECT_NE(ReminderBulkEdit::due(std::nullopt), ReminderBulkEdit::due(day(2025, 6, 11)));
}

TEST(ReminderBulkEdit, ListAndParentKeepNestingOneLevel)
{
    const CalendarHelper calendar = berlin();
    const Reminder parent = reminder("p");
    const Reminder sub = subtaskOf("s", parent);
    const Reminder there = reminder("t", QStringLiteral("work"));
    const Reminder plain = reminder("r");
    const QList<Reminder> all { parent, sub, there, plain };

    // A subtask moves with its selected parent; alone it leaves its parent.
    QList<Action> moved = ReminderBulkEdit::list(QStringLiteral("work")).actions({ parent, sub, there }, all, calendar);
    // Three are selected but only p acts: s comes along with its selected parent, and t is in
    // "work" already.
    ASSERT_EQ(named(moved), QStringList({ "p" }));
    EXPECT_EQ(draftOf(moved.at(0)).listID, QStringLiteral("work"));
    moved = ReminderBulkEdit::list(QStringLiteral("work")).actions({ sub }, all, calendar);
    ASSERT_EQ(named(moved), QStringList({ "s" }));
    // Selected alone, s can't stay under a parent in another list, so the same update changes the
    // list and clears the parent.
    EXPECT_EQ(draftOf(moved.at(0)).parentID, std::nullopt);
    EXPECT_EQ(draftOf(moved.at(0)).listID, QStringLiteral("work"));

    // Q itself, a parent of its own and one already under Q stay; the list is left to the store.
    const Reminder q = reminder("q", QStringLiteral("errands"));
    // u is nested under q from the start, to show that choosing the current parent again produces
    // no action.
    const Reminder underQ = subtaskOf("u", q);
    const QList<Reminder> withQ { parent, sub, there, plain, q, underQ };
    const QList<Action> nested = ReminderBulkEdit::parent(q.id).actions({ q, parent, there, underQ, plain }, withQ, calendar);
    // Of the five selected, q is the target, p has the subtask s and would make a second level,
    // and u is in place. That leaves t and r, in selection order.
    ASSERT_EQ(named(nested), QStringList({ "t", "r" }));
    EXPECT_EQ(draftOf(nested.at(0)).parentID, q.id);
    // t stays in "work" in the draft although q is in "errands".
    EXPECT_EQ(draftOf(nested.at(0)).listID, QStringLiteral("work"));
}

TEST(ReminderBulkEdit, DueDay)
{
    const CalendarHelper calendar = berlin();
    const LocalDate target = day(2025, 6, 13);

    // `newDue` and `newStart` are compared only where `acts` is true, so in the other rows they
    // are just fillers.
    struct Case {
        const char* name;
        std::optional<ReminderDue> due;
        std::optional<ReminderDue> start;
        bool acts;
        std::optional<ReminderDue> newDue;
        std::optional<ReminderDue> newStart;
    };
    const QDateTime nineThirty = at(QDate(2025, 6, 10), QTime(9, 30));
    // The target is 13 June. Without a previous due the new one has no time, so a start at 08:00
    // on 11 June is cut down to its day. A start on the 13th or the 20th isn't before the due day
    // and is dropped. A due at 09:30 on the 10th keeps its time and becomes 09:30 on the 13th.
    const Case cases[] = {
        { "no due, no start", std::nullopt, std::nullopt, true, ReminderDue::date(target), std::nullopt },
        { "no due, earlier day start kept", std::nullopt, ReminderDue::date(day(2025, 6, 12)), true, ReminderDue::date(target),
            ReminderDue::date(day(2025, 6, 12)) },
        { "no due, earlier timed start keeps its day", std::nullopt, ReminderDue::dateTime(at(QDate(2025, 6, 11), QTime(8, 0))), true,
            ReminderDue::date(target), ReminderDue::date(day(2025, 6, 11)) },
        { "no due, start on the day dropped", std::nullopt, ReminderDue::dateTime(at(QDate(2025, 6, 13), QTime(8, 0))), true,
            ReminderDue::date(target), std::nullopt },
        { "no due, later start dropped", std::nullopt, ReminderDue::date(day(2025, 6, 20)), true, ReminderDue::date(target), std::nullopt },
        { "already due that day", ReminderDue::date(target), std::nullopt, false, std::nullopt, std::nullopt },
        { "already due that day at a time", ReminderDue::dateTime(at(QDate(2025, 6, 13), QTime(18, 0))), std::nullopt, false, std::nullopt,
            std::nullopt },
        { "09:30 another day", ReminderDue::dateTime(nineThirty), std::nullopt, true,
            ReminderDue::dateTime(at(QDate(2025, 6, 13), QTime(9, 30))), std::nullopt },
    };
    for (const Case& c : cases) {
        Reminder r = reminder("r");
        r.due = c.due;
        r.start = c.start;
        const QList<Action> actions = ReminderBulkEdit::due(target).actions({ r }, { r }, calendar);
        // The ASSERT leaves the test when the count is wrong, so the at(0) calls further down
        // can't reach into an empty list.
        ASSERT_EQ(actions.size(), c.acts ? 1 : 0) << c.name;
        if (!c.acts)
            continue;
        EXPECT_EQ(draftOf(actions.at(0)).due, c.newDue) << c.name;
        EXPECT_EQ(draftOf(actions.at(0)).start, c.newStart) << c.name;
    }
}

TEST(ReminderBulkEdit, FieldEdits)
{
    const CalendarHelper calendar = berlin();
    Reminder startOnly = reminder("s");
    // A start without a due: removing the due date still has something to clear on this reminder.
    startOnly.start = ReminderDue::date(day(2025, 6, 1));
    const Reminder bare = reminder("b");
    Reminder alerted = reminder("a");
    alerted.due = ReminderDue::dateTime(at(QDate(2025, 6, 10), QTime(9, 0)));
    // One alert counts from the due and one stands at a fixed time, so the test can see which of
    // them depends on the due date.
    alerted.alarms = { Alarm::relative(-300), Alarm::absolute(at(QDate(2025, 6, 10), QTime(8, 0))) };

    // Removing the due clears the start and the alerts that count from the due.
    QList<Action> cleared = ReminderBulkEdit::due(std::nullopt).actions({ startOnly, bare, alerted }, {}, calendar);
    // `bare` has neither due nor start and gets no action. `startOnly` gets one for its start
    // alone.
    ASSERT_EQ(named(cleared), QStringList({ "s", "a" }));
    EXPECT_EQ(draftOf(cleared.at(0)).start, std::nullopt);
    EXPECT_EQ(draftOf(cleared.at(1)).due, std::nullopt);
    // The alert five minutes before the due is gone with the due, while the one fixed at 08:00 is
    // kept.
    EXPECT_EQ(draftOf(cleared.at(1)).alarms, QList<Alarm>({ Alarm::absolute(at(QDate(2025, 6, 10), QTime(8, 0))) }));

    // No action for either, for different reasons: `bare` has no due for a relative alert to count
    // from, and `alerted` has the same alert already.
    EXPECT_EQ(named(ReminderBulkEdit::addAlert(Alarm::relative(-300)).actions({ bare, alerted }, {}, calendar)), QStringList());
    const QList<Action> added = ReminderBulkEdit::addAlert(Alarm::relative(0)).actions({ bare, alerted }, {}, calendar);
    ASSERT_EQ(named(added), QStringList({ "a" }));
    // The new alert goes to the end of the list, after the two that were there.
    EXPECT_EQ(draftOf(added.at(0)).alarms.last(), Alarm::relative(0));
    EXPECT_EQ(named(ReminderBulkEdit::removeAlerts().actions({ bare, alerted }, {}, calendar)), QStringList({ "a" }));

    Reminder flagged = reminder("f");
    flagged.isFlagged = true;
    EXPECT_EQ(named(ReminderBulkEdit::flagged(true).actions({ flagged, bare }, {}, calendar)), QStringList({ "b" }));
    // Neither reminder was given a priority, so setting "none" changes nothing and yields no
    // action.
    EXPECT_EQ(named(ReminderBulkEdit::priority(ReminderPriority::none).actions({ flagged, bare }, {}, calendar)), QStringList());
    const QList<Action> high = ReminderBulkEdit::priority(ReminderPriority::high).actions({ bare }, {}, calendar);
    ASSERT_EQ(high.size(), 1);
    // Comparing the whole draft, not just the priority, shows that the edit leaves every other
    // draft field as it was.
    ReminderDraft expected = ReminderDraft::from(bare);
    expected.priority = ReminderPriority::high;
    EXPECT_EQ(draftOf(high.at(0)), expected);
}

TEST(ReminderBulkEdit, Summaries)
{
    // This lookup and the next know one ID each and return nothing for others, so the table can
    // reach the fallback words "another list" and 'reminder'.
    const auto lists = [](const QString& id) -> std::optional<QString> {
        return id == QLatin1String("work") ? std::optional(QStringLiteral("Work")) : std::nullopt;
    };
    const auto parents = [](const ReminderID& id) -> std::optional<QString> {
        return id.calendarItemIdentifier == QLatin1String("q") ? std::optional(QStringLiteral("Trip")) : std::nullopt;
    };
    struct Case {
        ReminderBulkEdit edit;
        int count;
        std::optional<QString> single;
        const char* text;
    };
    // A given title replaces the count: one reminder with a title reads 'Milk', without one "1
    // reminder". An alert that matches a menu preset uses the preset's wording, so -300 reads "5
    // minutes before", while -120 has no preset and reads "2 min before".
    const Case cases[] = {
        { ReminderBulkEdit::completed(true), 0, std::nullopt, "Completed 0 reminders" },
        { ReminderBulkEdit::completed(true), 1, std::nullopt, "Completed 1 reminder" },
        { ReminderBulkEdit::completed(false), 1, QStringLiteral("Milk"), "Reopened 'Milk'" },
        { ReminderBulkEdit::flagged(true), 2, std::nullopt, "Flagged 2 reminders" },
        { ReminderBulkEdit::flagged(false), 3, std::nullopt, "Unflagged 3 reminders" },
        { ReminderBulkEdit::list(QStringLiteral("work")), 2, std::nullopt, "Moved 2 reminders to Work" },
        { ReminderBulkEdit::list(QStringLiteral("gone")), 2, std::nullopt, "Moved 2 reminders to another list" },
        { ReminderBulkEdit::parent({ QStringLiteral("q"), std::nullopt }), 2, std::nullopt, "Moved 2 reminders into 'Trip'" },
        { ReminderBulkEdit::parent({ QStringLiteral("gone"), std::nullopt }), 1, QStringLiteral("Milk"), "Moved 'Milk' into 'reminder'" },
        { ReminderBulkEdit::priority(ReminderPriority::high), 2, std::nullopt, "Set 2 reminders to high priority" },
        { ReminderBulkEdit::priority(ReminderPriority::none), 2, std::nullopt, "Set 2 reminders to none priority" },
        { ReminderBulkEdit::addAlert(Alarm::relative(-300)), 2, std::nullopt, "Added alert '5 minutes before' to 2 reminders" },
        { ReminderBulkEdit::addAlert(Alarm::relative(-120)), 1, QStringLiteral("Milk"), "Added alert '2 min before' to 'Milk'" },
        { ReminderBulkEdit::removeAlerts(), 2, std::nullopt, "Removed alerts from 2 reminders" },
        { ReminderBulkEdit::due(std::nullopt), 2, std::nullopt, "Removed the due date from 2 reminders" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.edit.summary(c.count, c.single, lists, parents), QString::fromUtf8(c.text));

    // The day in the user's locale: weekday, month and day, nothing more.
    const QString due = ReminderBulkEdit::due(day(2025, 6, 11)).summary(2, std::nullopt, lists, parents);
    // The wording of the date depends on the locale of the machine, so only the fixed opening, the
    // day number and the lack of a year are checked.
    EXPECT_TRUE(due.startsWith(QStringLiteral("Set 2 reminders due "))) << due.toStdString();
    EXPECT_TRUE(due.contains(QStringLiteral("11"))) << due.toStdString();
    EXPECT_FALSE(due.contains(QStringLiteral("2025"))) << due.toStdString();
}

namespace {

// Stands in for the host of the menus and records every callback. The folder is declared before
// the preferences because their path is built from it. The callbacks capture `this`, so a rig has
// to stay where it was constructed.
struct MenusRig {
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath("preferences.json") };
    // Shared with the menus, so a test can move the time after they have been set up.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(at(QDate(2025, 6, 11), QTime(12, 0)));
    ReminderBulkMenus menus;
    QList<ReminderBulkEdit> applied;
    QList<int> estimates;
    int clears = 0;

    MenusRig()
    {
        menus.setClock(clock);
        // Sundays first by the base calendar, so a missing or wrong preference shows.
        menus.setCalendar([this] { return preferredRemindersCalendar(defaults, berlin(Weekday::sunday)); });
        menus.setApply([this](const ReminderBulkEdit& edit) { applied.append(edit); });
        menus.setSetEstimate([this](int minutes) { estimates.append(minutes); });
        menus.setClear([this] { ++clears; });
    }

    // Title → the due day its row applies; "Choose Date…" without one.
    QMap<QString, std::optional<LocalDate>> dueDays()
    {
        // Keyed by title, so row order is lost and separators are left out. No day can mean three
        // things: a row without an edit, the row that removes the due date, or, through value(), a
        // title that isn't there at all.
        QMap<QString, std::optional<LocalDate>> days;
        for (const ReminderBulkMenus::Row& row : menus.rows(ReminderBulkMenus::Menu::due)) {
            if (row.kind == ReminderBulkMenus::Row::Kind::separator)
                continue;
            const auto* due = row.edit ? std::get_if<ReminderBulkEdit::Due>(&row.edit->value) : nullptr;
            days.insert(row.title, due ? due->day : std::nullopt);
        }
        return days;
    }
};

// Separators show as a dash and every other row by its title. A header looks like an ordinary row
// here, so a test that cares has to check its kind as well.
QStringList titles(const QList<ReminderBulkMenus::Row>& rows)
{
    QStringList result;
    for (const ReminderBulkMenus::Row& row : rows)
        result.append(row.kind == ReminderBulkMenus::Row::Kind::separator ? QStringLiteral("—") : row.title);
    return result;
}

} // namespace

TEST(ReminderBulkMenus, DuePresetsFollowTheWeekStartAndTheClock)
{
    MenusRig rig;
    EXPECT_EQ(titles(rig.menus.rows(ReminderBulkMenus::Menu::due)),
        QStringList({ "Today", "Tomorrow", "Next Week", QStringLiteral("Choose Date\u2026"), "—", "Remove Due Date" }));

    struct Case {
        nlohmann::json weekStart; // null: not stored
        QDate today;
        LocalDate nextWeek;
    };
    // 11 June 2025 is a Wednesday and 15 June a Sunday. With 2 stored, both lead to Monday the
    // 16th. With 1 stored, Sunday the 15th leads to the 22nd, so "Next Week" is never today. With
    // nothing stored, text or 9, the Sunday of the base calendar applies and the 11th leads to the
    // 15th.
    const Case cases[] = {
        { 2, QDate(2025, 6, 11), day(2025, 6, 16) },
        { 2, QDate(2025, 6, 15), day(2025, 6, 16) },
        { 1, QDate(2025, 6, 15), day(2025, 6, 22) },
        { nullptr, QDate(2025, 6, 11), day(2025, 6, 15) },
        { "x", QDate(2025, 6, 11), day(2025, 6, 15) },
        { 9, QDate(2025, 6, 11), day(2025, 6, 15) },
    };
    for (const Case& c : cases) {
        // Null stands for "not stored", so the key is removed. Otherwise the value of the previous
        // case would still be there.
        if (c.weekStart.is_null())
            rig.defaults.remove(QStringLiteral("calendar.weekStart"));
        else
            rig.defaults.setValue("calendar.weekStart", c.weekStart);
        rig.clock->set(at(c.today, QTime(12, 0)));
        // dueDays() asks the menus for their rows again on each call, which is how the new clock
        // and preference take effect.
        EXPECT_EQ(rig.dueDays().value(QStringLiteral("Next Week")), c.nextWeek)
            << c.weekStart.dump() << " " << c.today.toString().toStdString();
    }

    // The year's end, a late evening in the calendar's zone, the October clock change.
    rig.clock->set(at(QDate(2025, 12, 31), QTime(12, 0)));
    EXPECT_EQ(rig.dueDays().value(QStringLiteral("Tomorrow")), day(2026, 1, 1));
    rig.clock->set(at(QDate(2025, 6, 11), QTime(23, 30)));
    EXPECT_EQ(rig.dueDays().value(QStringLiteral("Today")), day(2025, 6, 11));
    rig.clock->set(at(QDate(2025, 10, 25), QTime(23, 30)));
    auto october = rig.dueDays();
    EXPECT_EQ(october.value(QStringLiteral("Tomorrow")), day(2025, 10, 26));
    // 26 October has 25 hours in Berlin, so its midnight plus 24 hours would still be the 26th.
    // "Tomorrow" has to come from counting calendar days to reach the 27th.
    rig.clock->set(at(QDate(2025, 10, 26), QTime(23, 30)));
    october = rig.dueDays();
    EXPECT_EQ(october.value(QStringLiteral("Today")), day(2025, 10, 26));
    EXPECT_EQ(october.value(QStringLiteral("Tomorrow")), day(2025, 10, 27));

    // A bar left open past midnight offers the new day at the next opening.
    rig.clock->set(at(QDate(2025, 6, 11), QTime(23, 59)));
    // This opening reads 11 June and the next one, two minutes later, reads 12 June. Row 0 is
    // "Today", and choosing it has to apply the day from the later reading.
    rig.menus.menuRows(QStringLiteral("due"));
    rig.clock->set(at(QDate(2025, 6, 12), QTime(0, 1)));
    rig.menus.menuRows(QStringLiteral("due"));
    rig.menus.choose(QStringLiteral("due"), 0);
    // The picked date counts in the calendar the menu read.
    rig.menus.pickDay(at(QDate(2025, 6, 20), QTime(0, 30)));
    // Row numbers include the separator, which is row 4, so "Remove Due Date" is row 5.
    rig.menus.choose(QStringLiteral("due"), 5);
    // The picked time, 00:30 in Berlin on 20 June, is 22:30 UTC on the 19th. Getting the 20th
    // shows that the day was taken in the calendar's zone.
    EXPECT_EQ(rig.applied,
        QList<ReminderBulkEdit>(
            { ReminderBulkEdit::due(day(2025, 6, 12)), ReminderBulkEdit::due(day(2025, 6, 20)), ReminderBulkEdit::due(std::nullopt) }));
}

TEST(ReminderBulkMenus, RowsAndTheirOutlets)
{
    MenusRig rig;
    CalendarSummary home;
    home.id = QStringLiteral("home");
    home.title = QStringLiteral("Home");
    CalendarSummary work;
    work.id = QStringLiteral("work");
    work.title = QStringLiteral("Work");
    rig.menus.setListGroups({ { QStringLiteral("iCloud"), { home } }, { QStringLiteral("Office"), { work } } });
    const QList<ReminderBulkMenus::Row> lists = rig.menus.rows(ReminderBulkMenus::Menu::list);
    // Each group has its heading, and the separator stands only between groups, not before the
    // first or after the last.
    EXPECT_EQ(titles(lists), QStringList({ "iCloud", "Home", "—", "Office", "Work" }));
    EXPECT_EQ(lists.at(0).kind, ReminderBulkMenus::Row::Kind::header);
    rig.menus.choose(QStringLiteral("list"), 0); // a heading does nothing
    // Headings and separators count as rows: the first group takes 0 and 1, the separator 2, the
    // "Office" heading 3, and so "Work" is row 4.
    rig.menus.choose(QStringLiteral("list"), 4);
    rig.menus.setListGroups({});
    // Without groups there are no rows at all, not even a stray separator.
    EXPECT_TRUE(rig.menus.rows(ReminderBulkMenus::Menu::list).isEmpty());

    EXPECT_EQ(titles(rig.menus.rows(ReminderBulkMenus::Menu::priority)), QStringList({ "High", "Medium", "Low", "None" }));
    rig.menus.choose(QStringLiteral("priority"), 3);
    EXPECT_EQ(titles(rig.menus.rows(ReminderBulkMenus::Menu::alerts)),
        QStringList({ "Add to reminders with a due date", "At time of due date", "5 minutes before", "30 minutes before", "1 hour before",
            "1 day before", "—", "Remove All Alerts" }));
    // Row 0 is the explanatory line, so "1 hour before" is row 4 and applies an offset of -3600
    // seconds. Row 7, after the separator, removes all alerts.
    rig.menus.choose(QStringLiteral("alerts"), 4);
    rig.menus.choose(QStringLiteral("alerts"), 7);
    EXPECT_EQ(titles(rig.menus.rows(ReminderBulkMenus::Menu::duration)),
        QStringList({ "5 min", "10 min", "15 min", "20 min", "30 min", "45 min", "1 hr", "1 hr 30 min", "2 hr", "3 hr", "4 hr", "8 hr" }));
    // Row 7 is "1 hr 30 min". Durations go to the estimate callback as minutes, here 90, and not
    // to the one for edits.
    rig.menus.choose(QStringLiteral("duration"), 7);
    // The menu has twelve rows, so the last valid row is 11.
    rig.menus.choose(QStringLiteral("duration"), 12); // out of range: nothing
    EXPECT_EQ(titles(rig.menus.rows(ReminderBulkMenus::Menu::flag)), QStringList({ "Flag", "Unflag" }));
    EXPECT_EQ(titles(rig.menus.rows(ReminderBulkMenus::Menu::status)), QStringList({ "Mark as Completed", "Mark as Not Completed" }));
    rig.menus.choose(QStringLiteral("status"), 1);
    rig.menus.clearSelection();

    // Five edits for nine calls: the heading and the row out of range did nothing, and the
    // duration and the clearing went to their own callbacks.
    EXPECT_EQ(rig.applied,
        QList<ReminderBulkEdit>({ ReminderBulkEdit::list(QStringLiteral("work")), ReminderBulkEdit::priority(ReminderPriority::none),
            ReminderBulkEdit::addAlert(Alarm::relative(-3600)), ReminderBulkEdit::removeAlerts(), ReminderBulkEdit::completed(false) }));
    EXPECT_EQ(rig.estimates, QList<int>({ 90 }));
    EXPECT_EQ(rig.clears, 1);
}

TEST(ReminderBulkMenus, ParentMatches)
{
    QList<Reminder> candidates;
    for (const char* title : { "Groceries", "Café visit", "garden", "Istanbul trip", "Line\nbreak" }) {
        Reminder r = reminder(QString::fromUtf8(title));
        r.title = QString::fromUtf8(title);
        candidates.append(r);
    }
    // Returns the titles of the matches in candidate order. The locale can be passed because
    // lower-casing depends on it.
    const auto found = [&](const QString& query, const QLocale& locale = QLocale(QStringLiteral("en_US"))) {
        QStringList result;
        for (const Reminder& r : ReminderBulkMenus::matches(candidates, query, locale))
            result.append(r.title);
        return result;
    };
    EXPECT_EQ(found(QStringLiteral("  groc ")), QStringList({ "Groceries" }));
    // A query of blanks alone is empty once trimmed and keeps every candidate.
    EXPECT_EQ(found(QStringLiteral("   ")).size(), candidates.size());
    // Tab, no-break space and ideographic space are all trimmed, which leaves "g". Case is
    // ignored, so it finds both "Groceries" and "garden".
    EXPECT_EQ(found(QStringLiteral("\t\u00a0g\u3000")), QStringList({ "Groceries", "garden" }));
    // Accents count: a plain "e" doesn't find "é", though the capital "É" does.
    EXPECT_EQ(found(QStringLiteral("cafe")), QStringList());
    EXPECT_EQ(found(QStringLiteral("Café")), QStringList({ "Café visit" }));
    EXPECT_EQ(found(QStringLiteral("CAFÉ")), QStringList({ "Café visit" }));
    // A line break is searched, not trimmed.
    EXPECT_EQ(found(QStringLiteral("line\n")), QStringList({ "Line\nbreak" }));
    // The line break remains part of the query, and the title "garden" doesn't contain one.
    EXPECT_EQ(found(QStringLiteral("garden\n")), QStringList());
    // Turkish casing: dotted capital İ lowers to i in Turkish.
    EXPECT_EQ(found(QStringLiteral("İstanbul"), QLocale(QStringLiteral("tr_TR"))), QStringList({ "Istanbul trip" }).mid(0, 0));
    EXPECT_EQ(found(QStringLiteral("istanbul"), QLocale(QStringLiteral("tr_TR"))), QStringList());
    // Typed with the dotless ı, the query equals the lower-cased start of the title.
    EXPECT_EQ(found(QStringLiteral("ıstanbul"), QLocale(QStringLiteral("tr_TR"))), QStringList({ "Istanbul trip" }));
}

namespace {

// A store and a performGroup that wait for the test's word.
class RunnerRig : public QObject
{
    Q_OBJECT

public:
    QList<Reminder> store;
    // The actions and summary of each group, added as soon as the runner hands it over, before the
    // wait and before anything reaches the store.
    QList<QPair<QList<Action>, QString>> groups;
    QStringList messages;
    int sounds = 0;
    // Limits how many actions of a group go through: 0 lets all of them fail, 1 lets only the
    // first succeed.
    int succeed = -1; // -1: all
    // While true, a group stops after it is recorded and goes on only when release() is emitted.
    bool gated = true;
    // Declared last and therefore destroyed first, while the fields its hooks write to still
    // exist.
    std::unique_ptr<ReminderBulkRunner> runner;

    RunnerRig()
    {
        ReminderBulkRunner::Hooks hooks;
        // A copy: `co_return` of a member would move the store away.
        hooks.fetch = [this]() -> QCoro::Task<QList<Reminder>> { co_return QList<Reminder>(store); };
        // The actions and summary are taken by value, so the coroutine has its own copies while it
        // is suspended. The captured `this` stays in the lambda object, which therefore has to
        // live until the coroutine ends.
        hooks.performGroup = [this](QList<Action> actions, QString summary) -> QCoro::Task<int> {
            groups.append({ actions, summary });
            // A signal emitted while nothing waits is lost. Recording and waiting happen in one
            // step, so a test that has seen the new group can emit release() and be heard.
            if (gated)
                co_await qCoro(this, &RunnerRig::release);
            // What went through reaches the store.
            int done = 0;
            for (const Action& action : actions) {
                if (succeed >= 0 && done >= succeed)
                    break;
                ++done;
                if (const auto* update = std::get_if<Action::UpdateReminder>(&action.payload)) {
                    for (Reminder& r : store) {
                        if (r.id == update->id) {
                            // Only the flag and the priority are copied from the draft. A runner
                            // test that depends on another field, such as the due date, would need
                            // it written back here too.
                            r.isFlagged = update->draft.isFlagged;
                            r.priority = update->draft.priority;
                        }
                    }
                } else if (const auto* completion = std::get_if<Action::SetReminderCompleted>(&action.payload)) {
                    for (Reminder& r : store) {
                        if (r.id == completion->id)
                            r.isCompleted = completion->completed;
                    }
                }
            }
            // The number of actions that went through, not the number asked for; the completion
            // sound depends on it.
            co_return done;
        };
        hooks.calendar = [] { return berlin(); };
        hooks.showMessage = [this](QString message) { messages.append(message); };
        hooks.completionSound = [this] { ++sounds; };
        runner = std::make_unique<ReminderBulkRunner>(std::move(hooks));
    }

signals:
    void release();
};

} // namespace

TEST(ReminderBulkRunner, OneGroupAtATimeOverFreshReminders)
{
    RunnerRig rig;
    rig.store = { reminder("a"), reminder("b") };
    const QList<ReminderID> both { rig.store.at(0).id, rig.store.at(1).id };
    // Both edits are given back to back, before the event loop has run, so the second arrives
    // while the first is still unfinished.
    rig.runner->run(ReminderBulkEdit::flagged(true), both);
    rig.runner->run(ReminderBulkEdit::priority(ReminderPriority::high), both);
    ASSERT_TRUE(test::spinUntil([&] { return rig.groups.size() == 1; }));
    EXPECT_EQ(rig.groups.at(0).second, QStringLiteral("Flagged 2 reminders"));
    // Gives the second edit time to start too early, so that the count checked next means
    // something.
    test::spinFor(20);
    EXPECT_EQ(rig.groups.size(), 1) << "the second group waits for the first";
    // Only the edit that waits is counted, not the one being carried out.
    EXPECT_EQ(rig.runner->pendingCount(), 1);

    emit rig.release();
    // Once the first group ends, the second is built from a new fetch. Actions built when the edit
    // was requested would hold drafts from before the flag was set, and would take it off again.
    ASSERT_TRUE(test::spinUntil([&] { return rig.groups.size() == 2; }));
    // Built from what the store reports now: the flag just set stays set.
    for (const Action& action : rig.groups.at(1).first)
        EXPECT_TRUE(draftOf(action).isFlagged);
    EXPECT_EQ(rig.groups.at(1).second, QStringLiteral("Set 2 reminders to high priority"));
    emit rig.release();
    ASSERT_TRUE(test::spinUntil([&] { return !rig.runner->isRunning(); }));

    // Nothing left to change: a message, no group.
    rig.runner->run(ReminderBulkEdit::flagged(true), both);
    // The gate is still closed here, so a group handed over by mistake would hang and this wait
    // would fail.
    ASSERT_TRUE(test::spinUntil([&] { return !rig.runner->isRunning(); }));
    EXPECT_EQ(rig.groups.size(), 2);
    EXPECT_EQ(rig.messages, QStringList({ "Nothing to change" }));

    // One action: the toast names the reminder.
    rig.gated = false;
    // The ID "gone" isn't in the store and is passed over, so one action is left. That is why the
    // summary names 'Title b' instead of giving a count.
    rig.runner->run(ReminderBulkEdit::flagged(false), { rig.store.at(1).id, ReminderID { "gone", std::nullopt } });
    ASSERT_TRUE(test::spinUntil([&] { return rig.groups.size() == 3 && !rig.runner->isRunning(); }));
    EXPECT_EQ(rig.groups.at(2).second, QStringLiteral("Unflagged 'Title b'"));
}

TEST(ReminderBulkRunner, CompletionSoundOnlyAfterASuccess)
{
    RunnerRig rig;
    rig.gated = false;
    rig.store = { reminder("a"), reminder("b") };
    const QList<ReminderID> both { rig.store.at(0).id, rig.store.at(1).id };
    // Both actions fail and the store stays as it was, so the next run finds the same two
    // reminders to complete.
    rig.succeed = 0;
    rig.runner->run(ReminderBulkEdit::completed(true), both);
    ASSERT_TRUE(test::spinUntil([&] { return rig.groups.size() == 1 && !rig.runner->isRunning(); }));
    EXPECT_EQ(rig.sounds, 0);
    // Only a goes through. A group that succeeds in part still sounds, and it sounds once.
    rig.succeed = 1;
    rig.runner->run(ReminderBulkEdit::completed(true), both);
    ASSERT_TRUE(test::spinUntil([&] { return rig.groups.size() == 2 && !rig.runner->isRunning(); }));
    EXPECT_EQ(rig.sounds, 1);
    // Reopening never sounds.
    rig.succeed = -1;
    // a is the only completed reminder by now, so this is a group of one action. It succeeds, yet
    // the count of sounds stays at 1.
    rig.runner->run(ReminderBulkEdit::completed(false), both);
    ASSERT_TRUE(test::spinUntil([&] { return rig.groups.size() == 3 && !rig.runner->isRunning(); }));
    EXPECT_EQ(rig.sounds, 1);
}

#include "ReminderBulkBarTest.moc"
