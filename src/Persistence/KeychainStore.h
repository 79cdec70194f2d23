#pragma once

#include "Persistence/SecureKeyValueStore.h"

#include <QString>

namespace vantle {

// Values kept in the desktop's Secret Service (the login keyring), one item
// per key, found by the attributes service = `service` and account = the key.
// Synchronous calls; when no Secret Service can be reached every read is
// absent and every write fails, without waiting for one to start.
class KeychainStore final : public SecureKeyValueStore
{
public:
    explicit KeychainStore(QString service);

    [[nodiscard]] const QString& service() const { return m_service; }

    [[nodiscard]] std::optional<QByteArray> read(const QString& key) const override;
    // Stores the value, replacing the item's earlier value in place.
    bool write(const QString& key, const QByteArray& value) override;
    void remove(const QString& key) override;
    // Whether the session bus is there and a Secret Service owns, or can be
    // started for, its well-known name.
    [[nodiscard]] bool isAvailable() const override;

private:
    QString m_service;
};

} // namespace vantle
