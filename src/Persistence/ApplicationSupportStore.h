#pragma once

#include "Persistence/SecureKeyValueStore.h"

#include <QString>

namespace vantle {

// One file per key in a private folder under the data or cache location
// (0700), each file created 0600 and replaced atomically. A key must be one
// plain file name; any other key reads as absent and is never written.
class ApplicationSupportStore final : public SecureKeyValueStore
{
public:
    // Where the folder lies: $XDG_DATA_HOME for what must be kept, or
    // $XDG_CACHE_HOME for what can be fetched again.
    enum class Base { Data, Cache };

    // `subdirectory` is relative to the base location, e.g. "Vantle/Feedback";
    // one that would leave that location, or a base that cannot be found,
    // gives a store that holds nothing (never a shared folder such as /tmp).
    explicit ApplicationSupportStore(const QString& subdirectory, Base base = Base::Data);

    [[nodiscard]] const QString& directory() const { return m_directory; }

    [[nodiscard]] std::optional<QByteArray> read(const QString& key) const override;
    bool write(const QString& key, const QByteArray& value) override;
    void remove(const QString& key) override;
    [[nodiscard]] bool isAvailable() const override;

private:
    [[nodiscard]] std::optional<QString> fileFor(const QString& key) const;

    QString m_directory;
};

} // namespace vantle
