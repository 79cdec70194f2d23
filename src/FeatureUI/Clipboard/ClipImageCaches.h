#pragma once

#include "Persistence/ClipboardItem.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickImageProvider>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace vantle {

class ClipboardHistory;
class DesktopAppCatalog;

// Decoded clip thumbnails by clip id, bounded to kMaxBytes of pixels. A clip
// without thumbnail bytes, or with bytes that do not decode, is never cached,
// so a thumbnail that arrives later is decoded then. Thread-safe.
class ClipThumbnailCache
{
public:
    static constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;

    [[nodiscard]] static ClipThumbnailCache& shared();
    [[nodiscard]] std::optional<QImage> image(const ClipboardItem& item);
    [[nodiscard]] int decodes() const { return m_decodes; }
    void clear();

private:
    std::mutex m_mutex;
    QCache<qint64, QImage> m_images { int(kMaxBytes / 1024) }; // cost in KiB
    int m_decodes = 0;
};

// The theme icon name for a path, by path exactly as given: the file's own
// type when something exists there, else a generic document for a name with
// an extension and a folder for one without. Thread-safe.
class FileIconCache
{
public:
    [[nodiscard]] static FileIconCache& shared();
    [[nodiscard]] QString iconName(const QString& path);

private:
    std::mutex m_mutex;
    QHash<QString, QString> m_names;
};

// image://clipthumb/<id>?<revision>: the thumbnail of a clip of the history.
class ClipThumbnailProvider final : public QQuickImageProvider
{
public:
    explicit ClipThumbnailProvider(ClipboardHistory* history);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPointer<ClipboardHistory> m_history;
};

// image://fileicon/<percent-encoded path>: the icon of a file clip's path.
class FileIconProvider final : public QQuickImageProvider
{
public:
    FileIconProvider();
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// image://appicon/<desktop id>: an installed application's icon, or none.
class AppIconProvider final : public QQuickImageProvider
{
public:
    explicit AppIconProvider(std::shared_ptr<const DesktopAppCatalog> catalog);
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<const DesktopAppCatalog> m_catalog;
};

} // namespace vantle
