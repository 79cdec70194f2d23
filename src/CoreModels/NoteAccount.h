/*
 * Holds a notes account as an identifier and a name; both count in equality, so a renamed account
 * differs from its earlier value.
 */
#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/NotesObjectID.h"

#include <QString>

namespace vantle {

struct NoteAccount {
    NotesObjectID id;
    QString name;

    friend bool operator==(const NoteAccount&, const NoteAccount&) = default;
};

[[nodiscard]] size_t qHash(const NoteAccount& value, size_t seed = 0);

// {"id":...,"name":...}; both keys are required when reading.
[[nodiscard]] nlohmann::json toJson(const NoteAccount& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteAccount& value, const JsonCoding& coding = {});

} // namespace vantle
