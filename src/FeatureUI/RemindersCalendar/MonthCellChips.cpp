/*
 * Keeps the chip rows of one month cell in step with its day. A setter that changes something ends
 * in refresh(), as does the controller's daysChanged, and refresh() does nothing until the
 * component is complete. It gathers the visible rows, replaces each reminder id with a chip key
 * and hands the rows to the base model.
 */
#include "FeatureUI/RemindersCalendar/MonthCellChips.h"

#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"

#include <algorithm>

namespace vantle {

MonthCellChips::MonthCellChips(QObject* parent)
    : KeyedListModel(RemindersCalendarController::dayRoles(), parent)
{ }

void MonthCellChips::setController(RemindersCalendarController* controller)
{
    if (m_controller == controller)
        return;
    // Without this the old controller's daysChanged would go on refreshing the cell.
    disconnect(m_connection);
    m_controller = controller;
    if (controller)
        m_connection = connect(controller, &RemindersCalendarController::daysChanged, this, &MonthCellChips::refresh);
    emit controllerChanged();
    refresh();
}

void MonthCellChips::setDay(const QString& day)
{
    if (m_day == day)
        return;
    m_day = day;
    emit dayChanged();
    refresh();
}

void MonthCellChips::setCapacity(int capacity)
{
    // Zero and negative capacities count as one.
    capacity = std::max(capacity, 1);
    if (m_capacity == capacity)
        return;
    m_capacity = capacity;
    emit capacityChanged();
    refresh();
}

void MonthCellChips::componentComplete()
{
    m_complete = true;
    refresh();
}

void MonthCellChips::refresh()
{
    if (!m_complete)
        return;
    QList<Row> shown;
    int total = 0;
    if (m_controller && !m_day.isEmpty()) {
        if (const KeyedListModel* dayRows = m_controller->dayModel(m_day)) {
            total = dayRows->count();
            for (const QString& id : m_controller->visibleIDs(m_day, std::min(m_capacity, total))) {
                const int at = dayRows->indexOf(id);
                if (at >= 0)
                    shown.append(dayRows->rows().at(at));
            }
        }
    }
    // Another day takes over the chips there are, in order; the same day
    // keeps each reminder on its chip.
    const bool sameDay = m_day == m_rowsDay;
    const QList<Row>& current = rows();
    QHash<QString, QString> chipOf;
    chipOf.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        Row& row = shown[i];
        // With chips 4 and 5 on show and 5 the last number given, another day's three reminders
        // take 4, 5 and a new 6.
        QString chip = sameDay ? m_chipOf.value(row.key) : (i < current.size() ? current.at(i).key : QString());
        if (chip.isEmpty())
            chip = QString::number(++m_nextChip);
        chipOf.insert(row.key, chip);
        row.key = std::move(chip);
    }
    m_chipOf = std::move(chipOf);
    m_rowsDay = m_day;
    // Taken before setRows, because shown and hidden follow count() and must be announced even
    // when the total stays.
    const int shownBefore = count();
    setRows(std::move(shown));
    if (total != m_total || count() != shownBefore) {
        m_total = total;
        emit totalChanged();
    }
}

} // namespace vantle

#include "moc_MonthCellChips.cpp"
