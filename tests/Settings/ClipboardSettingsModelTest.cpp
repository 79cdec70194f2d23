// The Clipboard settings page's model, the running applications it offers
// and the desktop files "Choose App…" accepts, over a catalog of desktop
// files in a temporary folder.
#include "FeatureUI/Settings/ClipboardSettingsModel.h"
#include "FeatureUI/Clipboard/ExcludableApp.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/DesktopApps/RunningApplications.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// ASSERT_TRUE leaves only this function, so a caller goes on after a failed open, with the failure
// recorded. The parent folders are made first, as QFile does not create them; the text is flushed
// when the file object closes at the end.
void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The extra lines land at the end of the only group, so a caller can add keys such as
// StartupWMClass or a translated name. Each one needs its own line break.
QByteArray application(const char* name, const char* extra = "")
{
    return QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=true\n" + extra;
}

// Desktop files: org.example.Editor ("Editor", its windows of class
// "editor-main"), org.example.Mail ("Mail", "Post" in German), and
// kde-org.example.Nested in a subfolder.
struct Catalog {
    // The order of the members matters: the path below is computed from this folder, and the
    // folder must still exist while the catalog is in use. It is removed together with the struct.
    QTemporaryDir folder;
    QString applications = folder.filePath(QStringLiteral("applications"));
    std::shared_ptr<const DesktopAppCatalog> catalog;
    Catalog()
    {
        writeFile(applications + "/org.example.Editor.desktop", application("Editor", "StartupWMClass=editor-main\n"));
        writeFile(applications + "/org.example.Mail.desktop", application("Mail", "Name[de]=Post\n"));
        writeFile(applications + "/kde/org.example.Nested.desktop", application("Nested"));
        // The catalog is built last, once all three files are on disk, so it does not depend on
        // noticing files that are added later.
        catalog = std::make_shared<const DesktopAppCatalog>(QStringList { applications });
    }
};

// The id also shapes the text, so clips are distinct. The bundle id and the name are optional
// separately: a clip may name its app without having an id, and the other way round.
ClipboardItem clip(qint64 id, std::optional<QString> bundleID, std::optional<QString> name)
{
    ClipboardItem item;
    item.id = id;
    item.text = QStringLiteral("clip %1").arg(id);
    item.sourceBundleID = std::move(bundleID);
    item.sourceAppName = std::move(name);
    return item;
}

// Reduces apps to their ids, in order, so that one comparison covers both the selection and the
// sorting.
QStringList ids(const QList<ExcludableApp>& apps)
{
    QStringList result;
    for (const ExcludableApp& app : apps)
        result << app.bundleID;
    return result;
}

// The same for the rows the page hands to QML, which are maps. A row without a "bundleID" shows up
// as an empty string and fails the comparison.
QStringList ids(const QVariantList& rows)
{
    QStringList result;
    for (const QVariant& row : rows)
        result << row.toMap().value(QStringLiteral("bundleID")).toString();
    return result;
}

} // namespace

