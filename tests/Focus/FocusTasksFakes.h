/*
 * Builds reminders and times for one fixed time zone, and stands in for the reminders provider
 * with answers held in public members. The authorization call passes a gate: while holding is set,
 * its coroutine parks in a queue until releaseOne resumes it, which lets a test interleave
 * reloads. The other calls answer without waiting.
 */
#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/RemindersProviding.h"

#include <QTimeZone>

#include <coroutine>
#include <stdexcept>
#include <vector>

// Today's tasks in Berlin, and a reminders provider whose answers a test
// sets and whose calls it can hold back.
namespace vantle::test {

inline CalendarHelper berlinCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

inline QDateTime berlin(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

inline Reminder task(const QString& id, const QString& title, std::optional<ReminderDue> due, bool completed = false,
    std::optional<QDateTime> completion = std::nullopt)
{
    Reminder reminder;
    reminder.id = { id, std::nullopt };
    reminder.title = title;
    reminder.listID = QStringLiteral("inbox");
    reminder.due = std::move(due);
    // The flag and the date are set independently, so a completed reminder without a completion
    // date can be built.
    reminder.isCompleted = completed;
    reminder.completionDate = std::move(completion);
    return reminder;
}

inline ReminderDue at(const QDateTime& moment)
{
    return ReminderDue::dateTime(moment);
}

inline ReminderDue on(int year, int month, int day)
{
    return ReminderDue::date(LocalDate { year, month, day });
}

inline QStringList ids(const QList<Reminder>& reminders)
{
    QStringList result;
    for (const Reminder& reminder : reminders)
        result << reminder.id.calendarItemIdentifier;
    return result;
}

// A reminders provider whose answers a test sets, with calls it can hold back.
class GatedRemindersProvider final : public RemindersProviding
{
public:
    // Used with co_await: when nothing is held, await_ready returns true and the coroutine goes on
    // without suspending.
    struct Gate {
        GatedRemindersProvider* owner;
        bool await_ready() const noexcept { return !owner->holding; }
        void await_suspend(std::coroutine_handle<> handle) { owner->waiting.push_back(handle); }
        void await_resume() noexcept { }
    };

    ProviderAuthorization authorization = ProviderAuthorization::fullAccess;
    QList<Reminder> open;
    QList<Reminder> completed;
    QList<CalendarSummary> lists_;
    bool throwOpen = false;
    bool holding = false;
    int accessRequests = 0;
    int authorizationReads = 0;
    // Handles in the order their calls arrived. They own nothing, so each coroutine must still
    // exist when it is released.
    std::vector<std::coroutine_handle<>> waiting;
    ChangeBroadcaster broadcaster;

    void releaseOne()
    {
        if (waiting.empty())
            return;
        std::coroutine_handle<> handle = waiting.front();
        // Taken out before the resume, because resume runs the coroutine at once and it may push a
        // new handle into this vector.
        waiting.erase(waiting.begin());
        handle.resume();
    }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override
    {
        ++authorizationReads;
        // Read before the gate: a held call answers with the value from when it was made, not from
        // its release.
        const ProviderAuthorization answer = authorization;
        Gate gate { this };
        co_await gate;
        co_return answer;
    }
    QCoro::Task<bool> requestAccess() override
    {
        ++accessRequests;
        // Later authorizationStatus calls report the grant too, until a test sets the member
        // again.
        authorization = ProviderAuthorization::fullAccess;
        co_return true;
    }
    // Members are copied before co_return: GCC 12 moves from them otherwise.
    QCoro::Task<QList<CalendarSummary>> lists() override
    {
        QList<CalendarSummary> copy = lists_;
        co_return copy;
    }
    QCoro::Task<std::optional<QString>> defaultListID() override { co_return std::nullopt; }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override
    {
        // Any query other than Incomplete gets the completed list, whatever range it asks for.
        // throwOpen therefore breaks only the open query.
        if (std::holds_alternative<ReminderQuery::Incomplete>(query.value)) {
            if (throwOpen)
                throw std::runtime_error("store unreadable");
            QList<Reminder> copy = open;
            co_return copy;
        }
        QList<Reminder> copy = completed;
        co_return copy;
    }
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID) override { co_return std::nullopt; }
    ChangeStream changes() override { return broadcaster.subscribe(); }
};

} // namespace vantle::test
