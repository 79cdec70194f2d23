/*
 * Keeps calendars and events in memory and acts as a writable calendar store. Where a write has
 * checks, they come before its first change to the maps, so a rejected write leaves the stored
 * data as it was. Reads look up or filter the same maps and return copies. Occurrences deleted one
 * at a time move to a second map and can be restored while another event of their series is
 * stored. The coroutines hold m_mutex for their whole body and contain no co_await; adding one
 * would keep the mutex locked across a suspension.
 */
#include "ProviderMocks/MockCalendarProvider.h"

#include "CoreModels/ProviderError.h"
#include "CoreModels/TextRules.h"
#include "ProviderMocks/MockSupport_p.h"

#include <algorithm>

#include <utility>

namespace vantle {

namespace {

// An occurrence start, with "none" counted as the distant past.
bool startsAtOrAfter(const std::optional<QDateTime>& occurrence, const QDateTime& bound)
{
    // An event with no occurrence start never qualifies, however early the bound is.
    return occurrence && *occurrence >= bound;
}

} // namespace

MockCalendarProvider::MockCalendarProvider(ProviderAuthorization authorizationStatus, const QList<CalendarSummary>& calendars,
    const QList<CalendarEvent>& events, std::optional<QString> defaultCalendarID, std::shared_ptr<Clock> clock)
    : RecordingMock(std::move(clock))
    , m_authorizationStatus(authorizationStatus)
{
    for (const CalendarSummary& calendar : calendars)
        m_calendarsByID.insert(calendar.id, calendar);
    // insert replaces, so of two events with the same storage key the later one in the list is
    // kept.
    for (const CalendarEvent& event : events)
        m_eventsByKey.insert(event.id.storageKey(), event);
    // first() follows the caller's order, not the title order that calendars() returns. With no id
    // and an empty list the default stays unset.
    if (defaultCalendarID)
        m_defaultCalendarID = std::move(defaultCalendarID);
    else if (!calendars.isEmpty())
        m_defaultCalendarID = calendars.first().id;
}

std::unique_ptr<MockCalendarProvider> MockCalendarProvider::sample(std::shared_ptr<Clock> clock)
{
    // Read before clock is moved into the new mock below. With now at 09:00, the standup runs from
    // 10:00 to 10:30 and the dentist visit from 11:00 to 12:00 the next day, as 93600 seconds are
    // 26 hours.
    const QDateTime now = clock->now();
    const CalendarSummary personal { QStringLiteral("mock-personal"), QStringLiteral("Personal"), QStringLiteral("#3478F6"),
        mocks::mockSource(), CalendarEntity::event, true };

    CalendarEvent standup;
    standup.id.calendarItemIdentifier = QStringLiteral("sample-standup");
    standup.title = QStringLiteral("Team Standup");
    standup.calendarID = personal.id;
    standup.start = now.addSecs(3600);
    standup.end = now.addSecs(5400);

    CalendarEvent dentist;
    dentist.id.calendarItemIdentifier = QStringLiteral("sample-dentist");
    dentist.title = QStringLiteral("Dentist Appointment");
    dentist.calendarID = personal.id;
    dentist.start = now.addSecs(93600);
    dentist.end = now.addSecs(97200);
    dentist.location = QStringLiteral("123 Main St");

    return std::make_unique<MockCalendarProvider>(
        ProviderAuthorization::fullAccess, QList { personal }, QList { standup, dentist }, personal.id, std::move(clock));
}

// Changes the reported state without recording a call or signalling the streams.
void MockCalendarProvider::setAuthorizationStatus(ProviderAuthorization status)
{
    std::lock_guard lock(m_mutex);
    m_authorizationStatus = status;
}

QCoro::Task<ProviderAuthorization> MockCalendarProvider::authorizationStatus()
{
    std::lock_guard lock(m_mutex);
    // A const view: the task would move a plain member out of the mock.
    co_return std::as_const(m_authorizationStatus);
}

QCoro::Task<bool> MockCalendarProvider::requestAccess()
{
    std::lock_guard lock(m_mutex);
    record("requestAccess()");
    m_authorizationStatus = ProviderAuthorization::fullAccess;
    co_return true;
}

QCoro::Task<QList<CalendarSummary>> MockCalendarProvider::calendars()
{
    std::lock_guard lock(m_mutex);
    record("calendars()");
    // The hash yields its values in no set order, hence the sort by title.
    QList<CalendarSummary> result = m_calendarsByID.values();
    mocks::sortByPlainText(result, [](const CalendarSummary& calendar) { return calendar.title; });
    co_return result;
}

QCoro::Task<std::optional<QString>> MockCalendarProvider::defaultCalendarID()
{
    std::lock_guard lock(m_mutex);
    record("defaultCalendarID()");
    co_return std::as_const(m_defaultCalendarID);
}

QCoro::Task<QList<CalendarEvent>> MockCalendarProvider::events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs)
{
    std::lock_guard lock(m_mutex);
    record("events(in:calendarIDs:)");
    QList<CalendarEvent> result;
    for (const CalendarEvent& event : std::as_const(m_eventsByKey)) {
        // Touching the interval is not enough: an event from 10:00 to 10:30 is left out of a query
        // from 10:30 to 11:00, since its end is not after the start. No calendarIDs means every
        // calendar, while an empty set matches none.
        if (event.start < end && event.end > start && (!calendarIDs || calendarIDs->contains(event.calendarID)))
            result.append(event);
    }
    // A stable sort keeps the map's key order for events with equal starts.
    std::stable_sort(result.begin(), result.end(), [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; });
    co_return result;
}