TEST(ClipboardSettings, CopiedFromOffersTheEightWithMostClips)
{
    // Ten other apps: app.j has 10 clips, app.i 9 … app.a 1 (app.h excluded);
    // more clips without an id than any app, and one of our own.
    QList<ClipboardItem> clips;
    qint64 id = 0;
    const QString letters = QStringLiteral("abcdefghij");
    for (int i = 0; i < letters.size(); ++i) {
        // The inclusive bound gives letter i exactly i + 1 clips, so "a" has 1 and "j" has 10. No
        // two apps tie, which makes the expected order unambiguous.
        for (int n = 0; n <= i; ++n)
            clips << clip(++id, QStringLiteral("app.") + letters[i], QStringLiteral("App ") + letters[i].toUpper());
    }
    clips << clip(++id, std::nullopt, QStringLiteral("Nameless"));
    clips << clip(++id, QStringLiteral("com.vantle.app"), QStringLiteral("Vantle"));
    // Together with the one above, this makes 21 clips without an id, more than the 10 of app.j.
    // If they were counted as an app, they would take the first place.
    for (int n = 0; n < 20; ++n)
        clips << clip(++id, std::nullopt, QStringLiteral("Nameless"));

    // Nine apps remain once app.h is excluded. The limit of eight cuts off the one with the fewest
    // clips, app.a, which is then still free for the "Open" section.
    const QList<ExcludableApp> offered
        = ClipboardSettingsModel::copiedFromApps(clips, ClipboardExcludedApps(QStringLiteral("app.h")), "com.vantle.app");
    EXPECT_EQ(ids(offered), (QStringList { "app.j", "app.i", "app.g", "app.f", "app.e", "app.d", "app.c", "app.b" }))
        << "no clips without an id, not our own, not an excluded one";
    EXPECT_EQ(offered.first().name, QStringLiteral("App J"));

    // A running one among the two left over is offered under "Open"; one
    // already under "Copied From" is not offered twice.
    const QList<RunningApplication> running { { "app.a", "App A" }, { "app.b", "App B" }, { "com.vantle.app", "Vantle" },
        { "app.h", "App H" } };
    // Of the four running apps, app.b is already offered, the third is our own and app.h is
    // excluded, so only app.a is left.
    EXPECT_EQ(ids(ClipboardSettingsModel::openApps(running, ClipboardExcludedApps(QStringLiteral("app.h")), "com.vantle.app", offered)),
        QStringList { "app.a" });
}

TEST(ClipboardSettings, NamesComeFromTheCatalogThenTheClipsThenTheID)
{
    Catalog apps;
    // The clips are listed newest first, with falling ids. The first one carries an outdated name
    // for an app the catalog knows, so the catalog has to win over it.
    const QList<ClipboardItem> clips { clip(3, QStringLiteral("org.example.Editor"), QStringLiteral("Old Editor")),
        clip(2, QStringLiteral("tool-x"), std::nullopt), clip(1, QStringLiteral("copied.only"), QStringLiteral("Copier")) };
    EXPECT_EQ(ClipboardSettingsModel::displayName("org.example.Editor", apps.catalog.get(), clips, "en_US"), "Editor");
    // The locale de_DE must match the plain "Name[de]" key, so the lookup falls back from the full
    // locale to its language.
    EXPECT_EQ(ClipboardSettingsModel::displayName("org.example.Mail", apps.catalog.get(), clips, "de_DE"), "Post");
    EXPECT_EQ(ClipboardSettingsModel::displayName("copied.only", apps.catalog.get(), clips, "en_US"), "Copier");
    EXPECT_EQ(ClipboardSettingsModel::displayName("tool-x", apps.catalog.get(), clips, "en_US"), "tool-x") << "its newest clip has no name";
    // The catalog may be null. With no clip either, the id itself is shown, so the name is not
    // left empty.
    EXPECT_EQ(ClipboardSettingsModel::displayName("nobody", nullptr, clips, "en_US"), "nobody");
}

TEST(ClipboardSettings, EditsRewriteThePlainList)
{
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));
    // A list as a person might have typed it: spaces around an entry, blank entries, a duplicate
    // and a trailing comma. Reading tidies it to two ids in their first order, without rewriting
    // the stored text.
    defaults.setString(QStringLiteral("clipboard.excludedApps"), QStringLiteral(" com.a.x ,, com.b.y,com.a.x,"));
    // Empty sources are allowed: the page then has no catalog, clips or running apps, and editing
    // the stored list works without them.
    ClipboardSettingsModel page(defaults, {});
    EXPECT_EQ(ids(page.excludedApps()), (QStringList { "com.a.x", "com.b.y" }));
    EXPECT_FALSE(page.isEmpty());

    // The id is already listed, but the whole list is still written back, which is what replaces
    // the untidy text.
    page.add(QStringLiteral("com.b.y"));
    EXPECT_EQ(defaults.stringValue(QStringLiteral("clipboard.excludedApps")).value, QStringLiteral("com.a.x,com.b.y"))
        << "no row added, the text made plain";
    page.remove(QStringLiteral("com.a.x"));
    EXPECT_EQ(defaults.stringValue(QStringLiteral("clipboard.excludedApps")).value, QStringLiteral("com.b.y"));
    EXPECT_EQ(ids(page.excludedApps()), QStringList { "com.b.y" }) << "the rows follow the write";
    page.removeAll();
    EXPECT_TRUE(defaults.contains(QStringLiteral("clipboard.excludedApps"))) << "stored empty, not deleted";
    EXPECT_TRUE(page.isEmpty());
}

