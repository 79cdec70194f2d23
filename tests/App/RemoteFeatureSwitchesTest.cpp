/*
 * Runs remote feature switches against a local HTTP server and a clock that moves only when told,
 * so the hourly fetch limit is crossed without waiting. An answer passes from the server through
 * HttpRemoteConfigClient to RemoteFeatureSwitches, and shows up in three places: the switch
 * states, the stored list of names that are off, and the log. The log is read through a
 * process-wide message handler, so only one CategoryLog may live at a time. The last test uses the
 * same log to check when ReportingSetup accepts its settings file.
 */
#include "App/RemoteFeatureSwitches.h"
#include "App/ReportingSetup.h"
#include "Platform/Clock.h"
#include "Platform/Reporting/HttpRemoteConfigClient.h"
#include "Platform/UserDefaults.h"
#include "Providers/FeatureSwitches.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <mutex>

using namespace vantle;

namespace {

struct LogLine {
    QtMsgType type;
    QString text;
    bool operator==(const LogLine&) const = default;
};

// Collects the lines of one logging category while it lives.
class CategoryLog
{
public:
    // Qt's message handler is a plain function pointer with no user data, so the category and the
    // target list go into statics. They are set before the handler is installed, since a message
    // may arrive right after.
    explicit CategoryLog(const char* category)
    {
        s_category = category;
        s_lines = &lines;
        m_previous = qInstallMessageHandler(&CategoryLog::handle);
    }
    // The previous handler goes back in first, then the pointer is cleared, as it must not outlive
    // the list it points to.
    ~CategoryLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    // Leaves the list empty, so the next check sees only what was logged since this call.
    QList<LogLine> take() { return std::exchange(lines, {}); }

    QList<LogLine> lines;

private:
    // Compares the category by its text, not its address. Lines of other categories are dropped,
    // not passed on to m_previous, so they appear nowhere while a CategoryLog lives.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_lines && context.category && qstrcmp(context.category, s_category) == 0)
            *s_lines << LogLine { type, text };
    }
    static inline const char* s_category = nullptr;
    static inline QList<LogLine>* s_lines = nullptr;
    QtMessageHandler m_previous = nullptr;
};

class RemoteSwitchesTest : public ::testing::Test
{
protected:
    RemoteSwitchesTest()
    {
        // The handler reads `failing` and `answer` at each request, so a test changes the next
        // reply by assigning to them. While `failing` is set the reply is a 503 and `answer` is
        // ignored.
        server.add(QStringLiteral("/config"), [this](const QHttpServerRequest&) {
            if (failing)
                return QHttpServerResponse("text/plain", QByteArray("down"), QHttpServerResponse::StatusCode::ServiceUnavailable);
            return QHttpServerResponse("application/json", answer);
        });
    }

    // Clients made in one test share a cache file and a clock: a second client finds what the
    // first one stored and judges its age by the same time.
    std::unique_ptr<HttpRemoteConfigClient> client(const QUrl& endpoint)
    {
        return std::make_unique<HttpRemoteConfigClient>(endpoint, xdg.path(QStringLiteral("cache/Vantle/remote-config.json")), clock);
    }
    // Waits for the requests the server should have seen, then for the answer
    // to land (`landed`, when what it changes can be seen), then a little more
    // so anything it should not do would show.
    void settle(qsizetype requests, const std::function<bool()>& landed = {})
    {
        EXPECT_TRUE(test::spinUntil([&] { return server.count(QStringLiteral("/config")) >= requests; }));
        if (landed) {
            EXPECT_TRUE(test::spinUntil(landed));
        }
        test::spinFor(150);
    }
    [[nodiscard]] nlohmann::json stored() const { return defaults.value(RemoteFeatureSwitches::kStorageKey); }

    // The order of these members matters: `defaults` takes its path from `xdg`, and `log` comes
    // last, so it is destroyed first and gives the message handler back before the server goes.
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    FeatureSwitches switches { {} };
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::utc(2026, 12, 16, 10));
    test::TestHttpServer server;
    QByteArray answer = "{}";
    bool failing = false;
    CategoryLog log { "com.vantle.app.RemoteConfig" };
};

