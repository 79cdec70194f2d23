/*
 * Checks what a click on a clipboard entry does, and the shared caches for thumbnails and file
 * icons. ClipActions is built from an entry, the history, the click mode, a toast callback and a
 * desktop; the open and reveal test passes no history and a DesktopLog, which records requests and
 * can refuse them. One test runs the system desktop against temporary application folders, and
 * another goes through the test rig's history, where results arrive later and have to be waited
 * for. The caches are single instances that outlive a test.
 */
#include "ClipboardTestSupport.h"

#include "FeatureUI/Clipboard/ClipActions.h"
#include "FeatureUI/Clipboard/ClipImageCaches.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

struct DesktopLog {
    QList<QUrl> opened;
    QList<QStringList> shown;
    // The reason the desktop gives for the files it cannot show; empty: it shows them.
    QString refusal;
    // The same for a link it cannot open.
    QString openRefusal;
    // The returned callbacks point back to this object, so it must outlive the actions that use
    // them. They read the refusal texts at the time of the call, so a test can change them between
    // clicks.
    ClipDesktop desktop()
    {
        return { [this](const QUrl& url, const std::function<void(const QString&)>& failed) {
                    opened << url;
                    if (!openRefusal.isEmpty())
                        failed(openRefusal);
                },
            [this](const QStringList& paths, const std::function<void(const QString&)>& failed) {
                shown << paths;
                if (!refusal.isEmpty())
                    failed(refusal);
            } };
    }
};

ClipboardItem clipItem(ClipboardKind kind, const QString& text, qint64 id = 1)
{
    ClipboardItem item;
    item.id = id;
    item.kind = kind;
    item.text = text;
    return item;
}

} // namespace

TEST(ClipActionsTest, PrimaryHelpAndActionNameByModeAndKind)
{
    // primary says whether a click does something. In open mode the https and mailto links count,
    // even with the scheme in capitals, while ftp and an app's own scheme keep the name Open Link
    // but get no help text and no click. A file entry counts even with empty text; text and images
    // have nothing to open.
    struct Case {
        ClipClickAction mode;
        ClipboardKind kind;
        const char* text;
        bool primary;
        const char* help;
        const char* name;
    };
    const Case cases[] = {
        { ClipClickAction::copy, ClipboardKind::link, "ftp://x.example", true, "Click to copy", "Copy" },
        { ClipClickAction::copy, ClipboardKind::image, "", true, "Click to copy", "Copy" },
        { ClipClickAction::open, ClipboardKind::link, "HTTPS://example.org", true, "Click to open in your browser", "Open Link" },
        { ClipClickAction::open, ClipboardKind::link, "mailto:a@example.org", true, "Click to open in your browser", "Open Link" },
        { ClipClickAction::open, ClipboardKind::link, "ftp://x.example", false, "", "Open Link" },
        { ClipClickAction::open, ClipboardKind::link, "someapp://open", false, "", "Open Link" },
        { ClipClickAction::open, ClipboardKind::file, "", true, "Click to show in file manager", "Show in file manager" },
        { ClipClickAction::open, ClipboardKind::text, "words", false, "", "" },
        { ClipClickAction::open, ClipboardKind::image, "", false, "", "" },
    };
    for (const Case& c : cases) {
        // A null history is enough, since these answers come from the entry and the mode alone.
        ClipActions actions(clipItem(c.kind, QString::fromUtf8(c.text)), nullptr, c.mode, {});
        EXPECT_EQ(actions.hasPrimary(), c.primary) << c.text;
        EXPECT_EQ(actions.helpText(), QString::fromUtf8(c.help)) << c.text;
        EXPECT_EQ(actions.actionName(), QString::fromUtf8(c.name)) << c.text;
        EXPECT_FALSE(actions.hasSelectToggle());
        EXPECT_FALSE(actions.isPicked());
    }
}

