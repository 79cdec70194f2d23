/*
 * Drives AgendaModel against the gated fakes with a clock that moves when a test sets it. A reload
 * asks for access, then for calendars, events and reminders, and publishes today's events, the
 * week's events, the colours and the due reminders. The tests cover those results first, then what
 * starts a reload: change streams, a new day or a new system zone. The overlap tests hold event
 * calls and release them in a chosen order. The number of authorization calls stands for the
 * number of reloads throughout.
 */
#include "FeatureUI/Agenda/AgendaModel.h"
#include "AgendaFakes.h"
#include "Platform/Clock.h"
#include "SearchIndexing/VisibleReads.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// Returns the UTC instant of a Berlin wall-clock time. In December that is one hour earlier, so
// midnight on the 16th is 23:00 UTC on the 15th.
QDateTime berlinWall(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

struct AgendaFixture {
    // Wednesday 16 December 2026, 10:00 in Berlin; weeks start on Monday.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlinWall(2026, 12, 16, 10));
    // The fakes are shared with the model, so a test can change their fields between reloads.
    std::shared_ptr<GatedCalendarProvider> calendar = std::make_shared<GatedCalendarProvider>();
    std::shared_ptr<FakeRemindersProvider> reminders = std::make_shared<FakeRemindersProvider>();
    CalendarHelper helper { QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday };
    // Stays last: members are initialised in the order of declaration, and the model needs the
    // four above it.
    std::unique_ptr<AgendaModel> model = std::make_unique<AgendaModel>(calendar, reminders, helper, clock);
};

// Keeps the order, so comparing titles checks the sorting too.
QStringList titles(const QList<CalendarEvent>& events)
{
    QStringList result;
    for (const CalendarEvent& event : events)
        result << event.title;
    return result;
}

QStringList titles(const QList<Reminder>& reminders)
{
    QStringList result;
    for (const Reminder& reminder : reminders)
        result << reminder.title;
    return result;
}

// The title doubles as the id, so reminders in one list need different titles.
Reminder dueReminder(const char* title, std::optional<ReminderDue> due, bool completed = false)
{
    Reminder reminder;
    reminder.id = { QString::fromLatin1(title), std::nullopt };
    reminder.title = QString::fromLatin1(title);
    reminder.due = std::move(due);
    reminder.isCompleted = completed;
    return reminder;
}

} // namespace

