#include "Providers/EventStoreActor.h"

#include "CoreModels/Alarm.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/ReminderPriority.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/ColorHex.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <type_traits>

namespace vantle {

namespace {

std::mutex gGrantedMutex;
QSet<StoreEntity> gGrantedThisLaunch;

StoreEntity kindOf(CalendarEntity entity)
{
    return entity == CalendarEntity::event ? StoreEntity::events : StoreEntity::reminders;
}

std::optional<QUrl> urlOf(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    QUrl url(*text);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QString> textOf(const std::optional<QUrl>& url)
{
    if (!url)
        return std::nullopt;
    return url->toString(QUrl::FullyEncoded);
}

EventAvailability mapAvailability(StoreAvailability availability)
{
    switch (availability) {
    case StoreAvailability::busy:
        return EventAvailability::busy;
    case StoreAvailability::free:
        return EventAvailability::free;
    case StoreAvailability::tentative:
        return EventAvailability::tentative;
    case StoreAvailability::unavailable:
        return EventAvailability::unavailable;
    case StoreAvailability::notSupported:
        break;
    }
    return EventAvailability::notSupported;
}

StoreAvailability mapAvailability(EventAvailability availability)
{
    switch (availability) {
    case EventAvailability::busy:
        return StoreAvailability::busy;
    case EventAvailability::free:
        return StoreAvailability::free;
    case EventAvailability::tentative:
        return StoreAvailability::tentative;
    case EventAvailability::unavailable:
        return StoreAvailability::unavailable;
    case EventAvailability::notSupported:
        break;
    }
    return StoreAvailability::notSupported;
}

EventStatus mapStatus(StoreEventStatus status)
{
    switch (status) {
    case StoreEventStatus::confirmed:
        return EventStatus::confirmed;
    case StoreEventStatus::tentative:
        return EventStatus::tentative;
    case StoreEventStatus::canceled:
        return EventStatus::canceled;
    case StoreEventStatus::none:
        break;
    }
    return EventStatus::none;
}

Participant::Role mapRole(StoreParticipantRole role)
{
    switch (role) {
    case StoreParticipantRole::required:
        return Participant::Role::required;
    case StoreParticipantRole::optional:
        return Participant::Role::optional;
    case StoreParticipantRole::chair:
        return Participant::Role::chair;
    case StoreParticipantRole::nonParticipant:
        return Participant::Role::nonParticipant;
    case StoreParticipantRole::unknown:
        break;
    }
    return Participant::Role::unknown;
}

Participant::Status mapParticipantStatus(StoreParticipantStatus status)
{
    switch (status) {
    case StoreParticipantStatus::pending:
        return Participant::Status::pending;
    case StoreParticipantStatus::accepted:
        return Participant::Status::accepted;
    case StoreParticipantStatus::declined:
        return Participant::Status::declined;
    case StoreParticipantStatus::tentative:
        return Participant::Status::tentative;
    case StoreParticipantStatus::delegated:
        return Participant::Status::delegated;
    case StoreParticipantStatus::completed:
        return Participant::Status::completed;
    case StoreParticipantStatus::inProcess:
        return Participant::Status::inProcess;
    case StoreParticipantStatus::unknown:
        break;
    }
    return Participant::Status::unknown;
}

QList<Alarm> mapAlarms(const QList<StoreAlarm>& alarms)
{
    QList<Alarm> result;
    result.reserve(alarms.size());
    for (const StoreAlarm& alarm : alarms)
        result << EventStoreActor::mapAlarm(alarm);
    return result;
}

QList<StoreAlarm> mapAlarms(const QList<Alarm>& alarms)
{
    QList<StoreAlarm> result;
    result.reserve(alarms.size());
    for (const Alarm& alarm : alarms)
        result << EventStoreActor::mapAlarm(alarm);
    return result;
}

std::optional<RecurrenceRule> mapRule(const std::optional<StoreRecurrence>& rule)
{
    if (!rule)
        return std::nullopt;
    return EventStoreActor::mapRecurrence(*rule);
}

std::optional<StoreRecurrence> mapRule(const std::optional<RecurrenceRule>& rule)
{
    if (!rule)
        return std::nullopt;
    return EventStoreActor::mapRecurrence(*rule);
}

std::optional<QString> knownZone(const std::optional<QString>& identifier)
{
    if (!identifier || !QTimeZone::isTimeZoneIdAvailable(identifier->toUtf8()))
        return std::nullopt;
    return identifier;
}

StoreEventDraft storeDraft(const EventDraft& draft)
{
    // Every field by name: one added to the draft does not compile here
    // until it is written too.
    const auto& [title, calendarID, start, end, isAllDay, timeZoneIdentifier, location, url, notes, alarms, recurrence, availability]
        = draft;
    StoreEventDraft result;
    result.calendarId = calendarID;
    result.title = title;
    result.isAllDay = isAllDay;
    result.start = start;
    result.end = end;
    result.timeZoneId = knownZone(timeZoneIdentifier);
    result.location = location;
    result.url = textOf(url);
    result.notes = notes;
    result.alarms = mapAlarms(alarms);
    result.availability = mapAvailability(availability);
    result.recurrence = mapRule(recurrence);
    return result;
}

StoreReminderDraft storeDraft(const ReminderDraft& draft, const QTimeZone& zone)
{
    // Every field by name, as for events. Flag, tags and parent are written
    // by the reminders provider's own calls.
    const auto& [title, listID, notes, url, due, start, priority, recurrence, alarms, isFlagged, tags, parentID] = draft;
    Q_UNUSED(isFlagged);
    Q_UNUSED(tags);
    Q_UNUSED(parentID);
    StoreReminderDraft result;
    result.listId = listID;
    result.title = title;
    result.notes = notes;
    result.url = textOf(url);
    result.priority = eventKitPriority(priority);
    if (due)
        result.due = EventStoreActor::mapDue(*due, zone);
    if (start)
        result.start = EventStoreActor::mapDue(*start, zone);
    result.alarms = mapAlarms(alarms);
    result.recurrence = mapRule(recurrence);
    return result;
}

StoreSpan storeSpan(EventSpan span)
{
    return span == EventSpan::futureEvents ? StoreSpan::futureEvents : StoreSpan::thisEvent;
}

ProviderError providerError(const CalendarStoreError& error)
{
    switch (error.kind()) {
    case CalendarStoreError::Kind::notAuthorized:
        return ProviderError::notAuthorized();
    case CalendarStoreError::Kind::notFound:
        return ProviderError::notFound();
    case CalendarStoreError::Kind::readOnly:
        return ProviderError::readOnlyCalendar();
    case CalendarStoreError::Kind::invalid:
        return ProviderError::invalidDraft(error.errorDescription());
    case CalendarStoreError::Kind::taken:
        return ProviderError::conflict();
    case CalendarStoreError::Kind::io:
        break;
    }
    return ProviderError::underlying(error.errorDescription());
}

// Awaits a store call and rethrows its failure as the ProviderError callers
// expect (not authorized, not found, read-only calendar, invalid draft with
// the store's sentence, or underlying with it).
template<class T> QCoro::Task<T> mapped(QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            T result = co_await std::move(task);
            co_return result;
        }
    } catch (const CalendarStoreError& error) {
        throw providerError(error);
    }
}

StoreEventRef refOf(const EventID& id)
{
    // The external identifier never takes part in finding an occurrence.
    return StoreEventRef { id.calendarItemIdentifier, id.occurrenceStart };
}

} // namespace

