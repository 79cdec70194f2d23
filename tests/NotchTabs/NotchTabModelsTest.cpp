/*
 * Tests the models behind the calendar, reminders and clipboard tabs against fake providers. A tab
 * model loads once, then subscribes to the provider's change signal and reloads for each signal.
 * The tests hold the provider's fetches and release them by zero-based call index, which lets them
 * stop, restart or overlap loads at an exact point. Waiting for one subscriber is the usual sign
 * that the first load is over. A short spinFor() before a check gives an unwanted reload or late
 * result time to show up.
 */
#include "FeatureUI/Notch/Tabs/NotchCalendarDay.h"
#include "FeatureUI/Notch/Tabs/NotchCalendarTabModel.h"
#include "FeatureUI/Notch/Tabs/NotchClipboardList.h"
#include "FeatureUI/Notch/Tabs/NotchRemindersDay.h"
#include "FeatureUI/Notch/Tabs/NotchRemindersTabModel.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "NotchTabsFakes.h"
#include "Platform/Clock.h"
#include "SearchIndexing/VisibleReads.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// Takes Berlin wall time and returns the instant in UTC. Berlin is one hour ahead in December, so
// 10:00 becomes 09:00 UTC.
QDateTime berlinAt(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

CalendarHelper berlinCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// The key serves as both id and title, so a test can recognise an event by its title. It must be a
// valid storage key, because the parsed result is dereferenced unchecked.
CalendarEvent tabEvent(const QString& key, const QDateTime& start, const QDateTime& end)
{
    CalendarEvent event;
    event.id = *EventID::fromStorageKey(key);
    event.title = key;
    event.calendarID = QStringLiteral("cal-1");
    event.start = start;
    event.end = end;
    return event;
}

// The title is also the reminder's identifier, so two reminders with the same title would share an
// id.
Reminder tabReminder(const QString& title, std::optional<ReminderDue> due)
{
    Reminder reminder;
    reminder.id = { title, std::nullopt };
    reminder.title = title;
    reminder.due = std::move(due);
    return reminder;
}

struct CalendarTabFixture {
    // Wednesday 16 December 2026, 10:00 in Berlin.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlinAt(2026, 12, 16, 10));
    std::shared_ptr<NotchFakeCalendarProvider> provider = std::make_shared<NotchFakeCalendarProvider>();
    // Must stay below clock and provider: members are initialised in declaration order, and this
    // initialiser uses both.
    std::unique_ptr<NotchCalendarTabModel> model = std::make_unique<NotchCalendarTabModel>(provider, berlinCalendar(), clock);
};

struct RemindersTabFixture {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlinAt(2026, 12, 16, 10));
    // Shared with the model and kept by the fixture, so a test can still signal and inspect it
    // after destroying the model.
    std::shared_ptr<NotchFakeRemindersProvider> provider = std::make_shared<NotchFakeRemindersProvider>();
    std::unique_ptr<NotchRemindersTabModel> model = std::make_unique<NotchRemindersTabModel>(provider, berlinCalendar(), clock);
};

} // namespace

TEST(NotchCalendarTabModel, LoadsTheStripSpanOnceBeforeSubscribingAndStartsOnlyOnce)
{
    CalendarTabFixture f;
    f.provider->eventList = { tabEvent(QStringLiteral("a"), berlinAt(2026, 12, 16, 9), berlinAt(2026, 12, 16, 10)) };
    // Keeps the first fetch open, so the second start() meets a load still under way and must not
    // add another.
    f.provider->held.hold = true;
    f.model->start();
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->ranges.size() == 1; }));
    // Still in the first load: nothing subscribed yet.
    EXPECT_EQ(f.provider->subscribers(), 0);
    // The span runs from 14 days before today to an exclusive end 75 days later: 2 December plus
    // 75 days is 15 February.
    EXPECT_EQ(f.provider->ranges[0].first, berlinAt(2026, 12, 2));
    EXPECT_EQ(f.provider->ranges[0].second, berlinAt(2027, 2, 15));
    f.provider->held.release(0);
    ASSERT_TRUE(spinUntil([&] { return f.model->events().size() == 1 && f.provider->subscribers() == 1; }));
    // Subscribing must not set off a second load, so the range count is read again after a pause.
    spinFor(20);
    EXPECT_EQ(f.provider->ranges.size(), 1);
}

