#pragma once

#include <QSet>
#include <QString>

namespace vantle {

// The list filter naming one list. Braced lists cannot be built inside a
// coroutine body with GCC 12, so the executor's coroutines call this.
inline QSet<QString> onlyList(const QString& listID)
{
    return QSet<QString> { listID };
}

} // namespace vantle
