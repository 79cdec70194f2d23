#include "FeatureUI/Design/SymbolImageCache.h"

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Design/SymbolTable.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace vantle {

namespace {

// One worker: the renders share one SVG renderer per file, which draws for
// one caller at a time, so more threads would only wait on each other.
QThreadPool& renderPool()
{
    static QThreadPool pool;
    [[maybe_unused]] static const bool configured = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    return pool;
}

} // namespace

SymbolImageCache::SymbolImageCache(const SymbolTable& table)
    : m_renderer(std::make_unique<SymbolImageProvider>(table))
{ }

SymbolImageCache::~SymbolImageCache()
{
    clear();
}

SymbolImageCache& SymbolImageCache::shared()
{
    static SymbolImageCache cache(SymbolTable::shared());
    // Painting needs the application: renders under way finish before it goes.
    [[maybe_unused]] static const bool waitsAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    return cache;
}

bool SymbolImageCache::contains(const SymbolImageKey& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_images.contains(key);
}

void SymbolImageCache::prefetch(const SymbolImageKey& key)
{
    if (key.isNull() || !QCoreApplication::instance())
        return;
    QMutexLocker lock(&m_mutex);
    if (m_images.contains(key) || m_pending.contains(key))
        return;
    SymbolImageProvider* renderer = m_renderer.get();
    m_pending.insert(key, QtConcurrent::run(&renderPool(), [renderer, key] {
        return renderer->render(key.name, QColor::fromRgba(key.color), key.fill, QSize(key.side, key.side));
    }));
}

QImage SymbolImageCache::image(const SymbolImageKey& key)
{
    if (key.isNull())
        return {};
    QFuture<QImage> pending;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_images.constFind(key);
        if (found != m_images.cend())
            return *found;
        pending = m_pending.take(key);
    }
    const QImage image = pending.isValid() ? pending.result()
                                           : m_renderer->render(key.name, QColor::fromRgba(key.color), key.fill, QSize(key.side, key.side));
    QMutexLocker lock(&m_mutex);
    m_images.insert(key, image);
    return image;
}

void SymbolImageCache::clear()
{
    QHash<SymbolImageKey, QFuture<QImage>> pending;
    {
        QMutexLocker lock(&m_mutex);
        m_images.clear();
        pending.swap(m_pending);
    }
    for (QFuture<QImage>& future : pending)
        future.waitForFinished();
}

} // namespace vantle
