/*
 * Answers what the editor's menus, pills and popovers show, and takes the user's choices back into
 * the draft. The getters work from m_draft, m_loadedLists and m_loadedReminders at the time of the
 * call and keep no result of their own. The setters that touch the draft first ask editable(),
 * then write and emit changed(), which tells the view to read again. A parent overrules the list:
 * while one is set, the list shown is the parent's and cannot be chosen separately.
 */
#include "FeatureUI/ReminderEditor/ReminderEditorModel.h"

#include "CoreModels/ReminderTags.h"
#include "CoreModels/RemindersOrdering.h"
#include "FeatureUI/EventEditor/RecurrenceEditing.h"
#include "FeatureUI/EventEditor/RecurrenceEditorModel.h"
#include "FeatureUI/Reminders/AlarmFormatting.h"

#include <QSet>
#include <QVariantMap>

#include <algorithm>

namespace vantle {

namespace {

// Stable ascending by the titles' people order: each title keyed once and
// the items moved once, not at every comparison.
template<class T, class Key> void sortByTitle(QList<T>& items, Key key)
{
    QList<std::pair<QByteArray, qsizetype>> order;
    order.reserve(items.size());
    // The key is paired with the item's index, so sorting moves small pairs and leaves the items
    // where they are.
    for (qsizetype i = 0; i < items.size(); ++i)
        order.append({ RemindersOrdering::titleSortKey(key(items.at(i))), i });
    // Compares the keys alone, so items with equal titles keep their incoming order. Keys b, a, a
    // at 0, 1, 2 give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<T> sorted;
    sorted.reserve(items.size());
    // Each index occurs once in the order, so no item is moved from twice. The old list holds
    // moved-from values until it is replaced below.
    for (const auto& entry : std::as_const(order))
        sorted.append(std::move(items[entry.second]));
    items = std::move(sorted);
}

} // namespace

// List and parent.

std::optional<CalendarSummary> ReminderEditorModel::selectedList() const
{
    // A list ID that is not among the loaded lists falls through to the first list. The draft
    // keeps its own ID; this changes only what is shown.
    if (m_draft.listID) {
        for (const CalendarSummary& list : m_loadedLists) {
            if (list.id == *m_draft.listID)
                return list;
        }
    }
    if (m_loadedLists.isEmpty())
        return std::nullopt;
    return m_loadedLists.first();
}

std::optional<Reminder> ReminderEditorModel::selectedParent() const
{
    // Empty both for no parent and for a parent that is not loaded. Callers that must tell the two
    // apart look at m_draft.parentID, as listMenuTitle() does.
    if (!m_draft.parentID)
        return std::nullopt;
    for (const Reminder& reminder : m_loadedReminders) {
        if (reminder.id == *m_draft.parentID)
            return reminder;
    }
    return std::nullopt;
}

std::optional<CalendarSummary> ReminderEditorModel::displayedList() const
{
    // The parent's list wins over the draft's listID. If the parent or its list is not loaded, the
    // draft's own choice is shown.
    if (const auto parent = selectedParent()) {
        for (const CalendarSummary& list : m_loadedLists) {
            if (list.id == parent->listID)
                return list;
        }
    }
    return selectedList();
}

bool ReminderEditorModel::hasSubtasks() const
{
    // Needed for the comparison below: both sides are optionals and two empty ones are equal, so
    // without an ID every top-level reminder would count as a subtask.
    if (!m_editingID)
        return false;
    return std::any_of(m_loadedReminders.begin(), m_loadedReminders.end(), [&](const Reminder& r) { return r.parentID == m_editingID; });
}

QList<qsizetype> ReminderEditorModel::candidateIndices() const
{
    // A reminder with subtasks may not become one itself. Together with the isSubtask() test
    // below, this keeps the nesting one level deep.
    if (hasSubtasks())
        return {};
    QList<qsizetype> kept;
    for (qsizetype i = 0; i < m_loadedReminders.size(); ++i) {
        const Reminder& reminder = m_loadedReminders.at(i);
        if (!reminder.isSubtask() && !reminder.isCompleted && (!m_editingID || !(reminder.id == *m_editingID)))
            kept.append(i);
    }
    // Sorts indices rather than reminders, so no Reminder is copied. The indices hold only as long
    // as m_loadedReminders is unchanged.
    sortByTitle(kept, [this](qsizetype i) -> const QString& { return m_loadedReminders.at(i).title; });
    return kept;
}

QList<Reminder> ReminderEditorModel::parentCandidates() const
{
    QList<Reminder> candidates;
    for (qsizetype i : candidateIndices())
        candidates.append(m_loadedReminders.at(i));
    return candidates;
}

QString ReminderEditorModel::listMenuTitle() const
{
    // A parent that is set but not loaded still reads as a subtask, not as the name of a list.
    if (m_draft.parentID) {
        const auto parent = selectedParent();
        return parent ? parent->title : QStringLiteral("Subtask");
    }
    const auto list = displayedList();
    return list ? list->title : QStringLiteral("Default");
}

QVariant ReminderEditorModel::listColorHex() const
{
    const auto list = displayedList();
    return list ? QVariant(list->colorHex) : QVariant();
}

QVariantList ReminderEditorModel::listEntries() const
{
    QVariantList entries;
    // With no listID in the draft no entry is checked, even though selectedList() then answers
    // with the first list.
    for (const CalendarSummary& list : m_loadedLists)
        entries.append(QVariantMap { { QStringLiteral("id"), list.id }, { QStringLiteral("title"), list.title },
            { QStringLiteral("checked"), m_draft.listID == list.id } });
    return entries;
}

QVariantList ReminderEditorModel::parentEntries() const
{
    QVariantList entries;
    // The key is the bare item identifier, which chooseParent() looks up again among the same
    // candidates.
    for (qsizetype i : candidateIndices()) {
        const Reminder& reminder = m_loadedReminders.at(i);
        entries.append(
            QVariantMap { { QStringLiteral("key"), reminder.id.calendarItemIdentifier }, { QStringLiteral("title"), reminder.title },
                { QStringLiteral("checked"), m_draft.parentID && reminder.id == *m_draft.parentID } });
    }
    return entries;
}

void ReminderEditorModel::chooseList(const QString& id)
{
    // A subtask lives in its parent's list, so a choice of list is ignored until the parent is
    // cleared.
    if (!editable() || m_draft.parentID)
        return;
    m_userEditedList = true;
    m_draft.listID = id;
    emit changed();
}

void ReminderEditorModel::chooseParent(const QString& key)
{
    if (!editable() || hasSubtasks())
        return;
    // An empty key means no parent. The draft's listID stays as it is, so the reminder remains in
    // the former parent's list.
    if (key.isEmpty()) {
        m_draft.parentID.reset();
        emit changed();
        return;
    }
    // Searching the candidates repeats their rules here: a key that is not on offer changes
    // nothing and emits nothing.
    for (qsizetype i : candidateIndices()) {
        const Reminder& candidate = m_loadedReminders.at(i);
        if (candidate.id.calendarItemIdentifier == key) {
            m_draft.parentID = candidate.id;
            m_draft.listID = candidate.listID;
            emit changed();
            return;
        }
    }
}

// Tags.

QString ReminderEditorModel::tagsPillTitle() const
{
    if (m_draft.tags.isEmpty())
        return QStringLiteral("+ Add tag");
    // Three tags of which the first is home give "#home +2".
    QString title = QLatin1Char('#') + m_draft.tags.first();
    if (m_draft.tags.size() > 1)
        title += QStringLiteral(" +") + QString::number(m_draft.tags.size() - 1);
    return title;
}

QStringList ReminderEditorModel::tagSuggestions() const
{
    // Holds the draft's tags and those already taken, in lower case. The first spelling met is the
    // one offered: Work followed by work yields only Work.
    QSet<QString> seen;
    for (const QString& tag : m_draft.tags)
        seen.insert(tag.toLower());
    QStringList taken;
    for (const Reminder& reminder : m_loadedReminders) {
        for (const QString& tag : reminder.tags) {
            const QString key = tag.toLower();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            taken.append(tag);
        }
    }
    sortByTitle(taken, [](const QString& tag) -> const QString& { return tag; });
    return taken;
}

void ReminderEditorModel::setTagInput(const QString& text)
{
    if (!editable())
        return;
    m_tagInput = text;
    // A space or comma at the end finishes the tag. commitTagInput() emits changed() itself, so
    // either branch signals once.
    if (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(',')))
        commitTagInput();
    else
        emit changed();
}

