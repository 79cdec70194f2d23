#pragma once

#include "PermissionCenter/Permission.h"
#include "PermissionCenter/PermissionState.h"

#include <QList>
#include <QString>

#include <functional>

namespace vantle {

// The finish page's three tiles: which sources were connected, whether the
// notch has a hotkey, and the chosen look.
struct FinishSummary {
    struct AccessRow {
        Permission permission = Permission::calendars;
        QString name;
        bool granted = false;
    };
    QList<AccessRow> access;
    QString hotkeyTitle;
    QString hotkeyDetail;
    QString lookLine;

    // A negative hotkey count reads as none. A set hotkey is named by its
    // keys (`hotkeyText`) where they are known.
    static FinishSummary make(const std::function<PermissionState(Permission)>& status, int hotkeyCount, const QString& accentName,
        const QString& modeName, const QString& hotkeyText = {});
};

// One of the badge's six orbiting stars at timeline time t (held at 0 under
// reduce motion): its offset from the centre, scale and opacity.
struct FinishStar {
    double x = 0;
    double y = 0;
    double scale = 1;
    double opacity = 1;

    [[nodiscard]] static FinishStar at(int index, double t);
};

} // namespace vantle
