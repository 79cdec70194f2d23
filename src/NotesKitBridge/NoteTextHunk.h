#pragma once

#include <QHashFunctions>
#include <QtGlobal>

namespace vantle {

// One pair of half-open UTF-16 ranges: a stretch of the base text and the
// stretch of the target text that takes its place.
struct NoteTextHunk {
    qsizetype baseStart = 0;
    qsizetype baseEnd = 0;
    qsizetype targetStart = 0;
    qsizetype targetEnd = 0;

    friend bool operator==(const NoteTextHunk&, const NoteTextHunk&) = default;
};

[[nodiscard]] inline size_t qHash(const NoteTextHunk& value, size_t seed = 0)
{
    return qHashMulti(seed, value.baseStart, value.baseEnd, value.targetStart, value.targetEnd);
}

} // namespace vantle
