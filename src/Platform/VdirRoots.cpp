#include "Platform/VdirRoots.h"

#include <QDir>

namespace vantle {

namespace {

QString text(const nlohmann::json& object, const char* member)
{
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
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
        if (known.contains(root.path))
            continue;
        known << root.path;
        result << root;
    }
    return result;
}

} // namespace vantle
