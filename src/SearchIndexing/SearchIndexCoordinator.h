#pragma once

#include "Platform/Clock.h"

#include <QCoroTask>

#include <memory>

namespace vantle {

class CalendarProviding;
class EventIndexer;
class NoteIndexer;
class NotesProviding;
class ReminderIndexer;
class RemindersProviding;
class SearchIndexStore;
class VisibleReads;

// Owns the three indexers over one search index store and is the one place
// that starts, rebuilds and stops them. Its fields never change, so it
// holds no mutable state; the indexers work side by side, each serialized on
// its own lock. The event and reminder indexers let the reads in
// `visibleReads` go first on the store they share with the pages. Lives on the thread that created it, which must run an event
// loop.
class SearchIndexCoordinator
{
public:
    static constexpr int kYearsBack = 2;
    static constexpr int kYearsForward = 2;
    static constexpr int kCompletedLookbackDays = 90;
    static constexpr int kContentConcurrency = 16;

    SearchIndexCoordinator(std::shared_ptr<CalendarProviding> calendar, std::shared_ptr<RemindersProviding> reminders,
        std::shared_ptr<NotesProviding> notes, std::shared_ptr<SearchIndexStore> store, std::shared_ptr<Clock> clock = Clock::system(),
        std::shared_ptr<VisibleReads> visibleReads = nullptr);
    ~SearchIndexCoordinator();
    SearchIndexCoordinator(const SearchIndexCoordinator&) = delete;
    SearchIndexCoordinator& operator=(const SearchIndexCoordinator&) = delete;

    // Launches each indexer's watch task (events, reminders, notes) and
    // returns; a second call launches nothing more. Never fails.
    QCoro::Task<void> start();
    // Rebuilds events, then reminders, then notes, each only after the one
    // before has finished; the watch tasks go on untouched. Never fails.
    QCoro::Task<void> rebuild();

    // The end of indexing, at quit or when the owner goes: every indexer
    // stops (no pass starts, a running one ends at its next step, the watch
    // tasks end) and the task completes once none of their work runs any
    // more. A rebuild under way ends with them. Never fails.
    QCoro::Task<void> stop();
    // The same without waiting; also what destroying the coordinator does.
    void requestStop();

    [[nodiscard]] EventIndexer& eventIndexer() const { return *m_eventIndexer; }
    [[nodiscard]] ReminderIndexer& reminderIndexer() const { return *m_reminderIndexer; }
    [[nodiscard]] NoteIndexer& noteIndexer() const { return *m_noteIndexer; }

private:
    const std::shared_ptr<EventIndexer> m_eventIndexer;
    const std::shared_ptr<ReminderIndexer> m_reminderIndexer;
    const std::shared_ptr<NoteIndexer> m_noteIndexer;
};

} // namespace vantle
