/*
 * Tests the tray item in three layers: the menu as a plain table of entries, the live
 * NotchStatusItem with its QMenu, and the drawn badge. The fixture holds real settings, navigation
 * and release-notes objects, but opening the window, the notch and the login service are counters
 * and stubs, so a test changes a shared object and reads the effect off the item. Changes to the
 * switch or the quiet version may reach the item through the event loop, so the tests spin until
 * they show. Menus are flattened to lists of lines, which makes one comparison cover order,
 * nesting and separators.
 */
#include "App/MainWindowOpener.h"
#include "App/NotchStatusItem.h"
#include "App/StatusMenuModel.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/ApplicationQuit.h"
#include "Platform/Autostart/LoginItemService.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QImage>
#include <QMenu>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The menu as lines: "-" for a separator, "> " before a submenu's entries.
QStringList menuLines(const QList<StatusMenuEntry>& entries, const QString& indent = {})
{
    QStringList lines;
    for (const StatusMenuEntry& entry : entries) {
        if (entry.kind == StatusMenuEntry::Kind::separator) {
            lines << indent + QStringLiteral("-");
            continue;
        }
        QString line = indent + entry.title;
        // An entry without a shortcut gets no brackets at all. PortableText keeps the expected
        // strings the same on every platform and in every language, as in "Quit Vantle [Ctrl+Q]".
        if (!entry.shortcut.isEmpty())
            line += QStringLiteral(" [") + entry.shortcut.toString(QKeySequence::PortableText) + QStringLiteral("]");
        lines << line;
        // A leaf has no children and adds nothing here. Each level adds one more "> ", so an entry
        // two levels down would start with "> > ".
        lines << menuLines(entry.children, indent + QStringLiteral("> "));
    }
    return lines;
}

// The same form read from the live menu, but without shortcuts: "Settings…" here is "Settings…
// [Ctrl+,]" in menuLines. Expected lists for the two can't be swapped.
QStringList qmenuLines(const QMenu& menu, const QString& indent = {})
{
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines << indent + QStringLiteral("-");
            continue;
        }
        lines << indent + action->text();
        // A plain entry has a null menu; only a submenu is followed.
        if (action->menu())
            lines << qmenuLines(*action->menu(), indent + QStringLiteral("> "));
    }
    return lines;
}

// Reports the login item as off and ignores both switches, so a GeneralSettingsStore can be built
// without changing what starts at login on the machine that runs the tests.
class NoLoginItem : public LoginItemService
{
public:
    [[nodiscard]] bool isEnabled() const override { return false; }
    void enable() override { }
    void disable() override { }
};

} // namespace

TEST(StatusMenuTable, EntriesFollowTheQuietVersionAndTheNotch)
{
    // Both lists are shared by the rows below. The tail brings its own leading separator, so a row
    // must not add one before it.
    const QStringList tail { "-", "Settings… [Ctrl+,]", "Quit Vantle [Ctrl+Q]" };
    const QStringList quickAdd { "Quick Add", "> New Event", "> New Reminder", "> New Note" };
    struct Case {
        std::optional<QString> version;
        bool notch;
        QStringList lines;
    };
    // All four pairs of version and notch. A version puts its title and a separator in front, the
    // notch puts Quick Add between "Open Vantle" and the tail, and neither changes what the other
    // adds.
    const Case cases[] = {
        { std::nullopt, false, QStringList { "Open Vantle" } + tail },
        { std::nullopt, true, QStringList { "Open Vantle" } + quickAdd + tail },
        { QStringLiteral("2.4.0"), false, QStringList { "What's New in 2.4.0", "-", "Open Vantle" } + tail },
        { QStringLiteral("2.4.0"), true, QStringList { "What's New in 2.4.0", "-", "Open Vantle" } + quickAdd + tail },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version.value_or(QStringLiteral("none")).toStdString() << " " << c.notch);
        EXPECT_EQ(menuLines(StatusMenuModel(c.version, c.notch).entries()), c.lines);
    }
    // Shown as plain text, and never longer than 32 characters of version.
    EXPECT_EQ(StatusMenuModel::whatsNewTitle(QStringLiteral("R&D")), QStringLiteral("What's New in R&&D"));
    EXPECT_EQ(
        StatusMenuModel::whatsNewTitle(QString(40, QLatin1Char('9'))), QStringLiteral("What's New in ") + QString(32, QLatin1Char('9')));
    // The emoji takes two UTF-16 units, so this string is 33 units long and a plain cut at 32
    // would leave half a surrogate pair. The whole character has to go, which leaves the 31
    // digits.
    const QString emoji = QString(31, QLatin1Char('1')) + QStringLiteral("😀");
    EXPECT_EQ(StatusMenuModel::whatsNewTitle(emoji), QStringLiteral("What's New in ") + QString(31, QLatin1Char('1')));
}

