/*
 * Checks how the home agenda model loads from the calendar and reminders providers, and when it
 * publishes. show() starts a load, and a change from either provider starts another; a load asks
 * for calendar access, then fetches events and runs two reminders queries where access allows. The
 * tests count calendar authorization calls to count loads, and hold or release event answers to
 * fix the order in which overlapping loads finish. Loads finish asynchronously, so the tests spin
 * until a condition holds, and spin a little longer where nothing more may happen.
 */
#include "FeatureUI/Home/HomeAgendaModel.h"
#include "../Agenda/AgendaFakes.h"
#include "HomeTestSupport.h"
#include "Platform/Clock.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

std::shared_ptr<FakeRemindersProvider> answeringByKind()
{
    auto provider = std::make_shared<FakeRemindersProvider>();
    provider->answersByKind = true;
    return provider;
}

// The fakes are shared with the model, so a test can change them mid-run and still use them after
// resetting the model. The model comes last because its initializer reads the members above it.
struct HomeModelFixture {
    // Friday 18 December 2026, 10:00 in Berlin; weeks start on Monday.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlin(2026, 12, 18, 10));
    std::shared_ptr<GatedCalendarProvider> calendar = std::make_shared<GatedCalendarProvider>();
    std::shared_ptr<FakeRemindersProvider> reminders = answeringByKind();
    CalendarHelper helper = berlinCalendar();
    std::unique_ptr<HomeAgendaModel> model = std::make_unique<HomeAgendaModel>(calendar, reminders, clock, JoinRule::SchemeHandled());

    void showDay(const QDateTime& date) { model->show(HomeRange::day, date, helper); }
    // Takes the total since the fixture was made, not an increase. The comparison is exact, so a
    // count that has already passed the number never matches.
    bool loads(int count) const
    {
        return spinUntil([&] { return calendar->authorizationCalls == count; });
    }
};

QStringList eventTitles(const HomeAgenda& agenda)
{
    QStringList titles;
    for (const HomeAgenda::EventDay& day : agenda.eventDays)
        titles << titlesOf(day.events);
    return titles;
}

} // namespace

TEST(HomeAgendaModel, NothingBeforeTheFirstShow)
{
    HomeModelFixture f;
    spinFor(20);
    EXPECT_EQ(f.calendar->authorizationCalls, 0);
    EXPECT_TRUE(f.reminders->queries.isEmpty());
    EXPECT_FALSE(f.model->hasLoaded());
    EXPECT_EQ(f.model->followerCount(), 0);
    // With no period shown yet, reload() has nothing to load and must finish without asking for
    // access.
    await(f.model->reload());
    EXPECT_EQ(f.calendar->authorizationCalls, 0);
}

TEST(HomeAgendaModel, LoadsThePeriodAndItsQueries)
{
    HomeModelFixture f;
    // Two calendars with one id: the first colour, #FF0000, is the one kept.
    f.calendar->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF0000")),
        fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#00FF00")) };
    f.calendar->eventList = { fakeEvent(QStringLiteral("standup"), berlin(2026, 12, 18, 9), berlin(2026, 12, 18, 9, 15)) };
    f.reminders->reminderList = { homeReminder(QStringLiteral("due today"), ReminderDue::date({ 2026, 12, 18 })),
        homeReminder(QStringLiteral("late"), ReminderDue::date({ 2026, 12, 10 })) };
    QSignalSpy loaded(f.model.get(), &HomeAgendaModel::hasLoadedChanged);
    f.model->show(HomeRange::month, berlin(2027, 1, 15), f.helper);
    ASSERT_TRUE(spinUntil([&] { return f.model->hasLoaded(); }));
    EXPECT_EQ(loaded.count(), 1);

    ASSERT_EQ(f.calendar->eventRanges.size(), 1);
    EXPECT_EQ(f.calendar->eventRanges[0], std::make_pair(berlin(2027, 1, 1), berlin(2027, 2, 1)));
    EXPECT_EQ(f.calendar->eventCalendarIDs[0], std::nullopt);
    ASSERT_EQ(f.reminders->queries.size(), 2);
    // The period ends on 1 February, later than the clock's 18 December, so its end bounds the
    // open query. The completed query starts at 1 December, ahead of the period itself.
    EXPECT_EQ(f.reminders->queries[0], ReminderQuery::incomplete(std::nullopt, berlin(2027, 2, 1), std::nullopt));
    EXPECT_EQ(f.reminders->queries[1], ReminderQuery::completed(berlin(2026, 12, 1), std::nullopt, std::nullopt));
    EXPECT_EQ(f.model->calendarColorHex().value(QStringLiteral("cal-1")), "#FF0000");
    EXPECT_EQ(f.model->calendarAccess(), ProviderAuthorization::fullAccess);
    // January: the overdue one shows, today's does not belong to the period.
    EXPECT_EQ(titlesOf(f.model->agenda().overdue), (QStringList { "late" }));
    EXPECT_TRUE(f.model->agenda().reminders.isEmpty());

    // A day period of last Monday: open reminders are asked for up to now.
    f.showDay(berlin(2026, 12, 14, 12));
    ASSERT_TRUE(f.loads(2));
    ASSERT_TRUE(spinUntil([&] { return f.reminders->queries.size() == 4; }));
    // The period ends at midnight on 15 December, before the clock's 18 December 10:00, so the
    // later of the two is the bound. With the period's end instead, reminders that fell due on the
    // 16th or 17th would be missing from the overdue ones. Index 2 is the first query of the
    // second load, as the first load made two.
    EXPECT_EQ(f.reminders->queries[2], ReminderQuery::incomplete(std::nullopt, f.clock->now(), std::nullopt));
}

