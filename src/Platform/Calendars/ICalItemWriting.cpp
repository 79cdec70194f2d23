/*
 * Edits a parsed iCalendar tree in place, writing drafts of events and reminders into it and
 * leaving properties with unchanged values alone. A series is a master component plus overrides
 * matched by RECURRENCE-ID, and the editing methods reach both through master() and overrides() on
 * the shared calendar tree. Times derived from an occurrence follow the form of the master's
 * DTSTART, which is why applyEvent writes the start before it builds a rule. applyEvent and
 * applyReminder return whether the schedule changed and leave DTSTAMP and SEQUENCE alone; stamp
 * writes those, and carryIntoOverrides calls it for the overrides it edits. truncateBefore cuts a
 * series at an occurrence, and untruncate brings the later part back from an earlier state.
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

namespace {

// A time written in the same form as `pattern` (a date, UTC, a TZID or
// floating), for RECURRENCE-ID and EXDATE, which must match DTSTART's form.
icalproperty* timeLike(
    icalproperty_kind kind, const PropertyTime& pattern, const QDateTime& instant, icalcomponent* calendar, const QTimeZone& local)
{
    // Each branch below assigns this, since the struct starts out unset.
    icaltimetype t;
    QString tzid;
    // The day is taken in the local zone, not in UTC: 23:00 UTC on the 10th with a local zone of
    // UTC+2 is written as the 11th.
    if (pattern.isDate()) {
        t = dateOnly(instant.toTimeZone(local).date());
    } else if (pattern.isUtc()) {
        t = utcTime(instant);
    } else if (!pattern.tzid.isEmpty()) {
        // Set in this branch alone, so date, UTC and floating values get no TZID parameter at the
        // end.
        tzid = pattern.tzid;
        if (auto zone = resolveZone(tzid)) {
            // A zone Qt can resolve comes first; a VTIMEZONE the calendar itself defines is the
            // second choice, for names that mean something inside this file alone.
            t = wallTime(instant, *zone);
        } else if (icaltimezone* custom = icalcomponent_get_timezone(calendar, tzid.toUtf8().constData())) {
            t = icaltime_from_timet_with_zone(instant.toSecsSinceEpoch(), 0, custom);
            // The fields already hold the wall clock of the custom zone. The zone is named by the
            // TZID parameter added below, so the value keeps no pointer to the calendar's
            // timezone.
            t.zone = nullptr;
        } else {
            t = wallTime(instant, local);
        }
    } else {
        t = wallTime(instant, local);
    }
    icalproperty* p = icalproperty_new(kind);
    // DATE and DATE-TIME are different value types in iCalendar, so the flag on the time picks the
    // constructor.
    icalproperty_set_value(p, t.is_date ? icalvalue_new_date(t) : icalvalue_new_datetime(t));
    if (!tzid.isEmpty())
        icalproperty_add_parameter(p, icalparameter_new_tzid(tzid.toUtf8().constData()));
    // Handed back unattached: it belongs to the caller until it is added to a component.
    return p;
}

// Turns a stored recurrence into an RRULE value. `start` has no part in the frequency or the BY
// lists; its form alone decides how UNTIL is written.
icalrecurrencetype ruleFrom(const StoreRecurrence& recurrence, const PropertyTime& start, const QTimeZone& local)
{
    icalrecurrencetype rule;
    // Must run before the fields are filled: it marks the BY parts as empty, including those no
    // line below writes, such as BYHOUR.
    icalrecurrencetype_clear(&rule);
    switch (recurrence.frequency) {
    case StoreFrequency::daily:
        rule.freq = ICAL_DAILY_RECURRENCE;
        break;
    case StoreFrequency::weekly:
        rule.freq = ICAL_WEEKLY_RECURRENCE;
        break;
    case StoreFrequency::monthly:
        rule.freq = ICAL_MONTHLY_RECURRENCE;
        break;
    case StoreFrequency::yearly:
        rule.freq = ICAL_YEARLY_RECURRENCE;
        break;
    }
    // The field is a short and an interval below 1 has no meaning: 0 becomes 1 and 5000 becomes
    // 1000.
    rule.interval = static_cast<short>(qBound(1, recurrence.interval, 1000));
    QList<int> days;
    for (const StoreWeekday& day : recurrence.daysOfWeek)
        days << encodeDay(day);
    writeArray(rule.by_day, days);
    writeArray(rule.by_month_day, recurrence.daysOfMonth);
    writeArray(rule.by_month, recurrence.monthsOfYear);
    writeArray(rule.by_week_no, recurrence.weeksOfYear);
    writeArray(rule.by_year_day, recurrence.daysOfYear);
    writeArray(rule.by_set_pos, recurrence.setPositions);
    // A rule may hold UNTIL or COUNT but not both, so an end date wins over a count. UNTIL is a
    // date for all-day starts, local wall time for floating ones, and UTC for starts in UTC or
    // with a TZID.
    if (recurrence.until) {
        if (start.isDate())
            rule.until = dateOnly(recurrence.until->toTimeZone(local).date());
        else if (start.tzid.isEmpty() && !start.isUtc())
            rule.until = wallTime(*recurrence.until, local);
        else
            rule.until = utcTime(*recurrence.until);
    } else if (recurrence.count) {
        // libical reads a count of 0 as no limit, so a stored 0 is raised to 1 rather than
        // producing an endless series.
        rule.count = qMax(1, *recurrence.count);
    }
    return rule;
}

} // namespace

// Makes sure the calendar defines the zone that a TZID parameter names. Calling it again for the
// same id adds nothing, since the first loop finds the definition by its TZID.
void ICalItem::ensureTimezone(const QString& ianaId)
{
    const QByteArray id = ianaId.toUtf8();
    for (icalcomponent* c = icalcomponent_get_first_component(m_calendar.get(), ICAL_VTIMEZONE_COMPONENT); c;
         c = icalcomponent_get_next_component(m_calendar.get(), ICAL_VTIMEZONE_COMPONENT)) {
        if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY); p && ianaId == fromUtf8(icalproperty_get_tzid(p)))
            return;
    }
    icaltimezone* builtin = icaltimezone_get_builtin_timezone(id.constData());
    if (!builtin)
        return; // readers resolve the IANA name themselves
    icalcomponent* zone = icaltimezone_get_component(builtin);
    if (!zone)
        return;
    // The built-in component belongs to libical's own zone table, so the calendar gets a clone it
    // can own and free.
    icalcomponent* copy = icalcomponent_new_clone(zone);
    // libical may give its built-in zones a prefixed TZID. The copy takes the plain id, which is
    // what applyEvent puts on DTSTART and DTEND and what the loop above looks for.
    if (icalproperty* p = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(p, id.constData());
    // Keep VTIMEZONEs ahead of the items, as most writers do.
    icalcomponent* firstItem = icalcomponent_get_first_real_component(m_calendar.get());
    icalcomponent_add_component(m_calendar.get(), copy);
    Q_UNUSED(firstItem)
}

// Marks a component as edited at `now`. For the master it also removes rival masters of the same
// UID; for an override the other components are left alone.
void ICalItem::stamp(icalcomponent* component, const QDateTime& now, bool bumpSequence)
{
    if (!component)
        return;
    // Other masters of this UID in the file are older versions of the one
    // edited. Left in, one stamped by a clock ahead of ours would read as the
    // later version again, and the edit would vanish.
    if (!hasRecurrenceId(component) && component == master()) {
        // Limited to components of the same kind, so editing an event leaves a to-do with the same
        // UID in place.
        for (icalcomponent* c : componentsOf(m_calendar.get(), icalcomponent_isa(component))) {
            if (c != component && !hasRecurrenceId(c) && uidOf(c) == m_uid) {
                // Removing only detaches the component from the calendar; its memory has to be
                // freed separately.
                icalcomponent_remove_component(m_calendar.get(), c);
                icalcomponent_free(c);
            }
        }
    }
    replaceProperty(component, icalproperty_new_dtstamp(utcTime(now)));
    replaceProperty(component, icalproperty_new_lastmodified(utcTime(now)));
    if (bumpSequence) {
        // No SEQUENCE reads as 0, so the first raise writes 1.
        int sequence = 1;
        // An existing number goes up by one, so 4 becomes 5.
        if (icalproperty* p = icalcomponent_get_first_property(component, ICAL_SEQUENCE_PROPERTY))
            sequence = icalproperty_get_sequence(p) + 1;
        replaceProperty(component, icalproperty_new_sequence(sequence));
    }
}

// Raises this item's master until it no longer loses to the master of `older`. Nothing is written
// when ours already wins or when either item has no master.
void ICalItem::stayAheadOf(const ICalItem& older)
{
    icalcomponent* main = master();
    icalcomponent* other = older.master();
    if (!main || !other || !supersedes(other, main))
        return;
    // Drawing level is enough here, as the timestamp below then decides: with 3 in the other and 2
    // in ours, ours becomes 3.
    if (icalcomponent_get_sequence(other) > icalcomponent_get_sequence(main))
        replaceProperty(main, icalproperty_new_sequence(icalcomponent_get_sequence(other)));
    // Its stamps came from a clock ahead of ours: ours go a second past them.
    const icaltimetype stamp = icalcomponent_get_dtstamp(other);
    // Equal stamps count as behind too, because a tie would not make ours the later version. A
    // missing stamp in the other gives nothing to pass, so ours stays.
    if (!icaltime_is_null_time(stamp) && icaltime_compare(stamp, icalcomponent_get_dtstamp(main)) >= 0) {
        // DTSTAMP and LAST-MODIFIED are UTC values, hence the conversion before the second is
        // added: 12:00:05 in the other gives 12:00:06 here.
        const icaltimetype after
            = icaltime_add(icaltime_convert_to_zone(stamp, icaltimezone_get_utc_timezone()), icaldurationtype_from_int(1));
        replaceProperty(main, icalproperty_new_dtstamp(after));
        replaceProperty(main, icalproperty_new_lastmodified(after));
    }
}

void ICalItem::markCreated(const QDateTime& now)
{
    icalcomponent* component = master();
    // Removing first keeps a single CREATED, so an earlier creation time is overwritten rather
    // than joined by a second one.
    removeProperties(component, ICAL_CREATED_PROPERTY);
    icalcomponent_add_property(component, icalproperty_new_created(utcTime(now)));
}

namespace {

// A changed value gets a fresh property: parameters such as ALTREP or
// LANGUAGE described the old text. An unchanged one keeps its property whole.
void setTextIfChanged(icalcomponent* component, icalproperty_kind kind, const std::optional<QString>& text)
{
    if (textProperty(component, kind) != text)
        setTextProperty(component, kind, text);
}

// Two missing rules are the same, and a rule against none is a change. Otherwise the comparison
// covers each field but hasExtraRules.
bool sameRule(const std::optional<StoreRecurrence>& stored, const std::optional<StoreRecurrence>& wanted)
{
    if (!stored || !wanted)
        return stored.has_value() == wanted.has_value();
    // Whether the stored rules hold more than one rule can say is not part
    // of the rule a caller hands back.
    StoreRecurrence plain = *stored;
    // Copying the flag from the wanted rule makes it equal on both sides, which takes it out of
    // the comparison below.
    plain.hasExtraRules = wanted->hasExtraRules;
    return plain == *wanted;
}

// Whether the draft's times are the ones the component holds, in the form
// the caller sees them.
bool sameTimes(const StoreEvent& stored, const StoreEventDraft& draft, const QTimeZone& local)
{
    if (stored.isAllDay != draft.isAllDay)
        return false;
    // iCalendar times stop at whole seconds. Without cutting the draft, 10:00:00.500 would differ
    // from the stored 10:00:00 on each save and rewrite untouched times.
    if (!draft.isAllDay)
        return stored.start == wholeSeconds(draft.start) && stored.end == wholeSeconds(draft.end) && stored.timeZoneId == draft.timeZoneId;
    const QDate first = draft.start.toTimeZone(local).date();
    const QDateTime endLocal = draft.end.toTimeZone(local);
    QDate last = endLocal.date();
    // An end at midnight closes the day before: from the 1st to 00:00 on the 3rd, the last day is
    // the 2nd. An end equal to the start is exempt, or the event would end before its first day.
    if (endLocal.time() == QTime(0, 0) && draft.end > draft.start)
        last = last.addDays(-1);
    // qMax mirrors the clamp in applyEvent, where an end before the start gives a one-day event.
    // The two calculations must stay in step, or an unedited event would look changed.
    return stored.start.toTimeZone(local).date() == first && stored.end.toTimeZone(local).date() == qMax(first, last);
}

// A known instant wins over the components. Without one, the date is read in the local zone, at
// midnight if it has no time.
QDateTime momentOf(const StoreDateComponents& value, const QTimeZone& local)
{
    return value.instant ? *value.instant : QDateTime(value.date, value.time.value_or(QTime(0, 0)), local);
}

// A due or start date is unchanged when it names the same day, or the same
// moment, whatever form (UTC, a zone, floating) the file holds it in.
bool sameDate(const std::optional<StoreDateComponents>& stored, const std::optional<StoreDateComponents>& wanted, const QTimeZone& local)
{
    if (!stored || !wanted)
        return stored.has_value() == wanted.has_value();
    // Gaining or losing a time of day is a change even when the day stays the same.
    if (stored->time.has_value() != wanted->time.has_value())
        return false;
    if (!stored->time)
        return stored->date == wanted->date;
    // With a local zone of UTC+2, a stored 09:00 UTC equals a wanted floating 11:00, so the
    // property keeps its UTC form.
    return momentOf(*stored, local) == momentOf(*wanted, local);
}

// The levels a caller distinguishes on the 0-9 scale: 1-4 high, 5 medium,
// 6-9 low, anything else none.
int priorityLevel(int priority)
{
    // The results are marks for comparing levels, not numbers to write; applyReminder writes the
    // draft's own number when the level differs.
    if (priority >= 1 && priority <= 4)
        return 1;
    if (priority == 5)
        return 5;
    if (priority >= 6 && priority <= 9)
        return 9;
    return 0;
}

} // namespace

// Writes a draft into a master or an override, touching a group of properties when its value
// differs from the stored one. The result is true when times or repetition changed; edits to text,
// alarms or availability alone give false.
bool ICalItem::applyEvent(icalcomponent* component, const StoreEventDraft& draft, const QTimeZone& local)
{
    // A component without DTSTART has just been created. There is nothing to compare it with, so
    // times are written whatever the draft says.
    const bool fresh = icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY) == nullptr;
    const StoreEvent stored = fresh ? StoreEvent {} : eventRecord(component, context(local));
    setTextIfChanged(component, ICAL_SUMMARY_PROPERTY, draft.title);
    const bool timesChanged = fresh || !sameTimes(stored, draft, local);
    if (timesChanged) {
        icalproperty* start = nullptr;
        icalproperty* end = nullptr;
        if (draft.isAllDay) {
            const QDate first = draft.start.toTimeZone(local).date();
            const QDateTime endLocal = draft.end.toTimeZone(local);
            QDate last = endLocal.date();
            // Callers end all-day events at 23:59:59; midnight after the last day is read the same way.
            if (endLocal.time() == QTime(0, 0) && draft.end > draft.start)
                last = last.addDays(-1);
            // An end before the start becomes a one-day event on the first day.
            if (last < first)
                last = first;
            start = icalproperty_new_dtstart(dateOnly(first));
            // DTEND is exclusive for dates, so an event on the 5th alone ends on the 6th.
            end = icalproperty_new_dtend(dateOnly(last.addDays(1)));
        } else {
            const std::optional<QTimeZone> zone = draft.timeZoneId ? resolveZone(*draft.timeZoneId) : std::nullopt;
            // UTC is written as a UTC value, which needs neither a TZID parameter nor a VTIMEZONE.
            if (zone && (zone->id() == "UTC" || *zone == QTimeZone::utc())) {
                start = icalproperty_new_dtstart(utcTime(draft.start));
                end = icalproperty_new_dtend(utcTime(draft.end));
            } else if (zone) {
                // The id comes from the resolved zone, not from the draft's text, so the TZID and
                // the VTIMEZONE share one spelling.
                const QString id = QString::fromUtf8(zone->id());
                start = icalproperty_new_dtstart(wallTime(draft.start, *zone));
                end = icalproperty_new_dtend(wallTime(draft.end, *zone));
                icalproperty_add_parameter(start, icalparameter_new_tzid(id.toUtf8().constData()));
                icalproperty_add_parameter(end, icalparameter_new_tzid(id.toUtf8().constData()));
                ensureTimezone(id);
            } else {
                // No zone, or one that can't be resolved: the time is written as floating, on the
                // local wall clock.
                start = icalproperty_new_dtstart(wallTime(draft.start, local));
                end = icalproperty_new_dtend(wallTime(draft.end, local));
            }
        }
        // A file that gives a length keeps giving one: whole days for all-day
        // events (a day across a clock change is not 24 hours), else seconds.
        icaldurationtype length = icaldurationtype_null_duration();
        // Measured while start and end are still held here, since below one is handed over and the
        // other may be freed.
        if (draft.isAllDay) {
            // The exclusive end makes the day count exact: the 5th to the 6th is 1 day. The
            // minimum of 1 rules out an empty all-day event.
            length.days
                = static_cast<unsigned int>(qMax<qint64>(1, toDate(propertyTime(start).time).daysTo(toDate(propertyTime(end).time))));
        } else {
            const TimeContext ctx = context(local);
            // Taken between instants, so differing offsets at start and end are counted: 09:00 to
            // 10:30 on one day gives 5400. An end before the start gives 0.
            length = icaldurationtype_from_int(
                static_cast<int>(qMax<qint64>(0, ctx.instant(propertyTime(start)).secsTo(ctx.instant(propertyTime(end))))));
        }
        replaceProperty(component, start);
        // This holds only for a component with DURATION and no DTEND; one with neither gets a
        // DTEND.
        if (!icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY)
            && icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY)) {
            // This end was never attached to a component, so nothing else will free it.
            icalproperty_free(end);
            replaceProperty(component, icalproperty_new_duration(length));
        } else {
            // iCalendar forbids DTEND and DURATION in the same event.
            removeProperties(component, ICAL_DURATION_PROPERTY);
            replaceProperty(component, end);
        }
    }
    setTextIfChanged(component, ICAL_LOCATION_PROPERTY, draft.location);
    setTextIfChanged(component, ICAL_URL_PROPERTY, draft.url);
    setTextIfChanged(component, ICAL_DESCRIPTION_PROPERTY, draft.notes);
    if (fresh || stored.alarms != draft.alarms)
        reconcileAlarms(component, draft.alarms, stored.start.secsTo(stored.end), false);

    // notSupported means the caller has no say on availability, so TRANSP and the busy status stay
    // as the file has them.
    if (draft.availability != StoreAvailability::notSupported && (fresh || stored.availability != draft.availability)) {
        replaceProperty(component,
            icalproperty_new_transp(draft.availability == StoreAvailability::free ? ICAL_TRANSP_TRANSPARENT : ICAL_TRANSP_OPAQUE));
        // TRANSP knows just two states, and both tentative and unavailable are written as OPAQUE.
        // The extra property tells them apart.
        std::optional<QString> busy;
        if (draft.availability == StoreAvailability::tentative)
            busy = QStringLiteral("TENTATIVE");
        else if (draft.availability == StoreAvailability::unavailable)
            busy = QStringLiteral("OOF");
        setXProperty(component, kBusyStatusName, busy);
    }

    bool recurrenceChanged = false;
    // The rule belongs to the master, so an override never gets one here, and keepRecurrence
    // leaves the master's untouched.
    if (component == master() && !draft.keepRecurrence) {
        const bool hadRule = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY) != nullptr;
        if (draft.recurrence) {
            // A rule's UNTIL takes the form of the start, so new times rewrite it.
            if (timesChanged || !sameRule(recurrence(local), draft.recurrence)) {
                removeProperties(component, ICAL_RRULE_PROPERTY);
                removeProperties(component, ICAL_EXRULE_PROPERTY);
                removeProperties(component, ICAL_RDATE_PROPERTY);
                // Read back from the component because DTSTART may have been replaced above; UNTIL
                // has to follow the new form, not the old one.
                const PropertyTime pattern = propertyTime(icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY));
                icalcomponent_add_property(component, icalproperty_new_rrule(ruleFrom(*draft.recurrence, pattern, local)));
                // For a new event the result is already true through timesChanged.
                recurrenceChanged = !fresh;
            }
        } else if (hadRule) {
            // No longer repeating: its exceptions and moved occurrences go too.
            removeProperties(component, ICAL_RRULE_PROPERTY);
            removeProperties(component, ICAL_EXRULE_PROPERTY);
            removeProperties(component, ICAL_RDATE_PROPERTY);
            removeProperties(component, ICAL_EXDATE_PROPERTY);
            for (icalcomponent* o : overrides()) {
                icalcomponent_remove_component(m_calendar.get(), o);
                icalcomponent_free(o);
            }
            recurrenceChanged = true;
        }
    }
    return timesChanged || recurrenceChanged;
}

// Passes an edit of the series on to its overrides as a three-way merge of the state before, the
// state after and the override's own values.
void ICalItem::carryIntoOverrides(const StoreEvent& before, const StoreEventDraft& after, const QTimeZone& local, const QDateTime& now)
{
    const TimeContext ctx = context(local);
    for (icalcomponent* o : overrides()) {
        const StoreEvent own = eventRecord(o, ctx, false);
        StoreEventDraft draft;
        // Every member by name, so one added to the draft is decided here:
        // the override's own, or carried from the series' change. The
        // calendar and the repetition are the series'; the times stay the
        // override's own.
        auto& [calendarId, title, start, end, isAllDay, timeZoneId, location, url, notes, alarms, availability, recurrence, keepRecurrence]
            = draft;
        Q_UNUSED(calendarId);
        Q_UNUSED(recurrence);
        title = own.title;
        start = own.start;
        end = own.end;
        isAllDay = own.isAllDay;
        timeZoneId = own.timeZoneId;
        location = own.location;
        url = own.url;
        notes = own.notes;
        alarms = own.alarms;
        availability = own.availability;
        // Keeps applyEvent away from the series' rule.
        keepRecurrence = true;
        bool changed = false;
        // A field moves on only if the series changed it and the override still had the old value.
        // When the title goes from Standup to Sync, an override called Standup becomes Sync, while
        // one called Standup with Anna keeps its name. Inside the lambda, `now` is the new value
        // and hides the timestamp parameter.
        const auto carry = [&changed](auto& field, const auto& was, const auto& now) {
            if (was != now && field == was) {
                field = now;
                changed = true;
            }
        };
        carry(draft.title, before.title, after.title);
        carry(draft.location, before.location, after.location);
        carry(draft.url, before.url, after.url);
        carry(draft.notes, before.notes, after.notes);
        carry(draft.alarms, before.alarms, after.alarms);
        if (after.availability != StoreAvailability::notSupported)
            carry(draft.availability, before.availability, after.availability);
        // An override that takes nothing over is not stamped either, so it keeps its old DTSTAMP.
        if (!changed)
            continue;
        applyEvent(o, draft, local);
        // The override's times are its own and did not move, so SEQUENCE stays as it is.
        stamp(o, now, false);
    }
}

// Finds the override of an occurrence or creates one from the master. The calendar owns the
// returned component; the result is null when there is neither an override nor a master to copy.
icalcomponent* ICalItem::overrideFor(const QDateTime& occurrence, const QTimeZone& local)
{
    const TimeContext ctx = context(local);
    const PropertyTime start = seriesStart();
    icalcomponent* found = nullptr;
    for (icalcomponent* o : overrides()) {
        // A file can hold several versions of one override. The later one in the list replaces the
        // earlier unless the earlier supersedes it.
        if (recurrenceId(o, ctx, start) == occurrence && (!found || !supersedes(found, o)))
            found = o;
    }
    if (found)
        return found;
    icalcomponent* main = master();
    if (!main)
        return nullptr;
    icalcomponent* copy = icalcomponent_new_clone(main);
    forgetOrigins(copy);
    // The repetition belongs to the master alone; a copy that kept the RRULE would repeat by
    // itself. DTSTART stays the master's, so the copy has the series' first time until a caller
    // writes the occurrence's own.
    for (icalproperty_kind kind :
        { ICAL_RRULE_PROPERTY, ICAL_RDATE_PROPERTY, ICAL_EXRULE_PROPERTY, ICAL_EXDATE_PROPERTY, ICAL_RECURRENCEID_PROPERTY })
        removeProperties(copy, kind);
    const PropertyTime pattern = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
    icalcomponent_add_property(copy, timeLike(ICAL_RECURRENCEID_PROPERTY, pattern, occurrence, m_calendar.get(), local));
    icalcomponent_add_component(m_calendar.get(), copy);
    return copy;
}

void ICalItem::excludeOccurrence(const QDateTime& occurrence, const QTimeZone& local)
{
    // The override goes first, as an EXDATE alone would leave its component in the file.
    dropOverride(occurrence, local);
    icalcomponent* main = master();
    if (!main)
        return;
    const PropertyTime pattern = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
    icalcomponent_add_property(main, timeLike(ICAL_EXDATE_PROPERTY, pattern, occurrence, m_calendar.get(), local));
}

// Takes back the exclusion of an occurrence and reports whether there was one. An override that
// excludeOccurrence dropped does not come back.
bool ICalItem::includeOccurrence(const QDateTime& occurrence, const QTimeZone& local)
{
    const TimeContext ctx = context(local);
    icalcomponent* main = master();
    if (!main)
        return false;
    bool removed = false;
    for (icalproperty* p : propertiesOf(main, ICAL_EXDATE_PROPERTY)) {
        // Compared as instants, so an EXDATE written in another form than DTSTART still matches.
        if (ctx.instant(propertyTime(p)) == occurrence) {
            icalcomponent_remove_property(main, p);
            icalproperty_free(p);
            removed = true;
        }
    }
    return removed;
}

// Ends the series just before `occurrence`: overrides, RDATEs and EXDATEs from that moment on are
// removed, and the rules get a new UNTIL.
void ICalItem::truncateBefore(const QDateTime& occurrence, const QTimeZone& local)
{
    const TimeContext ctx = context(local);
    const PropertyTime start = seriesStart();
    for (icalcomponent* o : overrides()) {
        // The original slot counts, not the time the override was moved to. With a cut at the
        // 10th, an occurrence of the 5th moved to the 20th stays.
        if (recurrenceId(o, ctx, start) >= occurrence) {
            icalcomponent_remove_component(m_calendar.get(), o);
            icalcomponent_free(o);
        }
    }
    icalcomponent* main = master();
    if (!main)
        return;
    const PropertyTime pattern = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
    for (icalproperty* p : propertiesOf(main, ICAL_RRULE_PROPERTY)) {
        // This is a copy of the rule, so the changes take effect only when it is set back on the
        // property below.
        icalrecurrencetype rule = icalproperty_get_rrule(p);
        // COUNT has to go because UNTIL now ends the rule and the two exclude each other.
        rule.count = 0;
        // UNTIL is inclusive, so it must fall before the cut: 09:00 on the 10th gives 08:59:59,
        // and an all-day series ends on the 9th.
        const QDateTime last = occurrence.addSecs(-1);
        if (pattern.isDate())
            rule.until = dateOnly(occurrence.toTimeZone(local).date().addDays(-1));
        else if (pattern.tzid.isEmpty() && !pattern.isUtc())
            rule.until = wallTime(last, local);
        else
            rule.until = utcTime(last);
        icalproperty_set_rrule(p, rule);
    }
    for (icalproperty_kind kind : { ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY }) {
        for (icalproperty* p : propertiesOf(main, kind)) {
            const QDateTime at = ctx.instant(propertyTime(p));
            // A value with no valid instant can't be placed before or after the cut, so it stays.
            if (at.isValid() && at >= occurrence) {
                icalcomponent_remove_property(main, p);
                icalproperty_free(p);
            }
        }
    }
}

// Removes each override stored for this occurrence, older versions included, so that none of them
// resurfaces. The master is not touched.
bool ICalItem::dropOverride(const QDateTime& occurrence, const QTimeZone& local)
{
    const TimeContext ctx = context(local);
    const PropertyTime start = seriesStart();
    bool dropped = false;
    for (icalcomponent* o : overrides()) {
        if (recurrenceId(o, ctx, start) == occurrence) {
            icalcomponent_remove_component(m_calendar.get(), o);
            icalcomponent_free(o);
            dropped = true;
        }
    }
    return dropped;
}

// Undoes truncateBefore with the help of `before`, a state from ahead of the cut. Rules and RDATEs
// are replaced as a whole, while exclusions and overrides are added from `occurrence` on, so later
// edits to the earlier part survive.
void ICalItem::untruncate(const ICalItem& before, const QDateTime& occurrence, const QTimeZone& local)
{
    replaceRecurrence(before.cloneRecurrence());
    const TimeContext ctx = context(local);
    // Each item resolves times through its own context, as the two calendars may define different
    // zones.
    const TimeContext beforeCtx = before.context(local);
    icalcomponent* main = master();
    if (main && before.master()) {
        // Keyed by epoch seconds, so the same moment in two forms counts as one and no exclusion
        // is added twice.
        QSet<qint64> excluded;
        for (icalproperty* p : propertiesOf(main, ICAL_EXDATE_PROPERTY))
            excluded.insert(ctx.instant(propertyTime(p)).toSecsSinceEpoch());
        for (icalproperty* p : propertiesOf(before.master(), ICAL_EXDATE_PROPERTY)) {
            const QDateTime at = beforeCtx.instant(propertyTime(p));
            if (at.isValid() && at >= occurrence && !excluded.contains(at.toSecsSinceEpoch()))
                icalcomponent_add_property(main, icalproperty_new_clone(p));
        }
    }
    const PropertyTime start = seriesStart();
    const PropertyTime beforeStart = before.seriesStart();
    QSet<qint64> overridden;
    for (icalcomponent* o : overrides())
        overridden.insert(recurrenceId(o, ctx, start).toSecsSinceEpoch());
    for (icalcomponent* o : before.overrides()) {
        const QDateTime id = recurrenceId(o, beforeCtx, beforeStart);
        // An override this item already has for the slot wins over the one from `before`.
        if (id >= occurrence && !overridden.contains(id.toSecsSinceEpoch())) {
            icalcomponent* copy = icalcomponent_new_clone(o);
            forgetOrigins(copy);
            // Overrides belong to a series through the UID, and `before` may carry a different
            // one.
            icalcomponent_set_uid(copy, m_uid.toUtf8().constData());
            icalcomponent_add_component(m_calendar.get(), copy);
        }
    }
}

// Returns detached clones that the caller must free or pass to replaceRecurrence. EXDATEs are not
// among them; untruncate merges those separately.
QList<icalproperty*> ICalItem::cloneRecurrence() const
{
    QList<icalproperty*> result;
    icalcomponent* main = master();
    if (!main)
        return result;
    for (icalproperty_kind kind : { ICAL_RRULE_PROPERTY, ICAL_EXRULE_PROPERTY, ICAL_RDATE_PROPERTY }) {
        for (icalproperty* p : propertiesOf(main, kind))
            result << icalproperty_new_clone(p);
    }
    return result;
}

// Takes ownership of the properties in either case: they are attached to the master, or freed if
// there is none. An empty list leaves the item without a rule.
void ICalItem::replaceRecurrence(const QList<icalproperty*>& recurrence)
{
    icalcomponent* main = master();
    if (!main) {
        for (icalproperty* p : recurrence)
            icalproperty_free(p);
        return;
    }
    for (icalproperty_kind kind : { ICAL_RRULE_PROPERTY, ICAL_EXRULE_PROPERTY, ICAL_RDATE_PROPERTY })
        removeProperties(main, kind);
    for (icalproperty* p : recurrence)
        icalcomponent_add_property(main, p);
}

namespace {

// A changed due or start date. A time keeps the zone the old one was fixed
// to (UTC or its TZID), so a device in another zone still shows the same
// moment; a time that was floating, or new, stays floating, as the caller's
// components are.
icalproperty* changedDate(
    icalproperty_kind kind, const StoreDateComponents& value, const PropertyTime& old, icalcomponent* calendar, const QTimeZone& local)
{
    // A null or date-only old value has no zone to keep, and neither has a floating one.
    const bool fixed = !old.isNull() && !old.isDate() && (old.isUtc() || !old.tzid.isEmpty());
    const QDateTime moment = momentOf(value, local);
    // A value without a time, or without a fixed zone to return to, is written as the components
    // the caller gave. Otherwise, with a local zone of UTC+2, an old due time in UTC changed to
    // 18:00 is written as 16:00 UTC.
    if (!value.time || !fixed || !moment.isValid())
        return dateComponentsProperty(kind, value);
    return timeLike(kind, old, moment, calendar, local);
}

} // namespace

// Writes a reminder draft into the master and returns whether its dates or repetition changed.
bool ICalItem::applyReminder(const StoreReminderDraft& draft, const QTimeZone& local)
{
    icalcomponent* c = master();
    // Taken before the first write, because the comparisons below need the old state.
    const StoreReminder stored = reminder(local);
    setTextIfChanged(c, ICAL_SUMMARY_PROPERTY, draft.title);
    setTextIfChanged(c, ICAL_DESCRIPTION_PROPERTY, draft.notes);
    setTextIfChanged(c, ICAL_URL_PROPERTY, draft.url);
    // The file's own number (2, 3, 8...) stays while the level is the same.
    if (priorityLevel(stored.priority) != priorityLevel(draft.priority)) {
        // A stored 3 stays when the draft says 1, as both are high. A draft of 5 replaces it, and
        // 0 removes the property.
        if (draft.priority > 0)
            replaceProperty(c, icalproperty_new_priority(qBound(1, draft.priority, 9)));
        else
            removeProperties(c, ICAL_PRIORITY_PROPERTY);
    }
    auto writeDate = [&](icalproperty_kind kind, const std::optional<StoreDateComponents>& value) {
        // Read before the replacement, as the old property is what tells changedDate which zone to
        // keep.
        const PropertyTime old = propertyTime(icalcomponent_get_first_property(c, kind));
        if (value)
            replaceProperty(c, changedDate(kind, *value, old, m_calendar.get(), local));
        else
            removeProperties(c, kind);
    };
    const bool dueChanged = !sameDate(stored.due, draft.due, local);
    if (dueChanged)
        writeDate(ICAL_DUE_PROPERTY, draft.due);
    const bool startChanged = !sameDate(stored.start, draft.start, local);
    if (startChanged)
        writeDate(ICAL_DTSTART_PROPERTY, draft.start);
    if (stored.alarms != draft.alarms) {
        qint64 startToDue = 0;
        if (stored.due && stored.start)
            startToDue = momentOf(*stored.start, local).secsTo(momentOf(*stored.due, local));
        reconcileAlarms(c, draft.alarms, startToDue, true);
    }
    bool recurrenceChanged = false;
    // UNTIL is written in the form of the due date, so a new due date rewrites the rule even if
    // the rule itself is the same.
    if ((dueChanged && draft.recurrence) || !sameRule(stored.recurrence, draft.recurrence)) {
        removeProperties(c, ICAL_RRULE_PROPERTY);
        removeProperties(c, ICAL_EXRULE_PROPERTY);
        removeProperties(c, ICAL_RDATE_PROPERTY);
        if (draft.recurrence) {
            PropertyTime pattern;
            if (draft.due) {
                pattern = propertyTime(icalcomponent_get_first_property(c, ICAL_DUE_PROPERTY));
                // When no due time can be read back, the form comes from the draft: a plain date,
                // or a floating time if the draft has one.
                if (pattern.isNull()) {
                    pattern.time = dateOnly(draft.due->date);
                    pattern.time.is_date = draft.due->time ? 0 : 1;
                }
            }
            icalcomponent_add_property(c, icalproperty_new_rrule(ruleFrom(*draft.recurrence, pattern, local)));
        }
        recurrenceChanged = true;
    }
    const bool rescheduled = dueChanged || startChanged || recurrenceChanged;
    // A schedule set by hand is where the reminder is now: earlier advances
    // no longer describe a way back.
    if (rescheduled)
        setXProperty(c, kAdvancedName, std::nullopt);
    return rescheduled;
}

void ICalItem::setCompleted(bool completed, const QDateTime& now)
{
    icalcomponent* c = master();
    // The three properties describe one state together. Clearing them first means a reopened
    // reminder keeps no COMPLETED time or 100 percent next to NEEDS-ACTION.
    removeProperties(c, ICAL_STATUS_PROPERTY);
    removeProperties(c, ICAL_COMPLETED_PROPERTY);
    removeProperties(c, ICAL_PERCENTCOMPLETE_PROPERTY);
    if (completed) {
        icalcomponent_add_property(c, icalproperty_new_status(ICAL_STATUS_COMPLETED));
        icalcomponent_add_property(c, icalproperty_new_completed(utcTime(now)));
        icalcomponent_add_property(c, icalproperty_new_percentcomplete(100));
    } else {
        icalcomponent_add_property(c, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
    }
}

void ICalItem::setTags(const QStringList& tags)
{
    icalcomponent* c = master();
    // The list replaces the old tags as a whole, so an empty one clears them.
    removeProperties(c, ICAL_CATEGORIES_PROPERTY);
    // Saving joins them into one comma-separated line, in this order.
    for (const QString& tag : tags)
        icalcomponent_add_property(c, icalproperty_new_categories(categoryValue(tag).constData()));
}

void ICalItem::setParent(const std::optional<QString>& parentUid)
{
    icalcomponent* c = master();
    for (icalproperty* p : propertiesOf(c, ICAL_RELATEDTO_PROPERTY)) {
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
        // A RELATED-TO without RELTYPE means PARENT by default, so it is replaced as well. Links
        // marked as child or sibling stay.
        if (!type || icalparameter_get_reltype(type) == ICAL_RELTYPE_PARENT) {
            icalcomponent_remove_property(c, p);
            icalproperty_free(p);
        }
    }
    // No parent given: removing the old link was the whole job.
    if (!parentUid)
        return;
    icalproperty* p = icalproperty_new_relatedto(parentUid->toUtf8().constData());
    icalproperty_add_parameter(p, icalparameter_new_reltype(ICAL_RELTYPE_PARENT));
    icalcomponent_add_property(c, p);
}

void ICalItem::setFlagged(bool flagged)
{
    // A cleared flag is passed as no value, not as FALSE.
    setXProperty(master(), kFlaggedName, flagged ? std::optional<QString>(QStringLiteral("TRUE")) : std::nullopt);
}

} // namespace vantle::ical
