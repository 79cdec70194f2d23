#pragma once

#include <QString>

namespace vantle {

// Where a row of a reorderable sidebar list stands: its group, its item and
// its place among the `count` rows of that group.
struct SidebarReorderSlot {
    QString section;
    QString id;
    int index = 0;
    int count = 0;

    friend bool operator==(const SidebarReorderSlot&, const SidebarReorderSlot&) = default;
};

// A drag in progress: the dragged row's slot when it started, how far it has
// moved (points, downwards positive, already clamped) and the distance
// between the tops of two consecutive rows.
struct SidebarReorderDrag {
    SidebarReorderSlot slot;
    double translation = 0;
    double pitch = 0;

    // The index the row would land at. Before the rows are laid out (a pitch
    // of 0 or less) the row stays where it is.
    [[nodiscard]] int target() const;
    // How far another row moves aside: one pitch up or down for the rows the
    // dragged one passes in its own section, 0 for every other row.
    [[nodiscard]] double shift(const SidebarReorderSlot& row) const;
    // A translation kept within half a row beyond the first and last places.
    [[nodiscard]] static double clampedTranslation(double translation, const SidebarReorderSlot& slot, double pitch);

    friend bool operator==(const SidebarReorderDrag&, const SidebarReorderDrag&) = default;
};

} // namespace vantle
