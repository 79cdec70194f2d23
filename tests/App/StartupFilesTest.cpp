#include "AppProcess.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

using namespace vantle;

// What a dotfile manager or a sync tool can leave where the preferences
// belong. Each start goes on as with a damaged file: one line in the log, the
// thing kept aside, the defaults. The four start side by side, as one start
// costs most of the time.
TEST(StartupFiles, PreferencesThatAreNoFileStartTheAppOnDefaults)
{
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* reason;
    } cases[] = {
        { "pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, "is a named pipe" },
        { "device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }, "is a device" },
        { "folder", [](const QString& path) { return QDir().mkpath(path); }, "is a folder" },
        { "dangling link", [](const QString& path) { return QFile::link(QStringLiteral("/nonexistent/preferences.json"), path); },
            "is a link to something that does not exist" },
    };
    std::vector<std::unique_ptr<QTemporaryDir>> roots;
    std::vector<std::unique_ptr<test::AppProcess>> apps;
    for (const auto& c : cases) {
        roots.push_back(std::make_unique<QTemporaryDir>());
        const QString root = roots.back()->path();
        apps.push_back(
            std::make_unique<test::AppProcess>(root, QString(), QStringLiteral("offscreen"), test::AppProcess::Tour::firstLaunch));
        const QString config = root + QStringLiteral("/XDG_CONFIG_HOME/Vantle");
        ASSERT_TRUE(QDir().mkpath(config));
        ASSERT_TRUE(c.make(config + QStringLiteral("/preferences.json"))) << c.name;
        apps.back()->start({ QStringLiteral("--autostart") });
    }
    for (size_t i = 0; i < apps.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        test::AppProcess& app = *apps[i];
        ASSERT_TRUE(app.waitForOutput(QStringLiteral("Start-up step: retention"))) << app.output().toStdString();
        const QStringList lines = app.output().split(QLatin1Char('\n')).filter(QStringLiteral("Preferences file"));
        ASSERT_EQ(lines.size(), 1) << app.output().toStdString();
        EXPECT_TRUE(lines.first().contains(QString::fromLatin1(cases[i].reason))) << lines.first().toStdString();
        EXPECT_TRUE(lines.first().contains(QStringLiteral("kept aside as "))) << lines.first().toStdString();
    }
}
