#pragma once

#include "PermissionCenter/Permission.h"
#include "PermissionCenter/PermissionState.h"

#include <QCoroTask>

namespace vantle {

// Where the permission center gets its answers. Status checks are
// synchronous, cheap and never ask the user; requests and revocations are
// asynchronous. Nothing throws: a check that cannot decide answers `unknown`.
class PermissionProbing
{
public:
    virtual ~PermissionProbing() = default;

    [[nodiscard]] virtual PermissionState calendarsStatus() = 0;
    [[nodiscard]] virtual PermissionState remindersStatus() = 0;
    [[nodiscard]] virtual PermissionState contactsStatus() = 0;
    [[nodiscard]] virtual PermissionState microphoneStatus() = 0;
    [[nodiscard]] virtual PermissionState fullDiskAccessStatus() = 0;
    // `previous` is the state last known, kept when the check cannot tell.
    [[nodiscard]] virtual PermissionState notesAutomationStatus(PermissionState previous) = 0;

    // Full Disk Access has no request: the center re-checks its status.
    virtual QCoro::Task<PermissionState> requestCalendars() = 0;
    virtual QCoro::Task<PermissionState> requestReminders() = 0;
    virtual QCoro::Task<PermissionState> requestContacts() = 0;
    virtual QCoro::Task<PermissionState> requestMicrophone() = 0;
    virtual QCoro::Task<PermissionState> requestNotesAutomation() = 0;

    // Whether the reset succeeded.
    virtual QCoro::Task<bool> revoke(Permission permission) = 0;
};

} // namespace vantle
