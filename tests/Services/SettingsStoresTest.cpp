/*
 * Checks what the general and notch settings stores read from a preferences file and when they
 * write to it. Setting a value that already holds writes nothing and sends no signal, so an absent
 * key shows that a default was left alone. Launch at login follows the autostart entry on disk
 * rather than a preference. The visible notch tabs go through a migration that relies on two
 * helper keys, so tests that cover it store their values before they build the store.
 */
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "Platform/Autostart/LoginItemService.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

class SettingsStoresTest : public ::testing::Test
{
protected:
    // Declared before defaults, whose path is built from this folder's root.
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.root() + QStringLiteral("/preferences.json") };

    // A missing value gives an empty list, so a comparison cannot tell an absent key from a stored
    // empty array. The elements must be strings, because get<std::string>() throws on any other
    // JSON type.
    [[nodiscard]] QStringList storedStrings(const QString& key) const
    {
        QStringList strings;
        for (const auto& element : defaults.arrayValue(key).value.value_or(nlohmann::json::array()))
            strings << QString::fromStdString(element.get<std::string>());
        return strings;
    }
    void storeStrings(const QString& key, const QStringList& strings)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const QString& s : strings)
            array.push_back(s.toStdString());
        defaults.setValue(key, array);
    }
};

// The order counts as well as the names: lists are compared element by element, and this is the
// canonical order that setVisible restores.
const QStringList kNotchTabsAll { "calendar", "reminders", "notes", "clipboard", "focus" };

} // namespace

TEST_F(SettingsStoresTest, GeneralDefaultsAndWritesOnlyOnChange)
{
    GeneralSettingsStore store(defaults, std::make_shared<AutostartLoginItem>(QStringLiteral("/usr/bin/vantle")));
    EXPECT_TRUE(store.showDockIcon());
    EXPECT_TRUE(store.showMenuBarIcon());
    EXPECT_FALSE(store.launchAtLogin());
    // Reading a default does not store it.
    EXPECT_FALSE(defaults.contains(QStringLiteral("general.showDockIcon")));

    QSignalSpy dock(&store, &GeneralSettingsStore::showDockIconChanged);
    // True is already the value in force by default, so this has to be a no-op: no signal and no
    // key.
    store.setShowDockIcon(true);
    EXPECT_EQ(dock.count(), 0);
    EXPECT_FALSE(defaults.contains(QStringLiteral("general.showDockIcon")));

    // Both can be off together.
    store.setShowDockIcon(false);
    store.setShowMenuBarIcon(false);
    EXPECT_EQ(dock.count(), 1);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("general.showDockIcon")).value, false);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("general.showMenuBarIcon")).value, false);
    // A second store on the same defaults shows that the values were stored and not just kept in
    // the first store. Launch at login is not used here, so no login item is given.
    GeneralSettingsStore again(defaults, nullptr);
    EXPECT_FALSE(again.showDockIcon());
    EXPECT_FALSE(again.showMenuBarIcon());
}