EventStoreActor::EventStoreActor(CalendarStore& store, QTimeZone localZone, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_zone(std::move(localZone))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kChangePause);
    connect(&m_pause, &QTimer::timeout, this, &EventStoreActor::pauseEnded);
    connect(&m_store, &CalendarStore::changed, this, [this] { storeChanged(); });
    // A decision recorded elsewhere (the tour asks the consent store itself)
    // reaches every follower as one made here would.
    connect(&m_store, &CalendarStore::accessChanged, this, [this](StoreEntity kind) {
        accessChanged(kind == StoreEntity::events ? CalendarEntity::event : CalendarEntity::reminder,
            m_store.accessStatus(kind) == ConsentStatus::granted);
    });
}

EventStoreActor::~EventStoreActor() = default;

EventStoreActor& EventStoreActor::shared()
{
    static EventStoreActor* instance = new EventStoreActor(CalendarStore::shared());
    return *instance;
}

CalendarStore& EventStoreActor::store() const
{
    return m_store;
}

ProviderAuthorization EventStoreActor::authorizationStatus(CalendarEntity entity) const
{
    const StoreEntity kind = kindOf(entity);
    if (m_store.accessStatus(kind) == ConsentStatus::granted)
        return ProviderAuthorization::fullAccess;
    const ProviderAuthorization mapped
        = m_store.accessStatus(kind) == ConsentStatus::denied ? ProviderAuthorization::denied : ProviderAuthorization::notDetermined;
    std::lock_guard lock(gGrantedMutex);
    return gGrantedThisLaunch.contains(kind) ? ProviderAuthorization::fullAccess : mapped;
}

