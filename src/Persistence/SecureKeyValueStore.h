#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantle {

// Small byte values kept by key outside the database. No operation reports a
// failure: a value that cannot be read is absent, a failed write or delete
// leaves no trace. Values are never logged.
class SecureKeyValueStore
{
public:
    virtual ~SecureKeyValueStore() = default;

    [[nodiscard]] virtual std::optional<QByteArray> read(const QString& key) const = 0;
    // Returns whether the value is now stored (callers may ignore it).
    virtual bool write(const QString& key, const QByteArray& value) = 0;
    virtual void remove(const QString& key) = 0;
    // Whether the backing service can be reached at all right now.
    [[nodiscard]] virtual bool isAvailable() const { return true; }
};

} // namespace vantle