TEST(HomeAgendaModel, PublishesRowsForTheCards)
{
    HomeModelFixture f;
    f.calendar->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#336699")) };
    f.calendar->eventList = { fakeEvent(QStringLiteral("standup"), berlin(2026, 12, 18, 9), berlin(2026, 12, 18, 9, 15)),
        fakeEvent(QStringLiteral("other"), berlin(2026, 12, 18, 11), berlin(2026, 12, 18, 12), false, QStringLiteral("cal-9")) };
    f.reminders->reminderList = { homeReminder(QStringLiteral("due today"), ReminderDue::date({ 2026, 12, 18 })),
        homeReminder(QStringLiteral("late"), ReminderDue::date({ 2026, 12, 10 })) };
    f.showDay(f.clock->now());
    ASSERT_TRUE(spinUntil([&] { return f.model->hasLoaded(); }));

    KeyedListModel* events = f.model->eventRows();
    ASSERT_EQ(events->count(), 2);
    // A row key is the day's start in milliseconds, a slash and the event's key, so the day is
    // part of a row's identity.
    const QString dayKey = QString::number(berlin(2026, 12, 18).toMSecsSinceEpoch());
    EXPECT_EQ(events->rows()[0].key, dayKey + QStringLiteral("/standup"));
    EXPECT_EQ(events->rows()[0].values.value(QStringLiteral("eventKey")).toString(), "standup");
    EXPECT_EQ(events->rows()[0].values.value(QStringLiteral("day")).toDateTime(), berlin(2026, 12, 18));
    EXPECT_TRUE(events->rows()[0].values.value(QStringLiteral("firstOfDay")).toBool());
    EXPECT_FALSE(events->rows()[1].values.value(QStringLiteral("firstOfDay")).toBool());
    EXPECT_EQ(events->rows()[0].values.value(QStringLiteral("colorHex")).toString(), "#336699");
    // cal-9 is not in the calendar list, so its row carries an invalid variant rather than a
    // default colour.
    EXPECT_FALSE(events->rows()[1].values.value(QStringLiteral("colorHex")).isValid());

    ASSERT_EQ(f.model->reminders()->count(), 1);
    EXPECT_FALSE(f.model->reminders()->rows()[0].values.value(QStringLiteral("isOverdue")).toBool());
    ASSERT_EQ(f.model->overdue()->count(), 1);
    EXPECT_TRUE(f.model->overdue()->rows()[0].values.value(QStringLiteral("isOverdue")).toBool());

    // A change publishes the difference: the removed event's row goes.
    f.calendar->eventList.removeLast();
    f.calendar->emitChange();
    // The pointer was fetched before the change, so the model must update that list in place and
    // not replace it.
    ASSERT_TRUE(spinUntil([&] { return events->count() == 1; }));
    EXPECT_EQ(events->rows()[0].key, dayKey + QStringLiteral("/standup"));
}

