#pragma once

#include "Persistence/SecureKeyValueStore.h"

#include <QString>

namespace vantle {

// One file per key in a private folder under the data location (0700), each
// file created 0600 and replaced atomically. A key must be one plain file
// name; any other key reads as absent and is never written.
class ApplicationSupportStore final : public SecureKeyValueStore
{
public:
    // `subdirectory` is relative to the data location (the temporary folder
    // when there is none), e.g. "Vantle/ReleaseNotes"; one that would leave
    // that location gives a store that holds nothing.
    explicit ApplicationSupportStore(const QString& subdirectory);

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