TEST(ClipActionsTest, OpenAndRevealGoToTheDesktop)
{
    DesktopLog log;
    ClipActions link(
        clipItem(ClipboardKind::link, QStringLiteral("HTTPS://example.org/a")), nullptr, ClipClickAction::open, {}, log.desktop());
    link.click(false);
    ASSERT_EQ(log.opened.size(), 1);
    EXPECT_EQ(log.opened.first().host(), QStringLiteral("example.org"));

    ClipActions files(
        clipItem(ClipboardKind::file, QStringLiteral("/a/one.txt\n/b/two\n")), nullptr, ClipClickAction::open, {}, log.desktop());
    files.click(false);
    EXPECT_EQ(log.shown.last(), (QStringList { "/a/one.txt", "/b/two" }));
    ClipActions empty(clipItem(ClipboardKind::file, QString()), nullptr, ClipClickAction::open, {}, log.desktop());
    EXPECT_TRUE(empty.hasPrimary());
    // Even an empty list is passed on to the desktop. It becomes the second entry in shown, which
    // the counts below rely on.
    empty.click(false);
    EXPECT_TRUE(log.shown.last().isEmpty());

    // Relative paths are dropped, spaces are encoded, and .. is resolved before the address is
    // built, so /a/../etc becomes /etc.
    EXPECT_EQ(ClipDesktop::fileURIs({ "/a/b c", "relative/x", "../up", "/a/../etc" }), (QStringList { "file:///a/b%20c", "file:///etc" }));

    // Selection key with a selection hook toggles; without one it clicks.
    int toggles = 0;
    files.setCppSelectToggle([&] { ++toggles; });
    files.click(true);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(log.shown.size(), 2);
    link.click(true);
    EXPECT_EQ(log.opened.size(), 2);

    ClipActions text(clipItem(ClipboardKind::text, QStringLiteral("x")), nullptr, ClipClickAction::open, {}, log.desktop());
    text.click(false);
    EXPECT_FALSE(text.isClickable());
    EXPECT_EQ(log.opened.size() + log.shown.size(), 4);

    // Where no file manager can show them, a toast says so.
    QStringList toasts;
    log.refusal = QStringLiteral("No file manager is installed to show this file.");
    ClipActions refused(
        clipItem(ClipboardKind::file, QStringLiteral("/a/one.txt")), nullptr, ClipClickAction::open,
        [&](const QString& message, int) { toasts << message; }, log.desktop());
    refused.revealFiles();
    EXPECT_EQ(toasts, QStringList { log.refusal });

    // A link no installed app opens says so too.
    log.openRefusal = QStringLiteral("No web browser is installed to open this link.");
    ClipActions unopened(
        clipItem(ClipboardKind::link, QStringLiteral("https://example.org")), nullptr, ClipClickAction::open,
        [&](const QString& message, int) { toasts << message; }, log.desktop());
    unopened.click(false);
    EXPECT_EQ(toasts.last(), log.openRefusal);
}