QCoro::Task<bool> EventStoreActor::requestFullAccessToEvents()
{
    const bool granted = co_await requestFullAccess(CalendarEntity::event);
    co_return granted;
}

QCoro::Task<bool> EventStoreActor::requestFullAccessToReminders()
{
    const bool granted = co_await requestFullAccess(CalendarEntity::reminder);
    co_return granted;
}

QCoro::Task<bool> EventStoreActor::requestFullAccess(CalendarEntity entity)
{
    // A failed request throws before anything changes here.
    const bool granted = co_await mapped(m_store.requestAccess(kindOf(entity)));
    accessChanged(entity, granted);
    co_return granted;
}

void EventStoreActor::accessRevoked(CalendarEntity entity)
{
    m_store.revokeAccess(kindOf(entity));
    accessChanged(entity, false);
}

void EventStoreActor::accessChanged(CalendarEntity entity, bool granted)
{
    // A request made here is heard twice, from the request and from the
    // consent store it wrote to, in either order: it is announced once.
    const auto known = m_knownAccess.constFind(entity);
    const bool announced = known != m_knownAccess.constEnd() && *known == granted;
    m_knownAccess.insert(entity, granted);
    {
        std::lock_guard lock(gGrantedMutex);
        if (granted)
            gGrantedThisLaunch.insert(kindOf(entity));
        else
            gGrantedThisLaunch.remove(kindOf(entity));
    }
    // The store keeps nothing read under the old access, so there is nothing
    // to drop; every stream hears of the change at once.
    if (!announced)
        m_broadcaster.emitChange();
}

void EventStoreActor::resetGrantedThisLaunch()
{
    std::lock_guard lock(gGrantedMutex);
    gGrantedThisLaunch.clear();
}

void EventStoreActor::storeChanged()
{
    if (m_pause.isActive()) {
        ++m_queuedNotices;
        return;
    }
    m_broadcaster.emitChange();
    m_pause.start();
}

void EventStoreActor::pauseEnded()
{
    if (m_queuedNotices == 0)
        return;
    --m_queuedNotices;
    m_broadcaster.emitChange();
    m_pause.start();
}

ChangeStream EventStoreActor::changes()
{
    return m_broadcaster.subscribe();
}

// Calendars and lists

QCoro::Task<QList<CalendarSummary>> EventStoreActor::calendarSummaries(CalendarEntity entity)
{
    const QList<CalendarCollection> found = co_await mapped(m_store.collections(kindOf(entity)));
    QList<CalendarSummary> result;
    result.reserve(found.size());
    for (const CalendarCollection& c : found)
        result << mapCalendar(c, entity);
    co_return result;
}

QCoro::Task<std::optional<QString>> EventStoreActor::defaultCalendarID()
{
    std::optional<QString> id = co_await mapped(m_store.defaultCollectionId(StoreEntity::events));
    co_return id;
}

QCoro::Task<std::optional<QString>> EventStoreActor::defaultListID(DefaultCollectionUse use)
{
    std::optional<QString> id = co_await mapped(m_store.defaultCollectionId(StoreEntity::reminders, use));
    co_return id;
}

QCoro::Task<CalendarSummary> EventStoreActor::createCalendar(
    QString title, CalendarEntity entity, std::optional<QString> colorHex, std::optional<QString> sourceID)
{
    // Unreadable colour text is ignored: the calendar keeps the store's colour.
    std::optional<QString> color;
    if (colorHex)
        color = parsedColor(*colorHex);
    const CalendarCollection made = co_await mapped(m_store.createCollection(std::move(title), kindOf(entity), color, std::move(sourceID)));
    co_return mapCalendar(made, entity);
}