TEST(ClipboardSettings, ChooseAppTakesApplicationEntriesOnly)
{
    Catalog apps;
    QTemporaryDir elsewhere;
    // Each file but the second has a single reason to be refused: the wrong type, an id with
    // characters that are not allowed, no desktop entry inside, or the wrong file extension.
    writeFile(elsewhere.filePath("Link.desktop"), "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org\n");
    writeFile(elsewhere.filePath("org.example.Loose.desktop"), application("Loose"));
    writeFile(elsewhere.filePath("bad id!.desktop"), application("Bad"));
    writeFile(elsewhere.filePath("notes.desktop"), "just some text\n");
    writeFile(elsewhere.filePath("notes.txt"), application("Text"));
    struct Case {
        QString path;
        std::optional<QString> id;
    };
    // Inside an application folder the id comes from the relative path, with the subfolder joined
    // by a dash: kde/org.example.Nested.desktop gives "kde-org.example.Nested". For a file
    // elsewhere, the id is its bare file name without the extension.
    const Case cases[] = {
        { apps.applications + "/kde/org.example.Nested.desktop", QStringLiteral("kde-org.example.Nested") },
        { elsewhere.filePath("org.example.Loose.desktop"), QStringLiteral("org.example.Loose") },
        { elsewhere.filePath("Link.desktop"), std::nullopt },
        { elsewhere.filePath("bad id!.desktop"), std::nullopt },
        { elsewhere.filePath("notes.desktop"), std::nullopt },
        { elsewhere.filePath("notes.txt"), std::nullopt },
        { elsewhere.filePath("missing.desktop"), std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExcludableApp::chosenID(c.path, { apps.applications }), c.id) << c.path.toStdString();

    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));
    ClipboardSettingsModel::Sources sources;
    // The page needs the application folders as well; without them the nested file below would not
    // get its "kde-" prefix.
    sources.applicationFolders = { apps.applications };
    ClipboardSettingsModel page(defaults, sources);
    EXPECT_FALSE(page.chooseFile(QUrl::fromLocalFile(elsewhere.filePath("Link.desktop"))));
    // A refused file must leave the key absent, not write an empty or unchanged list.
    EXPECT_FALSE(defaults.contains(QStringLiteral("clipboard.excludedApps")));
    EXPECT_TRUE(page.chooseFile(QUrl::fromLocalFile(apps.applications + "/kde/org.example.Nested.desktop")));
    EXPECT_EQ(defaults.stringValue(QStringLiteral("clipboard.excludedApps")).value, QStringLiteral("kde-org.example.Nested"));
}

TEST(RunningApplications, RegularWindowsOnlyOncePerAppSortedByName)
{
    Catalog apps;
    // Each window has its class, whether it is a regular window, and whether it skips the taskbar.
    // An app is listed if at least one window is regular, does not skip the taskbar and has a
    // class.
    const QList<ClientWindow> windows {
        { "editor-main", true, false },
        { "zeta", true, false },
        { "panel", false, false }, // a dock or a dialog
        { "tray-agent", true, true }, // skips the taskbar
        { "editor-main", true, false }, // a second window
        { "org.example.Mail", true, false },
        { "", true, false },
        { "Twin", true, false },
        { "twin", true, false },
    };
    // The catalog maps "editor-main" to org.example.Editor through StartupWMClass, so its two
    // windows give one entry. Mail is matched by its id. The classes left over are unknown to the
    // catalog.
    const QList<RunningApplication> running = RunningApplications::fromWindows(windows, *apps.catalog, "en_US");
    EXPECT_EQ(running,
        (QList<RunningApplication> { { "org.example.Editor", "Editor" }, { "org.example.Mail", "Mail" }, { "Twin", "Twin" },
            { "twin", "twin" }, { "zeta", "zeta" } }))
        << "an unclaimed class is its own id and name; case twins keep window order";
    // The same pair the other way round. The names compare equal in sorting, so the result must
    // follow the input order; an unstable sort could pass one of the two checks by chance.
    const QList<ClientWindow> swapped { { "twin", true, false }, { "Twin", true, false } };
    EXPECT_EQ(RunningApplications::fromWindows(swapped, *apps.catalog, "en_US"),
        (QList<RunningApplication> { { "twin", "twin" }, { "Twin", "Twin" } }));
}

