#include "Platform/Calendars/ICalItem_p.h"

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

const char* const kFlaggedName = "X-VANTLE-FLAGGED";
// One advance of a repeating to-do: the value its due (or start) had before
// and the COUNT its rule had then ("0" for none), so a step back restores
// both exactly. The newest is last; only the latest few are kept.
const char* const kAdvancedName = "X-VANTLE-ADVANCED-FROM";
constexpr int kKeptAdvances = 50;

const char* const kBusyStatusName = "X-MICROSOFT-CDO-BUSYSTATUS";

void setUpLibical()
{
    static std::once_flag once;
    // Bad input must come back as an error, never abort the process.
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void removeProperties(icalcomponent* component, icalproperty_kind kind)
{
    for (icalproperty* p : propertiesOf(component, kind)) {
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
        icalcomponent_add_property(component, fresh);
        return;
    }
    for (icalproperty* extra : propertiesOf(component, kind)) {
        if (extra != old) {
            icalcomponent_remove_property(component, extra);
            icalproperty_free(extra);
        }
    }
    while (icalparameter* parameter = icalproperty_get_first_parameter(old, ICAL_ANY_PARAMETER))
        icalproperty_remove_parameter_by_ref(old, parameter);
    for (icalparameter* parameter = icalproperty_get_first_parameter(fresh, ICAL_ANY_PARAMETER); parameter;
         parameter = icalproperty_get_next_parameter(fresh, ICAL_ANY_PARAMETER))
        icalproperty_add_parameter(old, icalparameter_new_clone(parameter));
    icalproperty_set_value(old, icalvalue_new_clone(icalproperty_get_value(fresh)));
    icalproperty_free(fresh);
}

icalproperty* xProperty(icalcomponent* component, const char* name)
{
    for (icalproperty* p : propertiesOf(component, ICAL_X_PROPERTY)) {
        if (const char* x = icalproperty_get_x_name(p); x && qstricmp(x, name) == 0)
            return p;
    }
    return nullptr;
}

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

bool hasRecurrenceId(icalcomponent* component)
{
    return icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

QList<icalcomponent*> itemComponents(icalcomponent* calendar, icalcomponent_kind kind, const QString& uid)
{
    QList<icalcomponent*> result;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, kind); c; c = icalcomponent_get_next_component(calendar, kind)) {
        if (uidOf(c) == uid)
            result << c;
    }
    return result;
}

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

// An end takes the form of its start: older writers give a zoned or UTC
// start a floating end, meant as a wall time of the start's zone, not of
// whoever reads the file.
PropertyTime endInStartForm(PropertyTime end, const PropertyTime& start)
{
    const bool floating = !end.isNull() && !end.isDate() && !end.isUtc() && end.tzid.isEmpty();
    if (!floating || start.isNull() || start.isDate())
        return end;
    if (start.isUtc())
        end.time.zone = icaltimezone_get_utc_timezone();
    else
        end.tzid = start.tzid;
    return end;
}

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
    const int magnitude = weekday + 8 * std::abs(position);
    return static_cast<short>(position < 0 ? -magnitude : magnitude);
}

template<size_t N> QList<int> readArray(const short (&values)[N])
{
    QList<int> result;
    for (size_t i = 0; i < N && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        result << values[i];
    return result;
}

template<size_t N> void writeArray(short (&values)[N], const QList<int>& from)
{
    size_t i = 0;
    for (; i < N - 1 && i < static_cast<size_t>(from.size()); ++i)
        values[i] = static_cast<short>(from[static_cast<qsizetype>(i)]);
    values[i] = ICAL_RECURRENCE_ARRAY_MAX;
}

StoreParticipant participant(icalproperty* p)
{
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
        bool relatedEnd = false;
        if (icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER))
            relatedEnd = icalparameter_get_related(related) == ICAL_RELATED_END;
        if (relatedEnd != anchorIsEnd)
            entry.relativeSeconds += anchorIsEnd ? -otherEndOffset : otherEndOffset;
    }
    return entry;
}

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
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_null_duration();
        if (entry.absolute)
            trigger.time = utcTime(*entry.absolute);
        else
            trigger.duration = icaldurationtype_from_int(static_cast<int>(entry.relativeSeconds));
        icalproperty* p = icalproperty_new_trigger(trigger);
        if (!entry.absolute && relatedToEnd)
            icalproperty_add_parameter(p, icalparameter_new_related(ICAL_RELATED_END));
        icalcomponent_add_property(alarm, p);
        icalcomponent_add_component(component, alarm);
    }
}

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

