#pragma once

#include "PermissionCenter/Permission.h"
#include "PermissionCenter/PermissionState.h"

#include <QList>
#include <QString>

namespace vantle {

// What the calendars and reminders steps say for one permission in one
// state: the header, the bullets, the status note below them and the
// bridge's chip. Total over every permission, though the tour shows only
// the first two; any other reads as reminders on the third page.
struct PermissionStepTexts {
    struct Bullet {
        QString symbol;
        QString title;
        QString detail;
    };
    // The note under the bullets: a tinted callout, or a quiet hint line.
    enum class Note { hint, connected, off };

    QString appName;
    QString hue;
    QString bundleID;
    QString fallbackSymbol;
    QString eyebrow;
    QString title;
    QString message;
    QList<Bullet> bullets;

    Note note = Note::hint;
    QString noteSymbol;
    QString noteHue;
    QString noteTitle;
    QString noteDetail;

    QString chipText;
    QString chipSymbol;
    QString chipHue;
    // The bridge's one accessible name, e.g. "Calendar access: Connected".
    QString bridgeLabel;
    // The lane's badge: "checkmark", "xmark" or none (waiting).
    QString badgeSymbol;
    bool isSettled = false;

    static PermissionStepTexts make(Permission permission, PermissionState state, bool isRequesting);
};

// One of the bridge lane's four travelling dots at timeline time t: its
// horizontal offset from the lane's centre and its opacity. Under reduce
// motion the dots stand a quarter lap apart from phase 0.
struct LaneDot {
    double phase = 0;
    double offset = 0;
    double opacity = 0;

    // 1.4 laps a second while the request is open, else 0.45.
    [[nodiscard]] static double speed(bool isRequesting);
    [[nodiscard]] static LaneDot at(int index, double t, bool isRequesting, bool reduceMotion);
};

} // namespace vantle