TEST(HomeAgendaModel, TwoFollowersHoweverOftenShowIsCalled)
{
    HomeModelFixture f;
    for (int i = 0; i < 10; ++i)
        f.showDay(f.clock->now());
    // Ten calls to show() make ten loads, but the followers are set up once, one per provider. A
    // new pair for each call would turn the two changes below into twenty loads.
    EXPECT_EQ(f.model->followerCount(), 2);
    ASSERT_TRUE(f.loads(10));
    // Each change loads once more.
    f.calendar->emitChange();
    f.reminders->emitChange();
    ASSERT_TRUE(f.loads(12));
    spinFor(20);
    EXPECT_EQ(f.calendar->authorizationCalls, 12);
}

TEST(HomeAgendaModel, OnlyTheLatestLoadPublishes)
{
    HomeModelFixture f;
    f.calendar->eventList = { fakeEvent(QStringLiteral("monday"), berlin(2026, 12, 14, 9), berlin(2026, 12, 14, 10)),
        fakeEvent(QStringLiteral("friday"), berlin(2026, 12, 18, 9), berlin(2026, 12, 18, 10)) };
    // With event answers held, both loads stay open at the same time and the test picks which
    // finishes first.
    f.calendar->holdEvents = true;
    QSignalSpy published(f.model.get(), &HomeAgendaModel::agendaChanged);
    f.showDay(berlin(2026, 12, 14, 12));
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 1; }));
    // The second load reads another reminders access than the first.
    f.reminders->access = ProviderAuthorization::denied;
    f.showDay(berlin(2026, 12, 18, 12));
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 2; }));

    // The second request, index 1, is answered first and publishes. When index 0 follows, its
    // result is out of date: publishing it would bring back Monday's event and the earlier
    // reminders access.
    f.calendar->release(1);
    ASSERT_TRUE(spinUntil([&] { return f.model->hasLoaded(); }));
    EXPECT_EQ(eventTitles(f.model->agenda()), (QStringList { "friday" }));
    EXPECT_EQ(f.model->remindersAccess(), ProviderAuthorization::denied);
    f.calendar->release(0);
    spinFor(30);
    EXPECT_EQ(eventTitles(f.model->agenda()), (QStringList { "friday" }));
    EXPECT_EQ(f.model->remindersAccess(), ProviderAuthorization::denied);
    EXPECT_EQ(published.count(), 1);
}

TEST(HomeAgendaModel, AChangeDuringALoadWaitsForIt)
{
    HomeModelFixture f;
    f.calendar->holdEvents = true;
    f.showDay(f.clock->now());
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 1; }));
    // Two elements: the follower loads for the first and keeps the second waiting.
    f.calendar->emitChange();
    f.calendar->emitChange();
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 2; }));
    spinFor(20);
    EXPECT_EQ(f.calendar->eventRanges.size(), 2);
    // Ends the follower's first load, index 1, which lets it take up the waiting change and make
    // the third request. The load from show(), index 0, is still held, so the follower waits for
    // its own load and not for that one.
    f.calendar->release(1);
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 3; }));
    // The gate's waiters must wake before the next release: two releases
    // in one turn would wake a finished waiter twice.
    f.calendar->release(2);
    spinFor(20);
    EXPECT_EQ(f.calendar->authorizationCalls, 3);
    f.calendar->release(0);
    spinFor(20);
    // Three loads with two queries each. The load from show() still runs its queries after newer
    // loads have overtaken it.
    EXPECT_EQ(f.reminders->queries.size(), 6);
}

