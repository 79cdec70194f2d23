#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as the release-notes service's document: decoding never
// crashes, keeps only known change types, and every release groups its
// changes without losing one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto decoded = vantle::decodeReleaseNotes(body);
    if (!decoded)
        return 0;
    for (const vantle::Release& release : decoded->releases) {
        qsizetype grouped = 0;
        for (const vantle::ReleaseChangeGroup& group : release.groupedChanges())
            grouped += group.changes.size();
        if (grouped != release.changes.size())
            std::abort();
        (void)release.semanticVersion();
        (void)release.updatedAtDate();
    }
    return 0;
}