TEST_F(RemoteSwitchesTest, WithoutNetworkTheRestoredSetStaysAndTheFailureIsLogged)
{
    // The server is destroyed at the end of the block, which leaves a well-formed URL that nothing
    // answers any more.
    QUrl closed;
    {
        test::TestHttpServer gone;
        closed = gone.url();
    }
    auto remote = client(closed);
    RemoteFeatureSwitches feature(switches, defaults);
    RemoteFeatureSwitches::restoreLastKnown(switches, defaults);
    feature.start(*remote);
    ASSERT_TRUE(test::spinUntil([&] { return !log.lines.isEmpty(); }));
    const QList<LogLine> lines = log.take();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].type, QtCriticalMsg);
    EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("Remote Config fetch failed; keeping the last known switches: ")))
        << lines[0].text.toStdString();
    // The prefix is 61 characters long, so a size above 62 means that at least two characters of
    // the error's own text follow it.
    EXPECT_GT(lines[0].text.size(), 62);
    // A failed fetch must not store a list, not even an empty one. With nothing stored before,
    // every switch keeps its default, which is on.
    EXPECT_FALSE(defaults.contains(RemoteFeatureSwitches::kStorageKey));
    for (const FeatureSwitch feature : allFeatureSwitches())
        EXPECT_TRUE(switches.isOn(feature));
}

// The stored array names the switches that are off. An unknown name is skipped and the rest still
// counts, but one element that is not a string voids the whole array: the second restore turns
// notesStoreReads on again, so a restore replaces the earlier state and doesn't add to it.
TEST_F(RemoteSwitchesTest, RestoresOnlyTheNamesOfFeatures)
{
    defaults.setValue(RemoteFeatureSwitches::kStorageKey, nlohmann::json::array({ "notes_store_reads", "no_such_feature" }));
    RemoteFeatureSwitches::restoreLastKnown(switches, defaults);
    EXPECT_FALSE(switches.isOn(FeatureSwitch::notesStoreReads));
    EXPECT_TRUE(switches.isOn(FeatureSwitch::notesNativeWrites));
    EXPECT_TRUE(switches.isOn(FeatureSwitch::remindersReminderKit));

    defaults.setValue(RemoteFeatureSwitches::kStorageKey, nlohmann::json::array({ "notes_store_reads", 3 }));
    RemoteFeatureSwitches::restoreLastKnown(switches, defaults);
    EXPECT_TRUE(switches.isOn(FeatureSwitch::notesStoreReads));
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(RemoteSwitchesTest, FollowsTheServicePersistingAndLoggingEachChange)
{
    answer = R"({"reminders_reminderkit": false, "notes_store_reads": "no"})";
    auto remote = client(server.url());
    RemoteFeatureSwitches feature(switches, defaults);
    feature.start(*remote);
    settle(1, [&] { return !log.lines.isEmpty(); });
    EXPECT_FALSE(switches.isOn(FeatureSwitch::remindersReminderKit));
    EXPECT_TRUE(switches.isOn(FeatureSwitch::notesStoreReads)); // not a Boolean: the default
    EXPECT_EQ(stored(), nlohmann::json::array({ "reminders_reminderkit" }));
    EXPECT_EQ(
        log.take(), (QList<LogLine> { { QtInfoMsg, QStringLiteral("Remote feature switches updated; off: reminders_reminderkit") } }));

    // Inside the minimum interval a poll asks nothing.
    clock->advance(3599 * 1000);
    remote->poll();
    test::spinFor(150);
    EXPECT_EQ(server.count(QStringLiteral("/config")), 1);

    struct Step {
        QByteArray answer;
        nlohmann::json stored;
        QList<LogLine> log;
    };
    // Each answer replaces the whole set: the first one omits reminders_reminderkit, which is
    // therefore on again, and the last one omits reminders_store_reads with the same effect. The
    // second swaps the order of the keys to show that the order within the answer makes no
    // difference.
    const Step steps[] = {
        { R"({"reminders_store_reads": false, "notes_native_writes": false})",
            nlohmann::json::array({ "notes_native_writes", "reminders_store_reads" }),
            { { QtInfoMsg, QStringLiteral("Remote feature switches updated; off: notes_native_writes, reminders_store_reads") } } },
        // The same values again: nothing written or logged.
        { R"({"notes_native_writes": false, "reminders_store_reads": false})",
            nlohmann::json::array({ "notes_native_writes", "reminders_store_reads" }), {} },
        { R"({"notes_native_writes": true})", nlohmann::json::array(),
            { { QtInfoMsg, QStringLiteral("Remote feature switches updated; off: none") } } },
    };
    qsizetype requests = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.answer.toStdString());
        answer = step.answer;
        // One second past the hour, where 3599 seconds above was one second short of it.
        clock->advance(3601 * 1000);
        remote->poll();
        // For the step without log lines this condition can hold at once; the extra wait inside
        // settle() is what would let an unwanted line show up.
        settle(++requests, [&] { return stored() == step.stored && log.lines.size() >= step.log.size(); });
        EXPECT_EQ(stored(), step.stored);
        EXPECT_EQ(log.take(), step.log);
    }

    // A failing poll is logged and changes nothing.
    failing = true;
    clock->advance(3601 * 1000);
    remote->poll();
    settle(++requests, [&] { return !log.lines.isEmpty(); });
    const QList<LogLine> lines = log.take();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].type, QtCriticalMsg);
    EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("Remote Config update stream failed: "))) << lines[0].text.toStdString();
    // Still the empty list of the last step: the 503 neither removed nor replaced it.
    EXPECT_EQ(stored(), nlohmann::json::array());
}

