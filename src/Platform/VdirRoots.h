#pragma once

#include "Platform/DefaultsKey.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantle {

// A folder of vdir collections the user added (calendars or contacts).
struct VdirRoot {
    QString path; // absolute and cleaned
    QString title; // empty: none given
    bool synced = false; // kept in step with a server by another tool
};

// The roots stored under `key`: an array whose entries are a path, or an
// object with "path" and optional "title" and "synced". Entries that are not
// absolute paths are skipped, and so is a path already in `known` or met
// before, so every root is read once, and one that (links followed) is, holds
// or lies inside such a root.
[[nodiscard]] QList<VdirRoot> readVdirRoots(const UserDefaults& defaults, const DefaultsKey<nlohmann::json>& key, QStringList known = {});

} // namespace vantle
