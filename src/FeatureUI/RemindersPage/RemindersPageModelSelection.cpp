/*
 * Keeps the page's two selections in step and runs the row commands. The single selection lives in
 * m_navigation and opens details; the multiple one lives in m_multi, with m_multiMembers as its
 * lookup set. Clicks, keys and menu items end in setSingleSelection() or setMultiSelection(), and
 * the latter refreshes the row marks and sends the signals. Deleting takes two steps, a request
 * and a confirmation, after which the selection moves to a neighbouring row once the deleted one
 * has left the list.
 */
#include "FeatureUI/RemindersPage/RemindersPageModel.h"

#include "FeatureUI/RemindersPage/RemindersPageModel_p.h"

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/SheetRequest.h"

namespace vantle {

// True for a member of either selection, so a row is highlighted the same way for both. The
// isPicked value tells the multiple selection apart.
bool RemindersPageModel::isSelected(const QString& id) const
{
    if (m_multiMembers.contains(idOf(id)))
        return true;
    const std::optional<ReminderID> single = singleSelectionID();
    return single && single->calendarItemIdentifier == id;
}

void RemindersPageModel::refreshSelectionMarks()
{
    // Only rows whose mark flips are told: a click costs two rows, not thousands.
    const QList<KeyedListModel::Row>& rows = m_rows->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const QString& key = rows[i].key;
        const bool selected = isSelected(key);
        // Compares with the value the row holds now, so setValue() runs only for a real change.
        if (rows[i].values.value(QStringLiteral("isSelected")).toBool() != selected)
            m_rows->setValue(i, QStringLiteral("isSelected"), selected);
        const bool picked = m_multiMembers.contains(idOf(key));
        if (rows[i].values.value(QStringLiteral("isPicked")).toBool() != picked)
            m_rows->setValue(i, QStringLiteral("isPicked"), picked);
    }
    const QString selected = selectedReminderID();
    if (selected != m_lastSelectedShown) {
        m_lastSelectedShown = selected;
        emit selectedReminderChanged();
    }
}

QStringList RemindersPageModel::multiSelectionIDs() const
{
    QStringList ids;
    for (const ReminderID& id : m_multi.ids)
        ids << id.calendarItemIdentifier;
    return ids;
}

// Does its check once each time m_checkSelectionAfterSwitch is raised. Until the model has loaded,
// the flag stays up and a later call tries again.
void RemindersPageModel::dropSelectionNotShown()
{
    RemindersModel* shown = model();
    // The model republishes its rows after it announces the new selection:
    // the check waits for rows of the loaded model.
    if (!m_checkSelectionAfterSwitch || !shown || !shown->hasLoaded())
        return;
    // Lowered before the selection changes, so a call that comes back in through that change does
    // not repeat the check.
    m_checkSelectionAfterSwitch = false;
    const std::optional<ReminderID> id = singleSelectionID();
    if (id && !shownReminder(id->calendarItemIdentifier))
        setSingleSelection(std::nullopt);
}

// The one place here that assigns m_multi. Members, marks and bulk state are updated before the
// signals, so listeners never read a half-changed selection.
void RemindersPageModel::setMultiSelection(ReminderMultiSelection selection)
{
    if (selection == m_multi)
        return;
    // Compares the ids themselves, not just how many there are: swapping one reminder for another
    // counts. A change outside the ids still refreshes the marks but sends neither signal.
    const bool countDiffers = selection.ids != m_multi.ids;
    m_multi = std::move(selection);
    m_multiMembers = QSet<ReminderID>(m_multi.ids.cbegin(), m_multi.ids.cend());
    refreshSelectionMarks();
    if (countDiffers)
        refreshBulk();
    if (countDiffers) {
        emit multiSelectionChanged();
        emit clearableChanged();
    }
}

// Empty when nothing is selected and also when the selected item is not a reminder.
std::optional<ReminderID> RemindersPageModel::singleSelectionID() const
{
    if (!m_navigation)
        return std::nullopt;
    const std::optional<ItemSelection>& selection = m_navigation->selection();
    if (!selection)
        return std::nullopt;
    if (const ReminderID* id = selection->asReminder())
        return *id;
    return std::nullopt;
}

