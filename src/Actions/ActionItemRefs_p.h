#pragma once

#include "CoreModels/EventID.h"
#include "CoreModels/ItemRef.h"
#include "CoreModels/NotesObjectID.h"
#include "CoreModels/ReminderID.h"

#include <QSet>
#include <QString>

namespace vantle::ActionItemRefs {

// How the activity log and the links table name an item of each kind.
inline ItemRef event(const EventID& id)
{
    return { ItemKind::event, id.storageKey() };
}

inline ItemRef reminder(const ReminderID& id)
{
    return { ItemKind::reminder, id.calendarItemIdentifier };
}

inline ItemRef note(const NotesObjectID& id)
{
    return { ItemKind::note, id.appleScriptID };
}

} // namespace vantle::ActionItemRefs

namespace vantle {

// A set of one list identifier, built outside the coroutines: they build no
// braced lists (docs/STYLE.md, "GCC 12 and coroutines").
inline QSet<QString> onlyList(const QString& listID)
{
    return QSet<QString> { listID };
}

} // namespace vantle
