/*
 * Splits a row's tags by position: the first maxTags become chips and the rest are only counted,
 * so both functions need the same maxTags to agree.
 */
#include "FeatureUI/Reminders/ReminderBadgeRules.h"

namespace vantle {

ReminderBadgeRules::ReminderBadgeRules(QObject* parent)
    : QObject(parent)
{ }

QStringList ReminderBadgeRules::tagChips(const QStringList& tags, int maxTags)
{
    QStringList chips;
    if (maxTags < 1)
        return chips;
    for (const QString& tag : tags.mid(0, maxTags))
        chips.append(QLatin1Char('#') + tag);
    return chips;
}

QString ReminderBadgeRules::overflowChip(const QStringList& tags, int maxTags)
{
    if (maxTags < 1 || tags.size() <= maxTags)
        return {};
    // Five tags with maxTags 3 give "+2".
    return QLatin1Char('+') + QString::number(tags.size() - maxTags);
}

} // namespace vantle

#include "moc_ReminderBadgeRules.cpp"
