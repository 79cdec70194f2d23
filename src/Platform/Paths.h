#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The application's locations on Linux, all derived from the XDG base
// directory variables (a relative or empty value is ignored, as the XDG rules
// say) so tests can point them at a temporary folder.
namespace Paths {

[[nodiscard]] QString home();
[[nodiscard]] QString dataHome(); // $XDG_DATA_HOME or ~/.local/share
[[nodiscard]] QString configHome(); // $XDG_CONFIG_HOME or ~/.config
[[nodiscard]] QString cacheHome(); // $XDG_CACHE_HOME or ~/.cache
[[nodiscard]] QString stateHome(); // $XDG_STATE_HOME or ~/.local/state

[[nodiscard]] QString appDataDir(); // <data>/Vantle
[[nodiscard]] QString databaseFile(); // <data>/Vantle/vantle.sqlite
[[nodiscard]] QString appConfigDir(); // <config>/Vantle
[[nodiscard]] QString preferencesFile(); // <config>/Vantle/preferences.json
[[nodiscard]] QString appCacheDir(); // <cache>/Vantle
[[nodiscard]] QString appStateDir(); // <state>/Vantle
[[nodiscard]] QString crashReportsDir(); // <state>/Vantle/crashes
[[nodiscard]] QString calendarsRoot(); // <data>/calendars
[[nodiscard]] QString contactsRoot(); // <data>/contacts
[[nodiscard]] QString notesLibraryDir(); // <data>/Vantle/Notes
[[nodiscard]] QString notesLibraryFile(); // <data>/Vantle/Notes/NoteStore.sqlite
[[nodiscard]] QString autostartFile(); // <config>/autostart/com.vantle.app.desktop

// Creates `path` and any missing parents; each folder this call creates gets
// `mode` (e.g. 0700), existing folders are left as they are. Returns false and
// fills `error` on failure.
bool ensureDirectory(const QString& path, int mode, QString* error = nullptr);

// `folder`/`name` when `name` is one plain path component (not empty, not "."
// or "..", no "/" and no NUL); nullopt otherwise. Use it whenever stored text
// (an identifier, a title) becomes part of a path.
[[nodiscard]] std::optional<QString> child(const QString& folder, const QString& name);

// Whether `path`, after resolving "." and "..", lies inside `folder`.
[[nodiscard]] bool isInside(const QString& folder, const QString& path);

// Whether `path` is one of the SQLite files the application keeps
// connections to (the app database, the notes library, each `library` given,
// or a journal of one), compared by device and inode so that any other name
// of the file counts too. Such a file is never read outside SQLite: closing
// any descriptor of it drops every lock the process's connections hold.
[[nodiscard]] bool isDatabaseFile(const QString& path, const QStringList& libraries = {});

} // namespace Paths
} // namespace vantle