TEST(AgendaModel, TodayAndWeekWindows)
{
    AgendaFixture f;
    // Two calendars share the id cal-1 with different colours. The first one's colour must win.
    f.calendar->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF0000")),
        fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#00FF00")),
        fakeCalendar(QStringLiteral("cal-2"), QStringLiteral("#0000FF")) };
    // The events sit on the edges of the windows. "endsAtStart" ends at the very midnight where
    // today begins, "tomorrow" starts at the one where today ends, and "nextWeek" lies past Monday
    // the 21st. The all-day pair is given B before A to show whether titles are sorted.
    f.calendar->eventList = {
        fakeEvent(QStringLiteral("late"), berlinWall(2026, 12, 16, 9), berlinWall(2026, 12, 16, 9, 30)),
        fakeEvent(QStringLiteral("overnight"), berlinWall(2026, 12, 15, 23), berlinWall(2026, 12, 16, 1)),
        fakeEvent(QStringLiteral("endsAtStart"), berlinWall(2026, 12, 15, 22), berlinWall(2026, 12, 16)),
        fakeEvent(QStringLiteral("allDayB"), berlinWall(2026, 12, 16), berlinWall(2026, 12, 17), true),
        fakeEvent(QStringLiteral("allDayA"), berlinWall(2026, 12, 16), berlinWall(2026, 12, 17), true),
        fakeEvent(QStringLiteral("tomorrow"), berlinWall(2026, 12, 17), berlinWall(2026, 12, 17, 1)),
        fakeEvent(QStringLiteral("nextWeek"), berlinWall(2026, 12, 21, 9), berlinWall(2026, 12, 21, 10)),
    };
    EXPECT_FALSE(f.model->hasLoaded());
    await(f.model->reload());

    EXPECT_TRUE(f.model->hasLoaded());
    // One fetch serves both lists. It runs from the start of today to the start of next week, not
    // from the start of this week.
    ASSERT_EQ(f.calendar->eventRanges.size(), 1);
    EXPECT_EQ(f.calendar->eventRanges[0], std::make_pair(berlinWall(2026, 12, 16), berlinWall(2026, 12, 21)));
    EXPECT_EQ(f.calendar->eventCalendarIDs[0], std::nullopt);
    // All-day events come first in the order given, then timed ones by start. "overnight" began on
    // the 15th at 23:00, so it precedes "late" at 9:00.
    EXPECT_EQ(titles(f.model->events()), (QStringList { "allDayB", "allDayA", "overnight", "late" }));
    // The week's list keeps the provider's order unsorted.
    EXPECT_EQ(titles(f.model->weekEvents()), (QStringList { "late", "overnight", "allDayB", "allDayA", "tomorrow" }));
    EXPECT_EQ(f.model->calendarColorHex(),
        (QHash<QString, QString> {
            { QStringLiteral("cal-1"), QStringLiteral("#FF0000") }, { QStringLiteral("cal-2"), QStringLiteral("#0000FF") } }));
    // An event under way still counts as next: "overnight" runs until 1:00 and "late" until 9:30.
    EXPECT_EQ(f.model->nextEvent(berlinWall(2026, 12, 16, 0, 30))->title, QStringLiteral("overnight"));
    EXPECT_EQ(f.model->nextEvent(berlinWall(2026, 12, 16, 9, 10))->title, QStringLiteral("late"));
    // At 9:30 sharp "late" is over. All-day events are passed over, and tomorrow's event isn't
    // offered, so nothing is left.
    EXPECT_EQ(f.model->nextEvent(berlinWall(2026, 12, 16, 9, 30)), std::nullopt);
    ASSERT_EQ(f.reminders->queries.size(), 1);
    // The end of today is the bound the query carries; no start is given.
    EXPECT_EQ(f.reminders->queries[0], ReminderQuery::incomplete(std::nullopt, berlinWall(2026, 12, 17), std::nullopt));

    // On the week's last day the window is today alone.
    f.clock->set(berlinWall(2026, 12, 20, 12));
    await(f.model->reload());
    EXPECT_EQ(f.calendar->eventRanges.last(), std::make_pair(berlinWall(2026, 12, 20), berlinWall(2026, 12, 21)));
}

// Begins with filled lists, so that the empty ones later show that old data was cleared and not
// merely never loaded.
TEST(AgendaModel, MissingAccessAndFailuresEmptyTheLists)
{
    AgendaFixture f;
    f.calendar->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF0000")) };
    f.calendar->eventList = { fakeEvent(QStringLiteral("allDay"), berlinWall(2026, 12, 16), berlinWall(2026, 12, 17), true) };
    f.reminders->reminderList = { dueReminder("today", ReminderDue::date({ 2026, 12, 16 })) };
    await(f.model->reload());
    ASSERT_EQ(f.model->events().size(), 1);
    EXPECT_EQ(f.model->nextEvent(berlinWall(2026, 12, 16, 8)), std::nullopt); // all-day only
    ASSERT_EQ(f.model->dueReminders().size(), 1);

    // Write-only access doesn't allow reading, so for the agenda it has the same effect as denial.
    f.calendar->access = ProviderAuthorization::writeOnly;
    f.reminders->access = ProviderAuthorization::denied;
    await(f.model->reload());
    EXPECT_EQ(f.model->calendarAccess(), ProviderAuthorization::writeOnly);
    EXPECT_TRUE(f.model->events().isEmpty());
    EXPECT_TRUE(f.model->weekEvents().isEmpty());
    EXPECT_TRUE(f.model->calendarColorHex().isEmpty());
    EXPECT_TRUE(f.model->dueReminders().isEmpty());
    EXPECT_EQ(f.calendar->eventRanges.size(), 1); // nothing fetched without access

    f.calendar->access = ProviderAuthorization::fullAccess;
    f.reminders->access = ProviderAuthorization::fullAccess;
    f.calendar->failEvents = true;
    f.reminders->failReminders = true;
    await(f.model->reload());
    EXPECT_TRUE(f.model->events().isEmpty());
    // The calendars were read before the events failed, so the colours survive a failure that
    // empties the event list.
    EXPECT_EQ(f.model->calendarColorHex().value(QStringLiteral("cal-1")), QStringLiteral("#FF0000"));
    EXPECT_TRUE(f.model->dueReminders().isEmpty());
    // A reload that failed still counts as loaded.
    EXPECT_TRUE(f.model->hasLoaded());

    // A failed request is ignored and followed by a reload.
    const int before = f.calendar->authorizationCalls;
    // The fake throws on this request. The await must return normally all the same, and the extra
    // authorization call is the reload that follows.
    await(f.model->requestRemindersAccess());
    EXPECT_EQ(f.calendar->authorizationCalls, before + 1);
}

