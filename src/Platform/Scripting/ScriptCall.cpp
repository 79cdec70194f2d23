#include "Platform/Scripting/ScriptCall.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

namespace vantle {

bool ScriptCall::isAbandoned() const
{
    const QMutexLocker lock(&m_mutex);
    return m_abandoned;
}

bool ScriptCall::waitForAbandonment(std::chrono::milliseconds limit) const
{
    const QDeadlineTimer deadline(limit, Qt::PreciseTimer);
    QMutexLocker lock(&m_mutex);
    while (!m_abandoned)
        if (!m_changed.wait(&m_mutex, deadline))
            break;
    return m_abandoned;
}

void ScriptCall::abandon()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_abandoned = true;
    }
    m_changed.wakeAll();
}

} // namespace vantle