void RemindersPageModel::setSingleSelection(const std::optional<ReminderID>& id)
{
    if (!m_navigation)
        return;
    if (id)
        m_navigation->setSelection(ItemSelection::reminder(*id));
    else if (m_navigation->selection())
        m_navigation->setSelection(std::nullopt);
}

// Tests the same two conditions as handleEscape(), so the two must change together.
bool RemindersPageModel::hasSomethingToClear() const
{
    return !m_multi.isEmpty() || (m_navigation && m_navigation->selection().has_value());
}

// The pointer leads into m_entries and holds only until the next rebuild(). Copy the reminder if
// it has to outlive that, as requestDelete() does.
const Reminder* RemindersPageModel::shownReminder(const QString& id) const
{
    const auto at = m_entryIndex.constFind(id);
    return at == m_entryIndex.constEnd() ? nullptr : &m_entries[at.value()].reminder;
}

// Empty as well when the selected reminder has no row, for instance because the priority filter
// hides it. Keys therefore never act on a reminder the user cannot see.
std::optional<Reminder> RemindersPageModel::selectedReminder() const
{
    const std::optional<ReminderID> id = singleSelectionID();
    if (!id)
        return std::nullopt;
    const Reminder* shown = shownReminder(id->calendarItemIdentifier);
    return shown ? std::optional(*shown) : std::nullopt;
}

QString RemindersPageModel::selectedReminderID() const
{
    const std::optional<Reminder> reminder = selectedReminder();
    return reminder ? reminder->id.calendarItemIdentifier : QString();
}

QList<ReminderID> RemindersPageModel::rowOrder() const
{
    QList<ReminderID> order;
    order.reserve(m_entries.size());
    for (const ReminderEntry& entry : m_entries)
        order.append(entry.reminder.id);
    return order;
}

// Lets a multiple selection start from the reminder already selected, provided it has a row. A
// hidden one would otherwise join the selection unseen.
std::optional<ReminderID> RemindersPageModel::selectionSeed(const QList<ReminderID>& order) const
{
    const std::optional<ReminderID> single = singleSelectionID();
    return single && order.contains(*single) ? single : std::nullopt;
}

void RemindersPageModel::endMultiSelectTip()
{
    // The user found multiple selection: the tip is not offered again.
    if (m_tip)
        m_tip->invalidate();
}

// A plain click toggles the single selection, Shift extends a range and Control alone picks one
// row. Shift wins when both are held, with Control passed on to extend(). On macOS, Qt reports the
// Command key as ControlModifier.
void RemindersPageModel::handleRowClick(const QString& id, int modifiers)
{
    const ReminderID clicked = idOf(id);
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const bool command = (modifiers & Qt::ControlModifier) != 0;
    if (!shift && !command) {
        // Empties the multiple selection but stores the clicked reminder beside it.
        setMultiSelection({ {}, clicked });
        toggleSelection(clicked);
        return;
    }
    endMultiSelectTip();
    if (shift) {
        const QList<ReminderID> order = rowOrder();
        ReminderMultiSelection extended = m_multi;
        extended.extend(clicked, order, command, selectionSeed(order));
        // The multiple selection first: the page holds its layout for it
        // before the single one's details close.
        setMultiSelection(std::move(extended));
        setSingleSelection(std::nullopt);
        return;
    }
    pick(id);
}

int RemindersPageModel::selectedRow() const
{
    const QString selected = selectedReminderID();
    return selected.isEmpty() ? -1 : m_rows->indexOf(selected);
}

// An out-of-range row has an empty id and is ignored. Choosing the row already selected returns
// early too, so it does not toggle off as a click would.
void RemindersPageModel::selectRow(int row)
{
    const QString id = rowID(row);
    if (id.isEmpty() || id == selectedReminderID())
        return;
    if (!m_multi.isEmpty())
        setMultiSelection({});
    setSingleSelection(idOf(id));
}

// Takes any number: -1 or a row past the end gives an empty string, which lets callers ask for row
// + 1 or row - 1 without checks.
QString RemindersPageModel::rowID(int row) const
{
    return row >= 0 && row < m_rows->count() ? m_rows->rows().at(row).key : QString();
}

