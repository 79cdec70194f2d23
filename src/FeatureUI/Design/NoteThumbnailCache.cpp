#include "FeatureUI/Design/NoteThumbnailCache.h"

#include "Platform/Paths.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

// A preview bigger than this would need more memory to decode than any
// tile is worth; the reader refuses it instead.
constexpr int decodeLimitMegabytes = 64;

} // namespace

NoteThumbnailCache::NoteThumbnailCache(Loader loader, qint64 maxBytes, QObject* parent)
    : QObject(parent)
    , m_loader(loader ? std::move(loader) : Loader(&NoteThumbnailCache::decode))
    , m_images(std::max<qint64>(1, maxBytes))
{
    m_pool.setMaxThreadCount(2);
}

NoteThumbnailCache::~NoteThumbnailCache()
{
    m_pool.clear();
    m_pool.waitForDone();
}

NoteThumbnailCache* NoteThumbnailCache::instance()
{
    static auto* cache = new NoteThumbnailCache;
    return cache;
}

NoteThumbnailCache::Stamp NoteThumbnailCache::stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return { true, info.lastModified(), info.size() };
}

QImage NoteThumbnailCache::image(const QUrl& url, int side)
{
    if (side <= 0 || !url.isLocalFile())
        return {};
    const Key key { url.toString(), side };
    if (const QImage* hit = m_images.object(key))
        return *hit;
    if (m_pending.contains(key))
        return {};
    const QString path = url.toLocalFile();
    if (const auto failed = m_failures.constFind(key); failed != m_failures.cend()) {
        if (*failed == stampOf(path))
            return {};
        m_failures.erase(failed);
    }
    m_pending.insert(key);
    const Loader loader = m_loader;
    QtConcurrent::run(&m_pool, [loader, path, side] {
        // The stamp is taken before the read: a change during it makes the
        // next request read again.
        Result result { {}, stampOf(path) };
        if (result.stamp.exists && QFileInfo(path).isFile())
            result.image = loader(path, side);
        return result;
    }).then(this, [this, url, side](const Result& result) {
        // A load that ended before then() was attached runs this at once,
        // inside image(): the result must still arrive after image()
        // returned, or a caller would miss it.
        QMetaObject::invokeMethod(
            this, [this, url, side, result] { finish(url, side, result); }, Qt::QueuedConnection);
    });
    return {};
}

bool NoteThumbnailCache::isLoading(const QUrl& url, int side) const
{
    return m_pending.contains(Key { url.toString(), side });
}

void NoteThumbnailCache::finish(const QUrl& url, int side, const Result& result)
{
    const Key key { url.toString(), side };
    m_pending.remove(key);
    if (result.image.isNull())
        m_failures.insert(key, result.stamp);
    else
        m_images.insert(key, new QImage(result.image), std::max<qint64>(1, result.image.sizeInBytes()));
    emit loaded(url, side);
}

QImage NoteThumbnailCache::decode(const QString& path, int side)
{
    if (side <= 0 || Paths::isDatabaseFile(path))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(decodeLimitMegabytes);
    const QSize source = reader.size();
    if (source.isValid() && !source.isEmpty() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // The smallest size that still covers the square keeps the aspect.
        const double scale = std::min(1.0, double(side) / std::min(source.width(), source.height()));
        reader.setScaledSize(
            QSize(std::max(side, int(std::ceil(source.width() * scale))), std::max(side, int(std::ceil(source.height() * scale)))));
    }
    QImage decoded = reader.read();
    if (decoded.isNull())
        return {};
    // Fill, not fit: scale until the short side covers the square, then cut
    // the long side's overflow evenly.
    const QSize covering = decoded.size().scaled(side, side, Qt::KeepAspectRatioByExpanding);
    if (decoded.size() != covering)
        decoded = decoded.scaled(covering, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect crop((decoded.width() - side) / 2, (decoded.height() - side) / 2, side, side);

    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Filling the rounded shape with the image antialiases its corners,
    // which a clip path would not.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(decoded.copy(crop)));
    painter.drawRoundedRect(QRectF(0, 0, side, side), side * 0.3, side * 0.3);
    painter.end();
    return tile;
}

} // namespace vantle

#include "moc_NoteThumbnailCache.cpp"