QCoro::Task<std::optional<CalendarEvent>> MockCalendarProvider::event(EventID id)
{
    std::lock_guard lock(m_mutex);
    record("event(_:)");
    const auto found = m_eventsByKey.constFind(id.storageKey());
    if (found == m_eventsByKey.constEnd())
        co_return std::nullopt;
    co_return *found;
}

ChangeStream MockCalendarProvider::changes()
{
    return m_broadcaster.subscribe();
}

QCoro::Task<CalendarEvent> MockCalendarProvider::createEvent(EventDraft draft)
{
    std::lock_guard lock(m_mutex);
    record("createEvent(_:)");
    // Trimming serves this test alone; the event below keeps the title as given.
    if (TextRules::trimmed(draft.title).isEmpty())
        throw ProviderError::invalidDraft(QStringLiteral("Title must not be empty"));
    // The draft's calendar wins whenever it names one, even a missing one.
    const std::optional<QString> calendarID = draft.calendarID ? draft.calendarID : m_defaultCalendarID;
    // With neither a draft calendar nor a default, this becomes the end iterator, so one test
    // below covers both a missing id and an unknown one.
    const auto calendar = calendarID ? m_calendarsByID.constFind(*calendarID) : m_calendarsByID.constEnd();
    if (calendar == m_calendarsByID.constEnd())
        throw ProviderError::invalidDraft(QStringLiteral("No calendar available"));
    if (!calendar->allowsContentModifications)
        throw ProviderError::readOnlyCalendar();

    CalendarEvent event;
    // Each call makes a new identifier, so creating twice from one draft stores two events.
    event.id.calendarItemIdentifier = mocks::newUuidText();
    event.title = draft.title;
    event.calendarID = *calendarID;
    event.start = draft.start;
    event.end = draft.end;
    event.isAllDay = draft.isAllDay;
    event.timeZoneIdentifier = draft.timeZoneIdentifier;
    event.location = draft.location;
    event.url = draft.url;
    event.notes = draft.notes;
    event.alarms = draft.alarms;
    event.recurrence = draft.recurrence;
    event.availability = draft.availability;
    event.creationDate = m_clock->now();
    event.lastModifiedDate = m_clock->now();

    m_eventsByKey.insert(event.id.storageKey(), event);
    m_broadcaster.emitChange();
    co_return event;
}

// Skips the calendar checks of createEvent, so an event may name an unknown or read-only calendar;
// updating or deleting it then throws readOnlyCalendar. The inner block releases the lock before
// the signal.
void MockCalendarProvider::storeEvent(const CalendarEvent& event)
{
    {
        std::lock_guard lock(m_mutex);
        m_eventsByKey.insert(event.id.storageKey(), event);
    }
    m_broadcaster.emitChange();
}

// Takes no lock itself, so callers must already hold m_mutex. An unknown calendar is reported as
// read-only too.
void MockCalendarProvider::requireWritableCalendarOf(const CalendarEvent& event) const
{
    const auto calendar = m_calendarsByID.constFind(event.calendarID);
    if (calendar == m_calendarsByID.constEnd() || !calendar->allowsContentModifications)
        throw ProviderError::readOnlyCalendar();
}

