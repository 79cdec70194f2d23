#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/NoteDocument.h"
#include "CoreModels/NotesObjectID.h"

#include <QString>

#include <optional>

namespace vantle {

// A note to be created; without a folder the notes app's default folder is used.
struct NoteDraft {
    NoteDocument document;
    std::optional<NotesObjectID> folderID;

    // A title paragraph holding `title` exactly, then one body paragraph per
    // line of `body` (cut at line feeds; CR LF does not cut), empty lines
    // before the first body line dropped.
    [[nodiscard]] static NoteDraft fromTitle(const QString& title, const QString& body, std::optional<NotesObjectID> folderID);

    // The plain text of the first paragraph, whatever its style; empty without paragraphs.
    [[nodiscard]] QString title() const;

    friend bool operator==(const NoteDraft&, const NoteDraft&) = default;
};

[[nodiscard]] size_t qHash(const NoteDraft& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const NoteDraft& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteDraft& value, const JsonCoding& coding = {});

} // namespace vantle