// Members are built in this order and destroyed in reverse: defaults needs the path from xdg, and
// settings needs defaults. Each test makes its NotchStatusItem as a local, so the item goes before
// the objects it was given.
class StatusItemTest : public ::testing::Test
{
protected:
    StatusItemTest()
    {
        opener.setOpenWindowAction([this](const QString&) { ++opened; });
        opener.setNavigation(&navigation);
        // Reads the field at each call, so a test can flip notchEnabled after the item has been
        // built.
        notch.isEnabled = [this] { return notchEnabled; };
        notch.quickAdd = [this](QuickAddKind kind) { quickAdds << kind; };
    }

    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    GeneralSettingsStore settings { defaults, std::make_shared<NoLoginItem>() };
    MainWindowOpener opener;
    NavigationModel navigation;
    WhatsNewCenter whatsNew;
    NotchStatusItem::Notch notch;
    bool notchEnabled = true;
    int opened = 0;
    QList<QuickAddKind> quickAdds;
};

TEST_F(StatusItemTest, TheItemExistsExactlyWhileTheSwitchIsOnAndKeepsTheDot)
{
    // Switched off before the item is built, so this covers starting hidden and not only being
    // hidden later.
    settings.setShowMenuBarIcon(false);
    NotchStatusItem item(settings, notch, opener, whatsNew);
    EXPECT_FALSE(item.hasItem());
    // Set while hidden: no dot until the item is shown, then at once.
    whatsNew.setQuietVersion(QStringLiteral("2.4.0"));
    // Gives queued updates a turn, so that a dot which came late would be caught here.
    test::spinFor(0);
    EXPECT_FALSE(item.hasBadge());
    settings.setShowMenuBarIcon(true);
    // An assertion, because the tray icon is dereferenced just below.
    ASSERT_TRUE(test::spinUntil([&] { return item.hasItem(); }));
    EXPECT_TRUE(item.hasBadge());
    EXPECT_EQ(item.trayIcon()->toolTip(), QStringLiteral("Vantle"));
    EXPECT_EQ(item.trayIcon()->contextMenu(), item.menu());

    // The quiet version stays set through this round, so the dot must come back without being set
    // again.
    settings.setShowMenuBarIcon(false);
    ASSERT_TRUE(test::spinUntil([&] { return !item.hasItem(); }));
    settings.setShowMenuBarIcon(true);
    ASSERT_TRUE(test::spinUntil([&] { return item.hasItem(); }));
    EXPECT_TRUE(item.hasBadge());

    // The switch is still on: clearing the version alone has to remove the dot.
    whatsNew.setQuietVersion(std::nullopt);
    ASSERT_TRUE(test::spinUntil([&] { return !item.hasBadge(); }));
}

