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
// - a check box not exposed as a checkable check box.
// Parts kept from the tools on purpose (Accessible.ignored) are not counted.
struct SceneAudit {
    int interactive = 0;
    int unnamed = 0;
    // Which objects those are (for the report that lists them).
    QStringList unnamedItems;
    QStringList faults;
};

[[nodiscard]] SceneAudit auditWindow(QQuickWindow& window);

} // namespace vantle
