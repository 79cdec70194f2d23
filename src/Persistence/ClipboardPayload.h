#pragma once

#include <QByteArray>
#include <QString>

namespace vantle {

// A clip's full data in its clipboard type, read only when copying it back.
struct ClipboardPayload {
    QByteArray data;
    QString type;

    friend bool operator==(const ClipboardPayload&, const ClipboardPayload&) = default;
};

} // namespace vantle
