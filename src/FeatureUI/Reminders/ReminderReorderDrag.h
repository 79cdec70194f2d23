#pragma once

#include "CoreModels/ReminderID.h"
#include "CoreModels/RemindersOrdering.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace vantle {

// The geometry of one drag of a reminder row among its siblings, as plain
// values. A sibling group is a reminder with the rows that move with it: a
// top-level reminder carries the subtasks shown under it, a subtask moves
// alone. A slot is an index into the groups of the drag, top first; the
// dragged group's own index, `origin`, means it stays where it is. Only
// begin() makes a drag; every other operation relies on what it set up.
struct ReminderReorderDrag {
    // A closed vertical extent, lower <= upper.
    struct Span {
        double lower = 0;
        double upper = 0;
        [[nodiscard]] double middle() const { return (lower + upper) / 2; }
        [[nodiscard]] double height() const { return upper - lower; }
        friend bool operator==(const Span&, const Span&) = default;
    };

    static constexpr double hysteresis = 6;

    ReminderID id;
    QList<ReminderID> siblings;
    int origin = 0;
    QList<Span> spans;
    // Every row of every group (the group's reminder and the subtasks it carries) to its group.
    QHash<ReminderID, int> owners;
    double spacing = 0;
    // The last translation given to move(), clamped.
    double translation = 0;
    // The pointer's raw vertical translation since the drag began; written by the gesture.
    double pull = 0;
    // The slot the last move() settled; none before the first.
    std::optional<int> shown;

    // A drag of `dragged` among the entries as displayed, from the rows'
    // frames (keyed by calendar item identifier, in the list's coordinates).
    // None when the reminder is not listed, when it or a subtask it carries
    // has no frame, or when no neighbouring group has frames.
    [[nodiscard]] static std::optional<ReminderReorderDrag> begin(
        const ReminderID& dragged, const QList<ReminderEntry>& entries, const QHash<QString, QRectF>& frames, double spacing);

    // The slot the dragged group reaches at a translation, without hysteresis.
    [[nodiscard]] int slot(double at) const;
    // Follows a raw translation: clamps it into `translation` and settles `shown`.
    void move(double to);
    // Where the group lands if released now (with the hysteresis around `shown`).
    [[nodiscard]] int targetSlot() const;
    // How far the dragged group is drawn from its place: the pull, rubber-banded past the ends.
    [[nodiscard]] double drawnTranslation() const;
    // How far the landing place lies from the dragged group's own place.
    [[nodiscard]] double gapOffset() const;
    // How far a row is drawn from its place; 0 for a row outside the drag.
    [[nodiscard]] double offset(const ReminderID& row) const;
    [[nodiscard]] bool isInDraggedGroup(const ReminderID& row) const;

    // The resistance past an end: grows with the overshoot, never reaches 8 points.
    [[nodiscard]] static double rubberBand(double overshoot);

    friend bool operator==(const ReminderReorderDrag&, const ReminderReorderDrag&) = default;

private:
    [[nodiscard]] int settle(double at, int previous) const;
};

} // namespace vantle