// The tree a file reads as: the first VCALENDAR (a bare item gets one of
// its own); with `mark`, every component marked with its place. Null, with
// `error`, when there is none.
ComponentPtr readCalendar(const QByteArray& bytes, QString* error, bool mark)
{
    icalcomponent* root = icalparser_parse_string(splitCategoryLines(bytes).constData());
    if (!root) {
        *error = QStringLiteral("the file is not iCalendar");
        return nullptr;
    }
    ComponentPtr owned(root);
    ComponentPtr calendar;
    switch (icalcomponent_isa(root)) {
    case ICAL_VCALENDAR_COMPONENT:
        calendar = std::move(owned);
        break;
    case ICAL_XROOT_COMPONENT:
        if (icalcomponent* first = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT)) {
            icalcomponent_remove_component(root, first);
            calendar.reset(first);
        }
        break;
    case ICAL_VEVENT_COMPONENT:
    case ICAL_VTODO_COMPONENT:
        calendar.reset(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
        icalcomponent_add_component(calendar.get(), owned.release());
        break;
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

std::optional<QString> textProperty(icalcomponent* component, icalproperty_kind kind)
{
    icalproperty* p = icalcomponent_get_first_property(component, kind);
    if (!p)
        return std::nullopt;
    icalvalue* value = icalproperty_get_value(p);
    if (!value)
        return std::nullopt;
    if (icalvalue_isa(value) == ICAL_TEXT_VALUE)
        return fromUtf8(icalvalue_get_text(value));
    return fromUtf8(icalproperty_get_value_as_string(p));
}

void setTextProperty(icalcomponent* component, icalproperty_kind kind, const std::optional<QString>& text)
{
    if (!text) {
        removeProperties(component, kind);
        return;
    }
    icalproperty* p = icalproperty_new(kind);
    const QByteArray bytes = text->toUtf8();
    if (kind == ICAL_URL_PROPERTY)
        icalproperty_set_value(p, icalvalue_new_uri(bytes.constData()));
    else
        icalproperty_set_value(p, icalvalue_new_text(bytes.constData()));
    replaceProperty(component, p);
}

std::unique_ptr<ICalItem> ICalItem::parse(const QByteArray& bytes, QString* error)
{
    setUpLibical();
    auto fail = [&](const QString& why) -> std::unique_ptr<ICalItem> {
        if (error)
            *error = why;
        return nullptr;
    };
    if (bytes.size() > kMaxFileBytes)
        return fail(QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes));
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
    item->m_calendar = std::move(calendar);
    item->m_uid = uidOf(first);
    item->m_todo = icalcomponent_isa(first) == ICAL_VTODO_COMPONENT;
    if (!item->m_todo) {
        // Without a master, the first instance stands for the item.
        icalcomponent* master = item->master() ? item->master() : first;
        const PropertyTime start = propertyTime(icalcomponent_get_first_property(master, ICAL_DTSTART_PROPERTY));
        if (start.isNull() || !TimeContext(item->calendar(), QTimeZone::utc()).instant(start).isValid())
            return fail(QStringLiteral("the event has no valid start"));
    }
    return item;
}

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
    icalcomponent_set_uid(component, item->m_uid.toUtf8().constData());
    icalcomponent_add_component(item->calendar(), component);
    return item;
}

std::optional<QByteArray> ICalItem::serialize(Extent extent) const
{
    if (m_source.isEmpty())
        return freshText(m_calendar.get());
    QString error;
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
    if (!copy->m_calendar)
        copy->m_calendar.reset(icalcomponent_new_clone(m_calendar.get()));
    copy->m_marked = m_marked || !m_source.isEmpty();
    copy->m_uid = m_uid;
    copy->m_todo = m_todo;
    copy->m_otherItems = m_otherItems;
    copy->m_source = m_source;
    return copy;
}

icalcomponent* ICalItem::master() const
{
    const auto all = itemComponents(m_calendar.get(), m_todo ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT, m_uid);
    for (icalcomponent* c : all) {
        if (!hasRecurrenceId(c))
            return c;
    }
    return m_todo && !all.isEmpty() ? all.first() : nullptr;
}

bool ICalItem::isInstanceSet() const
{
    return !m_todo && !master();
}

QList<icalcomponent*> ICalItem::overrides() const
{
    QList<icalcomponent*> result;
    icalcomponent* main = master();
    for (icalcomponent* c : itemComponents(m_calendar.get(), m_todo ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT, m_uid)) {
        if (c != main && hasRecurrenceId(c))
            result << c;
    }
    return result;
}

bool ICalItem::isRecurring() const
{
    icalcomponent* main = master();
    return main
        && (icalcomponent_get_first_property(main, ICAL_RRULE_PROPERTY) || icalcomponent_get_first_property(main, ICAL_RDATE_PROPERTY));
}

namespace {

// A yearly rule by week numbers alone takes its weekday from the start, as
// it takes a month day from it without BYMONTHDAY: the Monday of week 20
// each year for a start on a Monday. libical would give other days, or none.
void giveWeekNumbersTheStartsWeekday(icalrecurrencetype& rule, const icaltimetype& start)
{
    if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.by_week_no[0] == ICAL_RECURRENCE_ARRAY_MAX
        || rule.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX
        || rule.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX)
        return;
    rule.by_day[0] = static_cast<short>(icaltime_day_of_week(start));
    rule.by_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
}

// The last day of an all-day series whose UNTIL is a date-time (which RFC
// 5545 does not allow, though writers do): the date it names as written, so
// the series ends on the same day in every zone rather than at the instant
// UNTIL names, which falls on another day in some of them.
std::optional<QDate> lastDayOfAllDayRule(const icalrecurrencetype& rule, const PropertyTime& start)
{
    if (!start.isDate() || icaltime_is_null_time(rule.until) || rule.until.is_date)
        return std::nullopt;
    return toDate(rule.until);
}

} // namespace

std::optional<StoreRecurrence> ICalItem::recurrence(const QTimeZone& local) const
{
    icalcomponent* main = master();
    if (!main)
        return std::nullopt;
    const auto rules = propertiesOf(main, ICAL_RRULE_PROPERTY);
    if (rules.isEmpty())
        return std::nullopt;
    const icalrecurrencetype rule = icalproperty_get_rrule(rules.first());
    StoreRecurrence result;
    switch (rule.freq) {
    case ICAL_WEEKLY_RECURRENCE:
        result.frequency = StoreFrequency::weekly;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        result.frequency = StoreFrequency::monthly;
        break;
    case ICAL_YEARLY_RECURRENCE:
        result.frequency = StoreFrequency::yearly;
        break;
    default:
        result.frequency = StoreFrequency::daily;
        break;
    }
    result.interval = qMax<int>(1, rule.interval);
    for (int day : readArray(rule.by_day)) {
        StoreWeekday entry;
        entry.day = icalrecurrencetype_day_day_of_week(static_cast<short>(day));
        entry.weekNumber = icalrecurrencetype_day_position(static_cast<short>(day));
        result.daysOfWeek << entry;
    }
    result.daysOfMonth = readArray(rule.by_month_day);
    result.monthsOfYear = readArray(rule.by_month);
    result.weeksOfYear = readArray(rule.by_week_no);
    result.daysOfYear = readArray(rule.by_year_day);
    result.setPositions = readArray(rule.by_set_pos);
    if (!icaltime_is_null_time(rule.until)) {
        const PropertyTime start = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
        const std::optional<QDate> lastDay = lastDayOfAllDayRule(rule, start);
        const QDateTime until = lastDay
            ? context(local).instant(dateOnly(*lastDay), QString())
            : context(local).instant(rule.until, rule.until.is_date || icaltime_is_utc(rule.until) ? QString() : start.tzid);
        if (until.isValid())
            result.until = until;
    } else if (rule.count > 0) {
        result.count = rule.count;
    }
    const bool finerThanDays = rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE
        || rule.freq == ICAL_HOURLY_RECURRENCE || !readArray(rule.by_hour).isEmpty() || !readArray(rule.by_minute).isEmpty()
        || !readArray(rule.by_second).isEmpty();
    result.hasExtraRules = rules.size() > 1 || icalcomponent_get_first_property(main, ICAL_RDATE_PROPERTY)
        || icalcomponent_get_first_property(main, ICAL_EXRULE_PROPERTY) || finerThanDays;
    return result;
}

