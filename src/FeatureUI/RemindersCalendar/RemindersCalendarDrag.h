#pragma once

#include "CoreModels/LocalDate.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDue.h"
#include "CoreModels/ReminderID.h"
#include "FeatureUI/Reminders/ReminderReorderDrag.h"

#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace vantle {

// The dates a drop gave a reminder, shown until the store reports them.
struct DueLanding {
    std::optional<ReminderDue> start;
    ReminderDue due;
    friend bool operator==(const DueLanding&, const DueLanding&) = default;
};

// How a reminder is drawn on the calendar.
struct ReminderChipStyle {
    enum class Kind { line, block, laneChip, card };
    Kind kind = Kind::line;
    // `line`: the due's time is shown; `block`: too low for the full layout.
    bool flag = false;

    [[nodiscard]] static ReminderChipStyle line(bool showsTime) { return { Kind::line, showsTime }; }
    [[nodiscard]] static ReminderChipStyle block(bool isShort) { return { Kind::block, isShort }; }
    [[nodiscard]] static ReminderChipStyle laneChip() { return { Kind::laneChip, false }; }
    [[nodiscard]] static ReminderChipStyle card() { return { Kind::card, false }; }
    friend bool operator==(const ReminderChipStyle&, const ReminderChipStyle&) = default;
};

// A reminder chip dragged between days, then flying to its slot or home.
// Points are in the calendar's own coordinates.
struct ReminderFlight {
    Reminder reminder; // as shown on its home day
    ReminderChipStyle style;
    QSizeF size;
    QRectF homeFrame;
    QSizeF grabOffset;
    QPointF position;
    double tilt = 0; // degrees
    double scale = 1;
    double opacity = 1;
    std::optional<LocalDate> hoverDay;
    // The due the reminder would get if dropped now on `hoverDay`.
    std::optional<ReminderDue> hoverDue;
    // Set only while the card is over a time slot of the hour grid.
    std::optional<ReminderDue> hoverStart;
    // The period arrow under the pointer: -1 or +1.
    std::optional<int> hoverChevron;
    bool isReleased = false;
    // The reorder among the date-only reminders of its own day, while the card stays there.
    std::optional<ReminderReorderDrag> reorder;
    friend bool operator==(const ReminderFlight&, const ReminderFlight&) = default;
};

enum class GridEdge { start, due };

// A timed block moved in the hour grid.
struct GridMoveOperation {
    Reminder reminder;
    ReminderChipStyle style;
    QSizeF size;
    QSizeF grabOffset;
    QRectF homeFrame;
    QPointF position;
    double scale = 1;
    double opacity = 1;
    QPointF startPointer;
    QDateTime currentStart;
    QDateTime currentDue;
    QDateTime originalStart;
    QDateTime originalDue;
    std::optional<LocalDate> hoverDay;
    std::optional<LocalDate> laneDay;
    std::optional<int> hoverChevron;
    bool isLanded = false;
    friend bool operator==(const GridMoveOperation&, const GridMoveOperation&) = default;
};

// A block of the hour grid resized by one edge.
struct GridResizeOperation {
    ReminderID reminderID;
    GridEdge edge = GridEdge::due;
    QDateTime currentStart;
    QDateTime currentDue;
    QDateTime originalStart;
    QDateTime originalDue;
    bool isLanded = false;
    friend bool operator==(const GridResizeOperation&, const GridResizeOperation&) = default;
};

} // namespace vantle
