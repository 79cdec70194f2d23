/*
 * Loads, saves and deletes the event behind the sheet, in coroutines that wait on the provider or
 * the services. save decides whether there is nothing to write, a series scope to ask for, or a
 * write to make through performSave. A failed edit goes through rebaseOnStored, which merges the
 * draft with the event as stored now, or offers saveAsNew when that event is gone. m_originalEvent
 * is the baseline that edits are compared with, so it must change together with the draft. The
 * model can be destroyed during a wait, so members are touched afterwards only once the QPointer
 * has been checked.
 */
#include "EventEditorModel.h"

#include "Actions/EditMerge.h"
#include "EventDraftValidation.h"
#include "EventEditorModel_p.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/EditConflictNotice.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/ContextSleep.h"
#include "Providers/CalendarProviding.h"

#include <QPointer>
#include <qcoro/qcorotimer.h>

#include <exception>

namespace vantle {

void EventEditorModel::requestDelete()
{
    setShowDeleteConfirmation(true);
}

void EventEditorModel::confirmDelete()
{
    // Set directly instead of through the setter, so that for a recurring event the confirmation
    // closes and the span choice opens under one signal. Nothing is deleted on that path until a
    // span is picked.
    m_showDeleteConfirmation = false;
    if (m_originalEvent && m_originalEvent->isRecurring()) {
        m_showDeleteSpanChoice = true;
        emit changed();
        return;
    }
    emit changed();
    startDelete(false);
}

bool EventEditorModel::isOurSheet() const
{
    // Compares the whole request, so a sheet opened for something else does not count as this one.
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
        // Cleared only after the provider has answered, so a failed load keeps the list there was.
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
    // Reached after an exception too, where the check inside the try block was skipped.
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
            // Baseline and draft come from the same event, so an untouched sheet compares equal in
            // save and writes nothing. The link's text is held apart from the draft and has to be
            // set along with it.
            m_originalEvent = event;
            m_draft = EventDraft::from(*event);
            m_urlText = urlTextOf(m_draft.url);
        } else {
            // An event that does not exist and a read that threw both end here, because both leave
            // the optional empty.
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
        // The save stops here. The answer comes back through startSaveThisEvent or
        // startSaveFutureEvents, which call performSave directly.
        setShowsSpanChoice(true);
        co_return;
    }
    co_await performSave(EventSpan::thisEvent);
}

QCoro::Task<void> EventEditorModel::performSave(EventSpan span)
{
    // Asked again because the span choice enters here without passing through save, and the draft
    // may have changed since.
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
            // m_saving is still true during this wait, which holds saveAsNew off until the draft
            // and the notice are settled.
            co_await rebaseOnStored();
            if (!self) {
                co_return;
            }
        }
        m_saving = false;
        emit changed();
        co_return;
    }
    // The saved state stays visible for the length of the burst before the sheet closes or starts
    // over.
    if (m_microAnimations) {
        m_isSaved = true;
        emit changed();
        co_await ContextSleep(this, kBurstDuration);
        if (!self) {
            co_return;
        }
    }
    m_saving = false;
    // startNextEvent emits changed itself once the new draft is in place, so only the other branch
    // does it here.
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
    // Keeps a failed read apart from an event that is gone. After a failure the draft, baseline
    // and notice stay as they were; only a clear answer of no event leads to the offer to save as
    // new.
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
    // If the title was "Lunch", the user typed "Late lunch", and the store now has "Team lunch"
    // with a new location, the draft keeps "Late lunch", takes the location, and the notice names
    // the title.
    EventDraft kept = mergeEdit(base, theirs, m_draft).merged;
    // Compared before the draft is replaced. The link text is rewritten only if the merge brought
    // in another link, so what the user typed stays otherwise.
    if (kept.url != m_draft.url) {
        m_urlText = urlTextOf(kept.url);
    }
    m_draft = std::move(kept);
    // The stored event becomes the baseline, so the next try writes what differs from it, and
    // another failure merges from this point.
    m_originalEvent = std::move(stored);
    m_offersSaveAsNew = false;
    m_saveNotice = conflicts.isEmpty() ? QString() : conflictNotice(conflicts, theirs);
}

QString EventEditorModel::conflictNotice(const QStringList& fields, const EventDraft& theirs)
{
    QList<ConflictingField> named;
    for (const QString& field : fields) {
        // Stays empty for a field without a branch below. A known field that the other side
        // cleared gets an empty string instead, so the notice can tell the two apart.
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
    // Only rebaseOnStored raises the offer, after it found the event gone. The m_saving test keeps
    // a second press from creating the event twice.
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
    // After a failure the offer and the notice stay, so the user can try again.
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
    // Reads the old draft's end and calendar, so it has to run before m_draft is replaced.
    EventDraft next = freshDraft(m_draft.end);
    next.calendarID = m_draft.calendarID;
    m_draft = m_env.defaults ? DraftDefaults::applying(std::move(next), *m_env.defaults) : std::move(next);
    // These marks, the link text and the saved state belong to the event just saved and must not
    // carry over to the next one.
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
    // Copied before the wait because it is needed again afterwards for the selection check.
    const EventID id = edit->id;
    setShowDeleteSpanChoice(false);
    co_await m_env.services->perform(Action::deleteEvent(id, span));
    if (!self) {
        co_return;
    }
    // The user may have selected something else during the wait; that selection is left alone.
    if (m_env.navigation && m_env.navigation->selection() == ItemSelection::event(id)) {
        m_env.navigation->setSelection(std::nullopt);
    }
    closeIfOurs();
}

// Drops the task on purpose: a QCoro coroutine runs at once up to its first wait and carries on
// without the Task object. The other start methods work the same way.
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