TEST(NotchCalendarTabModel, ChangeSignalsReloadOneAtATimeAndEqualResultsStayQuiet)
{
    CalendarTabFixture f;
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->subscribers() == 1; }));
    // Created after the first load, so it counts signals from the reloads alone.
    QSignalSpy changed(f.model.get(), &NotchCalendarTabModel::eventsChanged);

    f.provider->held.hold = true;
    // Call indexes start at zero, so the number of calls so far is also the index of the next one.
    // The releases below rely on that.
    const int before = f.provider->held.calls;
    f.provider->emitChange();
    f.provider->emitChange();
    f.provider->emitChange();
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == before + 1; }));
    spinFor(30);
    // The second signal waits for the first reload.
    EXPECT_EQ(f.provider->held.calls, before + 1);
    f.provider->held.release(before);
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == before + 2; }));
    f.provider->held.release(before + 1);
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == before + 3; }));
    // Three signals gave three reloads, one after another, none merged or lost. Each returned the
    // same empty list, so eventsChanged stays silent.
    f.provider->held.release(before + 2);
    spinFor(30);
    EXPECT_EQ(changed.count(), 0);
}

TEST(NotchCalendarTabModel, FailedFetchEmptiesTheListAndTheNextSuccessRestoresIt)
{
    CalendarTabFixture f;
    f.provider->eventList = { tabEvent(QStringLiteral("a"), berlinAt(2026, 12, 16, 9), berlinAt(2026, 12, 16, 10)) };
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.model->events().size() == 1 && f.provider->subscribers() == 1; }));

    // The failed reload must not end the watch: the following signal still has to be heard for the
    // list to come back.
    f.provider->failEvents = true;
    f.provider->emitChange();
    ASSERT_TRUE(spinUntil([&] { return f.model->events().isEmpty(); }));
    f.provider->failEvents = false;
    f.provider->emitChange();
    ASSERT_TRUE(spinUntil([&] { return f.model->events().size() == 1; }));
}

TEST(NotchCalendarTabModel, StopKeepsTheDataAndStartLoadsAgain)
{
    CalendarTabFixture f;
    f.provider->eventList = { tabEvent(QStringLiteral("a"), berlinAt(2026, 12, 16, 9), berlinAt(2026, 12, 16, 10)) };
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->subscribers() == 1; }));
    f.model->stop();
    EXPECT_FALSE(f.model->hasWatchTask());
    // Checked without spinning, so stop() must drop the subscription before it returns.
    EXPECT_EQ(f.provider->subscribers(), 0);
    EXPECT_EQ(f.model->events().size(), 1);

    // A signal while stopped reaches nobody.
    f.provider->emitChange();
    spinFor(20);
    EXPECT_EQ(f.provider->ranges.size(), 1);
    f.model->start();
    // The second range proves a fresh load; the data kept from before does not replace it.
    ASSERT_TRUE(spinUntil([&] { return f.provider->ranges.size() == 2 && f.provider->subscribers() == 1; }));
}

TEST(NotchCalendarTabModel, LateResultOfAnOvertakenLoadIsDropped)
{
    CalendarTabFixture f;
    f.provider->held.hold = true;
    f.provider->eventList = { tabEvent(QStringLiteral("old"), berlinAt(2026, 12, 16, 9), berlinAt(2026, 12, 16, 10)) };
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == 1; }));
    // Stopped during its first fetch, then started again: the new task's load is newer.
    f.model->stop();
    f.provider->eventList = { tabEvent(QStringLiteral("new"), berlinAt(2026, 12, 16, 11), berlinAt(2026, 12, 16, 12)) };
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == 2; }));
    // The loads finish in reverse order. Index 1 belongs to the restarted task and fills the list;
    // index 0 belongs to the stopped one and arrives afterwards, when its result must no longer
    // count.
    f.provider->held.release(1);
    ASSERT_TRUE(spinUntil([&] { return f.model->events().size() == 1; }));
    EXPECT_EQ(f.model->events()[0].title, QStringLiteral("new"));
    f.provider->held.release(0);
    spinFor(30);
    ASSERT_EQ(f.model->events().size(), 1);
    EXPECT_EQ(f.model->events()[0].title, QStringLiteral("new"));
}