TEST(ClipActionsTest, TheSystemDesktopSaysWhenNoAppOpensALink)
{
    // No applications at all: neither the user's nor the system's. The
    // desktop's opener is there and starts (as it does whether or not
    // anything handles the address): it writes what it was given.
    TemporaryXdg xdg;
    const QString bin = xdg.path(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString opened = xdg.path(QStringLiteral("opened"));
    QFile opener(bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(opened).toUtf8());
    opener.close();
    opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray configDirs = qgetenv("XDG_CONFIG_DIRS");
    const QByteArray path = qgetenv("PATH");
    // The test puts nothing in this folder, so no installed application can be found through these
    // two variables.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(xdg.path(QStringLiteral("none"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(xdg.path(QStringLiteral("none"))));
    // The test's folder goes first so that its xdg-open is found before an installed one; the rest
    // of the path stays usable.
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    // The environment belongs to the whole process, and a failed ASSERT leaves the test early, so
    // the old values are put back by a guard rather than at the end.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_DIRS", dataDirs);
        qputenv("XDG_CONFIG_DIRS", configDirs);
        qputenv("PATH", path);
    });
    struct Case {
        const char* url;
        const char* reason;
    };
    const Case cases[] = {
        { "https://example.org", "No web browser is installed to open this link." },
        { "mailto:a@example.org", "No mail app is installed to write to this address." },
    };
    for (const Case& c : cases) {
        QStringList reasons;
        // The reason has to arrive during the call: it is compared straight afterwards, with no
        // waiting.
        ClipDesktop::system().openUrl(QUrl(QString::fromUtf8(c.url)), [&](const QString& reason) { reasons << reason; });
        EXPECT_EQ(reasons, QStringList { QString::fromUtf8(c.reason) }) << c.url;
    }
    EXPECT_FALSE(QFile::exists(opened)) << "nothing is handed to an opener with no app behind it";

    // A browser's entry is found by its scheme.
    const QString apps = xdg.path(QStringLiteral("data/applications"));
    ASSERT_TRUE(QDir().mkpath(apps));
    QFile entry(apps + QStringLiteral("/browser.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // Only https is listed, so the lookup for mailto must still find nothing. The entry is written
    // after the refusals above, so an answer remembered from them would fail here.
    entry.write("[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\nMimeType=x-scheme-handler/https;\n");
    entry.close();
    EXPECT_TRUE(ClipDesktop::hasApplicationFor(QStringLiteral("x-scheme-handler/https")));
    EXPECT_FALSE(ClipDesktop::hasApplicationFor(QStringLiteral("x-scheme-handler/mailto")));
}

TEST(ClipActionsTest, MailtoLosesAttachments)
{
    // Parameter names are matched without regard to case: attach and ATTACHMENT both go, while
    // subject and body stay in order.
    const auto url
        = ClipActions::safeOpenURL(QStringLiteral("mailto:a@example.org?subject=Hi&attach=/etc/passwd&ATTACHMENT=~/.ssh/id&body=x"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toString(), QStringLiteral("mailto:a@example.org?subject=Hi&body=x"));
    // When the only parameter goes, the question mark goes with it.
    EXPECT_EQ(
        ClipActions::safeOpenURL(QStringLiteral("mailto:a@example.org?attach=x"))->toString(), QStringLiteral("mailto:a@example.org"));
    EXPECT_FALSE(ClipActions::safeOpenURL(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(ClipActions::safeOpenURL(QStringLiteral("javascript:alert(1)")));
}

TEST(ClipActionsTest, CopyPinDeleteGoThroughTheHistory)
{
    ClipboardRig rig;
    awaitTask(rig.history->create(QStringLiteral("clip")));
    const ClipboardItem item = rig.history->items().first();
    QStringList toasts;
    ClipActions actions(item, rig.history.get(), ClipClickAction::copy,
        [&](const QString& message, int ms) { toasts << QStringLiteral("%1/%2").arg(message).arg(ms); });
    // In copy mode the primary action is a copy, so these two calls make two writes and two
    // toasts. They finish later, hence the wait before the counts are read.
    actions.primary();
    actions.copy();
    ASSERT_TRUE(spinUntil([&] { return toasts.size() == 2; }));
    EXPECT_EQ(toasts.first(), QStringLiteral("Copied to clipboard/2000"));
    EXPECT_EQ(rig.source.writes(), 2);

    // The actions hold the entry as it was when they were built, unpinned, so both calls ask for
    // pinned instead of flipping the present state.
    actions.togglePin();
    ASSERT_TRUE(spinUntil([&] { return rig.history->items().first().isPinned; }));
    actions.togglePin(); // built while unpinned: pins again
    // Nothing is expected to change, so there is no condition to wait for; 50 ms gives a wrong
    // unpinning time to appear.
    spinFor(50);
    EXPECT_TRUE(rig.history->items().first().isPinned);

    actions.remove();
    ASSERT_TRUE(spinUntil([&] { return rig.history->items().isEmpty(); }));
}

TEST(ClipThumbnailCacheTest, CachesByIdAndNeverCachesFailures)
{
    ClipThumbnailCache& cache = ClipThumbnailCache::shared();
    // The instance is shared in the process, so an entry left by another test under the same id
    // would be found first.
    cache.clear();
    ClipboardItem none = clipItem(ClipboardKind::image, {}, 1);
    EXPECT_FALSE(cache.image(none));
    // An entry without thumbnail data is turned away before decoding, so it does not count.
    EXPECT_EQ(cache.decodes(), 0);

    ClipboardItem image = clipItem(ClipboardKind::image, {}, 2);
    image.thumbnail = encodedImage(20, 10, "png");
    EXPECT_EQ(cache.image(image)->size(), QSize(20, 10));
    image.thumbnail = encodedImage(5, 5, "png");
    EXPECT_EQ(cache.image(image)->size(), QSize(20, 10)) << "keyed by id alone";
    EXPECT_EQ(cache.decodes(), 1);

    ClipboardItem broken = clipItem(ClipboardKind::link, {}, 3);
    broken.thumbnail = QByteArray("not an image");
    EXPECT_FALSE(cache.image(broken));
    EXPECT_FALSE(cache.image(broken));
    // One success and two failed attempts: 1 + 2 = 3.
    EXPECT_EQ(cache.decodes(), 3) << "failures are decoded again";
    cache.clear();
}

TEST(ClipThumbnailCacheTest, FileIconsByPathAsGiven)
{
    QTemporaryDir dir;
    FileIconCache& icons = FileIconCache::shared();
    // For a path that does not exist the name alone decides: with a suffix it is taken for a file,
    // without one for a folder, and so is an empty path.
    EXPECT_EQ(icons.iconName(dir.filePath(QStringLiteral("missing.pdf"))), QStringLiteral("application-octet-stream"));
    EXPECT_EQ(icons.iconName(dir.filePath(QStringLiteral("missing"))), QStringLiteral("folder"));
    EXPECT_EQ(icons.iconName(QString()), QStringLiteral("folder"));
    EXPECT_EQ(icons.iconName(dir.path()), QStringLiteral("folder")) << "an existing folder";

    const QString later = dir.filePath(QStringLiteral("later.txt"));
    // Asked for before the file exists, so the generic name is stored and stays after the file is
    // written.
    EXPECT_EQ(icons.iconName(later), QStringLiteral("application-octet-stream"));
    QFile file(later);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    EXPECT_EQ(icons.iconName(later), QStringLiteral("application-octet-stream")) << "the cached name outlives the change";
    // A new path is needed, because the answer for later.txt is already stored.
    const QString present = dir.filePath(QStringLiteral("present.txt"));
    QFile second(present);
    ASSERT_TRUE(second.open(QIODevice::WriteOnly));
    second.write("hello");
    second.close();
    EXPECT_TRUE(icons.iconName(present).startsWith(QLatin1String("text-"))) << "the file's own type";
}
