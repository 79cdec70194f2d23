#pragma once

#include "CoreModels/NoteDocument.h"

#include <cstddef>

namespace vantle {

// A loaded note body and where it came from. Held in memory only.
struct NoteContent {
    enum class Source {
        noteStore, // decoded from the notes database, with styles and attachments
        appleScript, // the plain text the notes app returned to scripting
    };

    NoteDocument document;
    bool isTruncated = false; // only the beginning of a longer body was read
    Source source = Source::noteStore;

    // The in-app editors edit only a body read whole from the database.
    [[nodiscard]] bool canEditInApp() const { return !isTruncated && source == Source::noteStore; }

    friend bool operator==(const NoteContent&, const NoteContent&) = default;
};

[[nodiscard]] size_t qHash(const NoteContent& value, size_t seed = 0);

} // namespace vantle
