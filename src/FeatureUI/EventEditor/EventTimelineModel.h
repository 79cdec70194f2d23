#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <optional>

namespace vantle {

// The time texts of an event on the strip. Pure.
struct EventTimelineText {
    // 9:00 AM – 10:30 AM; the end with its month and day when it falls on
    // another day, unless it is the next midnight within a day of the start.
    [[nodiscard]] static QString timeRange(const QDateTime& start, const QDateTime& end, const CalendarHelper& calendar);
    // 9:00 – 10:30 AM on one day (the start without its marker); across days
    // the same as timeRange.
    [[nodiscard]] static QString compactTimeRange(const QDateTime& start, const QDateTime& end, const CalendarHelper& calendar);
    [[nodiscard]] static QString time(const QDateTime& instant, const CalendarHelper& calendar);
};

// The event editor's hour strip, everything but the drawing: one day (the
// day of the start) as 25 one-hour columns from half an hour before its
// midnight, four of them across the visible width; where the block, its
// handles, the now line and the accessory go; the scrolls the view should
// make; and every start and end a drag, click or step proposes. It never
// changes the event: proposals go out through changeProposed, at once, and
// the host hands the new dates back as `start` and `end`.
class EventTimelineModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The zone whose clock shows the times (a system identifier); empty
    // for the user's own.
    Q_PROPERTY(QString timeZone READ timeZone WRITE setTimeZone NOTIFY timeZoneChanged FINAL)
    Q_PROPERTY(QDateTime start READ start WRITE setStart NOTIFY eventChanged FINAL)
    Q_PROPERTY(QDateTime end READ end WRITE setEnd NOTIFY eventChanged FINAL)
    Q_PROPERTY(bool isAllDay READ isAllDay WRITE setAllDay NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged FINAL)
    Q_PROPERTY(double viewportWidth READ viewportWidth WRITE setViewportWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY scrollOffsetChanged FINAL)

    Q_PROPERTY(double hourWidth READ hourWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QStringList hourTitles READ hourTitles NOTIFY hourTitlesChanged FINAL)
    Q_PROPERTY(double blockX READ blockX NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double blockWidth READ blockWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool showsStartHandle READ showsStartHandle NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool showsEndHandle READ showsEndHandle NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double accessoryX READ accessoryX NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double allDayX READ allDayX NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double allDayWidth READ allDayWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool canPageEarlier READ canPageEarlier NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool canPageLater READ canPageLater NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool showsNow READ showsNow NOTIFY nowLayoutChanged FINAL)
    Q_PROPERTY(double nowX READ nowX NOTIFY nowLayoutChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool panning READ panning NOTIFY panningChanged FINAL)
    Q_PROPERTY(QString displayTitle READ displayTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString timeRange READ timeRange NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString compactTimeRange READ compactTimeRange NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString startTime READ startTime NOTIFY eventChanged FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY titleChanged FINAL)

public:
    enum class DragKind { Move, Start, End };
    Q_ENUM(DragKind)

    static constexpr int kColumns = 25;
    static constexpr int kVisibleColumns = 4;
    static constexpr int kLastFirstColumn = kColumns - kVisibleColumns; // 21
    static constexpr int kSnapMinutes = 15;
    static constexpr qint64 kStepSeconds = 900;

    explicit EventTimelineModel(QObject* parent = nullptr);

    // Tests pin the calendar; otherwise the user's, read at each use.
    void setCalendar(std::optional<CalendarHelper> calendar);
    [[nodiscard]] QString timeZone() const { return m_timeZone; }
    void setTimeZone(const QString& timeZone);

