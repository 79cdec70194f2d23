#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/NoteDocument.h"
#include "CoreModels/NoteSummary.h"

#include <optional>

namespace vantle {

// A note as the activity log keeps it: its list entry and, when it could be
// read, its whole body. Stored rows are read back by undo at any later time.
struct NoteSnapshot {
    NoteSummary summary;
    std::optional<NoteDocument> document; // absent: the body was unreadable
};

// {"document": ..., "summary": ...}; an absent document leaves the key out
// and reads back from a missing key or null.
[[nodiscard]] nlohmann::json toJson(const NoteSnapshot& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteSnapshot& value, const JsonCoding& coding = {});

} // namespace vantle
