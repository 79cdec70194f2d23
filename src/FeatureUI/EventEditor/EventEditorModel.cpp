#include "EventEditorModel.h"

#include "EventDraftValidation.h"
#include "EventQuickAdd.h"
#include "EventTimeEditing.h"
#include "FeatureUI/EditorKit/DurationPreset.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/UserDefaults.h"
#include "Providers/CalendarProviding.h"

#include <QPointer>
#include <QTimer>
#include <qcoro/qcorotimer.h>

#include <cmath>
#include <exception>

namespace vantle {

namespace {

const SheetRequest::EditEvent* editOf(const SheetRequest& request)
{
    return std::get_if<SheetRequest::EditEvent>(&request.value);
}

} // namespace

EventEditorModel::EventEditorModel(Environment environment, SheetRequest request, QObject* parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_request(std::move(request))
{
    if (!m_env.now) {
        m_env.now = [] { return QDateTime::currentDateTimeUtc(); };
    }
    if (const auto* create = std::get_if<SheetRequest::NewEvent>(&m_request.value)) {
        EventDraft draft = create->prefill ? *create->prefill : freshDraft(m_env.now());
        m_draft = m_env.defaults ? DraftDefaults::applying(std::move(draft), *m_env.defaults) : std::move(draft);
    } else {
        // A placeholder until the event is read; it can never be saved.
        m_draft.start = m_env.now();
        m_draft.end = m_draft.start.addSecs(3600);
    }
}

EventDraft EventEditorModel::freshDraft(QDateTime start) const
{
    EventDraft draft;
    draft.start = std::move(start);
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
    emit changed();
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
    const auto parsed = EventQuickAdd::preview(m_draft.title, m_env.now(), m_env.calendar);
    return parsed ? EventQuickAdd::summary(*parsed, m_env.calendar) : QString();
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
    const auto parsed = EventQuickAdd::preview(m_draft.title, m_env.now(), m_env.calendar);
    if (!parsed) {
        return;
    }
    m_draft = EventQuickAdd::applying(std::move(m_draft), *parsed, { m_userEditedDate, m_userEditedLocation }, defaultDurationSeconds());
    emit changed();
    requestFocus(FocusField::title);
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
        } else {
            m_loadFailed = true;
        }
        emit changed();
    }
    if (self) {
        requestFocus(isNewEvent() ? FocusField::title : FocusField::none);
    }
}

QCoro::Task<void> EventEditorModel::save()
{
    if (!canSave()) {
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
        action = Action::updateEvent(edit->id, m_draft, span);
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
        // The toast told what failed; the typed draft stays for another try.
        m_saving = false;
        emit changed();
        co_return;
    }
    if (m_microAnimations) {
        m_isSaved = true;
        emit changed();
        co_await QCoro::sleepFor(kBurstDuration);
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

void EventEditorModel::startNextEvent()
{
    EventDraft next = freshDraft(m_draft.end);
    next.calendarID = m_draft.calendarID;
    m_draft = m_env.defaults ? DraftDefaults::applying(std::move(next), *m_env.defaults) : std::move(next);
    m_userEditedDate = false;
    m_userEditedLocation = false;
    m_showsLink = false;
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
