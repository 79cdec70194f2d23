/*
 * Reads iCalendar text into a libical tree that stands for one event or reminder, and turns that
 * tree into store records and back into text. parse() fixes the item's UID and kind; master() and
 * overrides() pick the matching components from the tree, and the record builders work from those.
 * The source bytes stay beside the tree: serialize() reads them again to compare or patch, and
 * writes a tree out directly only for an item that has no source. Edits belong on a clone(), whose
 * components carry marks of their places in the source.
 */
#include "Platform/Calendars/ICalItem_p.h"

#include "Platform/Calendars/ICalItemProperties_p.h"
#include "Platform/Calendars/ICalPatch_p.h"
#include "Platform/Calendars/ICalText_p.h"
#include "Platform/RegularFile.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <mutex>

namespace vantle::ical {

namespace {

// The setting holds for the whole process, so it is made once, even when several threads parse
// together. parse() and create() call this before they touch libical.
void setUpLibical()
{
    static std::once_flag once;
    // Bad input must come back as an error, never abort the process.
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

QList<icalcomponent*> itemComponents(icalcomponent* calendar, icalcomponent_kind kind, const QString& uid)
{
    // libical keeps the position of a component walk inside the calendar itself, so two nested
    // walks over one calendar would disturb each other. Gathering the matches first lets callers
    // do as they like with them. The list is in file order, and the tree still owns the
    // components.
    QList<icalcomponent*> result;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, kind); c; c = icalcomponent_get_next_component(calendar, kind)) {
        if (uidOf(c) == uid)
            result << c;
    }
    return result;
}

// An end takes the form of its start: older writers give a zoned or UTC
// start a floating end, meant as a wall time of the start's zone, not of
// whoever reads the file.
PropertyTime endInStartForm(PropertyTime end, const PropertyTime& start)
{
    // Floating means a date-time with neither UTC nor a TZID. For a start at 10:00 in
    // Europe/Berlin and a bare end of 11:00, the end takes over the start's tzid and the event
    // lasts one hour wherever it is read.
    const bool floating = !end.isNull() && !end.isDate() && !end.isUtc() && end.tzid.isEmpty();
    if (!floating || start.isNull() || start.isDate())
        return end;
    // A start that is floating itself takes the else branch with an empty tzid, so the end stays
    // floating as well.
    if (start.isUtc())
        end.time.zone = icaltimezone_get_utc_timezone();
    else
        end.tzid = start.tzid;
    return end;
}

StoreParticipant participant(icalproperty* p)
{
    // Serves ATTENDEE and ORGANIZER alike. A ROLE or PARTSTAT that is absent or has no case below
    // leaves the default of StoreParticipant as it is.
    StoreParticipant result;
    result.uri = fromUtf8(icalproperty_get_value_as_string(p));
    if (icalparameter* cn = icalproperty_get_first_parameter(p, ICAL_CN_PARAMETER))
        result.name = fromUtf8(icalparameter_get_cn(cn));
    if (icalparameter* role = icalproperty_get_first_parameter(p, ICAL_ROLE_PARAMETER)) {
        switch (icalparameter_get_role(role)) {
        case ICAL_ROLE_CHAIR:
            result.role = StoreParticipantRole::chair;
            break;
        case ICAL_ROLE_REQPARTICIPANT:
            result.role = StoreParticipantRole::required;
            break;
        case ICAL_ROLE_OPTPARTICIPANT:
            result.role = StoreParticipantRole::optional;
            break;
        case ICAL_ROLE_NONPARTICIPANT:
            result.role = StoreParticipantRole::nonParticipant;
            break;
        default:
            break;
        }
    }
    if (icalparameter* status = icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER)) {
        switch (icalparameter_get_partstat(status)) {
        case ICAL_PARTSTAT_NEEDSACTION:
            result.status = StoreParticipantStatus::pending;
            break;
        case ICAL_PARTSTAT_ACCEPTED:
            result.status = StoreParticipantStatus::accepted;
            break;
        case ICAL_PARTSTAT_DECLINED:
            result.status = StoreParticipantStatus::declined;
            break;
        case ICAL_PARTSTAT_TENTATIVE:
            result.status = StoreParticipantStatus::tentative;
            break;
        case ICAL_PARTSTAT_DELEGATED:
            result.status = StoreParticipantStatus::delegated;
            break;
        case ICAL_PARTSTAT_COMPLETED:
            result.status = StoreParticipantStatus::completed;
            break;
        case ICAL_PARTSTAT_INPROCESS:
            result.status = StoreParticipantStatus::inProcess;
            break;
        default:
            break;
        }
    }
    return result;
}