QCoro::Task<std::optional<CalendarSummary>> EventStoreActor::calendarSummary(QString id, CalendarEntity entity)
{
    const std::optional<CalendarCollection> found = co_await mapped(m_store.collection(std::move(id), kindOf(entity)));
    std::optional<CalendarSummary> result;
    const bool holds = found && (entity == CalendarEntity::event ? found->holdsEvents : found->holdsReminders);
    if (holds)
        result = mapCalendar(*found, entity);
    co_return result;
}

QCoro::Task<CalendarSummary> EventStoreActor::renameCalendar(QString id, QString title)
{
    const CalendarCollection renamed = co_await mapped(m_store.renameCollection(std::move(id), std::move(title)));
    co_return mapCalendar(renamed, renamed.holdsEvents ? CalendarEntity::event : CalendarEntity::reminder);
}

QCoro::Task<void> EventStoreActor::deleteCalendar(QString id)
{
    co_await mapped(m_store.deleteCollection(std::move(id)));
}

QCoro::Task<CalendarSummary> EventStoreActor::restoreDeletedCalendar(QString id)
{
    const CalendarCollection restored = co_await mapped(m_store.restoreDeletedCollection(std::move(id)));
    co_return mapCalendar(restored, restored.holdsEvents ? CalendarEntity::event : CalendarEntity::reminder);
}

CalendarSummary EventStoreActor::mapCalendar(const CalendarCollection& collection, CalendarEntity entity)
{
    CalendarSummary summary;
    summary.id = collection.id;
    summary.title = collection.title;
    summary.colorHex = colorText(collection.colorHex);
    summary.source = CalendarSourceSummary { collection.source.id, collection.source.title };
    summary.entity = entity;
    summary.allowsContentModifications = !collection.readOnly;
    summary.unreadableFiles = collection.unreadable;
    return summary;
}

std::optional<QString> EventStoreActor::parsedColor(const QString& text)
{
    return normalizedColorHex(text);
}

QString EventStoreActor::colorText(const std::optional<QString>& colorHex)
{
    if (!colorHex)
        return QStringLiteral("#000000");
    return parsedColor(*colorHex).value_or(QStringLiteral("#000000"));
}

// Events

template<class Event> CalendarEvent EventStoreActor::mapOwnParts(Event&& e)
{
    // Each field is taken once: moved from an rvalue, copied from a constant.
    CalendarEvent event;
    event.id.calendarItemIdentifier = std::forward<Event>(e).identifier;
    if (e.isRecurring)
        event.id.occurrenceStart = std::forward<Event>(e).occurrenceDate;
    event.title = std::forward<Event>(e).title;
    event.calendarID = std::forward<Event>(e).calendarId;
    event.start = std::forward<Event>(e).start;
    event.end = std::forward<Event>(e).end;
    event.isAllDay = e.isAllDay;
    event.timeZoneIdentifier = std::forward<Event>(e).timeZoneId;
    event.location = std::forward<Event>(e).location;
    event.notes = std::forward<Event>(e).notes;
    event.isDetached = e.isDetached;
    event.availability = mapAvailability(e.availability);
    event.status = mapStatus(e.status);
    event.creationDate = std::forward<Event>(e).created;
    event.lastModifiedDate = std::forward<Event>(e).lastModified;
    return event;
}

