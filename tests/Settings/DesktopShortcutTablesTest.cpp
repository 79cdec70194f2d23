/*
 * Checks how the shortcut tables of GNOME and KDE are read into one common shortcut type. Two
 * parsers are tested on fixed text, including malformed input, which must yield nothing instead of
 * failing. The readers of the live desktop settings are then run in a temporary environment.
 */
#include "Platform/GlobalShortcuts/DesktopShortcutTables.h"
#include "SettingsTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::keys;

TEST(DesktopShortcutTables, ReadsGnomeAccelerators)
{
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // Several spellings lead to one modifier: Primary, Control and Ctrl give Control, while Super
    // and Mod4 give Meta. A modifier alone, an unclosed bracket and an unknown modifier or key
    // name are rejected as a whole, not read in part.
    const QList<std::pair<const char*, std::optional<GlobalShortcut>>> cases {
        { "<Primary><Alt>t", keys(Qt::Key_T, ctrlAlt) },
        { "<Control><Alt>Delete", keys(Qt::Key_Delete, ctrlAlt) },
        { "<Super>Left", keys(Qt::Key_Left, Qt::MetaModifier) },
        { "<Shift><Super>Page_Up", keys(Qt::Key_PageUp, Qt::ShiftModifier | Qt::MetaModifier) },
        { "<Alt>F4", keys(Qt::Key_F4, Qt::AltModifier) },
        { "<Super>space", keys(Qt::Key_Space, Qt::MetaModifier) },
        { "<Alt>Above_Tab", keys(Qt::Key_QuoteLeft, Qt::AltModifier) },
        { "<Mod4>1", keys(Qt::Key_1, Qt::MetaModifier) },
        { "Print", keys(Qt::Key_Print) },
        { "<Ctrl>comma", keys(Qt::Key_Comma, Qt::ControlModifier) },
        { "disabled", std::nullopt },
        { "", std::nullopt },
        { "<Super>", std::nullopt },
        { "<Primary><Alt", std::nullopt },
        { "<Unknown>x", std::nullopt },
        { "XF86AudioPlay", std::nullopt },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DesktopShortcutTables::parseGnomeAccelerator(QString::fromUtf8(text)), expected) << text;
}

TEST(DesktopShortcutTables, ReadsTheActiveKeysOfKdeEntries)
{
    // This is a raw string, so the \t and \, inside it reach the parser as a backslash and a
    // letter or comma. Unescaping them is the parser's work.
    const QByteArray file = R"([kwin]
_k_friendly_name=KWin
Show Desktop=Meta+D,Meta+D,Peek at Desktop
Switch to Desktop 2=none,Ctrl+F2,Switch to Desktop 2
Window Close=Alt+F4\tCtrl+Alt+W,Alt+F4,Close Window
Empty=,Meta+E,Nothing active
Comma action=Ctrl+\,,none,An escaped comma
Broken line without equals
Only one field=Meta+Q

[org.kde.konsole.desktop]
# a comment
NewTab=Ctrl+Alt+T,none,Open a Konsole tab
Garbage=Ctrl+Alt+Nonsense+Keys,none,Unparsable
)";
    // Only the first field counts: "none" and an empty field add nothing, although their defaults
    // hold keys. Window Close gives two shortcuts, split at its escaped tab. The escaped comma
    // belongs to the first field and does not end it.
    const QList<GlobalShortcut> expected {
        keys(Qt::Key_D, Qt::MetaModifier),
        keys(Qt::Key_F4, Qt::AltModifier),
        keys(Qt::Key_W, Qt::ControlModifier | Qt::AltModifier),
        keys(Qt::Key_Comma, Qt::ControlModifier),
        keys(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier),
    };
    EXPECT_EQ(DesktopShortcutTables::parseKdeGlobalShortcuts(file), expected);
    EXPECT_TRUE(DesktopShortcutTables::parseKdeGlobalShortcuts(QByteArray()).isEmpty());
    // The length is passed explicitly. The input has invalid UTF-8 for a name and ends in a lone
    // backslash, an escape with nothing after it.
    EXPECT_TRUE(DesktopShortcutTables::parseKdeGlobalShortcuts(QByteArray("\xff\xfe=\\", 4)).isEmpty());
}

TEST(DesktopShortcutTables, MissingTablesReadAsEmpty)
{
    test::TemporaryXdg xdg;
    EXPECT_TRUE(DesktopShortcutTables::readKdeShortcuts().isEmpty());
    // Schemas that are not installed are skipped, never aborting.
    const QList<GlobalShortcut> gnome = DesktopShortcutTables::readGnomeShortcuts();
    // The list depends on the schemas of the machine, so only the validity of its entries can be
    // checked, and an empty list passes.
    for (const GlobalShortcut& shortcut : gnome)
        EXPECT_TRUE(shortcut.isValid());
}
