/*
 * Puts two stores behind one interface, preferring the primary. Reads also tidy up: a leftover
 * secondary copy is dropped or moved while the primary is available.
 */
#include "Persistence/MirroredKeyValueStore.h"

namespace vantle {

MirroredKeyValueStore::MirroredKeyValueStore(std::shared_ptr<SecureKeyValueStore> primary, std::shared_ptr<SecureKeyValueStore> secondary)
    : m_primary(std::move(primary))
    , m_secondary(std::move(secondary))
{ }

std::optional<QByteArray> MirroredKeyValueStore::read(const QString& key) const
{
    if (!m_primary->isAvailable())
        return m_secondary->read(key);
    const std::optional<QByteArray> primary = m_primary->read(key);
    const std::optional<QByteArray> secondary = m_secondary->read(key);
    if (primary) {
        if (secondary)
            m_secondary->remove(key); // the secret is safe in the primary: drop the plain copy
        return primary;
    }
    // The secondary copy goes only after the primary reports success, so a failed move loses
    // nothing and the next read can try again.
    if (secondary && m_primary->write(key, *secondary))
        m_secondary->remove(key);
    return secondary;
}

bool MirroredKeyValueStore::write(const QString& key, const QByteArray& value)
{
    if (m_primary->isAvailable() && m_primary->write(key, value)) {
        m_secondary->remove(key);
        return true;
    }
    return m_secondary->write(key, value);
}

// Both are cleared, or a later read could bring the value back from the other store.
void MirroredKeyValueStore::remove(const QString& key)
{
    m_primary->remove(key);
    m_secondary->remove(key);
}

bool MirroredKeyValueStore::isAvailable() const
{
    return m_primary->isAvailable() || m_secondary->isAvailable();
}

} // namespace vantle
