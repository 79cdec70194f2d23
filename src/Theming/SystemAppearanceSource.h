#pragma once

#include "Theming/AccessibilityOverrides.h"

#include <QObject>

namespace vantle {

// Where the theme engine learns the desktop's light or dark appearance and
// accessibility flags. changed() is emitted once per change, from the event
// loop (never inside the desktop's own notification callback).
class SystemAppearanceSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool prefersDark() const = 0;
    [[nodiscard]] virtual AccessibilityOverrides accessibility() const = 0;

signals:
    void changed();
};

} // namespace vantle
