#include "Theming/ArtworkCache.h"

#include "Theming/ThemeResources.h"

#include <QFileInfo>
#include <QImageReader>

namespace vantle {

ArtworkCache::ArtworkCache(QString resourceFolder)
    : m_folder(std::move(resourceFolder))
{ }

ArtworkCache& ArtworkCache::shared()
{
    static ArtworkCache cache(ThemeResources::folder());
    return cache;
}

std::optional<QImage> ArtworkCache::image(const QString& name)
{
    if (const auto it = m_images.constFind(name); it != m_images.constEnd())
        return *it;
    for (const char* extension : { ".png", ".jpg" }) {
        const auto path = ThemeResources::resourcePath(m_folder, QStringLiteral("Artwork"), name, QString::fromLatin1(extension));
        if (!path)
            return std::nullopt;
        if (!QFileInfo(*path).isFile())
            continue;
        QImageReader reader(*path);
        reader.setDecideFormatFromContent(true);
        QImage decoded = reader.read();
        if (decoded.isNull())
            continue;
        m_images.insert(name, decoded);
        return decoded;
    }
    return std::nullopt;
}

} // namespace vantle
