#pragma once

#include "NotesKitBridge/NeutralAttributes.h"

#include <QList>
#include <QString>

namespace vantle {

// A note body flattened the way an editing framework keeps it: one UTF-16
// text in which each paragraph ends with a line feed and each attachment is
// one U+FFFC, plus attribute runs over that text in text order.
struct SerializedNote {
    struct Run {
        // Half-open range of UTF-16 offsets.
        qsizetype start = 0;
        qsizetype end = 0;
        NeutralAttributes attributes;

        [[nodiscard]] qsizetype length() const { return end - start; }
        friend bool operator==(const Run&, const Run&) = default;
    };

    QList<char16_t> utf16;
    QList<Run> runs;

    [[nodiscard]] QString text() const { return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size()); }

    friend bool operator==(const SerializedNote&, const SerializedNote&) = default;
};

} // namespace vantle
