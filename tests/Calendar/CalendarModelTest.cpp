/*
 * Checks the calendar model from its stored preferences through the visible range and the provider
 * fetch to the published events. A reload asks the provider for access, reads the calendars, and
 * fetches events for the range around a date, leaving out hidden calendars; later changes of
 * visibility, week length, zone or provider data repeat it. Most tests drive this through a
 * fixture with a fake provider that records its calls and can hold or fail a fetch. Reloads finish
 * on the event loop, so results are awaited or spun for, and a short spin comes before checks that
 * nothing happened.
 */
#include "FeatureUI/Calendar/CalendarModel.h"
#include "../Agenda/AgendaFakes.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Persistence/SettingsStore.h"
#include "Platform/UserDefaults.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using ViewMode = CalendarModel::ViewMode;

namespace {

// Berlin wall time as a UTC moment. The offset is that of the day itself: midnight on 24 March
// 2025 is 23:00 UTC the day before, midnight on 31 March is 22:00 UTC.
QDateTime berlinLocal(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// The model is declared last, so it is destroyed before the provider, harness and defaults it was
// built from.
struct CalendarFixture {
    ServicesHarness harness;
    std::shared_ptr<GatedCalendarProvider> provider = std::make_shared<GatedCalendarProvider>();
    CalendarHelper base { QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::sunday };
    std::unique_ptr<CalendarModel> model;

    CalendarFixture() { rebuild(); }
    // Makes a new model over the same settings and defaults, which is how a test reads back what
    // the old one saved. A signal spy on the old model hears nothing from the new one.
    void rebuild() { model = std::make_unique<CalendarModel>(provider, harness.services->settings(), base, *harness.defaults); }
    UserDefaults& defaults() { return *harness.defaults; }
};

// Reduces events to their titles in order, so one comparison covers both content and sorting.
QStringList eventTitles(const QList<CalendarEvent>& events)
{
    QStringList result;
    for (const CalendarEvent& event : events)
        result << event.title;
    return result;
}

} // namespace

TEST(CalendarModel, PreferencesReadAtEachAccess)
{
    CalendarFixture f;
    EXPECT_EQ(f.model->calendar().firstWeekday(), Weekday::sunday);
    struct WeekStart {
        nlohmann::json stored;
        Weekday expected;
    };
    // A stored 2 is Monday. Out-of-range numbers and text give Sunday, the start of the fixture's
    // base calendar. The text "2" follows the number 2, so its Sunday also shows that a bad value
    // does not leave the earlier Monday in place.
    const WeekStart starts[] = { { 0, Weekday::sunday }, { 8, Weekday::sunday }, { 2, Weekday::monday }, { "2", Weekday::sunday } };
    // The model is not rebuilt between rows; a value cached at construction would fail here.
    for (const auto& s : starts) {
        f.defaults().setValue(PreferenceKey::calendarWeekStart.name, s.stored);
        EXPECT_EQ(f.model->calendar().firstWeekday(), s.expected) << s.stored.dump();
    }
    struct Count {
        nlohmann::json stored;
        int expected;
    };
    // Only 5 and 7 are valid lengths. 6, text and a missing value all read as 7.
    const Count counts[] = { { 5, 5 }, { 6, 7 }, { 7, 7 }, { "5", 7 }, { nullptr, 7 } };
    for (const auto& c : counts) {
        // A null row stands for a key that is absent, not for a stored JSON null.
        if (c.stored.is_null())
            f.defaults().remove(PreferenceKey::calendarWeekDayCount.name);
        else
            f.defaults().setValue(PreferenceKey::calendarWeekDayCount.name, c.stored);
        EXPECT_EQ(f.model->weekDayCount(), c.expected) << c.stored.dump();
    }
}

TEST(CalendarModel, VisibleRangesPerModeAcrossClockChanges)
{
    CalendarFixture f;
    f.defaults().setInteger(PreferenceKey::calendarWeekStart.name, 2);
    const QDateTime wednesday = berlinLocal(2025, 3, 26, 15);
    // The end is exclusive, at the midnight after Sunday. Clocks go forward on 30 March, so this
    // week is 167 hours long, and adding seven times 24 hours would overshoot by one.
    EXPECT_EQ(f.model->visibleRange(wednesday), (CalendarModel::Range { berlinLocal(2025, 3, 24), berlinLocal(2025, 3, 31) }));
    f.defaults().setInteger(PreferenceKey::calendarWeekDayCount.name, 5);
    // Five days from Monday end at Saturday's first moment.
    EXPECT_EQ(f.model->visibleRange(wednesday), (CalendarModel::Range { berlinLocal(2025, 3, 24), berlinLocal(2025, 3, 29) }));
    // A five-day week from Sunday still runs Monday to Saturday midnight.
    f.defaults().setInteger(PreferenceKey::calendarWeekStart.name, 1);
    EXPECT_EQ(f.model->visibleRange(wednesday), (CalendarModel::Range { berlinLocal(2025, 3, 24), berlinLocal(2025, 3, 29) }));

    // A month loads the six weeks its grid shows: March 2025 (weeks from
    // Sunday) from 23 February to Saturday 5 April, whatever day of March.
    f.model->setViewMode(ViewMode::month);
    // 23 February to 6 April is 42 days, six full weeks; the exclusive end at midnight on the 6th
    // closes Saturday the 5th.
    for (const int day : { 1, 15, 31 })
        EXPECT_EQ(f.model->visibleRange(berlinLocal(2025, 3, day, 12)),
            (CalendarModel::Range { berlinLocal(2025, 2, 23), berlinLocal(2025, 4, 6) }));

    f.model->setViewMode(ViewMode::agenda);
    // Asked for at 18:00, the agenda still starts at that day's midnight.
    const auto agenda = f.model->visibleRange(berlinLocal(2025, 3, 20, 18));
    EXPECT_EQ(agenda.start, berlinLocal(2025, 3, 20));
    EXPECT_EQ(agenda.end, berlinLocal(2025, 4, 3)); // 14 calendar days, one of them 23 hours
    EXPECT_EQ(agenda.start.secsTo(agenda.end), 14 * 86400 - 3600);
}

TEST(CalendarModel, ReloadPublishesSortedVisibleEvents)
{
    CalendarFixture f;
    f.provider->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF0000")),
        fakeCalendar(QStringLiteral("cal-2"), QStringLiteral("#00FF00")) };
    // Given out of order on purpose, with two events sharing a start and two sharing both start
    // and end.
    f.provider->eventList = {
        fakeEvent(QStringLiteral("later"), berlinLocal(2025, 3, 12, 10), berlinLocal(2025, 3, 12, 12)),
        fakeEvent(QStringLiteral("longer"), berlinLocal(2025, 3, 12, 9), berlinLocal(2025, 3, 12, 11)),
        fakeEvent(QStringLiteral("shorter"), berlinLocal(2025, 3, 12, 9), berlinLocal(2025, 3, 12, 10)),
        fakeEvent(QStringLiteral("twinA"), berlinLocal(2025, 3, 13, 9), berlinLocal(2025, 3, 13, 10)),
        fakeEvent(QStringLiteral("twinB"), berlinLocal(2025, 3, 13, 9), berlinLocal(2025, 3, 13, 10)),
        fakeEvent(QStringLiteral("other"), berlinLocal(2025, 3, 12, 8), berlinLocal(2025, 3, 12, 9), false, QStringLiteral("cal-2")),
    };
    QSignalSpy events(f.model.get(), &CalendarModel::eventsChanged);
    QSignalSpy groups(f.model.get(), &CalendarModel::calendarsBySourceChanged);
    await(f.model->reload(berlinLocal(2025, 3, 12, 12)));
    EXPECT_TRUE(f.model->hasLoaded());
    // Start decides first, so "other" at 8:00 leads. End breaks a tie: "shorter" stops at 10:00
    // and "longer" at 11:00. The twins tie on both and come out in the order given.
    EXPECT_EQ(eventTitles(f.model->events()), (QStringList { "other", "shorter", "longer", "later", "twinA", "twinB" }));
    // With nothing hidden, the fetch still names each calendar rather than passing an empty set.
    EXPECT_EQ(f.provider->eventCalendarIDs.last(), (QSet<QString> { QStringLiteral("cal-1"), QStringLiteral("cal-2") }));
    EXPECT_EQ(f.model->colorHex(QStringLiteral("cal-2")), QStringLiteral("#00FF00"));
    EXPECT_EQ(f.model->colorHex(QStringLiteral("nope")), std::nullopt);
    EXPECT_EQ(events.count(), 1);
    await(f.model->reload(berlinLocal(2025, 3, 12, 12)));
    EXPECT_EQ(events.count(), 1); // unchanged events stay quiet
    EXPECT_EQ(groups.count(), 2); // the grouping always notifies