void RemindersPageModel::pick(const QString& id)
{
    endMultiSelectTip();
    const QList<ReminderID> order = rowOrder();
    ReminderMultiSelection toggled = m_multi;
    toggled.toggle(idOf(id), selectionSeed(order));
    // Multiple selection before single, for the same layout reason as in handleRowClick().
    setMultiSelection(std::move(toggled));
    setSingleSelection(std::nullopt);
}

void RemindersPageModel::toggleSelection(const ReminderID& id)
{
    if (!m_navigation)
        return;
    // Without room for details beside the list, the click opens the edit sheet and leaves the
    // single selection as it is.
    if (m_frame && !m_frame->hasRoomForDetail()) {
        m_navigation->setSheet(SheetRequest::editReminder(id));
        return;
    }
    const std::optional<ReminderID> single = singleSelectionID();
    setSingleSelection(single && *single == id ? std::nullopt : std::optional(id));
}

// Clears one level per press: with both selections present, the first Escape empties the multiple
// one and the second the single one. False means there was nothing to clear.
bool RemindersPageModel::handleEscape()
{
    if (!m_multi.isEmpty()) {
        setMultiSelection({});
        return true;
    }
    if (m_navigation && m_navigation->selection()) {
        m_navigation->setSelection(std::nullopt);
        return true;
    }
    return false;
}

bool RemindersPageModel::handleSpace(bool autoRepeat)
{
    const std::optional<Reminder> reminder = selectedReminder();
    if (!reminder)
        return false;
    // A held Space completes once: its repeats are taken and ignored.
    if (!autoRepeat)
        m_complete(*reminder, !reminder->isCompleted);
    return true;
}

bool RemindersPageModel::handleReturn()
{
    const std::optional<Reminder> reminder = selectedReminder();
    if (!reminder || !m_navigation)
        return false;
    m_navigation->setSheet(SheetRequest::editReminder(reminder->id));
    return true;
}

void RemindersPageModel::toggleCompleted(const QString& id)
{
    if (const Reminder* reminder = shownReminder(id))
        m_complete(*reminder, !reminder->isCompleted);
}

void RemindersPageModel::toggleFlagged(const QString& id)
{
    const Reminder* reminder = shownReminder(id);
    if (!reminder)
        return;
    // The draft is flipped on a copy, and a second, unchanged draft goes along as the state before
    // the edit.
    ReminderDraft draft = ReminderDraft::from(*reminder);
    draft.isFlagged = !draft.isFlagged;
    QCoro::Task<std::optional<ActionOutcome>> flagging
        = m_perform(Action::updateReminder(reminder->id, std::move(draft), ReminderDraft::from(*reminder)));
    Q_UNUSED(flagging);
}

void RemindersPageModel::editReminder(const QString& id)
{
    if (m_navigation)
        m_navigation->setSheet(SheetRequest::editReminder(idOf(id)));
}

void RemindersPageModel::toggleCollapsed(const QString& id)
{
    if (RemindersModel* shown = model())
        shown->toggleCollapsed(id);
}

// Each action string here needs its branch in runRowMenuItem(), which ignores unknown ones.
QVariantList RemindersPageModel::rowMenuItems(const QString& id) const
{
    const Reminder* reminder = shownReminder(id);
    RemindersModel* shown = model();
    if (!reminder || !shown)
        return {};
    const auto item = [](const QString& action, const QString& text, bool destructive = false) {
        return QVariantMap { { "action", action }, { "text", text }, { "destructive", destructive } };
    };
    QVariantList items { item(QStringLiteral("edit"), QStringLiteral("Edit")),
        item(QStringLiteral("pick"), m_multiMembers.contains(reminder->id) ? QStringLiteral("Deselect") : QStringLiteral("Select")),
        item(QStringLiteral("flag"), reminder->isFlagged ? QStringLiteral("Unflag") : QStringLiteral("Flag")) };
    const qsizetype at = m_entryIndex.value(id, -1);
    // By the model's subtasks, not the filtered ones: a parent whose
    // subtasks the priority filter hides still offers the item.
    if (at >= 0 && m_entries[at].depth == 0 && shown->subtaskProgress(reminder->id)) {
        items << item(QStringLiteral("collapse"),
            shown->isCollapsed(reminder->id) ? QStringLiteral("Expand Subtasks") : QStringLiteral("Collapse Subtasks"));
    }
    items << item(QStringLiteral("delete"), QStringLiteral("Delete"), true);
    return items;
}

