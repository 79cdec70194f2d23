/*
 * Turns one edit of a repeat rule into the next rule value, and words the interval and the count
 * for display. Each editing function works on its own copy and returns it, so no state is kept
 * here and an edit takes effect only when the caller stores the result. The end of a rule is a
 * variant, so choosing one kind of end discards the data of the kind before it.
 */
#include "FeatureUI/EventEditor/RecurrenceEditing.h"

#include <algorithm>

namespace vantle {

QString recurrenceUnitWord(RecurrenceRule::Frequency frequency, qint64 interval)
{
    QString word;
    switch (frequency) {
    case RecurrenceRule::Frequency::daily:
        word = QStringLiteral("day");
        break;
    case RecurrenceRule::Frequency::weekly:
        word = QStringLiteral("week");
        break;
    case RecurrenceRule::Frequency::monthly:
        word = QStringLiteral("month");
        break;
    case RecurrenceRule::Frequency::yearly:
        word = QStringLiteral("year");
        break;
    }
    if (interval != 1)
        word += QLatin1Char('s');
    return word;
}

std::optional<RecurrenceRule> RecurrenceEditing::choosingFrequency(
    const std::optional<RecurrenceRule>& current, std::optional<RecurrenceRule::Frequency> frequency)
{
    if (!frequency)
        return std::nullopt;
    if (!current)
        return RecurrenceRule(*frequency, 1, {}, RecurrenceRule::End::never(), false);
    // The day list is carried along even where the new frequency is not weekly: a weekly rule on
    // two days switched to monthly and back to weekly still has both.
    RecurrenceRule rule = *current;
    rule.frequency = *frequency;
    return rule;
}

RecurrenceRule RecurrenceEditing::settingInterval(RecurrenceRule rule, qint64 interval)
{
    rule.interval = interval;
    return rule;
}

RecurrenceRule RecurrenceEditing::togglingDay(RecurrenceRule rule, Weekday day)
{
    if (rule.daysOfWeek.contains(day))
        rule.daysOfWeek.removeAll(day);
    else
        rule.daysOfWeek.append(day);
    return rule;
}

RecurrenceEditing::EndKind RecurrenceEditing::endKind(const RecurrenceRule& rule)
{
    if (std::holds_alternative<RecurrenceRule::End::Until>(rule.end.value))
        return EndKind::date;
    if (std::holds_alternative<RecurrenceRule::End::Count>(rule.end.value))
        return EndKind::count;
    return EndKind::never;
}

RecurrenceRule RecurrenceEditing::choosingEnd(RecurrenceRule rule, EndKind kind, const QDateTime& start)
{
    switch (kind) {
    case EndKind::never:
        rule.end = RecurrenceRule::End::never();
        break;
    // The former end is overwritten, not remembered: going from a count of 5 to a date and back to
    // a count gives 1.
    case EndKind::date:
        rule.end = RecurrenceRule::End::until(start);
        break;
    case EndKind::count:
        rule.end = RecurrenceRule::End::count(1);
        break;
    }
    return rule;
}

RecurrenceRule RecurrenceEditing::settingEndDate(RecurrenceRule rule, const QDateTime& date)
{
    rule.end = RecurrenceRule::End::until(date);
    return rule;
}

RecurrenceRule RecurrenceEditing::settingEndCount(RecurrenceRule rule, qint64 count)
{
    rule.end = RecurrenceRule::End::count(std::max<qint64>(count, 1));
    return rule;
}

QString RecurrenceEditing::intervalLabel(const RecurrenceRule& rule)
{
    // Chained arg() calls fill the lowest marker left, so the number has to come before the unit.
    return QStringLiteral("Every %1 %2").arg(rule.interval).arg(recurrenceUnitWord(rule.frequency, rule.interval));
}

QString RecurrenceEditing::countLabel(qint64 count)
{
    return QStringLiteral("After %1 occurrences").arg(count);
}

} // namespace vantle
