#pragma once

#include "Persistence/SecureKeyValueStore.h"

#include <memory>

namespace vantle {

// A secret kept in the primary (the Secret Service) with the secondary (a
// private file) as the fallback for while the primary cannot be reached: a
// value goes to the secondary only when the primary did not take it, and a
// copy left there is moved into the primary, and removed, once it can be.
// The primary wins a disagreement. No lock: callers serialise if they need.
class MirroredKeyValueStore final : public SecureKeyValueStore
{
public:
    MirroredKeyValueStore(std::shared_ptr<SecureKeyValueStore> primary, std::shared_ptr<SecureKeyValueStore> secondary);

    [[nodiscard]] std::optional<QByteArray> read(const QString& key) const override;
    bool write(const QString& key, const QByteArray& value) override;
    void remove(const QString& key) override;
    [[nodiscard]] bool isAvailable() const override;

private:
    std::shared_ptr<SecureKeyValueStore> m_primary;
    std::shared_ptr<SecureKeyValueStore> m_secondary;
};

} // namespace vantle
