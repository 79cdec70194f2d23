/*
 * Reads and edits the properties and alarms of libical components, and converts between them and
 * the store's own value types. Writers build a new property and either swap it into the place of
 * the old one or append it, freeing what they detach. Alarms are first normalised to an absolute
 * instant or to seconds from one anchor, and both listing and reconciling work on that form.
 * Readers use an empty optional for something absent, so callers can tell it from an empty value.
 */
#include "Platform/Calendars/ICalItem_p.h"

#include "Platform/Calendars/ICalItemProperties_p.h"
#include "Platform/Calendars/ICalPatch_p.h"
#include "Platform/Calendars/ICalText_p.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <mutex>

namespace vantle::ical {

QString fromUtf8(const char* text)
{
    // Null text gives a null QString, which still differs from an empty one under isNull().
    return text ? QString::fromUtf8(text) : QString();
}

void removeProperties(icalcomponent* component, icalproperty_kind kind)
{
    for (icalproperty* p : propertiesOf(component, kind)) {
        // Removing detaches the property and hands it back to us, so it has to be freed here.
        icalcomponent_remove_property(component, p);
        icalproperty_free(p);
    }
}

// Puts `fresh` (owned) where the first property of its kind stands, so a
// rewritten value keeps its place in the file; later ones of the kind go.
void replaceProperty(icalcomponent* component, icalproperty* fresh)
{
    const icalproperty_kind kind = icalproperty_isa(fresh);
    icalproperty* old = icalcomponent_get_first_property(component, kind);
    if (!old) {
        // The component takes ownership of `fresh` here; on the other path it is freed at the end.
        // Either way the caller must not use it afterwards.
        icalcomponent_add_property(component, fresh);
        return;
    }
    for (icalproperty* extra : propertiesOf(component, kind)) {
        if (extra != old) {
            icalcomponent_remove_property(component, extra);
            icalproperty_free(extra);
        }
    }
    // Old parameters such as TZID would misdescribe the new value, so they go first. The loop asks
    // for the first parameter again each time because the one it just held has been removed.
    while (icalparameter* parameter = icalproperty_get_first_parameter(old, ICAL_ANY_PARAMETER))
        icalproperty_remove_parameter_by_ref(old, parameter);
    // Parameters and value are cloned because `fresh` still owns its own and frees them with
    // itself.
    for (icalparameter* parameter = icalproperty_get_first_parameter(fresh, ICAL_ANY_PARAMETER); parameter;
         parameter = icalproperty_get_next_parameter(fresh, ICAL_ANY_PARAMETER))
        icalproperty_add_parameter(old, icalparameter_new_clone(parameter));
    icalproperty_set_value(old, icalvalue_new_clone(icalproperty_get_value(fresh)));
    icalproperty_free(fresh);
}

// Returns the first match, ignoring case, or null. The component keeps ownership of it.
icalproperty* xProperty(icalcomponent* component, const char* name)
{
    for (icalproperty* p : propertiesOf(component, ICAL_X_PROPERTY)) {
        if (const char* x = icalproperty_get_x_name(p); x && qstricmp(x, name) == 0)
            return p;
    }
    return nullptr;
}

// Removes each property of that name, then appends one new property if a value is given. Unlike
// replaceProperty, this does not keep the old position.
void setXProperty(icalcomponent* component, const char* name, const std::optional<QString>& value)
{
    for (icalproperty* p : propertiesOf(component, ICAL_X_PROPERTY)) {
        if (const char* x = icalproperty_get_x_name(p); x && qstricmp(x, name) == 0) {
            icalcomponent_remove_property(component, p);
            icalproperty_free(p);
        }
    }
    if (!value)
        return;
    icalproperty* p = icalproperty_new_x(value->toUtf8().constData());
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(component, p);
}

QString uidOf(icalcomponent* component)
{
    return fromUtf8(icalcomponent_get_uid(component));
}

// Strict order: two components that tie on all three keys give false both ways round. A higher
// SEQUENCE wins whatever the stamps say, and a component without one counts as 0.
bool supersedes(icalcomponent* a, icalcomponent* b)
{
    const int sequenceA = icalcomponent_get_sequence(a), sequenceB = icalcomponent_get_sequence(b);
    if (sequenceA != sequenceB)
        return sequenceA > sequenceB;
    // Then the later DTSTAMP, and of equal ones the later LAST-MODIFIED; a
    // stamp one of them lacks decides nothing.
    const auto order
        = [](icaltimetype x, icaltimetype y) { return icaltime_is_null_time(x) || icaltime_is_null_time(y) ? 0 : icaltime_compare(x, y); };
    if (const int byStamp = order(icalcomponent_get_dtstamp(a), icalcomponent_get_dtstamp(b)); byStamp != 0)
        return byStamp > 0;
    const auto lastModified = [](icalcomponent* c) {
        icalproperty* p = icalcomponent_get_first_property(c, ICAL_LASTMODIFIED_PROPERTY);
        return p ? icalproperty_get_lastmodified(p) : icaltime_null_time();
    };
    if (const int byChange = order(lastModified(a), lastModified(b)); byChange != 0)
        return byChange > 0;
    return false;
}

// In iCalendar, RECURRENCE-ID marks a component that stands for one occurrence of a series and not
// for the series itself.
bool hasRecurrenceId(icalcomponent* component)
{
    return icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

// The result is empty both when the property is absent and when its time cannot be resolved to a
// valid instant.
std::optional<QDateTime> instantProperty(icalcomponent* component, icalproperty_kind kind, const TimeContext& context)
{
    icalproperty* p = icalcomponent_get_first_property(component, kind);
    if (!p)
        return std::nullopt;
    const QDateTime instant = context.instant(propertyTime(p));
    if (!instant.isValid())
        return std::nullopt;
    return instant;
}

// The range is half-open: 09:00 to 10:00 does not overlap a range starting at 10:00. A zero-length
// item at exactly 10:00 does, which the general test would miss, hence the separate case.
bool overlaps(const QDateTime& start, const QDateTime& end, const QDateTime& from, const QDateTime& to)
{
    if (start == end)
        return start >= from && start < to;
    return end > from && start < to;
}

short encodeDay(const StoreWeekday& day)
{
    const int weekday = qBound(1, day.day, 7);
    const int position = qBound(-53, day.weekNumber, 53);
    // This is libical's packed by-day form, where the sign applies to the whole number: day 2 with
    // position -1 gives 2 + 8 = 10, stored as -10. Position 0 leaves the bare weekday. The bounds
    // keep the magnitude to 431 at most, which fits a short.
    const int magnitude = weekday + 8 * std::abs(position);
    return static_cast<short>(position < 0 ? -magnitude : magnitude);
}

namespace {

// An alarm as seconds from `anchor` (start or due). A relative trigger that
// counts from the other end is moved onto the anchor. None for an alarm
// without a usable trigger.
std::optional<StoreAlarm> alarmEntry(icalcomponent* alarm, qint64 otherEndOffset, bool anchorIsEnd)
{
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!trigger)
        return std::nullopt;
    const icaltriggertype value = icalproperty_get_trigger(trigger);
    StoreAlarm entry;
    if (!icaltime_is_null_time(value.time)) {
        const QDateTime at = TimeContext(nullptr, QTimeZone::utc()).instant(value.time, tzidOf(trigger));
        if (!at.isValid())
            return std::nullopt;
        entry.absolute = at;
    } else {
        entry.relativeSeconds = icaldurationtype_as_int(value.duration);
        // A trigger without RELATED counts from the start, which is the iCalendar default.
        bool relatedEnd = false;
        if (icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER))
            relatedEnd = icalparameter_get_related(related) == ICAL_RELATED_END;
        // otherEndOffset is the time from start to end in both cases. With 3600, a trigger 900
        // seconds before the end becomes 2700 from a start anchor, and one 900 seconds before the
        // start becomes -4500 from an end anchor.
        if (relatedEnd != anchorIsEnd)
            entry.relativeSeconds += anchorIsEnd ? -otherEndOffset : otherEndOffset;
    }
    return entry;
}

} // namespace

