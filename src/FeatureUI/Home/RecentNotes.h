#pragma once

#include "CoreModels/NoteFolder.h"
#include "CoreModels/NoteSummary.h"

#include <QList>

namespace vantle {

// The home page's short list of recently edited notes.
namespace RecentNotes {

inline constexpr qsizetype kLimit = 8;

// The unlocked notes outside every account's Recently Deleted folders,
// newest first (undated ones last, the provider's order among equals), at
// most eight. A failed folder listing is an empty `folders`: nothing is
// then left out for lying in the trash.
[[nodiscard]] QList<NoteSummary> select(const QList<NoteFolder>& folders, const QList<NoteSummary>& notes);

} // namespace RecentNotes

} // namespace vantle