// The strip is a read a user waits for: an index pass that asks for its
// next read while the strip's is under way waits until the strip has its
// events.
TEST(NotchCalendarTabModel, AnIndexPassWaitsForTheStripsRead)
{
    CalendarTabFixture f;
    auto reads = std::make_shared<VisibleReads>();
    // Set before start(), so that the very first load already registers as a visible read.
    f.model->setVisibleReads(reads);
    f.provider->held.hold = true;
    f.provider->eventList = { tabEvent(QStringLiteral("today"), berlinAt(2026, 12, 16, 11), berlinAt(2026, 12, 16, 12)) };
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == 1; }));
    std::optional<qsizetype> seenByThePass;
    // The lambda captures nothing and takes everything as parameters on purpose. A coroutine
    // copies its parameters into its frame, but captures live in the lambda object, which here is
    // a temporary gone before the coroutine resumes.
    auto pass = [](std::shared_ptr<VisibleReads> reads, NotchCalendarTabModel* model, std::optional<qsizetype>* seen) -> QCoro::Task<void> {
        co_await reads->quiet();
        *seen = model->events().size();
    }(reads, f.model.get(), &seenByThePass);
    // The pass is now suspended in quiet(), since the strip's fetch is still held.
    EXPECT_TRUE(reads->isHeld());
    f.provider->held.release(0);
    ASSERT_TRUE(spinUntil([&] { return seenByThePass.has_value(); }));
    // One event rather than none shows that the hold ended after the model had taken its events,
    // not merely when the fetch returned.
    EXPECT_EQ(seenByThePass, 1);
    EXPECT_FALSE(reads->isHeld());
}

TEST(NotchCalendarTabModel, DayChangeMovesTheSpan)
{
    CalendarTabFixture f;
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->subscribers() == 1; }));
    // Same day as the load, so the check must not fetch again.
    f.model->checkDay();
    spinFor(10);
    EXPECT_EQ(f.provider->ranges.size(), 1);
    // One minute past midnight in Berlin is still 23:01 UTC on the 16th, so the day has to be
    // judged in the calendar's zone. The span then starts on 3 December, 14 days before the 17th.
    f.clock->set(berlinAt(2026, 12, 17, 0, 1));
    f.model->checkDay();
    ASSERT_TRUE(spinUntil([&] { return f.provider->ranges.size() == 2; }));
    EXPECT_EQ(f.provider->ranges[1].first, berlinAt(2026, 12, 3));
}

TEST(NotchRemindersTabModel, LoadsWithoutAccessAndAsksForEverythingDueByTheSpanEnd)
{
    RemindersTabFixture f;
    f.provider->access = ProviderAuthorization::denied;
    // Due long before the strip's span begins, yet it must load; the query therefore has no lower
    // bound.
    f.provider->reminderList = { tabReminder(QStringLiteral("Old"), ReminderDue::date({ 2026, 9, 1 })) };
    CalendarSummary list;
    list.id = QStringLiteral("l1");
    f.provider->listList = { list };
    EXPECT_TRUE(f.model->isLoading());
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return !f.model->isLoading(); }));
    EXPECT_EQ(f.model->access(), ProviderAuthorization::denied);
    EXPECT_EQ(f.model->lists().size(), 1);
    EXPECT_EQ(f.model->reminders().size(), 1);
    ASSERT_EQ(f.provider->queries.size(), 1);
    // Yields null if the query is of another kind, which the assertion catches before the fields
    // are read.
    const auto* incomplete = std::get_if<ReminderQuery::Incomplete>(&f.provider->queries[0].value);
    ASSERT_NE(incomplete, nullptr);
    EXPECT_FALSE(incomplete->dueFrom.has_value());
    // The same end as the calendar strip's span. The missing list ids mean that no list is
    // filtered out.
    EXPECT_EQ(incomplete->dueTo, berlinAt(2027, 2, 15));
    EXPECT_FALSE(incomplete->listIDs.has_value());
}

