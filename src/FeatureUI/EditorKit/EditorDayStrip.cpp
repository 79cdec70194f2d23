/*
 * Builds the strip's day tiles from now and works out where the strip should scroll, without
 * moving it itself. rebuild() turns now, the selection and the calendar into day starts and one
 * map per tile, and announces them only when the maps differ. The geometry is plain arithmetic
 * over tile width, spacing, viewport width and scroll offset, which the model's setters feed.
 * page() and reveal() send its results out as scrollRequested, and later answers depend on
 * setScrollOffset() being told where the strip then stands.
 */
#include "FeatureUI/EditorKit/EditorDayStrip.h"

#include "CoreModels/DateText.h"

#include <algorithm>
#include <cmath>

namespace vantle {

QList<QDateTime> EditorDayRange::days(const QDateTime& from, const CalendarHelper& calendar)
{
    QList<QDateTime> result;
    if (!from.isValid())
        return result;
    const QDate today = calendar.localDay(from);
    result.reserve(kDayCount);
    // Steps by calendar date rather than by 24 hours, so a 23 or 25 hour day doesn't shift the
    // later starts. A date without a start is left out, so the list can be shorter than kDayCount.
    for (int i = 0; i < kDayCount; ++i) {
        if (const auto start = calendar.startOfDay(today.addDays(i)))
            result.append(*start);
    }
    return result;
}

bool EditorDayRange::contains(const QDateTime& date, const QDateTime& now, const CalendarHelper& calendar)
{
    if (!date.isValid() || !now.isValid())
        return false;
    const QDate today = calendar.localDay(now);
    const auto start = calendar.startOfDay(today);
    const auto end = calendar.startOfDay(today.addDays(kDayCount));
    if (!start || !end)
        return false;
    // Half open: today's first instant is in, the start of the day kDayCount days later is out.
    return *start <= date && date < *end;
}

double EditorDayStripGeometry::maxOffset() const
{
    // Zero when all tiles fit, so nothing scrolls.
    return std::max(0.0, contentWidth() - viewportWidth);
}

int EditorDayStripGeometry::visibleCount() const
{
    if (pitch() <= 0)
        return 1;
    // The last tile needs no gap after it, so one spacing is added to the width. With a pitch of
    // 50, a spacing of 10 and a viewport of 190, 200 / 50 gives 4; a tile cut off at the edge
    // doesn't count.
    const double count = std::trunc((viewportWidth + spacing) / pitch());
    return count < 1 ? 1 : static_cast<int>(count);
}

int EditorDayStripGeometry::firstVisibleIndex() const
{
    if (pitch() <= 0)
        return 0;
    // With a pitch of 50, an offset of 120 gives tile 2 and 125 gives tile 3.
    return static_cast<int>(std::round(scrollOffset / pitch())); // halves away from zero
}

bool EditorDayStripGeometry::canPage(int direction) const
{
    // The half unit of slack at both ends keeps a rounding remainder from counting as room to
    // page.
    if (direction < 0)
        return scrollOffset > 0.5;
    if (direction > 0)
        return scrollOffset < maxOffset() - 0.5;
    return false;
}

double EditorDayStripGeometry::offsetFor(int index) const
{
    const double x = std::max(0.0, index * pitch());
    return std::min(x, maxOffset());
}

double EditorDayStripGeometry::pageTarget(int direction) const
{
    // One tile of the old page stays in view: with 4 visible the step is 3, so paging forward from
    // tile 2 goes to tile 5. The minimum of 1 keeps a strip showing a single tile moving.
    const int step = std::max(1, visibleCount() - 1);
    return offsetFor(firstVisibleIndex() + direction * step);
}

std::optional<double> EditorDayStripGeometry::revealTarget(std::optional<qint64> index) const
{
    // No target before the strip has a width, nor for a day outside the range, such as a past
    // selection with its negative index.
    if (viewportWidth <= 0 || !index || *index < 0 || *index >= EditorDayRange::kDayCount)
        return std::nullopt;
    const int first = firstVisibleIndex();
    if (*index >= first && *index < first + visibleCount())
        return std::nullopt;
    // Aims one tile early, so the day before shows as well: index 9 scrolls to tile 8. Index 0
    // asks for tile -1, which offsetFor() raises to 0.
    return offsetFor(static_cast<int>(*index) - 1);
}

EditorDayStripModel::EditorDayStripModel(QObject* parent)
    : QObject(parent)
{ }

void EditorDayStripModel::setCalendar(std::optional<CalendarHelper> calendar)
{
    m_calendar = std::move(calendar);
    rebuild();
}

CalendarHelper EditorDayStripModel::calendar() const
{
    return m_calendar ? *m_calendar : CalendarHelper::current();
}

void EditorDayStripModel::setNow(const QDateTime& now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit nowChanged();
    rebuild();
}

void EditorDayStripModel::setSelection(const QDateTime& selection)
{
    // The first value only places the strip once its width is known.
    const bool first = !m_selectionSet;
    m_selectionSet = true;
    // The first call goes on even when it equals the default, so the selection is announced once
    // in any case.
    if (selection == m_selection && !first)
        return;
    m_selection = selection;
    emit selectionChanged();
    rebuild();
    if (!first)
        reveal(true);
}

void EditorDayStripModel::setTileWidth(double width)
{
    if (width <= 0 || width == m_geometry.tileWidth)
        return;
    m_geometry.tileWidth = width;
    emit geometryChanged();
}

void EditorDayStripModel::setSpacing(double spacing)
{
    if (spacing < 0 || spacing == m_geometry.spacing)
        return;
    m_geometry.spacing = spacing;
    emit geometryChanged();
}

void EditorDayStripModel::setScrollOffset(double offset)
{
    if (offset == m_geometry.scrollOffset)
        return;
    m_geometry.scrollOffset = offset;
    emit geometryChanged();
}

void EditorDayStripModel::setViewportWidth(double width)
{
    if (width == m_geometry.viewportWidth)
        return;
    const double old = m_geometry.viewportWidth;
    // Stored before reveal(), which finds no target while the width is 0.
    m_geometry.viewportWidth = width;
    emit geometryChanged();
    // Leaving width 0 places the strip at once, without animation; later resizes don't scroll it.
    if (old == 0)
        reveal(false);
}

QVariant EditorDayStripModel::clickResult(int index) const
{
    if (index < 0 || index >= m_dayStarts.size())
        return {};
    const QDateTime day = m_dayStarts.at(index);
    // The day already selected gives an empty result, in line with its tile's "Remove the due
    // date" tooltip; an index out of range gives the same.
    if (m_selection.isValid() && calendar().isSameDay(m_selection, day))
        return {};
    return day;
}

QDateTime EditorDayStripModel::steppedDay(int direction) const
{
    if (m_dayStarts.isEmpty())
        return {};
    qsizetype index = -1;
    if (m_selection.isValid()) {
        const CalendarHelper cal = calendar();
        for (qsizetype i = 0; i < m_dayStarts.size() && index < 0; ++i)
            if (cal.isSameDay(m_selection, m_dayStarts.at(i)))
                index = i;
    }
    // A selection that is absent or not on the strip steps to the first day in either direction.
    // Otherwise the ends hold: -1 from the first day stays there.
    const qsizetype target = index < 0 ? 0 : std::clamp<qsizetype>(index + direction, 0, m_dayStarts.size() - 1);
    return m_dayStarts.at(target);
}

void EditorDayStripModel::page(int direction)
{
    if (!m_geometry.canPage(direction))
        return;
    emit scrollRequested(m_geometry.pageTarget(direction), true);
}

void EditorDayStripModel::reveal(bool animated)
{
    if (!m_selection.isValid() || !m_now.isValid())
        return;
    const CalendarHelper cal = calendar();
    // Both instants are cut to day starts, so the time of day doesn't affect the tile index.
    const auto today = cal.startOfDay(cal.localDay(m_now));
    const auto day = cal.startOfDay(cal.localDay(m_selection));
    if (!today || !day)
        return;
    if (const auto target = m_geometry.revealTarget(cal.daysBetween(*today, *day)))
        emit scrollRequested(*target, animated);
}

void EditorDayStripModel::rebuild()
{
    if (!m_now.isValid())
        return;
    const CalendarHelper cal = calendar();
    // Replaced on every rebuild, in the same order as the maps, because clickResult() and
    // steppedDay() index into it.
    m_dayStarts = EditorDayRange::days(m_now, cal);
    QVariantList days;
    QString selectedName;
    days.reserve(m_dayStarts.size());
    for (const QDateTime& day : std::as_const(m_dayStarts)) {
        const bool isToday = cal.isSameDay(day, m_now);
        const bool isSelected = m_selection.isValid() && cal.isSameDay(day, m_selection);
        QString name = DateText::format(day, DateText::Skeleton::weekdayMonthDay, cal);
        if (isToday)
            name = QStringLiteral("Today, ") + name;
        if (isSelected)
            selectedName = name;
        days.append(QVariantMap {
            { QStringLiteral("date"), day },
            { QStringLiteral("weekday"), DateText::format(day, u"EEE", cal) },
            { QStringLiteral("day"), DateText::format(day, u"d", cal) },
            { QStringLiteral("month"), DateText::format(day, u"MMM", cal) },
            { QStringLiteral("tooltip"), isSelected ? QStringLiteral("Remove the due date") : DateText::fullDate(day, cal) },
            { QStringLiteral("accessibleName"), name },
            { QStringLiteral("isToday"), isToday },
            { QStringLiteral("isSelected"), isSelected },
        });
    }
    // A now that moves within the same day yields equal maps, so the view isn't told to rebuild
    // its tiles. The selected name can stay too, since it is one of the names compared.
    if (days == m_days)
        return;
    m_days = std::move(days);
    m_selectedName = selectedName;
    emit daysChanged();
}

} // namespace vantle

#include "moc_EditorDayStrip.cpp"