    // Hidden calendars are left out of the fetch, even all of them.
    f.model->setVisible(false, QStringLiteral("cal-2"));
    // Once a load has happened, setVisible reloads by itself without returning anything to await,
    // hence the spin. Five of the six events belong to the calendar still shown.
    ASSERT_TRUE(spinUntil([&] { return f.model->events().size() == 5; }));
    f.model->setVisible(false, QStringLiteral("cal-1"));
    ASSERT_TRUE(spinUntil([&] { return f.model->events().isEmpty(); }));
    // The empty set has to reach the provider meaning "no calendars"; read as "no filter" it would
    // bring all the events back.
    EXPECT_EQ(f.provider->eventCalendarIDs.last(), QSet<QString>());
    EXPECT_EQ(f.model->calendarsBySource().first().calendars.size(), 2); // hidden ones stay listed
    EXPECT_EQ(f.model->writableCalendars().size(), 2);
}

TEST(CalendarModel, AccessAndFailures)
{
    CalendarFixture f;
    f.provider->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF0000")) };
    f.provider->eventList = { fakeEvent(QStringLiteral("a"), berlinLocal(2025, 3, 12, 9), berlinLocal(2025, 3, 12, 10)) };
    // Write-only access counts as no access for reading. The reload still completes, records the
    // state and lists the calendars, but events stay empty.
    for (const auto access : { ProviderAuthorization::denied, ProviderAuthorization::writeOnly }) {
        f.provider->access = access;
        await(f.model->reload(berlinLocal(2025, 3, 12)));
        EXPECT_EQ(f.model->access(), access);
        EXPECT_TRUE(f.model->hasLoaded());
        EXPECT_TRUE(f.model->events().isEmpty());
        EXPECT_EQ(f.model->calendars().size(), 1);
    }
    // Neither state got as far as an event fetch; the emptiness above is not just a filtered
    // result.
    EXPECT_TRUE(f.provider->eventRanges.isEmpty());
    f.provider->access = ProviderAuthorization::fullAccess;
    // A failing fetch is kept apart from missing access: events are empty, yet the access reads as
    // full.
    f.provider->failEvents = true;
    await(f.model->reload(berlinLocal(2025, 3, 12)));
    EXPECT_EQ(f.model->access(), ProviderAuthorization::fullAccess);
    EXPECT_TRUE(f.model->events().isEmpty());
    f.provider->access = ProviderAuthorization::notDetermined;
    await(f.model->requestAccess());
    EXPECT_EQ(f.provider->accessRequests, 1);
    // Asking reloads nothing: the page reloads afterwards.
    EXPECT_EQ(f.model->access(), ProviderAuthorization::fullAccess);
    // The single range is the one of the failed fetch, which the provider records too.
    EXPECT_EQ(f.provider->eventRanges.size(), 1);
}

