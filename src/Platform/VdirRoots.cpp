#include "Platform/VdirRoots.h"

#include "Platform/Logging.h"
#include "Platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <mutex>

namespace vantle {

namespace {

QString text(const nlohmann::json& object, const char* member)
{
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

// Where a root really is: a root the user added may be a link to a folder
// elsewhere, and is then taken at its target.
QString realPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// Logged once per run and root: the roots are read on every query.
void reportNested(const QString& path, const QString& other)
{
    static std::mutex mutex;
    static QSet<QString> reported;
    std::lock_guard lock(mutex);
    if (reported.contains(path))
        return;
    reported.insert(path);
    qCWarning(lcPlatform).noquote() << "Skipping the folder" << path << "as a root: it holds or lies inside the root" << other;
}

} // namespace

QList<VdirRoot> readVdirRoots(const UserDefaults& defaults, const DefaultsKey<nlohmann::json>& key, QStringList known)
{
    QList<VdirRoot> result;
    const nlohmann::json entries = readDefault(defaults, key);
    if (!entries.is_array())
        return result;
    for (const auto& entry : entries) {
        VdirRoot root;
        if (entry.is_string()) {
            root.path = QString::fromStdString(entry.get<std::string>());
        } else if (entry.is_object()) {
            root.path = text(entry, "path");
            root.title = text(entry, "title");
            const auto synced = entry.find("synced");
            root.synced = synced != entry.end() && synced->is_boolean() && synced->get<bool>();
        }
        if (root.path.isEmpty() || !QDir::isAbsolutePath(root.path))
            continue;
        root.path = QDir::cleanPath(root.path);
        // A root inside another, or around one, would list a root or a
        // collection as a collection of its own, and write into it.
        const QString real = realPath(root.path);
        bool overlaps = false;
        for (const QString& other : std::as_const(known)) {
            const QString otherReal = realPath(other);
            if (real == otherReal || root.path == other) {
                overlaps = true;
            } else if (Paths::isInside(real, otherReal) || Paths::isInside(otherReal, real)) {
                reportNested(root.path, other);
                overlaps = true;
            }
            if (overlaps)
                break;
        }
        if (overlaps)
            continue;
        known << root.path;
        result << root;
    }
    return result;
}

} // namespace vantle
