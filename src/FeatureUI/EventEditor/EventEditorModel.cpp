#include "EventEditorModel.h"

#include "Actions/EditMerge.h"
#include "CoreModels/DateText.h"
#include "EventAlarmRules.h"
#include "EventControls.h"
#include "EventDraftValidation.h"
#include "EventQuickAdd.h"
#include "EventRepeatRules.h"
#include "EventTimeEditing.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/ParticipantLook.h"
#include "FeatureUI/EditorKit/DurationPreset.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/CalendarAppLauncher.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/EditConflictNotice.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "Platform/ContextSleep.h"
#include "Platform/UserDefaults.h"
#include "Providers/CalendarProviding.h"
#include "RecurrenceEditing.h"

#include <QPointer>
#include <QTimer>
#include <qcoro/qcorotimer.h>

#include <array>
#include <cmath>
#include <exception>

namespace vantle {

namespace {

const SheetRequest::EditEvent* editOf(const SheetRequest& request)
{
    return std::get_if<SheetRequest::EditEvent>(&request.value);
}

QString urlTextOf(const std::optional<QUrl>& url)
{
    return url ? url->toString() : QString();
}

EventEditorModel::Environment installedEnvironment()
{
    EventEditorModel::Environment env;
    env.services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    env.navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    env.defaults = &UserDefaults::standard();
    env.now = [clock = MinuteClock::defaultClock()] { return clock->now(); };
    return env;
}

SheetRequest navigationRequest()
{
    const NavigationModel* navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    if (navigation && navigation->sheet()) {
        const auto& value = navigation->sheet()->value;
        if (std::holds_alternative<SheetRequest::NewEvent>(value) || std::holds_alternative<SheetRequest::EditEvent>(value)) {
            return *navigation->sheet();
        }
    }
    return SheetRequest::newEvent();
}

} // namespace

EventEditorModel::EventEditorModel(QObject* parent)
    : EventEditorModel(installedEnvironment(), navigationRequest(), parent)
{ }

EventEditorModel::EventEditorModel(Environment environment, SheetRequest request, QObject* parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_request(std::move(request))
{
    if (!m_env.now) {
        m_env.now = [] { return MinuteClock::defaultClock()->now(); };
    }
    if (const auto* create = std::get_if<SheetRequest::NewEvent>(&m_request.value)) {
        EventDraft draft = create->prefill ? *create->prefill : freshDraft(m_env.now());
        m_draft = m_env.defaults ? DraftDefaults::applying(std::move(draft), *m_env.defaults) : std::move(draft);
    } else {
        // A placeholder until the event is read; it can never be saved.
        m_draft.start = m_env.now();
        m_draft.end = m_draft.start.addSecs(3600);
    }
    m_urlText = urlTextOf(m_draft.url);
    const auto* services = m_env.services;
    m_canOpenInCalendar = services && services->calendarApp() && services->calendarApp()->isAvailable();
    // First, so the lists are current before any view hears of a change.
    connect(this, &EventEditorModel::changed, this, &EventEditorModel::refreshLists);
    connect(this, &EventEditorModel::changed, this, &EventEditorModel::titleChanged);
    refreshLists();
    m_timeZoneOptions = new KeyedListModel(
        { QStringLiteral("identifier"), QStringLiteral("title"), QStringLiteral("detail"), QStringLiteral("selected") }, this);
}

EventDraft EventEditorModel::freshDraft(QDateTime start) const
{
    EventDraft draft;
    // On the minute: the seconds of the moment the sheet opened would make
    // the event overlap the next one and its alerts ring at odd seconds.
    draft.start = CalendarHelper::wholeMinute(start);
    draft.end = draft.start.addSecs(static_cast<qint64>(std::llround(defaultDurationSeconds())));
    return draft;
}

double EventEditorModel::defaultDurationSeconds() const
{
    return m_env.defaults ? DraftDefaults::eventDuration(*m_env.defaults) : 3600.0;
}

std::optional<CalendarSummary> EventEditorModel::selectedCalendar() const
{
    if (m_writableCalendars.isEmpty()) {
        return std::nullopt;
    }
    if (m_draft.calendarID) {
        for (const auto& calendar : m_writableCalendars) {
            if (calendar.id == *m_draft.calendarID) {
                return calendar;
            }
        }
    }
    return m_writableCalendars.first();
}

void EventEditorModel::setTitle(const QString& title)
{
    if (m_draft.title == title) {
        return;
    }
    m_draft.title = title;
    emit titleChanged();
}

void EventEditorModel::setLocation(const QString& location)
{
    // A view writing back the shown text is no hand edit.
    if (this->location() == location) {
        return;
    }
    m_draft.location = location.isEmpty() ? std::nullopt : std::optional<QString>(location);
    m_userEditedLocation = true;
    emit changed();
}

void EventEditorModel::setNotes(const QString& notes)
{
    if (this->notes() == notes && m_draft.notes.has_value() == !notes.isEmpty()) {
        return;
    }
    m_draft.notes = notes.isEmpty() ? std::nullopt : std::optional<QString>(notes);
    emit changed();
}

void EventEditorModel::setUrlText(const QString& text)
{
    if (m_urlText == text) {
        return;
    }
    m_urlText = text;
    // The parse never goes back into the field: reading it back moved the
    // caret and ate the spaces being typed.
    const QUrl parsed(text, QUrl::StrictMode);
    m_draft.url = text.isEmpty() || !parsed.isValid() ? std::nullopt : std::optional<QUrl>(parsed);
    emit changed();
}

QString EventEditorModel::availability() const
{
    return rawValue(m_draft.availability);
}

void EventEditorModel::setAvailability(const QString& availability)
{
    const auto value = fromRawValue<EventAvailability>(availability);
    if (!value || *value == EventAvailability::notSupported || *value == m_draft.availability) {
        return;
    }
    m_draft.availability = *value;
    emit changed();
}

QString EventEditorModel::headerTitle() const
{
    return isNewEvent() ? QStringLiteral("New Event") : QStringLiteral("Edit Event");
}

QString EventEditorModel::headerSubtitle() const
{
    if (isNewEvent()) {
        return QStringLiteral("Add an event to your calendar");
    }
    return m_loadFailed ? QStringLiteral("This event couldn't be loaded.") : QStringLiteral("Update your event");
}

QVariantList EventEditorModel::calendars() const
{
    const auto selected = selectedCalendar();
    QVariantList items;
    for (const auto& calendar : m_writableCalendars) {
        items.append(QVariantMap {
            { QStringLiteral("id"), calendar.id },
            { QStringLiteral("title"), calendar.title },
            { QStringLiteral("checked"), selected && selected->id == calendar.id },
        });
    }
    return items;
}

QString EventEditorModel::calendarTitle() const
{
    const auto selected = selectedCalendar();
    return selected ? selected->title : QStringLiteral("Default");
}

QVariant EventEditorModel::calendarColorHex() const
{
    const auto selected = selectedCalendar();
    return selected ? QVariant(selected->colorHex) : QVariant();
}

QString EventEditorModel::focusTarget() const
{
    switch (m_focusedField) {
    case FocusField::title:
        return QStringLiteral("title");
    case FocusField::location:
        return QStringLiteral("location");
    case FocusField::link:
        return QStringLiteral("link");
    case FocusField::notes:
        return QStringLiteral("notes");
    case FocusField::none:
        break;
    }
    return {};
}

bool EventEditorModel::isNewEvent() const
{
    return std::holds_alternative<SheetRequest::NewEvent>(m_request.value);
}

QString EventEditorModel::saveTitle() const
{
    return isNewEvent() ? QStringLiteral("Create Event") : QStringLiteral("Save Changes");
}

bool EventEditorModel::canSave() const
{
    if (m_saving || !EventDraftValidation::isValid(m_draft)) {
        return false;
    }
    return isNewEvent() || (editOf(m_request) && m_originalEvent);
}

QString EventEditorModel::endMessage() const
{
    return EventDraftValidation::message(m_draft, EventDraftValidation::Problem::Field::end);
}

QString EventEditorModel::durationTitle() const
{
    return EventTimeEditing::durationTitle(m_draft);
}

int EventEditorModel::currentPresetSeconds() const
{
    const auto preset = EventTimeEditing::currentPreset(m_draft);
    return preset ? static_cast<int>(rawValue(*preset)) : 0;
}

QString EventEditorModel::quickAddSummary() const
{
    const CalendarHelper shown = shownCalendar();
    const auto parsed = EventQuickAdd::preview(m_draft.title, m_env.now(), shown);
    return parsed ? EventQuickAdd::summary(*parsed, shown) : QString();
}

#define VANTLE_FLAG_SETTER(setter, member, type)                                                                                           \
    void EventEditorModel::setter(type value)                                                                                              \
    {                                                                                                                                      \
        if (member == value) {                                                                                                             \
            return;                                                                                                                        \
        }                                                                                                                                  \
        member = value;                                                                                                                    \
        emit changed();                                                                                                                    \
    }

VANTLE_FLAG_SETTER(setShowsSpanChoice, m_showsSpanChoice, bool)
VANTLE_FLAG_SETTER(setShowsMoreOptions, m_showsMoreOptions, bool)
VANTLE_FLAG_SETTER(setShowsLink, m_showsLink, bool)
VANTLE_FLAG_SETTER(setShowTimesPopover, m_showTimesPopover, bool)
VANTLE_FLAG_SETTER(setTimeEditTarget, m_timeEditTarget, TimeEditTarget)
VANTLE_FLAG_SETTER(setMicroAnimations, m_microAnimations, bool)
VANTLE_FLAG_SETTER(setShowDatePopover, m_showDatePopover, bool)
VANTLE_FLAG_SETTER(setShowDeleteConfirmation, m_showDeleteConfirmation, bool)
VANTLE_FLAG_SETTER(setShowDeleteSpanChoice, m_showDeleteSpanChoice, bool)

#undef VANTLE_FLAG_SETTER

void EventEditorModel::setAddAnother(bool addAnother)
{
    // Only a new event keeps the sheet open for the next one.
    addAnother = addAnother && isNewEvent();
    if (m_addAnother == addAnother) {
        return;
    }
    m_addAnother = addAnother;
    emit changed();
}

void EventEditorModel::applyPreset(int seconds)
{
    const auto preset = durationPreset(seconds);
    if (!preset) {
        return;
    }
    m_userEditedDate = true;
    m_draft = EventTimeEditing::applyingPreset(std::move(m_draft), *preset);
    emit changed();
}

void EventEditorModel::toggleAllDay()
{
    m_userEditedDate = true;
    m_draft = EventTimeEditing::togglingAllDay(std::move(m_draft));
    emit changed();
}

void EventEditorModel::openCustomDuration()
{
    m_timeEditTarget = TimeEditTarget::end;
    m_showTimesPopover = true;
    emit changed();
}

void EventEditorModel::applyQuickAdd()
{
    // Parsed afresh: the preview shown may be a minute old.
    const auto parsed = EventQuickAdd::preview(m_draft.title, m_env.now(), shownCalendar());
    if (!parsed) {
        return;
    }
    m_draft = EventQuickAdd::applying(std::move(m_draft), *parsed, { m_userEditedDate, m_userEditedLocation }, defaultDurationSeconds());
    emit changed();
    requestFocus(FocusField::title);
}

void EventEditorModel::refreshPreview()
{
    emit titleChanged();
}

void EventEditorModel::editDates(EventDraft draft)
{
    m_userEditedDate = true;
    m_draft = std::move(draft);
    emit changed();
}

void EventEditorModel::shiftEvent(int days)
{
    auto moved = EventTimeEditing::shiftingEvent(m_draft, days, shownCalendar());
    // A step is a hand edit even when no day results.
    editDates(moved ? std::move(*moved) : m_draft);
}

void EventEditorModel::setStartDate(const QDateTime& day)
{
    if (day.isValid()) {
        editDates(EventTimeEditing::settingStartDate(m_draft, day, shownCalendar()));
    }
}

void EventEditorModel::setStartTime(const QDateTime& time)
{
    if (time.isValid()) {
        editDates(EventTimeEditing::settingStartTime(m_draft, CalendarHelper::wholeMinute(time)));
    }
}

void EventEditorModel::setEndTime(const QDateTime& time)
{
    if (time.isValid()) {
        editDates(EventTimeEditing::settingEndTime(m_draft, CalendarHelper::wholeMinute(time)));
    }
}

QDateTime EventEditorModel::lastDay() const
{
    if (!m_draft.isAllDay)
        return m_draft.end;
    // All-day ends come both as the last second of the last day and as the
    // midnight after it.
    return m_draft.end > m_draft.start ? m_draft.end.addSecs(-1) : m_draft.start;
}

bool EventEditorModel::spansDays() const
{
    // By its length, so a store whose days lie in another zone than the
    // shown one still counts a single day as one: one day lasts at most 25
    // hours, two at least 47.
    return m_draft.isAllDay && m_draft.start.secsTo(m_draft.end) > 36 * 3600;
}

void EventEditorModel::stepEnd(int days)
{
    if (auto stepped = EventTimeEditing::steppingEnd(m_draft, days, shownCalendar())) {
        editDates(std::move(*stepped));
    }
}

void EventEditorModel::proposeTimes(const QDateTime& start, const QDateTime& end)
{
    if (!start.isValid() || !end.isValid()) {
        return;
    }
    EventDraft draft = m_draft;
    draft.start = CalendarHelper::wholeMinute(start);
    draft.end = CalendarHelper::wholeMinute(end);
    editDates(std::move(draft));
}

void EventEditorModel::tapBlock()
{
    m_timeEditTarget = TimeEditTarget::start;
    m_showTimesPopover = true;
    emit changed();
}

void EventEditorModel::addTimes()
{
    if (!m_draft.isAllDay) {
        return;
    }
    m_draft.isAllDay = false;
    emit changed();
}

void EventEditorModel::chooseCalendar(const QString& id)
{
    m_draft.calendarID = id;
    emit changed();
}

void EventEditorModel::focusByName(const QString& name)
{
    if (name == QLatin1String("title")) {
        requestFocus(FocusField::title);
    } else if (name == QLatin1String("location")) {
        requestFocus(FocusField::location);
    } else if (name == QLatin1String("link")) {
        requestFocus(FocusField::link);
    } else if (name == QLatin1String("notes")) {
        requestFocus(FocusField::notes);
    } else {
        requestFocus(FocusField::none);
    }
}

void EventEditorModel::requestDelete()
{
    setShowDeleteConfirmation(true);
}

void EventEditorModel::confirmDelete()
{
    m_showDeleteConfirmation = false;
    if (m_originalEvent && m_originalEvent->isRecurring()) {
        m_showDeleteSpanChoice = true;
        emit changed();
        return;
    }
    emit changed();
    startDelete(false);
}

void EventEditorModel::openInCalendar()
{
    if (m_env.services && m_env.services->calendarApp()) {
        m_env.services->calendarApp()->open();
    }
}

void EventEditorModel::setFrequency(int frequency)
{
    std::optional<RecurrenceRule::Frequency> chosen;
    if (frequency >= int(RecurrenceRule::Frequency::daily) && frequency <= int(RecurrenceRule::Frequency::yearly))
        chosen = RecurrenceRule::Frequency(frequency);
    else if (frequency != -1)
        return;
    // A rule with parts the editor cannot show stays as loaded.
    if (repeatReadOnly())
        return;
    m_draft.recurrence = EventRepeatRules::settingFrequency(m_draft.recurrence, chosen);
    emit changed();
}

QString EventEditorModel::alertTitle() const
{
    return EventAlarmRules::title(m_draft.alarms, m_env.calendar);
}

QVariantList EventEditorModel::alarmRows() const
{
    QVariantList result;
    result.reserve(m_draft.alarms.size());
    for (const Alarm& alarm : m_draft.alarms)
        result << QVariantMap { { QStringLiteral("alarm"), EventControls::toVariant(alarm) },
            { QStringLiteral("label"), EventAlarmRules::label(alarm, m_env.calendar) } };
    return result;
}

QVariantList EventEditorModel::alarmPresets() const
{
    QVariantList result;
    for (const EventAlarmRules::Preset& preset : EventAlarmRules::presets())
        result << QVariantMap { { QStringLiteral("title"), preset.title },
            { QStringLiteral("alarm"), EventControls::toVariant(preset.alarm) } };
    return result;
}

void EventEditorModel::refreshLists()
{
    auto update = [this](QVariantList& shown, QVariantList rows, void (EventEditorModel::*signal)()) {
        if (rows == shown)
            return;
        shown = std::move(rows);
        emit(this->*signal)();
    };
    update(m_shownAlarms, alarmRows(), &EventEditorModel::alarmsChanged);
    update(m_shownRepeatDays, repeatDayRows(), &EventEditorModel::repeatDaysChanged);
    update(m_shownAttendees, attendeeRows(), &EventEditorModel::attendeesChanged);
}

void EventEditorModel::setShowAlertPopover(bool shows)
{
    if (shows == m_showAlertPopover)
        return;
    m_showAlertPopover = shows;
    emit changed();
}

void EventEditorModel::setShowAddAlertPopover(bool shows)
{
    if (shows == m_showAddAlertPopover)
        return;
    m_showAddAlertPopover = shows;
    emit changed();
}

void EventEditorModel::setAlarms(QList<Alarm> alarms)
{
    if (alarms == m_draft.alarms)
        return;
    m_draft.alarms = std::move(alarms);
    emit changed();
}

void EventEditorModel::setPrimaryAlarm(const Alarm& alarm)
{
    setAlarms(EventAlarmRules::settingPrimary(m_draft.alarms, alarm));
}

void EventEditorModel::pickPrimaryAlarm(const QVariant& alarm)
{
    if (const auto chosen = EventControls::fromVariant(alarm))
        setPrimaryAlarm(*chosen);
    else
        setAlarms({});
    setShowAlertPopover(false);
}

void EventEditorModel::pickAddedAlarm(const QVariant& alarm)
{
    if (const auto chosen = EventControls::fromVariant(alarm))
        setAlarms(EventAlarmRules::adding(m_draft.alarms, *chosen));
    setShowAddAlertPopover(false);
}

void EventEditorModel::removeAlarm(const QVariant& alarm)
{
    if (const auto chosen = EventControls::fromVariant(alarm))
        setAlarms(EventAlarmRules::removing(m_draft.alarms, *chosen));
}

bool EventEditorModel::isPrimaryAlarm(const QVariant& alarm) const
{
    const auto value = EventControls::fromVariant(alarm);
    return value && !m_draft.alarms.isEmpty() && m_draft.alarms.first() == *value;
}

bool EventEditorModel::hasAlarm(const QVariant& alarm) const
{
    const auto value = EventControls::fromVariant(alarm);
    return value && m_draft.alarms.contains(*value);
}

CalendarHelper EventEditorModel::shownCalendar() const
{
    if (m_draft.isAllDay || !m_draft.timeZoneIdentifier)
        return m_env.calendar;
    return m_env.calendar.inZone(*m_draft.timeZoneIdentifier);
}

QString EventEditorModel::shownTimeZone() const
{
    const CalendarHelper shown = shownCalendar();
    return shown.timeZone() == m_env.calendar.timeZone() ? QString() : QString::fromUtf8(shown.timeZone().id());
}

QString EventEditorModel::dateText(const QDateTime& instant, const QString& skeleton) const
{
    if (skeleton == QLatin1String("full"))
        return DateText::fullDate(instant, shownCalendar());
    return DateText::format(instant, skeleton, shownCalendar());
}

QString EventEditorModel::timeZoneTitle() const
{
    return TimeZoneCatalog::title(m_draft.timeZoneIdentifier, m_env.now(), QString::fromUtf8(m_env.calendar.timeZone().id()));
}

void EventEditorModel::setShowTimeZonePopover(bool shows)
{
    if (shows == m_showTimeZonePopover)
        return;
    m_showTimeZonePopover = shows;
    emit changed();
}

void EventEditorModel::setTimeZoneQuery(const QString& query)
{
    if (query == m_timeZoneQuery)
        return;
    m_timeZoneQuery = query;
    refreshTimeZoneOptions();
    emit changed();
}

QAbstractItemModel* EventEditorModel::timeZoneOptions() const
{
    return m_timeZoneOptions;
}

void EventEditorModel::openTimeZonePopover()
{
    // All-day events keep their zone but offer no choice.
    if (m_draft.isAllDay)
        return;
    m_timeZoneQuery.clear();
    refreshTimeZoneOptions();
    setShowTimeZonePopover(true);
    emit changed();
}

void EventEditorModel::chooseTimeZone(const QString& identifier)
{
    std::optional<QString> chosen;
    if (!identifier.isEmpty())
        chosen = identifier;
    if (chosen != m_draft.timeZoneIdentifier) {
        // The times typed stay what they read: 9:00 is 9:00 on the new clock.
        const CalendarHelper before = shownCalendar();
        m_draft.timeZoneIdentifier = chosen;
        const CalendarHelper after = shownCalendar();
        if (before.timeZone() != after.timeZone()) {
            m_draft.start = after.atWallClock(before.wallClockMSecs(m_draft.start)).value_or(m_draft.start);
            m_draft.end = after.atWallClock(before.wallClockMSecs(m_draft.end)).value_or(m_draft.end);
        }
        refreshTimeZoneOptions();
        emit changed();
    }
    setShowTimeZonePopover(false);
}

void EventEditorModel::refreshTimeZoneOptions()
{
    if (!m_zones) {
        m_zones.emplace(m_env.calendar.locale());
        // Each zone's offset once, at the popover's first opening: a
        // keystroke then only filters.
        const QDateTime now = m_env.now();
        for (const QString& id : m_zones->identifiers())
            m_zoneOffsets.insert(id, TimeZoneCatalog::offsetLabel(id, now).value_or(QString()));
    }
    QList<KeyedListModel::Row> rows;
    const QStringList shown = m_zones->filtered(m_timeZoneQuery);
    rows.reserve(shown.size() + 1);
    // Local time heads the list whatever the search.
    rows << KeyedListModel::Row { QString(),
        { { QStringLiteral("identifier"), QString() }, { QStringLiteral("title"), QStringLiteral("Local time (follows this computer)") },
            { QStringLiteral("detail"), QString() }, { QStringLiteral("selected"), !m_draft.timeZoneIdentifier.has_value() } } };
    for (const QString& id : shown) {
        rows << KeyedListModel::Row { id,
            { { QStringLiteral("identifier"), id }, { QStringLiteral("title"), TimeZoneCatalog::displayName(id) },
                { QStringLiteral("detail"), m_zoneOffsets.value(id) }, { QStringLiteral("selected"), m_draft.timeZoneIdentifier == id } } };
    }
    m_timeZoneOptions->setRows(std::move(rows));
}

int EventEditorModel::repeatInterval() const
{
    return m_draft.recurrence ? static_cast<int>(std::clamp<qint64>(m_draft.recurrence->interval, 1, 99)) : 1;
}

QString EventEditorModel::repeatUnit() const
{
    return m_draft.recurrence ? recurrenceUnitWord(m_draft.recurrence->frequency, m_draft.recurrence->interval) : QString();
}

QVariantList EventEditorModel::repeatDayRows() const
{
    static const std::array<std::pair<const char*, const char*>, 7> names { { { "Su", "Sunday" }, { "Mo", "Monday" }, { "Tu", "Tuesday" },
        { "We", "Wednesday" }, { "Th", "Thursday" }, { "Fr", "Friday" }, { "Sa", "Saturday" } } };
    QVariantList result;
    const auto startDay = EventRepeatRules::startWeekday(m_draft.start, shownCalendar());
    for (int day = 1; day <= 7; ++day) {
        const bool selected
            = m_draft.recurrence && EventRepeatRules::isDayShownSelected(*m_draft.recurrence, static_cast<Weekday>(day), startDay);
        result << QVariantMap { { QStringLiteral("day"), day }, { QStringLiteral("text"), QLatin1String(names.at(day - 1).first) },
            { QStringLiteral("name"), QLatin1String(names.at(day - 1).second) }, { QStringLiteral("selected"), selected } };
    }
    return result;
}

QString EventEditorModel::repeatEndKind() const
{
    if (!m_draft.recurrence)
        return QStringLiteral("never");
    if (std::holds_alternative<RecurrenceRule::End::Until>(m_draft.recurrence->end.value))
        return QStringLiteral("until");
    if (std::holds_alternative<RecurrenceRule::End::Count>(m_draft.recurrence->end.value))
        return QStringLiteral("count");
    return QStringLiteral("never");
}

int EventEditorModel::repeatCount() const
{
    if (m_draft.recurrence) {
        if (const auto* count = std::get_if<RecurrenceRule::End::Count>(&m_draft.recurrence->end.value))
            return static_cast<int>(std::clamp<qint64>(count->count, 1, 999));
    }
    return 1;
}

QDateTime EventEditorModel::repeatEndDate() const
{
    if (m_draft.recurrence) {
        if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&m_draft.recurrence->end.value))
            return until->date;
    }
    return EventRepeatRules::defaultEndDate(m_draft.start, m_env.calendar);
}