PropertyTime ICalItem::seriesStart() const
{
    icalcomponent* main = master();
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
        id.time = dateOnly(toDate(id.time));
        id.tzid.clear();
    } else if (!seriesStart.isDate() && id.isDate()) {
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
    return recurrenceId(component, context(local), seriesStart());
}

ICalItem::Span ICalItem::spanOf(icalcomponent* component, const TimeContext& context)
{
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
        QDate last = span.end.isValid() ? span.end.toTimeZone(context.local()).date().addDays(-1) : first;
        if (last < first)
            last = first;
        span.end = wholeSeconds(QDateTime(last, QTime(23, 59, 59), context.local()));
    } else if (!span.end.isValid() || span.end < span.start) {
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
    if (!e.isAllDay) {
        if (start.isUtc())
            e.timeZoneId = QStringLiteral("UTC");
        else if (!start.tzid.isEmpty())
            e.timeZoneId = context.ianaZone(start.tzid);
    }
    e.location = textProperty(component, ICAL_LOCATION_PROPERTY);
    e.url = textProperty(component, ICAL_URL_PROPERTY);
    e.notes = textProperty(component, ICAL_DESCRIPTION_PROPERTY);
    e.alarms = alarmsOf(component, e.start.secsTo(e.end), false);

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
        StoreEvent e = eventRecord(overrides().first(), context(local), false);
        e.isRecurring = true;
        e.isDetached = true;
        e.occurrenceDate = recurrenceIdOf(overrides().first(), local);
        return e;
    }
    StoreEvent e = eventRecord(master(), context(local));
    if (e.isRecurring)
        e.occurrenceDate = e.start;
    return e;
}

namespace {

bool isSubDaily(const icalrecurrencetype& rule)
{
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE || rule.freq == ICAL_HOURLY_RECURRENCE;
}

// A rule that only steps by its frequency and interval: every instance is
// the start plus a whole number of periods.
bool stepsOnly(const icalrecurrencetype& rule)
{
    for (const short* parts : { rule.by_second, rule.by_minute, rule.by_hour, rule.by_day, rule.by_month_day, rule.by_year_day,
             rule.by_week_no, rule.by_month, rule.by_set_pos }) {
        if (parts[0] != ICAL_RECURRENCE_ARRAY_MAX)
            return false;
    }
    return true;
}

qint64 periodSeconds(const icalrecurrencetype& rule)
{
    const qint64 unit = rule.freq == ICAL_HOURLY_RECURRENCE ? 3600 : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60 : 1;
    return unit * qMax<qint64>(1, rule.interval);
}

void addSeconds(icaltimetype& time, qint64 seconds)
{
    icaltime_adjust(&time, static_cast<int>(seconds / 86400), 0, 0, static_cast<int>(seconds % 86400));
}

// Walks the instants one RRULE gives, in order, until `visit` returns false.
// UNTIL is applied here on instants rather than by libical, because the
// iterator runs on floating wall times of the event's zone. With `jumpTo`,
// a rule without COUNT starts close before that instant.
template<class Visit>
bool forEachRuleInstant(
    icalproperty* ruleProperty, const PropertyTime& start, const TimeContext& context, const std::optional<QDateTime>& jumpTo, Visit visit)
{
    icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
    if (rule.freq == ICAL_NO_RECURRENCE)
        return true;
    giveWeekNumbersTheStartsWeekday(rule, start.time);
    const std::optional<QDate> lastDay = lastDayOfAllDayRule(rule, start);
    QDateTime until;
    if (!icaltime_is_null_time(rule.until) && !lastDay)
        until = context.instant(rule.until, rule.until.is_date || icaltime_is_utc(rule.until) ? QString() : start.tzid);
    rule.until = icaltime_null_time();
    icaltimetype first = start.time;
    const bool utc = start.isUtc();
    first.zone = nullptr;
    const bool subDaily = isSubDaily(rule);
    const bool plain = subDaily && stepsOnly(rule);
    const qint64 period = subDaily ? periodSeconds(rule) : 0;
    bool setStart = false;
    if (jumpTo && rule.count == 0) {
        const QTimeZone zone = utc ? QTimeZone::utc() : resolveZone(start.tzid).value_or(context.local());
        if (subDaily) {
            // libical's own jump walks every instance up to the target and
            // lands off the grid when there is an interval: move the start
            // along the grid instead, a few hours early for zone shifts
            // (UTC has none).
            const icaltimetype target = wallTime(utc ? *jumpTo : jumpTo->addSecs(-3 * 3600), zone);
            const qint64 gap = static_cast<qint64>(icaltime_as_timet(target)) - static_cast<qint64>(icaltime_as_timet(first));
            if (gap > period)
                addSeconds(first, gap / period * period);
        } else {
            setStart = true;
        }
    }
    icalrecur_iterator* it = plain ? nullptr : icalrecur_iterator_new(rule, first);
    if (!plain && !it)
        return true;
    if (setStart) {
        const QTimeZone zone = utc ? QTimeZone::utc() : resolveZone(start.tzid).value_or(context.local());
        icaltimetype target = wallTime(jumpTo->addSecs(-2 * 86400), zone);
        target.is_date = first.is_date;
        if (icaltime_compare(target, first) > 0)
            icalrecur_iterator_set_start(it, target);
    }
    bool complete = true;
    icaltimetype next = first;
    for (int n = 0;; ++n) {
        if (n >= kMaxIterations) {
            complete = false;
            break;
        }
        icaltimetype t;
        if (plain) {
            // Stepping by hand: libical takes microseconds per instance here.
            if (rule.count > 0 && n >= rule.count)
                break;
            t = next;
            addSeconds(next, period);
        } else {
            t = icalrecur_iterator_next(it);
        }
        if (icaltime_is_null_time(t))
            break;
        if (utc)
            t.zone = icaltimezone_get_utc_timezone();
        if (lastDay && toDate(t) > *lastDay)
            break;
        const QDateTime instant = context.instant(t, utc ? QString() : start.tzid);
        if (!instant.isValid() || (until.isValid() && instant > until))
            break;
        if (!visit(instant, t))
            break;
    }
    if (it)
        icalrecur_iterator_free(it);
    return complete;
}

} // namespace

