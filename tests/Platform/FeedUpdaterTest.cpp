/*
 * Drives the updater against a local HTTP server, from parsing a feed to replacing the AppImage
 * file on disk. The fixture holds a new signing key pair, a small file in the AppImage's place, a
 * fixed clock and a preferences store that all updaters of a test share. A check begins with
 * checkNow, checkForUpdates or start and ends with the checkFinished signal, so the tests register
 * the server's replies first and then wait for that signal. Whether an update was installed shows
 * in the file's bytes, read back by installed().
 */
#include "Platform/Updates/FeedUpdater.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"

#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <sodium.h>

namespace vantle {
namespace {

// A raw libsodium signing pair. The updater gets only the public half through its config; the
// secret half signs builds inside the test.
struct Keys {
    QByteArray publicKey;
    QByteArray secretKey;
};

Keys makeKeys()
{
    Keys keys;
    // libsodium writes straight into these buffers and takes no length, so both must have their
    // full size before the call.
    keys.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    keys.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(keys.publicKey.data()), reinterpret_cast<unsigned char*>(keys.secretKey.data()));
    return keys;
}

QByteArray sign(const QByteArray& data, const QByteArray& secretKey)
{
    // A detached signature has a fixed length of 64 bytes, so the buffer is sized up front and the
    // pointer for the length can be null.
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
        reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
        reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

QByteArray feed(const QString& version, const QUrl& url, const QByteArray& signature)
{
    // The arg call with several strings fills all places in one pass, so a percent sequence inside
    // the URL is not mistaken for a placeholder. The signature travels as base64.
    return QStringLiteral(R"({"version":"%1","build":"7","url":"%2","signature":"%3","page":"https://vantle.example/releases"})")
        .arg(version, url.toString(), QString::fromLatin1(signature.toBase64()))
        .toUtf8();
}

class FeedUpdaterTest : public ::testing::Test
{
protected:
    FeedUpdaterTest()
    {
        EXPECT_GE(sodium_init(), 0);
        appImage = xdg.path(QStringLiteral("Vantle.AppImage"));
        QFile file(appImage);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old build");
        file.close();
        // The execute bit is set here so that the install test can check that the file is still
        // executable after the swap.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    std::unique_ptr<FeedUpdater> updater(bool asAppImage = true)
    {
        FeedUpdater::Config config;
        config.feed = server.url(QStringLiteral("/feed.json"));
        config.publicKey = keys.publicKey;
        config.currentVersion = QStringLiteral("1.2.0");
        // An empty path means that the program does not run from an AppImage, which rules out
        // installing. Feed versions are compared with the 1.2.0 above.
        config.appImage = asAppImage ? appImage : QString();
        return std::make_unique<FeedUpdater>(config, defaults, clock);
    }

    // Call this right after starting a check. The spy may be attached late because the reply needs
    // the event loop, which does not turn before wait(); a result delivered earlier would be
    // missed.
    static UpdateCheckResult waitForResult(FeedUpdater& updater)
    {
        QSignalSpy finished(&updater, &UpdaterBackend::checkFinished);
        EXPECT_TRUE(finished.wait());
        // After a timeout the list is empty, so a default result is returned instead of reading
        // its first element.
        return finished.isEmpty() ? UpdateCheckResult {} : finished.constFirst().at(0).value<UpdateCheckResult>();
    }

    [[nodiscard]] QByteArray installed() const
    {
        QFile file(appImage);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must be the first member: the initializer of defaults and the constructor both ask it for
    // paths.
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::utc(2026, 12, 16, 10));
    test::TestHttpServer server;
    Keys keys = makeKeys();
    QString appImage;
};

TEST(UpdateFeedParse, ReadsOnlyCompleteFeedsWithSafeUrlsAndRealSignatures)
{
    // 64 bytes of x are enough for parse, which sees no key and no build and so can judge only the
    // form and length of a signature.
    const QByteArray signature = QByteArray(64, 'x').toBase64();
    const auto make = [&](const char* version, const char* url, const QByteArray& sig) {
        return QStringLiteral(R"({"version":"%1","url":"%2","signature":"%3"})")
            .arg(QLatin1String(version), QLatin1String(url), QString::fromLatin1(sig))
            .toUtf8();
    };
    EXPECT_TRUE(UpdateFeedEntry::parse(make("1.3.0", "https://vantle.example/v.AppImage", signature)));
    EXPECT_FALSE(UpdateFeedEntry::parse(make("1.3.0", "http://vantle.example/v.AppImage", signature)));
    EXPECT_FALSE(UpdateFeedEntry::parse(make("1.3.0-beta", "https://vantle.example/v", signature)));
    // Valid base64, but one byte short of a signature.
    EXPECT_FALSE(UpdateFeedEntry::parse(make("1.3.0", "https://vantle.example/v", QByteArray(63, 'x').toBase64())));
    EXPECT_FALSE(UpdateFeedEntry::parse(make("1.3.0", "https://vantle.example/v", "***")));
    EXPECT_FALSE(UpdateFeedEntry::parse("[]"));
    // Parts are compared as numbers: 10 is above 9, although "1.10" sorts before "1.9" as text. A
    // missing last part counts as zero.
    EXPECT_GT(UpdateFeedEntry::compareVersions(QStringLiteral("1.10"), QStringLiteral("1.9")), 0);
    EXPECT_EQ(UpdateFeedEntry::compareVersions(QStringLiteral("1.2"), QStringLiteral("1.2.0")), 0);
    EXPECT_LT(UpdateFeedEntry::compareVersions(QStringLiteral("1.2.0"), QStringLiteral("1.2.1")), 0);
}

TEST_F(FeedUpdaterTest, RunsTheHookBeforeEachCheckOneAtATime)
{
    // The feed offers the version that is already running, so the check ends without a download.
    server.reply(QStringLiteral("/feed.json"), feed(QStringLiteral("1.2.0"), server.url(QStringLiteral("/v")), QByteArray(64, 'x')));
    auto feedUpdater = updater();
    int hooks = 0;
    // The server has seen no request when the hook first runs and one when it runs again, which is
    // what hooks - 1 expresses.
    feedUpdater->setMayPerformCheck([&] {
        ++hooks;
        EXPECT_EQ(server.count(QStringLiteral("/feed.json")), hooks - 1); // before the request
    });
    QSignalSpy finished(feedUpdater.get(), &UpdaterBackend::checkFinished);
    feedUpdater->checkForUpdates();
    // False from the start of a check until its result. The checkNow call below therefore neither
    // runs the hook nor sends a request.
    EXPECT_FALSE(feedUpdater->canCheckForUpdates());
    feedUpdater->checkNow(); // ignored: a check is running
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(hooks, 1);
    const auto result = finished.constFirst().at(0).value<UpdateCheckResult>();
    EXPECT_TRUE(result.userInitiated);
    EXPECT_EQ(result.status, UpdateCheckResult::Status::upToDate);
    EXPECT_TRUE(feedUpdater->canCheckForUpdates());
    feedUpdater->checkNow();
    // The spy still holds the first result, so the second one is at index 1.
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(hooks, 2);
    EXPECT_FALSE(finished.at(1).at(0).value<UpdateCheckResult>().userInitiated);
    EXPECT_EQ(server.count(QStringLiteral("/feed.json")), 2);
}

TEST_F(FeedUpdaterTest, InstallsASignedUpdateAndDiscardsATamperedOne)
{
    const QByteArray build = "new build";
    server.reply(QStringLiteral("/good"), build, "application/octet-stream");
    // The signature below is made over "new build", so these bytes download normally and then fail
    // verification.
    server.reply(QStringLiteral("/tampered"), "evil build", "application/octet-stream");
    const QByteArray signature = sign(build, keys.secretKey);
    auto feedUpdater = updater();
    // The setting is kept in the shared defaults, where the second updater below finds it without
    // being told.
    feedUpdater->setAutomaticallyDownloads(true);
    ASSERT_TRUE(feedUpdater->canInstallAutomatically());

    server.reply(QStringLiteral("/feed.json"), feed(QStringLiteral("1.3.0"), server.url(QStringLiteral("/tampered")), signature));
    feedUpdater->checkNow();
    UpdateCheckResult result = waitForResult(*feedUpdater);
    EXPECT_EQ(result.status, UpdateCheckResult::Status::available);
    EXPECT_EQ(result.version, QStringLiteral("1.3.0"));
    EXPECT_EQ(result.releasePage, QUrl(QStringLiteral("https://vantle.example/releases")));
    // A failed verification does not turn the check into a failure: the update is still reported
    // as available, and the old file keeps its bytes.
    EXPECT_FALSE(result.installed);
    EXPECT_EQ(installed(), QByteArray("old build"));

    // A second server with its own feed, offering the bytes that the signature was made for.
    test::TestHttpServer good;
    good.reply(QStringLiteral("/good"), build, "application/octet-stream");
    good.reply(QStringLiteral("/feed.json"), feed(QStringLiteral("1.3.0"), good.url(QStringLiteral("/good")), signature));
    FeedUpdater::Config config;
    config.feed = good.url(QStringLiteral("/feed.json"));
    config.publicKey = keys.publicKey;
    config.currentVersion = QStringLiteral("1.2.0");
    config.appImage = appImage;
    FeedUpdater second(config, defaults, clock);
    second.checkNow();
    result = waitForResult(second);
    EXPECT_TRUE(result.installed);
    EXPECT_EQ(installed(), build);
    // The downloaded bytes carry no permissions, so the updater has to see to it that the new file
    // can be run.
    EXPECT_TRUE(QFileInfo(appImage).isExecutable());
}

TEST_F(FeedUpdaterTest, OutsideAnAppImageOnlyReportsAndNeverDownloads)
{
    server.reply(QStringLiteral("/feed.json"), feed(QStringLiteral("2.0"), server.url(QStringLiteral("/build")), QByteArray(64, 'x')));
    server.reply(QStringLiteral("/build"), "x", "application/octet-stream");
    auto feedUpdater = updater(false);
    feedUpdater->setAutomaticallyDownloads(true);
    EXPECT_FALSE(feedUpdater->canInstallAutomatically());
    feedUpdater->checkNow();
    const UpdateCheckResult result = waitForResult(*feedUpdater);
    EXPECT_EQ(result.status, UpdateCheckResult::Status::available);
    EXPECT_FALSE(result.installed);
    // The build is on offer and automatic downloads are on, yet the server must not see a single
    // request for it.
    EXPECT_EQ(server.count(QStringLiteral("/build")), 0);
}

TEST_F(FeedUpdaterTest, ChecksAtStartOnlyWhenTheLastCheckIsOverADayOldAndDefaultsHold)
{
    // This body does not parse, so a check that does run ends as failed.
    server.reply(QStringLiteral("/feed.json"), "not a feed");
    auto feedUpdater = updater();
    EXPECT_TRUE(feedUpdater->automaticallyChecks());
    EXPECT_FALSE(feedUpdater->automaticallyDownloads());

    // An hour is less than a day, so start() must stay quiet. That nothing happens can be seen
    // only by letting the event loop run for a while.
    defaults.setDate(FeedUpdater::kLastCheckKey, clock->now().addSecs(-3600));
    feedUpdater->start();
    test::spinFor(200);
    EXPECT_EQ(server.count(QStringLiteral("/feed.json")), 0);

    // 25 hours is past the limit of one day, so this start must send a request.
    defaults.setDate(FeedUpdater::kLastCheckKey, clock->now().addSecs(-25 * 3600));
    auto later = updater();
    QSignalSpy finished(later.get(), &UpdaterBackend::checkFinished);
    later->start();
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(finished.constFirst().at(0).value<UpdateCheckResult>().status, UpdateCheckResult::Status::failed);
    // A failed check also stores its time, so another start within a day does not ask a broken
    // feed again.
    EXPECT_EQ(defaults.dateValue(FeedUpdater::kLastCheckKey).valueOr({}), clock->now());
}

} // namespace
} // namespace vantle