QString EventEditorModel::repeatEndDateText() const
{
    return DateText::format(repeatEndDate(), DateText::Skeleton::yearMonthDay, m_env.calendar);
}

QString EventEditorModel::repeatEndDateLongText() const
{
    return DateText::format(repeatEndDate(), DateText::Skeleton::yearLongMonthDay, m_env.calendar);
}

QString EventEditorModel::recurrenceEndMessage() const
{
    return EventDraftValidation::message(m_draft, EventDraftValidation::Problem::Field::recurrenceEnd);
}

void EventEditorModel::setShowRecurrenceEndDatePopover(bool shows)
{
    if (shows == m_showRecurrenceEndDatePopover)
        return;
    m_showRecurrenceEndDatePopover = shows;
    emit changed();
}

void EventEditorModel::setRecurrence(std::optional<RecurrenceRule> rule)
{
    if (repeatReadOnly() || !m_draft.recurrence || rule == m_draft.recurrence)
        return;
    m_draft.recurrence = std::move(rule);
    emit changed();
}

void EventEditorModel::setRepeatInterval(int interval)
{
    if (m_draft.recurrence)
        setRecurrence(EventRepeatRules::settingInterval(*m_draft.recurrence, interval));
}

void EventEditorModel::toggleRepeatDay(int day)
{
    if (day < 1 || day > 7 || !m_draft.recurrence)
        return;
    setRecurrence(EventRepeatRules::togglingDay(
        *m_draft.recurrence, static_cast<Weekday>(day), EventRepeatRules::startWeekday(m_draft.start, shownCalendar())));
}