// The tree a file reads as: the first VCALENDAR (a bare item gets one of
// its own); with `mark`, every component marked with its place. Null, with
// `error`, when there is none.
ComponentPtr readCalendar(const QByteArray& bytes, QString* error, bool mark)
{
    // parse(), serialize() and clone() all read through here, so the same bytes are prepared in
    // the same way each time and the resulting trees can be compared.
    icalcomponent* root = icalparser_parse_string(splitCategoryLines(withReadableSetPositions(bytes)).constData());
    if (!root) {
        *error = QStringLiteral("the file is not iCalendar");
        return nullptr;
    }
    // From here the root is freed on every return unless a case below passes it on.
    ComponentPtr owned(root);
    ComponentPtr calendar;
    switch (icalcomponent_isa(root)) {
    case ICAL_VCALENDAR_COMPONENT:
        calendar = std::move(owned);
        break;
    case ICAL_XROOT_COMPONENT:
        if (icalcomponent* first = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT)) {
            // libical wraps several top-level components in an XROOT. The calendar has to leave it
            // before `calendar` takes ownership, because `owned` frees the root with all that is
            // still inside. Further VCALENDARs go with it.
            icalcomponent_remove_component(root, first);
            calendar.reset(first);
        }
        break;
    case ICAL_VEVENT_COMPONENT:
    case ICAL_VTODO_COMPONENT:
        calendar.reset(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
        // The calendar now owns the item; if `owned` kept it as well, it would be freed twice.
        icalcomponent_add_component(calendar.get(), owned.release());
        break;
    // Any other root, such as a lone VTIMEZONE, leaves `calendar` null and ends in the error
    // below.
    default:
        break;
    }
    if (!calendar) {
        *error = QStringLiteral("the file holds no calendar");
        return nullptr;
    }
    if (mark)
        markOrigins(calendar.get());
    return calendar;
}

} // namespace

