/*
 * Times four pieces of the home page's work over one made-up month: building the agenda, making
 * the event rows' texts, a minute tick and filling the day strip. Each benchmark builds its
 * HeavyMonth before the loop, so the data is the same for all and its cost stays out of the
 * timing. Inside the loop each adds up its own steady-clock spans, and reportFrameShare turns the
 * sum into a mean, reports it as a share of one frame and fails a run that goes over.
 */
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Home/HomeAgenda.h"
#include "FeatureUI/Home/HomeDays.h"
#include "FeatureUI/Home/HomeDeck.h"
#include "FeatureUI/Home/HomePeriod.h"
#include "FeatureUI/Home/HomeReminderLists.h"
#include "FeatureUI/Home/HomeRowText.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace vantle;

// Both run at every publication of the home page: each must stay well within one frame.
constexpr double kFrameMs = 16.7;

// Zone, locale and first weekday are fixed, so day boundaries and texts don't change with the
// machine's settings.
CalendarHelper homeBenchCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// A heavy month: 500 events (some all-day, some from the month before, with
// places, notes, links and attendees) and 2,000 reminders, in no order.
struct HeavyMonth {
    CalendarHelper calendar = homeBenchCalendar();
    QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(10, 0), QTimeZone("Europe/Berlin")).toUTC();
    // Members initialise in the order they are declared, so calendar and now must stay above this
    // one.
    HomePeriod::Interval interval = HomePeriod::interval(HomeRange::month, now, calendar);
    QList<CalendarEvent> events;
    QList<Reminder> reminders;

    HeavyMonth()
    {
        for (int i = 0; i < 500; ++i) {
            CalendarEvent event;
            event.id.calendarItemIdentifier = QStringLiteral("event-%1").arg(i);
            // 7919 shares no factor with 500, so the titles carry each number from 0 to 499 once,
            // out of order: i = 1 gives 419.
            event.title = QStringLiteral("Meeting %1 about topic %2").arg(i * 7919 % 500).arg(i % 13);
            event.calendarID = QStringLiteral("cal-%1").arg(i % 6);
            // Offsets scatter over 31 days, less one hour: i = 0 starts an hour before the
            // interval and ends half an hour before it, while i = 1 starts 101,129 seconds in, a
            // little over 28 hours.
            event.start = interval.start.addSecs(static_cast<qint64>((i * 104'729) % (31 * 86'400)) - 3600);
            event.end = event.start.addSecs(1800 + (i % 5) * 900);
            event.isAllDay = i % 17 == 0;
            if (i % 3 == 0)
                event.location = QStringLiteral("Room:%1, building %2").arg(i).arg(i % 4);
            if (i % 4 == 0)
                event.notes = QStringLiteral("\nAgenda for the week\nhttps://zoom.us/j/%1\nmore notes").arg(i);
            for (int a = 0; a < i % 6; ++a) {
                Participant attendee;
                attendee.name = QStringLiteral("Person %1").arg(a);
                event.attendees.append(attendee);
            }
            events.append(event);
        }
        for (int i = 0; i < 2000; ++i) {
            Reminder reminder;
            reminder.id.calendarItemIdentifier = QStringLiteral("reminder-%1").arg(i);
            reminder.title = QStringLiteral("Task %1").arg(i * 7 % 2000);
            // Days 1 to 31 are all valid in December. The timed reminders step by 1,337 seconds
            // instead, and the last, i = 1999, falls 2,672,663 seconds in, still under 31 days
            // (2,678,400).
            const int day = 1 + i % 31;
            if (i % 2 == 0)
                reminder.due = ReminderDue::date({ 2026, 12, day });
            else
                reminder.due = ReminderDue::dateTime(interval.start.addSecs(static_cast<qint64>(i) * 1337));
            reminder.isCompleted = i % 9 == 0;
            if (reminder.isCompleted)
                reminder.completionDate = now.addSecs(-i * 60);
            reminders.append(reminder);
        }
    }
};

// Call it after the loop, when state.iterations() holds the finished count. A total of 835 ms over
// 100 iterations is a mean of 8.35 ms and a share of 0.5; a mean above 16.7 ms marks the run as an
// error.
void reportFrameShare(benchmark::State& state, std::chrono::nanoseconds total)
{
    const double meanMs = std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    state.counters["frame_share"] = meanMs / kFrameMs;
    if (meanMs > kFrameMs)
        state.SkipWithError("slower than one frame");
}

