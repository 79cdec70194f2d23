/*
 * Checks how the default calendar app is chosen and started, and how the mimeapps.list files
 * behind that choice are parsed and ordered. The fixture builds user and system folders under a
 * temporary directory; its tests write desktop entries and lists there first, then ask a newly
 * built launcher what it picks. The two tests at the end call the parser and the path lookup
 * directly, without the fixture, and the path lookup takes its input from process-wide environment
 * variables.
 */
#include "FeatureUI/Services/CalendarAppLauncher.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/DesktopApps/MimeAppsList.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// A user's and a system's XDG folders: config and data of each.
class CalendarAppLauncherTest : public ::testing::Test
{
protected:
    // Must stay the first member: the paths below are initialised from it in declaration order.
    // Its destructor removes the whole tree.
    QTemporaryDir dir;
    QString userConfig = dir.filePath(QStringLiteral("home/config"));
    QString userApps = dir.filePath(QStringLiteral("home/data/applications"));
    QString systemConfig = dir.filePath(QStringLiteral("etc/xdg"));
    QString systemApps = dir.filePath(QStringLiteral("usr/share/applications"));

    // Creates missing parent folders and truncates an existing file, so a second write to the same
    // name replaces the first.
    void write(const QString& folder, const QString& name, const QByteArray& text)
    {
        const QString path = folder + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed assertion returns from this helper only; the test is marked as failed but its
        // body runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Takes the id without its suffix. The default command exits at once, so an entry can be
    // started without side effects.
    void app(const QString& folder, const QString& id, const QByteArray& mimeTypes = "text/calendar;", const QByteArray& exec = "true")
    {
        write(folder, id + QStringLiteral(".desktop"),
            "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + "\nExec=" + exec + "\nMimeType=" + mimeTypes + "\n");
    }
    // Both lists put the user's folder before the system's, since their order is the precedence
    // under test. Nothing here opens a bus connection named "none", so the launcher gets a
    // disconnected one.
    CalendarAppLauncher launcher()
    {
        auto catalog = std::make_shared<DesktopAppCatalog>(QStringList { userApps, systemApps });
        return CalendarAppLauncher(std::move(catalog),
            { userConfig + QStringLiteral("/mimeapps.list"), systemConfig + QStringLiteral("/mimeapps.list"),
                systemApps + QStringLiteral("/mimeapps.list") },
            QDBusConnection(QStringLiteral("none")));
    }
};

} // namespace

TEST_F(CalendarAppLauncherTest, TheUsersDefaultWinsOverTheSystemsAndAMissingOneGivesWay)
{
    app(systemApps, QStringLiteral("org.example.Agenda"));
    app(systemApps, QStringLiteral("org.example.Planner"));
    app(systemApps, QStringLiteral("org.example.Diary"));
    write(systemConfig, QStringLiteral("mimeapps.list"), "[Default Applications]\ntext/calendar=org.example.Planner.desktop\n");
    // Agenda appears only as an added association and as the default for another type, so it must
    // not win. Gone is not installed, which leaves Diary, the next id in the list. The spaces
    // around the key and the equals sign must be ignored.
    write(userConfig, QStringLiteral("mimeapps.list"),
        "# mine\n[Added Associations]\ntext/calendar=org.example.Agenda.desktop;\n"
        "[Default Applications]\ntext/plain=org.example.Agenda.desktop\n text/calendar = "
        "org.example.Gone.desktop;org.example.Diary.desktop;\n");
    EXPECT_EQ(launcher().applicationID(), QStringLiteral("org.example.Diary"));

    // Only uninstalled defaults in the user's file: the system's default.
    write(userConfig, QStringLiteral("mimeapps.list"), "[Default Applications]\ntext/calendar=org.example.Gone.desktop\n");
    EXPECT_EQ(launcher().applicationID(), QStringLiteral("org.example.Planner"));
}

TEST_F(CalendarAppLauncherTest, AHiddenDefaultFallsBackToTheFirstAppListingTheType)
{
    app(systemApps, QStringLiteral("org.example.Planner"));
    app(systemApps, QStringLiteral("org.example.Agenda"));
    // Editor does not list the calendar type, so with Planner hidden Agenda is the only candidate
    // left.
    app(systemApps, QStringLiteral("org.example.Editor"), "text/plain;");
    // The user hides the system's Planner; the default names it.
    write(userApps, QStringLiteral("org.example.Planner.desktop"), "[Desktop Entry]\nType=Application\nName=Planner\nHidden=true\n");
    write(systemApps, QStringLiteral("mimeapps.list"), "[Default Applications]\ntext/calendar=org.example.Planner.desktop\n");
    EXPECT_EQ(launcher().applicationID(), QStringLiteral("org.example.Agenda"));
    EXPECT_TRUE(launcher().isAvailable());
}

TEST_F(CalendarAppLauncherTest, WithoutAnyCalendarAppThereIsNothingToOpen)
{
    app(systemApps, QStringLiteral("org.example.Editor"), "text/plain;");
    write(userConfig, QStringLiteral("mimeapps.list"), "[Default Applications]\ntext/calendar=org.example.Gone.desktop\n");
    const CalendarAppLauncher none = launcher();
    EXPECT_FALSE(none.applicationID());
    EXPECT_FALSE(none.isAvailable());
    EXPECT_FALSE(none.open());
    // A launcher with neither a catalog nor list files must report that no app is available.
    EXPECT_FALSE(CalendarAppLauncher(nullptr, {}, QDBusConnection(QStringLiteral("none"))).isAvailable());
}

TEST_F(CalendarAppLauncherTest, OpeningStartsTheProgramWithoutAFile)
{
    const QString marker = dir.filePath(QStringLiteral("started"));
    // %U would carry a file or link; none is passed, so the marker is the only argument.
    app(systemApps, QStringLiteral("org.example.Planner"), "text/calendar;", "/usr/bin/touch " + marker.toUtf8() + " %U");
    ASSERT_TRUE(launcher().open());
    // A successful open() does not mean that the program has already run, so the marker is polled
    // every 20 ms for up to five seconds.
    QDeadlineTimer deadline(5000);
    while (!QFileInfo::exists(marker) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(marker));
}

TEST(MimeAppsList, OnlyTheDefaultsGroupAndDesktopIdsCount)
{
    // On the first line the id with a path, the one without the suffix, the repeated A and the
    // empty item are dropped, leaving A. The longer type name is no match, the line without an
    // equals sign is skipped, and the second calendar line adds C. D sits in another group, so the
    // result is A, C.
    const QByteArray text = "[Default Applications]\n"
                            "text/calendar=../../bin/sh.desktop;org.example.A.desktop;no-suffix;org.example.A.desktop;;\n"
                            "text/calendarx=org.example.B.desktop\n"
                            "broken line\n"
                            "text/calendar=org.example.C.desktop\n"
                            "[Removed Associations]\ntext/calendar=org.example.D.desktop\n";
    EXPECT_EQ(MimeAppsList::defaults(text, QStringLiteral("text/calendar")), (QStringList { "org.example.A", "org.example.C" }));
    EXPECT_TRUE(MimeAppsList::defaults(text, QString()).isEmpty());
}

TEST(MimeAppsList, TheFilesFollowTheXdgOrderWithTheDesktopsFirst)
{
    // The variables must be set before defaultFiles() is called, as the expected paths come from
    // them.
    qputenv("XDG_CONFIG_HOME", "/home/u/.config");
    qputenv("XDG_CONFIG_DIRS", "/etc/xdg:relative");
    qputenv("XDG_DATA_HOME", "/home/u/.local/share");
    qputenv("XDG_DATA_DIRS", "/usr/share");
    // Desktop names are lowercased for the file names, and the entry containing a slash yields
    // none. Two desktops plus the plain name make three files in each of four folders, so twelve
    // paths; the relative config folder adds nothing.
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME:../x");
    EXPECT_EQ(MimeAppsList::defaultFiles(),
        (QStringList { "/home/u/.config/ubuntu-mimeapps.list", "/home/u/.config/gnome-mimeapps.list", "/home/u/.config/mimeapps.list",
            "/etc/xdg/ubuntu-mimeapps.list", "/etc/xdg/gnome-mimeapps.list", "/etc/xdg/mimeapps.list",
            "/home/u/.local/share/applications/ubuntu-mimeapps.list", "/home/u/.local/share/applications/gnome-mimeapps.list",
            "/home/u/.local/share/applications/mimeapps.list", "/usr/share/applications/ubuntu-mimeapps.list",
            "/usr/share/applications/gnome-mimeapps.list", "/usr/share/applications/mimeapps.list" }));
    // Keeps the made-up folders from reaching later tests in this process. The check above is an
    // EXPECT, so this loop runs even after a mismatch.
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP" })
        qunsetenv(name);
}
