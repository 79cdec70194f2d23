/*
 * Presents the draft's recurrence rule to the sheet as plain numbers, words and rows, and turns
 * the sheet's input back into a changed rule. EventRepeatRules computes the new rule, and
 * setRecurrence stores it and emits changed. setFrequency goes its own way, since it is what
 * starts or ends a repeat, while setRecurrence refuses a draft that has no rule. Both leave the
 * rule alone when the stored event's repeat is read-only. The attendee rows come from the stored
 * event, not from the draft.
 */
#include "EventEditorModel.h"

#include "CoreModels/DateText.h"
#include "EventDraftValidation.h"
#include "EventRepeatRules.h"
#include "FeatureUI/Design/ParticipantLook.h"
#include "RecurrenceEditing.h"

#include <array>

namespace vantle {

void EventEditorModel::setFrequency(int frequency)
{
    // Left empty for -1, which means no repeat. Any other number outside the enum's range is
    // ignored, so the cast only sees known values.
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

int EventEditorModel::repeatInterval() const
{
    // The limits apply to what is shown: an interval of 250 reads 99 here while the draft keeps
    // 250. Clamping comes before the cast, so a large 64-bit value cannot overflow the int.
    return m_draft.recurrence ? static_cast<int>(std::clamp<qint64>(m_draft.recurrence->interval, 1, 99)) : 1;
}

QString EventEditorModel::repeatUnit() const
{
    return m_draft.recurrence ? recurrenceUnitWord(m_draft.recurrence->frequency, m_draft.recurrence->interval) : QString();
}

QVariantList EventEditorModel::repeatDayRows() const
{
    // Indexed by day - 1, and the same day number is cast to Weekday below, so the order here has
    // to follow that enum with Sunday as 1.
    static const std::array<std::pair<const char*, const char*>, 7> names { { { "Su", "Sunday" }, { "Mo", "Monday" }, { "Tu", "Tuesday" },
        { "We", "Wednesday" }, { "Th", "Thursday" }, { "Fr", "Friday" }, { "Sa", "Saturday" } } };
    QVariantList result;
    // The weekday depends on the clock: Sunday 23:00 UTC is already Monday 8:00 in Tokyo.
    // toggleRepeatDay uses the same calendar, so a click acts on the day that is shown.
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
    // No rule and a rule without an end both read as "never".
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
    // Also the starting value when the user switches to an end by count, since chooseRepeatEnd
    // stores what this returns.
    return 1;
}

QDateTime EventEditorModel::repeatEndDate() const
{
    if (m_draft.recurrence) {
        if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&m_draft.recurrence->end.value))
            return until->date;
    }
    // Without an end date of its own, the draft is offered one a month after its start.
    // chooseRepeatEnd stores this same date when the user switches to "until".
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
    // Without a rule there is nothing to edit, so changing an interval, a day or an end cannot
    // start a repeat. This also lets callers pass on the empty result settingEnd gives for a
    // missing rule.
    if (repeatReadOnly() || !m_draft.recurrence || rule == m_draft.recurrence)
        return;
    m_draft.recurrence = std::move(rule);
    emit changed();
}

void EventEditorModel::setRepeatInterval(int interval)
{
    // settingInterval takes a rule, not an optional, so the rule must exist before it is
    // dereferenced.
    if (m_draft.recurrence)
        setRecurrence(EventRepeatRules::settingInterval(*m_draft.recurrence, interval));
}

void EventEditorModel::toggleRepeatDay(int day)
{
    // The range is checked before the number is cast to Weekday.
    if (day < 1 || day > 7 || !m_draft.recurrence)
        return;
    setRecurrence(EventRepeatRules::togglingDay(
        *m_draft.recurrence, static_cast<Weekday>(day), EventRepeatRules::startWeekday(m_draft.start, shownCalendar())));
}

void EventEditorModel::chooseRepeatEnd(const QString& kind)
{
    // An unknown kind changes nothing. Choosing "until" again hands back the current date, so it
    // does not reset what the user picked.
    if (kind == QLatin1String("never"))
        setRecurrence(EventRepeatRules::settingEnd(m_draft.recurrence, RecurrenceRule::End::never()));
    else if (kind == QLatin1String("until"))
        setRecurrence(EventRepeatRules::settingEnd(m_draft.recurrence, RecurrenceRule::End::until(repeatEndDate())));
    else if (kind == QLatin1String("count"))
        setRecurrence(EventRepeatRules::settingEnd(m_draft.recurrence, RecurrenceRule::End::count(repeatCount())));
}

void EventEditorModel::setRepeatCount(int count)
{
    // settingEnd raises a count below 1 to 1.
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
    // A new event has no stored event and therefore no rows.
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
    // Judged by the stored event, so edits to the draft cannot switch it on or off.
    return EventRepeatRules::isReadOnly(m_originalEvent);
}

QString EventEditorModel::repeatSummary() const
{
    // A summary names just the frequency and interval, which would misstate a rule with parts the
    // editor cannot show.
    return repeatReadOnly() ? QStringLiteral("Custom") : EventRepeatRules::summary(m_draft.recurrence);
}

int EventEditorModel::repeatFrequency() const
{
    // -1 stands for no repeat, the same value setFrequency accepts.
    return m_draft.recurrence ? int(m_draft.recurrence->frequency) : -1;
}

} // namespace vantle
