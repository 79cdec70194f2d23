/*
 * Collects desktop files from a list of directories, keeps the usable ones in memory and looks
 * them up by id or by window class. The constructor fills m_entries through reload(), and lookups
 * then scan that list in order without reading desktop files again. The order of directories
 * decides which file an id stands for. Both launch() overloads go through entry(), so an id that
 * is malformed or has no kept entry starts nothing.
 */
#include "Platform/DesktopApps/DesktopAppCatalog.h"

#include "Platform/RegularFile.h"

#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace vantle {
namespace {

constexpr qint64 kMaxEntryBytes = 1024 * 1024;

// An unset variable and a relative path both give an empty string, so the caller applies its
// default in either case.
QString absoluteFromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

// An entry without TryExec passes. An absolute path must be an executable file; a bare name is
// searched for in PATH.
bool tryExecPasses(const QString& tryExec)
{
    if (tryExec.isEmpty())
        return true;
    if (QDir::isAbsolutePath(tryExec)) {
        const QFileInfo info(tryExec);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(tryExec).isEmpty();
}

} // namespace

QStringList DesktopAppCatalog::defaultDirectories()
{
    QStringList directories;
    QString dataHome = absoluteFromEnvironment("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    directories << dataHome + QStringLiteral("/applications");
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            directories << QDir::cleanPath(dir) + QStringLiteral("/applications");
    }
    // Drops later repeats only, so the order of precedence that reload() relies on is kept.
    directories.removeDuplicates();
    return directories;
}

DesktopAppCatalog::DesktopAppCatalog(QStringList directories)
    : m_directories(std::move(directories))
{
    reload();
}

void DesktopAppCatalog::reload()
{
    m_entries.clear();
    QSet<QString> seen;
    for (const QString& directory : std::as_const(m_directories)) {
        const QString root = QDir(directory).absolutePath();
        QStringList files;
        QDirIterator it(root, { QStringLiteral("*.desktop") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // The iterator promises no order, and two files can give one id: a-b.desktop and
        // a/b.desktop both become a-b. Sorting makes the same one win on each reload, here
        // a-b.desktop, because "-" sorts before "/".
        files.sort();
        for (const QString& file : std::as_const(files)) {
            QString relative = QDir(root).relativeFilePath(file);
            relative.chop(int(sizeof(".desktop") - 1));
            // Folders below the root become part of the id: tools/viewer.desktop gives
            // tools-viewer.
            const QString id = relative.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (!DesktopEntry::isValidID(id) || seen.contains(id))
                continue;
            // Marked before the file is read or judged: one that is Hidden, unreadable or fails
            // TryExec must still mask the same id in later directories.
            seen.insert(id);
            const RegularFileRead read = readRegularFile(file, kMaxEntryBytes);
            if (!read.ok())
                continue;
            std::optional<DesktopEntry> entry = DesktopEntry::parse(read.bytes, id);
            if (!entry || entry->hidden || !tryExecPasses(entry->tryExec))
                continue;
            // An entry with no Type is taken as an application; other types, such as Link, are
            // dropped.
            if (!entry->type.isEmpty() && entry->type != QLatin1String("Application"))
                continue;
            m_entries.append(std::move(*entry));
        }
    }
}

std::optional<DesktopEntry> DesktopAppCatalog::entry(const QString& id) const
{
    if (!DesktopEntry::isValidID(id))
        return std::nullopt;
    for (const DesktopEntry& entry : m_entries) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopAppCatalog::entryForWindowClass(const QString& windowClass) const
{
    if (windowClass.isEmpty())
        return std::nullopt;
    // Each rule gets its own pass, so a StartupWMClass match late in the list beats an id match
    // early in it. Where no StartupWMClass or whole id matches, class "editor" still reaches
    // org.example.Editor through the suffix ".editor".
    for (const DesktopEntry& entry : m_entries) {
        if (entry.startupWMClass == windowClass)
            return entry;
    }
    for (const DesktopEntry& entry : m_entries) {
        if (entry.id.compare(windowClass, Qt::CaseInsensitive) == 0)
            return entry;
    }
    const QString suffix = QLatin1Char('.') + windowClass;
    for (const DesktopEntry& entry : m_entries) {
        if (entry.id.endsWith(suffix, Qt::CaseInsensitive))
            return entry;
    }
    return std::nullopt;
}

std::optional<QString> DesktopAppCatalog::installedName(const QString& id, const QString& locale) const
{
    const std::optional<DesktopEntry> found = entry(id);
    if (!found)
        return std::nullopt;
    return found->nameFor(locale.isEmpty() ? QLocale::system().name() : locale);
}

bool DesktopAppCatalog::launch(const QString& id) const
{
    const std::optional<DesktopEntry> found = entry(id);
    if (!found)
        return false;
    QStringList arguments = DesktopEntry::execArguments(found->exec);
    // An Exec with an unclosed quote also comes back empty. takeFirst() below needs at least one
    // element.
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

bool DesktopAppCatalog::launch(const QString& id, const QDBusConnection& bus) const
{
    const std::optional<DesktopEntry> found = entry(id);
    if (!found)
        return false;
    if (!found->dbusActivatable || !bus.isConnected())
        return launch(id);
    // The id names the bus service and, dots as slashes and dashes as
    // underscores, its object path. The id passed isValidID, so neither can
    // hold anything else.
    QString path = QLatin1Char('/') + id;
    // For example, org.example.My-App gives the path /org/example/My_App.
    path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
    QDBusMessage call = QDBusMessage::createMethodCall(id, path, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    // Activate takes one argument, a string-to-variant map of platform data; it is sent empty.
    call.setArguments({ QVariant::fromValue(QVariantMap()) });
    // True means the message was queued, not that the application started: no reply is awaited.
    return bus.send(call);
}

} // namespace vantle