TEST(AgendaModel, NotifiesOnlyOnChange)
{
    AgendaFixture f;
    f.calendar->eventList = { fakeEvent(QStringLiteral("a"), berlinWall(2026, 12, 16, 11), berlinWall(2026, 12, 16, 12)) };
    // The spies are attached before the first reload, so they also see the changes away from the
    // initial state.
    QSignalSpy events(f.model.get(), &AgendaModel::eventsChanged);
    QSignalSpy access(f.model.get(), &AgendaModel::calendarAccessChanged);
    QSignalSpy loaded(f.model.get(), &AgendaModel::hasLoadedChanged);
    QSignalSpy reminders(f.model.get(), &AgendaModel::dueRemindersChanged);
    await(f.model->reload());
    EXPECT_EQ(events.count(), 1);
    EXPECT_EQ(access.count(), 1);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(reminders.count(), 0); // empty before and after
    // The same data again must raise no signal.
    await(f.model->reload());
    EXPECT_EQ(events.count(), 1);
    EXPECT_EQ(access.count(), 1);
    EXPECT_EQ(loaded.count(), 1);
    // The id stays "a" and the title alone changes, so the comparison has to look at an event's
    // content and not just at its identity.
    f.calendar->eventList[0].title = QStringLiteral("renamed");
    await(f.model->reload());
    EXPECT_EQ(events.count(), 2);
}

TEST(AgendaModel, DueRemindersAndOverdue)
{
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    const QDateTime endOfToday = berlinWall(2026, 12, 17);
    // Five of these must drop out: "tomorrow", the completed one, the one without a due date, the
    // one due exactly at the end of today, and the one whose year can't form a date.
    const QList<Reminder> given {
        dueReminder("todayAt8", ReminderDue::dateTime(berlinWall(2026, 12, 16, 8))),
        dueReminder("tomorrow", ReminderDue::date({ 2026, 12, 17 })),
        dueReminder("today", ReminderDue::date({ 2026, 12, 16 })),
        dueReminder("doneYesterday", ReminderDue::date({ 2026, 12, 15 }), true),
        dueReminder("noDue", std::nullopt),
        dueReminder("atEndOfToday", ReminderDue::dateTime(endOfToday)),
        dueReminder("yesterday", ReminderDue::date({ 2026, 12, 15 })),
        dueReminder("alsoToday", ReminderDue::date({ 2026, 12, 16 })),
        dueReminder("unformable", ReminderDue::date({ std::numeric_limits<qint64>::max(), 1, 1 })),
    };
    // A date without a time sorts as the start of its day, so the two due on the 16th come before
    // 8:00 that day. They tie with each other and keep the order given.
    EXPECT_EQ(
        titles(AgendaModel::dueReminders(given, endOfToday, calendar)), (QStringList { "yesterday", "today", "alsoToday", "todayAt8" }));

    AgendaFixture f;
    const QDateTime noon = berlinWall(2026, 12, 16, 12);
    EXPECT_FALSE(f.model->isOverdue(dueReminder("none", std::nullopt), noon));
    EXPECT_TRUE(f.model->isOverdue(dueReminder("at8", ReminderDue::dateTime(berlinWall(2026, 12, 16, 8))), noon));
    // The due time must lie strictly before now, so noon at noon isn't overdue.
    EXPECT_FALSE(f.model->isOverdue(dueReminder("atNoon", ReminderDue::dateTime(noon)), noon));
    // A date without a time becomes overdue once its day has passed, not during it.
    EXPECT_FALSE(f.model->isOverdue(dueReminder("today", ReminderDue::date({ 2026, 12, 16 })), noon));
    // This reminder is completed and still reported as overdue: the function looks at the due date
    // alone, so callers have to sort out finished ones.
    EXPECT_TRUE(f.model->isOverdue(dueReminder("yesterday", ReminderDue::date({ 2026, 12, 15 }), true), noon));
}

