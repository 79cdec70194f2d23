/*
 * Keeps a displayed month beside the host's selection and works out the grid, title and weekday
 * row from them at each read. The setters store a value and emit the signals that announce the
 * derived properties. A pick goes through selectDay(), which leaves m_selection alone and emits
 * selectionEdited; the mark and the month follow once the host sets the new selection. Days and
 * months are worked out through calendar(), so a new zone applies from the next read.
 */
#include "FeatureUI/EditorKit/DatePickerModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "Platform/Clock.h"

namespace vantle {

DatePickerModel::DatePickerModel(QObject* parent)
    : QObject(parent)
{ }

void DatePickerModel::setCalendar(std::optional<CalendarHelper> calendar)
{
    m_calendar = std::move(calendar);
    emit monthChanged();
    emit cellsChanged();
}

CalendarHelper DatePickerModel::calendar() const
{
    // The zone is applied to a pinned calendar as well.
    return (m_calendar ? *m_calendar : CalendarHelper::current()).inZone(m_timeZone);
}

void DatePickerModel::setTimeZone(const QString& timeZone)
{
    if (timeZone == m_timeZone)
        return;
    m_timeZone = timeZone;
    // A month start is an instant, so it belongs to one zone: 1 May 00:00 in UTC is still 30 April
    // five hours further west. The month is therefore taken again from the selection in the new
    // zone.
    if (m_selection.isValid())
        m_displayedMonth = monthStart(m_selection);
    emit monthChanged();
    emit cellsChanged();
    emit timeZoneChanged();
}

QDateTime DatePickerModel::monthStart(const QDateTime& instant) const
{
    const auto month = calendar().monthInterval(instant);
    return month ? month->start : instant;
}

void DatePickerModel::setSelection(const QDateTime& selection)
{
    // Until a month is on show, even an equal value goes on.
    if (selection == m_selection && m_displayedMonth.isValid())
        return;
    m_selection = selection;
    emit selectionChanged();
    // Follows the selection to its month; a change within the month on show leaves it.
    if (selection.isValid() && (!m_displayedMonth.isValid() || !calendar().isSameMonth(selection, m_displayedMonth))) {
        m_displayedMonth = monthStart(selection);
        emit monthChanged();
    }
    // Sent even when the month stays, because the selected mark has moved.
    emit cellsChanged();
}

void DatePickerModel::setMinimumDate(const QDateTime& minimum)
{
    if (minimum == m_minimumDate)
        return;
    m_minimumDate = minimum;
    emit cellsChanged();
}

void DatePickerModel::setShowsSelection(bool shows)
{
    // The highlight starts as the host's first wish; a pick keeps it on for good.
    if (!m_showsSelectionSet) {
        m_showsSelectionSet = true;
        m_hasUserSelected = m_hasUserSelected || shows;
    }
    // A first call with true has also set m_hasUserSelected, so a later false no longer hides the
    // highlight: gridCells() accepts either flag.
    if (shows == m_showsSelection)
        return;
    m_showsSelection = shows;
    emit cellsChanged();
}

void DatePickerModel::setNow(const QDateTime& now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit cellsChanged();
}

QString DatePickerModel::monthTitle() const
{
    return DateText::format(m_displayedMonth, DateText::Skeleton::monthYear, calendar());
}

QStringList DatePickerModel::weekdaySymbols() const
{
    const CalendarHelper cal = calendar();
    const QStringList symbols = DateText::narrowWeekdaySymbols(cal);
    if (symbols.size() != 7)
        return symbols;
    // The first weekday counts from 1. With a value of 2, k is 1, and the symbol at index 0 moves
    // to the end.
    const int k = static_cast<int>(cal.firstWeekday()) - 1;
    QStringList rotated = symbols.mid(k) + symbols.mid(0, k);
    // Case rules depend on the language (Turkish i becomes a dotted capital), hence the calendar's
    // locale.
    for (QString& symbol : rotated)
        symbol = cal.locale().toUpper(symbol);
    return rotated;
}

QList<DatePickerModel::Cell> DatePickerModel::gridCells() const
{
    QList<Cell> result;
    if (!m_displayedMonth.isValid())
        return result;
    const CalendarHelper cal = calendar();
    const bool highlights = m_showsSelection || m_hasUserSelected;
    // Cut to the start of its day so that the minimum's own day stays pickable: a minimum of the
    // 10th at 15:00 disables the 9th but not the 10th.
    const QDateTime minimumDay = m_minimumDate.isValid() ? cal.startOfDay(m_minimumDate) : QDateTime();
    for (const auto& row : CalendarLayout::monthGrid(m_displayedMonth, cal)) {
        for (const auto& cell : row) {
            result.append({
                cell.date,
                highlights && m_selection.isValid() && cal.isSameDay(cell.date, m_selection),
                m_now.isValid() && cal.isSameDay(cell.date, m_now),
                cell.isInCurrentMonth,
                minimumDay.isValid() && cell.date < minimumDay,
            });
        }
    }
    return result;
}

QVariantList DatePickerModel::cells() const
{
    const CalendarHelper cal = calendar();
    QVariantList result;
    for (const Cell& cell : gridCells()) {
        result.append(QVariantMap {
            { QStringLiteral("date"), cell.day },
            { QStringLiteral("number"), cal.locale().toString(cal.localDay(cell.day).day()) },
            { QStringLiteral("accessibleName"), DateText::fullDate(cell.day, cal) },
            { QStringLiteral("isSelected"), cell.isSelected },
            { QStringLiteral("isToday"), cell.isToday },
            { QStringLiteral("isInDisplayedMonth"), cell.isInDisplayedMonth },
            { QStringLiteral("isDisabled"), cell.isDisabled },
        });
    }
    return result;
}

void DatePickerModel::changeMonth(int months)
{
    const auto moved = calendar().addingMonths(months, m_displayedMonth);
    if (!moved)
        return;
    // Brought back to the month's start, as setSelection() stores it.
    m_displayedMonth = monthStart(*moved);
    emit monthChanged();
    emit cellsChanged();
}

void DatePickerModel::pick(int index)
{
    // The index counts cells row by row, so with seven days a row 8 is the second cell of the
    // second row. The grid is worked out anew, so the disabled mark is current.
    const QList<Cell> grid = gridCells();
    if (index < 0 || index >= grid.size() || grid.at(index).isDisabled)
        return;
    selectDay(grid.at(index).day);
}

void DatePickerModel::pickToday()
{
    selectDay(m_now.isValid() ? m_now : MinuteClock::defaultClock()->now());
}

void DatePickerModel::selectDay(const QDateTime& day)
{
    // Done before selectionEdited, so the highlight is already on when the host hands back the new
    // selection.
    if (!m_hasUserSelected) {
        m_hasUserSelected = true;
        emit cellsChanged();
    }
    const CalendarHelper cal = calendar();
    // A selection of 3 May 14:30 and a pick of 9 May report 9 May 14:30; with no selection the
    // time is midnight.
    const QTime time = m_selection.isValid() ? cal.toLocal(m_selection).time() : QTime(0, 0);
    const auto kept = cal.settingTime(day, time.hour(), time.minute(), time.second());
    // If the calendar can't set that time on the day, the day's start is reported instead.
    emit selectionEdited(kept.value_or(cal.startOfDay(day)));
}

} // namespace vantle

#include "moc_DatePickerModel.cpp"