void ReminderEditorModel::commitTagInput()
{
    if (!editable())
        return;
    // Strips spaces and commas from both ends but not from the middle. For " ,home, " first ends
    // at 2 and last at 6, which leaves "home".
    qsizetype first = 0;
    qsizetype last = m_tagInput.size();
    const auto trimmed = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(','); };
    while (first < last && trimmed(m_tagInput.at(first)))
        ++first;
    while (last > first && trimmed(m_tagInput.at(last - 1)))
        --last;
    const QString candidate = m_tagInput.mid(first, last - first);
    // Cleared even when nothing but separators was typed, so a lone comma does not stay in the
    // field.
    m_tagInput.clear();
    if (!candidate.isEmpty())
        m_draft.tags = ReminderTags::normalized(m_draft.tags + QStringList { candidate });
    emit changed();
}

void ReminderEditorModel::addSuggestion(const QString& tag)
{
    if (!editable())
        return;
    m_draft.tags = ReminderTags::normalized(m_draft.tags + QStringList { tag });
    emit changed();
}

void ReminderEditorModel::removeTag(const QString& tag)
{
    if (!editable())
        return;
    // Matches the exact spelling, case included, so the tag has to be passed as the draft holds
    // it.
    m_draft.tags.removeAll(tag);
    emit changed();
}

