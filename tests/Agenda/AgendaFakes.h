/*
 * Provides calendar and reminder providers for the agenda tests that answer from plain public
 * fields instead of a real store. A test sets the lists, the access and the failure switches, and
 * later calls read them as they then stand. The calls leave records behind, and emitChange() tells
 * subscribers to look again. Calendar event calls can also be held and let go by number, which
 * makes overlapping reloads repeatable. Two builders at the end fill in events and calendars with
 * short keys.
 */
#pragma once

#include "CoreModels/ProviderError.h"
#include "Providers/CalendarProviding.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/RemindersProviding.h"

#include <QCoroSignal>
#include <QObject>
#include <QSet>

namespace vantle::test {

// Wakes the fake providers' held calls.
class FakeGate : public QObject
{
    Q_OBJECT
signals:
    // Carries no call number: it wakes the waiting calls, and they check for themselves whether
    // they may go on.
    void changed();
};

// A calendar provider whose event calls can be held and released one by
// one, so a test decides which of two overlapping reloads finishes first.
// It serves the events overlapping the asked range from the asked calendars.
class GatedCalendarProvider final : public CalendarProviding
{
public:
    ProviderAuthorization access = ProviderAuthorization::fullAccess;
    QList<CalendarSummary> calendarList;
    QList<CalendarEvent> eventList;
    // Looked at after the hold, so a held call fails or succeeds by the value at its release.
    bool failEvents = false;
    // Clearing this wakes nobody by itself. A waiting call sees the new value at the next
    // release().
    bool holdEvents = false;
    // The ranges and calendar sets asked for, call by call.
    QList<std::pair<QDateTime, QDateTime>> eventRanges;
    // An unset entry means that no calendar filter was asked for, whereas an empty set would match
    // no event.
    QList<std::optional<QSet<QString>>> eventCalendarIDs;
    // Tests read this as the number of reloads that got as far as asking for access.
    int authorizationCalls = 0;
    int accessRequests = 0;

    // Calls are numbered from 0 in the order they were made. The number goes in before the signal
    // because woken calls look it up. Releasing a number ahead of its call lets that call pass
    // without waiting.
    void release(int call)
    {
        m_released.insert(call);
        emit m_gate.changed();
    }
    void emitChange() { m_broadcaster.emitChange(); }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override
    {
        ++authorizationCalls;
        co_return access;
    }
    // Granting also changes the stored access, so the next status query agrees with the answer.
    QCoro::Task<bool> requestAccess() override
    {
        ++accessRequests;
        access = ProviderAuthorization::fullAccess;
        co_return true;
    }
    // The const view can't be moved from, so the list stays in place for later calls.
    QCoro::Task<QList<CalendarSummary>> calendars() override { co_return std::as_const(calendarList); }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { co_return std::nullopt; }
    // The arguments are taken by value because the call may be suspended long after the caller's
    // own variables are gone.
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs) override
    {
        // The number is taken before the append, so the first call is 0. Recording comes before
        // the hold, which lets a test wait for eventRanges to grow and know that the call has
        // arrived.
        const int call = static_cast<int>(eventRanges.size());
        eventRanges.append({ start, end });
        eventCalendarIDs.append(calendarIDs);
        // A loop, because a wake-up may be meant for another call: release(1) also wakes call 0,
        // which doesn't find its number and waits again.
        while (holdEvents && !m_released.contains(call)) {
            auto wait = qCoro(&m_gate, &FakeGate::changed);
            co_await std::move(wait);
        }
        if (failEvents)
            throw ProviderError::underlying(QStringLiteral("unreadable"));
        QList<CalendarEvent> result;
        for (const CalendarEvent& event : eventList) {
            // Both ends are exclusive. For a range starting at midnight, an event from 22:00 to
            // 0:00 is out and one from 23:00 to 1:00 is in.
            if (event.start < end && event.end > start && (!calendarIDs || calendarIDs->contains(event.calendarID)))
                result.append(event);
        }
        co_return result;
    }
    QCoro::Task<std::optional<CalendarEvent>> event(EventID) override { co_return std::nullopt; }
    ChangeStream changes() override { return m_broadcaster.subscribe(); }

private:
    FakeGate m_gate;
    // Numbers are never taken out, so a released call stays released.
    QSet<int> m_released;
    ChangeBroadcaster m_broadcaster;
};

// Answers without holding. Its date bounds are not applied, so a test sees what the model itself
// filters out.
class FakeRemindersProvider final : public RemindersProviding
{
public:
    ProviderAuthorization access = ProviderAuthorization::fullAccess;
    QList<Reminder> reminderList;
    bool failReminders = false;
    // Answer a completed query with the completed reminders and any other
    // with the open ones, as a store would (else every query gets the list).
    bool answersByKind = false;
    QList<ReminderQuery> queries;

    void emitChange() { m_broadcaster.emitChange(); }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { co_return access; }
    // The error is raised inside the coroutine, so it reaches whoever awaits the task. The access
    // stays as it was.
    QCoro::Task<bool> requestAccess() override
    {
        throw ProviderError::underlying(QStringLiteral("refused"));
        co_return false;
    }
    QCoro::Task<QList<CalendarSummary>> lists() override { co_return {}; }
    QCoro::Task<std::optional<QString>> defaultListID() override { co_return std::nullopt; }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override
    {
        // Recorded before the failure check, so refused queries are counted too.
        queries.append(query);
        if (failReminders)
            throw ProviderError::underlying(QStringLiteral("unreadable"));
        if (!answersByKind)
            co_return std::as_const(reminderList);
        const bool completed = std::holds_alternative<ReminderQuery::Completed>(query.value);
        QList<Reminder> answer;
        for (const Reminder& reminder : std::as_const(reminderList)) {
            if (reminder.isCompleted == completed)
                answer.append(reminder);
        }
        co_return answer;
    }
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID) override { co_return std::nullopt; }
    ChangeStream changes() override { return m_broadcaster.subscribe(); }

private:
    ChangeBroadcaster m_broadcaster;
};

// The key serves as storage key and title, so tests can name events by title. It must be one that
// EventID can parse, since the result is dereferenced unchecked.
inline CalendarEvent fakeEvent(const QString& key, const QDateTime& start, const QDateTime& end, bool allDay = false,
    const QString& calendarID = QStringLiteral("cal-1"))
{
    CalendarEvent event;
    event.id = *EventID::fromStorageKey(key);
    event.title = key;
    event.calendarID = calendarID;
    event.start = start;
    event.end = end;
    event.isAllDay = allDay;
    return event;
}

// The id doubles as the title. Two summaries may share an id and differ in colour, which the tests
// use for duplicates.
inline CalendarSummary fakeCalendar(const QString& id, const QString& colour, const QString& sourceID = QStringLiteral("src-1"),
    const QString& sourceTitle = QStringLiteral("Local"))
{
    CalendarSummary summary;
    summary.id = id;
    summary.title = id;
    summary.colorHex = colour;
    summary.source = { sourceID, sourceTitle };
    summary.allowsContentModifications = true;
    return summary;
}

} // namespace vantle::test
