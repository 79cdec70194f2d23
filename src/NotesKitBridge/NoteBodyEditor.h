#pragma once

#include "NotesKitBridge/NoteEditPlan.h"
#include "NotesKitBridge/SerializedNote.h"

#include <QHash>
#include <QString>

class Note;

namespace vantle {

// Applies a planned edit to a stored note body in place: the planned hunks
// replace their stretch of the note text and of its attribute runs, the
// attribute changes restyle text that stays, and every run the plan does not
// reach keeps all its fields, those this version does not know included.
// Afterwards each paragraph carries the paragraph style of its line feed and
// no two checklist items share a UUID.
class NoteBodyEditor
{
public:
    NoteBodyEditor() = delete;

    // `attachmentTypes`: the type identifier of every attachment the note
    // has, by identifier, for attachment runs the edit writes afresh.
    // `note` must hold the base text the plan was made from.
    static void apply(Note& note, const NoteEditPlan& plan, const SerializedNote& target, const QHash<QString, QString>& attachmentTypes);
};

} // namespace vantle