void ReminderEditorModel::setShowTagPopover(bool shows)
{
    if (m_showTagPopover == shows)
        return;
    m_showTagPopover = shows;
    emit changed();
}

// Priority, repeat and alerts.

void ReminderEditorModel::choosePriority(int priority)
{
    // The range is tested on the integer before the cast, and a value outside it is ignored rather
    // than clamped.
    if (!editable() || priority < static_cast<int>(ReminderPriority::none) || priority > static_cast<int>(ReminderPriority::high))
        return;
    m_userEditedPriority = true;
    m_draft.priority = static_cast<ReminderPriority>(priority);
    emit changed();
}

QVariant ReminderEditorModel::recurrence() const
{
    return RecurrenceEditorModel::toVariant(m_draft.recurrence);
}

void ReminderEditorModel::setRecurrence(const QVariant& rule)
{
    if (!editable())
        return;
    std::optional<RecurrenceRule> value = RecurrenceEditorModel::fromVariant(rule);
    // Writing back the rule just read emits nothing, so a view bound both ways does not keep
    // triggering itself.
    if (m_draft.recurrence == value)
        return;
    m_draft.recurrence = std::move(value);
    emit changed();
}

QString ReminderEditorModel::repeatSummary() const
{
    return m_draft.recurrence ? RecurrenceEditing::intervalLabel(*m_draft.recurrence) : QStringLiteral("Never");
}

QDateTime ReminderEditorModel::repeatStart() const
{
    // Without a due date the repeat is counted from the present moment.
    return m_hasDue ? m_dueDate : now();
}

void ReminderEditorModel::setShowRepeatPopover(bool shows)
{
    if (m_showRepeatPopover == shows)
        return;
    m_showRepeatPopover = shows;
    emit changed();
}

QVariantList ReminderEditorModel::alertEntries() const
{
    QVariantList entries;
    for (const AlarmFormatting::Preset& preset : AlarmFormatting::presets())
        entries.append(QVariantMap { { QStringLiteral("seconds"), preset.seconds }, { QStringLiteral("shortTitle"), preset.shortTitle },
            { QStringLiteral("title"), preset.title },
            { QStringLiteral("selected"), m_draft.alarms.contains(Alarm::relative(preset.seconds)) } });
    return entries;
}

void ReminderEditorModel::toggleAlert(double seconds)
{
    // These alarms are relative, so without a due date there is nothing for them to count from.
    if (!editable() || !m_hasDue)
        return;
    // Built the same way as in alertEntries(), so a preset's selected mark and this toggle agree
    // on what counts as equal.
    const Alarm alarm = Alarm::relative(seconds);
    if (m_draft.alarms.contains(alarm))
        m_draft.alarms.removeAll(alarm);
    else
        m_draft.alarms.append(alarm);
    emit changed();
}

} // namespace vantle
