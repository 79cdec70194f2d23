#include "AppProcess.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

bool windowNamed(const QString& name)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name });
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

} // namespace

// Unusable built-in themes stop the start with a modal error box; SIGTERM
// ends the process while the box is up, as in every other state.
TEST(FatalThemeX11, SigtermEndsTheProcessWhileTheThemeErrorIsShown)
{
    QTemporaryDir root;
    const QString themes = root.filePath(QStringLiteral("theming"));
    const QString built = QFileInfo(QStringLiteral(VANTLE_APP_BINARY)).absolutePath() + QStringLiteral("/../share/vantle/theming");
    ASSERT_TRUE(QDir().mkpath(themes + QStringLiteral("/Themes")));
    ASSERT_TRUE(QFile::copy(built + QStringLiteral("/theme.schema.json"), themes + QStringLiteral("/theme.schema.json")));
    ASSERT_TRUE(QFile::copy(built + QStringLiteral("/Themes/dark.json"), themes + QStringLiteral("/Themes/dark.json")));
    QFile light(themes + QStringLiteral("/Themes/light.json"));
    ASSERT_TRUE(light.open(QIODevice::WriteOnly));
    light.write("{ not json");
    light.close();

    test::AppProcess app(root.path(), QString(), QStringLiteral("xcb"));
    app.setEnvironment(QStringLiteral("VANTLE_THEME_RESOURCES"), themes);
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("The built-in themes cannot be used"))) << app.output().toStdString();
    ASSERT_TRUE(test::spinUntil([] { return windowNamed(QStringLiteral("^Vantle$")); }, 10000)) << "the error box is not shown";

    QElapsedTimer clock;
    clock.start();
    app.terminate();
    const int code = app.waitForExit(2000);
    EXPECT_LT(clock.elapsed(), 2000) << "still running after SIGTERM";
    // It stops as it would have after the box (with the themes' failure code),
    // not by the signal's default action.
    EXPECT_NE(code, -1) << app.output().toStdString();
}