QCoro::Task<CalendarEvent> MockCalendarProvider::updateEvent(EventID id, EventDraft draft, EventSpan span)
{
    std::lock_guard lock(m_mutex);
    record("updateEvent(_:with:span:)");
    const QString key = id.storageKey();
    const auto stored = m_eventsByKey.find(key);
    if (stored == m_eventsByKey.end())
        throw ProviderError::notFound();
    requireWritableCalendarOf(*stored);

    // The event keeps its key and id, also when its start moves; the calendar
    // the draft names is taken as is.
    CalendarEvent updated = *stored;
    // The copy keeps whatever is not assigned below, such as creationDate. Draft values overwrite
    // the stored ones even when unset, except calendarID, which is kept if the draft names none.
    updated.title = draft.title;
    updated.start = draft.start;
    updated.end = draft.end;
    updated.isAllDay = draft.isAllDay;
    updated.timeZoneIdentifier = draft.timeZoneIdentifier;
    updated.location = draft.location;
    updated.url = draft.url;
    updated.notes = draft.notes;
    updated.alarms = draft.alarms;
    updated.recurrence = draft.recurrence;
    updated.availability = draft.availability;
    if (draft.calendarID)
        updated.calendarID = *draft.calendarID;
    updated.lastModifiedDate = m_clock->now();
    *stored = updated;

    // Take occurrences on the 1st, 8th and 15th and an update of the 8th for future events: the
    // 8th gets the whole draft, the 15th its title, location and notes, and the 1st stays as it
    // was. Without an occurrence start in the id, just the one stored event changes.
    if (span == EventSpan::futureEvents && id.occurrenceStart) {
        for (auto it = m_eventsByKey.begin(); it != m_eventsByKey.end(); ++it) {
            if (it.key() == key || it->id.calendarItemIdentifier != id.calendarItemIdentifier)
                continue;
            if (!startsAtOrAfter(it->id.occurrenceStart, *id.occurrenceStart))
                continue;
            // Times, alarms and calendar are left alone, so later occurrences stay on their own
            // dates.
            it->title = draft.title;
            it->location = draft.location;
            it->notes = draft.notes;
        }
    }
    m_broadcaster.emitChange();
    co_return updated;
}

QCoro::Task<void> MockCalendarProvider::deleteEvent(EventID id, EventSpan span)
{
    std::lock_guard lock(m_mutex);
    record("deleteEvent(_:span:)");
    const QString key = id.storageKey();
    const auto stored = m_eventsByKey.constFind(key);
    if (stored == m_eventsByKey.constEnd())
        throw ProviderError::notFound();
    requireWritableCalendarOf(*stored);

    if (span == EventSpan::thisEvent) {
        // Copy first, remove second: stored points into the map and is invalid after the removal.
        // An event that fails this condition is removed with no copy to restore.
        if (stored->isRecurring() && id.occurrenceStart)
            m_excludedByKey.insert(key, *stored);
        m_eventsByKey.remove(key);
    } else {
        // With no occurrence start in the id, every event of the item is in the span; otherwise
        // those starting at or after it.
        const auto inSpan = [&](const CalendarEvent& event) {
            if (event.id.calendarItemIdentifier != id.calendarItemIdentifier)
                return false;
            return !id.occurrenceStart || startsAtOrAfter(event.id.occurrenceStart, *id.occurrenceStart);
        };
        m_eventsByKey.removeIf([&](const QMap<QString, CalendarEvent>::iterator& it) { return inSpan(*it); });
        // Copies of single deletions in the span go as well. If the 15th was deleted alone and the
        // series is then deleted from the 8th on, the 15th can no longer be restored, even though
        // the 1st remains.
        m_excludedByKey.removeIf([&](const QHash<QString, CalendarEvent>::iterator& it) { return inSpan(*it); });
    }
    m_broadcaster.emitChange();
    co_return;
}

QCoro::Task<CalendarEvent> MockCalendarProvider::restoreOccurrence(EventID id)
{
    std::lock_guard lock(m_mutex);
    record("restoreOccurrence(_:)");
    const QString key = id.storageKey();
    const auto excluded = m_excludedByKey.constFind(key);
    // A kept copy is not enough: once no event with this item identifier is stored, restoring
    // fails with notFound.
    const bool seriesLasts = std::any_of(m_eventsByKey.cbegin(), m_eventsByKey.cend(),
        [&](const CalendarEvent& event) { return event.id.calendarItemIdentifier == id.calendarItemIdentifier; });
    if (excluded == m_excludedByKey.constEnd() || !seriesLasts)
        throw ProviderError::notFound();
    // Must be a copy, because the erase below invalidates the iterator. The calendar check comes
    // before the erase, so a refusal leaves the occurrence available for another try.
    const CalendarEvent restored = *excluded;
    requireWritableCalendarOf(restored);
    m_excludedByKey.erase(excluded);
    m_eventsByKey.insert(key, restored);
    m_broadcaster.emitChange();
    co_return restored;
}

// Accepts the title as given, also when empty or already in use. The new calendar does not become
// the default, so a mock built with no calendars still needs drafts to name one.
QCoro::Task<CalendarSummary> MockCalendarProvider::createCalendar(QString title)
{
    std::lock_guard lock(m_mutex);
    record("createCalendar(named:)");
    const CalendarSummary calendar { mocks::newUuidText(), title, mocks::defaultNewColor(), mocks::mockSource(), CalendarEntity::event,
        true };
    m_calendarsByID.insert(calendar.id, calendar);
    m_broadcaster.emitChange();
    co_return calendar;
}

} // namespace vantle