QCoro::Task<QList<CalendarEvent>> EventStoreActor::events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs)
{
    QList<StoreEvent> found = co_await mapped(m_store.events(std::move(start), std::move(end), std::move(calendarIDs)));
    // The store hands out a list of its own unless it answers from one item's
    // kept occurrences, which it shares: an unshared list gives up each
    // occurrence's own fields instead of copying them.
    const bool owned = found.isDetached();
    QList<CalendarEvent> result;
    result.reserve(found.size());
    // The occurrences of one repeating item carry its rule, link, alarms and
    // people alike: those are mapped once, for the item's first occurrence,
    // and shared (implicitly) with every later one that has the same values.
    // The store gives all occurrences of an item one identifier string, so
    // its storage finds the item without hashing its text; two copies of one
    // identifier only miss a chance to share.
    QHash<const QChar*, qsizetype> firstOfItem;
    // Read through a constant view: a write access to the shared list would
    // copy it whole and drop this call's hold on the occurrences it reads.
    const QList<StoreEvent>& occurrences = found;
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        const StoreEvent& e = occurrences[i];
        std::optional<qsizetype> sibling;
        if (e.isRecurring) {
            const QChar* item = e.identifier.constData();
            const auto first = firstOfItem.constFind(item);
            if (first == firstOfItem.constEnd())
                firstOfItem.insert(item, result.size());
            else if (sharesItemParts(occurrences[*first], e))
                sibling = *first;
        }
        CalendarEvent event = owned ? mapOwnParts(std::move(found[i])) : mapOwnParts(e);
        if (sibling)
            takeItemParts(event, result[*sibling]);
        else
            mapItemParts(event, e);
        result << std::move(event);
    }
    // The store answers by start already; the order is only checked, so a
    // month of occurrences is not sorted a second time.
    const auto byStart = [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; };
    if (!std::is_sorted(result.cbegin(), result.cend(), byStart))
        std::stable_sort(result.begin(), result.end(), byStart);
    co_return result;
}

QCoro::Task<std::optional<CalendarEvent>> EventStoreActor::event(EventID id)
{
    const std::optional<StoreEvent> found = co_await mapped(m_store.event(refOf(id)));
    std::optional<CalendarEvent> result;
    if (found)
        result = mapEvent(*found);
    co_return result;
}

QCoro::Task<CalendarEvent> EventStoreActor::createEvent(EventDraft draft)
{
    const StoreEvent saved = co_await mapped(m_store.createEvent(storeDraft(draft)));
    co_return mapEvent(saved);
}

QCoro::Task<CalendarEvent> EventStoreActor::updateEvent(EventID id, EventDraft draft, EventSpan span)
{
    const StoreEventRef ref = refOf(id);
    const std::optional<StoreEvent> existing = co_await mapped(m_store.event(ref));
    if (!existing)
        throw ProviderError::notFound();
    const StoreEvent saved = co_await mapped(m_store.updateEvent(ref, storeDraftOver(*existing, draft), storeSpan(span)));
    co_return mapEvent(saved);
}

QCoro::Task<CalendarEvent> EventStoreActor::updateEventOver(EventID id, EventDraft draft, DraftRebase<EventDraft> rebase, EventSpan span)
{
    // Only the calendar of the first draft counts: where the store looks first.
    StoreEventRebase overStored = [rebase = std::move(rebase)](const StoreEvent& stored) {
        return storeDraftOver(stored, rebase(EventDraft::from(mapEvent(stored))));
    };
    const StoreEvent saved = co_await mapped(m_store.updateEvent(refOf(id), storeDraft(draft), storeSpan(span), std::move(overStored)));
    co_return mapEvent(saved);
}

StoreEventDraft EventStoreActor::storeDraftOver(const StoreEvent& existing, const EventDraft& draft)
{
    StoreEventDraft written = storeDraft(draft);
    // The event's own calendar is not looked up again.
    if (written.calendarId == existing.calendarId)
        written.calendarId.reset();
    // A repetition the edit left as it was is written back as stored: the
    // store then sees no change to it (an edit of one occurrence stays one),
    // and a rule the core model cannot hold survives. Any change writes the
    // rule the draft says; so does a change between all-day and timed,
    // whose end date takes the other form.
    if (existing.recurrence && draft.isAllDay == existing.isAllDay) {
        const RecurrenceRule current = mapRecurrence(*existing.recurrence);
        if (draft.recurrence == current) {
            written.keepRecurrence = true;
            written.recurrence = existing.recurrence;
        }
    }
    return written;
}

QCoro::Task<void> EventStoreActor::deleteEvent(EventID id, EventSpan span)
{
    co_await mapped(m_store.deleteEvent(refOf(id), storeSpan(span)));
}

QCoro::Task<CalendarEvent> EventStoreActor::restoreOccurrence(EventID id)
{
    const StoreEvent restored = co_await mapped(m_store.restoreOccurrence(refOf(id)));
    co_return mapEvent(restored);
}

QCoro::Task<CalendarEvent> EventStoreActor::revertOccurrence(EventID id)
{
    const StoreEvent reverted = co_await mapped(m_store.revertOccurrence(refOf(id)));
    co_return mapEvent(reverted);
}

