#include "ProviderMocks/CallFailures.h"

namespace vantle {

void CallFailures::failAlways(const QString& call, const ProviderError& error)
{
    std::lock_guard lock(m_mutex);
    m_failures.insert_or_assign(call, Failure { error, -1 });
}

void CallFailures::failNext(const QString& call, const ProviderError& error, int count)
{
    std::lock_guard lock(m_mutex);
    if (count > 0)
        m_failures.insert_or_assign(call, Failure { error, count });
}

void CallFailures::clear(const QString& call)
{
    std::lock_guard lock(m_mutex);
    m_failures.erase(call);
}

void CallFailures::check(const QString& call)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_failures.find(call);
    if (found == m_failures.end())
        return;
    const ProviderError error = found->second.error;
    if (found->second.remaining > 0 && --found->second.remaining == 0)
        m_failures.erase(found);
    throw error;
}

} // namespace vantle