void EventEditorModel::chooseRepeatEnd(const QString& kind)
{
    if (kind == QLatin1String("never"))
        setRecurrence(EventRepeatRules::settingEnd(m_draft.recurrence, RecurrenceRule::End::never()));
    else if (kind == QLatin1String("until"))
        setRecurrence(EventRepeatRules::settingEnd(m_draft.recurrence, RecurrenceRule::End::until(repeatEndDate())));
    else if (kind == QLatin1String("count"))
        setRecurrence(EventRepeatRules::settingEnd(m_draft.recurrence, RecurrenceRule::End::count(repeatCount())));
}

void EventEditorModel::setRepeatCount(int count)
{
    setRecurrence(EventRepeatRules::settingEnd(m_draft.recurrence, RecurrenceRule::End::count(count)));
}

void EventEditorModel::setRepeatEndDate(const QDateTime& date)
{
    if (date.isValid())
        setRecurrence(EventRepeatRules::settingEnd(m_draft.recurrence, RecurrenceRule::End::until(date)));
}

QVariantList EventEditorModel::attendeeRows() const
{
    QVariantList result;
    if (!m_originalEvent)
        return result;
    auto chip = [](const Participant& participant, const QString& label) {
        return QVariantMap { { QStringLiteral("name"), ParticipantLook::displayName(participant) }, { QStringLiteral("label"), label },
            { QStringLiteral("symbol"), ParticipantLook::symbol(participant.status) },
            { QStringLiteral("colorRole"), ParticipantLook::colorRole(participant.status) },
            { QStringLiteral("statusWord"), ParticipantLook::statusWord(participant.status) } };
    };
    if (m_originalEvent->organizer)
        result << chip(*m_originalEvent->organizer, QStringLiteral("Organizer"));
    for (const Participant& attendee : m_originalEvent->attendees)
        result << chip(attendee, QString());
    return result;
}