std::shared_ptr<const ICalItem::Series> ICalItem::series(const QTimeZone& local) const
{
    if (m_todo)
        return nullptr;
    icalcomponent* main = master();
    const TimeContext ctx = context(local);
    auto result = std::make_shared<Series>();
    if (main) {
        result->base = eventRecord(main, ctx);
    } else {
        // Instances of a series kept elsewhere (an invitation to some of
        // them): each is one occurrence at its own start, whatever rule it
        // carries.
        const QList<icalcomponent*> instances = overrides();
        if (instances.isEmpty())
            return nullptr;
        result->base = eventRecord(instances.first(), ctx, false);
        result->base.isRecurring = true;
        result->instancesOnly = true;
    }
    const StoreEvent& base = result->base;
    if (!base.isRecurring)
        return result;
    if (main) {
        result->start = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
        result->length = base.start.secsTo(base.end);
        result->allDayExtraDays = base.isAllDay ? base.start.toTimeZone(local).date().daysTo(base.end.toTimeZone(local).date()) : 0;
        result->rules = propertiesOf(main, ICAL_RRULE_PROPERTY);
        for (icalproperty* rule : std::as_const(result->rules))
            result->ruleCounts << icalproperty_get_rrule(rule).count;
        for (icalproperty* rdate : propertiesOf(main, ICAL_RDATE_PROPERTY)) {
            const QDateTime instant = ctx.instant(propertyTime(rdate));
            if (!instant.isValid())
                continue;
            result->rdates << instant;
            // A period gives its instance a length of its own.
            const icaldatetimeperiodtype value = icalproperty_get_rdate(rdate);
            if (!base.isAllDay && icaltime_is_null_time(value.time) && !icaltime_is_null_time(value.period.start)) {
                qint64 length = -1;
                if (!icaltime_is_null_time(value.period.end)) {
                    icaltimetype end = value.period.end;
                    const QDateTime endInstant = ctx.instant(end, icaltime_is_utc(end) ? QString() : tzidOf(rdate));
                    if (endInstant.isValid())
                        length = instant.secsTo(endInstant);
                } else {
                    length = icaldurationtype_as_int(value.period.duration);
                }
                if (length >= 0)
                    result->rdateLengths.insert(instant.toSecsSinceEpoch(), length);
            }
        }
        for (icalproperty* exdate : propertiesOf(main, ICAL_EXDATE_PROPERTY)) {
            const PropertyTime time = propertyTime(exdate);
            if (time.isDate() && !base.isAllDay)
                result->excludedDays.insert(toDate(time.time));
            else if (const QDateTime instant = ctx.instant(time); instant.isValid())
                result->excluded.insert(instant.toSecsSinceEpoch());
        }
    }
    // One pass over the components: a series may carry thousands of
    // overrides, so only where each one lands is read here; its record waits
    // for a window that reaches it. A later override for the same recurrence
    // id replaces an earlier one.
    QMap<qint64, icalcomponent*> moved;
    const PropertyTime seriesStartTime = main ? result->start : PropertyTime {};
    const icalcomponent_kind kind = ICAL_VEVENT_COMPONENT;
    for (icalcomponent* c = icalcomponent_get_first_component(m_calendar.get(), kind); c;
         c = icalcomponent_get_next_component(m_calendar.get(), kind)) {
        if (c == main || !hasRecurrenceId(c) || uidOf(c) != m_uid)
            continue;
        const QDateTime id = recurrenceId(c, ctx, seriesStartTime);
        if (id.isValid())
            moved.insert(id.toSecsSinceEpoch(), c);
    }
    result->movedIds.reserve(moved.size());
    result->moved.reserve(moved.size());
    for (auto it = moved.cbegin(); it != moved.cend(); ++it) {
        result->movedIds.insert(it.key());
        if (result->excluded.contains(it.key()))
            continue;
        Span span = spanOf(it.value(), ctx);
        if (!span.start.isValid())
            continue;
        result->moved << Moved { it.key(), std::move(span.start), std::move(span.end), it.value() };
    }
    return result;
}

bool ICalItem::singleEventMisses(const QDateTime& from, const QDateTime& to, const QTimeZone& local) const
{
    icalcomponent* main = master();
    if (!main || m_todo || isRecurring())
        return false;
    const Span span = spanOf(main, context(local));
    return !overlaps(span.start, span.end, from, to);
}

StoreEvent ICalItem::movedRecord(const Series& series, const Moved& moved, const QTimeZone& local) const
{
    StoreEvent occurrence = eventRecord(moved.component, context(local), false);
    occurrence.occurrenceDate = QDateTime::fromSecsSinceEpoch(moved.id, Qt::UTC);
    occurrence.isDetached = true;
    occurrence.isRecurring = true;
    occurrence.recurrence = series.base.recurrence;
    return occurrence;
}

QList<StoreEvent> ICalItem::occurrences(const QDateTime& from, const QDateTime& to, const QTimeZone& local, bool* limitHit) const
{
    const auto prepared = series(local);
    if (!prepared)
        return {};
    return occurrences(*prepared, from, to, local, limitHit);
}

