/*
 * Picks the recent notes in three steps: it gathers the trash folders' ids, drops locked and
 * trashed notes, then sorts and cuts to the limit.
 */
#include "FeatureUI/Home/RecentNotes.h"

#include <algorithm>

namespace vantle::RecentNotes {

QList<NoteSummary> select(const QList<NoteFolder>& folders, const QList<NoteSummary>& notes)
{
    QList<NotesObjectID> trash;
    for (const NoteFolder& folder : folders) {
        if (folder.kind == NoteFolder::Kind::recentlyDeleted)
            trash.append(folder.id);
    }
    QList<NoteSummary> kept;
    for (const NoteSummary& note : notes) {
        if (note.isLocked)
            continue;
        if (note.folderID && trash.contains(*note.folderID))
            continue;
        kept.append(note);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const NoteSummary& a, const NoteSummary& b) {
        // Two undated notes compare as equal, so the stable sort keeps their input order.
        if (!a.modificationDate || !b.modificationDate)
            return a.modificationDate.has_value() && !b.modificationDate.has_value();
        return *a.modificationDate > *b.modificationDate;
    });
    // Cut only after sorting, so the newest remain.
    if (kept.size() > kLimit)
        kept.resize(kLimit);
    return kept;
}

} // namespace vantle::RecentNotes
