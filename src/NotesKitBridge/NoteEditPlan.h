#pragma once

#include "NotesKitBridge/NoteTextHunk.h"

#include <QList>

namespace vantle {

// How to turn a base text into a target text: text replacements in ascending
// order that never touch each other, and, inside the text both share, the
// stretches whose attributes change (equal lengths on both sides).
struct NoteEditPlan {
    QList<NoteTextHunk> hunks;
    QList<NoteTextHunk> attributeChanges;

    friend bool operator==(const NoteEditPlan&, const NoteEditPlan&) = default;
};

} // namespace vantle
