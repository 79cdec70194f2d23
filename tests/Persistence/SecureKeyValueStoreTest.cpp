/*
 * Checks the key-value stores one at a time and then as a mirrored pair. The file-backed store
 * runs against real directories under a temporary XDG root, the keychain store runs with no
 * reachable session bus, and a switchable fake stands in for a secret service that comes and goes.
 * The mirror tries its primary first and uses the secondary when the primary refuses, so a value's
 * place depends on whether the primary was reachable at the last write or read. Several steps
 * therefore build on the state left by the step before.
 */
#include "Persistence/ApplicationSupportStore.h"
#include "Persistence/InMemoryKeyValueStore.h"
#include "Persistence/KeychainStore.h"
#include "Persistence/MirroredKeyValueStore.h"
#include "support/TestFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantle;
using vantle::test::modeOf;

namespace {

// A secret service that can be switched off, counting writes.
class FakeSecretStore final : public SecureKeyValueStore
{
public:
    // Looked up on each call, so switching it off hides the stored values without erasing them;
    // they are back once it is true again.
    bool available = true;
    int writes = 0;
    [[nodiscard]] std::optional<QByteArray> read(const QString& key) const override
    {
        return available ? m_values.read(key) : std::nullopt;
    }
    bool write(const QString& key, const QByteArray& value) override
    {
        // Counted before the availability check, so refused attempts count too. A count of zero
        // means that nobody even tried to write.
        ++writes;
        return available && m_values.write(key, value);
    }
    void remove(const QString& key) override
    {
        if (available)
            m_values.remove(key);
    }
    [[nodiscard]] bool isAvailable() const override { return available; }

private:
    InMemoryKeyValueStore m_values;
};

// Points the session bus at nothing, as on a machine without a desktop session.
class NoSessionBus
{
public:
    NoSessionBus()
        : m_saved(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
    {
        // The variable belongs to the whole process, so this object has to stay in scope for as
        // long as the keychain store is used.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vantle-test-bus");
    }
    ~NoSessionBus() { qputenv("DBUS_SESSION_BUS_ADDRESS", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

TEST(SecureKeyValueStore, WithoutASecretServiceTheSecretFallsBackToAPrivateFile)
{
    vantle::test::TemporaryXdg xdg;
    NoSessionBus noBus;
    auto keychain = std::make_shared<KeychainStore>(QStringLiteral("com.vantle.app.feedback"));
    EXPECT_FALSE(keychain->isAvailable());
    EXPECT_EQ(keychain->read(QStringLiteral("token")), std::nullopt);
    EXPECT_FALSE(keychain->write(QStringLiteral("token"), "secret"));
    // Nothing to compare here: removing an unknown key with no service must simply return, and an
    // exception would fail the test.
    keychain->remove(QStringLiteral("never-written"));

    auto files = std::make_shared<ApplicationSupportStore>(QStringLiteral("Vantle/Identity"));
    EXPECT_EQ(files->directory(), xdg.path(QStringLiteral("data/Vantle/Identity")));
    MirroredKeyValueStore mirrored(keychain, files);
    // With a umask of 0 a file created as 0666 would stay 0666, so the 0600 expected below can
    // only come from the store itself. The umask is process-wide, hence the restore straight after
    // the write.
    const mode_t previous = ::umask(0); // the file must not depend on the umask
    EXPECT_TRUE(mirrored.write(QStringLiteral("token"), "secret"));
    ::umask(previous);
    EXPECT_EQ(mirrored.read(QStringLiteral("token")), QByteArray("secret"));
    const QString file = files->directory() + QStringLiteral("/token");
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(modeOf(files->directory()), 0700);
    // Hidden entries are listed too, so a leftover temporary whose name starts with a dot would
    // also show up.
    EXPECT_EQ(QDir(files->directory()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("token") }); // no temporary left

    mirrored.remove(QStringLiteral("token"));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(mirrored.read(QStringLiteral("token")), std::nullopt);
}

TEST(SecureKeyValueStore, FileKeysMustBePlainNames)
{
    vantle::test::TemporaryXdg xdg;
    ApplicationSupportStore store(QStringLiteral("Vantle/ReleaseNotes"));
    EXPECT_TRUE(store.write(QStringLiteral("releases.json"), "[]"));
    EXPECT_EQ(store.read(QStringLiteral("releases.json")), QByteArray("[]"));
    // None of these names a direct child of the store's folder. For example "../escape" would land
    // in data/Vantle/escape, which is checked after the loop, and the empty key would name the
    // folder itself.
    for (const QString& key :
        { QStringLiteral("../escape"), QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("."), QString() }) {
        EXPECT_FALSE(store.write(key, "x")) << key.toStdString();
        EXPECT_EQ(store.read(key), std::nullopt);
        store.remove(key);
    }
    EXPECT_FALSE(QFileInfo::exists(xdg.path(QStringLiteral("data/Vantle/escape"))));
    store.remove(QStringLiteral("never-written"));

    // The same subfolder under the other base: the file lands below cache/ instead of data/, apart
    // from the one written above.
    ApplicationSupportStore cache(QStringLiteral("Vantle/ReleaseNotes"), ApplicationSupportStore::Base::Cache);
    EXPECT_TRUE(cache.write(QStringLiteral("releases.json"), "{}"));
    EXPECT_TRUE(QFileInfo::exists(xdg.path(QStringLiteral("cache/Vantle/ReleaseNotes/releases.json"))));
    // Qt keeps one hex digit of permission bits per class of user, and the low two are group and
    // others. A folder with mode 0700 therefore leaves 0 under this mask.
    EXPECT_EQ(QFileInfo(cache.directory()).permissions() & 0x0077, 0);

    // Here the folder itself climbs out of the base. Construction still succeeds; the refusal
    // shows in isAvailable, write and read.
    ApplicationSupportStore outside(QStringLiteral("../../elsewhere"));
    EXPECT_FALSE(outside.isAvailable());
    EXPECT_FALSE(outside.write(QStringLiteral("k"), "x"));
    EXPECT_EQ(outside.read(QStringLiteral("k")), std::nullopt);
}

TEST(SecureKeyValueStore, MirrorPrefersThePrimaryAndMovesFallbackCopiesIntoIt)
{
    auto primary = std::make_shared<FakeSecretStore>();
    auto secondary = std::make_shared<InMemoryKeyValueStore>();
    MirroredKeyValueStore mirrored(primary, secondary);

    // Both empty: absent, and nothing written.
    EXPECT_EQ(mirrored.read(QStringLiteral("k")), std::nullopt);
    // Has to come before the direct write below, which raises the same counter.
    EXPECT_EQ(primary->writes, 0);

    // Primary holds A, a stale copy B: A wins and the plain copy goes.
    primary->write(QStringLiteral("k"), "A");
    secondary->write(QStringLiteral("k"), "B");
    EXPECT_EQ(mirrored.read(QStringLiteral("k")), QByteArray("A"));
    // The read above did this cleanup: reading through the mirror can change the secondary, even
    // when the primary already has the answer.
    EXPECT_EQ(secondary->read(QStringLiteral("k")), std::nullopt);

    // Written while the primary is away: kept in the secondary only.
    primary->available = false;
    EXPECT_TRUE(mirrored.write(QStringLiteral("k2"), "B"));
    EXPECT_EQ(secondary->read(QStringLiteral("k2")), QByteArray("B"));
    // Reading while the primary is away must leave the secondary's copy alone, since it is the
    // only one.
    EXPECT_EQ(mirrored.read(QStringLiteral("k2")), QByteArray("B"));

    // Back again: the copy moves into the primary and leaves the file side.
    primary->available = true;
    // This read triggers the move. The next two lines ask each side directly, because the mirror
    // would answer "B" from either.
    EXPECT_EQ(mirrored.read(QStringLiteral("k2")), QByteArray("B"));
    EXPECT_EQ(primary->read(QStringLiteral("k2")), QByteArray("B"));
    EXPECT_EQ(secondary->read(QStringLiteral("k2")), std::nullopt);

    // With the primary reachable, a write never makes a plain copy.
    EXPECT_TRUE(mirrored.write(QStringLiteral("k3"), "C"));
    EXPECT_EQ(secondary->read(QStringLiteral("k3")), std::nullopt);
    EXPECT_EQ(mirrored.read(QStringLiteral("k3")), QByteArray("C"));
}

TEST(SecureKeyValueStore, InMemoryKeepsValuesUntilDeleted)
{
    InMemoryKeyValueStore store;
    EXPECT_EQ(store.read(QStringLiteral("k")), std::nullopt);
    // The length is given because the first byte is zero; without it QByteArray would stop there
    // and hold nothing.
    store.write(QStringLiteral("k"), QByteArray("\x00\x01", 2));
    EXPECT_EQ(store.read(QStringLiteral("k")), QByteArray("\x00\x01", 2));
    store.remove(QStringLiteral("k"));
    EXPECT_EQ(store.read(QStringLiteral("k")), std::nullopt);
}
