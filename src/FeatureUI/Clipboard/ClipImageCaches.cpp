/*
 * Supplies the pictures that clip views ask for through Qt Quick image URLs: stored thumbnails,
 * file icons and application icons. A thumbnail request resolves its id through the history on the
 * history's own thread, then goes to a shared cache that decodes on a miss. A file icon request
 * turns a path into a theme icon name through a second shared cache and renders it, with built-in
 * outlines as the fallback. Both caches guard their state with a mutex because Qt Quick may call
 * providers from several threads. Application icons come from the catalog and are not cached here.
 */
#include "FeatureUI/Clipboard/ClipImageCaches.h"

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Clipboard/ClipboardImages.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/DesktopApps/InstalledAppIcons.h"
#include "Platform/Paths.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QThread>
#include <QUrl>

namespace vantle {
namespace {

constexpr int kDefaultIconSize = 64;
// Thumbnails are made at most this size; larger stored ones are scaled.
constexpr int kThumbnailDecodePixels = 640;

// A request with a missing side counts as no request: (32, 0) is valid but empty, so it renders at
// 64 by 64. `size` reports what was really rendered, which may be smaller than asked.
QPixmap iconPixmap(const QIcon& icon, QSize* size, const QSize& requestedSize)
{
    const QSize wanted = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(kDefaultIconSize, kDefaultIconSize);
    QPixmap pixmap = icon.pixmap(wanted);
    if (size)
        *size = pixmap.size();
    return pixmap;
}

} // namespace

ClipThumbnailCache& ClipThumbnailCache::shared()
{
    static ClipThumbnailCache cache;
    return cache;
}

// The lock is dropped while decoding, so a slow decode does not hold up hits on other clips. Two
// threads that miss on the same id may therefore both decode it, and the later insert replaces the
// earlier. A hit goes by id alone and does not look at the bytes.
std::optional<QImage> ClipThumbnailCache::image(const ClipboardItem& item)
{
    if (!item.thumbnail || item.thumbnail->isEmpty())
        return std::nullopt;
    {
        std::lock_guard lock(m_mutex);
        // Copied while the lock is held, since the cache owns the object and a later insert may
        // delete it. The copy shares its pixels, so it is cheap.
        if (const QImage* cached = m_images.object(item.id))
            return *cached;
    }
    std::optional<QImage> decoded = ClipboardImages::thumbnailImage(*item.thumbnail, kThumbnailDecodePixels);
    std::lock_guard lock(m_mutex);
    // Failed decodes count as well.
    ++m_decodes;
    if (!decoded)
        return std::nullopt;
    // In KiB, to match the cache's limit of 65536. A 640 by 640 image with 4 bytes per pixel costs
    // 1600, so 40 of them fit. The minimum of 1 makes images under 1024 bytes count too.
    const int cost = std::max(1, int(decoded->sizeInBytes() / 1024));
    // The cache takes ownership and may delete the new object at once if it exceeds the limit, so
    // the caller gets `decoded` and the inserted pointer is not touched again.
    m_images.insert(item.id, new QImage(*decoded), cost);
    return decoded;
}

void ClipThumbnailCache::clear()
{
    std::lock_guard lock(m_mutex);
    m_images.clear();
    m_decodes = 0;
}

FileIconCache& FileIconCache::shared()
{
    static FileIconCache cache;
    return cache;
}

// The lock covers the whole lookup, so a path is resolved once even when several threads ask
// together. The first answer stays for the life of the cache.
QString FileIconCache::iconName(const QString& path)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_names.constFind(path);
    if (found != m_names.constEnd())
        return *found;
    QString name;
    const QFileInfo info(path);
    if (!path.isEmpty() && info.exists()) {
        static const QMimeDatabase mimes;
        // By name alone for a database the app holds open: sniffing its
        // content would open it, and closing that drops SQLite's locks.
        const QMimeType type
            = mimes.mimeTypeForFile(info, Paths::isDatabaseFile(path) ? QMimeDatabase::MatchExtension : QMimeDatabase::MatchDefault);
        // Prefers the exact icon, then the generic one: without "image-png" in the theme, a PNG
        // gets "image-x-generic".
        name = QIcon::hasThemeIcon(type.iconName()) || type.genericIconName().isEmpty() ? type.iconName() : type.genericIconName();
    } else {
        // With nothing on disk, "/a/report.pdf" becomes a document and "/a/notes" a folder. An
        // empty path also ends up as a folder.
        name = info.suffix().isEmpty() ? QStringLiteral("folder") : QStringLiteral("application-octet-stream");
    }
    m_names.insert(path, name);
    return name;
}

ClipThumbnailProvider::ClipThumbnailProvider(ClipboardHistory* history)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_history(history)
{ }

QImage ClipThumbnailProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    Q_UNUSED(requestedSize);
    bool ok = false;
    // For "42?3" this reads 42. The revision is ignored here, but it changes the URL, which makes
    // Qt Quick ask again instead of reusing its own cached image.
    const qint64 clipID = id.section(QLatin1Char('?'), 0, 0).toLongLong(&ok);
    QImage image;
    if (ok && m_history) {
        // Providers are asked off the GUI thread; the item is read on it.
        std::optional<ClipboardItem> item;
        // A blocking queued call to the current thread would deadlock, hence the direct read.
        // Capturing by reference works because the caller waits until the lambda has run.
        if (QThread::currentThread() == m_history->thread())
            item = m_history->item(clipID);
        else
            QMetaObject::invokeMethod(
                m_history, [&] { item = m_history->item(clipID); }, Qt::BlockingQueuedConnection);
        if (item) {
            if (std::optional<QImage> found = ClipThumbnailCache::shared().image(*item))
                image = *found;
        }
    }
    if (size)
        *size = image.size();
    return image;
}

FileIconProvider::FileIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{ }

QPixmap FileIconProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    const QString name = FileIconCache::shared().iconName(path);
    // Without an icon theme the design system's own outlines stand in.
    const bool folder = name == QLatin1String("folder") || name == QLatin1String("inode-directory");
    const QIcon fallback(
        folder ? QStringLiteral(":/Vantle/Design/symbols/folder.svg") : QStringLiteral(":/Vantle/Design/symbols/file-earmark.svg"));
    const QIcon themed = QIcon::fromTheme(name);
    // A theme icon can be non-null and still render nothing, so a small trial pixmap decides.
    if (!themed.isNull() && !themed.pixmap(16).isNull())
        return iconPixmap(themed, size, requestedSize);
    // The outlines are black; a middle grey reads on light and dark alike.
    QPixmap pixmap = iconPixmap(fallback, size, requestedSize);
    QPainter painter(&pixmap);
    // SourceIn keeps the alpha already drawn and replaces the colour, so the fill tints the
    // outline and leaves the background transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), QColor(0x8e, 0x93, 0x9c));
    painter.end();
    return pixmap;
}

AppIconProvider::AppIconProvider(std::shared_ptr<const DesktopAppCatalog> catalog)
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_catalog(std::move(catalog))
{ }

// A null catalog, an unknown id and an entry without an icon all give a null pixmap and an invalid
// size; no substitute is drawn.
QPixmap AppIconProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    QIcon icon;
    if (m_catalog) {
        if (const std::optional<DesktopEntry> entry = m_catalog->entry(id))
            icon = desktopEntryIcon(*entry);
    }
    if (icon.isNull()) {
        if (size)
            *size = QSize();
        return {};
    }
    return iconPixmap(icon, size, requestedSize);
}

} // namespace vantle