QCoro::Task<CalendarEvent> EventStoreActor::rejoinSeries(EventID first, EventID second)
{
    const StoreEvent rejoined = co_await mapped(m_store.rejoinSeries(refOf(first), refOf(second)));
    co_return mapEvent(rejoined);
}

QCoro::Task<CalendarEvent> EventStoreActor::restoreDeletedEvent(EventID id)
{
    const StoreEvent restored = co_await mapped(m_store.restoreDeletedEvent(refOf(id)));
    co_return mapEvent(restored);
}

CalendarEvent EventStoreActor::mapEvent(const StoreEvent& e)
{
    CalendarEvent event = mapOwnParts(e);
    mapItemParts(event, e);
    return event;
}

void EventStoreActor::mapItemParts(CalendarEvent& event, const StoreEvent& e)
{
    event.url = urlOf(e.url);
    event.alarms = mapAlarms(e.alarms);
    event.recurrence = mapRule(e.recurrence);
    for (const StoreParticipant& attendee : e.attendees)
        event.attendees << mapParticipant(attendee);
    if (e.organizer)
        event.organizer = mapParticipant(*e.organizer);
}

void EventStoreActor::takeItemParts(CalendarEvent& event, const CalendarEvent& sibling)
{
    event.url = sibling.url;
    event.alarms = sibling.alarms;
    event.recurrence = sibling.recurrence;
    event.attendees = sibling.attendees;
    event.organizer = sibling.organizer;
}

bool EventStoreActor::sharesItemParts(const StoreEvent& a, const StoreEvent& b)
{
    return a.url == b.url && a.alarms == b.alarms && a.recurrence == b.recurrence && a.attendees == b.attendees
        && a.organizer == b.organizer;
}

Participant EventStoreActor::mapParticipant(const StoreParticipant& p)
{
    Participant participant;
    participant.name = p.name;
    const QUrl uri(p.uri);
    if (uri.scheme() == QLatin1String("mailto")) {
        QString address = p.uri;
        // Schemes compare without case ("MAILTO:", "Mailto:"): the prefix goes whatever its case.
        participant.email = address.remove(QStringLiteral("mailto:"), Qt::CaseInsensitive);
    }
    participant.role = mapRole(p.role);
    participant.status = mapParticipantStatus(p.status);
    // The files say nothing of which attendee is the user.
    participant.isCurrentUser = false;
    return participant;
}

Alarm EventStoreActor::mapAlarm(const StoreAlarm& alarm)
{
    if (alarm.absolute)
        return Alarm::absolute(*alarm.absolute);
    return Alarm::relative(static_cast<double>(alarm.relativeSeconds));
}

StoreAlarm EventStoreActor::mapAlarm(const Alarm& alarm)
{
    if (const auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value))
        return StoreAlarm { absolute->date, 0 };
    const double offset = std::get<Alarm::Relative>(alarm.value).offset;
    return StoreAlarm { std::nullopt, static_cast<qint64>(std::llround(offset)) };
}

RecurrenceRule EventStoreActor::mapRecurrence(const StoreRecurrence& rule)
{
    RecurrenceRule result;
    switch (rule.frequency) {
    case StoreFrequency::daily:
        result.frequency = RecurrenceRule::Frequency::daily;
        break;
    case StoreFrequency::weekly:
        result.frequency = RecurrenceRule::Frequency::weekly;
        break;
    case StoreFrequency::monthly:
        result.frequency = RecurrenceRule::Frequency::monthly;
        break;
    case StoreFrequency::yearly:
        result.frequency = RecurrenceRule::Frequency::yearly;
        break;
    }
    result.interval = rule.interval >= 2 ? rule.interval : 1;
    bool unsupported = rule.hasExtraRules;
    for (const StoreWeekday& day : rule.daysOfWeek) {
        if (day.weekNumber != 0) {
            unsupported = true;
            continue;
        }
        if (day.day >= 1 && day.day <= 7)
            result.daysOfWeek << static_cast<Weekday>(day.day);
    }
    std::stable_sort(result.daysOfWeek.begin(), result.daysOfWeek.end());
    // The model's days are the days of a weekly rule, and the writer drops
    // them for any other frequency: a daily or monthly rule naming weekdays
    // ("weekdays only", "every Monday of the month") has more than it can
    // hold, so it is flagged and kept as stored rather than read as plain
    // "daily" and written back as every day.
    if (rule.frequency != StoreFrequency::weekly && !rule.daysOfWeek.isEmpty())
        unsupported = true;
    if (rule.until)
        result.end = RecurrenceRule::End::until(*rule.until);
    else if (rule.count)
        result.end = RecurrenceRule::End::count(*rule.count);
    else
        result.end = RecurrenceRule::End::never();
    unsupported = unsupported || !rule.daysOfMonth.isEmpty() || !rule.monthsOfYear.isEmpty() || !rule.weeksOfYear.isEmpty()
        || !rule.daysOfYear.isEmpty() || !rule.setPositions.isEmpty();
    result.hasUnsupportedFields = unsupported;
    return result;
}

