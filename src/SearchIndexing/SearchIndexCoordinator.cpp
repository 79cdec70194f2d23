#include "SearchIndexing/SearchIndexCoordinator.h"

#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/NoteIndexer.h"
#include "SearchIndexing/ReminderIndexer.h"

namespace vantle {

namespace {

// `step` on events, then reminders, then notes, each after the one before has
// finished; the indexers are held until the last has.
template<class Step>
QCoro::Task<void> eachInTurn(
    std::shared_ptr<EventIndexer> events, std::shared_ptr<ReminderIndexer> reminders, std::shared_ptr<NoteIndexer> notes, Step step)
{
    co_await step(*events);
    co_await step(*reminders);
    co_await step(*notes);
}

} // namespace

SearchIndexCoordinator::SearchIndexCoordinator(std::shared_ptr<CalendarProviding> calendar, std::shared_ptr<RemindersProviding> reminders,
    std::shared_ptr<NotesProviding> notes, std::shared_ptr<SearchIndexStore> store, std::shared_ptr<Clock> clock,
    std::shared_ptr<VisibleReads> visibleReads)
    : m_eventIndexer(std::make_shared<EventIndexer>(std::move(calendar), store, kYearsBack, kYearsForward, clock))
    , m_reminderIndexer(std::make_shared<ReminderIndexer>(std::move(reminders), store, kCompletedLookbackDays, clock))
    , m_noteIndexer(std::make_shared<NoteIndexer>(std::move(notes), store, kContentConcurrency, clock))
{
    m_eventIndexer->setVisibleReads(visibleReads);
    m_reminderIndexer->setVisibleReads(std::move(visibleReads));
}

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
    return eachInTurn(m_eventIndexer, m_reminderIndexer, m_noteIndexer, [](auto& indexer) { return indexer.rebuild(); });
}

QCoro::Task<void> SearchIndexCoordinator::stop()
{
    requestStop();
    return eachInTurn(m_eventIndexer, m_reminderIndexer, m_noteIndexer, [](auto& indexer) { return indexer.stop(); });
}

void SearchIndexCoordinator::requestStop()
{
    m_eventIndexer->requestStop();
    m_reminderIndexer->requestStop();
    m_noteIndexer->requestStop();
}

} // namespace vantle
