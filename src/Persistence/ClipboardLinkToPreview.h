#pragma once

#include <QString>

namespace vantle {

// A copied link whose preview has not been fetched or tried yet.
struct ClipboardLinkToPreview {
    qint64 id = 0;
    QString url;

    friend bool operator==(const ClipboardLinkToPreview&, const ClipboardLinkToPreview&) = default;
};

} // namespace vantle
