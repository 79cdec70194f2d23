/*
 * Works out which applications are set as default for a MIME type. defaultFiles() lists the places
 * where mimeapps.list files may lie, highest precedence first. One defaults() overload reads such
 * files in the order given and passes each text to the other, which extracts the ids. The result
 * is an ordered list of desktop ids without duplicates; it is not compared with the installed
 * applications, so an id may have no desktop file.
 */
#include "Platform/DesktopApps/MimeAppsList.h"

#include "Platform/DesktopApps/DesktopEntry.h"
#include "Platform/RegularFile.h"

#include <QDir>

namespace vantle {
namespace {

constexpr qint64 kMaxFileBytes = 1024 * 1024;

QString absoluteFromEnvironment(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// The fallback replaces only an unset or empty variable. One that holds nothing but relative paths
// gives an empty list.
QStringList absoluteList(const char* name, const QString& fallback)
{
    QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        value = fallback;
    QStringList folders;
    for (const QString& folder : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    }
    return folders;
}

} // namespace

QStringList MimeAppsList::defaultFiles()
{
    const QString home = QDir::homePath();
    QStringList folders;
    folders << absoluteFromEnvironment("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    folders << absoluteList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders << absoluteFromEnvironment("XDG_DATA_HOME", home + QStringLiteral("/.local/share")) + QStringLiteral("/applications");
    for (const QString& data : absoluteList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        folders << data + QStringLiteral("/applications");
    // Keeps the first place of a repeated folder, and with it that folder's precedence.
    folders.removeDuplicates();

    QStringList desktops;
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // A desktop's name becomes part of a file name: letters, digits, "-" and "_" only.
        const QString lower = desktop.toLower();
        // isValidID() lets dots through, so they are refused separately. Slashes already fail it,
        // which keeps the name inside its folder.
        if (DesktopEntry::isValidID(lower) && !lower.contains(QLatin1Char('.')))
            desktops << lower;
    }

    QStringList files;
    // Within a folder the desktop-specific files precede the general one, but the folder counts
    // first. With the desktop "KDE", ~/.config gives kde-mimeapps.list, then mimeapps.list, before
    // /etc/xdg is considered.
    for (const QString& folder : std::as_const(folders)) {
        for (const QString& desktop : std::as_const(desktops))
            files << folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

QStringList MimeAppsList::defaults(const QByteArray& text, const QString& mimeType)
{
    QStringList ids;
    if (mimeType.isEmpty())
        return ids;
    bool inDefaults = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Only this group is read; lines under any other header are ignored.
            inDefaults = line == QLatin1String("[Default Applications]");
            continue;
        }
        if (!inDefaults)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The type must match exactly, including letter case; wildcards are not expanded.
        if (equals <= 0 || line.left(equals).trimmed() != mimeType)
            continue;
        // The key may occur twice in a hand-edited file; the first stays first.
        for (const QString& item : line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString id = item.trimmed();
            if (!id.endsWith(QLatin1String(".desktop")))
                continue;
            // sizeof counts the terminating null, so 9 - 1 = 8 characters are removed:
            // "org.example.Editor.desktop" becomes "org.example.Editor".
            id.chop(int(sizeof(".desktop") - 1));
            if (DesktopEntry::isValidID(id) && !ids.contains(id))
                ids << id;
        }
    }
    return ids;
}

QStringList MimeAppsList::defaults(const QStringList& files, const QString& mimeType)
{
    QStringList ids;
    for (const QString& path : files) {
        const RegularFileRead read = readRegularFile(path, kMaxFileBytes);
        // A file that cannot be read is skipped, so a missing one does not stop the search.
        if (!read.ok())
            continue;
        for (const QString& id : defaults(read.bytes, mimeType)) {
            // An id already named by an earlier file keeps its higher place.
            if (!ids.contains(id))
                ids << id;
        }
    }
    return ids;
}

} // namespace vantle