TEST_F(SettingsStoresTest, LaunchAtLoginFollowsTheEntryAndFailuresSwitchBack)
{
    // Shared with the stores, so that the test can ask the same item where its entry lies.
    auto item = std::make_shared<AutostartLoginItem>(QStringLiteral("/opt/My Apps/vantle"));
    GeneralSettingsStore store(defaults, item);
    QSignalSpy launch(&store, &GeneralSettingsStore::launchAtLoginChanged);

    store.setLaunchAtLogin(true);
    EXPECT_TRUE(store.launchAtLogin());
    EXPECT_TRUE(QFileInfo::exists(item->filePath()));
    EXPECT_TRUE(store.launchAtLoginError().isEmpty());
    // A new store over the same item also reports true, so the state is read from the entry and
    // not remembered by the store that set it.
    EXPECT_TRUE(GeneralSettingsStore(defaults, item).launchAtLogin());

    store.setLaunchAtLogin(false);
    EXPECT_FALSE(QFileInfo::exists(item->filePath()));
    // One signal for switching on and one for switching off.
    EXPECT_EQ(launch.count(), 2);

    // A file where the autostart folder belongs makes every change fail.
    const QString blocked = xdg.root() + QStringLiteral("/blocked");
    {
        // The inner block closes the file before the login item meets it.
        QFile file(blocked);
        // An assert rather than an expect, because without this file the change below could
        // succeed and the failure checks would mean nothing.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The entry's path lies beneath a regular file, so its folder can be neither created nor
    // opened.
    auto failing = std::make_shared<AutostartLoginItem>(QStringLiteral("/usr/bin/vantle"), blocked + QStringLiteral("/entry.desktop"));
    GeneralSettingsStore broken(defaults, failing);
    QSignalSpy brokenLaunch(&broken, &GeneralSettingsStore::launchAtLoginChanged);
    QSignalSpy error(&broken, &GeneralSettingsStore::launchAtLoginErrorChanged);
    broken.setLaunchAtLogin(true);
    EXPECT_FALSE(broken.launchAtLogin());
    // The text has to name the path, so that the user can tell what is in the way.
    EXPECT_TRUE(broken.launchAtLoginError().contains(blocked)) << broken.launchAtLoginError().toStdString();
    EXPECT_EQ(brokenLaunch.count(), 2); // on, then back
    EXPECT_EQ(error.count(), 1);
    // Neither the attempt nor the switch back leaves a preference behind.
    EXPECT_FALSE(defaults.contains(QStringLiteral("general.launchAtLogin")));

    // The next successful change clears the text.
    QFile::remove(blocked);
    // The same store recovers with no rebuild: once the blocking file is gone, the folder can be
    // made and the entry written.
    broken.setLaunchAtLogin(true);
    EXPECT_TRUE(broken.launchAtLogin());
    EXPECT_TRUE(broken.launchAtLoginError().isEmpty());
}

TEST_F(SettingsStoresTest, NotchFirstStartWritesOnlyTheMigrationKeys)
{
    NotchSettingsStore store(defaults);
    EXPECT_TRUE(store.isEnabled());
    EXPECT_EQ(store.hoverDelayMilliseconds(), 150.0);
    EXPECT_FALSE(store.showInFullScreen());
    EXPECT_TRUE(store.hidesFromScreenCapture());
    EXPECT_EQ(store.visibleTabs(), kNotchTabsAll);
    EXPECT_EQ(store.panelSize(), QStringLiteral("standard"));
    // The visible tabs are not among the keys, so a user who never changed them keeps following
    // the default. The known tabs are recorded so that a later start can tell a newly added tab
    // from one the user has hidden.
    EXPECT_EQ(defaults.keys(), (QStringList { "notch.knownTabs", "notch.placedClipboardBeforeFocus" }));
    EXPECT_EQ(storedStrings(QStringLiteral("notch.knownTabs")), kNotchTabsAll);
}

TEST_F(SettingsStoresTest, NotchTabMigration)
{
    // An unset stored or known leaves its key absent, which differs from an empty list. A false
    // placed also leaves its key absent. The written flag speaks of notch.visibleTabs alone, not
    // of the helper keys.
    struct Case {
        const char* name;
        std::optional<QStringList> stored;
        std::optional<QStringList> known;
        bool placed;
        QStringList expected;
        bool written;
    };
    // In the first row no known tabs are recorded, so clipboard and focus count as new and join
    // the three stored ones. In the second the flag is absent, so clipboard moves ahead of focus
    // and the result is stored; with the flag set, the third row keeps the same list as it is.
    // When no usable name is left, all tabs are shown but the stored list is not rewritten.
    const Case cases[] = {
        { "old build's tabs gain the new ones", QStringList { "calendar", "reminders", "notes" }, std::nullopt, true, kNotchTabsAll, true },
        { "clipboard moves before focus once", QStringList { "calendar", "focus", "clipboard" }, kNotchTabsAll, false,
            { "calendar", "clipboard", "focus" }, true },
        { "after the move, the order is the user's", QStringList { "calendar", "focus", "clipboard" }, kNotchTabsAll, true,
            { "calendar", "focus", "clipboard" }, false },
        { "a hidden known tab stays hidden", QStringList { "calendar", "notes" }, kNotchTabsAll, true, { "calendar", "notes" }, false },
        { "unknown names only", QStringList { "weather", "mail" }, kNotchTabsAll, true, kNotchTabsAll, false },
        { "empty list", QStringList {}, kNotchTabsAll, true, kNotchTabsAll, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder and preferences of its own for each case, so helper keys written by one
        // migration cannot affect the next.
        test::TemporaryXdg folder;
        UserDefaults fresh(folder.root() + QStringLiteral("/p.json"));
        // True for an empty list too, which is then stored as an empty array.
        if (c.stored) {
            nlohmann::json array = nlohmann::json::array();
            for (const QString& s : *c.stored)
                array.push_back(s.toStdString());
            fresh.setValue(QStringLiteral("notch.visibleTabs"), array);
        }
        if (c.known) {
            nlohmann::json array = nlohmann::json::array();
            for (const QString& s : *c.known)
                array.push_back(s.toStdString());
            fresh.setValue(QStringLiteral("notch.knownTabs"), array);
        }
        if (c.placed)
            fresh.setBool(QStringLiteral("notch.placedClipboardBeforeFocus"), true);
        // Must be read before the store is built, since the migration may replace it.
        const nlohmann::json before = fresh.value(QStringLiteral("notch.visibleTabs"));
        NotchSettingsStore store(fresh);
        EXPECT_EQ(store.visibleTabs(), c.expected);
        // Compares content, so a rewrite with an equal list would go unnoticed.
        EXPECT_EQ(fresh.value(QStringLiteral("notch.visibleTabs")) != before, c.written);
        // The flag ends up set even when nothing had to move, which is what limits the move to one
        // time.
        EXPECT_EQ(fresh.boolValue(QStringLiteral("notch.placedClipboardBeforeFocus")).value, true);
    }

    // Not an array of strings at all.
    defaults.setValue(QStringLiteral("notch.visibleTabs"), nlohmann::json::array({ "calendar", 3 }));
    // One element of the wrong type discards the whole array: all tabs are shown, not calendar
    // alone.
    EXPECT_EQ(NotchSettingsStore(defaults).visibleTabs(), kNotchTabsAll);
}

TEST_F(SettingsStoresTest, NotchValuesAreReadAsStored)
{
    // Zero is a real stored value and must not be taken for a missing one, which would give the
    // default of 150.
    defaults.setDouble(QStringLiteral("notch.hoverDelayMilliseconds"), 0);
    // An unknown size name falls back to standard, and the string stored for the boolean below
    // falls back to its default, true.
    defaults.setString(QStringLiteral("notch.panelSize"), QStringLiteral("huge"));
    defaults.setString(QStringLiteral("notch.enabled"), QStringLiteral("yes"));
    NotchSettingsStore store(defaults);
    EXPECT_EQ(store.hoverDelayMilliseconds(), 0.0);
    EXPECT_EQ(store.panelSize(), QStringLiteral("standard"));
    EXPECT_TRUE(store.isEnabled());

    defaults.setDouble(QStringLiteral("notch.hoverDelayMilliseconds"), 1234.5);
    defaults.setString(QStringLiteral("notch.panelSize"), QStringLiteral("large"));
    NotchSettingsStore later(defaults);
    // The value comes back with its fraction, neither rounded nor limited.
    EXPECT_EQ(later.hoverDelayMilliseconds(), 1234.5);
    EXPECT_EQ(later.panelSize(), QStringLiteral("large"));
}

TEST_F(SettingsStoresTest, NotchSettersWriteOnlyOnChange)
{
    NotchSettingsStore store(defaults);
    QSignalSpy enabled(&store, &NotchSettingsStore::isEnabledChanged);
    QSignalSpy delay(&store, &NotchSettingsStore::hoverDelayMillisecondsChanged);
    // These four calls repeat the defaults, so none of them may store a key or send a signal.
    store.setEnabled(true);
    store.setHoverDelayMilliseconds(150.0);
    store.setPanelSize(QStringLiteral("standard"));
    store.setHidesFromScreenCapture(true);
    // Counts cannot be negative, so a sum of zero means that neither signal was sent.
    EXPECT_EQ(enabled.count() + delay.count(), 0);
    EXPECT_FALSE(defaults.contains(QStringLiteral("notch.enabled")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("notch.panelSize")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("notch.hidesFromScreenCapture")));

    store.setEnabled(false);
    store.setHoverDelayMilliseconds(300);
    store.setPanelSize(QStringLiteral("compact"));
    store.setHidesFromScreenCapture(false);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("notch.enabled")).value, false);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("notch.hoverDelayMilliseconds")).value, 300.0);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("notch.panelSize")).value, QStringLiteral("compact"));
    EXPECT_EQ(defaults.boolValue(QStringLiteral("notch.hidesFromScreenCapture")).value, false);
}