QList<StoreEvent> ICalItem::occurrences(
    const Series& series, const QDateTime& from, const QDateTime& to, const QTimeZone& local, bool* limitHit) const
{
    QList<StoreEvent> result;
    const StoreEvent& base = series.base;
    if (!base.isRecurring) {
        if (overlaps(base.start, base.end, from, to))
            result << base;
        return result;
    }
    const TimeContext ctx = context(local);
    // An instance starting from here on may reach into the window; only those
    // count towards the window's cap.
    const QDateTime reach = from.addSecs(-series.length);
    QList<QDateTime> instants;
    // The start is the set's first instance, whatever its rules and dates
    // say (an UNTIL before it, a start the rule does not give).
    if (!series.instancesOnly)
        instants << base.start;
    for (qsizetype r = 0; r < series.rules.size(); ++r) {
        icalproperty* rule = series.rules[r];
        int inside = 0;
        bool capped = false;
        // A COUNT counts the start as its first instance: a rule that does
        // not give the start gives one fewer of its own.
        const int count = series.ruleCounts[r];
        int given = 0;
        bool startApart = false;
        const bool complete = forEachRuleInstant(rule, series.start, ctx, reach, [&](const QDateTime& instant, const icaltimetype&) {
            if (count > 0) {
                if (++given == 1)
                    startApart = instant != base.start;
                if (startApart && given >= count)
                    return false;
            }
            if (instant >= to)
                return false;
            if (instant < reach)
                return true;
            if (++inside > kMaxInstancesPerWindow) {
                capped = true;
                return false;
            }
            instants << instant;
            return true;
        });
        if ((!complete || capped) && limitHit)
            *limitHit = true;
    }
    instants << series.rdates;
    if (!std::is_sorted(instants.cbegin(), instants.cend()))
        std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    result.reserve(instants.size() + series.moved.size());
    const bool checkDays = !series.excludedDays.isEmpty();
    for (const QDateTime& instant : std::as_const(instants)) {
        const qint64 key = instant.toSecsSinceEpoch();
        if (series.excluded.contains(key) || series.movedIds.contains(key)
            || (checkDays && series.excludedDays.contains(instant.toTimeZone(local).date())))
            continue;
        QDateTime end;
        if (base.isAllDay) {
            const QDate day = instant.toTimeZone(local).date().addDays(series.allDayExtraDays);
            end = wholeSeconds(QDateTime(day, QTime(23, 59, 59), local));
        } else {
            end = instant.addSecs(series.rdateLengths.isEmpty() ? series.length : series.rdateLengths.value(key, series.length));
        }
        if (!overlaps(instant, end, from, to))
            continue;
        StoreEvent& occurrence = result.emplace_back(base);
        occurrence.occurrenceDate = instant;
        occurrence.start = instant;
        occurrence.end = end;
    }
    bool movedAny = false;
    for (const Moved& moved : series.moved) {
        if (overlaps(moved.start, moved.end, from, to)) {
            result << movedRecord(series, moved, local);
            movedAny = true;
        }
    }
    // The instants come in order; only moved occurrences can break it.
    if (movedAny)
        std::stable_sort(result.begin(), result.end(), [](const StoreEvent& a, const StoreEvent& b) { return a.start < b.start; });
    return result;
}

int ICalItem::instancesBefore(const QDateTime& occurrence, const QTimeZone& local) const
{
    icalcomponent* main = master();
    icalproperty* rule = main ? icalcomponent_get_first_property(main, ICAL_RRULE_PROPERTY) : nullptr;
    if (!rule)
        return 0;
    const PropertyTime start = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
    const TimeContext ctx = context(local);
    const QDateTime first = ctx.instant(start);
    const int limit = icalproperty_get_rrule(rule).count;
    int count = 0;
    int given = 0;
    bool startApart = false;
    forEachRuleInstant(rule, start, ctx, std::nullopt, [&](const QDateTime& instant, const icaltimetype&) {
        if (++given == 1)
            startApart = instant != first;
        if ((startApart && limit > 0 && given >= limit) || instant >= occurrence)
            return false;
        ++count;
        return true;
    });
    // The start counts when the rule does not give it.
    if ((startApart || given == 0) && first < occurrence)
        ++count;
    return count;
}

std::optional<QDateTime> ICalItem::firstInstance(const Series& series, const QTimeZone& local) const
{
    if (!series.base.isRecurring || series.instancesOnly)
        return std::nullopt;
    auto shown = [&](const QDateTime& instant) {
        return !series.excluded.contains(instant.toSecsSinceEpoch())
            && (series.excludedDays.isEmpty() || !series.excludedDays.contains(instant.toTimeZone(local).date()));
    };
    std::optional<QDateTime> first;
    auto consider = [&](const QDateTime& instant) {
        if (shown(instant) && (!first || instant < *first))
            first = instant;
    };
    consider(series.base.start);
    for (const QDateTime& rdate : series.rdates)
        consider(rdate);
    const TimeContext ctx = context(local);
    for (icalproperty* rule : series.rules) {
        forEachRuleInstant(rule, series.start, ctx, std::nullopt, [&](const QDateTime& instant, const icaltimetype&) {
            if (first && instant >= *first)
                return false;
            if (!shown(instant))
                return true;
            first = instant;
            return false;
        });
    }
    return first;
}

