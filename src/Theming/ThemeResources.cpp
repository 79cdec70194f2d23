/*
 * Tries candidate folders in a fixed order and keeps the first that is a directory, or the lack of
 * one, for the life of the process. folder() turns a failed search into a fatal stop, and
 * resourcePath() joins a checked name into a path without looking at the disk.
 */
#include "Theming/ThemeResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace vantle::ThemeResources {

namespace {

bool isResourceFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

std::optional<QString> locate()
{
    static std::once_flag once;
    static std::optional<QString> found;
    std::call_once(once, [] {
        QStringList candidates;
        const QString overridden = qEnvironmentVariable(overrideVariable);
        // A relative override is ignored, as it would depend on the working directory.
        if (!overridden.isEmpty() && QDir::isAbsolutePath(overridden))
            candidates << overridden;
        // applicationDirPath() needs the application object. The search never runs again, so that
        // object must exist before the first call for this candidate to count.
        if (QCoreApplication::instance())
            candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vantle/theming");
        candidates << QStringLiteral(VANTLE_THEME_BUILD_RESOURCES);
        for (const QString& candidate : std::as_const(candidates)) {
            if (isResourceFolder(candidate)) {
                found = QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
                return;
            }
        }
    });
    return found;
}

QString folder()
{
    if (const auto path = locate())
        return *path;
    qFatal("unable to find bundle named Theming_Theming");
}

std::optional<QString> resourcePath(const QString& folder, const QString& subfolder, const QString& name, const QString& extension)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return std::nullopt;
    return folder + QLatin1Char('/') + subfolder + QLatin1Char('/') + name + extension;
}

} // namespace vantle::ThemeResources