QList<StoreAlarm> alarmsOf(icalcomponent* component, qint64 otherEndOffset, bool anchorIsEnd)
{
    QList<StoreAlarm> result;
    for (icalcomponent* alarm : componentsOf(component, ICAL_VALARM_COMPONENT)) {
        if (auto entry = alarmEntry(alarm, otherEndOffset, anchorIsEnd))
            result << *entry;
    }
    return result;
}

// Makes the component's alarms the wanted ones while keeping every stored
// alarm that is still wanted exactly as it is (its UID, action, sound and
// acknowledgement); alarms whose trigger we cannot read are never ours to drop.
void reconcileAlarms(icalcomponent* component, const QList<StoreAlarm>& wanted, qint64 otherEndOffset, bool anchorIsEnd)
{
    QList<StoreAlarm> missing = wanted;
    for (icalcomponent* alarm : componentsOf(component, ICAL_VALARM_COMPONENT)) {
        const std::optional<StoreAlarm> entry = alarmEntry(alarm, otherEndOffset, anchorIsEnd);
        if (!entry)
            continue;
        // Each match uses up one wanted entry, so duplicates are paired one to one: of two equal
        // stored alarms with one wanted, the first stays and the second is removed.
        if (const qsizetype at = missing.indexOf(*entry); at >= 0) {
            missing.removeAt(at);
            continue;
        }
        icalcomponent_remove_component(component, alarm);
        icalcomponent_free(alarm);
    }
    for (const StoreAlarm& entry : std::as_const(missing)) {
        const bool relatedToEnd = anchorIsEnd;
        icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(alarm, icalproperty_new_description("Reminder"));
        icaltriggertype trigger;
        // Only one of the two fields is filled below. A null time is what marks the trigger as
        // relative, here and when alarmEntry reads it back.
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_null_duration();
        if (entry.absolute)
            trigger.time = utcTime(*entry.absolute);
        else
            trigger.duration = icaldurationtype_from_int(static_cast<int>(entry.relativeSeconds));
        icalproperty* p = icalproperty_new_trigger(trigger);
        // Without this parameter the duration would count from the start, and alarmEntry would
        // shift it by the offset on the next read, so it would no longer match.
        if (!entry.absolute && relatedToEnd)
            icalproperty_add_parameter(p, icalparameter_new_related(ICAL_RELATED_END));
        icalcomponent_add_property(alarm, p);
        icalcomponent_add_component(component, alarm);
    }
}

