#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

namespace vantle {

// Decoded artwork by name, from <resources>/Artwork/<name>.png (else .jpg).
// It only grows: a found image stays for the run, a miss is not remembered so
// an image added later is found on the next request. Names with a path
// separator or a leading "." are refused. Main thread only (not locked).
class ArtworkCache
{
public:
    explicit ArtworkCache(QString resourceFolder);

    // The process-wide cache over the theme resources.
    [[nodiscard]] static ArtworkCache& shared();

    [[nodiscard]] std::optional<QImage> image(const QString& name);

private:
    QString m_folder;
    QHash<QString, QImage> m_images;
};

} // namespace vantle