void BM_HomeAgendaBuildHeavyMonth(benchmark::State& state)
{
    const HeavyMonth month;
    std::chrono::nanoseconds total {};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        HomeAgenda agenda = HomeAgenda::build(month.events, month.reminders, month.interval, month.now, month.calendar);
        // The span closes before the agenda is destroyed, so frame_share leaves out the cost of
        // freeing it, which the library's own time includes.
        total += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(agenda);
    }
    reportFrameShare(state, total);
}
BENCHMARK(BM_HomeAgendaBuildHeavyMonth)->Unit(benchmark::kMillisecond);

void BM_HomeEventRowTextsHeavyMonth(benchmark::State& state)
{
    const HeavyMonth month;
    const HomeAgenda agenda = HomeAgenda::build(month.events, month.reminders, month.interval, month.now, month.calendar);
    // Every scheme is answered as not handled, so the rows don't depend on the apps installed.
    const JoinRule::SchemeHandled handled = [](const QString&) { return false; };
    std::chrono::nanoseconds total {};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        qsizetype rows = 0;
        for (const HomeAgenda::EventDay& day : agenda.eventDays) {
            for (const CalendarEvent& event : day.events) {
                QVariantMap values = HomeRowText::values(HomeRowText::event(event, day.day, month.calendar, handled));
                rows += values.size();
            }
        }
        total += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(rows);
    }
    reportFrameShare(state, total);
}
BENCHMARK(BM_HomeEventRowTextsHeavyMonth)->Unit(benchmark::kMillisecond);

// A minute tick of the page over the heavy month: both reminder lists at
// the new minute, compared with the last ones (rows are rewritten only when
// a reminder moved or the day changed), and the deck's cards and titles.
void BM_HomeMinuteTickHeavyMonth(benchmark::State& state)
{
    const HeavyMonth month;
    const HomeAgenda agenda = HomeAgenda::build(month.events, month.reminders, month.interval, month.now, month.calendar);
    // The lists for 10:00 are built once and stay the reference: each iteration compares its 10:01
    // lists with these, not with the previous iteration's, so the work is the same every time.
    const HomeReminderLists::Lists last = HomeReminderLists::build(agenda.reminders, agenda.overdue, true, month.now, month.calendar, {});
    std::chrono::nanoseconds total {};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const HomeReminderLists::Lists lists
            = HomeReminderLists::build(agenda.reminders, agenda.overdue, true, month.now.addSecs(60), month.calendar, {});
        const bool moved = !(lists == last);
        const auto cards = HomeDeck::cards(HomeContentFilter::all);
        const QString title = HomeDeck::eventsTitle(HomePeriod::possessive(HomeRange::month, month.now, month.now, month.calendar));
        total += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(moved);
        benchmark::DoNotOptimize(cards);
        benchmark::DoNotOptimize(title);
    }
    reportFrameShare(state, total);
}
BENCHMARK(BM_HomeMinuteTickHeavyMonth)->Unit(benchmark::kMillisecond);

// The day strip 400 days out: 1,131 days with what each tile's row holds
// (seven weekday names serve them all; hover and accessibility texts are
// made per tile when asked).
void BM_HomeDays1131(benchmark::State& state)
{
    const HeavyMonth month;
    const QDateTime selected = *month.calendar.addingDays(400, month.now);
    std::chrono::nanoseconds total {};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QList<QDateTime> days = HomeDays::days(selected, month.now, month.calendar);
        // Made anew in each iteration, so formatting the weekday names is part of the measured
        // cost.
        QHash<int, QString> weekdays;
        qsizetype characters = 0;
        for (const QDateTime& day : days) {
            const int weekday = static_cast<int>(month.calendar.weekday(day));
            auto name = weekdays.constFind(weekday);
            // On a miss the iterator is replaced by the one insert returns, since the old one
            // points at the end and the insert may rehash.
            if (name == weekdays.cend())
                name = weekdays.insert(weekday, DateText::format(day, u"EEE", month.calendar));
            // Today, Friday the 18th, adds 3 for "Fri", 2 for its digits and 1 for being today, 6
            // in all.
            characters += name->size() + month.calendar.locale().toString(month.calendar.localDay(day).day()).size()
                + int(month.calendar.isSameDay(day, month.now));
        }
        total += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(characters);
    }
    reportFrameShare(state, total);
}
BENCHMARK(BM_HomeDays1131)->Unit(benchmark::kMillisecond);

} // namespace
