/*
 * Loads the strip's calendar events with one asynchronous query and publishes them when they
 * differ from the list already held. The ticket passed to fetch decides whether a result still
 * counts, so a superseded reload changes nothing when it resumes.
 */
#include "FeatureUI/Notch/Tabs/NotchCalendarTabModel.h"

#include "FeatureUI/Day/NotchWeek.h"
#include "Platform/Clock.h"
#include "Providers/CalendarProviding.h"
#include "SearchIndexing/VisibleReads.h"

#include <QPointer>

namespace vantle {

NotchCalendarTabModel::NotchCalendarTabModel(
    std::shared_ptr<CalendarProviding> provider, CalendarHelper calendar, std::shared_ptr<Clock> clock, QObject* parent)
    : NotchWatchedModel(std::move(calendar), std::move(clock), parent)
    , m_provider(std::move(provider))
{ }

NotchCalendarTabModel::~NotchCalendarTabModel() = default;

ChangeStream NotchCalendarTabModel::changes()
{
    return m_provider->changes();
}

QCoro::Task<void> NotchCalendarTabModel::fetch(ReloadGeneration::Ticket ticket)
{
    QPointer<NotchCalendarTabModel> self(this);
    // The local copy keeps the provider alive across the await even if the model is destroyed
    // meanwhile.
    std::shared_ptr<CalendarProviding> provider = m_provider;
    const QDateTime now = clock()->now();
    const NotchWeek::Interval span = NotchWeek::stripRange(now, calendar());
    // Until the events are in, and so past their publication.
    const VisibleReads::Hold reading = m_visibleReads ? m_visibleReads->hold() : VisibleReads::Hold();
    QList<CalendarEvent> fetched;
    bool succeeded = true;
    QString error;
    try {
        auto query = provider->events(span.start, span.end, std::nullopt);
        fetched = co_await std::move(query);
    } catch (const std::exception& failure) {
        succeeded = false;
        error = QString::fromUtf8(failure.what());
    } catch (...) {
        succeeded = false;
    }
    // The self test comes first because isCurrent reads this object, which may be gone by now.
    if (!self || !isCurrent(ticket))
        co_return;
    noteFetch(succeeded, "events", error);
    markLoaded(now);
    // After a failure fetched is empty, so this comparison also clears events held from before;
    // two empty results in a row emit nothing.
    if (fetched == m_events)
        co_return;
    m_events = std::move(fetched);
    emit eventsChanged();
}

} // namespace vantle

#include "moc_NotchCalendarTabModel.cpp"
