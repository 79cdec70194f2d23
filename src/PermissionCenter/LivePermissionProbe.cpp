/*
 * Answers each permission question by reading one system fact through the functions in
 * m_environment, so no method here calls the platform directly. Calendars, reminders and contacts
 * share one path, from consent decision to provider authorization to permission state. The other
 * three come from the script host, a file access check and the list of audio inputs. Nothing is
 * cached, so each call reads its fact again. The request coroutines contain no co_await, so each
 * runs to its answer in one go.
 */
#include "PermissionCenter/LivePermissionProbe.h"

#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptHost.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include <cerrno>
#include <unistd.h>

namespace vantle {

namespace {

// Consent has no counterpart for restricted or write-only access, so those never come from here. A
// value without a case reads as not asked, never as granted.
ProviderAuthorization authorizationOf(ConsentStatus status)
{
    switch (status) {
    case ConsentStatus::granted:
        return ProviderAuthorization::fullAccess;
    case ConsentStatus::denied:
        return ProviderAuthorization::denied;
    case ConsentStatus::notDetermined:
        break;
    }
    return ProviderAuthorization::notDetermined;
}

// Asks the kernel whether the file could be opened for reading, without
// opening it: the library is a SQLite file that our own connections hold
// POSIX locks on, and closing any other descriptor of it would drop every one
// of them, letting another program checkpoint and delete the log under us.
int readableError(const QString& path)
{
    // errno is read within the same expression, before the temporary encoded path is destroyed, so
    // that cleanup cannot change it.
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0 ? 0 : errno;
}

} // namespace

// The lambdas hold `consent` by reference, so it must outlive this environment and every copy of
// it. accessRevoked stays empty here; whoever needs the notice sets it before building the probe.
LivePermissionProbe::Environment LivePermissionProbe::Environment::system(AccessConsent& consent)
{
    Environment environment;
    environment.authorization = [&consent](ConsentEntity entity) { return authorizationOf(consent.status(entity)); };
    environment.requestAccess = [&consent](ConsentEntity entity) { return consent.request(entity); };
    environment.forgetDecision = [&consent](ConsentEntity entity) { return consent.revoke(entity); };
    environment.notesBackendRegistered = [] { return ScriptHost::shared().hasBackend(QStringLiteral("Notes")); };
    environment.notesLibraryFile = [] { return Paths::notesLibraryFile(); };
    environment.readable = readableError;
    environment.hasAudioInput = [] { return !QMediaDevices::audioInputs().isEmpty(); };
    return environment;
}

LivePermissionProbe::LivePermissionProbe()
    : LivePermissionProbe(Environment::system())
{ }

// Apart from accessRevoked, the functions are called without a check, and an empty std::function
// throws when called. A test must fill in each one it reaches.
LivePermissionProbe::LivePermissionProbe(Environment environment)
    : m_environment(std::move(environment))
{ }

// Unknown is left for a value that no case names.
PermissionState LivePermissionProbe::state(ProviderAuthorization authorization)
{
    switch (authorization) {
    case ProviderAuthorization::notDetermined:
        return PermissionState::notDetermined;
    case ProviderAuthorization::denied:
        return PermissionState::denied;
    case ProviderAuthorization::restricted:
        return PermissionState::restricted;
    case ProviderAuthorization::fullAccess:
    case ProviderAuthorization::writeOnly:
        return PermissionState::granted;
    }
    return PermissionState::unknown;
}

PermissionState LivePermissionProbe::consentStatus(ConsentEntity entity) const
{
    return state(m_environment.authorization(entity));
}

// The state comes from the request's own answer and is not read back, so it is granted or denied,
// never "not determined".
PermissionState LivePermissionProbe::requestConsent(ConsentEntity entity)
{
    return m_environment.requestAccess(entity) ? PermissionState::granted : PermissionState::denied;
}

PermissionState LivePermissionProbe::calendarsStatus()
{
    return consentStatus(ConsentEntity::events);
}

PermissionState LivePermissionProbe::remindersStatus()
{
    return consentStatus(ConsentEntity::reminders);
}

PermissionState LivePermissionProbe::contactsStatus()
{
    return consentStatus(ConsentEntity::contacts);
}

// Follows the devices present at the moment: unplugging the last input turns granted into unknown.
// It never reports denied.
PermissionState LivePermissionProbe::microphoneStatus()
{
    return m_environment.hasAudioInput() ? PermissionState::granted : PermissionState::unknown;
}

PermissionState LivePermissionProbe::fullDiskAccessStatus()
{
    const QString path = m_environment.notesLibraryFile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return PermissionState::unknown;
    // Only the two permission errors count as a refusal. A file whose mode denies reading gives
    // EACCES, so denied; an I/O error says nothing about permission and stays unknown.
    switch (m_environment.readable(path)) {
    case 0:
        return PermissionState::granted;
    case EPERM:
    case EACCES:
        return PermissionState::denied;
    default:
        break;
    }
    return PermissionState::unknown;
}

// `previous` comes back unchanged without a backend, so a granted state outlasts the backend until
// the caller passes something else.
PermissionState LivePermissionProbe::notesAutomationStatus(PermissionState previous)
{
    return m_environment.notesBackendRegistered() ? PermissionState::granted : previous;
}

QCoro::Task<PermissionState> LivePermissionProbe::requestCalendars()
{
    co_return requestConsent(ConsentEntity::events);
}

QCoro::Task<PermissionState> LivePermissionProbe::requestReminders()
{
    co_return requestConsent(ConsentEntity::reminders);
}

QCoro::Task<PermissionState> LivePermissionProbe::requestContacts()
{
    co_return requestConsent(ConsentEntity::contacts);
}

QCoro::Task<PermissionState> LivePermissionProbe::requestMicrophone()
{
    co_return microphoneStatus();
}

// Passes a fixed state instead of the last known one, so a request without a backend cannot repeat
// an old grant.
QCoro::Task<PermissionState> LivePermissionProbe::requestNotesAutomation()
{
    co_return notesAutomationStatus(PermissionState::notDetermined);
}

QCoro::Task<bool> LivePermissionProbe::revoke(Permission permission)
{
    // Has no value until the switch sets it. The permissions without a consent entity return
    // inside the switch, and a new permission must do one or the other.
    ConsentEntity entity;
    switch (permission) {
    case Permission::calendars:
        entity = ConsentEntity::events;
        break;
    case Permission::reminders:
        entity = ConsentEntity::reminders;
        break;
    case Permission::contacts:
        entity = ConsentEntity::contacts;
        break;
    case Permission::notesAutomation:
    case Permission::fullDiskAccess:
    case Permission::microphone:
        // Nothing on this system keeps a decision for these to reset.
        co_return false;
    }
    // The decision is forgotten first, so a listener that reads the consent again sees it gone.
    // The notice is sent even when saving failed; the result reports only the saving.
    const bool saved = m_environment.forgetDecision(entity);
    if (m_environment.accessRevoked)
        m_environment.accessRevoked(entity);
    co_return saved;
}

} // namespace vantle
