/*
 * Two in-memory providers, one for calendar events and one for reminders, answer from public
 * fields that a test fills beforehand. An events or reminders query records its arguments, copies
 * the data and the failure switch, and then passes through NotchHeldCalls, so a test can keep an
 * answer in flight while it changes the fields. Setting a field announces nothing: subscribers
 * hear of a change when the test calls emitChange().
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

// Wakes the fakes' held calls.
class NotchFakeGate : public QObject
{
    Q_OBJECT
signals:
    void changed();
};

// Held calls: with `hold` on, call n waits until release(n).
class NotchHeldCalls
{
public:
    bool hold = false;
    // Doubles as the number of the next call, counted from 0 whether or not `hold` is on.
    int calls = 0;

    // The number stays in the set, so a release made ahead of its call lets that call straight
    // through.
    void release(int call)
    {
        m_released.insert(call);
        emit m_gate.changed();
    }
    // The signal names no call, so it wakes all that wait and each looks for its own number again:
    // with calls 0 and 1 held, release(1) lets 1 go and 0 waits on. Switching `hold` off emits
    // nothing, so calls already waiting notice it at the next release().
    QCoro::Task<void> pass()
    {
        const int call = calls++;
        while (hold && !m_released.contains(call)) {
            auto wait = qCoro(&m_gate, &NotchFakeGate::changed);
            co_await std::move(wait);
        }
    }

private:
    NotchFakeGate m_gate;
    QSet<int> m_released;
};

class NotchFakeCalendarProvider final : public CalendarProviding
{
public:
    QList<CalendarEvent> eventList;
    bool failEvents = false;
    QList<std::pair<QDateTime, QDateTime>> ranges;
    NotchHeldCalls held;

    void emitChange() { m_broadcaster.emitChange(); }
    [[nodiscard]] int subscribers() const { return m_broadcaster.subscriberCount(); }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { co_return ProviderAuthorization::fullAccess; }
    QCoro::Task<bool> requestAccess() override { co_return true; }
    QCoro::Task<QList<CalendarSummary>> calendars() override { co_return {}; }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { co_return std::nullopt; }
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>>) override
    {
        ranges.append({ start, end });
        // What the store holds when the call is made, not when it is released.
        const QList<CalendarEvent> snapshot = eventList;
        // Read before the wait like the snapshot, so switching it later leaves a held call's
        // result alone.
        const bool fails = failEvents;
        auto gate = held.pass();
        co_await std::move(gate);
        if (fails)
            throw ProviderError::underlying(QStringLiteral("unreadable"));
        co_return snapshot;
    }
    QCoro::Task<std::optional<CalendarEvent>> event(EventID) override { co_return std::nullopt; }
    ChangeStream changes() override { return m_broadcaster.subscribe(); }

private:
    ChangeBroadcaster m_broadcaster;
};

class NotchFakeRemindersProvider final : public RemindersProviding
{
public:
    // Starts undecided, unlike the calendar fake, which reports full access from the start.
    ProviderAuthorization access = ProviderAuthorization::notDetermined;
    QList<CalendarSummary> listList;
    QList<Reminder> reminderList;
    bool failReminders = false;
    QList<ReminderQuery> queries;
    int accessRequests = 0;
    NotchHeldCalls held;

    void emitChange() { m_broadcaster.emitChange(); }
    [[nodiscard]] int subscribers() const { return m_broadcaster.subscriberCount(); }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { co_return access; }
    QCoro::Task<bool> requestAccess() override
    {
        ++accessRequests;
        // The grant lasts: authorizationStatus() reports full access from here on.
        access = ProviderAuthorization::fullAccess;
        co_return true;
    }
    QCoro::Task<QList<CalendarSummary>> lists() override { co_return std::as_const(listList); }
    QCoro::Task<std::optional<QString>> defaultListID() override { co_return std::nullopt; }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override
    {
        queries.append(query);
        const QList<Reminder> snapshot = reminderList;
        const bool fails = failReminders;
        auto gate = held.pass();
        co_await std::move(gate);
        if (fails)
            throw ProviderError::underlying(QStringLiteral("unreadable"));
        co_return snapshot;
    }
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID) override { co_return std::nullopt; }
    ChangeStream changes() override { return m_broadcaster.subscribe(); }

private:
    ChangeBroadcaster m_broadcaster;
};

} // namespace vantle::test