namespace {

// A time written in the same form as `pattern` (a date, UTC, a TZID or
// floating), for RECURRENCE-ID and EXDATE, which must match DTSTART's form.
icalproperty* timeLike(
    icalproperty_kind kind, const PropertyTime& pattern, const QDateTime& instant, icalcomponent* calendar, const QTimeZone& local)
{
    icaltimetype t;
    QString tzid;
    if (pattern.isDate()) {
        t = dateOnly(instant.toTimeZone(local).date());
    } else if (pattern.isUtc()) {
        t = utcTime(instant);
    } else if (!pattern.tzid.isEmpty()) {
        tzid = pattern.tzid;
        if (auto zone = resolveZone(tzid)) {
            t = wallTime(instant, *zone);
        } else if (icaltimezone* custom = icalcomponent_get_timezone(calendar, tzid.toUtf8().constData())) {
            t = icaltime_from_timet_with_zone(instant.toSecsSinceEpoch(), 0, custom);
            t.zone = nullptr;
        } else {
            t = wallTime(instant, local);
        }
    } else {
        t = wallTime(instant, local);
    }
    icalproperty* p = icalproperty_new(kind);
    icalproperty_set_value(p, t.is_date ? icalvalue_new_date(t) : icalvalue_new_datetime(t));
    if (!tzid.isEmpty())
        icalproperty_add_parameter(p, icalparameter_new_tzid(tzid.toUtf8().constData()));
    return p;
}

icalrecurrencetype ruleFrom(const StoreRecurrence& recurrence, const PropertyTime& start, const QTimeZone& local)
{
    icalrecurrencetype rule;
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
    if (recurrence.until) {
        if (start.isDate())
            rule.until = dateOnly(recurrence.until->toTimeZone(local).date());
        else if (start.tzid.isEmpty() && !start.isUtc())
            rule.until = wallTime(*recurrence.until, local);
        else
            rule.until = utcTime(*recurrence.until);
    } else if (recurrence.count) {
        rule.count = qMax(1, *recurrence.count);
    }
    return rule;
}

} // namespace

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
    icalcomponent* copy = icalcomponent_new_clone(zone);
    if (icalproperty* p = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(p, id.constData());
    // Keep VTIMEZONEs ahead of the items, as most writers do.
    icalcomponent* firstItem = icalcomponent_get_first_real_component(m_calendar.get());
    icalcomponent_add_component(m_calendar.get(), copy);
    Q_UNUSED(firstItem)
}

void ICalItem::stamp(icalcomponent* component, const QDateTime& now, bool bumpSequence)
{
    if (!component)
        return;
    replaceProperty(component, icalproperty_new_dtstamp(utcTime(now)));
    replaceProperty(component, icalproperty_new_lastmodified(utcTime(now)));
    if (bumpSequence) {
        // No SEQUENCE reads as 0, so the first raise writes 1.
        int sequence = 1;
        if (icalproperty* p = icalcomponent_get_first_property(component, ICAL_SEQUENCE_PROPERTY))
            sequence = icalproperty_get_sequence(p) + 1;
        replaceProperty(component, icalproperty_new_sequence(sequence));
    }
}

void ICalItem::markCreated(const QDateTime& now)
{
    icalcomponent* component = master();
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

bool sameRule(const std::optional<StoreRecurrence>& stored, const std::optional<StoreRecurrence>& wanted)
{
    if (!stored || !wanted)
        return stored.has_value() == wanted.has_value();
    // Whether the stored rules hold more than one rule can say is not part
    // of the rule a caller hands back.
    StoreRecurrence plain = *stored;
    plain.hasExtraRules = wanted->hasExtraRules;
    return plain == *wanted;
}

// Whether the draft's times are the ones the component holds, in the form
// the caller sees them.
bool sameTimes(const StoreEvent& stored, const StoreEventDraft& draft, const QTimeZone& local)
{
    if (stored.isAllDay != draft.isAllDay)
        return false;
    if (!draft.isAllDay)
        return stored.start == wholeSeconds(draft.start) && stored.end == wholeSeconds(draft.end) && stored.timeZoneId == draft.timeZoneId;
    const QDate first = draft.start.toTimeZone(local).date();
    const QDateTime endLocal = draft.end.toTimeZone(local);
    QDate last = endLocal.date();
    if (endLocal.time() == QTime(0, 0) && draft.end > draft.start)
        last = last.addDays(-1);
    return stored.start.toTimeZone(local).date() == first && stored.end.toTimeZone(local).date() == qMax(first, last);
}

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
    if (stored->time.has_value() != wanted->time.has_value())
        return false;
    if (!stored->time)
        return stored->date == wanted->date;
    return momentOf(*stored, local) == momentOf(*wanted, local);
}

// The levels a caller distinguishes on the 0-9 scale: 1-4 high, 5 medium,
// 6-9 low, anything else none.
int priorityLevel(int priority)
{
    if (priority >= 1 && priority <= 4)
        return 1;
    if (priority == 5)
        return 5;
    if (priority >= 6 && priority <= 9)
        return 9;
    return 0;
}

} // namespace

