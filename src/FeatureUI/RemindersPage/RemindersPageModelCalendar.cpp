/*
 * Feeds the calendar layout of the reminders page and carries out what the user does on its chips.
 * Reads go through model(), which may be null, and then give empty or default answers. The
 * reminders come from the model's calendar entries under the page's priority filter, and the
 * selection is the one the row list uses. Changes leave through m_complete, m_perform, the frame
 * or a sheet, while a deletion only sets m_pendingDelete and waits for confirmDelete.
 */
#include "FeatureUI/RemindersPage/RemindersPageModel.h"

#include "FeatureUI/RemindersPage/RemindersPageModel_p.h"

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "Persistence/TaskEstimateStore.h"
#include "Platform/UserDefaults.h"

namespace vantle {

QList<Reminder> RemindersPageModel::calendarReminders() const
{
    QList<Reminder> shown;
    if (RemindersModel* held = model()) {
        // Each reminder by its own priority, a subtask whatever its parent's.
        for (const ReminderEntry& entry : held->calendarEntries()) {
            if (passesPriority(entry.reminder))
                shown.append(entry.reminder);
        }
    }
    return shown;
}

QList<CalendarSummary> RemindersPageModel::lists() const
{
    RemindersModel* held = model();
    return held ? held->lists() : QList<CalendarSummary>();
}

// The base calendar is the model's own, or the current one while no model is held; the user
// defaults are passed along with it.
CalendarHelper RemindersPageModel::calendar() const
{
    RemindersModel* held = model();
    return preferredRemindersCalendar(UserDefaults::standard(), held ? held->calendar() : CalendarHelper::current());
}

void RemindersPageModel::setAnchor(const QDateTime& anchor)
{
    // The early return keeps listeners from recomputing for an anchor they already have.
    if (anchor == m_calendarAnchor)
        return;
    m_calendarAnchor = anchor;
    emit calendarInputsChanged();
}

bool RemindersPageModel::isOverdue(const Reminder& reminder) const
{
    RemindersModel* held = model();
    return held && held->isOverdue(reminder);
}

// Estimates are read in one batch on first use and kept in m_durations until rebuild() resets it.
// A reminder outside the batch, or one with no stored estimate, gets kDefaultMinutes.
int RemindersPageModel::durationMinutes(const ReminderID& id) const
{
    if (!m_durations) {
        QList<ReminderID> ids;
        for (const Reminder& reminder : calendarReminders())
            ids.append(reminder.id);
        try {
            m_durations = m_seams.readEstimates ? m_seams.readEstimates(ids) : QHash<QString, int>();
        } catch (...) {
            // Unreadable estimates count as the default; nothing is reported.
            m_durations = QHash<QString, int>();
        }
    }
    return m_durations->value(id.calendarItemIdentifier, TaskEstimateStore::kDefaultMinutes);
}

// An order set on the page wins over the shared one from the services. The result is null when
// neither exists, so callers must check it.
AllDayReminderOrder* RemindersPageModel::allDayOrder() const
{
    if (m_allDayOrder)
        return m_allDayOrder;
    AppServices* services = pageServices();
    return services ? &services->allDayReminderOrder() : nullptr;
}

void RemindersPageModel::edit(const ReminderID& id)
{
    if (m_navigation)
        m_navigation->setSheet(SheetRequest::editReminder(id));
}

void RemindersPageModel::create(const std::optional<ReminderDue>& start, const ReminderDue& due)
{
    if (m_frame)
        m_frame->openNewReminder(start, due);
}

// The new state is the opposite of the copy passed in, not of what the model holds by now: a chip
// drawn as open asks for completion.
void RemindersPageModel::toggleCompleted(const Reminder& reminder)
{
    m_complete(reminder, !reminder.isCompleted);
}

// The task is not awaited, so the caller learns nothing here about how the update ended.
void RemindersPageModel::reschedule(const ReminderID& id, const ReminderDraft& draft)
{
    QCoro::Task<std::optional<ActionOutcome>> rescheduling = m_perform(Action::updateReminder(id, draft));
    Q_UNUSED(rescheduling);
}

void RemindersPageModel::openContextMenu(const ReminderID& id, QObject* chip, double x, double y)
{
    emit chipMenuRequested(id.calendarItemIdentifier, chip, x, y);
}

// Looks the reminder up in the model and not in m_entries, because the calendar draws from
// calendarEntries() and may show reminders that have no row. The action strings must match those
// tested in runChipMenuItem().
QVariantList RemindersPageModel::chipMenuItems(const QString& id) const
{
    RemindersModel* held = model();
    const std::optional<Reminder> reminder = held ? held->reminder(idOf(id)) : std::nullopt;
    if (!reminder)
        return {};
    const auto item = [](const QString& action, const QString& text, bool destructive = false) {
        return QVariantMap { { "action", action }, { "text", text }, { "destructive", destructive } };
    };
    return { item(QStringLiteral("edit"), QStringLiteral("Edit")),
        item(QStringLiteral("flag"), reminder->isFlagged ? QStringLiteral("Unflag") : QStringLiteral("Flag")),
        item(QStringLiteral("delete"), QStringLiteral("Delete"), true) };
}

// The reminder is looked up again when the item runs, so one that went away while the menu was
// open is left alone, and the flag flips from its present value.
void RemindersPageModel::runChipMenuItem(const QString& id, const QString& action)
{
    RemindersModel* held = model();
    const std::optional<Reminder> reminder = held ? held->reminder(idOf(id)) : std::nullopt;
    if (!reminder)
        return;
    if (action == QLatin1String("edit")) {
        edit(reminder->id);
    } else if (action == QLatin1String("flag")) {
        ReminderDraft draft = ReminderDraft::from(*reminder);
        draft.isFlagged = !draft.isFlagged;
        QCoro::Task<std::optional<ActionOutcome>> flagging
            = m_perform(Action::updateReminder(reminder->id, std::move(draft), ReminderDraft::from(*reminder)));
        Q_UNUSED(flagging);
    } else if (action == QLatin1String("delete")) {
        // Keeps a copy, so the confirmation can still name the reminder if the model drops it.
        // Nothing is deleted until confirmDelete().
        m_pendingDelete = *reminder;
        emit pendingDeleteChanged();
    }
}

// Acts only on a selected reminder that the calendar shows under the current priority filter.
// False tells the caller that the key was not used.
bool RemindersPageModel::handleCalendarSpace()
{
    const std::optional<ReminderID> id = singleSelectionID();
    if (!id)
        return false;
    for (const Reminder& reminder : calendarReminders()) {
        if (reminder.id == *id) {
            m_complete(reminder, !reminder.isCompleted);
            return true;
        }
    }
    return false;
}

bool RemindersPageModel::handleCalendarReturn()
{
    const std::optional<ReminderID> id = singleSelectionID();
    if (!id || !m_navigation)
        return false;
    for (const Reminder& reminder : calendarReminders()) {
        if (reminder.id == *id) {
            m_navigation->setSheet(SheetRequest::editReminder(reminder.id));
            return true;
        }
    }
    return false;
}

} // namespace vantle
