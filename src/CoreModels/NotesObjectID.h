#pragma once

#include "CoreModels/JsonCoding.h"

#include <QString>

#include <optional>

namespace vantle {

// The identity of a notes account, folder or note: its scripting id,
// "x-coredata://<store UUID>/<ICAccount|ICFolder|ICNote>/p<primary key>".
// The primary key and UUID are carried (and coded) but take no part in
// equality or hashing, so ids from the database and from scripting collapse.
struct NotesObjectID {
    QString appleScriptID;
    std::optional<qint64> storePrimaryKey;
    std::optional<QString> uuid;

    friend bool operator==(const NotesObjectID& a, const NotesObjectID& b) { return a.appleScriptID == b.appleScriptID; }
};

[[nodiscard]] size_t qHash(const NotesObjectID& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const NotesObjectID& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NotesObjectID& value, const JsonCoding& coding = {});

} // namespace vantle