TEST(AgendaModel, StartFollowsStreamsOnce)
{
    AgendaFixture f;
    f.model->start();
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.model->hasLoaded(); }));
    // Gives a second reload time to show itself, had the repeated start() caused one.
    spinFor(20);
    EXPECT_EQ(f.calendar->authorizationCalls, 1);

    f.calendar->eventList = { fakeEvent(QStringLiteral("new"), berlinWall(2026, 12, 16, 11), berlinWall(2026, 12, 16, 12)) };
    f.calendar->emitChange();
    ASSERT_TRUE(spinUntil([&] { return f.model->events().size() == 1; }));
    // A change in the reminders reloads the calendar side as well, which is why the authorization
    // count goes from 2 to 3.
    f.reminders->emitChange();
    ASSERT_TRUE(spinUntil([&] { return f.calendar->authorizationCalls == 3; }));
    // Released with signals pending: its tasks end without touching it.
    f.calendar->emitChange();
    // No expectation follows. The spin lets the pending tasks run out after the model is gone.
    f.model.reset();
    spinFor(20);
}

TEST(AgendaModel, AnOvertakenReloadPublishesNothing)
{
    AgendaFixture f;
    f.calendar->holdEvents = true;
    f.calendar->eventList = { fakeEvent(QStringLiteral("today"), berlinWall(2026, 12, 16, 11), berlinWall(2026, 12, 16, 12)),
        fakeEvent(QStringLiteral("tomorrow"), berlinWall(2026, 12, 17, 11), berlinWall(2026, 12, 17, 12)) };
    auto older = f.model->reload();
    // Waiting for the recorded range makes sure that the older reload holds call 0 before the
    // newer one takes call 1.
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 1; }));
    // The day moves on and a newer reload starts and finishes first.
    f.clock->set(berlinWall(2026, 12, 17, 10));
    auto newer = f.model->reload();
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 2; }));
    // Lets the newer reload finish while the older one is still held. Its range starts on the
    // 17th, so "today" isn't in it.
    f.calendar->release(1);
    await(std::move(newer));
    EXPECT_EQ(titles(f.model->events()), (QStringList { "tomorrow" }));
    // Attached after the newer result is in, so it counts just what the older reload does.
    QSignalSpy events(f.model.get(), &AgendaModel::eventsChanged);
    // Call 0 asked from the 16th on, so it returns both events. Publishing them would bring
    // "today" back.
    f.calendar->release(0);
    await(std::move(older));
    EXPECT_EQ(titles(f.model->events()), (QStringList { "tomorrow" }));
    EXPECT_EQ(events.count(), 0);
}

// The notch's day is a read a user waits for: an index pass that asks for
// its next read while the agenda's is under way waits until the agenda has
// its events.
TEST(AgendaModel, AnIndexPassWaitsForTheAgendasRead)
{
    AgendaFixture f;
    auto reads = std::make_shared<VisibleReads>();
    f.model->setVisibleReads(reads);
    // Keeps the agenda's read open for as long as the test needs.
    f.calendar->holdEvents = true;
    f.calendar->eventList = { fakeEvent(QStringLiteral("today"), berlinWall(2026, 12, 16, 11), berlinWall(2026, 12, 16, 12)) };
    auto reload = f.model->reload();
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 1; }));
    // Unset until the pass has run, which tells "did not run" apart from "saw an empty list".
    std::optional<QStringList> seenByThePass;
    // Everything is passed as an argument because a coroutine copies its parameters into its
    // frame. Captures would live in this temporary lambda, which is gone after the statement while
    // the pass is still suspended.
    auto pass = [](std::shared_ptr<VisibleReads> reads, AgendaModel* model, std::optional<QStringList>* seen) -> QCoro::Task<void> {
        co_await reads->quiet();
        *seen = titles(model->events());
    }(reads, f.model.get(), &seenByThePass);
    EXPECT_TRUE(reads->isHeld());
    f.calendar->release(0);
    await(std::move(reload));
    await(std::move(pass));
    // The pass found the events already published, so the hold lasts beyond the fetch, up to the
    // point where the model has its new lists.
    EXPECT_EQ(seenByThePass, (QStringList { "today" }));
    EXPECT_FALSE(reads->isHeld());
}

