#pragma once

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <mutex>

class QQmlEngine;

namespace vantle {

// The feedback page's images by key ("preview/3", "entry/<id>"), read by
// "image://feedback/<key>". The model puts and takes them on the GUI thread;
// the provider may read them from the image loader's thread.
class FeedbackImages
{
public:
    [[nodiscard]] static FeedbackImages& shared();

    void put(const QString& key, const QImage& image);
    void remove(const QString& key);
    [[nodiscard]] QImage image(const QString& key) const;

private:
    mutable std::mutex m_lock;
    QHash<QString, QImage> m_images;
};

class FeedbackImageProvider final : public QQuickImageProvider
{
public:
    FeedbackImageProvider();

    // Adds the provider to the engine once.
    static void install(QQmlEngine& engine);
    // The address of a key, percent-encoded so an id with blanks or slashes stays one key.
    [[nodiscard]] static QString source(const QString& key);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace vantle