bool EventEditorModel::repeatReadOnly() const
{
    return EventRepeatRules::isReadOnly(m_originalEvent);
}

QString EventEditorModel::repeatSummary() const
{
    return repeatReadOnly() ? QStringLiteral("Custom") : EventRepeatRules::summary(m_draft.recurrence);
}

int EventEditorModel::repeatFrequency() const
{
    return m_draft.recurrence ? int(m_draft.recurrence->frequency) : -1;
}

void EventEditorModel::requestFocus(FocusField field)
{
    if (field == FocusField::link && !m_showsLink) {
        m_showsLink = true;
        emit changed();
    }
    m_focusedField = field;
    emit focusRequested();
}

bool EventEditorModel::isOurSheet() const
{
    return m_env.navigation && m_env.navigation->sheet() && *m_env.navigation->sheet() == m_request;
}

void EventEditorModel::closeIfOurs()
{
    // A task that finishes after this sheet went away must not close the
    // sheet that replaced it.
    if (isOurSheet()) {
        m_env.navigation->setSheet(std::nullopt);
    }
}

void EventEditorModel::close()
{
    closeIfOurs();
}

QCoro::Task<void> EventEditorModel::load()
{
    QPointer<EventEditorModel> self(this);
    const auto provider = m_env.services ? m_env.services->calendar() : nullptr;
    if (!provider) {
        co_return;
    }
    try {
        const auto calendars = co_await provider->calendars();
        if (!self) {
            co_return;
        }
        m_writableCalendars.clear();
        for (const auto& calendar : calendars) {
            if (calendar.allowsContentModifications) {
                m_writableCalendars.append(calendar);
            }
        }
        emit changed();
    } catch (const std::exception&) {
        // The editor stays usable without a calendar list.
    }
    if (!self) {
        co_return;
    }
    if (isNewEvent()) {
        if (!m_draft.calendarID) {
            std::optional<QString> fallback;
            try {
                fallback = co_await provider->defaultCalendarID();
            } catch (const std::exception&) { }
            // A calendar picked while the provider answered stays.
            if (self && !m_draft.calendarID) {
                m_draft.calendarID = fallback;
                emit changed();
            }
        }
    } else if (const auto* edit = editOf(m_request)) {
        std::optional<CalendarEvent> event;
        try {
            event = co_await provider->event(edit->id);
        } catch (const std::exception&) { }
        if (!self) {
            co_return;
        }
        if (event) {
            m_originalEvent = event;
            m_draft = EventDraft::from(*event);
            m_urlText = urlTextOf(m_draft.url);
        } else {
            m_loadFailed = true;
        }
        emit changed();
    }
    if (self) {
        // New or edited, the typing goes to the title.
        requestFocus(m_loadFailed ? FocusField::none : FocusField::title);
    }
}