TEST(NotchRemindersTabModel, FailedFetchEmptiesRemindersButKeepsListsAndAccess)
{
    RemindersTabFixture f;
    f.provider->access = ProviderAuthorization::fullAccess;
    f.provider->reminderList = { tabReminder(QStringLiteral("A"), ReminderDue::date({ 2026, 12, 16 })) };
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.model->reminders().size() == 1 && f.provider->subscribers() == 1; }));
    // Added together with the failure: the list can show up just by way of the reload whose
    // reminder fetch fails. Lists and access are thus taken over even when the reminders are not.
    CalendarSummary list;
    list.id = QStringLiteral("l1");
    f.provider->listList = { list };
    f.provider->failReminders = true;
    f.provider->emitChange();
    ASSERT_TRUE(spinUntil([&] { return f.model->reminders().isEmpty(); }));
    EXPECT_EQ(f.model->lists().size(), 1);
    EXPECT_EQ(f.model->access(), ProviderAuthorization::fullAccess);
    EXPECT_FALSE(f.model->isLoading());
}

// isLoading covers the first load alone. A later start() works behind the data already shown, and
// an equal result raises no signal.
TEST(NotchRemindersTabModel, RestartKeepsDataAndNeverRaisesLoadingAgain)
{
    RemindersTabFixture f;
    f.provider->reminderList = { tabReminder(QStringLiteral("A"), ReminderDue::date({ 2026, 12, 16 })) };
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->subscribers() == 1; }));
    QSignalSpy loading(f.model.get(), &NotchRemindersTabModel::isLoadingChanged);
    QSignalSpy reminders(f.model.get(), &NotchRemindersTabModel::remindersChanged);
    f.model->stop();
    f.provider->held.hold = true;
    f.model->start();
    // The first load was call 0, so the restarted one is call 1 and is released under that index.
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == 2; }));
    EXPECT_FALSE(f.model->isLoading());
    EXPECT_EQ(f.model->reminders().size(), 1);
    f.provider->held.release(1);
    // stop() had removed the subscriber, so one subscriber now means that the second load is
    // complete.
    ASSERT_TRUE(spinUntil([&] { return f.provider->subscribers() == 1; }));
    EXPECT_EQ(loading.count(), 0);
    EXPECT_EQ(reminders.count(), 0);
}

TEST(NotchRemindersTabModel, AccessRequestAsksThenLoadsAndWinsOverAnOlderLoad)
{
    RemindersTabFixture f;
    f.provider->held.hold = true;
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == 1; }));
    // The watch task's first load still waits when the access request's load begins.
    f.provider->reminderList = { tabReminder(QStringLiteral("Granted"), ReminderDue::date({ 2026, 12, 16 })) };
    f.model->requestAccessAndLoad();
    ASSERT_TRUE(spinUntil([&] { return f.provider->held.calls == 2; }));
    EXPECT_EQ(f.provider->accessRequests, 1);
    // Index 1 is the load begun by the access request. It fills the list first; the watch task's
    // older load is released afterwards and must not overwrite it.
    f.provider->held.release(1);
    ASSERT_TRUE(spinUntil([&] { return f.model->reminders().size() == 1; }));
    EXPECT_EQ(f.model->access(), ProviderAuthorization::fullAccess);
    f.provider->held.release(0);
    spinFor(30);
    ASSERT_EQ(f.model->reminders().size(), 1);
    EXPECT_EQ(f.model->reminders()[0].title, QStringLiteral("Granted"));
}

TEST(NotchRemindersTabModel, DestroyedWhileWaitingEndsItsTask)
{
    RemindersTabFixture f;
    f.model->start();
    ASSERT_TRUE(spinUntil([&] { return f.provider->subscribers() == 1; }));
    // Destroying the model has to cancel its suspended task at once, as the subscriber count is
    // read without spinning. The provider survives in the fixture, so the signal below has no one
    // left to reach.
    f.model.reset();
    EXPECT_EQ(f.provider->subscribers(), 0);
    f.provider->emitChange();
    spinFor(20);
    EXPECT_EQ(f.provider->queries.size(), 1);
}

