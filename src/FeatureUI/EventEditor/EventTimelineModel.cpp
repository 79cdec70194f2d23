/*
 * Places an event on a scrollable hour strip and turns gestures into proposed dates and scroll
 * requests. Positions are content coordinates, derived on each read from the day's midnight, the
 * column width and the dates. The model writes neither the dates nor the scroll offset itself: it
 * emits changeProposed or scrollRequested, and the new values return through setStart, setEnd and
 * setScrollOffset. Setters store first, then emit eventChanged or geometryChanged, which the
 * constructor fans out to the layout signals. A drag or pan keeps its starting state until it
 * ends.
 */
#include "FeatureUI/EventEditor/EventTimelineModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/CalendarLayout.h"

#include <cmath>

namespace vantle {

namespace {

const QString kSeparator = QStringLiteral(" \u2013 ");

QDateTime addSeconds(const QDateTime& date, double seconds)
{
    // Rounded to the nearest millisecond, so a fractional drag distance is not cut towards zero.
    return date.addMSecs(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

} // namespace

QString EventTimelineText::time(const QDateTime& instant, const CalendarHelper& calendar)
{
    return DateText::format(instant, DateText::Skeleton::hourMinute, calendar);
}

QString EventTimelineText::timeRange(const QDateTime& start, const QDateTime& end, const CalendarHelper& calendar)
{
    const bool sameDay = calendar.isSameDay(start, end);
    // 10 PM to the following midnight shows two plain times; midnight two days on is over 86400 s
    // away and gets its date.
    const bool endsAtNextMidnight = end == calendar.startOfDay(end) && start.secsTo(end) <= 86400;
    if (sameDay || endsAtNextMidnight)
        return time(start, calendar) + kSeparator + time(end, calendar);
    return time(start, calendar) + kSeparator + DateText::format(end, DateText::Skeleton::monthDayHourMinute, calendar);
}

QString EventTimelineText::compactTimeRange(const QDateTime& start, const QDateTime& end, const CalendarHelper& calendar)
{
    if (!calendar.isSameDay(start, end))
        return timeRange(start, end, calendar);
    return DateText::formatWithoutDayPeriod(start, DateText::Skeleton::hourMinute, calendar) + kSeparator + time(end, calendar);
}

EventTimelineModel::EventTimelineModel(QObject* parent)
    : QObject(parent)
{
    // First, so no reader of the change sees the old times' text.
    connect(this, &EventTimelineModel::eventChanged, this, [this] { m_timeRange.reset(); });
    // Every input the block's place and the paging buttons read.
    connect(this, &EventTimelineModel::eventChanged, this, &EventTimelineModel::layoutChanged);
    // accessibleLabel contains the time range but notifies through titleChanged, so a change of
    // times has to raise that signal as well.
    connect(this, &EventTimelineModel::eventChanged, this, &EventTimelineModel::titleChanged);
    connect(this, &EventTimelineModel::geometryChanged, this, &EventTimelineModel::layoutChanged);
    connect(this, &EventTimelineModel::scrollOffsetChanged, this, &EventTimelineModel::layoutChanged);
    // The now line depends on the event too: its day sets the origin, and an all-day event hides
    // the line. Scrolling is not wired here because nowX is a content position.
    connect(this, &EventTimelineModel::eventChanged, this, &EventTimelineModel::nowLayoutChanged);
    connect(this, &EventTimelineModel::geometryChanged, this, &EventTimelineModel::nowLayoutChanged);
    connect(this, &EventTimelineModel::nowChanged, this, &EventTimelineModel::nowLayoutChanged);
}

void EventTimelineModel::setCalendar(std::optional<CalendarHelper> calendar)
{
    m_calendar = std::move(calendar);
    // Forgetting the day forces updateDay to format the titles again, even if midnight is the same
    // instant under the new calendar.
    m_dayStart = QDateTime();
    updateDay();
    emit eventChanged();
}

CalendarHelper EventTimelineModel::calendar() const
{
    // Built anew on each call, so a change of the user's calendar is picked up without a signal;
    // m_timeZone is applied to a pinned calendar as well.
    return (m_calendar ? *m_calendar : CalendarHelper::current()).inZone(m_timeZone);
}

void EventTimelineModel::setTimeZone(const QString& timeZone)
{
    if (timeZone == m_timeZone)
        return;
    m_timeZone = timeZone;
    m_dayStart = QDateTime();
    updateDay();
    emit eventChanged();
    emit timeZoneChanged();
}

void EventTimelineModel::setStart(const QDateTime& start)
{
    if (start == m_start)
        return;
    const bool wasShown = m_start.isValid();
    m_start = start;
    // The day must be current before eventChanged goes out, because listeners read positions
    // measured from it.
    updateDay();
    emit eventChanged();
    datesChanged(wasShown);
}

void EventTimelineModel::setEnd(const QDateTime& end)
{
    if (end == m_end)
        return;
    // Both dates are needed for the event to have been shown. Whichever arrives last therefore
    // makes the first, unanimated placement in datesChanged.
    const bool wasShown = m_end.isValid() && m_start.isValid();
    m_end = end;
    emit eventChanged();
    datesChanged(wasShown);
}

void EventTimelineModel::datesChanged(bool wasShown)
{
    if (!m_start.isValid() || !m_end.isValid() || hourWidth() <= 0)
        return;
    // Dates that arrive after the width place the event as the first width would have.
    if (!wasShown)
        scrollToFirstHour(defaultFirstHour(), false);
    else if (!m_drag)
        ensureVisible();
}

void EventTimelineModel::setAllDay(bool allDay)
{
    if (allDay == m_allDay)
        return;
    m_allDay = allDay;
    emit eventChanged();
}

void EventTimelineModel::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void EventTimelineModel::setNow(const QDateTime& now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit nowChanged();
}

void EventTimelineModel::setViewportWidth(double width)
{
    // Differences of half a point or less are dropped, so they do not undo the user's scrolling by
    // re-centring.
    if (!std::isfinite(width) || std::abs(width - m_viewportWidth) <= 0.5)
        return;
    m_viewportWidth = width;
    emit geometryChanged();
    if (m_start.isValid() && m_end.isValid())
        scrollToFirstHour(defaultFirstHour(), false);
}

void EventTimelineModel::setScrollOffset(double offset)
{
    if (!std::isfinite(offset) || offset == m_scrollOffset)
        return;
    m_scrollOffset = offset;
    emit scrollOffsetChanged();
}

void EventTimelineModel::updateDay()
{
    const CalendarHelper cal = calendar();
    const QDateTime day = m_start.isValid() ? cal.startOfDay(m_start) : QDateTime();
    // The check for empty titles lets the first call through even without a start, which fills the
    // strip with 25 blank titles.
    if (day == m_dayStart && !m_hourTitles.isEmpty())
        return;
    m_dayStart = day;
    // Column k is hour k of elapsed time from midnight, titled with the wall
    // time there: on a clock-change day the titles skip or repeat an hour,
    // so they always name the times under them.
    QStringList titles;
    titles.reserve(kColumns);
    for (int k = 0; k < kColumns; ++k)
        titles.append(day.isValid() ? DateText::format(day.addSecs(qint64(k) * 3600), u"j", cal) : QString());
    if (titles != m_hourTitles) {
        m_hourTitles = titles;
        emit hourTitlesChanged();
    }
}

QDateTime EventTimelineModel::contentStart() const
{
    const QDateTime day = dayStart();
    return day.isValid() ? day.addSecs(-1800) : day;
}

double EventTimelineModel::xFor(const QDateTime& date) const
{
    const QDateTime origin = contentStart();
    if (!origin.isValid() || !date.isValid())
        return 0;
    // With columns 100 wide, 9:00 AM on an ordinary day is 9.5 hours after the origin, so x is
    // 950. The result is not clamped: dates before the origin are negative and those past the last
    // column exceed contentWidth.
    return secondsBetween(origin, date) / 3600.0 * hourWidth();
}

int EventTimelineModel::firstVisibleHour() const
{
    if (hourWidth() <= 0)
        return 0;
    return static_cast<int>(std::round(m_scrollOffset / hourWidth()));
}

int EventTimelineModel::defaultFirstHour() const
{
    const QDateTime day = dayStart();
    if (!day.isValid() || !m_end.isValid())
        return 0;
    const double startHours = secondsBetween(day, m_start) / 3600.0;
    // Counting at most 3 hours keeps the start of a long event in view. From 9:00 to 17:00 the
    // first hour is 9 + 1.5 - 1.5 = 9, which shows 8:30 to 12:30.
    double lengthHours = secondsBetween(m_start, m_end) / 3600.0;
    if (lengthHours > 3)
        lengthHours = 3;
    // The window's middle lies 1.5 hours after its first hour, so this centres the event: 9:00 to
    // 10:00 gives 9 + 0.5 - 1.5 = 8, showing 7:30 to 11:30.
    const double raw = startHours + lengthHours * 0.5 - 1.5;
    return static_cast<int>(std::clamp(std::round(raw), 0.0, double(kLastFirstColumn)));
}

double EventTimelineModel::blockX() const
{
    return std::max(xFor(m_start), -8.0);
}

double EventTimelineModel::blockWidth() const
{
    // The block runs at most 8 points past the content and is at least 28 wide: at 100 points an
    // hour, 15 minutes would be 25 and become 28.
    const double right = std::min(contentWidth() + 8, xFor(m_end));
    return std::max(right - blockX(), 28.0);
}

bool EventTimelineModel::showsStartHandle() const
{
    return xFor(m_start) >= -1;
}

bool EventTimelineModel::showsEndHandle() const
{
    // An end beyond the last column has no edge on the strip to grab, so its handle is hidden; the
    // next midnight still falls inside.
    return xFor(m_end) <= hourWidth() * kColumns + 1;
}

double EventTimelineModel::accessoryX() const
{
    const double left = m_scrollOffset;
    const double right = m_scrollOffset + m_viewportWidth;
    if (m_allDay)
        return (left + right) / 2;
    const double startX = xFor(m_start);
    const double a = startX > left ? startX : left;
    const double b = std::min(right, xFor(m_end));
    // Centres on the visible part of the block, or takes the edge it lies beyond. With 800 to 1200
    // in view, a block from 950 to 1050 gives 1000; one starting at 1300 gives 1200, which the
    // 60-point margin below turns into 1140.
    double t = b >= a ? (a + b) / 2 : (startX > right ? right : left);
    t = std::max(t, left + 60);
    return std::min(t, right - 60);
}

bool EventTimelineModel::showsNow() const
{
    return !m_allDay && m_now.isValid() && m_start.isValid() && calendar().isSameDay(m_now, m_start);
}

QString EventTimelineModel::displayTitle() const
{
    return m_title.isEmpty() ? tr("New Event") : m_title;
}

QString EventTimelineModel::timeRange() const
{
    if (!m_start.isValid() || !m_end.isValid())
        return {};
    // Kept until the times change: the accessible label reads it again on
    // every title keystroke.
    if (!m_timeRange)
        m_timeRange = EventTimelineText::timeRange(m_start, m_end, calendar());
    return *m_timeRange;
}

QString EventTimelineModel::compactTimeRange() const
{
    if (!m_start.isValid() || !m_end.isValid())
        return {};
    return EventTimelineText::compactTimeRange(m_start, m_end, calendar());
}

QString EventTimelineModel::startTime() const
{
    return m_start.isValid() ? EventTimelineText::time(m_start, calendar()) : QString();
}

QString EventTimelineModel::accessibleLabel() const
{
    // The two-argument form fills both places in one pass, so a title that itself contains "%2"
    // stays as typed.
    return tr("%1, %2").arg(displayTitle(), timeRange());
}

void EventTimelineModel::dragMoved(DragKind kind, double translationX)
{
    if (m_allDay || !m_start.isValid() || !m_end.isValid() || !std::isfinite(translationX))
        return;
    if (!m_drag) {
        // The dates are captured once because translationX is the total since the drag began.
        // Applying it to m_start, which the host updates along the way, would add the movement up
        // repeatedly.
        m_drag = DragOrigin { m_start, m_end };
        emit draggingChanged();
    }
    // A copy, since changeProposed runs its handlers synchronously and one of them could end the
    // drag and clear m_drag.
    const DragOrigin origin = *m_drag;
    // Pixels to seconds: 50 points at 100 an hour is 1800 s. gestureHourWidth is at least 1, so a
    // strip without a width does not divide by zero.
    const double delta = translationX / gestureHourWidth() * 3600.0;
    const CalendarHelper cal = calendar();
    const qint64 floorMinutes = kStepSeconds / 60;
    switch (kind) {
    case DragKind::Move: {
        const auto moved = CalendarLayout::moved(origin.start, origin.end, delta, kSnapMinutes, cal);
        emit changeProposed(moved.start, moved.end);
        return;
    }
    case DragKind::Start:
        emit changeProposed(
            CalendarLayout::resizedStart(addSeconds(origin.start, delta), origin.end, kSnapMinutes, int(floorMinutes), cal), origin.end);
        return;
    case DragKind::End:
        emit changeProposed(
            origin.start, CalendarLayout::resized(origin.start, addSeconds(origin.end, delta), kSnapMinutes, int(floorMinutes), cal));
        return;
    }
}

void EventTimelineModel::dragEnded()
{
    if (!m_drag)
        return;
    m_drag.reset();
    emit draggingChanged();
    ensureVisible();
}

void EventTimelineModel::clickGrid(double x)
{
    const QDateTime origin = contentStart();
    if (m_allDay || !origin.isValid() || !m_end.isValid() || !std::isfinite(x))
        return;
    // At 100 points an hour, x = 1000 is 10 hours after 11:30 PM, which is 9:30 AM.
    const QDateTime newStart = CalendarLayout::snapped(addSeconds(origin, x / gestureHourWidth() * 3600.0), kSnapMinutes, calendar());
    emit changeProposed(newStart, newStart.addMSecs(m_start.msecsTo(m_end)));
}

double EventTimelineModel::panTarget(double origin, double translationX) const
{
    // Dragging to the right uncovers earlier hours, hence the minus.
    double target = origin - translationX;
    if (target <= 0)
        target = 0;
    return std::min(target, hourWidth() * kLastFirstColumn);
}

void EventTimelineModel::panMoved(double translationX)
{
    if (!std::isfinite(translationX))
        return;
    if (!m_panOrigin) {
        m_panOrigin = m_scrollOffset;
        emit panningChanged();
    }
    emit scrollRequested(panTarget(*m_panOrigin, translationX), false);
}

void EventTimelineModel::panEnded(double translationX)
{
    const double origin = m_panOrigin.value_or(m_scrollOffset);
    if (m_panOrigin) {
        m_panOrigin.reset();
        emit panningChanged();
    }
    // The origin was read before the reset; without a pan the current offset serves. From 800, a
    // translation of -130 gives 930, which settles on column 9. A translation that is not finite
    // counts as none.
    const double target = panTarget(origin, std::isfinite(translationX) ? translationX : 0);
    scrollToFirstHour(static_cast<int>(std::round(target / gestureHourWidth())), true);
}

void EventTimelineModel::settle()
{
    if (hourWidth() <= 0 || m_panOrigin)
        return;
    const int hour = static_cast<int>(std::round(m_scrollOffset / hourWidth()));
    // The tolerance ends the cycle: a settling scroll that comes to rest within a quarter point
    // asks for no further one.
    if (std::abs(hour * hourWidth() - m_scrollOffset) > 0.25)
        scrollToFirstHour(hour, true);
}

void EventTimelineModel::page(int direction)
{
    // Three of the four visible columns, so one stays in view for orientation. A direction of 0
    // counts as later, and scrollToFirstHour holds the result at the ends.
    scrollToFirstHour(firstVisibleHour() + 3 * (direction < 0 ? -1 : 1), true);
}

void EventTimelineModel::adjust(int direction)
{
    if (m_allDay || !m_start.isValid() || !m_end.isValid() || direction == 0)
        return;
    const qint64 step = direction > 0 ? kStepSeconds : -kStepSeconds;
    emit changeProposed(m_start.addSecs(step), m_end.addSecs(step));
}

void EventTimelineModel::ensureVisible()
{
    const double width = hourWidth();
    const QDateTime origin = contentStart();
    if (width <= 0 || !origin.isValid() || !m_end.isValid())
        return;
    const QDateTime visibleStart = addSeconds(origin, m_scrollOffset / width * 3600.0);
    const QDateTime visibleEnd = visibleStart.addSecs(4 * 3600);
    // The day's end from the calendar: 23 or 25 hours on a clock-change day.
    const CalendarHelper cal = calendar();
    const auto nextDay = cal.startOfDay(cal.localDay(m_start).addDays(1));
    const QDateTime dayEnd = nextDay ? *nextDay : dayStart().addSecs(86400);
    // Only the part within the day is judged. Otherwise 11 PM to 1 AM would ask for a scroll each
    // time, as the strip's last position ends at 12:30 AM.
    const QDateTime clippedEnd = dayEnd < m_end ? dayEnd : m_end;
    const qint64 clippedLength = m_start.secsTo(clippedEnd);
    // With 7:30 to 11:30 in view, this scrolls for a start before 7:30 or after 11:00, or for an
    // event of up to 3 hours ending after 11:30. A longer one may run past the edge while its
    // start shows.
    if (m_start < visibleStart || m_start > visibleEnd.addSecs(-1800) || (clippedLength <= 10800 && clippedEnd > visibleEnd))
        scrollToFirstHour(defaultFirstHour(), true);
}

void EventTimelineModel::scrollToFirstHour(int hour, bool animated)
{
    // Callers may pass any hour; the clamp to 0 through 21 keeps four full columns in view.
    const int column = std::clamp(hour, 0, kLastFirstColumn);
    emit scrollRequested(column * hourWidth(), animated);
}

} // namespace vantle

#include "moc_EventTimelineModel.cpp"
