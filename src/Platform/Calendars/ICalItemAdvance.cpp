/*
 * Moves a repeating to-do on to its next occurrence in place, and undoes such a step. Advancing
 * works out the step from the rule and the exclusion dates, appends an X- property holding the old
 * anchor time and COUNT, then shortens COUNT and shifts the dates and absolute alarms. Stepping
 * back takes the newest of those records and runs the same shift in the other direction. The
 * stored records are what links the two, so their text format and their order in the component
 * must stay in agreement.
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

// A reminder's rule follows its due; a to-do with only a start steps by that.
icalproperty* scheduleAnchor(icalcomponent* c)
{
    if (icalproperty* due = icalcomponent_get_first_property(c, ICAL_DUE_PROPERTY))
        return due;
    return icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
}

int secondsOfDay(const icaltimetype& t)
{
    // A date-only value counts as midnight, so a step between two of them has a difference of 0
    // seconds.
    return t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second;
}

// Moves due and start by the wall-clock step from `from` to `to` (so both
// keep their time of day in their own zone across a clock change) and every
// absolute alarm by the time that step takes; relative alarms follow the due
// by themselves.
void shiftSchedule(icalcomponent* c, const icaltimetype& from, const icaltimetype& to, qint64 elapsedSeconds)
{
    // The step is split into calendar days and a time-of-day difference: 31 January 09:00 to 1
    // March 10:00 in a leap year gives 30 days and 3600 seconds.
    const int days = static_cast<int>(toDate(from).daysTo(toDate(to)));
    const int seconds = secondsOfDay(to) - secondsOfDay(from);
    for (icalproperty_kind kind : { ICAL_DUE_PROPERTY, ICAL_DTSTART_PROPERTY }) {
        for (icalproperty* p : propertiesOf(c, kind)) {
            const PropertyTime time = propertyTime(p);
            if (time.isNull())
                continue;
            icaltimetype moved = time.time;
            // A date-only property moves by whole days, even when the anchor that set the step has
            // a time.
            icaltime_adjust(&moved, days, 0, 0, moved.is_date ? 0 : seconds);
            icalproperty_set_value(p, icalvalue_new_datetimedate(moved));
        }
    }
    if (elapsedSeconds == 0)
        return;
    for (icalcomponent* alarm : componentsOf(c, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger)
            continue;
        icaltriggertype value = icalproperty_get_trigger(trigger);
        if (icaltime_is_null_time(value.time))
            continue;
        const QDateTime at = TimeContext(nullptr, QTimeZone::utc()).instant(value.time, tzidOf(trigger));
        if (!at.isValid())
            continue;
        value.time = utcTime(at.addSecs(elapsedSeconds));
        // The new value is written in UTC, so a TZID left on the trigger would contradict it.
        icalproperty_remove_parameter_by_kind(trigger, ICAL_TZID_PARAMETER);
        icalproperty_set_trigger(trigger, value);
    }
}

// Callers read this list as oldest first, which holds because advancing appends its record at the
// end.
QList<icalproperty*> advanceRecords(icalcomponent* c)
{
    QList<icalproperty*> result;
    for (icalproperty* p : propertiesOf(c, ICAL_X_PROPERTY)) {
        if (const char* x = icalproperty_get_x_name(p); x && qstricmp(x, kAdvancedName) == 0)
            result << p;
    }
    return result;
}

} // namespace

// The exits that return false come before the first change, so a failed call leaves the component
// as it was. It fails without an anchor or rule, and when no later occurrence is found that is not
// excluded.
bool ICalItem::advanceToNextOccurrence(const QTimeZone& local)
{
    icalcomponent* c = master();
    icalproperty* anchor = c ? scheduleAnchor(c) : nullptr;
    icalproperty* ruleProperty = c ? icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY) : nullptr;
    if (!anchor || !ruleProperty)
        return false;
    const PropertyTime current = propertyTime(anchor);
    if (current.isNull())
        return false;
    const TimeContext ctx = context(local);
    const bool utc = current.isUtc();
    auto instantOf = [&](icaltimetype t) {
        t.zone = utc ? icaltimezone_get_utc_timezone() : nullptr;
        return ctx.instant(t, utc ? QString() : current.tzid);
    };
    // A date-only EXDATE rules out its whole day. A timed one is compared as an instant, so it
    // matches even if it is written in another zone than the anchor.
    QSet<qint64> excluded;
    QSet<QDate> excludedDays;
    for (icalproperty* exdate : propertiesOf(c, ICAL_EXDATE_PROPERTY)) {
        const PropertyTime time = propertyTime(exdate);
        if (time.isDate())
            excludedDays.insert(toDate(time.time));
        else if (const QDateTime at = ctx.instant(time); at.isValid())
            excluded.insert(at.toSecsSinceEpoch());
    }
    icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
    icaltimetype first = current.time;
    // The rule is run on plain wall-clock times; instantOf puts the anchor's zone back where a
    // real instant is needed.
    first.zone = nullptr;
    icalrecur_iterator* it = icalrecur_iterator_new(rule, first);
    if (!it)
        return false;
    // The rule runs from the occurrence the to-do is on, so what it yields
    // from the next one on is what a COUNT has left.
    std::optional<icaltimetype> next;
    int remaining = 0;
    // The cap ends the search for a rule without an end whose occurrences keep being excluded.
    for (int n = 0; n < kMaxIterations; ++n) {
        icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t))
            break;
        t.zone = nullptr;
        // After the next occurrence is found, the loop goes on only to count the rest, excluded
        // ones included, since COUNT covers those too. Daily with COUNT=5 from Monday: Tuesday is
        // next and sets 1, Wednesday to Friday raise it to 4. With Tuesday excluded, Wednesday is
        // next and the result is 3.
        if (next) {
            if (rule.count == 0)
                break;
            ++remaining;
            continue;
        }
        if (icaltime_compare(t, first) <= 0)
            continue;
        const QDateTime at = instantOf(t);
        if (excludedDays.contains(toDate(t)) || (at.isValid() && excluded.contains(at.toSecsSinceEpoch())))
            continue;
        next = t;
        remaining = 1;
    }
    icalrecur_iterator_free(it);
    if (!next)
        return false;
    // Built before COUNT is rewritten below, so it holds the old values, such as "20240105T090000
    // 5". A rule without COUNT is recorded with 0.
    const QString record = QString::fromLatin1(icaltime_as_ical_string(first)) + QLatin1Char(' ') + QString::number(rule.count);
    icalproperty* p = icalproperty_new_x(record.toUtf8().constData());
    icalproperty_set_x_name(p, kAdvancedName);
    icalcomponent_add_property(c, p);
    const QList<icalproperty*> records = advanceRecords(c);
    // Drops records from the front until kKeptAdvances are left. Removing only detaches a
    // property, so it must be freed as well.
    for (qsizetype i = 0; i + kKeptAdvances < records.size(); ++i) {
        icalcomponent_remove_property(c, records[i]);
        icalproperty_free(records[i]);
    }
    if (rule.count > 0) {
        rule.count = remaining;
        icalproperty_set_rrule(ruleProperty, rule);
    }
    // Real time can differ from the wall-clock step: one day from 09:00 to 09:00 across a spring
    // change of one hour takes 82800 seconds, and absolute alarms move by that.
    const QDateTime before = instantOf(first);
    const QDateTime after = instantOf(*next);
    shiftSchedule(c, first, *next, before.isValid() && after.isValid() ? before.secsTo(after) : 0);
    return true;
}

bool ICalItem::stepBack(const QTimeZone& local)
{
    icalcomponent* c = master();
    const QList<icalproperty*> records = c ? advanceRecords(c) : QList<icalproperty*> {};
    if (records.isEmpty())
        return false;
    icalproperty* last = records.last();
    // The text is copied out before the property is freed. The record is used up here, even if it
    // then proves unreadable and the call returns false.
    const QStringList parts = fromUtf8(icalproperty_get_x(last)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    icalcomponent_remove_property(c, last);
    icalproperty_free(last);
    icalproperty* anchor = scheduleAnchor(c);
    if (!anchor || parts.size() != 2)
        return false;
    const PropertyTime current = propertyTime(anchor);
    icaltimetype back = icaltime_from_string(parts[0].toLatin1().constData());
    if (current.isNull() || icaltime_is_null_time(back))
        return false;
    icaltimetype first = current.time;
    first.zone = nullptr;
    // The restored time takes its date-only or timed form from the present anchor, so both ends of
    // the step are of the same form.
    back.is_date = first.is_date;
    back.zone = nullptr;
    const TimeContext ctx = context(local);
    const bool utc = current.isUtc();
    auto instantOf = [&](icaltimetype t) {
        t.zone = utc ? icaltimezone_get_utc_timezone() : nullptr;
        return ctx.instant(t, utc ? QString() : current.tzid);
    };
    // A recorded 0 means the rule had no COUNT, so the rule is left alone.
    if (const int count = parts[1].toInt(); count > 0) {
        if (icalproperty* ruleProperty = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
            rule.count = count;
            icalproperty_set_rrule(ruleProperty, rule);
        }
    }
    const QDateTime before = instantOf(first);
    const QDateTime after = instantOf(back);
    // The target is normally earlier than the present anchor, so days and elapsed seconds are
    // negative and the shift runs backwards.
    shiftSchedule(c, first, back, before.isValid() && after.isValid() ? before.secsTo(after) : 0);
    return true;
}

} // namespace vantle::ical