TEST_F(RemoteSwitchesTest, ANewStartBeginsWithWhatTheLastOneActivated)
{
    answer = R"({"notes_native_writes": false})";
    {
        auto remote = client(server.url());
        RemoteFeatureSwitches feature(switches, defaults);
        feature.start(*remote);
        settle(1);
    }
    // The block has destroyed the first client and its feature, so only the files and the clock
    // carry over to the second start.
    ASSERT_FALSE(switches.isOn(FeatureSwitch::notesNativeWrites));
    log.take();

    // Within the hour: the cached values are applied and nothing is fetched.
    FeatureSwitches fresh { {} };
    // restoreLastKnown() is not called for `fresh`, so start() itself has to bring the switch to
    // off. The clock has not moved, and the request count stays at the 1 from the first run.
    auto remote = client(server.url());
    RemoteFeatureSwitches feature(fresh, defaults);
    feature.start(*remote);
    ASSERT_TRUE(test::spinUntil([&] { return !fresh.isOn(FeatureSwitch::notesNativeWrites); }));
    test::spinFor(150);
    EXPECT_EQ(server.count(QStringLiteral("/config")), 1);
}

} // namespace

// No fixture is used here, so this test's CategoryLog is the only one alive. All three calls share
// a folder and the same defaults: configure() reads the file anew each time, and an earlier
// refusal does not stick.
TEST(ReportingSetupFile, WithoutThePackagersFileReportingStaysOffAndSaysSo)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    CategoryLog log("com.vantle.app.ReportingSetup");
    QTemporaryDir packaged;
    EXPECT_FALSE(ReportingSetup::configure(defaults, { packaged.path() }));
    EXPECT_EQ(log.take(),
        (QList<LogLine> { { QtInfoMsg,
            QStringLiteral("reporting.json is missing; crash reports, usage statistics and remote feature switches are off.") } }));

    QFile file(QDir(packaged.path()).filePath(QStringLiteral("reporting.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"endpoint":"http://ingest.example.net"})");
    file.close();
    EXPECT_FALSE(ReportingSetup::configure(defaults, { packaged.path() })); // plain HTTP to another host
    // WriteOnly empties the existing file, so the second JSON text replaces the first instead of
    // following it.
    file.open(QIODevice::WriteOnly);
    file.write(R"({"endpoint":"https://ingest.example.net","ingestKey":"public"})");
    file.close();
    const auto config = ReportingSetup::configure(defaults, { packaged.path() });
    ASSERT_TRUE(config);
    EXPECT_EQ(config->ingestKey, QStringLiteral("public"));
}
