#include "FeatureUI/Design/SymbolImageCache.h"

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Design/SymbolTable.h"

namespace vantle {

SymbolImageCache::SymbolImageCache(const SymbolTable& table)
    : m_renderer(std::make_unique<SymbolImageProvider>(table))
{ }

SymbolImageCache::~SymbolImageCache() = default;

SymbolImageCache& SymbolImageCache::shared()
{
    static SymbolImageCache cache(SymbolTable::shared());
    return cache;
}

bool SymbolImageCache::contains(const SymbolImageKey& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_images.contains(key);
}

QImage SymbolImageCache::image(const SymbolImageKey& key)
{
    if (key.isNull())
        return {};
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_images.constFind(key);
        if (found != m_images.cend())
            return *found;
    }
    // Rendered outside the lock: two threads asking for one new key at once
    // both render it, the same pixels.
    const QImage image = m_renderer->render(key.name, QColor::fromRgba(key.color), key.fill, QSize(key.side, key.side));
    QMutexLocker lock(&m_mutex);
    m_images.insert(key, image);
    return image;
}

void SymbolImageCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_images.clear();
}

} // namespace vantle
