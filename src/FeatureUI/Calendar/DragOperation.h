#pragma once

#include "CoreModels/EventID.h"

#include <QDateTime>
#include <QRectF>

#include <optional>
#include <variant>

namespace vantle {

// One drag in the week grid, under way or landed: the event, how it is
// drawn now, the whole days to add on commit, and the conversion between
// the all-day lanes and the time grid while the pointer is over the other area.
struct DragOperation {
    enum class Kind { move, resize };

    struct Conversion {
        struct AllDay {
            int column = 0;
            friend bool operator==(const AllDay&, const AllDay&) = default;
        };
        struct Timed {
            int column = 0;
            QDateTime start;
            QDateTime end;
            friend bool operator==(const Timed&, const Timed&) = default;
        };
        using Target = std::variant<AllDay, Timed>;

        Target target;
        QRectF frame; // of the preview, in the week view's coordinates

        [[nodiscard]] int column() const;
        friend bool operator==(const Conversion&, const Conversion&) = default;
    };

    EventID eventID;
    Kind kind = Kind::move;
    QDateTime currentStart;
    QDateTime currentEnd;
    int dayOffset = 0;
    QDateTime sourceDayStart;
    bool isDuplicate = false;
    QDateTime originalStart;
    QDateTime originalEnd;
    std::optional<Conversion> conversion;
    bool isLanded = false;

    // Whether going to `other` changes where or how the block is drawn.
    [[nodiscard]] bool movesBlock(const DragOperation& other) const;
    // This drag is about the event as the data shows it now.
    [[nodiscard]] bool belongsTo(const EventID& id, const QDateTime& start, const QDateTime& end) const
    {
        return eventID == id && originalStart == start && originalEnd == end;
    }

    friend bool operator==(const DragOperation&, const DragOperation&) = default;
};

} // namespace vantle
