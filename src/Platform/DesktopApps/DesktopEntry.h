#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The [Desktop Entry] group of one .desktop file: the keys an application
// launcher and the clipboard need. Localised names keep every locale they
// were given in so the lookup can follow the user's locale.
struct DesktopEntry {
    QString id; // the desktop file id without ".desktop", e.g. org.example.Editor
    QString type;
    QString name;
    QHash<QString, QString> localizedNames; // Name[xx_YY@mod] by its locale key
    QString icon;
    QString exec;
    QString tryExec;
    QString startupWMClass;
    QStringList mimeTypes;
    QStringList categories; // main and additional categories, e.g. TerminalEmulator
    bool hidden = false;
    bool noDisplay = false;
    bool dbusActivatable = false; // started by the session bus under its id

    // Name[locale] by the rules of the desktop entry format: lang_COUNTRY@MODIFIER,
    // lang_COUNTRY, lang@MODIFIER, lang, then the plain name.
    [[nodiscard]] QString nameFor(const QString& locale) const;

    // Parses the text of a desktop file; absent when it has no [Desktop Entry]
    // group or no name.
    [[nodiscard]] static std::optional<DesktopEntry> parse(const QByteArray& text, const QString& id);

    // Splits an Exec value into program and arguments: quoting and escapes as
    // the format describes, field codes dropped (%f %F %u %U and the rest;
    // "%%" stays a percent sign). Empty when the value is malformed.
    [[nodiscard]] static QStringList execArguments(const QString& exec);

    // A desktop file id: letters, digits, "-", "_" and "." only, not empty,
    // no leading dot, no empty segment. Nothing else may name a file.
    [[nodiscard]] static bool isValidID(const QString& id);
};

} // namespace vantle