std::unique_ptr<ICalItem> ICalItem::parse(const QByteArray& bytes, QString* error)
{
    setUpLibical();
    auto fail = [&](const QString& why) -> std::unique_ptr<ICalItem> {
        if (error)
            *error = why;
        return nullptr;
    };
    // Checked before any parsing, so an oversized text costs nothing more; a text of exactly
    // kMaxFileBytes still passes.
    if (bytes.size() > kMaxFileBytes)
        return fail(QStringLiteral("the file ") + tooLargeText(kMaxFileBytes));
    // libical reads up to the first NUL byte; a text calendar never holds one.
    if (bytes.contains('\0'))
        return fail(QStringLiteral("the file holds binary data"));
    QString why;
    // Marks are made when the item is copied for an edit: a read of every
    // file needs none.
    ComponentPtr calendar = readCalendar(bytes, &why, false);
    if (!calendar)
        return fail(why);

    icalcomponent* first = nullptr;
    // The first VEVENT or VTODO with a UID decides the UID and the kind of the item. Components of
    // another UID or kind stay in the tree, but itemComponents() passes them over.
    for (icalcomponent* c = icalcomponent_get_first_component(calendar.get(), ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar.get(), ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if ((kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT) && !uidOf(c).isEmpty()) {
            first = c;
            break;
        }
    }
    if (!first)
        return fail(QStringLiteral("the file holds no event or reminder with a UID"));

    std::unique_ptr<ICalItem> item(new ICalItem);
    {
        // Counts distinct UIDs, not components: a file with the UIDs A, A, B, C, C gives 2, and a
        // component without a UID adds nothing.
        const QString firstUid = uidOf(first);
        QSet<QString> others;
        for (icalcomponent* c = icalcomponent_get_first_component(calendar.get(), ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar.get(), ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind != ICAL_VEVENT_COMPONENT && kind != ICAL_VTODO_COMPONENT)
                continue;
            if (const QString uid = uidOf(c); !uid.isEmpty() && uid != firstUid)
                others.insert(uid);
        }
        item->m_otherItems = static_cast<int>(others.size());
    }
    item->m_source = bytes;
    // Moving the owner leaves the tree where it is, so `first` stays valid. master() needs
    // m_calendar, m_uid and m_todo, so these must be set before the start is checked below.
    item->m_calendar = std::move(calendar);
    item->m_uid = uidOf(first);
    item->m_todo = icalcomponent_isa(first) == ICAL_VTODO_COMPONENT;
    // Only an event must have a start; reminder() copes with a missing one.
    if (!item->m_todo) {
        // Without a master, the first instance stands for the item.
        icalcomponent* master = item->master() ? item->master() : first;
        // A DTSTART can be present and still yield no instant, so both are tested. UTC serves as
        // the local zone because only validity counts here, not the moment itself.
        const PropertyTime start = propertyTime(icalcomponent_get_first_property(master, ICAL_DTSTART_PROPERTY));
        if (start.isNull() || !TimeContext(item->calendar(), QTimeZone::utc()).instant(start).isValid())
            return fail(QStringLiteral("the event has no valid start"));
    }
    return item;
}

// Leaves m_source empty, which is how serialize() and clone() tell a new item from one that was
// read. A new event has no DTSTART yet, and parse() would refuse its text until one is set.
std::unique_ptr<ICalItem> ICalItem::create(bool todo)
{
    setUpLibical();
    std::unique_ptr<ICalItem> item(new ICalItem);
    item->m_calendar.reset(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(item->calendar(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(item->calendar(), icalproperty_new_prodid("-//Vantle//Vantle//EN"));
    item->m_todo = todo;
    item->m_uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    icalcomponent* component = icalcomponent_new(todo ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT);
    // The component's UID must equal m_uid, or master() would not find the component.
    icalcomponent_set_uid(component, item->m_uid.toUtf8().constData());
    icalcomponent_add_component(item->calendar(), component);
    return item;
}

// Without a source the tree is written out. An item as read gives back its source bytes, provided
// a second reading still matches the tree. An edited copy gets its changes patched into the
// source. The result is nullopt when the source cannot be read again, when an unmarked tree no
// longer matches it, or when patching fails.
std::optional<QByteArray> ICalItem::serialize(Extent extent) const
{
    if (m_source.isEmpty())
        return freshText(m_calendar.get());
    QString error;
    // Read with marks, so that both trees handed to patchedText() refer to places in the same
    // bytes. The check for an unmarked item compares this marked tree with an unmarked one, which
    // works only while freshText() leaves the marks out.
    const ComponentPtr pristine = readCalendar(m_source, &error, true);
    if (!pristine)
        return std::nullopt;
    // The item as read: edits are made on copies, which carry the marks.
    if (!m_marked)
        return freshText(pristine.get()) == freshText(m_calendar.get()) ? std::optional(m_source) : std::nullopt;
    if (auto patched = patchedText(m_source, pristine.get(), m_calendar.get(), extent))
        return patched;
    // A file moved as it is keeps its text, whatever its layout.
    if (extent == Extent::wholeFile && freshText(pristine.get()) == freshText(m_calendar.get()))
        return m_source;
    // A change that cannot be patched in is refused; writing the tree out instead would replace
    // the layout of the whole file.
    return std::nullopt;
}

std::unique_ptr<ICalItem> ICalItem::clone() const
{
    std::unique_ptr<ICalItem> copy(new ICalItem);
    // The copy of an item as read is the file read again, so its places are
    // the ones serialize() finds in the file: a cloned tree would not do, as
    // libical turns the order of VTIMEZONEs round each time it adds them.
    if (!m_marked && !m_source.isEmpty()) {
        QString error;
        copy->m_calendar = readCalendar(m_source, &error, true);
    }
    // Reached by new items and by copies of copies. A marked item may hold edits that its source
    // lacks, so its own tree is copied, marks included, and the source is not read again.
    if (!copy->m_calendar)
        copy->m_calendar.reset(icalcomponent_new_clone(m_calendar.get()));
    // Set for a copy with a source behind it, which sends serialize() to the patching path. A copy
    // of a created item stays unmarked and is written out from its tree.
    copy->m_marked = m_marked || !m_source.isEmpty();
    copy->m_uid = m_uid;
    copy->m_todo = m_todo;
    copy->m_otherItems = m_otherItems;
    copy->m_source = m_source;
    return copy;
}

icalcomponent* ICalItem::master() const
{
    // Searched anew on each call, so the answer follows edits to the tree; a caller that needs it
    // repeatedly should keep the pointer.
    const auto all = itemComponents(m_calendar.get(), m_todo ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT, m_uid);
    // Two masters of one UID: the later version is the item, the first of
    // equal ones.
    icalcomponent* found = nullptr;
    for (icalcomponent* c : all) {
        if (!hasRecurrenceId(c) && (!found || supersedes(c, found)))
            found = c;
    }
    if (found)
        return found;
    // A reminder whose components all have a RECURRENCE-ID still gets the first of them, so
    // reminder() has something to read. For an event, null is the sign of an instance set.
    return m_todo && !all.isEmpty() ? all.first() : nullptr;
}

bool ICalItem::isLaterVersionOf(const ICalItem& other) const
{
    // An item without a master compares by its first override.
    const auto version = [](const ICalItem& item) -> icalcomponent* {
        if (icalcomponent* main = item.master())
            return main;
        const auto all = itemComponents(item.m_calendar.get(), item.m_todo ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT, item.m_uid);
        return all.isEmpty() ? nullptr : all.first();
    };
    // The UIDs are not compared, so the answer means something only for two items of the same UID.
    // It is false when either side has no component.
    icalcomponent* mine = version(*this);
    icalcomponent* theirs = version(other);
    return mine && theirs && supersedes(mine, theirs);
}

bool ICalItem::isInstanceSet() const
{
    // True for an event file in which each component of the UID has a RECURRENCE-ID, such as an
    // invitation to single dates of a series. A reminder never counts, because master() falls back
    // to its first component.
    return !m_todo && !master();
}

QList<icalcomponent*> ICalItem::overrides() const
{
    QList<icalcomponent*> result;
    icalcomponent* main = master();
    for (icalcomponent* c : itemComponents(m_calendar.get(), m_todo ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT, m_uid)) {
        // The test against `main` matters for a reminder whose fallback master has a
        // RECURRENCE-ID: it must not be listed as an override of itself. A second master that lost
        // to the later version is left out too.
        if (c != main && hasRecurrenceId(c))
            result << c;
    }
    return result;
}

bool ICalItem::isRecurring() const
{
    // Only the master is asked, and an RDATE without an RRULE is enough. An instance set therefore
    // gives false here, and masterEvent() sets the flag on the override's record by hand.
    icalcomponent* main = master();
    return main
        && (icalcomponent_get_first_property(main, ICAL_RRULE_PROPERTY) || icalcomponent_get_first_property(main, ICAL_RDATE_PROPERTY));
}

PropertyTime ICalItem::seriesStart() const
{
    icalcomponent* main = master();
    // Null for an instance set; recurrenceId() then takes each id just as it is written.
    return main ? propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY)) : PropertyTime {};
}

QDateTime ICalItem::recurrenceId(icalcomponent* component, const TimeContext& context, const PropertyTime& seriesStart)
{
    PropertyTime id = propertyTime(icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY));
    if (id.isNull() || seriesStart.isNull())
        return context.instant(id);
    // Some clients name an instance by the other form than the series'
    // start: a date-time (midnight of its day) for an all-day series, a
    // date for a timed one. Either stands for the series' instance of that
    // day, as the other clients read it.
    if (seriesStart.isDate() && !id.isDate()) {
        // Date-time id, all-day series: time of day and zone both go, leaving a plain date like
        // the series' start.
        id.time = dateOnly(context.allDayDate(id));
        id.tzid.clear();
    } else if (!seriesStart.isDate() && id.isDate()) {
        // Date id, timed series: everything but the day comes from the series' start. With a start
        // on 1 March at 09:30 and an id of 15 March, the result is 15 March at 09:30 in the
        // start's zone.
        icaltimetype onThatDay = seriesStart.time;
        onThatDay.year = id.time.year;
        onThatDay.month = id.time.month;
        onThatDay.day = id.time.day;
        id.time = onThatDay;
        id.tzid = seriesStart.tzid;
    }
    return context.instant(id);
}

QDateTime ICalItem::recurrenceIdOf(icalcomponent* component, const QTimeZone& local) const
{
    // Looks the master up on each call; a loop over many overrides can fetch seriesStart() once
    // and call recurrenceId() itself.
    return recurrenceId(component, context(local), seriesStart());
}

ICalItem::Span ICalItem::spanOf(icalcomponent* component, const TimeContext& context)
{
    // DTEND is taken before DURATION. With neither, the end stays invalid until the last step,
    // which makes an all-day event one day long and a timed one zero seconds.
    Span span;
    const PropertyTime start = propertyTime(icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY));
    span.isAllDay = start.isDate();
    span.start = context.instant(start);
    if (icalproperty* end = icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY)) {
        span.end = context.instant(endInStartForm(propertyTime(end), start));
    } else if (icalproperty* duration = icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY)) {
        span.end = span.start.addSecs(icaldurationtype_as_int(icalproperty_get_duration(duration)));
    }
    if (span.isAllDay) {
        const QDate first = toDate(start.time);
        // The DTEND of an all-day event is the first day after it: from 10 to 12 March it covers
        // the 10th and 11th, so the end becomes 11 March 23:59:59. An end on the start day would
        // give the 9th and is raised to the 10th.
        QDate last = span.end.isValid() ? span.end.toTimeZone(context.local()).date().addDays(-1) : first;
        if (last < first)
            last = first;
        span.end = wholeSeconds(QDateTime(last, QTime(23, 59, 59), context.local()));
    } else if (!span.end.isValid() || span.end < span.start) {
        // An end before the start is treated like a missing one, so that no timed record has a
        // negative length.
        span.end = span.start;
    }
    return span;
}