QCoro::Task<void> EventEditorModel::save()
{
    if (!canSave()) {
        co_return;
    }
    // An edit that changed nothing has nothing to save, nor a series scope to ask.
    if (editOf(m_request) && m_originalEvent && m_draft == EventDraft::from(*m_originalEvent)) {
        closeIfOurs();
        co_return;
    }
    if (editOf(m_request) && m_originalEvent && m_originalEvent->isRecurring()) {
        setShowsSpanChoice(true);
        co_return;
    }
    co_await performSave(EventSpan::thisEvent);
}

QCoro::Task<void> EventEditorModel::performSave(EventSpan span)
{
    if (!canSave() || !m_env.services) {
        co_return;
    }
    QPointer<EventEditorModel> self(this);
    std::optional<Action> action;
    if (isNewEvent()) {
        action = Action::createEvent(m_draft);
    } else if (const auto* edit = editOf(m_request)) {
        // Only what was changed here is written over the stored event: a
        // change another program saved meanwhile stays.
        action = Action::updateEvent(
            edit->id, m_draft, span, m_originalEvent ? std::optional<EventDraft>(EventDraft::from(*m_originalEvent)) : std::nullopt);
    }
    if (!action) {
        co_return;
    }
    m_saving = true;
    m_showsSpanChoice = false;
    emit changed();
    const auto outcome = co_await m_env.services->perform(std::move(*action));
    if (!self) {
        co_return;
    }
    if (!outcome) {
        // The toast told what failed; the typed draft stays for another try,
        // over the event as it is stored now.
        if (editOf(m_request)) {
            co_await rebaseOnStored();
            if (!self) {
                co_return;
            }
        }
        m_saving = false;
        emit changed();
        co_return;
    }
    if (m_microAnimations) {
        m_isSaved = true;
        emit changed();
        co_await ContextSleep(this, kBurstDuration);
        if (!self) {
            co_return;
        }
    }
    m_saving = false;
    if (isNewEvent() && m_addAnother) {
        startNextEvent();
    } else {
        emit changed();
        closeIfOurs();
    }
}

