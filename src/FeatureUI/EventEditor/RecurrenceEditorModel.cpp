/*
 * Presents a repeat rule to QML as plain properties and turns control input into edited rules.
 * Input is checked or clamped here, combined with the stored rule by RecurrenceEditing, and sent
 * out through the edited signal; m_rule itself changes only in setRuleValue. The getters work
 * their values out from m_rule at each read, so the single ruleChanged signal is enough to refresh
 * them.
 */
#include "FeatureUI/EventEditor/RecurrenceEditorModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "Platform/Clock.h"

namespace vantle {

namespace {

struct DayNames {
    Weekday day;
    const char* letters;
    const char* name;
};

// Row order is display order only. The number given to QML comes from the enum, not from the row's
// position, so it is the one toggleDay expects back.
constexpr DayNames kDays[] = {
    { Weekday::sunday, "Su", "Sunday" },
    { Weekday::monday, "Mo", "Monday" },
    { Weekday::tuesday, "Tu", "Tuesday" },
    { Weekday::wednesday, "We", "Wednesday" },
    { Weekday::thursday, "Th", "Thursday" },
    { Weekday::friday, "Fr", "Friday" },
    { Weekday::saturday, "Sa", "Saturday" },
};

} // namespace

RecurrenceEditorModel::RecurrenceEditorModel(QObject* parent)
    : QObject(parent)
    , m_calendar(CalendarHelper::current())
{ }

QVariant RecurrenceEditorModel::toVariant(const std::optional<RecurrenceRule>& rule)
{
    return QVariant::fromValue(rule);
}

std::optional<RecurrenceRule> RecurrenceEditorModel::fromVariant(const QVariant& value)
{
    // The type has to match exactly, as no conversion is tried: a QVariant holding a bare
    // RecurrenceRule, not an optional one, also reads as no rule.
    if (value.metaType() != QMetaType::fromType<std::optional<RecurrenceRule>>())
        return std::nullopt;
    return value.value<std::optional<RecurrenceRule>>();
}

void RecurrenceEditorModel::setRule(const QVariant& rule)
{
    setRuleValue(fromVariant(rule));
}

void RecurrenceEditorModel::setRuleValue(const std::optional<RecurrenceRule>& rule)
{
    if (rule == m_rule)
        return;
    m_rule = rule;
    emit ruleChanged();
}

void RecurrenceEditorModel::setStart(const QDateTime& start)
{
    if (start == m_start)
        return;
    m_start = start;
    emit startChanged();
}

void RecurrenceEditorModel::setCalendar(CalendarHelper calendar)
{
    m_calendar = std::move(calendar);
    // The calendar is used only by endDateText, which notifies through ruleChanged, so that signal
    // is sent although the rule is the same.
    emit ruleChanged();
}

int RecurrenceEditorModel::frequency() const
{
    return m_rule ? int(m_rule->frequency) : Never;
}

int RecurrenceEditorModel::interval() const
{
    // Clamping before the cast keeps a large qint64 from being cut down to an unrelated int. Only
    // the reported number is bounded: an interval of 250 reads as 99 here, while intervalLabel
    // still says 250.
    return m_rule ? int(std::clamp<qint64>(m_rule->interval, 0, kMaximumInterval)) : 1;
}

QString RecurrenceEditorModel::intervalLabel() const
{
    return m_rule ? RecurrenceEditing::intervalLabel(*m_rule) : QString();
}

bool RecurrenceEditorModel::weekly() const
{
    return m_rule && m_rule->frequency == RecurrenceRule::Frequency::weekly;
}

QVariantList RecurrenceEditorModel::days()
{
    QVariantList rows;
    for (const DayNames& day : kDays) {
        rows.append(QVariantMap {
            { QStringLiteral("day"), int(day.day) },
            { QStringLiteral("letters"), QString::fromLatin1(day.letters) },
            { QStringLiteral("name"), QString::fromLatin1(day.name) },
        });
    }
    return rows;
}

QVariantList RecurrenceEditorModel::onDays() const
{
    QVariantList on;
    if (m_rule)
        for (Weekday day : m_rule->daysOfWeek)
            on.append(int(day));
    return on;
}

int RecurrenceEditorModel::endKind() const
{
    return m_rule ? int(RecurrenceEditing::endKind(*m_rule)) : EndNever;
}

QDateTime RecurrenceEditorModel::endDate() const
{
    if (m_rule)
        if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&m_rule->end.value))
            return until->date;
    // An invalid QDateTime stands for "no end date"; endDateText turns it into empty text.
    return {};
}