StoreEvent ICalItem::eventRecord(icalcomponent* component, const TimeContext& context, bool withRecurrence) const
{
    StoreEvent e;
    e.title = textProperty(component, ICAL_SUMMARY_PROPERTY).value_or(QString());
    const PropertyTime start = propertyTime(icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY));
    Span span = spanOf(component, context);
    e.isAllDay = span.isAllDay;
    e.start = std::move(span.start);
    e.end = std::move(span.end);
    // All-day and floating events get no zone id, as they are not tied to one.
    if (!e.isAllDay) {
        if (start.isUtc())
            e.timeZoneId = QStringLiteral("UTC");
        else if (!start.tzid.isEmpty())
            e.timeZoneId = context.ianaZone(start.tzid);
    }
    e.location = textProperty(component, ICAL_LOCATION_PROPERTY);
    e.url = textProperty(component, ICAL_URL_PROPERTY);
    e.notes = textProperty(component, ICAL_DESCRIPTION_PROPERTY);
    // An alarm can be set relative to the end, so the length in seconds goes along: 3600 for 10:00
    // to 11:00. This needs the span worked out above.
    e.alarms = alarmsOf(component, e.start.secsTo(e.end), false);

    // Later steps override earlier ones: busy by default, free for a transparent TRANSP, then the
    // busy-status property, which can also say tentative or unavailable. A transparent event
    // marked BUSY thus ends up busy, and an unknown value leaves what TRANSP gave.
    e.availability = StoreAvailability::busy;
    if (icalproperty* transp = icalcomponent_get_first_property(component, ICAL_TRANSP_PROPERTY)) {
        const icalproperty_transp value = icalproperty_get_transp(transp);
        if (value == ICAL_TRANSP_TRANSPARENT || value == ICAL_TRANSP_TRANSPARENTNOCONFLICT)
            e.availability = StoreAvailability::free;
    }
    if (icalproperty* busy = xProperty(component, kBusyStatusName)) {
        const QString value = fromUtf8(icalproperty_get_x(busy)).trimmed().toUpper();
        if (value == QLatin1String("FREE"))
            e.availability = StoreAvailability::free;
        else if (value == QLatin1String("TENTATIVE"))
            e.availability = StoreAvailability::tentative;
        else if (value == QLatin1String("OOF"))
            e.availability = StoreAvailability::unavailable;
        else if (value == QLatin1String("BUSY"))
            e.availability = StoreAvailability::busy;
    }
    if (icalproperty* status = icalcomponent_get_first_property(component, ICAL_STATUS_PROPERTY)) {
        switch (icalproperty_get_status(status)) {
        case ICAL_STATUS_CONFIRMED:
            e.status = StoreEventStatus::confirmed;
            break;
        case ICAL_STATUS_TENTATIVE:
            e.status = StoreEventStatus::tentative;
            break;
        case ICAL_STATUS_CANCELLED:
            e.status = StoreEventStatus::canceled;
            break;
        default:
            break;
        }
    }
    for (icalproperty* p : propertiesOf(component, ICAL_ATTENDEE_PROPERTY))
        e.attendees << participant(p);
    if (icalproperty* organizer = icalcomponent_get_first_property(component, ICAL_ORGANIZER_PROPERTY))
        e.organizer = participant(organizer);
    e.created = instantProperty(component, ICAL_CREATED_PROPERTY, context);
    e.lastModified = instantProperty(component, ICAL_LASTMODIFIED_PROPERTY, context);
    // recurrence() and isRecurring() describe the master, whatever `component` is. The record of
    // an override is therefore made without them, and its caller fills in the flags.
    if (withRecurrence) {
        e.recurrence = recurrence(context.local());
        e.isRecurring = isRecurring();
    }
    return e;
}

