/*
 * Tests how macOS bundle identifiers are matched to installed Linux applications and their icons.
 * The fixture writes desktop entries into a temporary directory, a catalogue reads them, and the
 * lookup asks that catalogue. Entries have to be written before the catalogue is built or
 * reloaded. A lookup object remembers its answers, so the order of questions and installs is part
 * of what is tested. The last test covers the parsing of the category list that the fallback
 * relies on.
 */
#include "Platform/DesktopApps/InstalledAppIcons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// A data directory of its own in XDG_DATA_DIRS form: <root>/applications.
class InstalledAppIconsTest : public ::testing::Test
{
protected:
    // Must stay the first member: the two paths below are initialised from it.
    QTemporaryDir dir;
    QString applications = dir.filePath(QStringLiteral("share/applications"));
    QString iconPath = dir.filePath(QStringLiteral("icon.png"));

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(applications));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(iconPath));
    }

    // An application whose icon is the test's image file, or names one that
    // does not exist.
    void install(const QString& id, const QString& categories = {}, bool withIcon = true, const QString& extra = {})
    {
        // A failed ASSERT here leaves this helper but not the calling test, which carries on with
        // the failure recorded.
        QFile file(applications + QLatin1Char('/') + id + QStringLiteral(".desktop"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=true\n").arg(id);
        text += QStringLiteral("Icon=%1\n").arg(withIcon ? iconPath : dir.filePath(QStringLiteral("missing.png")));
        if (!categories.isEmpty())
            text += QStringLiteral("Categories=%1\n").arg(categories);
        // The file is flushed and closed when it goes out of scope, so a catalogue built after
        // this call reads the complete entry.
        file.write((text + extra).toUtf8());
    }

    // Limited to the test's own directory, so applications installed on the machine can't change
    // the results.
    std::shared_ptr<DesktopAppCatalog> catalog() { return std::make_shared<DesktopAppCatalog>(QStringList { applications }); }
};

} // namespace

TEST_F(InstalledAppIconsTest, EachRoleTriesItsIdsInOrderThenItsCategory)
{
    install(QStringLiteral("org.kde.merkuro.calendar"));
    install(QStringLiteral("org.gnome.Calendar")); // listed first: wins over the later id
    install(QStringLiteral("org.gnome.Console"));
    install(QStringLiteral("org.gnome.Terminal"), {}, false); // no usable icon: skipped
    // Hidden entries don't count for the category fallback. This one would otherwise compete with
    // b.Planner for the reminders role, for which no listed id is installed here.
    install(QStringLiteral("a.hidden.Planner"), QStringLiteral("Office;ProjectManagement;"), true, QStringLiteral("NoDisplay=true\n"));
    install(QStringLiteral("b.Planner"), QStringLiteral("Office;ProjectManagement;"));
    install(QStringLiteral("c.Planner"), QStringLiteral("ProjectManagement"));
    install(QStringLiteral("d.Addresses"), QStringLiteral("Office;Contact"));

    InstalledAppIcons icons(catalog());
    struct Case {
        const char* bundleID;
        std::optional<QString> desktopID;
    };
    const Case cases[] = {
        { "com.apple.iCal", QStringLiteral("org.gnome.Calendar") },
        { "com.apple.Terminal", QStringLiteral("org.gnome.Console") },
        { "com.apple.reminders", QStringLiteral("b.Planner") }, // first shown entry of the category
        { "com.apple.AddressBook", std::nullopt }, // "Contact" is not ContactManagement
        { "com.apple.Notes", std::nullopt }, // no Linux app: the caller's tile
        { "com.apple.ScriptEditor2", std::nullopt },
        { "com.apple.ical", std::nullopt }, // identifiers are case-sensitive
        { "", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundleID);
        EXPECT_EQ(icons.desktopID(QString::fromLatin1(c.bundleID)), c.desktopID);
    }
    // The icon is an image URL built from the desktop id that was found; without a match it is an
    // empty string.
    EXPECT_EQ(icons.icon(QStringLiteral("com.apple.iCal")), QStringLiteral("image://appicon/org.gnome.Calendar"));
    EXPECT_EQ(icons.icon(QStringLiteral("com.apple.Notes")), QString());
}

TEST_F(InstalledAppIconsTest, AnswersAreKeptForTheRunMissesIncluded)
{
    install(QStringLiteral("org.gnome.Contacts"));
    // Kept in a variable because the test must reload the same catalogue that the lookup uses.
    const std::shared_ptr<DesktopAppCatalog> apps = catalog();
    InstalledAppIcons icons(apps);
    // These first questions matter: they store one miss and one hit before the directory changes.
    EXPECT_FALSE(icons.desktopID(QStringLiteral("com.apple.Terminal")));
    EXPECT_EQ(icons.desktopID(QStringLiteral("com.apple.AddressBook")), QStringLiteral("org.gnome.Contacts"));

    // Installing a terminal and removing the contacts app changes neither answer.
    install(QStringLiteral("org.kde.konsole"));
    ASSERT_TRUE(QFile::remove(applications + QStringLiteral("/org.gnome.Contacts.desktop")));
    // After the reload the catalogue itself is up to date, so the unchanged answers below can come
    // only from what the lookup remembered.
    apps->reload();
    EXPECT_FALSE(icons.desktopID(QStringLiteral("com.apple.Terminal")));
    EXPECT_EQ(icons.desktopID(QStringLiteral("com.apple.AddressBook")), QStringLiteral("org.gnome.Contacts"));
    // A fresh instance (the next launch) sees the change.
    EXPECT_EQ(InstalledAppIcons(apps).desktopID(QStringLiteral("com.apple.Terminal")), QStringLiteral("org.kde.konsole"));
}

TEST_F(InstalledAppIconsTest, TheSharedInstanceFollowsTheXdgDataDirectories)
{
    install(QStringLiteral("org.gnome.Todo"));
    // The environment belongs to the whole process, so both values are put back at the end. A
    // variable that was unset comes back empty, which the XDG base directory rules treat the same
    // way. The checks in between are EXPECTs, so a failure still reaches the restoring lines.
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("share")).toUtf8());
    // This directory is not created, which keeps the user's own applications out of the result.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("empty-home")).toUtf8());
    // The default catalogue takes its directories from the environment, so it has to be built
    // after both variables are set.
    InstalledAppIcons::useCatalog(std::make_shared<const DesktopAppCatalog>());
    EXPECT_EQ(InstalledAppIcons::shared().desktopID(QStringLiteral("com.apple.reminders")), QStringLiteral("org.gnome.Todo"));
    EXPECT_FALSE(InstalledAppIcons::shared().desktopID(QStringLiteral("com.apple.iCal")));
    qputenv("XDG_DATA_DIRS", savedDirs);
    qputenv("XDG_DATA_HOME", savedHome);
    // The shared instance outlives this test, so the catalogue over the temporary directory must
    // not stay in it.
    InstalledAppIcons::useCatalog(nullptr);
}

TEST(DesktopEntryCategories, ListFollowsTheFormat)
{
    // Covers three list rules at once: the empty item between two semicolons is dropped, an
    // escaped semicolon stays inside its item, and the first of two Categories keys wins.
    const auto entry = DesktopEntry::parse("[Desktop Entry]\nName=T\nCategories=System;TerminalEmulator;;Odd\\;Name\n"
                                           "Categories=Later\n",
        QStringLiteral("t"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->categories, (QStringList { "System", "TerminalEmulator", "Odd;Name" }));
    EXPECT_TRUE(DesktopEntry::parse("[Desktop Entry]\nName=T\n", QStringLiteral("t"))->categories.isEmpty());
}