QCoro::Task<void> EventEditorModel::rebaseOnStored()
{
    QPointer<EventEditorModel> self(this);
    const auto* edit = editOf(m_request);
    const auto provider = m_env.services ? m_env.services->calendar() : nullptr;
    if (!edit || !provider || !m_originalEvent) {
        co_return;
    }
    std::optional<CalendarEvent> stored;
    bool readFailed = false;
    try {
        stored = co_await provider->event(edit->id);
    } catch (const std::exception&) {
        readFailed = true;
    }
    if (!self || readFailed) {
        co_return;
    }
    if (!stored) {
        m_offersSaveAsNew = true;
        m_saveNotice = deletedMeanwhileNotice(QStringLiteral("event"));
        co_return;
    }
    const EventDraft base = EventDraft::from(*m_originalEvent);
    const EventDraft theirs = EventDraft::from(*stored);
    // Laid over the other way round, a merge keeps the user's value where both
    // changed a field, and still takes the other program's other changes.
    const QStringList conflicts = mergeEdit(base, m_draft, theirs).conflicts;
    EventDraft kept = mergeEdit(base, theirs, m_draft).merged;
    if (kept.url != m_draft.url) {
        m_urlText = urlTextOf(kept.url);
    }
    m_draft = std::move(kept);
    m_originalEvent = std::move(stored);
    m_offersSaveAsNew = false;
    m_saveNotice = conflicts.isEmpty() ? QString() : conflictNotice(conflicts, theirs);
}