TEST(CalendarModel, HiddenSetRoundTripAndUnreadableValue)
{
    CalendarFixture f;
    QSignalSpy hidden(f.model.get(), &CalendarModel::hiddenCalendarIDsChanged);
    // Before any reload: saved, nothing reloaded.
    f.model->setVisible(false, QStringLiteral("gone"));
    // Hiding the same calendar twice leaves one entry in the set but still emits a signal.
    f.model->setVisible(false, QStringLiteral("cal-1"));
    f.model->setVisible(false, QStringLiteral("cal-1"));
    EXPECT_EQ(hidden.count(), 3); // an in-place change always notifies
    // Gives a stray reload the chance to run, so that the zero below means none was started.
    spinFor(10);
    EXPECT_EQ(f.provider->authorizationCalls, 0);
    // Saved in sorted order, although "gone" was hidden first. An id that matches no known
    // calendar is kept.
    EXPECT_EQ(
        f.harness.services->settings()->jsonText(QStringLiteral("calendar.hiddenCalendarIDs")), QStringLiteral(R"(["cal-1","gone"])"));
    f.rebuild();
    EXPECT_EQ(f.model->hiddenCalendarIDs(), (QSet<QString> { QStringLiteral("cal-1"), QStringLiteral("gone") }));
    EXPECT_FALSE(f.model->isVisible(QStringLiteral("cal-1")));

    // An object, a list with a number in it and a bare string. Each is dropped whole: the valid
    // "a" in the second is not rescued.
    for (const char* unreadable : { R"({"a":1})", R"(["a",2])", R"("cal-1")" }) {
        f.harness.services->settings()->setJsonText(QString::fromLatin1(unreadable), QStringLiteral("calendar.hiddenCalendarIDs"));
        f.rebuild();
        EXPECT_TRUE(f.model->hiddenCalendarIDs().isEmpty()) << unreadable;
    }
}

