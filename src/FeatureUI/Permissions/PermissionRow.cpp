/*
 * Turns a permission and its state into what a row displays, with nothing kept between calls. of()
 * works in three steps: the permission alone picks the title and description, the state alone
 * picks the chip, and the two together pick the action. The switches have no default branch, so a
 * compiler that checks enum switches can point out a newly added value that is not handled.
 */
#include "FeatureUI/Permissions/PermissionRow.h"

namespace vantle {

namespace {

// Sets apart the permissions whose row can offer a grant or a revoke; of() gives a permission left
// out here neither.
bool isConsent(Permission permission)
{
    return permission == Permission::calendars || permission == Permission::reminders || permission == Permission::contacts;
}

} // namespace

QList<Permission> PermissionRow::shown()
{
    // PermissionsPageModel::rowValues() makes one row per entry. A permission added here also
    // needs a branch in of() for its action, or its row has none.
    return { Permission::calendars, Permission::reminders, Permission::contacts, Permission::fullDiskAccess };
}

// The name also stands inside the confirmation and failure titles, as in "Revoke Calendars
// access?", so it has to read well there.
QString PermissionRow::displayName(Permission permission)
{
    switch (permission) {
    case Permission::calendars:
        return QStringLiteral("Calendars");
    case Permission::reminders:
        return QStringLiteral("Reminders");
    case Permission::contacts:
        return QStringLiteral("Contacts");
    case Permission::notesAutomation:
        return QStringLiteral("Notes (Automation)");
    case Permission::fullDiskAccess:
        return QStringLiteral("Notes Library");
    case Permission::microphone:
        return QStringLiteral("Microphone");
    }
    return {};
}

QString PermissionRow::consequence(Permission permission)
{
    switch (permission) {
    case Permission::calendars:
        return QStringLiteral("Calendar and Today will stop showing events until you grant access again.");
    case Permission::reminders:
        return QStringLiteral("Reminders and Today will stop showing reminders until you grant access again.");
    case Permission::contacts:
        return QStringLiteral("The Contacts page will stop showing your contacts until you grant access again.");
    case Permission::notesAutomation:
        return QStringLiteral("Vantle won't be able to create, edit, move or delete notes until you allow it again.");
    case Permission::fullDiskAccess:
        return QStringLiteral("Notes will run in Limited mode until the notes library opens again.");
    case Permission::microphone:
        return QStringLiteral("Vantle won't be able to use the microphone until you grant access again.");
    }
    return {};
}

// PermissionsPageModel::rows() passes these strings to QML under "action", so renaming one changes
// what QML receives.
QString PermissionRow::actionName(Action action)
{
    switch (action) {
    case Action::none:
        return QStringLiteral("none");
    case Action::revoke:
        return QStringLiteral("revoke");
    case Action::grant:
        return QStringLiteral("grant");
    case Action::showFolder:
        return QStringLiteral("showFolder");
    case Action::progress:
        return QStringLiteral("progress");
    }
    return {};
}

// isRevoking counts only for a granted consent: calendars, granted and being revoked, keeps the
// green "Granted" chip while its action becomes progress. In other states it is ignored.
PermissionRow PermissionRow::of(Permission permission, PermissionState state, bool isRevoking)
{
    PermissionRow row;
    row.permission = permission;
    row.state = state;
    row.title = displayName(permission);
    switch (permission) {
    case Permission::calendars:
        row.description = QStringLiteral("Needed for Calendar and Today.");
        break;
    case Permission::reminders:
        row.description = QStringLiteral("Needed for Reminders and Today.");
        break;
    case Permission::contacts:
        row.description = QStringLiteral("Needed for the Contacts page.");
        break;
    case Permission::notesAutomation:
        row.description = QStringLiteral("Needed to create, edit, move and delete notes.");
        break;
    case Permission::fullDiskAccess:
        row.description = QStringLiteral("Needed for Notes: reading, search and the notes list.");
        break;
    case Permission::microphone:
        break;
    }
    // Denied and restricted share symbol and hue, as do not determined and unknown, so only the
    // text tells them apart. chipHue is a colour's name, not a colour value.
    switch (state) {
    case PermissionState::notDetermined:
        row.chipText = QStringLiteral("Not requested");
        row.chipSymbol = QStringLiteral("questionmark.circle.fill");
        row.chipHue = QStringLiteral("yellow");
        break;
    case PermissionState::granted:
        row.chipText = QStringLiteral("Granted");
        row.chipSymbol = QStringLiteral("checkmark.circle.fill");
        row.chipHue = QStringLiteral("green");
        break;
    case PermissionState::denied:
        row.chipText = QStringLiteral("Denied");
        row.chipSymbol = QStringLiteral("xmark.circle.fill");
        row.chipHue = QStringLiteral("red");
        break;
    case PermissionState::restricted:
        row.chipText = QStringLiteral("Restricted");
        row.chipSymbol = QStringLiteral("xmark.circle.fill");
        row.chipHue = QStringLiteral("red");
        break;
    case PermissionState::unknown:
        row.chipText = QStringLiteral("Unknown");
        row.chipSymbol = QStringLiteral("questionmark.circle.fill");
        row.chipHue = QStringLiteral("yellow");
        break;
    }
    // A consent is Vantle's own record: it can be given and taken back. The
    // notes library is granted while it opens; what blocks it is the file
    // itself, which its folder shows.
    if (isConsent(permission)) {
        // A consent that is restricted or unknown matches neither branch and keeps Action::none,
        // so its row has a chip but no next step. Denied calendars, by contrast, offer grant.
        if (state == PermissionState::granted)
            row.action = isRevoking ? Action::progress : Action::revoke;
        else if (state == PermissionState::notDetermined || state == PermissionState::denied)
            row.action = Action::grant;
    } else if (permission == Permission::fullDiskAccess) {
        // A granted library needs no step, and the not determined and restricted states offer none
        // either.
        if (state == PermissionState::denied || state == PermissionState::unknown)
            row.action = Action::showFolder;
    }
    return row;
}

} // namespace vantle
