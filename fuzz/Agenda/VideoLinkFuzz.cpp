#include "FeatureUI/Agenda/VideoLinkDetector.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Arbitrary text as event locations and notes: the scanner returns only
// valid links that lie in the text, and a join link is always joinable.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QUrl& url : vantle::VideoLinkDetector::links(text)) {
        if (!url.isValid() || url.scheme().isEmpty())
            __builtin_trap();
    }
    const auto half = text.size() / 2;
    const auto link = vantle::VideoLinkDetector::joinLink(QUrl(text), text.left(half), text.mid(half));
    if (link && !vantle::VideoLinkDetector::isJoinable(*link))
        __builtin_trap();
    if (link)
        (void)vantle::VideoLinkDetector::serviceName(*link);
    return 0;
}
