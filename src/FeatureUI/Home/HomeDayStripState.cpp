/*
 * Turns tile indexes into days for the scrolling strip and keeps two separate memories, the day
 * last reported at the centre and the day last centred as selected. The public methods all go
 * through `day`, which reads the row in the model.
 */
#include "FeatureUI/Home/HomeDayStripState.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

QVariant orNull(const std::optional<QDateTime>& day)
{
    return day ? QVariant(*day) : QVariant();
}

} // namespace

HomeDayStripState::HomeDayStripState(QObject* parent)
    : QObject(parent)
{ }

void HomeDayStripState::setDays(QAbstractItemModel* days)
{
    if (m_days == days)
        return;
    m_days = days;
    emit daysChanged();
}

std::optional<QDateTime> HomeDayStripState::day(int index) const
{
    // The model is held by a QPointer, so a destroyed one reads as having no days.
    if (!m_days || index < 0 || index >= m_days->rowCount())
        return std::nullopt;
    const int role = m_days->roleNames().key(QByteArrayLiteral("day"), -1);
    const QVariant value = m_days->data(m_days->index(index, 0), role);
    if (role < 0 || !value.isValid())
        return std::nullopt;
    return value.toDateTime();
}

QVariant HomeDayStripState::dayAt(int index) const
{
    return orNull(day(index));
}

QVariant HomeDayStripState::dayWithin(int index) const
{
    const int count = m_days ? m_days->rowCount() : 0;
    // With 31 rows, index 40 becomes 30 and -1 becomes 0; with none, index 0 finds no day.
    return orNull(day(std::clamp(index, 0, std::max(0, count - 1))));
}

QVariant HomeDayStripState::newCentreDay(int index)
{
    const std::optional<QDateTime> centre = day(index);
    if (!centre || centre == m_reported)
        return {};
    m_reported = centre;
    return *centre;
}

bool HomeDayStripState::moveToSelected(int index, double target, double contentX)
{
    const std::optional<QDateTime> selected = day(index);
    // At 100.3 for target 100 the strip stays; at 100.5 it moves.
    if (selected && selected == m_shown && std::abs(target - contentX) < 0.5)
        return false;
    m_shown = selected;
    return true;
}

void HomeDayStripState::placedAt(int index)
{
    m_shown = day(index);
}

} // namespace vantle

#include "moc_HomeDayStripState.cpp"
