// The emoji list is a file of the system's, read as outside input: any bytes
// must parse without a crash, and every entry read must be a short run of
// valid scalar values with a name.
#include "FeatureUI/EditorKit/EmojiCatalog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto entries = vantle::EmojiCatalog::parse(bytes);
    for (const auto& entry : entries) {
        if (entry.text.isEmpty() || entry.name.isEmpty() || entry.text.toUcs4().size() > vantle::EmojiCatalog::kMaxCodePoints)
            std::abort();
    }
    (void)vantle::EmojiCatalog::search(entries, u"face");
    return 0;
}
