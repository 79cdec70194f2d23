#pragma once

#include <QString>

namespace vantle {

// What a quick-add field shows under the line: the new item's title and when
// it falls (and, for a reminder, in which list).
struct QuickAddPreview {
    QString title;
    QString detail;
    friend bool operator==(const QuickAddPreview&, const QuickAddPreview&) = default;
};

} // namespace vantle
