#pragma once

#include "PermissionCenter/Permission.h"
#include "PermissionCenter/PermissionState.h"

#include <QList>
#include <QString>

namespace vantle {

// What one row of the permissions page shows for a permission in a state:
// its texts, its status chip and the one next step. Calendars, reminders and
// contacts are Vantle's own consent records, so they are granted and
// revoked here; the notes library is granted while it opens and cannot be
// revoked, so its only step is showing its folder. Pure.
struct PermissionRow {
    enum class Action {
        none,
        revoke, // "Revoke", after a confirmation
        grant, // "Grant"
        showFolder, // "Show Folder": the notes library's folder
        progress, // a revoke is running
    };

    Permission permission = Permission::calendars;
    PermissionState state = PermissionState::unknown;
    QString title;
    QString description;
    QString chipText;
    QString chipSymbol;
    QString chipHue;
    Action action = Action::none;

    [[nodiscard]] static PermissionRow of(Permission permission, PermissionState state, bool isRevoking);
    // The rows of the page, in this order: calendars, reminders, contacts,
    // the notes library. Notes automation and the microphone are never listed.
    [[nodiscard]] static QList<Permission> shown();

    [[nodiscard]] static QString displayName(Permission permission);
    // The revoke confirmation's message.
    [[nodiscard]] static QString consequence(Permission permission);
    [[nodiscard]] static QString actionName(Action action);

    friend bool operator==(const PermissionRow&, const PermissionRow&) = default;
};

} // namespace vantle