// A date gives only a date, and a floating time gives date and time without an instant. A UTC or
// zoned time gives an instant plus its date and time in the local zone, so 23:00 UTC read at two
// hours ahead falls on the next day at 01:00.
StoreDateComponents dateComponents(const PropertyTime& time, const TimeContext& context)
{
    StoreDateComponents result;
    if (time.isDate()) {
        result.date = toDate(time.time);
        return result;
    }
    if (time.isUtc() || !time.tzid.isEmpty()) {
        result.instant = context.instant(time);
        const QDateTime local = result.instant->toTimeZone(context.local());
        result.date = local.date();
        result.time = local.time();
        return result;
    }
    result.date = toDate(time.time);
    result.time = toTime(time.time);
    return result;
}

// Writes the date and, if present, the time as they stand; the instant is not consulted and no
// TZID is added. The property returned belongs to no component yet, so the caller owns it.
icalproperty* dateComponentsProperty(icalproperty_kind kind, const StoreDateComponents& value)
{
    icaltimetype t = dateOnly(value.date);
    if (value.time) {
        t.is_date = 0;
        t.hour = value.time->hour();
        t.minute = value.time->minute();
        t.second = value.time->second();
    }
    icalproperty* p = icalproperty_new(kind);
    icalproperty_set_value(p, t.is_date ? icalvalue_new_date(t) : icalvalue_new_datetime(t));
    return p;
}

std::optional<QString> textProperty(icalcomponent* component, icalproperty_kind kind)
{
    icalproperty* p = icalcomponent_get_first_property(component, kind);
    if (!p)
        return std::nullopt;
    icalvalue* value = icalproperty_get_value(p);
    if (!value)
        return std::nullopt;
    // Text is read directly because the string form used for other value types keeps iCalendar
    // escapes, such as a backslash before a comma.
    if (icalvalue_isa(value) == ICAL_TEXT_VALUE)
        return fromUtf8(icalvalue_get_text(value));
    return fromUtf8(icalproperty_get_value_as_string(p));
}

// No value deletes the property, while an empty string still writes one. Since replaceProperty
// does the writing, parameters on the old property are lost.
void setTextProperty(icalcomponent* component, icalproperty_kind kind, const std::optional<QString>& text)
{
    if (!text) {
        removeProperties(component, kind);
        return;
    }
    icalproperty* p = icalproperty_new(kind);
    // Held in a variable so that the buffer outlives the constData() pointer passed below.
    const QByteArray bytes = text->toUtf8();
    // URL takes a URI value in iCalendar, which is written without the escaping that text gets.
    if (kind == ICAL_URL_PROPERTY)
        icalproperty_set_value(p, icalvalue_new_uri(bytes.constData()));
    else
        icalproperty_set_value(p, icalvalue_new_text(bytes.constData()));
    replaceProperty(component, p);
}

} // namespace vantle::ical