TEST(ClipboardSettings, ThePageCombinesItsSources)
{
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));
    Catalog apps;
    ClipboardSettingsModel::Sources sources;
    sources.catalog = apps.catalog;
    sources.ownID = QStringLiteral("com.vantle.app");
    sources.locale = QStringLiteral("en_US");
    // Editor appears both in the clips and among the running apps. The page offers it under the
    // clips only, which leaves Mail as the one open app.
    sources.clips = [] { return QList<ClipboardItem> { clip(1, QStringLiteral("org.example.Editor"), QStringLiteral("Editor")) }; };
    sources.running = [] { return QList<RunningApplication> { { "org.example.Editor", "Editor" }, { "org.example.Mail", "Mail" } }; };
    ClipboardSettingsModel page(defaults, sources);
    EXPECT_TRUE(page.isEmpty());
    EXPECT_EQ(ids(page.copiedFromApps()), QStringList { "org.example.Editor" });
    EXPECT_EQ(ids(page.openApps()), QStringList { "org.example.Mail" });
    page.add(QStringLiteral("org.example.Editor"));
    EXPECT_TRUE(page.copiedFromApps().isEmpty()) << "an excluded app is no longer offered";
    // The row's name comes from looking up the id, since add() is given no name.
    EXPECT_EQ(page.excludedApps().first().toMap().value("name").toString(), QStringLiteral("Editor"));
    EXPECT_FALSE(page.footer().contains(QStringLiteral("Wayland")));
}

// The menu's entries by kind, as "heading:Open", "app:open:org.example.Mail"
// and "separator".
TEST(ClipboardSettings, AddMenuShowsOnlySectionsWithApps)
{
    // Rows carry just the id, as that is all the flattened entries read from an app.
    const auto app = [](const char* id) { return QVariantMap { { QStringLiteral("bundleID"), QString::fromLatin1(id) } }; };
    // Flattens each menu row to one string, so that a whole menu can be compared at once. An app
    // row includes its section, which would expose an app placed under the wrong heading.
    const auto entries = [](const QVariantList& rows) {
        QStringList result;
        for (const QVariant& row : rows) {
            const QVariantMap entry = row.toMap();
            const QString kind = entry.value(QStringLiteral("kind")).toString();
            if (kind == QLatin1String("heading"))
                result << kind + ':' + entry.value(QStringLiteral("text")).toString();
            else if (kind == QLatin1String("app"))
                result << kind + ':' + entry.value(QStringLiteral("section")).toString() + ':'
                        + entry.value(QStringLiteral("app")).toMap().value(QStringLiteral("bundleID")).toString();
            else
                result << kind;
        }
        return result;
    };
    const QVariantList editor { app("org.example.Editor") };
    const QVariantList mailAndNested { app("org.example.Mail"), app("org.example.Nested") };
    EXPECT_TRUE(ClipboardSettingsModel::addMenuRows({}, {}).isEmpty());
    // Each section closes with its own separator, even the last one, so a menu with both sections
    // has two separators and ends with one. A section without apps adds neither heading nor
    // separator.
    EXPECT_EQ(entries(ClipboardSettingsModel::addMenuRows({}, mailAndNested)),
        (QStringList { "heading:Open", "app:open:org.example.Mail", "app:open:org.example.Nested", "separator" }));
    EXPECT_EQ(entries(ClipboardSettingsModel::addMenuRows(editor, {})),
        (QStringList { "heading:Copied From", "app:copied:org.example.Editor", "separator" }));
    EXPECT_EQ(entries(ClipboardSettingsModel::addMenuRows(editor, mailAndNested)),
        (QStringList { "heading:Copied From", "app:copied:org.example.Editor", "separator", "heading:Open", "app:open:org.example.Mail",
            "app:open:org.example.Nested", "separator" }));
}
