/*
 * Checks that a key combination survives being stored as text, and that the registry keeps
 * shortcuts in the preferences under a "hotkeys." prefix. The registry writes through
 * UserDefaults, so a second store opened on the same file sees the same shortcut. Stored text that
 * cannot be read counts as no shortcut.
 */
#include "Platform/GlobalShortcuts/GlobalShortcut.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/UserDefaults.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

TEST(GlobalShortcutText, RoundTripsAndRefusesWhatIsNoShortcut)
{
    const GlobalShortcut shortcut { Qt::Key_K, Qt::ControlModifier | Qt::AltModifier };
    // Qt's own values in decimal: K is 75, and Control 67108864 plus Alt 134217728 gives
    // 201326592.
    EXPECT_EQ(shortcut.toStoredText(), QStringLiteral(R"({"key":75,"modifiers":201326592})"));
    EXPECT_EQ(GlobalShortcut::fromStoredText(shortcut.toStoredText()), shortcut);

    // Both fields must be present and be numbers in range, and the key must be positive and not
    // itself a modifier.
    const char* refused[] = {
        "",
        "[]",
        R"({"key":75})",
        R"({"key":"K","modifiers":0})",
        R"({"key":0,"modifiers":0})",
        R"({"key":16777249,"modifiers":67108864})", // Control alone
        R"({"key":75,"modifiers":536870912})", // the keypad flag
        R"({"key":-5,"modifiers":0})",
        R"({"key":75,"modifiers":1e99})",
    };
    for (const char* text : refused)
        EXPECT_FALSE(GlobalShortcut::fromStoredText(QString::fromLatin1(text))) << text;
}

TEST(GlobalShortcutStore, KeepsShortcutsUnderTheirNameAndRemoveDeletesTheKey)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    GlobalShortcutRegistry registry(defaults, std::make_unique<NullGlobalShortcutBackend>());
    EXPECT_FALSE(registry.shortcut(QStringLiteral("toggleNotch")));
    registry.setShortcut(QStringLiteral("toggleNotch"), { Qt::Key_Space, Qt::MetaModifier });
    EXPECT_TRUE(defaults.contains(QStringLiteral("hotkeys.toggleNotch")));
    // A new store reads the file from disk, which shows that setShortcut has already saved it.
    // Looking up a shortcut needs no backend.
    UserDefaults reread(xdg.path(QStringLiteral("preferences.json")));
    EXPECT_EQ(GlobalShortcutRegistry(reread, nullptr).shortcut(QStringLiteral("toggleNotch")),
        (GlobalShortcut { Qt::Key_Space, Qt::MetaModifier }));
    registry.removeShortcut(QStringLiteral("toggleNotch"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("hotkeys.toggleNotch")));
    defaults.setString(QStringLiteral("hotkeys.toggleNotch"), QStringLiteral("garbage"));
    EXPECT_FALSE(registry.shortcut(QStringLiteral("toggleNotch")));
}

} // namespace
} // namespace vantle