// A row's body opens the main window with its own item selected: the
// selection handed over reads back as that event (occurrence start
// included) or reminder; a key no longer loaded selects nothing.
TEST(NotchTabRows, RowsOpenTheirOwnItemSelected)
{
    CalendarTabFixture calendar;
    // The key contains the occurrence's start: 08:00 UTC is 09:00 in Berlin, matching the event's
    // start time.
    const CalendarEvent event
        = tabEvent(QStringLiteral("standup|2026-12-16T08:00:00Z"), berlinAt(2026, 12, 16, 9), berlinAt(2026, 12, 16, 10));
    calendar.provider->eventList = { event };
    calendar.model->start();
    ASSERT_TRUE(spinUntil([&] { return calendar.model->events().size() == 1; }));
    NotchCalendarDay day;
    // Attached while the model is still empty, so it also checks the row changes made by
    // setTabModel() and setNow(). Fatal mode aborts the run on the first broken model rule.
    QAbstractItemModelTester tester(day.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    day.setTabModel(calendar.model.get());
    // Rows are picked for a day, so the list needs the current time before it can show the event.
    day.setNow(calendar.clock->now());
    ASSERT_EQ(day.rows()->count(), 1);
    EXPECT_EQ(selectionFromStoredText(day.selection(event.id.storageKey())), ItemSelection::event(event.id));
    EXPECT_EQ(day.selection(QStringLiteral("gone")), QString());

    RemindersTabFixture reminders;
    const Reminder reminder = tabReminder(QStringLiteral("Water the plants"), ReminderDue::date({ 2026, 12, 16 }));
    reminders.provider->reminderList = { reminder };
    reminders.model->start();
    ASSERT_TRUE(spinUntil([&] { return reminders.model->reminders().size() == 1; }));
    // Gets no setNow(), unlike the calendar day: looking up a selection works from the loaded
    // reminders without it.
    NotchRemindersDay list;
    list.setTabModel(reminders.model.get());
    EXPECT_EQ(selectionFromStoredText(list.selection(reminder.id.calendarItemIdentifier)), ItemSelection::reminder(reminder.id));
    EXPECT_EQ(list.selection(QStringLiteral("gone")), QString());
}

// The clipboard tab's lists: recent is every clip, pinned ones too, newest
// copy first (equal times keep the store's order); pinned holds only pinned
// clips, ordered ones first by their order, then the rest newest first.
TEST(NotchClipboardList, ListOrders)
{
    // Each clip is copied a number of minutes after this instant, so a larger number means a newer
    // copy.
    const QDateTime t0 = berlinAt(2026, 12, 16, 9);
    const auto clip = [&](qint64 id, int minutes, bool pinned, std::optional<qint64> order) {
        ClipboardItem item;
        item.id = id;
        item.copiedAt = t0.addSecs(minutes * 60);
        item.isPinned = pinned;
        item.pinOrder = order;
        return item;
    };
    // Clips 2 and 4 share minute 5 to test the tie. Clip 3 is older than clip 6 but has a pin
    // order, so it must precede it among the pinned. Clips 1 and 6 are pinned without an order.
    const QList<ClipboardItem> items { clip(1, 0, true, std::nullopt), clip(2, 5, false, std::nullopt), clip(3, 1, true, 2),
        clip(4, 5, false, std::nullopt), clip(5, 9, true, 1), clip(6, 3, true, std::nullopt) };
    const auto ids = [](const QList<ClipboardItem>& list) {
        QList<qint64> out;
        for (const ClipboardItem& item : list)
            out << item.id;
        return out;
    };
    // By minutes this is 9, 5, 5, 3, 1, 0; clip 2 stays ahead of clip 4 as in the input.
    EXPECT_EQ(ids(NotchClipboardList::clips(items, NotchClipboardList::Kind::recent)), (QList<qint64> { 5, 2, 4, 6, 3, 1 }));
    // Orders 1 and 2 come first (clips 5 and 3), then the unordered clips by time: 6 at minute 3,
    // 1 at minute 0.
    EXPECT_EQ(ids(NotchClipboardList::clips(items, NotchClipboardList::Kind::pinned)), (QList<qint64> { 5, 3, 6, 1 }));
    EXPECT_TRUE(NotchClipboardList::clips({}, NotchClipboardList::Kind::pinned).isEmpty());
    EXPECT_EQ(NotchClipboardList::fromRaw(QStringLiteral("pinned")), NotchClipboardList::Kind::pinned);
    // Raw names are matched by exact case, and an unknown one gives no kind instead of a default.
    EXPECT_EQ(NotchClipboardList::fromRaw(QStringLiteral("Pinned")), std::nullopt);
}

#include "moc_NotchTabsFakes.cpp"
