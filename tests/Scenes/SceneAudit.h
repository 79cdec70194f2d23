#pragma once

#include <QString>
#include <QStringList>

class QQuickWindow;

namespace vantle {

// What a keyboard or an assistive tool meets in a shown window: the
// interactive objects (controls that take clicks, Tab stops, objects exposed
// with an interactive role), how many of them have no accessible name, and
// the faults that keep a keys-only or screen-reader user out:
// - a visible, enabled control that takes clicks yet neither it nor a
//   control round it is reached by Tab;
// - a Tab stop with an empty accessible name (or hidden from the tools);
// - a check box not exposed as a checkable check box;
// - a chosen choice (a segment, a filter chip, a day) whose checked state
//   is not spoken;
// - a heading without a name, a toast not read as an alert.
// And the Tab stops in Tab's order, with those read without a useful name,
// role or state (AccessibleCensus).
// Parts kept from the tools on purpose (Accessible.ignored) are not counted.
struct SceneAudit {
    int interactive = 0;
    int unnamed = 0;
    // Which objects those are (for the report that lists them).
    QStringList unnamedItems;
    QStringList faults;
    int tabStops = 0;
    int lacking = 0;
    QStringList lackingItems;
};

[[nodiscard]] SceneAudit auditWindow(QQuickWindow& window);

} // namespace vantle