StoreEvent ICalItem::masterEvent(const QTimeZone& local) const
{
    if (isInstanceSet()) {
        // The earliest of the instances stands for the item.
        if (const auto prepared = series(local); prepared && !prepared->moved.isEmpty())
            return movedRecord(*prepared, prepared->moved.first(), local);
        // Used when series() gives nothing or lists no moved instance; this takes the first
        // override in file order. The list cannot be empty for a parsed item: no master means that
        // each component of the UID has a RECURRENCE-ID.
        StoreEvent e = eventRecord(overrides().first(), context(local), false);
        e.isRecurring = true;
        e.isDetached = true;
        e.occurrenceDate = recurrenceIdOf(overrides().first(), local);
        return e;
    }
    StoreEvent e = eventRecord(master(), context(local));
    // The master of a series stands for its first occurrence, so its own start names that
    // occurrence.
    if (e.isRecurring)
        e.occurrenceDate = e.start;
    return e;
}

StoreReminder ICalItem::reminder(const QTimeZone& local) const
{
    StoreReminder r;
    // Not null for a parsed reminder, thanks to the fallback in master().
    icalcomponent* c = master();
    const TimeContext ctx = context(local);
    r.title = textProperty(c, ICAL_SUMMARY_PROPERTY).value_or(QString());
    r.notes = textProperty(c, ICAL_DESCRIPTION_PROPERTY);
    r.url = textProperty(c, ICAL_URL_PROPERTY);
    const PropertyTime due = propertyTime(icalcomponent_get_first_property(c, ICAL_DUE_PROPERTY));
    const PropertyTime start = propertyTime(icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY));
    if (!due.isNull())
        r.due = dateComponents(due, ctx);
    if (!start.isNull())
        r.start = dateComponents(start, ctx);
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_PRIORITY_PROPERTY))
        r.priority = icalproperty_get_priority(p);
    // Any one of three signs makes the reminder complete: STATUS COMPLETED, PERCENT-COMPLETE of
    // 100 or more, or a COMPLETED date. STATUS NEEDS-ACTION with 100 percent therefore counts as
    // done.
    bool completed = false;
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY))
        completed = icalproperty_get_status(p) == ICAL_STATUS_COMPLETED;
    r.completionDate = instantProperty(c, ICAL_COMPLETED_PROPERTY, ctx);
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_PERCENTCOMPLETE_PROPERTY))
        completed = completed || icalproperty_get_percentcomplete(p) >= 100;
    r.isCompleted = completed || r.completionDate.has_value();
    r.recurrence = recurrence(local);
    // Plays the part the event's length has in eventRecord(): a start at 09:00 and a due time of
    // 17:00 give 28800. It stays 0 unless both are present.
    qint64 startToDue = 0;
    if (!due.isNull() && !start.isNull())
        startToDue = ctx.instant(start).secsTo(ctx.instant(due));
    r.alarms = alarmsOf(c, startToDue, true);
    r.created = instantProperty(c, ICAL_CREATED_PROPERTY, ctx);
    r.lastModified = instantProperty(c, ICAL_LASTMODIFIED_PROPERTY, ctx);
    // Parsing left one tag in each CATEGORIES property.
    for (icalproperty* p : propertiesOf(c, ICAL_CATEGORIES_PROPERTY)) {
        // Tags that are blank after trimming are dropped; repeated ones are kept.
        if (const QString tag = categoryTag(icalproperty_get_categories(p)).trimmed(); !tag.isEmpty())
            r.tags << tag;
    }
    for (icalproperty* p : propertiesOf(c, ICAL_RELATEDTO_PROPERTY)) {
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
        // iCalendar takes a RELATED-TO without RELTYPE as a link to the parent. The first such
        // link with a value wins, and links to children or siblings are passed over.
        if (!type || icalparameter_get_reltype(type) == ICAL_RELTYPE_PARENT) {
            const QString parent = fromUtf8(icalproperty_get_relatedto(p)).trimmed();
            if (!parent.isEmpty()) {
                r.parentId = parent;
                break;
            }
        }
    }
    if (icalproperty* flag = xProperty(c, kFlaggedName)) {
        const QString value = fromUtf8(icalproperty_get_x(flag)).trimmed();
        // TRUE in any letter case or 1 sets the flag, and any other value clears it. Without the
        // property the record keeps its default.
        r.isFlagged = value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 || value == QLatin1String("1");
    }
    return r;
}

} // namespace vantle::ical
