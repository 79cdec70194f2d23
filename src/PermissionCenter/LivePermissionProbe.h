#pragma once

#include "CoreModels/ProviderAuthorization.h"
#include "PermissionCenter/PermissionProbing.h"
#include "Platform/Consent/AccessConsent.h"

#include <QString>

#include <functional>

namespace vantle {

// The permission probe over the facts this system has on Linux:
// - calendars, reminders, contacts: the access decisions the store layers
//   keep (a request records the user's consent; a revocation forgets it and
//   tells the store layer access is gone);
// - Notes automation: granted while a script backend for "Notes" is
//   registered; without one the check cannot tell and keeps the state last
//   known, and a request answers "not determined";
// - Full Disk Access: whether the notes library file may be read (no file at
//   all: unknown); asked of the kernel, never by opening the file, which our
//   SQLite connections hold locks on;
// - microphone: granted when an audio input exists, else unknown (there is no
//   consent to ask for).
// Only the three consent-backed permissions can be revoked.
class LivePermissionProbe final : public PermissionProbing
{
public:
    // Every fact the probe reads, so tests can pin each one.
    struct Environment {
        std::function<ProviderAuthorization(ConsentEntity)> authorization;
        // Records the user's answer to a request; true when access is granted.
        std::function<bool(ConsentEntity)> requestAccess;
        // False when the forgotten decision could not be saved.
        std::function<bool(ConsentEntity)> forgetDecision;
        // Tells the store layer that access is gone (may be empty).
        std::function<void(ConsentEntity)> accessRevoked;
        std::function<bool()> notesBackendRegistered;
        std::function<QString()> notesLibraryFile;
        // Whether the file may be opened for reading, asked without opening
        // it: 0 when it may, else the error number.
        std::function<int(const QString& path)> readable;
        std::function<bool()> hasAudioInput;

        // The live facts: `consent` for the three stores, the shared script
        // host, the notes library under the XDG data folder, the audio
        // devices Qt reports.
        static Environment system(AccessConsent& consent = AccessConsent::shared());
    };

    LivePermissionProbe();
    explicit LivePermissionProbe(Environment environment);

    // How a store's access state reads as a permission: write-only access
    // counts as granted.
    [[nodiscard]] static PermissionState state(ProviderAuthorization authorization);

    PermissionState calendarsStatus() override;
    PermissionState remindersStatus() override;
    PermissionState contactsStatus() override;
    PermissionState microphoneStatus() override;
    PermissionState fullDiskAccessStatus() override;
    PermissionState notesAutomationStatus(PermissionState previous) override;

    QCoro::Task<PermissionState> requestCalendars() override;
    QCoro::Task<PermissionState> requestReminders() override;
    QCoro::Task<PermissionState> requestContacts() override;
    QCoro::Task<PermissionState> requestMicrophone() override;
    QCoro::Task<PermissionState> requestNotesAutomation() override;

    QCoro::Task<bool> revoke(Permission permission) override;

private:
    PermissionState consentStatus(ConsentEntity entity) const;
    PermissionState requestConsent(ConsentEntity entity);

    Environment m_environment;
};

} // namespace vantle
