#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Calendar/DragOperation.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace vantle {

// The rectangles of the week view that a drag reads at each pointer event,
// in the week view's coordinates: the all-day lanes, the visible part of the
// timeline and the day columns at their full height (which move as the
// timeline scrolls). All empty before the first layout.
struct SectionFrames {
    QRectF allDay;
    QRectF gridViewport;
    QRectF gridColumns;
    friend bool operator==(const SectionFrames&, const SectionFrames&) = default;
};

// The geometry of the week grid's drags: quarter-hour snapping, whole days
// from a distance, the column under a
// point, the conversions between the lanes and the timeline, and the frame
// of a timed block. Times and vertical positions are CalendarLayout's.
// Pure: the calendar, the days and the sizes are arguments.
class WeekDragGeometry
{
public:
    WeekDragGeometry() = delete;

    static constexpr int kSnapMinutes = 15;
    static constexpr int kMinimumMinutes = 15;

    struct Metrics {
        double hourHeight = 0;
        double space1 = 0;
        double space3 = 0;
        double capsuleHeight = 0; // one all-day bar
        bool operator==(const Metrics&) const = default;
    };

    [[nodiscard]] static QDateTime snapped(const QDateTime& instant, const CalendarHelper& calendar);

    // Whole day widths in a distance (halves away from zero), kept among the days shown.
    [[nodiscard]] static int dayOffset(
        double translation, double dayWidth, const QDateTime& from, const QList<QDateTime>& days, const CalendarHelper& calendar);
    // The column under x in a rectangle split into `count` columns, kept in 0 … count − 1.
    [[nodiscard]] static int column(double x, const QRectF& rect, int count);

    [[nodiscard]] static std::optional<DragOperation::Conversion> allDayConversion(
        const QPointF& point, const SectionFrames& frames, int dayCount, const Metrics& metrics);
    [[nodiscard]] static std::optional<DragOperation::Conversion> timedConversion(const QPointF& point, double durationSeconds,
        const SectionFrames& frames, const QList<QDateTime>& days, const CalendarHelper& calendar, const Metrics& metrics);

    // A timed block being moved: translation and location in week coordinates.
    [[nodiscard]] static DragOperation moved(const CalendarEvent& event, const QDateTime& dayStart, double dayWidth,
        const QPointF& translation, const QPointF& location, bool duplicate, const SectionFrames& frames, const QList<QDateTime>& days,
        const CalendarHelper& calendar, const Metrics& metrics);
    // A timed block resized by its top (true) or bottom edge.
    [[nodiscard]] static DragOperation resized(const CalendarEvent& event, bool topEdge, const QDateTime& dayStart, double translationY,
        const CalendarHelper& calendar, double hourHeight);
    // An all-day bar being moved, from where the pointer went down.
    [[nodiscard]] static DragOperation barMoved(const CalendarEvent& event, int firstColumn, const QPointF& startLocation,
        const QPointF& location, double durationSeconds, bool duplicate, const SectionFrames& frames, const QList<QDateTime>& days,
        const CalendarHelper& calendar, const Metrics& metrics);

    // A block's frame in its day column, from the shown times clipped to the day.
    struct BlockFrame {
        double x = 0; // centre
        double y = 0; // top
        double width = 0;
        double height = 0;
        friend bool operator==(const BlockFrame&, const BlockFrame&) = default;
    };
    [[nodiscard]] static BlockFrame blockFrame(const QDateTime& shownStart, const QDateTime& shownEnd, const QDateTime& dayStart,
        const QDateTime& dayEnd, CalendarLayout::ColumnPosition position, double dayWidth, double dayShift, const Metrics& metrics,
        const CalendarHelper& calendar);
    // The height of each resize strip of a block.
    [[nodiscard]] static double gripHeight(double blockHeight, double space2) { return std::min(blockHeight / 3, space2); }
};

} // namespace vantle
