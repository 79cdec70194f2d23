#include "FeatureUI/ReminderBulkBar/ReminderBulkEdit.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "CoreModels/Overloaded.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Reminders/AlarmFormatting.h"
#include "FeatureUI/Reminders/ReminderRescheduling.h"

#include <QSet>

#include <algorithm>

namespace vantle {

namespace {

// A reminder given a due day while it had none keeps its start only as
// moving a due would keep it: a timed start becomes its own day (none on the
// due's day), and a start later than the new due goes, since a due must not
// come before its start.
void fitStart(ReminderDraft& draft, const CalendarHelper& calendar)
{
    if (!draft.start || !draft.due)
        return;
    const std::optional<QDateTime> dueReference = draft.due->referenceDate(calendar);
    if (!dueReference)
        return;
    if (const QDateTime* instant = draft.start->asDateTime(); instant && !draft.due->hasTime()) {
        if (calendar.isSameDay(*instant, *dueReference)) {
            draft.start.reset();
            return;
        }
        draft.start = ReminderDue::date(LocalDate::from(*instant, calendar));
    }
    const std::optional<QDateTime> startReference = draft.start->referenceDate(calendar);
    if (startReference && *startReference > *dueReference)
        draft.start.reset();
}

// The edits that only change fields of a draft.
void applyTo(const ReminderBulkEdit& edit, ReminderDraft& draft, const CalendarHelper& calendar)
{
    std::visit(Overloaded {
                   [&](const ReminderBulkEdit::Due& due) {
                       if (due.day) {
                           draft.moveDue(ReminderDue::date(*due.day), calendar);
                           return;
                       }
                       draft.moveDue(std::nullopt, calendar);
                       // Without a due an offset from it means nothing (and a stored one is invalid).
                       draft.alarms.removeIf([](const Alarm& alarm) { return std::holds_alternative<Alarm::Relative>(alarm.value); });
                   },
                   [&](const ReminderBulkEdit::Flagged& flagged) { draft.isFlagged = flagged.value; },
                   [&](const ReminderBulkEdit::Priority& priority) { draft.priority = priority.value; },
                   [&](const ReminderBulkEdit::AddAlert& add) {
                       if (draft.due && !draft.alarms.contains(add.alarm))
                           draft.alarms.append(add.alarm);
                   },
                   [&](const ReminderBulkEdit::RemoveAlerts&) { draft.alarms.clear(); },
                   [](const auto&) {},
               },
        edit.value);
}

// The drafts below are the whole reminder as loaded with the edit written in;
// none when the edit changes nothing.
std::optional<ReminderDraft> changed(const ReminderBulkEdit& edit, const Reminder& reminder, const CalendarHelper& calendar)
{
    const ReminderDraft before = ReminderDraft::from(reminder);
    std::optional<ReminderDraft> after = before;
    applyTo(edit, *after, calendar);
    if (*after == before)
        return std::nullopt;
    return after;
}

// `dayStart` is the day's first moment in the calendar, formed once per edit.
std::optional<ReminderDraft> dueDraft(
    const LocalDate& day, const std::optional<QDateTime>& dayStart, const Reminder& reminder, const CalendarHelper& calendar)
{
    if (!reminder.due) {
        std::optional<ReminderDraft> draft = ReminderDraft::from(reminder);
        draft->moveDue(ReminderDue::date(day), calendar);
        fitStart(*draft, calendar);
        return draft;
    }
    if (!dayStart)
        return std::nullopt;
    return ReminderRescheduling::draft(reminder, *dayStart, calendar);
}

QString priorityName(ReminderPriority priority)
{
    switch (priority) {
    case ReminderPriority::none:
        return QStringLiteral("none");
    case ReminderPriority::low:
        return QStringLiteral("low");
    case ReminderPriority::medium:
        return QStringLiteral("medium");
    case ReminderPriority::high:
        return QStringLiteral("high");
    }
    return QStringLiteral("none");
}

// What the edit needs to know of the whole selection before it looks at one
// reminder: who is selected matters to a list move, who has subtasks to a new
// parent; a due day's first moment is formed once.
struct SelectionFacts {
    QSet<ReminderID> chosen;
    QSet<ReminderID> parents;
    std::optional<QDateTime> dayStart;
};

SelectionFacts factsFor(
    const ReminderBulkEdit& edit, const QList<Reminder>& selected, const QList<Reminder>& all, const CalendarHelper& calendar)
{
    SelectionFacts facts;
    if (std::holds_alternative<ReminderBulkEdit::List>(edit.value)) {
        facts.chosen.reserve(selected.size());
        for (const Reminder& reminder : selected)
            facts.chosen.insert(reminder.id);
    }
    if (std::holds_alternative<ReminderBulkEdit::Parent>(edit.value)) {
        for (const Reminder& reminder : all) {
            if (reminder.parentID)
                facts.parents.insert(*reminder.parentID);
        }
    }
    const auto* dueEdit = std::get_if<ReminderBulkEdit::Due>(&edit.value);
    if (dueEdit && dueEdit->day)
        facts.dayStart = dueEdit->day->startDate(calendar);
    return facts;
}

// The one action `edit` makes of `reminder`, none when it changes nothing.
std::optional<Action> actionFor(
    const ReminderBulkEdit& edit, const Reminder& reminder, const SelectionFacts& facts, const CalendarHelper& calendar)
{
    if (const auto* completed = std::get_if<ReminderBulkEdit::Completed>(&edit.value)) {
        if (reminder.isCompleted == completed->value)
            return std::nullopt;
        return Action::setReminderCompleted(reminder.id, completed->value);
    }
    std::optional<ReminderDraft> draft
        = std::visit(Overloaded {
                         [&](const ReminderBulkEdit::Due& due) -> std::optional<ReminderDraft> {
                             return due.day ? dueDraft(*due.day, facts.dayStart, reminder, calendar) : changed(edit, reminder, calendar);
                         },
                         [&](const ReminderBulkEdit::List& list) -> std::optional<ReminderDraft> {
                             // A subtask moves with its selected parent (the store carries it along).
                             if (reminder.listID == list.listID || (reminder.parentID && facts.chosen.contains(*reminder.parentID)))
                                 return std::nullopt;
                             std::optional<ReminderDraft> moved = ReminderDraft::from(reminder);
                             moved->listID = list.listID;
                             moved->parentID.reset();
                             return moved;
                         },
                         [&](const ReminderBulkEdit::Parent& parent) -> std::optional<ReminderDraft> {
                             // Nesting stays one level deep: a reminder with subtasks stays on top.
                             if (parent.id == reminder.id || reminder.parentID == parent.id || facts.parents.contains(reminder.id))
                                 return std::nullopt;
                             std::optional<ReminderDraft> nested = ReminderDraft::from(reminder);
                             nested->parentID = parent.id;
                             return nested;
                         },
                         [&](const auto&) -> std::optional<ReminderDraft> { return changed(edit, reminder, calendar); },
                     },
            edit.value);
    if (!draft)
        return std::nullopt;
    // Only the bulk change is written over the reminder as stored now.
    return Action::updateReminder(reminder.id, std::move(*draft), ReminderDraft::from(reminder));
}

} // namespace

QList<Action> ReminderBulkEdit::actions(const QList<Reminder>& selected, const QList<Reminder>& all, const CalendarHelper& calendar) const
{
    const SelectionFacts facts = factsFor(*this, selected, all, calendar);
    QList<Action> result;
    result.reserve(selected.size());
    for (const Reminder& reminder : selected) {
        if (std::optional<Action> action = actionFor(*this, reminder, facts, calendar))
            result.append(std::move(*action));
    }
    return result;
}

bool ReminderBulkEdit::changesAny(const QList<Reminder>& selected, const QList<Reminder>& all, const CalendarHelper& calendar) const
{
    const SelectionFacts facts = factsFor(*this, selected, all, calendar);
    return std::any_of(selected.cbegin(), selected.cend(),
        [&](const Reminder& reminder) { return actionFor(*this, reminder, facts, calendar).has_value(); });
}

QString ReminderBulkEdit::summary(
    int count, const std::optional<QString>& singleTitle, const ListTitle& listTitle, const ParentTitle& parentTitle) const
{
    QString subject;
    if (count == 1)
        subject = singleTitle ? QLatin1Char('\'') + *singleTitle + QLatin1Char('\'') : QStringLiteral("1 reminder");
    else
        subject = QString::number(count) + QStringLiteral(" reminders");

    return std::visit(
        Overloaded {
            [&](const Due& due) {
                if (!due.day)
                    return QStringLiteral("Removed the due date from ") + subject;
                // The toast speaks the system's calendar, whatever the edit counted days in.
                const CalendarHelper system = CalendarHelper::current();
                const std::optional<QDateTime> start = due.day->startDate(system);
                const QString date = start ? DateText::format(*start, u"EEEMMMd", system) : QString();
                return QStringLiteral("Set ") + subject + QStringLiteral(" due ") + date;
            },
            [&](const List& list) {
                const std::optional<QString> title = listTitle ? listTitle(list.listID) : std::nullopt;
                return QStringLiteral("Moved ") + subject + QStringLiteral(" to ") + title.value_or(QStringLiteral("another list"));
            },
            [&](const Parent& parent) {
                const std::optional<QString> title = parentTitle ? parentTitle(parent.id) : std::nullopt;
                return QStringLiteral("Moved ") + subject + QStringLiteral(" into '") + title.value_or(QStringLiteral("reminder"))
                    + QLatin1Char('\'');
            },
            [&](const Flagged& flagged) { return (flagged.value ? QStringLiteral("Flagged ") : QStringLiteral("Unflagged ")) + subject; },
            [&](const Completed& completed) {
                return (completed.value ? QStringLiteral("Completed ") : QStringLiteral("Reopened ")) + subject;
            },
            [&](const Priority& priority) {
                return QStringLiteral("Set ") + subject + QStringLiteral(" to ") + priorityName(priority.value)
                    + QStringLiteral(" priority");
            },
            [&](const AddAlert& add) {
                return QStringLiteral("Added alert '") + AlarmFormatting::label(add.alarm) + QStringLiteral("' to ") + subject;
            },
            [&](const RemoveAlerts&) { return QStringLiteral("Removed alerts from ") + subject; },
        },
        value);
}

} // namespace vantle
