#pragma once

#include "Persistence/SecureKeyValueStore.h"

#include <QHash>

#include <mutex>

namespace vantle {

// Values for the lifetime of the instance; safe to share between threads.
class InMemoryKeyValueStore final : public SecureKeyValueStore
{
public:
    [[nodiscard]] std::optional<QByteArray> read(const QString& key) const override;
    bool write(const QString& key, const QByteArray& value) override;
    void remove(const QString& key) override;

private:
    mutable std::mutex m_lock;
    QHash<QString, QByteArray> m_storage;
};

} // namespace vantle
