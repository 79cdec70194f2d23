#pragma once

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QUrl>

#include <functional>

namespace vantle {

// The process-wide store of note preview images. Images are read and
// decoded off the GUI thread at the pixel size of the tile that shows them,
// already cropped to the square and rounded, and kept under a byte bound
// (least recently used first out). Only local files are read. A file that
// gave no image is not read again until its modification time or size
// changes, so a broken preview costs one read, not one per redraw.
class NoteThumbnailCache : public QObject
{
    Q_OBJECT

public:
    // Reads the file at a local path and returns the tile image of `side`
    // pixels, or a null image. Runs on a worker thread.
    using Loader = std::function<QImage(const QString& path, int side)>;

    static constexpr qint64 defaultMaxBytes = 32 * 1024 * 1024;

    explicit NoteThumbnailCache(Loader loader = {}, qint64 maxBytes = defaultMaxBytes, QObject* parent = nullptr);
    ~NoteThumbnailCache() override;

    [[nodiscard]] static NoteThumbnailCache* instance();

    // The cached image of `url` at `side` pixels. On a miss it starts one
    // load (none while one for the same image runs, none for a failed file
    // that has not changed, none for anything but a local file) and returns
    // a null image; loaded() follows when the load ends.
    [[nodiscard]] QImage image(const QUrl& url, int side);
    [[nodiscard]] bool isLoading(const QUrl& url, int side) const;
    // Whether any load has not reported back yet.
    [[nodiscard]] bool hasPendingLoads() const { return !m_pending.isEmpty(); }
    [[nodiscard]] qint64 totalBytes() const { return m_images.totalCost(); }

    // The default loader: decodes at the smallest size that covers the
    // square (a huge file is never decoded whole), crops the centre and
    // paints the 0.3 × side corner radius in.
    [[nodiscard]] static QImage decode(const QString& path, int side);

signals:
    // A load of `url` at `side` ended, with or without an image.
    void loaded(const QUrl& url, int side);

private:
    using Key = QPair<QString, int>;
    struct Stamp {
        bool exists = false;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const Stamp&) const = default;
    };
    struct Result {
        QImage image;
        Stamp stamp;
    };

    static Stamp stampOf(const QString& path);
    void finish(const QUrl& url, int side, const Result& result);

    Loader m_loader;
    QCache<Key, QImage> m_images;
    QHash<Key, Stamp> m_failures;
    QSet<Key> m_pending;
    QThreadPool m_pool;
};

} // namespace vantle
