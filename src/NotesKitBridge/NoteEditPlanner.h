#pragma once

#include "NotesKitBridge/NoteEditPlan.h"
#include "NotesKitBridge/SerializedNote.h"

namespace vantle {

// Plans the smallest edit from one flattened note body to another, so that
// the characters that stay keep their identity in the note being edited.
// Pure: no state and no failure.
class NoteEditPlanner
{
public:
    NoteEditPlanner() = delete;

    [[nodiscard]] static NoteEditPlan plan(const SerializedNote& base, const SerializedNote& target);

private:
    // The stretches of two equally long ranges whose attributes differ.
    [[nodiscard]] static QList<NoteTextHunk> attributeDifferences(
        const SerializedNote& base, qsizetype b0, qsizetype b1, const SerializedNote& target, qsizetype t0, qsizetype t1);
};

} // namespace vantle