bool ICalItem::applyEvent(icalcomponent* component, const StoreEventDraft& draft, const QTimeZone& local)
{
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
            if (last < first)
                last = first;
            start = icalproperty_new_dtstart(dateOnly(first));
            end = icalproperty_new_dtend(dateOnly(last.addDays(1)));
        } else {
            const std::optional<QTimeZone> zone = draft.timeZoneId ? resolveZone(*draft.timeZoneId) : std::nullopt;
            if (zone && (zone->id() == "UTC" || *zone == QTimeZone::utc())) {
                start = icalproperty_new_dtstart(utcTime(draft.start));
                end = icalproperty_new_dtend(utcTime(draft.end));
            } else if (zone) {
                const QString id = QString::fromUtf8(zone->id());
                start = icalproperty_new_dtstart(wallTime(draft.start, *zone));
                end = icalproperty_new_dtend(wallTime(draft.end, *zone));
                icalproperty_add_parameter(start, icalparameter_new_tzid(id.toUtf8().constData()));
                icalproperty_add_parameter(end, icalparameter_new_tzid(id.toUtf8().constData()));
                ensureTimezone(id);
            } else {
                start = icalproperty_new_dtstart(wallTime(draft.start, local));
                end = icalproperty_new_dtend(wallTime(draft.end, local));
            }
        }
        // A file that gives a length keeps giving one: whole days for all-day
        // events (a day across a clock change is not 24 hours), else seconds.
        icaldurationtype length = icaldurationtype_null_duration();
        if (draft.isAllDay) {
            length.days
                = static_cast<unsigned int>(qMax<qint64>(1, toDate(propertyTime(start).time).daysTo(toDate(propertyTime(end).time))));
        } else {
            const TimeContext ctx = context(local);
            length = icaldurationtype_from_int(
                static_cast<int>(qMax<qint64>(0, ctx.instant(propertyTime(start)).secsTo(ctx.instant(propertyTime(end))))));
        }
        replaceProperty(component, start);
        if (!icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY)
            && icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY)) {
            icalproperty_free(end);
            replaceProperty(component, icalproperty_new_duration(length));
        } else {
            removeProperties(component, ICAL_DURATION_PROPERTY);
            replaceProperty(component, end);
        }
    }
    setTextIfChanged(component, ICAL_LOCATION_PROPERTY, draft.location);
    setTextIfChanged(component, ICAL_URL_PROPERTY, draft.url);
    setTextIfChanged(component, ICAL_DESCRIPTION_PROPERTY, draft.notes);
    if (fresh || stored.alarms != draft.alarms)
        reconcileAlarms(component, draft.alarms, stored.start.secsTo(stored.end), false);

    if (draft.availability != StoreAvailability::notSupported && (fresh || stored.availability != draft.availability)) {
        replaceProperty(component,
            icalproperty_new_transp(draft.availability == StoreAvailability::free ? ICAL_TRANSP_TRANSPARENT : ICAL_TRANSP_OPAQUE));
        std::optional<QString> busy;
        if (draft.availability == StoreAvailability::tentative)
            busy = QStringLiteral("TENTATIVE");
        else if (draft.availability == StoreAvailability::unavailable)
            busy = QStringLiteral("OOF");
        setXProperty(component, kBusyStatusName, busy);
    }

    bool recurrenceChanged = false;
    if (component == master() && !draft.keepRecurrence) {
        const bool hadRule = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY) != nullptr;
        if (draft.recurrence) {
            // A rule's UNTIL takes the form of the start, so new times rewrite it.
            if (timesChanged || !sameRule(recurrence(local), draft.recurrence)) {
                removeProperties(component, ICAL_RRULE_PROPERTY);
                removeProperties(component, ICAL_EXRULE_PROPERTY);
                removeProperties(component, ICAL_RDATE_PROPERTY);
                const PropertyTime pattern = propertyTime(icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY));
                icalcomponent_add_property(component, icalproperty_new_rrule(ruleFrom(*draft.recurrence, pattern, local)));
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

icalcomponent* ICalItem::overrideFor(const QDateTime& occurrence, const QTimeZone& local)
{
    const TimeContext ctx = context(local);
    const PropertyTime start = seriesStart();
    for (icalcomponent* o : overrides()) {
        if (recurrenceId(o, ctx, start) == occurrence)
            return o;
    }
    icalcomponent* main = master();
    if (!main)
        return nullptr;
    icalcomponent* copy = icalcomponent_new_clone(main);
    forgetOrigins(copy);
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
    dropOverride(occurrence, local);
    icalcomponent* main = master();
    if (!main)
        return;
    const PropertyTime pattern = propertyTime(icalcomponent_get_first_property(main, ICAL_DTSTART_PROPERTY));
    icalcomponent_add_property(main, timeLike(ICAL_EXDATE_PROPERTY, pattern, occurrence, m_calendar.get(), local));
}

bool ICalItem::includeOccurrence(const QDateTime& occurrence, const QTimeZone& local)
{
    const TimeContext ctx = context(local);
    icalcomponent* main = master();
    if (!main)
        return false;
    bool removed = false;
    for (icalproperty* p : propertiesOf(main, ICAL_EXDATE_PROPERTY)) {
        if (ctx.instant(propertyTime(p)) == occurrence) {
            icalcomponent_remove_property(main, p);
            icalproperty_free(p);
            removed = true;
        }
    }
    return removed;
}

void ICalItem::truncateBefore(const QDateTime& occurrence, const QTimeZone& local)
{
    const TimeContext ctx = context(local);
    const PropertyTime start = seriesStart();
    for (icalcomponent* o : overrides()) {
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
        icalrecurrencetype rule = icalproperty_get_rrule(p);
        rule.count = 0;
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
            if (at.isValid() && at >= occurrence) {
                icalcomponent_remove_property(main, p);
                icalproperty_free(p);
            }
        }
    }
}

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

void ICalItem::untruncate(const ICalItem& before, const QDateTime& occurrence, const QTimeZone& local)
{
    replaceRecurrence(before.cloneRecurrence());
    const TimeContext ctx = context(local);
    const TimeContext beforeCtx = before.context(local);
    icalcomponent* main = master();
    if (main && before.master()) {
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
        if (id >= occurrence && !overridden.contains(id.toSecsSinceEpoch())) {
            icalcomponent* copy = icalcomponent_new_clone(o);
            forgetOrigins(copy);
            icalcomponent_set_uid(copy, m_uid.toUtf8().constData());
            icalcomponent_add_component(m_calendar.get(), copy);
        }
    }
}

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

StoreReminder ICalItem::reminder(const QTimeZone& local) const
{
    StoreReminder r;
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
    bool completed = false;
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY))
        completed = icalproperty_get_status(p) == ICAL_STATUS_COMPLETED;
    r.completionDate = instantProperty(c, ICAL_COMPLETED_PROPERTY, ctx);
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_PERCENTCOMPLETE_PROPERTY))
        completed = completed || icalproperty_get_percentcomplete(p) >= 100;
    r.isCompleted = completed || r.completionDate.has_value();
    r.recurrence = recurrence(local);
    qint64 startToDue = 0;
    if (!due.isNull() && !start.isNull())
        startToDue = ctx.instant(start).secsTo(ctx.instant(due));
    r.alarms = alarmsOf(c, startToDue, true);
    r.created = instantProperty(c, ICAL_CREATED_PROPERTY, ctx);
    r.lastModified = instantProperty(c, ICAL_LASTMODIFIED_PROPERTY, ctx);
    // Parsing left one tag in each CATEGORIES property.
    for (icalproperty* p : propertiesOf(c, ICAL_CATEGORIES_PROPERTY)) {
        if (const QString tag = categoryTag(icalproperty_get_categories(p)).trimmed(); !tag.isEmpty())
            r.tags << tag;
    }
    for (icalproperty* p : propertiesOf(c, ICAL_RELATEDTO_PROPERTY)) {
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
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
        r.isFlagged = value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 || value == QLatin1String("1");
    }
    return r;
}

