/*
 * Checks which combinations HotkeyValidator::conflict() refuses for a hotkey, and the texts shown
 * for a refusal. The validator gets the pressed combination, the name being recorded, the list of
 * hotkeys and a set of callbacks that report shortcuts already in use. sources() supplies those
 * callbacks with fixed answers, some of them overlapping on purpose so that the order of the
 * checks shows in the result. The remaining tests cover callbacks that change or are absent, the
 * messages and the display texts.
 */
#include "FeatureUI/Settings/HotkeyValidator.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::keys;

namespace {

using Kind = HotkeyConflict::Kind;

// One row of the table test. An empty expected value means the combination is accepted, and the
// text in what is printed when the row fails.
struct ValidatorCase {
    const char* what;
    GlobalShortcut pressed;
    std::optional<HotkeyConflict> expected;
};

const QString kToggle = QStringLiteral("toggleNotch");
const QString kOther = QStringLiteral("other");
const QString kThird = QStringLiteral("third");

// Toggle notch holds Ctrl+Alt+K; "Other" and "Third" both hold Ctrl+Alt+O.
// The menu has Ctrl+N, Ctrl+Shift+N and Ctrl+Alt+M; the desktop's trial grab
// refuses Ctrl+Alt+T and its tables hold Super+L and Ctrl+Alt+M.
HotkeyConflictSources sources()
{
    HotkeyConflictSources s;
    s.shortcutOf = [](const QString& name) -> std::optional<GlobalShortcut> {
        if (name == kToggle)
            return keys(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        // Two names share one combination, so the result depends on which comes first in kHotkeys.
        if (name == kOther || name == kThird)
            return keys(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        return std::nullopt;
    };
    // The last command has an empty key sequence. It must match no combination, or the rows that
    // expect acceptance would fail on it.
    s.menuCommands = [] {
        return QList<MenuCommandKeys> {
            { QStringLiteral("New Event"), QKeySequence(QStringLiteral("Ctrl+N")) },
            { QStringLiteral("New Reminder"), QKeySequence(QStringLiteral("Ctrl+Shift+N")) },
            { QStringLiteral("Meeting Note"), QKeySequence(QStringLiteral("Ctrl+Alt+M")) },
            { QStringLiteral("Without keys"), QKeySequence() },
        };
    };
    // Grants every combination except Ctrl+Alt+T, which appears in no other source, so a desktop
    // conflict on it can only come from here.
    s.probe = [](const GlobalShortcut& shortcut) {
        return shortcut == keys(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier) ? GlobalShortcutBackend::Grab::taken
                                                                                  : GlobalShortcutBackend::Grab::grabbed;
    };
    // Ctrl+Alt+M is a menu command too. The expected result names "Meeting Note", which proves
    // that the menu is asked first.
    s.desktopTables = [] {
        return QList<GlobalShortcut> { keys(Qt::Key_L, Qt::MetaModifier), keys(Qt::Key_M, Qt::ControlModifier | Qt::AltModifier) };
    };
    return s;
}

// The order is part of the test: for Ctrl+Alt+O the conflict names "Other" because it stands
// before "Third".
const QList<HotkeyListEntry> kHotkeys {
    { kToggle, QStringLiteral("Toggle notch") },
    { kOther, QStringLiteral("Other") },
    { kThird, QStringLiteral("Third") },
};

// The second field stays empty because this conflict has no other holder to name.
HotkeyConflict needsModifier()
{
    return { Kind::needsModifier, {} };
}

} // namespace

TEST(HotkeyValidation, RefusesInTheOrderOfTheChecks)
{
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // Each row is checked as if pressed while recording kToggle. Hence Ctrl+Alt+K, its own
    // shortcut, is accepted, while Ctrl+Alt+O belongs to another hotkey and is refused. F20 and
    // F21 mark the edge of the keys that work without a modifier.
    const QList<ValidatorCase> cases {
        { "a letter alone", keys(Qt::Key_A), needsModifier() },
        { "Shift is no modifier here", keys(Qt::Key_A, Qt::ShiftModifier), needsModifier() },
        { "Space alone", keys(Qt::Key_Space), needsModifier() },
        { "an arrow alone", keys(Qt::Key_Left), needsModifier() },
        { "Return with Shift", keys(Qt::Key_Return, Qt::ShiftModifier), needsModifier() },
        { "Super counts", keys(Qt::Key_A, Qt::MetaModifier), std::nullopt },
        { "Alt counts", keys(Qt::Key_A, Qt::AltModifier), std::nullopt },
        { "F5 alone", keys(Qt::Key_F5), std::nullopt },
        { "Shift+F5", keys(Qt::Key_F5, Qt::ShiftModifier), std::nullopt },
        { "F20 alone", keys(Qt::Key_F20), std::nullopt },
        { "F21 is past the function keys", keys(Qt::Key_F21), needsModifier() },
        { "the modifier rule comes before the menu", keys(Qt::Key_N), needsModifier() },
        { "the same hotkey's own shortcut", keys(Qt::Key_K, ctrlAlt), std::nullopt },
        { "two entries hold it: the first names it", keys(Qt::Key_O, ctrlAlt),
            HotkeyConflict { Kind::otherHotkey, QStringLiteral("Other") } },
        { "a menu command", keys(Qt::Key_N, Qt::ControlModifier), HotkeyConflict { Kind::menuCommand, QStringLiteral("New Event") } },
        { "Shift is part of a menu command's keys", keys(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier),
            HotkeyConflict { Kind::menuCommand, QStringLiteral("New Reminder") } },
        { "Ctrl+Alt+N is neither", keys(Qt::Key_N, ctrlAlt), std::nullopt },
        { "the menu comes before the desktop", keys(Qt::Key_M, ctrlAlt),
            HotkeyConflict { Kind::menuCommand, QStringLiteral("Meeting Note") } },
        { "another client holds it", keys(Qt::Key_T, ctrlAlt), HotkeyConflict { Kind::desktopShortcut, {} } },
        { "the desktop's table holds it", keys(Qt::Key_L, Qt::MetaModifier), HotkeyConflict { Kind::desktopShortcut, {} } },
    };
    const HotkeyConflictSources all = sources();
    for (const ValidatorCase& c : cases)
        EXPECT_EQ(HotkeyValidator::conflict(c.pressed, kToggle, kHotkeys, all), c.expected) << c.what;
}

TEST(HotkeyValidation, ReadsTheSourcesAtEveryCallAndMissingOnesFindNothing)
{
    bool tableHolds = false;
    HotkeyConflictSources s = sources();
    // The lambda captures the flag by reference, so flipping tableHolds changes the answer without
    // touching s.
    s.desktopTables
        = [&] { return tableHolds ? QList<GlobalShortcut> { keys(Qt::Key_J, Qt::ControlModifier) } : QList<GlobalShortcut> {}; };
    // Ctrl+J is in no other source and the probe grants it, so the table alone decides between the
    // two results.
    const GlobalShortcut ctrlJ = keys(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(HotkeyValidator::conflict(ctrlJ, kToggle, kHotkeys, s), std::nullopt);
    tableHolds = true;
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(HotkeyValidator::conflict(ctrlJ, kToggle, kHotkeys, s), (HotkeyConflict { Kind::desktopShortcut, {} }));

    // Unreadable or missing tables, no menu, no registry: only the modifier rule is left.
    const HotkeyConflictSources none;
    // Ctrl+Alt+O is refused with the full sources. Here no callback is set, so the validator has
    // to skip each one instead of calling it.
    EXPECT_EQ(HotkeyValidator::conflict(keys(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier), kToggle, kHotkeys, none), std::nullopt);
    EXPECT_EQ(HotkeyValidator::conflict(keys(Qt::Key_O), kToggle, kHotkeys, none), needsModifier());
}

TEST(HotkeyValidation, MessagesNameTheConflict)
{
    EXPECT_EQ(needsModifier().message(), QStringLiteral("Add Ctrl, Alt or Super to the key (F-keys work on their own)."));
    // The kinds with a named holder put that name in curly quotes. The other two have fixed texts
    // and ignore the empty name.
    EXPECT_EQ((HotkeyConflict { Kind::otherHotkey, QStringLiteral("Toggle notch") }).message(),
        QStringLiteral("Already used by \u201CToggle notch\u201D. Reset that hotkey first or pick another combination."));
    EXPECT_EQ((HotkeyConflict { Kind::menuCommand, QStringLiteral("New Event") }).message(),
        QStringLiteral("Already used by the \u201CNew Event\u201D menu command."));
    EXPECT_EQ((HotkeyConflict { Kind::desktopShortcut, {} }).message(),
        QStringLiteral("Already a desktop shortcut. Change it in your desktop's keyboard settings, or pick another combination."));
}

// Qt passes modifiers as a set of flags, which holds no order of pressing. The text always runs
// Ctrl, Alt, Shift, Super, then the key.
TEST(HotkeyValidation, DisplayTextsPutTheModifiersInOneOrder)
{
    EXPECT_EQ(keys(Qt::Key_K, Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier).displayText(),
        QStringLiteral("Ctrl+Alt+Shift+Super+K"));
    EXPECT_EQ(keys(Qt::Key_F5).displayText(), QStringLiteral("F5"));
    EXPECT_EQ(keys(Qt::Key_Space, Qt::ControlModifier).displayText(), QStringLiteral("Ctrl+Space"));
    // The trailing plus is intended: this is the form the recorder's button shows while modifiers
    // are held and no key has followed.
    EXPECT_EQ(GlobalShortcut::modifierText(Qt::ShiftModifier | Qt::ControlModifier), QStringLiteral("Ctrl+Shift+"));
}
