#include "FeatureUI/Design/SymbolImageCache.h"

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Design/SymbolTable.h"

namespace vantle {

SymbolImageCache::SymbolImageCache(const SymbolTable& table, qsizetype budgetBytes)
    : m_renderer(std::make_unique<SymbolImageProvider>(table))
    , m_images(budgetBytes)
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

qsizetype SymbolImageCache::bytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_images.totalCost();
}

QImage SymbolImageCache::image(const SymbolImageKey& key)
{
    if (key.isNull())
        return {};
    {
        QMutexLocker lock(&m_mutex);
        // Taking it marks it as drawn last.
        if (const QImage* found = m_images.object(key))
            return *found;
    }
    // Rendered outside the lock: two threads asking for one new key at once
    // both render it, the same pixels.
    const QImage image = m_renderer->render(key.name, QColor::fromRgba(key.color), key.fill, QSize(key.side, key.side));
    QMutexLocker lock(&m_mutex);
    // One image over the whole budget is drawn but not kept.
    m_images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void SymbolImageCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_images.clear();
}

} // namespace vantle