namespace {

// A changed due or start date. A time keeps the zone the old one was fixed
// to (UTC or its TZID), so a device in another zone still shows the same
// moment; a time that was floating, or new, stays floating, as the caller's
// components are.
icalproperty* changedDate(
    icalproperty_kind kind, const StoreDateComponents& value, const PropertyTime& old, icalcomponent* calendar, const QTimeZone& local)
{
    const bool fixed = !old.isNull() && !old.isDate() && (old.isUtc() || !old.tzid.isEmpty());
    const QDateTime moment = momentOf(value, local);
    if (!value.time || !fixed || !moment.isValid())
        return dateComponentsProperty(kind, value);
    return timeLike(kind, old, moment, calendar, local);
}

} // namespace

bool ICalItem::applyReminder(const StoreReminderDraft& draft, const QTimeZone& local)
{
    icalcomponent* c = master();
    const StoreReminder stored = reminder(local);
    setTextIfChanged(c, ICAL_SUMMARY_PROPERTY, draft.title);
    setTextIfChanged(c, ICAL_DESCRIPTION_PROPERTY, draft.notes);
    setTextIfChanged(c, ICAL_URL_PROPERTY, draft.url);
    // The file's own number (2, 3, 8...) stays while the level is the same.
    if (priorityLevel(stored.priority) != priorityLevel(draft.priority)) {
        if (draft.priority > 0)
            replaceProperty(c, icalproperty_new_priority(qBound(1, draft.priority, 9)));
        else
            removeProperties(c, ICAL_PRIORITY_PROPERTY);
    }
    auto writeDate = [&](icalproperty_kind kind, const std::optional<StoreDateComponents>& value) {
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
    if ((dueChanged && draft.recurrence) || !sameRule(stored.recurrence, draft.recurrence)) {
        removeProperties(c, ICAL_RRULE_PROPERTY);
        removeProperties(c, ICAL_EXRULE_PROPERTY);
        removeProperties(c, ICAL_RDATE_PROPERTY);
        if (draft.recurrence) {
            PropertyTime pattern;
            if (draft.due) {
                pattern = propertyTime(icalcomponent_get_first_property(c, ICAL_DUE_PROPERTY));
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
    return t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second;
}

// Moves due and start by the wall-clock step from `from` to `to` (so both
// keep their time of day in their own zone across a clock change) and every
// absolute alarm by the time that step takes; relative alarms follow the due
// by themselves.
void shiftSchedule(icalcomponent* c, const icaltimetype& from, const icaltimetype& to, qint64 elapsedSeconds)
{
    const int days = static_cast<int>(toDate(from).daysTo(toDate(to)));
    const int seconds = secondsOfDay(to) - secondsOfDay(from);
    for (icalproperty_kind kind : { ICAL_DUE_PROPERTY, ICAL_DTSTART_PROPERTY }) {
        for (icalproperty* p : propertiesOf(c, kind)) {
            const PropertyTime time = propertyTime(p);
            if (time.isNull())
                continue;
            icaltimetype moved = time.time;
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
        icalproperty_remove_parameter_by_kind(trigger, ICAL_TZID_PARAMETER);
        icalproperty_set_trigger(trigger, value);
    }
}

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
    first.zone = nullptr;
    icalrecur_iterator* it = icalrecur_iterator_new(rule, first);
    if (!it)
        return false;
    // The rule runs from the occurrence the to-do is on, so what it yields
    // from the next one on is what a COUNT has left.
    std::optional<icaltimetype> next;
    int remaining = 0;
    for (int n = 0; n < kMaxIterations; ++n) {
        icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t))
            break;
        t.zone = nullptr;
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
    const QString record = QString::fromLatin1(icaltime_as_ical_string(first)) + QLatin1Char(' ') + QString::number(rule.count);
    icalproperty* p = icalproperty_new_x(record.toUtf8().constData());
    icalproperty_set_x_name(p, kAdvancedName);
    icalcomponent_add_property(c, p);
    const QList<icalproperty*> records = advanceRecords(c);
    for (qsizetype i = 0; i + kKeptAdvances < records.size(); ++i) {
        icalcomponent_remove_property(c, records[i]);
        icalproperty_free(records[i]);
    }
    if (rule.count > 0) {
        rule.count = remaining;
        icalproperty_set_rrule(ruleProperty, rule);
    }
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
    back.is_date = first.is_date;
    back.zone = nullptr;
    const TimeContext ctx = context(local);
    const bool utc = current.isUtc();
    auto instantOf = [&](icaltimetype t) {
        t.zone = utc ? icaltimezone_get_utc_timezone() : nullptr;
        return ctx.instant(t, utc ? QString() : current.tzid);
    };
    if (const int count = parts[1].toInt(); count > 0) {
        if (icalproperty* ruleProperty = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
            rule.count = count;
            icalproperty_set_rrule(ruleProperty, rule);
        }
    }
    const QDateTime before = instantOf(first);
    const QDateTime after = instantOf(back);
    shiftSchedule(c, first, back, before.isValid() && after.isValid() ? before.secsTo(after) : 0);
    return true;
}

void ICalItem::setTags(const QStringList& tags)
{
    icalcomponent* c = master();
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
        if (!type || icalparameter_get_reltype(type) == ICAL_RELTYPE_PARENT) {
            icalcomponent_remove_property(c, p);
            icalproperty_free(p);
        }
    }
    if (!parentUid)
        return;
    icalproperty* p = icalproperty_new_relatedto(parentUid->toUtf8().constData());
    icalproperty_add_parameter(p, icalparameter_new_reltype(ICAL_RELTYPE_PARENT));
    icalcomponent_add_property(c, p);
}

void ICalItem::setFlagged(bool flagged)
{
    setXProperty(master(), kFlaggedName, flagged ? std::optional<QString>(QStringLiteral("TRUE")) : std::nullopt);
}

} // namespace vantle::ical
