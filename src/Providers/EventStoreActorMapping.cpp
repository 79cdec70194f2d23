/*
 * Translates between the calendar store's values and the core model's, in both directions, using
 * nothing but the arguments and the system's time zone list. Store answers are read through the
 * map functions into core values, while drafts go out through the two storeDraft overloads, which
 * lean on the same helpers. The two directions are not exact inverses: a stored repetition can
 * hold more than RecurrenceRule does, so reading flags what was left out and writing starts from
 * an empty rule. Callers that edit a stored item therefore compare the mapped rule with the
 * draft's and put the stored one back when they agree.
 */
#include "Providers/EventStoreActor.h"

#include "CoreModels/Alarm.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/ReminderPriority.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "Providers/EventStoreActor_p.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantle {

namespace {

// Writes the percent-encoded form, so a space in a path leaves as %20 and the text is plain ASCII.
// An absent link stays absent rather than becoming an empty string.
std::optional<QString> textOf(const std::optional<QUrl>& url)
{
    if (!url)
        return std::nullopt;
    return url->toString(QUrl::FullyEncoded);
}

// The switch has no default label, so a compiler can warn when the store gains a role that is not
// handled here. Whatever matches no returning case ends as unknown.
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

// Drops an identifier that Qt's time zone list on this machine does not have, so the store is
// handed either a zone that can be resolved or none. Only event drafts pass through it; a zone
// read from the store is not checked.
std::optional<QString> knownZone(const std::optional<QString>& identifier)
{
    if (!identifier || !QTimeZone::isTimeZoneIdAvailable(identifier->toUtf8()))
        return std::nullopt;
    return identifier;
}

} // namespace

namespace detail {

// Absent, empty and unparsable text all come back as no link, so a bad stored link does not stop
// the rest of the item from being read.
std::optional<QUrl> urlOf(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    QUrl url(*text);
    if (!url.isValid())
        return std::nullopt;
    return url;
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

// Alarms are mapped one for one and in order, with no filtering or merging of duplicates.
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

// An absent rule stays absent, meaning the item has no repetition; the conversion itself is
// mapRecurrence's.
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

// Builds the whole store draft from the core draft alone, so it knows nothing of the event being
// replaced. For an edit, storeDraftOver runs afterwards on the result to clear an unchanged
// calendar and to put back an unchanged stored rule.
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

// The zone decides which calendar day and wall clock time an exact due or start moment is written
// as. It has to be the zone mapReminder reads with, or the moment shifts on the way back.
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

// Anything other than futureEvents narrows to the single event.
StoreSpan storeSpan(EventSpan span)
{
    return span == EventSpan::futureEvents ? StoreSpan::futureEvents : StoreSpan::thisEvent;
}

// Passed by address to rethrownMapped, so it decides what each failed store call looks like to
// callers. Only the invalid and io kinds carry the store's own sentence along; the others are told
// apart by their kind alone.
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

// Identifiers made by mapOwnParts carry an occurrence start only for repeating events, so handing
// one back here names that occurrence, or the plain event when there is none.
StoreEventRef refOf(const EventID& id)
{
    // The external identifier never takes part in finding an occurrence.
    return StoreEventRef { id.calendarItemIdentifier, id.occurrenceStart };
}

} // namespace detail

Participant EventStoreActor::mapParticipant(const StoreParticipant& p)
{
    Participant participant;
    participant.name = p.name;
    // QUrl lower-cases the scheme while parsing, which is why a plain comparison with the
    // lower-case name is enough. Any other scheme leaves the email unset, while name, role and
    // status are still filled in.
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

// An absolute date wins over the relative offset, so the offset stored beside a date is never
// looked at.
Alarm EventStoreActor::mapAlarm(const StoreAlarm& alarm)
{
    if (alarm.absolute)
        return Alarm::absolute(*alarm.absolute);
    return Alarm::relative(static_cast<double>(alarm.relativeSeconds));
}

// For an absolute alarm the offset is just a filler 0, ignored when the alarm is read again. A
// relative offset is rounded to whole seconds, halves away from zero: -90.5 becomes -91.
StoreAlarm EventStoreActor::mapAlarm(const Alarm& alarm)
{
    if (const auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value))
        return StoreAlarm { absolute->date, 0 };
    const double offset = std::get<Alarm::Relative>(alarm.value).offset;
    return StoreAlarm { std::nullopt, static_cast<qint64>(std::llround(offset)) };
}

// Reads what the core rule can hold and sets hasUnsupportedFields for parts it cannot. The result
// must depend only on the stored rule, because storeDraftOver and keepStoredRecurrence map it
// again to tell whether an edit touched the repetition.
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
    // An interval of 0 or below reads as 1, so the core rule always moves forward.
    result.interval = rule.interval >= 2 ? rule.interval : 1;
    bool unsupported = rule.hasExtraRules;
    for (const StoreWeekday& day : rule.daysOfWeek) {
        // A numbered weekday, such as the last one of its kind in a month, has no place in the
        // core rule. A monthly rule with only a day of week number -1 thus ends with no weekdays
        // and the flag set.
        if (day.weekNumber != 0) {
            unsupported = true;
            continue;
        }
        // The range check keeps the cast from producing a Weekday outside 1 to 7.
        if (day.day >= 1 && day.day <= 7)
            result.daysOfWeek << static_cast<Weekday>(day.day);
    }
    // Sorting hides the order the store listed the days in: 5, 2 and 2, 5 both read as 2, 5.
    // Duplicates stay.
    std::stable_sort(result.daysOfWeek.begin(), result.daysOfWeek.end());
    // The model's days are the days of a weekly rule, and the writer drops
    // them for any other frequency: a daily or monthly rule naming weekdays
    // ("weekdays only", "every Monday of the month") has more than it can
    // hold, so it is flagged and kept as stored rather than read as plain
    // "daily" and written back as every day.
    if (rule.frequency != StoreFrequency::weekly && !rule.daysOfWeek.isEmpty())
        unsupported = true;
    // The core rule has one end, so an end date takes precedence when a count is stored too.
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

// Writes only what the core rule holds; hasUnsupportedFields is not consulted. A flagged rule
// written this way loses its extra parts, which is why edits restore the stored rule when it is
// unchanged.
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
    // Clamped while still 64 bits wide, since narrowing first could wrap: 0 becomes 1 and
    // 5000000000 becomes 2147483647.
    result.interval = static_cast<int>(std::clamp<qint64>(rule.interval, 1, std::numeric_limits<int>::max()));
    // Weekdays belong to weekly rules only; other frequencies drop them.
    if (rule.frequency == RecurrenceRule::Frequency::weekly) {
        // Week number 0 marks a plain weekday, which the reading direction accepts without
        // flagging the rule.
        for (Weekday day : rule.daysOfWeek)
            result.daysOfWeek << StoreWeekday { static_cast<int>(day), 0 };
    }
    // A rule that never ends matches neither branch and leaves both until and count unset, which
    // reads back as never. A count is held between 1 and the largest int, like the interval.
    if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&rule.end.value))
        result.until = until->date;
    else if (const auto* count = std::get_if<RecurrenceRule::End::Count>(&rule.end.value))
        result.count = static_cast<int>(std::clamp<qint64>(count->count, 1, std::numeric_limits<int>::max()));
    return result;
}

} // namespace vantle
