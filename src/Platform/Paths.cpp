/*
 * Builds the application's file locations by adding fixed names to the XDG base folders, which are
 * read from the environment anew on each call, so a changed variable takes effect at once. The
 * location functions only compose text; ensureDirectory() is what creates folders. Of the path
 * checks, child() and isInside() judge the text alone and follow no links, while isDatabaseFile()
 * asks the file system which file a name leads to.
 */
#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace vantle::Paths {

namespace {

QString xdg(const char* variable, const QString& fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(home() + QLatin1Char('/') + fallbackUnderHome);
}

} // namespace

QString home()
{
    const QString value = qEnvironmentVariable("HOME");
    return value.isEmpty() ? QDir::homePath() : QDir::cleanPath(value);
}

QString dataHome()
{
    return xdg("XDG_DATA_HOME", QStringLiteral(".local/share"));
}
QString configHome()
{
    return xdg("XDG_CONFIG_HOME", QStringLiteral(".config"));
}
QString cacheHome()
{
    return xdg("XDG_CACHE_HOME", QStringLiteral(".cache"));
}
QString stateHome()
{
    return xdg("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString appDataDir()
{
    return dataHome() + QStringLiteral("/Vantle");
}
QString databaseFile()
{
    return appDataDir() + QStringLiteral("/vantle.sqlite");
}
QString appConfigDir()
{
    return configHome() + QStringLiteral("/Vantle");
}
QString preferencesFile()
{
    return appConfigDir() + QStringLiteral("/preferences.json");
}
QString appCacheDir()
{
    return cacheHome() + QStringLiteral("/Vantle");
}
QString appStateDir()
{
    return stateHome() + QStringLiteral("/Vantle");
}
QString crashReportsDir()
{
    return appStateDir() + QStringLiteral("/crashes");
}
QString calendarsRoot()
{
    return dataHome() + QStringLiteral("/calendars");
}
QString contactsRoot()
{
    return dataHome() + QStringLiteral("/contacts");
}
QString notesLibraryDir()
{
    return appDataDir() + QStringLiteral("/Notes");
}
QString notesLibraryFile()
{
    return notesLibraryDir() + QStringLiteral("/NoteStore.sqlite");
}
QString autostartFile()
{
    return configHome() + QStringLiteral("/autostart/com.vantle.app.desktop");
}

// Walks up from the path to the first ancestor that exists, then creates the missing folders from
// the top down. For /a/b/c with only /a present, the list becomes /a/b, /a/b/c. A failure midway
// leaves the folders made so far in place.
bool ensureDirectory(const QString& path, int mode, QString* error)
{
    const QString clean = QDir::cleanPath(path);
    QStringList missing;
    QString cursor = clean;
    while (!cursor.isEmpty() && !QFileInfo::exists(cursor)) {
        missing.prepend(cursor);
        const QString parent = QFileInfo(cursor).path();
        // The root is its own parent, so without this check the walk would not end there.
        if (parent == cursor)
            break;
        cursor = parent;
    }
    for (const QString& dir : missing) {
        const QByteArray native = QFile::encodeName(dir);
        // EEXIST is no failure here: another process may have created the folder since the walk
        // above.
        if (::mkdir(native.constData(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
            if (error)
                *error = QStringLiteral("Could not create folder %1: %2").arg(dir, QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        ::chmod(native.constData(), static_cast<mode_t>(mode)); // mkdir's mode is masked by the umask
    }
    // Existence alone ended the walk, so the path may still be an ordinary file; this check also
    // turns down an empty path.
    if (!QFileInfo(clean).isDir()) {
        if (error)
            *error = QStringLiteral("Not a folder: %1").arg(clean);
        return false;
    }
    return true;
}

std::optional<QString> child(const QString& folder, const QString& name)
{
    // A slash or ".." could lead out of the folder, and a NUL would cut the name short once it
    // reaches a C call.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QChar(u'\0')))
        return std::nullopt;
    return QDir::cleanPath(folder) + QLatin1Char('/') + name;
}

// A relative path is taken as relative to the folder, not to the working directory. The slash
// added to the base keeps /a/bc from counting as inside /a/b, and it also means that the folder is
// not inside itself.
bool isInside(const QString& folder, const QString& path)
{
    const QString base = QDir::cleanPath(folder);
    const QString target = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : base + QLatin1Char('/') + path);
    return target.startsWith(base + QLatin1Char('/'));
}

// stat() follows links, so a symbolic or hard link to a database matches as well. A path that
// cannot be examined gives false.
bool isDatabaseFile(const QString& path, const QStringList& libraries)
{
    struct stat target {
    };
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return false;
    QStringList databases = libraries;
    databases << databaseFile() << notesLibraryFile();
    for (const QString& database : std::as_const(databases)) {
        // SQLite keeps its write-ahead log, shared memory and rollback journal beside the database
        // under these suffixes. They come and go, so a name that does not exist is simply passed
        // over.
        for (const char* suffix : { "", "-wal", "-shm", "-journal" }) {
            struct stat known {
            };
            if (::stat(QFile::encodeName(database + QLatin1String(suffix)).constData(), &known) == 0 && known.st_dev == target.st_dev
                && known.st_ino == target.st_ino)
                return true;
        }
    }
    return false;
}

} // namespace vantle::Paths