TEST_F(SettingsStoresTest, NotchSetVisible)
{
    NotchSettingsStore store(defaults);
    // Setting the whole list keeps the caller's order, here with focus first.
    store.setVisibleTabs({ "focus", "calendar" });
    EXPECT_EQ(storedStrings(QStringLiteral("notch.visibleTabs")), (QStringList { "focus", "calendar" }));

    // Showing a tab restores the canonical order.
    store.setVisible(QStringLiteral("notes"), true);
    // Adding notes to focus, calendar does not append it: the three are sorted into canonical
    // order, and focus moves to the end.
    EXPECT_EQ(store.visibleTabs(), (QStringList { "calendar", "notes", "focus" }));

    // Hiding a tab that is not shown writes nothing.
    defaults.remove(QStringLiteral("notch.visibleTabs"));
    // The key was removed behind the store's back, but the store still holds calendar, notes,
    // focus. Notes is therefore already shown and clipboard already hidden, and any write by the
    // next two calls would bring the key back.
    QSignalSpy tabs(&store, &NotchSettingsStore::visibleTabsChanged);
    store.setVisible(QStringLiteral("clipboard"), false);
    store.setVisible(QStringLiteral("notes"), true);
    EXPECT_EQ(tabs.count(), 0);
    EXPECT_FALSE(defaults.contains(QStringLiteral("notch.visibleTabs")));

    // The last visible tab cannot be hidden.
    store.setVisible(QStringLiteral("calendar"), false);
    store.setVisible(QStringLiteral("notes"), false);
    EXPECT_EQ(store.visibleTabs(), (QStringList { "focus" }));
    // Refused, because it would leave no tab at all. Both the store and the stored list keep
    // focus.
    store.setVisible(QStringLiteral("focus"), false);
    EXPECT_EQ(store.visibleTabs(), (QStringList { "focus" }));
    EXPECT_EQ(storedStrings(QStringLiteral("notch.visibleTabs")), (QStringList { "focus" }));
}