QString EventEditorModel::conflictNotice(const QStringList& fields, const EventDraft& theirs)
{
    QList<ConflictingField> named;
    for (const QString& field : fields) {
        std::optional<QString> value;
        if (field == QLatin1String("title"))
            value = theirs.title;
        else if (field == QLatin1String("location"))
            value = theirs.location.value_or(QString());
        else if (field == QLatin1String("notes"))
            value = theirs.notes.value_or(QString());
        else if (field == QLatin1String("link"))
            value = theirs.url ? theirs.url->toString() : QString();
        named.append({ field, std::move(value) });
    }
    return editConflictNotice(QStringLiteral("event"), named);
}

QCoro::Task<void> EventEditorModel::saveAsNew()
{
    if (!m_offersSaveAsNew || m_saving || !m_env.services || !EventDraftValidation::isValid(m_draft)) {
        co_return;
    }
    QPointer<EventEditorModel> self(this);
    m_saving = true;
    emit changed();
    // What the sheet shows, repeat included.
    const auto outcome = co_await m_env.services->perform(Action::createEvent(m_draft));
    if (!self) {
        co_return;
    }
    m_saving = false;
    if (outcome) {
        m_offersSaveAsNew = false;
        m_saveNotice.clear();
    }
    emit changed();
    if (outcome) {
        closeIfOurs();
    }
}

