#pragma once

#include <QQuickImageProvider>

namespace vantle {

class ArtworkCache;

// image://artwork/<name>: the theme's artwork from the process-wide cache.
// Register it on each QML engine as "artwork".
class ArtworkImageProvider : public QQuickImageProvider
{
public:
    explicit ArtworkImageProvider(ArtworkCache* cache = nullptr);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    ArtworkCache* m_cache;
};

} // namespace vantle
