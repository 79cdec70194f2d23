#include "Theming/ArtworkCache.h"

#include "Theming/ThemeResources.h"

#include <QFileInfo>
#include <QImageReader>

namespace vantle {

namespace {

// Named by its format, the reader asks no image plugin whether it reads the
// file (asking loads every installed plugin, a dozen libraries, on the first
// artwork of a start); a file whose content does not match its name is still
// read, by its content.
QImage readArtwork(const QString& path, const char* format)
{
    QImageReader named(path, format);
    named.setAutoDetectImageFormat(false);
    if (QImage image = named.read(); !image.isNull())
        return image;
    QImageReader sniffed(path);
    sniffed.setDecideFormatFromContent(true);
    return sniffed.read();
}

} // namespace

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
    for (const char* extension : { "png", "jpg" }) {
        const auto path
            = ThemeResources::resourcePath(m_folder, QStringLiteral("Artwork"), name, QLatin1Char('.') + QString::fromLatin1(extension));
        if (!path)
            return std::nullopt;
        if (!QFileInfo(*path).isFile())
            continue;
        QImage decoded = readArtwork(*path, extension);
        if (decoded.isNull())
            continue;
        // Kept in the format a texture is made from, so the image a window
        // shows shares these pixels instead of holding a converted copy.
        decoded.convertTo(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        m_images.insert(name, decoded);
        return decoded;
    }
    return std::nullopt;
}

} // namespace vantle
