/*
 * Checks how a permission probe derives its states from facts about the machine. The fixture takes
 * the system environment, replaces the facts that tests control with fields of one struct, and
 * builds the probe on the result. The probe asks for these facts when it is called, so a test
 * changes a field and simply calls again. Two tests also build a probe on the system environment
 * as it is, to cover file locks and the shared script host.
 */
#include "PermissionCenter/LivePermissionProbe.h"
#include "support/TestSupport.h"

#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptHost.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace vantle;
using S = PermissionState;

namespace {

// Facts the test sets by hand; consent is a real store over a temporary file.
struct Facts {
    bool notesBackend = false;
    bool audioInput = false;
    QString notesFile;
    // An errno value as a failed open would report it, with 0 for success.
    int openResult = 0;
    int opens = 0;
    QList<ConsentEntity> revokedNotices;
    std::optional<ProviderAuthorization> authorization; // overrides the consent when set

    LivePermissionProbe::Environment environment(AccessConsent& consent)
    {
        auto env = LivePermissionProbe::Environment::system(consent);
        // The real lookup is kept before it is replaced, since the new function falls back to it
        // while no override is set. The functions capture this, so the struct must stay in place
        // as long as a probe uses them.
        const auto fromConsent = env.authorization;
        env.authorization = [this, fromConsent](ConsentEntity entity) { return authorization ? *authorization : fromConsent(entity); };
        env.accessRevoked = [this](ConsentEntity entity) { revokedNotices.append(entity); };
        env.notesBackendRegistered = [this] { return notesBackend; };
        env.notesLibraryFile = [this] { return notesFile; };
        env.readable = [this](const QString&) {
            ++opens;
            return openResult;
        };
        env.hasAudioInput = [this] { return audioInput; };
        return env;
    }
};

class LivePermissionProbeTest : public ::testing::Test
{
protected:
    // The order matters, as members are built from top to bottom and destroyed in reverse. The
    // defaults need the temporary directory, the consent needs the defaults, and the probe relies
    // on both the consent and the facts.
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    AccessConsent consent { defaults };
    Facts facts;
    LivePermissionProbe probe { facts.environment(consent) };
};

int openDescriptors()
{
    // System is part of the filter because descriptors can lead to sockets, pipes or devices,
    // which Files alone leaves out.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

} // namespace

TEST(LivePermissionProbeState, StoreAccessReadsAsPermission)
{
    EXPECT_EQ(LivePermissionProbe::state(ProviderAuthorization::notDetermined), S::notDetermined);
    EXPECT_EQ(LivePermissionProbe::state(ProviderAuthorization::denied), S::denied);
    EXPECT_EQ(LivePermissionProbe::state(ProviderAuthorization::restricted), S::restricted);
    EXPECT_EQ(LivePermissionProbe::state(ProviderAuthorization::fullAccess), S::granted);
    EXPECT_EQ(LivePermissionProbe::state(ProviderAuthorization::writeOnly), S::granted);
}

TEST_F(LivePermissionProbeTest, ConsentBackedPermissionsRequestAndRevoke)
{
    EXPECT_EQ(probe.calendarsStatus(), S::notDetermined);
    EXPECT_EQ(test::await(probe.requestCalendars()), S::granted);
    EXPECT_EQ(probe.calendarsStatus(), S::granted);
    EXPECT_EQ(probe.remindersStatus(), S::notDetermined);
    EXPECT_EQ(test::await(probe.requestContacts()), S::granted);
    EXPECT_EQ(probe.contactsStatus(), S::granted);

    EXPECT_TRUE(test::await(probe.revoke(Permission::calendars)));
    EXPECT_EQ(probe.calendarsStatus(), S::notDetermined);
    EXPECT_TRUE(test::await(probe.revoke(Permission::contacts)));
    EXPECT_EQ(facts.revokedNotices, (QList<ConsentEntity> { ConsentEntity::events, ConsentEntity::contacts }));

    // The stored answer is changed without going through the probe and shows at the next call. The
    // override then reports writeOnly while the store still says denied, so the state follows the
    // authorization function.
    defaults.setString(AccessConsent::key(ConsentEntity::reminders), QStringLiteral("denied"));
    EXPECT_EQ(probe.remindersStatus(), S::denied);
    facts.authorization = ProviderAuthorization::writeOnly;
    EXPECT_EQ(probe.remindersStatus(), S::granted);
}

TEST_F(LivePermissionProbeTest, OnlyConsentBackedPermissionsCanBeRevoked)
{
    for (Permission p : { Permission::notesAutomation, Permission::fullDiskAccess, Permission::microphone }) {
        SCOPED_TRACE(rawValue(p).toStdString());
        EXPECT_FALSE(test::await(probe.revoke(p)));
    }
    EXPECT_TRUE(facts.revokedNotices.isEmpty());
}

TEST_F(LivePermissionProbeTest, FullDiskAccessIsWhetherTheNotesLibraryMayBeRead)
{
    facts.notesFile = xdg.path(QStringLiteral("NoteStore.sqlite"));
    EXPECT_EQ(probe.fullDiskAccessStatus(), S::unknown); // no library at all
    // The library's existence is checked first, so a missing file gives unknown without an attempt
    // to open it.
    EXPECT_EQ(facts.opens, 0);

    QFile file(facts.notesFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Refusals for lack of rights, EACCES and EPERM, mean denied. The other errors say nothing
    // about rights and give unknown, so a disk fault is not shown as a refusal.
    const struct {
        int error;
        S state;
    } cases[] = { { 0, S::granted }, { EACCES, S::denied }, { EPERM, S::denied }, { EIO, S::unknown }, { ENOENT, S::unknown } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        facts.openResult = c.error;
        EXPECT_EQ(probe.fullDiskAccessStatus(), c.state);
    }
}

// Our own connections hold POSIX record locks on the library, and closing
// any other descriptor of the file drops every one of them: the check keeps a
// lock this process holds, and leaves no descriptor behind.
TEST_F(LivePermissionProbeTest, TheSystemCheckKeepsTheLocksHeldOnTheLibrary)
{
    ASSERT_TRUE(Paths::ensureDirectory(Paths::notesLibraryDir(), 0700));
    const QByteArray path = QFile::encodeName(Paths::notesLibraryFile());
    const int held = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    // The empty braces zero the start and the length, and a length of 0 runs to the end of the
    // file, so the lock covers all of it.
    struct flock lock {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(held, F_SETLK, &lock), 0);

    LivePermissionProbe system(LivePermissionProbe::Environment::system(consent));
    const int before = openDescriptors();
    EXPECT_EQ(system.fullDiskAccessStatus(), S::granted);
    EXPECT_EQ(openDescriptors(), before);

    // A lock of an open file description conflicts with the process's own
    // record lock, so asking for one shows whether the record lock still holds.
    const int asking = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(asking, 0);
    struct flock asked {
    };
    asked.l_type = F_WRLCK;
    asked.l_whence = SEEK_SET;
    EXPECT_EQ(::fcntl(asking, F_OFD_GETLK, &asked), 0);
    // The query sets l_type to F_UNLCK when nothing stands in the way; on a conflict it describes
    // the blocking lock, here the write lock. Closing this descriptor drops the record lock as
    // well, so that has to come after the check.
    EXPECT_EQ(asked.l_type, F_WRLCK) << "the lock held on the library was dropped";
    ::close(asking);
    ::close(held);
}

TEST_F(LivePermissionProbeTest, NotesAutomationFollowsTheNotesBackend)
{
    // Without a backend the status hands back the state it was given, while a request answers
    // notDetermined.
    EXPECT_EQ(probe.notesAutomationStatus(S::granted), S::granted);
    EXPECT_EQ(probe.notesAutomationStatus(S::unknown), S::unknown);
    EXPECT_EQ(test::await(probe.requestNotesAutomation()), S::notDetermined);
    facts.notesBackend = true;
    EXPECT_EQ(probe.notesAutomationStatus(S::denied), S::granted);
    EXPECT_EQ(test::await(probe.requestNotesAutomation()), S::granted);

    // The live fact is the shared script host's registration.
    LivePermissionProbe system(LivePermissionProbe::Environment::system(consent));
    // The host is shared by the whole process. The name must be free at the start, and it is
    // unregistered at the end, or later tests in the same run would find Notes registered.
    ASSERT_FALSE(ScriptHost::shared().hasBackend(QStringLiteral("Notes")));
    EXPECT_EQ(system.notesAutomationStatus(S::notDetermined), S::notDetermined);
    ScriptHost::shared().registerBackend(std::make_shared<ScriptBackend>(QStringLiteral("Notes")));
    EXPECT_EQ(system.notesAutomationStatus(S::notDetermined), S::granted);
    ScriptHost::shared().unregisterBackend(QStringLiteral("Notes"));
}

TEST_F(LivePermissionProbeTest, MicrophoneIsGrantedWhenAnInputExists)
{
    // With no input the answer is unknown rather than denied, and a request reports the same state
    // as the check.
    EXPECT_EQ(probe.microphoneStatus(), S::unknown);
    EXPECT_EQ(test::await(probe.requestMicrophone()), S::unknown);
    facts.audioInput = true;
    EXPECT_EQ(probe.microphoneStatus(), S::granted);
    EXPECT_EQ(test::await(probe.requestMicrophone()), S::granted);
}