TEST_F(StatusItemTest, ClicksOpenTheWindowAndTheMenuActs)
{
    NotchStatusItem item(settings, notch, opener, whatsNew);
    int quits = 0;
    item.setQuitAction([&] { ++quits; });
    // Opening from the tray clears the selection; one is set here so that the check for an empty
    // one proves something.
    navigation.setSection(SidebarSection::notes);
    navigation.setSelection(ItemSelection::reminder(ReminderID { QStringLiteral("r-1"), std::nullopt }));

    item.handleActivation(QSystemTrayIcon::Trigger);
    item.handleActivation(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(navigation.selection().has_value());
    // Context is the request for the menu, so the count must stay at the 2 from the clicks before.
    item.handleActivation(QSystemTrayIcon::Context);
    EXPECT_EQ(opened, 2);

    EXPECT_EQ(qmenuLines(*item.menu()),
        (QStringList { "Open Vantle", "Quick Add", "> New Event", "> New Reminder", "> New Note", "-", "Settings…", "Quit Vantle" }));
    // The What's New entry opens the window and the notice, which clears it.
    whatsNew.openQuietNotice = [this] { whatsNew.setQuietVersion(std::nullopt); };
    whatsNew.setQuietVersion(QStringLiteral("2.4.0"));
    // The menu is updated after the version changes, perhaps not at once. Triggering the first
    // entry too early would hit "Open Vantle", which also raises the opened count.
    ASSERT_TRUE(test::spinUntil([&] { return item.menu()->actions().constFirst()->text() == QStringLiteral("What's New in 2.4.0"); }));
    item.menu()->actions().constFirst()->trigger();
    EXPECT_EQ(opened, 3);
    EXPECT_FALSE(whatsNew.quietVersion().has_value());

    // Reads the menu anew at each call, at the top level and one submenu down, so no action is
    // kept across a rebuild. A label that matches nothing is silently passed over, so the checks
    // of the effects are what show that the entry existed.
    const auto trigger = [&](const QString& text) {
        for (QAction* action : item.menu()->actions()) {
            if (action->text() == text)
                action->trigger();
            if (action->menu())
                for (QAction* inner : action->menu()->actions())
                    if (inner->text() == text)
                        inner->trigger();
        }
    };
    trigger(QStringLiteral("New Reminder"));
    trigger(QStringLiteral("New Note"));
    EXPECT_EQ(quickAdds, (QList<QuickAddKind> { QuickAddKind::reminder, QuickAddKind::note }));
    trigger(QStringLiteral("Settings…"));
    EXPECT_EQ(navigation.section(), SidebarSection::settings);
    trigger(QStringLiteral("Quit Vantle"));
    EXPECT_EQ(quits, 1);

    // The notch switched off: the menu loses Quick Add when it is rebuilt.
    notchEnabled = false;
    // Emitted by hand to stand for the menu being opened, without showing a popup. The rebuild has
    // to be done by the time the signal returns, as the next line reads the menu directly.
    emit item.menu()->aboutToShow();
    EXPECT_FALSE(qmenuLines(*item.menu()).contains(QStringLiteral("Quick Add")));
}

TEST(StatusItemIcon, TheDotSitsInTheTopRightCornerOfEverySize)
{
    const QColor highlight(0x30, 0x8c, 0xf0);
    // The base icon is empty, so any opaque pixel in the result belongs to the dot.
    const QIcon icon = NotchStatusItem::badged(QIcon(), highlight);
    for (const int size : NotchStatusItem::kIconSizes) {
        SCOPED_TRACE(size);
        // A ratio of 1.0 makes one pixel of the image one unit of the size, so the coordinates
        // below hold on scaled screens too.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        // The dot spans x = size-7 … size-2 and y = 1 … 6.
        EXPECT_EQ(QColor(image.pixel(size - 4, 4)), highlight);
        // The four probes lie outside the dot to the right, above, below and to the left. For a
        // size of 22 the dot covers x 15 to 20 and y 1 to 6, and the probes are (21, 3), (18, 0),
        // (18, 8) and (13, 4).
        EXPECT_EQ(qAlpha(image.pixel(size - 1, 3)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 4, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 4, 8)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 9, 4)), 0);
    }
}

// Without an action of its own, the menu's Quit takes the application's one
// way out (which lets open note editors write first), not a bare end of the
// event loop.
TEST_F(StatusItemTest, QuitTakesTheApplicationsOneWayOut)
{
    NotchStatusItem item(settings, notch, opener, whatsNew);
    int quits = 0;
    // Set after the item was built, so the item must look the path up when Quit is chosen and not
    // keep an earlier one.
    ApplicationQuit::setPath([&] { ++quits; });
    for (QAction* action : item.menu()->actions()) {
        if (action->text() == QStringLiteral("Quit Vantle"))
            action->trigger();
    }
    // Cleared before the test returns, since the lambda refers to the local counter and must not
    // be called after it is gone.
    ApplicationQuit::setPath({});
    EXPECT_EQ(quits, 1);
}
