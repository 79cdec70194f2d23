#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle::Autostart {

// The keys of the "[Desktop Entry]" group of a desktop entry file, values
// unescaped. Localised keys ("Name[de]") are kept under their full name.
// Lines outside that group, comments and lines that are no key=value pair
// are skipped: a broken file reads as whatever it still says clearly.
[[nodiscard]] QMap<QString, QString> readMainGroup(QByteArrayView content);

// Whether the session starts the entry at login: neither "Hidden=true" nor
// "X-GNOME-Autostart-enabled=false" is set.
[[nodiscard]] bool startsAtLogin(const QMap<QString, QString>& group);

// One argument of an Exec line, quoted when it holds a reserved character so
// the launcher passes it as exactly this text (before the value escapes).
[[nodiscard]] QString quoteExecArgument(const QString& argument);

// The Exec value (as stored, escapes included) that runs `program` with `arguments`.
[[nodiscard]] QString execValue(const QString& program, const QStringList& arguments);

// The arguments an Exec value stands for, or nullopt when its quoting is
// broken. The inverse of execValue for the values it writes.
[[nodiscard]] std::optional<QStringList> execArguments(const QString& storedValue);

// The whole file that starts `program --autostart` at login.
[[nodiscard]] QByteArray entryText(const QString& program);

} // namespace vantle::Autostart