TEST(HomeAgendaModel, AccessAndFailures)
{
    // Expected results for one mix of access and failures. The fields eventCalls and queries count
    // requests made, including those that throw; colours says whether the colour map was filled.
    struct Case {
        const char* name;
        ProviderAuthorization calendarAccess;
        ProviderAuthorization remindersAccess;
        bool failEvents;
        bool failReminders;
        int eventCalls;
        int queries;
        QStringList events;
        QStringList reminders;
        bool colours;
    };
    // Denied reminders leave the events in place, and write-only calendar access leaves the
    // reminders in place. Write-only also means no event request and no colours, while a throwing
    // event fetch keeps the colours. The model counts as loaded in every row, even when nothing
    // could be read.
    const Case cases[] = {
        { "reminders denied", ProviderAuthorization::fullAccess, ProviderAuthorization::denied, false, false, 1, 0, { "standup" }, {},
            true },
        { "calendar write-only", ProviderAuthorization::writeOnly, ProviderAuthorization::fullAccess, false, false, 0, 2, {}, { "today" },
            false },
        { "events throw", ProviderAuthorization::fullAccess, ProviderAuthorization::notDetermined, true, false, 1, 0, {}, {}, true },
        // Both queries throw; the second runs anyway.
        { "queries throw", ProviderAuthorization::restricted, ProviderAuthorization::fullAccess, false, true, 0, 2, {}, {}, false },
    };
    for (const Case& c : cases) {
        HomeModelFixture f;
        f.calendar->access = c.calendarAccess;
        f.reminders->access = c.remindersAccess;
        f.calendar->failEvents = c.failEvents;
        f.reminders->failReminders = c.failReminders;
        f.calendar->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF0000")) };
        f.calendar->eventList = { fakeEvent(QStringLiteral("standup"), berlin(2026, 12, 18, 9), berlin(2026, 12, 18, 9, 15)) };
        f.reminders->reminderList = { homeReminder(QStringLiteral("today"), ReminderDue::date({ 2026, 12, 18 })) };
        f.showDay(f.clock->now());
        ASSERT_TRUE(spinUntil([&] { return f.model->hasLoaded(); })) << c.name;
        EXPECT_EQ(f.model->calendarAccess(), c.calendarAccess) << c.name;
        EXPECT_EQ(f.model->remindersAccess(), c.remindersAccess) << c.name;
        EXPECT_EQ(f.calendar->eventRanges.size(), c.eventCalls) << c.name;
        EXPECT_EQ(f.reminders->queries.size(), c.queries) << c.name;
        EXPECT_EQ(eventTitles(f.model->agenda()), c.events) << c.name;
        EXPECT_EQ(titlesOf(f.model->agenda().reminders), c.reminders) << c.name;
        EXPECT_EQ(!f.model->calendarColorHex().isEmpty(), c.colours) << c.name;
    }
}

TEST(HomeAgendaModel, MidnightTurnsYesterdaysReminderOverdue)
{
    HomeModelFixture f;
    f.clock->set(berlin(2026, 12, 18, 23, 59));
    f.reminders->reminderList = { homeReminder(QStringLiteral("today"), ReminderDue::date({ 2026, 12, 18 })) };
    f.showDay(f.clock->now());
    ASSERT_TRUE(spinUntil([&] { return f.model->hasLoaded(); }));
    EXPECT_EQ(titlesOf(f.model->agenda().reminders), (QStringList { "today" }));
    EXPECT_TRUE(f.model->agenda().overdue.isEmpty());

    f.model->checkDay(); // the same day: nothing
    spinFor(10);
    EXPECT_EQ(f.calendar->authorizationCalls, 1);

    // One minute on, the day changes and the reminder of 18 December moves to overdue. Two
    // checkDay() calls in a row give one load, so the total is 2: one from show(), one from the
    // change of day.
    f.clock->set(berlin(2026, 12, 19, 0, 0));
    f.model->checkDay();
    f.model->checkDay();
    ASSERT_TRUE(spinUntil([&] { return !f.model->agenda().overdue.isEmpty(); }));
    EXPECT_EQ(titlesOf(f.model->agenda().overdue), (QStringList { "today" }));
    EXPECT_TRUE(f.model->agenda().reminders.isEmpty());
    spinFor(10);
    EXPECT_EQ(f.calendar->authorizationCalls, 2);
}

TEST(HomeAgendaModel, ReleasedModelFollowsNoMore)
{
    HomeModelFixture f;
    f.showDay(f.clock->now());
    ASSERT_TRUE(spinUntil([&] { return f.model->hasLoaded(); }));
    // The fixture keeps its own shares of the fakes, so they can still emit. A follower left
    // running would load again and raise the count above 1.
    f.model.reset();
    f.calendar->emitChange();
    f.reminders->emitChange();
    spinFor(30);
    EXPECT_EQ(f.calendar->authorizationCalls, 1);
}

TEST(HomeAgendaModel, AModelReleasedMidLoadEndsTheLoad)
{
    HomeModelFixture f;
    f.calendar->holdEvents = true;
    f.showDay(f.clock->now());
    ASSERT_TRUE(spinUntil([&] { return f.calendar->eventRanges.size() == 1; }));
    f.model.reset();
    // The held event answer comes back to a load whose model is gone. The load must stop there, so
    // no reminders query is made.
    f.calendar->release(0);
    spinFor(30);
    EXPECT_TRUE(f.reminders->queries.isEmpty());
}

#include "Agenda/moc_AgendaFakes.cpp"
