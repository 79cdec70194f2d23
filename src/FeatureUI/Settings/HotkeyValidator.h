#pragma once

#include "Platform/GlobalShortcuts/GlobalShortcut.h"
#include "Platform/GlobalShortcuts/GlobalShortcutBackend.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vantle {

// One global hotkey of the application: the registry's name and its title.
struct HotkeyListEntry {
    QString name;
    QString title;
    friend bool operator==(const HotkeyListEntry&, const HotkeyListEntry&) = default;
};

// One menu command's keys, as the menu shows them.
struct MenuCommandKeys {
    QString title;
    QKeySequence keys;
};

// Why a pressed combination may not become a hotkey, with the sentence shown.
struct HotkeyConflict {
    enum class Kind { needsModifier, otherHotkey, menuCommand, desktopShortcut };
    Kind kind = Kind::needsModifier;
    // The other hotkey's or the menu command's title.
    QString title;

    [[nodiscard]] QString message() const;
    bool operator==(const HotkeyConflict&) const = default;
};

// What the checks read, all anew on every call: the registry's shortcut of a
// name, the menu's commands, the trial grab and the desktop's own tables.
struct HotkeyConflictSources {
    std::function<std::optional<GlobalShortcut>(const QString& name)> shortcutOf;
    std::function<QList<MenuCommandKeys>()> menuCommands;
    std::function<GlobalShortcutBackend::Grab(const GlobalShortcut&)> probe;
    std::function<QList<GlobalShortcut>()> desktopTables;
};

namespace HotkeyValidator {

// F1 to F20: keys that need no modifier.
[[nodiscard]] bool isFunctionKey(int key);
// The first conflict in the order: a real modifier (Ctrl, Alt or Super;
// Shift does not count, F-keys need none), another hotkey's shortcut (the
// first in list order; never the name being assigned), a menu command (by
// key sequence, so Shift counts), the desktop (a trial grab another client
// refuses, or an entry of its tables). Nothing: the shortcut may be stored.
[[nodiscard]] std::optional<HotkeyConflict> conflict(
    const GlobalShortcut& shortcut, const QString& assigning, const QList<HotkeyListEntry>& hotkeys, const HotkeyConflictSources& sources);
// The key sequence a shortcut is in the menu's terms.
[[nodiscard]] QKeySequence keySequence(const GlobalShortcut& shortcut);

} // namespace HotkeyValidator

} // namespace vantle