void EventEditorModel::startNextEvent()
{
    EventDraft next = freshDraft(m_draft.end);
    next.calendarID = m_draft.calendarID;
    m_draft = m_env.defaults ? DraftDefaults::applying(std::move(next), *m_env.defaults) : std::move(next);
    m_userEditedDate = false;
    m_userEditedLocation = false;
    m_showsLink = false;
    m_urlText.clear();
    m_isSaved = false;
    emit changed();
    requestFocus(FocusField::title);
}

QCoro::Task<void> EventEditorModel::deleteEvent(EventSpan span)
{
    const auto* edit = editOf(m_request);
    if (!edit || !m_env.services) {
        co_return;
    }
    QPointer<EventEditorModel> self(this);
    const EventID id = edit->id;
    setShowDeleteSpanChoice(false);
    co_await m_env.services->perform(Action::deleteEvent(id, span));
    if (!self) {
        co_return;
    }
    if (m_env.navigation && m_env.navigation->selection() == ItemSelection::event(id)) {
        m_env.navigation->setSelection(std::nullopt);
    }
    closeIfOurs();
}

void EventEditorModel::startLoad()
{
    load();
}
void EventEditorModel::startSave()
{
    save();
}
void EventEditorModel::startSaveAsNew()
{
    saveAsNew();
}
void EventEditorModel::startSaveThisEvent()
{
    performSave(EventSpan::thisEvent);
}
void EventEditorModel::startSaveFutureEvents()
{
    performSave(EventSpan::futureEvents);
}
void EventEditorModel::startDelete(bool futureEvents)
{
    deleteEvent(futureEvents ? EventSpan::futureEvents : EventSpan::thisEvent);
}

} // namespace vantle

#include "moc_EventEditorModel.cpp"
