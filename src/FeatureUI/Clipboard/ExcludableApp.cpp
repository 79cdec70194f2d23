#include "FeatureUI/Clipboard/ExcludableApp.h"

#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/DesktopApps/DesktopEntry.h"
#include "Platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>

namespace vantle {

namespace {

// Desktop files are a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxDesktopFileBytes = 1024 * 1024;

QString idForPath(const QString& path, const QStringList& applicationFolders)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (const QString& folder : applicationFolders) {
        const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + QLatin1Char('/');
        if (absolute.startsWith(root)) {
            QString relative = absolute.mid(root.size());
            relative.chop(int(qstrlen(".desktop")));
            return relative.replace(QLatin1Char('/'), QLatin1Char('-'));
        }
    }
    return QFileInfo(path).completeBaseName();
}

} // namespace

std::optional<QString> ExcludableApp::installedName(const DesktopAppCatalog& catalog, const QString& bundleID, const QString& locale)
{
    return catalog.installedName(bundleID, locale);
}

std::optional<QString> ExcludableApp::chosenID(const QString& path, const QStringList& applicationFolders)
{
    if (!path.endsWith(QLatin1String(".desktop")))
        return std::nullopt;
    const RegularFileRead read = readRegularFile(path, kMaxDesktopFileBytes);
    if (!read.ok())
        return std::nullopt;
    const QByteArray& text = read.bytes;
    const QString id = idForPath(path, applicationFolders);
    if (!DesktopEntry::isValidID(id))
        return std::nullopt;
    const std::optional<DesktopEntry> entry = DesktopEntry::parse(text, id);
    if (!entry || entry->type != QLatin1String("Application"))
        return std::nullopt;
    return id;
}

} // namespace vantle
