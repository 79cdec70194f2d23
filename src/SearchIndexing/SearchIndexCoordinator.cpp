#include "SearchIndexing/SearchIndexCoordinator.h"

#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/NoteIndexer.h"
#include "SearchIndexing/ReminderIndexer.h"

namespace vantle {

SearchIndexCoordinator::SearchIndexCoordinator(std::shared_ptr<CalendarProviding> calendar, std::shared_ptr<RemindersProviding> reminders,
    std::shared_ptr<NotesProviding> notes, std::shared_ptr<SearchIndexStore> store, std::shared_ptr<Clock> clock)
    : m_eventIndexer(std::make_shared<EventIndexer>(std::move(calendar), store, kYearsBack, kYearsForward, clock))
    , m_reminderIndexer(std::make_shared<ReminderIndexer>(std::move(reminders), store, kCompletedLookbackDays, clock))
    , m_noteIndexer(std::make_shared<NoteIndexer>(std::move(notes), store, kContentConcurrency, clock))
{ }

SearchIndexCoordinator::~SearchIndexCoordinator()
{
    // A pass under way keeps its indexer alive past the coordinator: it must
    // not go on writing for an owner that has gone.
    requestStop();
}

QCoro::Task<void> SearchIndexCoordinator::start()
{
    m_eventIndexer->start();
    m_reminderIndexer->start();
    m_noteIndexer->start();
    co_return;
}

QCoro::Task<void> SearchIndexCoordinator::rebuild()
{
    // Keep the indexers alive through the whole rebuild.
    const auto events = m_eventIndexer;
    const auto reminders = m_reminderIndexer;
    const auto notes = m_noteIndexer;
    co_await events->rebuild();
    co_await reminders->rebuild();
    co_await notes->rebuild();
}

QCoro::Task<void> SearchIndexCoordinator::stop()
{
    requestStop();
    const auto events = m_eventIndexer;
    const auto reminders = m_reminderIndexer;
    const auto notes = m_noteIndexer;
    co_await events->stop();
    co_await reminders->stop();
    co_await notes->stop();
}

void SearchIndexCoordinator::requestStop()
{
    m_eventIndexer->requestStop();
    m_reminderIndexer->requestStop();
    m_noteIndexer->requestStop();
}

} // namespace vantle