TEST(CalendarModel, WeekLengthAndStart)
{
    CalendarFixture f;
    f.model->setWeekDayCount(6); // normalises to the current 7: nothing stored
    EXPECT_FALSE(f.defaults().contains(PreferenceKey::calendarWeekDayCount.name));
    // Starting twice must load only once. The spin after the load leaves time for a second load to
    // show up in the count, which goes up once per reload.
    f.model->start(berlinLocal(2025, 3, 12));
    f.model->start(berlinLocal(2025, 3, 12));
    ASSERT_TRUE(spinUntil([&] { return f.model->hasLoaded(); }));
    spinFor(10);
    EXPECT_EQ(f.provider->authorizationCalls, 1);
    f.model->setWeekDayCount(5);
    EXPECT_EQ(f.defaults().integerValue(PreferenceKey::calendarWeekDayCount.name).value, 5);
    // After a load, a new week length reloads without being asked.
    ASSERT_TRUE(spinUntil([&] { return f.provider->authorizationCalls == 2; }));
    // With 5 stored, 6 is now a real change to 7, so this time it is written and reloads again.
    f.model->setWeekDayCount(6);
    EXPECT_EQ(f.defaults().integerValue(PreferenceKey::calendarWeekDayCount.name).value, 7);
    // A change signal reloads the last range.
    const auto last = f.model->lastRange();
    f.provider->emitChange();
    // The four fetches are the start, the change to 5, the change to 7 and this change signal.
    ASSERT_TRUE(spinUntil([&] { return f.provider->eventRanges.size() == 4; }));
    EXPECT_EQ(f.provider->eventRanges.last(), std::make_pair(last->start, last->end));
    // The model goes away right after a change signal, and the loop runs on so that any work left
    // behind would come to light as a use of the destroyed model.
    f.provider->emitChange();
    f.model.reset();
    spinFor(20);
}

TEST(CalendarModel, GroupsByAccountTitleInCodeUnitOrder)
{
    // Grouping goes by source id, not title: "s-lower" appears under two titles and must stay one
    // group, while two sources both called "Work" must stay apart.
    const QList<CalendarSummary> calendars {
        fakeCalendar(QStringLiteral("a1"), {}, QStringLiteral("s-lower"), QStringLiteral("icloud")),
        fakeCalendar(QStringLiteral("b1"), {}, QStringLiteral("s-work"), QStringLiteral("Work")),
        fakeCalendar(QStringLiteral("a2"), {}, QStringLiteral("s-lower"), QStringLiteral("renamed")),
        fakeCalendar(QStringLiteral("c1"), {}, QStringLiteral("s-work2"), QStringLiteral("Work")),
        fakeCalendar(QStringLiteral("d1"), {}, QStringLiteral("s-home"), QStringLiteral("Home")),
    };
    const auto groups = CalendarModel::grouped(calendars);
    // Flattens each group to "title:ids" so that the order of groups and of their calendars is
    // compared at once.
    QStringList order;
    for (const auto& group : groups) {
        QStringList ids;
        for (const auto& summary : group.calendars)
            ids << summary.id;
        order << group.source.title + QLatin1Char(':') + ids.join(QLatin1Char(','));
    }
    // Code unit order puts capitals before small letters, so "icloud" comes after "Work"; a
    // locale-aware sort would put it between "Home" and "Work". A group takes the first title
    // seen, hence no "renamed".
    EXPECT_EQ(order, (QStringList { "Home:d1", "Work:b1", "Work:c1", "icloud:a1,a2" }));
}

