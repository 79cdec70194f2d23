/*
 * Serves image requests by id from an artwork cache, giving a null image when the cache finds
 * nothing.
 */
#include "Theming/ArtworkImageProvider.h"

#include "Theming/ArtworkCache.h"

namespace vantle {

ArtworkImageProvider::ArtworkImageProvider(ArtworkCache* cache)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_cache(cache)
{ }

QImage ArtworkImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    ArtworkCache& cache = m_cache ? *m_cache : ArtworkCache::shared();
    const auto image = cache.image(id);
    if (!image)
        return {};
    if (size)
        *size = image->size();
    // The result covers the requested box and may exceed it: a 400x200 image asked for at 100x100
    // comes back 200x100.
    if (requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0)
        return image->scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return *image;
}

} // namespace vantle
