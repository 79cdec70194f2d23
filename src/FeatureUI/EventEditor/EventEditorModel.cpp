/*
 * Holds the draft behind the event editor sheet and turns the views' edits into changes of it. The
 * sheet request decides the starting draft: prefilled or fresh for a new event, a placeholder for
 * an existing one. Most edits write the draft and emit changed, which first refreshes the shown
 * alarm, repeat and attendee rows and then raises titleChanged; title edits raise titleChanged
 * alone. Hand edits of dates and location are remembered and passed to the quick add, while saving
 * is gated by the draft's validation.
 */
#include "EventEditorModel.h"

#include "EventDraftValidation.h"
#include "EventEditorModel_p.h"
#include "EventQuickAdd.h"
#include "EventTimeEditing.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/EditorKit/DurationPreset.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/CalendarAppLauncher.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"

#include <QTimer>

#include <cmath>

namespace vantle {

namespace detail {

const SheetRequest::EditEvent* editOf(const SheetRequest& request)
{
    // The result points into the request, so it is valid only as long as the request is, and it is
    // null for a request of another kind.
    return std::get_if<SheetRequest::EditEvent>(&request.value);
}

QString urlTextOf(const std::optional<QUrl>& url)
{
    return url ? url->toString() : QString();
}

} // namespace detail

namespace {

EventEditorModel::Environment installedEnvironment()
{
    EventEditorModel::Environment env;
    // Services and navigation may be null here, which is why their users check them before each
    // call.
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
        // Copies the open sheet's request only when it concerns an event; otherwise the editor
        // starts as a new event.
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
    // From here on now can be called without a check, whatever environment was passed in.
    if (!m_env.now) {
        m_env.now = [] { return MinuteClock::defaultClock()->now(); };
    }
    if (const auto* create = std::get_if<SheetRequest::NewEvent>(&m_request.value)) {
        // A prefill is taken as it is, with its own times; the user's defaults are then applied to
        // either kind of draft.
        EventDraft draft = create->prefill ? *create->prefill : freshDraft(m_env.now());
        m_draft = m_env.defaults ? DraftDefaults::applying(std::move(draft), *m_env.defaults) : std::move(draft);
    } else {
        // A placeholder until the event is read; it can never be saved.
        m_draft.start = m_env.now();
        m_draft.end = m_draft.start.addSecs(3600);
    }
    m_urlText = urlTextOf(m_draft.url);
    const auto* services = m_env.services;
    // Read once, so the button's state does not follow a calendar app installed or removed while
    // the editor is open.
    m_canOpenInCalendar = services && services->calendarApp() && services->calendarApp()->isAvailable();
    // First, so the lists are current before any view hears of a change.
    connect(this, &EventEditorModel::changed, this, &EventEditorModel::refreshLists);
    // Since each changed also raises titleChanged, whatever depends on the title signal is updated
    // by other edits too.
    connect(this, &EventEditorModel::changed, this, &EventEditorModel::titleChanged);
    // No change has been signalled yet, so the rows are filled by hand for the first time.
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
    // The default duration is a double and addSecs takes whole seconds, hence the rounding. The
    // end is counted from the start already cut to the minute, so a sheet opened at 10:07:42 with
    // a one-hour default gives 10:07 to 11:07.
    draft.end = draft.start.addSecs(static_cast<qint64>(std::llround(defaultDurationSeconds())));
    return draft;
}

double EventEditorModel::defaultDurationSeconds() const
{
    return m_env.defaults ? DraftDefaults::eventDuration(*m_env.defaults) : 3600.0;
}

std::optional<CalendarSummary> EventEditorModel::selectedCalendar() const
{
    // Checked first because the fallback below takes the first calendar, which an empty list does
    // not have.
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
    // With no calendar chosen, or one that is not in the writable list, the first stands in. That
    // is for display: the draft's own calendarID is not changed.
    return m_writableCalendars.first();
}

void EventEditorModel::setTitle(const QString& title)
{
    if (m_draft.title == title) {
        return;
    }
    m_draft.title = title;
    // Emits titleChanged and not changed, so typing a title does not rebuild the alarm, repeat and
    // attendee rows.
    emit titleChanged();
}

void EventEditorModel::setLocation(const QString& location)
{
    // A view writing back the shown text is no hand edit.
    if (this->location() == location) {
        return;
    }
    // Empty text is stored as no location, so a cleared field and one never filled in give the
    // same draft.
    m_draft.location = location.isEmpty() ? std::nullopt : std::optional<QString>(location);
    m_userEditedLocation = true;
    emit changed();
}

void EventEditorModel::setNotes(const QString& notes)
{
    // The second test catches notes that are present but empty: the shown text is the same, yet
    // the draft still needs to be brought to no notes.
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
    // Text that does not parse clears the draft's link while the field keeps what was typed. A
    // half-typed address therefore never leaves the previous link behind in the draft.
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
    // Unknown names are ignored, and notSupported cannot be chosen by hand, though a draft may
    // already hold it.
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
    // An invalid variant reaches QML as undefined, which lets a view tell a missing calendar from
    // a colour.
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
    // An existing event also needs its original to have been read. Until then the draft is the
    // constructor's one-hour placeholder, which passes validation and would otherwise be savable.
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
    // 0 tells the view that the current length matches no preset.
    return preset ? static_cast<int>(rawValue(*preset)) : 0;
}

QString EventEditorModel::quickAddSummary() const
{
    // One calendar serves both the parse and the summary, so the time is read and worded in the
    // same zone.
    const CalendarHelper shown = shownCalendar();
    const auto parsed = EventQuickAdd::preview(m_draft.title, m_env.now(), shown);
    return parsed ? EventQuickAdd::summary(*parsed, shown) : QString();
}

// Each generated setter stays silent when the value is unchanged, which keeps a two-way binding
// from looping. The macro is undefined again after its last use.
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
    // A number that is no preset leaves before the flag is set, so it does not count as a hand
    // edit of the dates.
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
    // Both fields are set directly so that one signal covers them; the popover then never opens on
    // the previous target.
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
    // The two flags tell the quick add which parts were edited by hand. They are not set here, so
    // applying a quick add does not itself count as a hand edit.
    m_draft = EventQuickAdd::applying(std::move(m_draft), *parsed, { m_userEditedDate, m_userEditedLocation }, defaultDurationSeconds());
    emit changed();
    requestFocus(FocusField::title);
}

void EventEditorModel::refreshPreview()
{
    // The summary depends on the current time as well as the title, so it can go stale with no
    // edit; this makes views read it again.
    emit titleChanged();
}

void EventEditorModel::editDates(EventDraft draft)
{
    // The shared way in for edits that replace the dates. The draft comes by value, so callers can
    // build it from m_draft and have it moved back in.
    m_userEditedDate = true;
    m_draft = std::move(draft);
    emit changed();
}

void EventEditorModel::shiftEvent(int days)
{
    // Without a result the present draft is passed on, so the hand-edit flag and the signal still
    // follow.
    auto moved = EventTimeEditing::shiftingEvent(m_draft, days, shownCalendar());
    // A step is a hand edit even when no day results.
    editDates(moved ? std::move(*moved) : m_draft);
}

void EventEditorModel::setStartDate(const QDateTime& day)
{
    // An invalid day is dropped before editDates, so it neither changes the draft nor counts as a
    // hand edit.
    if (day.isValid()) {
        editDates(EventTimeEditing::settingStartDate(m_draft, day, shownCalendar()));
    }
}

void EventEditorModel::setStartTime(const QDateTime& time)
{
    if (time.isValid()) {
        // Seconds are cut off, in keeping with fresh drafts that start on the minute.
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
    // A timed event's end is returned untouched; the one-second step back below is for all-day
    // events. An end at midnight starting May 5 becomes 23:59:59 on May 4, and an end of 23:59:59
    // on May 4 stays on that day. An end not after the start gives the start, so the last day is
    // never before the first.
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
    // Unlike shiftEvent, a step without a result leaves everything as it was, the hand-edit flag
    // included.
    if (auto stepped = EventTimeEditing::steppingEnd(m_draft, days, shownCalendar())) {
        editDates(std::move(*stepped));
    }
}

void EventEditorModel::proposeTimes(const QDateTime& start, const QDateTime& end)
{
    if (!start.isValid() || !end.isValid()) {
        return;
    }
    // Both times are set on a copy and handed over together, so no view sees the new start paired
    // with the old end.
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
    // Goes one way only, so a repeated call cannot turn the event back to all-day. Start and end
    // keep their values and the hand-edit flag is not set, both unlike toggleAllDay.
    if (!m_draft.isAllDay) {
        return;
    }
    m_draft.isAllDay = false;
    emit changed();
}

void EventEditorModel::chooseCalendar(const QString& id)
{
    // The id is stored unchecked; if it is not among the writable calendars, selectedCalendar
    // shows the first one.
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
        // Any other name, the empty one included, asks for no field to have focus.
        requestFocus(FocusField::none);
    }
}

void EventEditorModel::openInCalendar()
{
    if (m_env.services && m_env.services->calendarApp()) {
        m_env.services->calendarApp()->open();
    }
}

void EventEditorModel::refreshLists()
{
    auto update = [this](QVariantList& shown, QVariantList rows, void (EventEditorModel::*signal)()) {
        // Comparing first spares views a rebuild, since changed also fires for edits that leave
        // these rows alone. The new rows are stored before the signal, so a listener reading them
        // gets the current ones.
        if (rows == shown)
            return;
        shown = std::move(rows);
        emit(this->*signal)();
    };
    update(m_shownAlarms, alarmRows(), &EventEditorModel::alarmsChanged);
    update(m_shownRepeatDays, repeatDayRows(), &EventEditorModel::repeatDaysChanged);
    update(m_shownAttendees, attendeeRows(), &EventEditorModel::attendeesChanged);
}

void EventEditorModel::requestFocus(FocusField field)
{
    // The link field has to be shown before it can take focus, so its visibility is announced
    // ahead of the focus request.
    if (field == FocusField::link && !m_showsLink) {
        m_showsLink = true;
        emit changed();
    }
    // Stored before the signal because listeners read the target through focusTarget. The signal
    // is sent even for the same field, so focus can be asked for again after the user has moved
    // away.
    m_focusedField = field;
    emit focusRequested();
}

} // namespace vantle

#include "moc_EventEditorModel.cpp"
