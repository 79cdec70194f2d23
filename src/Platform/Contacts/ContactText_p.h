#pragma once

#include <QString>
#include <QStringList>

namespace vantle::contacttext {

// The parts that are not blank, each trimmed, joined with `separator`.
inline QString joinNonBlank(const QStringList& parts, const QString& separator)
{
    QStringList present;
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            present << trimmed;
    }
    return present.join(separator);
}

} // namespace vantle::contacttext