TEST(AgendaModel, ReloadsOnceWhenTheDayChanges)
{
    AgendaFixture f;
    f.calendar->eventList = { fakeEvent(QStringLiteral("today"), berlinWall(2026, 12, 16, 11), berlinWall(2026, 12, 16, 12)),
        fakeEvent(QStringLiteral("tomorrow"), berlinWall(2026, 12, 17, 11), berlinWall(2026, 12, 17, 12)) };
    // Due on the 17th, so it is absent on the 16th and turns up with the new day.
    f.reminders->reminderList = { dueReminder("dueTomorrow", ReminderDue::date({ 2026, 12, 17 })) };
    await(f.model->reload());
    EXPECT_EQ(titles(f.model->events()), (QStringList { "today" }));
    EXPECT_TRUE(f.model->dueReminders().isEmpty());

    f.model->checkDay(); // same day: nothing
    spinFor(10);
    EXPECT_EQ(f.calendar->authorizationCalls, 1);

    // Midnight itself already belongs to the new day.
    f.clock->set(berlinWall(2026, 12, 17, 0, 0));
    // The second check comes while the first one's reload may still be running, and it must not
    // start another.
    f.model->checkDay();
    f.model->checkDay();
    ASSERT_TRUE(spinUntil([&] { return titles(f.model->events()) == QStringList { "tomorrow" }; }));
    EXPECT_EQ(titles(f.model->dueReminders()), (QStringList { "dueTomorrow" }));
    spinFor(10);
    // One reload at the start and one for the new day.
    EXPECT_EQ(f.calendar->authorizationCalls, 2);
}

TEST(AgendaModel, FollowsTheSystemZoneAtTheDayCheck)
{
    // 23:30 on the 16th in Berlin is already the 17th in Tokyo.
    AgendaFixture f;
    f.clock->set(berlinWall(2026, 12, 16, 23, 30));
    QTimeZone systemZone("Europe/Berlin");
    // The variable is captured by reference, so assigning to it later changes what the model is
    // told at its next check.
    f.model->setZoneSource([&systemZone] { return systemZone; });
    // In Tokyo, eight hours ahead, the first event runs from 18:00 to 19:00 on the 16th and the
    // second from 9:00 to 10:00 on the 17th. Each zone's "today" therefore holds a different one.
    f.calendar->eventList = { fakeEvent(QStringLiteral("berlin 16th"), berlinWall(2026, 12, 16, 10), berlinWall(2026, 12, 16, 11)),
        fakeEvent(QStringLiteral("tokyo 17th"), berlinWall(2026, 12, 17, 1), berlinWall(2026, 12, 17, 2)) };
    await(f.model->reload());
    EXPECT_EQ(titles(f.model->events()), (QStringList { "berlin 16th" }));

    f.model->checkDay(); // same zone, same day: nothing
    spinFor(10);
    EXPECT_EQ(f.calendar->authorizationCalls, 1);

    // The clock stays where it is, so the zone alone moves the day.
    systemZone = QTimeZone("Asia/Tokyo");
    f.model->checkDay();
    ASSERT_TRUE(spinUntil([&] { return titles(f.model->events()) == QStringList { "tokyo 17th" }; }));
    EXPECT_EQ(f.model->calendar().timeZone(), QTimeZone("Asia/Tokyo"));
    // Taking over the new zone must leave the other calendar settings, such as the locale, as they
    // were.
    EXPECT_EQ(f.model->calendar().locale(), QLocale(QStringLiteral("en_US")));

    // A zone the system cannot name keeps the one the model has.
    systemZone = QTimeZone();
    f.model->checkDay();
    spinFor(10);
    // Still the two reloads from before: the unusable zone caused none.
    EXPECT_EQ(f.calendar->authorizationCalls, 2);
}

#include "moc_AgendaFakes.cpp"