TEST(CalendarModel, AnOvertakenReloadPublishesNothing)
{
    CalendarFixture f;
    // With this set, each event fetch waits until release() is called with its index, so the test
    // picks the order of the answers.
    f.provider->holdEvents = true;
    f.provider->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF0000")) };
    f.provider->eventList = { fakeEvent(QStringLiteral("lastWeek"), berlinLocal(2025, 3, 4, 9), berlinLocal(2025, 3, 4, 10)),
        fakeEvent(QStringLiteral("thisWeek"), berlinLocal(2025, 3, 11, 9), berlinLocal(2025, 3, 11, 10)) };
    // Weeks start on Sunday here: the older reload covers 2 to 9 March, the newer one 9 to 16
    // March.
    auto older = f.model->reload(berlinLocal(2025, 3, 5));
    auto newer = f.model->reload(berlinLocal(2025, 3, 12));
    // Both fetches must be waiting before either is released, since the index is the order in
    // which they arrived.
    ASSERT_TRUE(spinUntil([&] { return f.provider->eventRanges.size() == 2; }));
    f.provider->release(1);
    await(std::move(newer));
    EXPECT_EQ(eventTitles(f.model->events()), (QStringList { "thisWeek" }));
    // Made only after the newer reload has published, so anything it counts comes from the older
    // one.
    QSignalSpy events(f.model.get(), &CalendarModel::eventsChanged);
    f.provider->release(0);
    // An overtaken reload must still finish; otherwise this wait would not end well.
    await(std::move(older));
    EXPECT_EQ(eventTitles(f.model->events()), (QStringList { "thisWeek" }));
    EXPECT_EQ(events.count(), 0);
    // The older reload must not move the range back either, or the next change signal would fetch
    // the wrong week.
    EXPECT_EQ(f.model->lastRange()->start, berlinLocal(2025, 3, 9));
}

TEST(CalendarModel, ANewZoneResolvesTheDaysAgainFromTheLoadedDate)
{
    // Weeks from Monday. Wednesday 26 March 2025 15:00 in Berlin is 10:00 in
    // New York; Berlin's Monday midnight is still Sunday there, so shifting
    // the old bounds would show the week before.
    CalendarFixture f;
    f.defaults().setInteger(PreferenceKey::calendarWeekStart.name, 2);
    const QTimeZone newYork("America/New_York");
    const auto newYorkLocal = [&](int day, int hour = 0) { return QDateTime(QDate(2025, 3, day), QTime(hour, 0), newYork).toUTC(); };
    QTimeZone systemZone("Europe/Berlin");
    // The source reads the local variable by reference, so assigning to systemZone below is how
    // the test changes the system's zone; the model notices at checkZone().
    f.model->setZoneSource([&systemZone] { return systemZone; });
    f.provider->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF0000")) };
    f.provider->eventList = {
        fakeEvent(QStringLiteral("berlin monday"), berlinLocal(2025, 3, 24, 3), berlinLocal(2025, 3, 24, 4)),
        fakeEvent(QStringLiteral("midweek"), berlinLocal(2025, 3, 26, 12), berlinLocal(2025, 3, 26, 13)),
        fakeEvent(QStringLiteral("new york sunday"), newYorkLocal(30, 20), newYorkLocal(30, 21)),
    };
    await(f.model->reload(berlinLocal(2025, 3, 26, 15)));
    // The New York event at 20:00 on Sunday 30 March is 02:00 on Monday in Berlin, just past this
    // week's end.
    EXPECT_EQ(eventTitles(f.model->events()), (QStringList { "berlin monday", "midweek" }));

    f.model->checkZone(); // the same zone: nothing
    spinFor(10);
    EXPECT_EQ(f.provider->eventRanges.size(), 1);

    systemZone = newYork;
    f.model->checkZone();
    // Now the picture turns round: 03:00 on Monday in Berlin is 22:00 on Sunday 23 March in New
    // York, before the new week begins.
    ASSERT_TRUE(spinUntil([&] { return eventTitles(f.model->events()) == QStringList { "midweek", "new york sunday" }; }));
    EXPECT_EQ(f.model->lastRange(), (CalendarModel::Range { newYorkLocal(24), newYorkLocal(31) }));
    // Only the zone is replaced; the week start from the preferences and the locale must survive
    // it.
    EXPECT_EQ(f.model->calendar().timeZone(), newYork);
    EXPECT_EQ(f.model->calendar().firstWeekday(), Weekday::monday);
    EXPECT_EQ(f.model->calendar().locale(), QLocale(QStringLiteral("en_US")));

    // A zone the source cannot name keeps the one the model has.
    systemZone = QTimeZone();
    f.model->checkZone();
    spinFor(10);
    EXPECT_EQ(f.provider->eventRanges.size(), 2);
    EXPECT_EQ(f.model->calendar().timeZone(), newYork);
}

#include "Agenda/moc_AgendaFakes.cpp"
