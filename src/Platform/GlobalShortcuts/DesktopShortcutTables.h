#pragma once

#include "Platform/GlobalShortcuts/GlobalShortcut.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <optional>

namespace vantle {

// The shortcuts the desktop itself keeps: GNOME's keybinding schemas and
// KDE's kglobalshortcutsrc. The tables are read anew at each call, so a
// shortcut switched off in the desktop's settings stops counting at once; a
// table that cannot be read counts as empty.
namespace DesktopShortcutTables {

// One GSettings accelerator ("<Primary><Alt>t", "<Super>Left"); nothing for
// "disabled", an empty text, a lone modifier or a key without a Qt name.
[[nodiscard]] std::optional<GlobalShortcut> parseGnomeAccelerator(QStringView accelerator);

// Every active shortcut of a kglobalshortcutsrc file: the first field of
// each "action=active,default,description" entry, which may hold several
// tab-separated keys, "none" when switched off, and commas escaped as "\,".
[[nodiscard]] QList<GlobalShortcut> parseKdeGlobalShortcuts(const QByteArray& file);

// The schemas read: window manager, shell, mutter and media keys.
[[nodiscard]] const QList<const char*>& gnomeSchemas();
// The enabled accelerators of those schemas that are installed.
[[nodiscard]] QList<GlobalShortcut> readGnomeShortcuts();
// $XDG_CONFIG_HOME/kglobalshortcutsrc, when there is one.
[[nodiscard]] QList<GlobalShortcut> readKdeShortcuts();
// Both.
[[nodiscard]] QList<GlobalShortcut> readAll();

} // namespace DesktopShortcutTables

} // namespace vantle