void RemindersPageModel::runRowMenuItem(const QString& id, const QString& action)
{
    if (action == QLatin1String("edit"))
        editReminder(id);
    else if (action == QLatin1String("pick"))
        pick(id);
    else if (action == QLatin1String("flag"))
        toggleFlagged(id);
    else if (action == QLatin1String("collapse"))
        toggleCollapsed(id);
    else if (action == QLatin1String("delete"))
        requestDelete(id);
}

// Only stores a copy and announces it. The copy keeps the dialog's title steady even if a rebuild
// replaces the entries meanwhile.
void RemindersPageModel::requestDelete(const QString& id)
{
    const Reminder* reminder = shownReminder(id);
    if (!reminder)
        return;
    m_pendingDelete = *reminder;
    emit pendingDeleteChanged();
}

void RemindersPageModel::confirmDelete()
{
    // Taking the value and clearing it in one step means that a second confirmation finds nothing
    // and deletes nothing.
    const std::optional<Reminder> pending = std::exchange(m_pendingDelete, std::nullopt);
    // Cleared before the deletion ends, so a failure cannot reopen the dialog.
    if (pending)
        emit pendingDeleteChanged();
    // Runs before the deletion starts, while the row still has a position and neighbours. For a
    // reminder that is not the selected one, the selection needs no move.
    if (pending && pending->id.calendarItemIdentifier == selectedReminderID()) {
        const int row = m_rows->indexOf(pending->id.calendarItemIdentifier);
        const QString next = rowID(row + 1);
        // Prefers the row below and falls back on the one above: deleting row 2 of rows 0 to 4
        // remembers row 3, deleting row 4 remembers row 3 as well.
        m_leavingRow = LeavingRow { pending->id.calendarItemIdentifier, next.isEmpty() ? rowID(row - 1) : next, row };
    }
    if (pending) {
        QCoro::Task<std::optional<ActionOutcome>> deleting = m_perform(Action::deleteReminder(pending->id));
        Q_UNUSED(deleting);
    }
}

// Called at the end of each rebuild(). As long as the row is still listed, it returns and keeps
// the note for a later one.
void RemindersPageModel::selectPastLeavingRow()
{
    if (!m_leavingRow || m_rows->indexOf(m_leavingRow->id) >= 0)
        return;
    // Cleared before the selection changes, so the move happens once.
    const LeavingRow leaving = *std::exchange(m_leavingRow, std::nullopt);
    // Another reminder chosen meanwhile stays chosen.
    const std::optional<ItemSelection> selection = m_navigation ? m_navigation->selection() : std::nullopt;
    const ReminderID* chosen = selection ? selection->asReminder() : nullptr;
    if (chosen && chosen->calendarItemIdentifier != leaving.id)
        return;
    // The neighbour may have gone with it (a subtask of a deleted parent).
    const QString neighbour
        = m_rows->indexOf(leaving.neighbour) >= 0 ? leaving.neighbour : rowID(std::min(leaving.row, int(m_rows->count()) - 1));
    // If the neighbour is gone too, the old position is cut to the last row: a leaving row 4 with
    // three rows left gives min(4, 2), so row 2. An empty list gives -1 and an empty id, and
    // nothing is selected.
    if (!neighbour.isEmpty())
        setSingleSelection(idOf(neighbour));
}

void RemindersPageModel::cancelDelete()
{
    if (!m_pendingDelete)
        return;
    m_pendingDelete.reset();
    emit pendingDeleteChanged();
}

// The plain word stands in while nothing is pending, so the title still reads as a sentence once
// the request is cleared.
QString RemindersPageModel::deleteTitle() const
{
    return QStringLiteral("Delete %1?").arg(m_pendingDelete ? m_pendingDelete->title : QStringLiteral("reminder"));
}

} // namespace vantle
