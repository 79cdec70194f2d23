/*
 * Turns calendar events into search entries. A fetch works out the window around now, splits it
 * into months and queries the provider for one month after another. It returns a signature for
 * every occurrence it saw, but a document only for those that are new or whose signature changed.
 * The content stamp is built on the same window, so it changes when the window does, even if the
 * provider's own stamp stays the same.
 */
#include "SearchIndexing/EventIndexer.h"

#include "CoreModels/Hashing.h"
#include "Providers/CalendarProviding.h"

namespace vantle {

// Negative year counts are taken as 0, so neither side of the window can move to the wrong side of
// today.
EventIndexer::EventIndexer(std::shared_ptr<CalendarProviding> calendar, std::shared_ptr<SearchIndexStore> store, int yearsBack,
    int yearsForward, std::shared_ptr<Clock> clock, CalendarHelper dateCalendar)
    : SignatureIndexer(ItemKind::event, std::move(store))
    , m_calendar(std::move(calendar))
    , m_yearsBack(std::max(0, yearsBack))
    , m_yearsForward(std::max(0, yearsForward))
    , m_clock(std::move(clock))
    , m_dateCalendar(std::move(dateCalendar))
{ }

QList<EventIndexer::Interval> EventIndexer::monthChunks(const Interval& interval, const CalendarHelper& calendar)
{
    QList<Interval> chunks;
    if (!(interval.start < interval.end))
        return chunks;
    // Chunk ends are exclusive and the next chunk starts where the last one ended. From 15 January
    // to 10 March gives 15 January to 1 February, 1 February to 1 March, and 1 March to 10 March.
    QDateTime cursor = interval.start;
    while (cursor < interval.end) {
        const QDate day = calendar.localDay(cursor);
        const std::optional<QDateTime> monthStart = calendar.date(day.year(), day.month(), 1);
        // In December this asks for month 13, relying on the calendar to carry it into January of
        // the next year. A month end that is missing or not past the cursor ends the split with
        // the chunks so far, since the loop could not advance.
        const std::optional<QDateTime> monthEnd = calendar.date(day.year(), qint64(day.month()) + 1, 1);
        if (!monthStart || !monthEnd || !(cursor < *monthEnd))
            return chunks;
        const Interval chunk { std::max(*monthStart, interval.start), std::min(*monthEnd, interval.end) };
        if (chunk.start < chunk.end)
            chunks.append(chunk);
        cursor = *monthEnd;
    }
    return chunks;
}

SearchDocument EventIndexer::document(const CalendarEvent& event, const std::optional<QString>& calendarTitle, const QDateTime& now)
{
    QStringList bodyParts;
    if (event.location)
        bodyParts.append(*event.location);
    if (event.notes)
        bodyParts.append(*event.notes);
    // The body holds location, then notes, each left out when absent. An event without a
    // modification date gets now instead, and the last field is true to mark that.
    return SearchDocument {
        ItemRef { ItemKind::event, event.id.storageKey() },
        event.title,
        bodyParts.join(QLatin1Char('\n')),
        calendarTitle,
        event.start,
        event.end,
        event.lastModifiedDate.value_or(now),
        !event.lastModifiedDate.has_value(),
    };
}

EventIndexer::Signature EventIndexer::signature(const CalendarEvent& event)
{
    // Present and absent optionals hash apart, so a location moved into the
    // notes is a change too. Never stored, so the hash may differ between runs.
    return Signature { quint64(
        HashBuilder().addAll(event.title, event.start, event.end, event.location, event.notes, event.lastModifiedDate).value()) };
}

EventIndexer::Interval EventIndexer::window(const QDateTime& now) const
{
    if (m_yearsBack == 0 && m_yearsForward == 0)
        return Interval { now, now };
    // Wall-clock years in the user's zone; a date the calendar cannot form
    // leaves that side at now.
    const QDate today = m_dateCalendar.localDay(now);
    const std::optional<QDateTime> back = m_dateCalendar.startOfDay(today.addYears(-m_yearsBack));
    // The added day makes the exclusive end cover the last date whole. On 10 June 2025 with 1 year
    // back and 2 forward, the window runs from the start of 10 June 2024 to the start of 11 June
    // 2027, local time, given in UTC.
    const std::optional<QDateTime> forward = m_dateCalendar.startOfDay(today.addYears(m_yearsForward).addDays(1));
    return Interval { back && back->isValid() ? back->toUTC() : now, forward && forward->isValid() ? forward->toUTC() : now };
}

QCoro::Task<bool> EventIndexer::hasAccess()
{
    const ProviderAuthorization status = co_await m_calendar->authorizationStatus();
    co_return status == ProviderAuthorization::fullAccess || status == ProviderAuthorization::writeOnly;
}

QCoro::Task<QHash<QString, QString>> EventIndexer::calendarTitles()
{
    const QList<CalendarSummary> calendars = co_await m_calendar->calendars();
    co_return namesByID(
        calendars, [](const CalendarSummary& c) { return c.id; }, [](const CalendarSummary& c) { return c.title; });
}

QCoro::Task<EventIndexer::Fetch> EventIndexer::fetch(std::optional<Signatures> previous)
{
    // One reading of the clock serves the window and each missing modification date, so a fetch
    // that runs past midnight stays consistent.
    const QDateTime now = m_clock->now();
    const QList<Interval> chunks = monthChunks(window(now), m_dateCalendar);
    co_await afterVisibleReads();
    const QHash<QString, QString> titles = co_await calendarTitles();
    Fetch result;
    for (const Interval& chunk : chunks) {
        // A month at a time, each behind any read the user waits for.
        co_await afterVisibleReads();
        const QList<CalendarEvent> events = co_await m_calendar->events(chunk.start, chunk.end, std::nullopt);
        for (const CalendarEvent& event : events) {
            const QString key = event.id.storageKey();
            // An occurrence that spans two months is returned for both.
            if (result.indexed.contains(key))
                continue;
            Signature current = signature(event);
            // Without earlier signatures nothing counts as unchanged, so every occurrence gets a
            // document.
            const bool unchanged = previous && previous->contains(key) && previous->value(key) == current;
            // Recorded before the unchanged check, so that unchanged occurrences are still listed
            // as present in the window.
            result.indexed.insert(key, std::move(current));
            if (unchanged)
                continue;
            result.docs.append(document(event, nameFor(titles, event.calendarID), now));
        }
    }
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> EventIndexer::contentStamp()
{
    co_await afterVisibleReads();
    std::optional<QByteArray> stamp = co_await m_calendar->contentStamp();
    if (!stamp)
        co_return stamp;
    // The window moves with the day: a series yields other occurrences in
    // it though no file changed.
    const Interval span = window(m_clock->now());
    // The layout number makes the stamp differ once kDocumentLayout is raised, even with the same
    // calendars on the same day. The time zone is included because it decides where days and
    // months begin.
    stamp->append(QStringLiteral("|events %1|%2|%3|%4")
                      .arg(kDocumentLayout)
                      .arg(span.start.toMSecsSinceEpoch())
                      .arg(span.end.toMSecsSinceEpoch())
                      .arg(QString::fromUtf8(m_dateCalendar.timeZone().id()))
                      .toUtf8());
    co_return stamp;
}

ChangeStream EventIndexer::providerChanges()
{
    return m_calendar->changes();
}

} // namespace vantle