QString RecurrenceEditorModel::endDateText() const
{
    const QDateTime date = endDate();
    return date.isValid() ? DateText::format(date, DateText::Skeleton::yearMonthDay, m_calendar) : QString();
}

int RecurrenceEditorModel::endCount() const
{
    if (m_rule)
        if (const auto* count = std::get_if<RecurrenceRule::End::Count>(&m_rule->end.value))
            return int(std::clamp<qint64>(count->count, 0, kMaximumCount));
    return 1;
}

QString RecurrenceEditorModel::endCountLabel() const
{
    if (m_rule)
        if (const auto* count = std::get_if<RecurrenceRule::End::Count>(&m_rule->end.value))
            return RecurrenceEditing::countLabel(count->count);
    return {};
}

QString RecurrenceEditorModel::notice() const
{
    return m_rule && m_rule->hasUnsupportedFields ? QStringLiteral("Changing this repeat replaces options Vantle can't show.") : QString();
}

void RecurrenceEditorModel::setShowEndDatePopover(bool show)
{
    if (show == m_showEndDatePopover)
        return;
    m_showEndDatePopover = show;
    emit showEndDatePopoverChanged();
}

void RecurrenceEditorModel::emitEdited(const std::optional<RecurrenceRule>& rule)
{
    emit edited(toVariant(rule));
}

void RecurrenceEditorModel::chooseFrequency(int frequency)
{
    std::optional<RecurrenceRule::Frequency> chosen;
    // Never passes on with `chosen` left empty, which turns repetition off. A number that is
    // neither Never nor within Daily to Yearly emits nothing, so the cast cannot make a frequency
    // outside that range.
    if (frequency >= Daily && frequency <= Yearly)
        chosen = RecurrenceRule::Frequency(frequency);
    else if (frequency != Never)
        return;
    emitEdited(RecurrenceEditing::choosingFrequency(m_rule, chosen));
}

void RecurrenceEditorModel::setInterval(int interval)
{
    if (m_rule)
        emitEdited(RecurrenceEditing::settingInterval(*m_rule, std::clamp(interval, 1, kMaximumInterval)));
}

void RecurrenceEditorModel::toggleDay(int weekday)
{
    // The range is checked before the cast, so a stray number from QML never reaches the rule's
    // day list.
    if (m_rule && weekday >= int(Weekday::sunday) && weekday <= int(Weekday::saturday))
        emitEdited(RecurrenceEditing::togglingDay(*m_rule, Weekday(weekday)));
}

void RecurrenceEditorModel::chooseEnd(int kind)
{
    // The cast is valid because this class's EndKind values are defined from those of
    // RecurrenceEditing. The start passed along matters only for a date end.
    if (m_rule && kind >= EndNever && kind <= EndCount)
        emitEdited(RecurrenceEditing::choosingEnd(
            *m_rule, RecurrenceEditing::EndKind(kind), m_start.isValid() ? m_start : MinuteClock::defaultClock()->now()));
}

void RecurrenceEditorModel::setEndDate(const QDateTime& date)
{
    if (m_rule && date.isValid())
        emitEdited(RecurrenceEditing::settingEndDate(*m_rule, date));
}

void RecurrenceEditorModel::setEndCount(int count)
{
    // Only the upper bound is applied here and settingEndCount adds the lower one: 1500 becomes
    // 999, and 0 becomes 1.
    if (m_rule)
        emitEdited(RecurrenceEditing::settingEndCount(*m_rule, std::min(count, kMaximumCount)));
}

} // namespace vantle

#include "moc_RecurrenceEditorModel.cpp"
