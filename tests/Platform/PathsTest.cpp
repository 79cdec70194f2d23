/*
 * Checks where the program's files go, how folders are created and which paths count as lying
 * inside a folder. Locations come from the XDG environment variables at the time of each call, so
 * the first test can change them midway and expect new answers. The tests that touch the
 * environment or the disk first set up a temporary tree.
 */
#include "Platform/Paths.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantle;

TEST(Paths, XdgVariablesWinAndFallBackWhenUnsetOrRelative)
{
    test::TemporaryXdg xdg;
    EXPECT_EQ(Paths::dataHome(), xdg.path("data"));
    EXPECT_EQ(Paths::databaseFile(), xdg.path("data/Vantle/vantle.sqlite"));
    EXPECT_EQ(Paths::preferencesFile(), xdg.path("config/Vantle/preferences.json"));
    EXPECT_EQ(Paths::crashReportsDir(), xdg.path("state/Vantle/crashes"));
    EXPECT_EQ(Paths::notesLibraryFile(), xdg.path("data/Vantle/Notes/NoteStore.sqlite"));
    EXPECT_EQ(Paths::autostartFile(), xdg.path("config/autostart/com.vantle.app.desktop"));

    // Unset, relative and empty values are all treated alike: the standard folder under the home
    // directory is used, which is temporary here as well.
    qunsetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", "relative/config"); // relative values are ignored
    qputenv("XDG_CACHE_HOME", "");
    EXPECT_EQ(Paths::dataHome(), xdg.path("home/.local/share"));
    EXPECT_EQ(Paths::configHome(), xdg.path("home/.config"));
    EXPECT_EQ(Paths::cacheHome(), xdg.path("home/.cache"));
    // Lies directly in the data home, without the Vantle folder that holds the database.
    EXPECT_EQ(Paths::calendarsRoot(), xdg.path("home/.local/share/calendars"));
}

TEST(Paths, EnsureDirectoryCreatesParentsWithMode)
{
    test::TemporaryXdg xdg;
    const QString target = xdg.path("a/b/c");
    QString error;
    ASSERT_TRUE(Paths::ensureDirectory(target, 0700, &error)) << error.toStdString();
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    // The mask drops the file type bits so that only the permissions are compared.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(Paths::ensureDirectory(target, 0700)); // already there

    QFile file(xdg.path("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A plain file in the way is a failure with a message, not an existing folder.
    EXPECT_FALSE(Paths::ensureDirectory(xdg.path("plain"), 0700, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Paths, ChildRefusesAnythingButOneComponent)
{
    const QString base = QStringLiteral("/srv/cal");
    EXPECT_EQ(Paths::child(base, QStringLiteral("work.ics")), QStringLiteral("/srv/cal/work.ics"));
    // An empty name or "." would mean the base itself and ".." its parent; a slash would reach
    // more than one level.
    for (const char* bad : { "", ".", "..", "../x", "a/b", "/etc" })
        EXPECT_FALSE(Paths::child(base, QString::fromUtf8(bad))) << bad;
    // This string has length one, so a test for emptiness lets it through, but a NUL would end the
    // path early in a system call.
    EXPECT_FALSE(Paths::child(base, QString(QChar(u'\0'))));
    EXPECT_TRUE(Paths::isInside(base, QStringLiteral("/srv/cal/x/y")));
    // Comparing prefixes is not enough: the first path leaves the folder once cleaned, and
    // "/srv/calendar" merely starts with the same letters.
    EXPECT_FALSE(Paths::isInside(base, QStringLiteral("/srv/cal/../other")));
    EXPECT_FALSE(Paths::isInside(base, QStringLiteral("/srv/calendar")));
}