StoreRecurrence EventStoreActor::mapRecurrence(const RecurrenceRule& rule)
{
    StoreRecurrence result;
    switch (rule.frequency) {
    case RecurrenceRule::Frequency::daily:
        result.frequency = StoreFrequency::daily;
        break;
    case RecurrenceRule::Frequency::weekly:
        result.frequency = StoreFrequency::weekly;
        break;
    case RecurrenceRule::Frequency::monthly:
        result.frequency = StoreFrequency::monthly;
        break;
    case RecurrenceRule::Frequency::yearly:
        result.frequency = StoreFrequency::yearly;
        break;
    }
    result.interval = static_cast<int>(std::clamp<qint64>(rule.interval, 1, std::numeric_limits<int>::max()));
    // Weekdays belong to weekly rules only; other frequencies drop them.
    if (rule.frequency == RecurrenceRule::Frequency::weekly) {
        for (Weekday day : rule.daysOfWeek)
            result.daysOfWeek << StoreWeekday { static_cast<int>(day), 0 };
    }
    if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&rule.end.value))
        result.until = until->date;
    else if (const auto* count = std::get_if<RecurrenceRule::End::Count>(&rule.end.value))
        result.count = static_cast<int>(std::clamp<qint64>(count->count, 1, std::numeric_limits<int>::max()));
    return result;
}

// Reminders

QCoro::Task<QList<Reminder>> EventStoreActor::fetchReminders(ReminderQuery query)
{
    const QList<StoreReminder> found = co_await mapped(m_store.reminders(mapQuery(query)));
    QList<Reminder> result;
    result.reserve(found.size());
    for (const StoreReminder& r : found)
        result << mapReminder(r, m_zone);
    co_return result;
}

QCoro::Task<std::optional<Reminder>> EventStoreActor::reminder(ReminderID id)
{
    const std::optional<StoreReminder> found = co_await mapped(m_store.reminder(id.calendarItemIdentifier));
    std::optional<Reminder> result;
    if (found)
        result = mapReminder(*found, m_zone);
    co_return result;
}

QCoro::Task<Reminder> EventStoreActor::createReminder(ReminderDraft draft)
{
    const StoreReminder saved = co_await mapped(m_store.createReminder(storeDraft(draft, m_zone)));
    co_return mapReminder(saved, m_zone);
}

QCoro::Task<Reminder> EventStoreActor::updateReminder(ReminderID id, ReminderDraft draft)
{
    StoreReminderDraft written = storeDraft(draft, m_zone);
    // As for events: a repetition the edit left as it was goes back as
    // stored, so the parts the core model cannot hold (a "last Friday"
    // monthly rule) survive a rename.
    if (draft.recurrence) {
        const std::optional<StoreReminder> existing = co_await mapped(m_store.reminder(id.calendarItemIdentifier));
        if (existing)
            keepStoredRecurrence(written, draft, *existing);
    }
    const StoreReminder saved = co_await mapped(m_store.updateReminder(id.calendarItemIdentifier, std::move(written)));
    co_return mapReminder(saved, m_zone);
}

QCoro::Task<Reminder> EventStoreActor::updateReminderOver(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft> rebase)
{
    StoreReminderRebase overStored = [rebase = std::move(rebase), zone = m_zone](const StoreReminder& stored) {
        const ReminderDraft merged = rebase(ReminderDraft::from(mapReminder(stored, zone)));
        StoreReminderDraft written = storeDraft(merged, zone);
        keepStoredRecurrence(written, merged, stored);
        return written;
    };
    const StoreReminder saved
        = co_await mapped(m_store.updateReminder(id.calendarItemIdentifier, storeDraft(draft, m_zone), std::move(overStored)));
    co_return mapReminder(saved, m_zone);
}