    [[nodiscard]] QDateTime start() const { return m_start; }
    void setStart(const QDateTime& start);
    [[nodiscard]] QDateTime end() const { return m_end; }
    void setEnd(const QDateTime& end);
    [[nodiscard]] bool isAllDay() const { return m_allDay; }
    void setAllDay(bool allDay);
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& title);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);
    [[nodiscard]] double viewportWidth() const { return m_viewportWidth; }
    // A change of more than half a point re-centres the event at once.
    void setViewportWidth(double width);
    [[nodiscard]] double scrollOffset() const { return m_scrollOffset; }
    // What the view's scroller reports.
    void setScrollOffset(double offset);

    [[nodiscard]] double hourWidth() const { return m_viewportWidth * 0.25; }
    [[nodiscard]] double contentWidth() const { return kColumns * hourWidth(); }
    [[nodiscard]] QDateTime dayStart() const { return m_dayStart; }
    // Half an hour before the day's midnight: content x = 0.
    [[nodiscard]] QDateTime contentStart() const;
    [[nodiscard]] QStringList hourTitles() const { return m_hourTitles; }
    [[nodiscard]] double xFor(const QDateTime& date) const;
    [[nodiscard]] int firstVisibleHour() const;
    [[nodiscard]] int defaultFirstHour() const;
    [[nodiscard]] double blockX() const;
    [[nodiscard]] double blockWidth() const;
    [[nodiscard]] bool showsStartHandle() const;
    [[nodiscard]] bool showsEndHandle() const;
    [[nodiscard]] double accessoryX() const;
    [[nodiscard]] double allDayX() const { return m_scrollOffset + 16; }
    [[nodiscard]] double allDayWidth() const { return std::max(m_viewportWidth - 32, 0.0); }
    [[nodiscard]] bool canPageEarlier() const { return m_scrollOffset > 0.5; }
    [[nodiscard]] bool canPageLater() const { return m_scrollOffset < kLastFirstColumn * hourWidth() - 0.5; }
    [[nodiscard]] bool showsNow() const;
    [[nodiscard]] double nowX() const { return xFor(m_now) - 0.75; }
    [[nodiscard]] bool dragging() const { return m_drag.has_value(); }
    [[nodiscard]] bool panning() const { return m_panOrigin.has_value(); }
    [[nodiscard]] QString displayTitle() const;
    [[nodiscard]] QString timeRange() const;
    [[nodiscard]] QString compactTimeRange() const;
    [[nodiscard]] QString startTime() const;
    [[nodiscard]] QString accessibleLabel() const;

    // A block or handle drag moved by `translationX` scene points in all:
    // proposes the dates from where the drag began.
    Q_INVOKABLE void dragMoved(vantle::EventTimelineModel::DragKind kind, double translationX);
    // Released or cancelled: proposes nothing, brings the event back into view.
    Q_INVOKABLE void dragEnded();
    // A click on the grid at content x: the event starts there, its length kept.
    Q_INVOKABLE void clickGrid(double x);
    // The grid dragged by `translationX` in all: scrolls at once, held to the content.
    Q_INVOKABLE void panMoved(double translationX);
    // Released or cancelled: settles on the nearest whole hour.
    Q_INVOKABLE void panEnded(double translationX);
    // A scroll that came to rest (the wheel) settles on the nearest whole hour.
    Q_INVOKABLE void settle();
    // Three columns earlier (-1) or later (+1).
    Q_INVOKABLE void page(int direction);
    // Assistive step: both dates 15 minutes later (+1) or earlier (-1), unsnapped.
    Q_INVOKABLE void adjust(int direction);
    // Re-centres when the event has left the visible hours.
    Q_INVOKABLE void ensureVisible();

signals:
    void timeZoneChanged();
    void eventChanged();
    // The title alone, so a keystroke leaves the strip's layout be; every
    // eventChanged brings it too.
    void titleChanged();
    // Only when the day shown changes: a drag within the day keeps the labels.
    void hourTitlesChanged();
    void nowChanged();
    void geometryChanged();
    void scrollOffsetChanged();
    void layoutChanged();
    void nowLayoutChanged();
    void draggingChanged();
    void panningChanged();
    // Every proposed pair, synchronously from the handler that computed it.
    void changeProposed(const QDateTime& start, const QDateTime& end);
    // The view moves its scroller to `offset`, animated when asked and the theme allows.
    void scrollRequested(double offset, bool animated);

private:
    struct DragOrigin {
        QDateTime start;
        QDateTime end;
    };

    [[nodiscard]] CalendarHelper calendar() const;
    [[nodiscard]] double gestureHourWidth() const { return std::max(hourWidth(), 1.0); }
    [[nodiscard]] double panTarget(double origin, double translationX) const;
    void scrollToFirstHour(int hour, bool animated);
    void datesChanged(bool wasShown);
    // The day of the start and its column titles, read once per start.
    void updateDay();

    std::optional<CalendarHelper> m_calendar;
    QString m_timeZone;
    QDateTime m_start;
    QDateTime m_end;
    QDateTime m_dayStart;
    QStringList m_hourTitles;
    bool m_allDay = false;
    QString m_title;
    // timeRange() as last formatted; none once the times change.
    mutable std::optional<QString> m_timeRange;
    QDateTime m_now;
    double m_viewportWidth = 0;
    double m_scrollOffset = 0;
    std::optional<DragOrigin> m_drag;
    std::optional<double> m_panOrigin;
};

} // namespace vantle
