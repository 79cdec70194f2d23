// The meta-tag scan and character-reference decoding of link previews over
// arbitrary page bytes.
#include "FeatureUI/Clipboard/LinkPreviewFetcher.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QUrl> urls = vantle::LinkPreviewFetcher::previewImageURLs(html, QUrl(QStringLiteral("https://example.org/a/b")));
    for (const QUrl& url : urls) {
        if (!url.isValid())
            __builtin_trap();
    }
    (void)vantle::LinkPreviewFetcher::decodingEntities(html);
    (void)vantle::LinkPreviewFetcher::attributes(html);
    return 0;
}