void EventStoreActor::keepStoredRecurrence(StoreReminderDraft& written, const ReminderDraft& draft, const StoreReminder& existing)
{
    if (draft.recurrence && existing.recurrence && mapRecurrence(*existing.recurrence) == *draft.recurrence)
        written.recurrence = existing.recurrence;
}

QCoro::Task<Reminder> EventStoreActor::setCompleted(ReminderID id, bool completed)
{
    const StoreReminder saved = co_await mapped(m_store.setCompleted(id.calendarItemIdentifier, completed));
    co_return mapReminder(saved, m_zone);
}

QCoro::Task<void> EventStoreActor::deleteReminder(ReminderID id)
{
    co_await mapped(m_store.deleteReminder(id.calendarItemIdentifier));
}

QCoro::Task<Reminder> EventStoreActor::restoreDeletedReminder(ReminderID id)
{
    const StoreReminder restored = co_await mapped(m_store.restoreDeletedReminder(id.calendarItemIdentifier));
    co_return mapReminder(restored, m_zone);
}

Reminder EventStoreActor::mapReminder(const StoreReminder& r, const QTimeZone& zone)
{
    Reminder reminder;
    reminder.id = ReminderID { r.identifier, std::nullopt };
    reminder.title = r.title;
    reminder.listID = r.listId;
    reminder.notes = r.notes;
    reminder.url = urlOf(r.url);
    if (r.due)
        reminder.due = mapDue(*r.due, zone);
    if (r.start)
        reminder.start = mapDue(*r.start, zone);
    reminder.priority = reminderPriorityFromEventKit(r.priority);
    reminder.isCompleted = r.isCompleted;
    reminder.completionDate = r.completionDate;
    reminder.recurrence = mapRule(r.recurrence);
    reminder.alarms = mapAlarms(r.alarms);
    reminder.creationDate = r.created;
    reminder.lastModifiedDate = r.lastModified;
    // Flag, tags and parent are the reminders provider's to add.
    reminder.isFlagged = false;
    reminder.tags.clear();
    reminder.parentID.reset();
    return reminder;
}

std::optional<ReminderDue> EventStoreActor::mapDue(const StoreDateComponents& components, const QTimeZone& zone)
{
    if (!components.date.isValid())
        return std::nullopt;
    if (!components.time)
        return ReminderDue::date(LocalDate { components.date.year(), components.date.month(), components.date.day() });
    if (components.instant)
        return ReminderDue::dateTime(components.instant->toUTC());
    const QDateTime local(components.date, *components.time, zone);
    if (!local.isValid())
        return std::nullopt;
    return ReminderDue::dateTime(local.toUTC());
}

StoreDateComponents EventStoreActor::mapDue(const ReminderDue& due, const QTimeZone& zone)
{
    if (const LocalDate* day = due.asDate())
        return StoreDateComponents { QDate(int(day->year), int(day->month), int(day->day)), std::nullopt, std::nullopt };
    const QDateTime local = due.asDateTime()->toTimeZone(zone);
    const QTime time = local.time();
    return StoreDateComponents { local.date(), QTime(time.hour(), time.minute(), time.second()), std::nullopt };
}

StoreReminderQuery EventStoreActor::mapQuery(const ReminderQuery& query)
{
    StoreReminderQuery result;
    result.listIds = query.listIDs();
    if (const auto* incomplete = std::get_if<ReminderQuery::Incomplete>(&query.value)) {
        result.kind = StoreReminderQuery::Kind::incomplete;
        result.from = incomplete->dueFrom;
        result.to = incomplete->dueTo;
    } else if (const auto* completed = std::get_if<ReminderQuery::Completed>(&query.value)) {
        result.kind = StoreReminderQuery::Kind::completed;
        result.from = completed->from;
        result.to = completed->to;
    } else {
        result.kind = StoreReminderQuery::Kind::all;
    }
    return result;
}

} // namespace vantle

#include "moc_EventStoreActor.cpp"
