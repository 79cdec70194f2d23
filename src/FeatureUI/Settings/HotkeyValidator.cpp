/*
 * Checks a pressed key combination against whatever may already own it and words the refusal for
 * the settings page. conflict() runs its checks in turn and returns at the first hit, so a later
 * source is not read once an earlier one objects. The result carries a kind and, for another
 * hotkey or a menu command, the title that message() puts into its sentence. Nothing is kept
 * between calls.
 */
#include "FeatureUI/Settings/HotkeyValidator.h"

namespace vantle {

QString HotkeyConflict::message() const
{
    switch (kind) {
    case Kind::needsModifier:
        return QStringLiteral("Add Ctrl, Alt or Super to the key (F-keys work on their own).");
    case Kind::otherHotkey:
        return QStringLiteral("Already used by \u201C") + title
            + QStringLiteral("\u201D. Reset that hotkey first or pick another combination.");
    case Kind::menuCommand:
        return QStringLiteral("Already used by the \u201C") + title + QStringLiteral("\u201D menu command.");
    case Kind::desktopShortcut:
        return QStringLiteral("Already a desktop shortcut. Change it in your desktop's keyboard settings, or pick another combination.");
    }
    return {};
}

namespace HotkeyValidator {

bool isFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F20;
}

QKeySequence keySequence(const GlobalShortcut& shortcut)
{
    return QKeySequence(QKeyCombination(shortcut.modifiers, Qt::Key(shortcut.key)));
}

std::optional<HotkeyConflict> conflict(
    const GlobalShortcut& shortcut, const QString& assigning, const QList<HotkeyListEntry>& hotkeys, const HotkeyConflictSources& sources)
{
    constexpr Qt::KeyboardModifiers kRealModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Shift+A is refused here, while F5 and Shift+F5 go on to the next checks.
    if (!(shortcut.modifiers & kRealModifiers) && !isFunctionKey(shortcut.key))
        return HotkeyConflict { HotkeyConflict::Kind::needsModifier, {} };

    // An empty source function skips its check, so a caller may fill in only some of them.
    if (sources.shortcutOf) {
        for (const HotkeyListEntry& entry : hotkeys) {
            if (entry.name == assigning)
                continue;
            if (const std::optional<GlobalShortcut> other = sources.shortcutOf(entry.name); other && *other == shortcut)
                return HotkeyConflict { HotkeyConflict::Kind::otherHotkey, entry.title };
        }
    }

    if (sources.menuCommands) {
        const QKeySequence keys = keySequence(shortcut);
        for (const MenuCommandKeys& command : sources.menuCommands()) {
            // Whole sequences are compared: a command on Ctrl+K, Ctrl+C does not clash with a
            // hotkey on Ctrl+K.
            if (!command.keys.isEmpty() && command.keys == keys)
                return HotkeyConflict { HotkeyConflict::Kind::menuCommand, command.title };
        }
    }

    // Only taken counts as a conflict; after another answer the desktop's tables still decide.
    if (sources.probe && sources.probe(shortcut) == GlobalShortcutBackend::Grab::taken)
        return HotkeyConflict { HotkeyConflict::Kind::desktopShortcut, {} };
    if (sources.desktopTables && sources.desktopTables().contains(shortcut))
        return HotkeyConflict { HotkeyConflict::Kind::desktopShortcut, {} };
    return std::nullopt;
}

} // namespace HotkeyValidator

} // namespace vantle
