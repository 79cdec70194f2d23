/*
 * Keeps values in a hash, with one mutex held for the whole of each read, write and remove.
 */
#include "Persistence/InMemoryKeyValueStore.h"

namespace vantle {

std::optional<QByteArray> InMemoryKeyValueStore::read(const QString& key) const
{
    std::lock_guard lock(m_lock);
    const auto found = m_storage.constFind(key);
    if (found == m_storage.constEnd())
        return std::nullopt;
    // The result is built before the lock is released, so no concurrent write can disturb it.
    return *found;
}

bool InMemoryKeyValueStore::write(const QString& key, const QByteArray& value)
{
    std::lock_guard lock(m_lock);
    m_storage.insert(key, value);
    return true;
}

void InMemoryKeyValueStore::remove(const QString& key)
{
    std::lock_guard lock(m_lock);
    m_storage.remove(key);
}

} // namespace vantle
