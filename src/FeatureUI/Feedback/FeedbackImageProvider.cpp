/*
 * Hands images from the feedback model to QML by address. The model puts an image into the shared,
 * locked store under a key, source() turns that key into an address, and requestImage() decodes
 * the key and looks it up when QML loads it.
 */
#include "FeatureUI/Feedback/FeedbackImageProvider.h"

#include "FeatureUI/Feedback/FeedbackModel.h"

#include <QQmlEngine>
#include <QUrl>

namespace vantle {

FeedbackImages& FeedbackImages::shared()
{
    static FeedbackImages images;
    return images;
}

void FeedbackImages::put(const QString& key, const QImage& image)
{
    const std::lock_guard<std::mutex> held(m_lock);
    m_images.insert(key, image);
}

void FeedbackImages::remove(const QString& key)
{
    const std::lock_guard<std::mutex> held(m_lock);
    m_images.remove(key);
}

QImage FeedbackImages::image(const QString& key) const
{
    const std::lock_guard<std::mutex> held(m_lock);
    // A missing key gives a null image.
    return m_images.value(key);
}

FeedbackImageProvider::FeedbackImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{ }

void FeedbackImageProvider::install(QQmlEngine& engine)
{
    const QString name = QString::fromLatin1(FeedbackModel::providerName);
    // The engine takes ownership of the provider, so nothing here deletes it.
    if (!engine.imageProvider(name))
        engine.addImageProvider(name, new FeedbackImageProvider);
}

QString FeedbackImageProvider::source(const QString& key)
{
    // The slash is encoded too: "entry/a b" becomes "entry%2Fa%20b", which requestImage() decodes.
    return QStringLiteral("image://%1/%2")
        .arg(QString::fromLatin1(FeedbackModel::providerName), QString::fromLatin1(QUrl::toPercentEncoding(key)));
}

QImage FeedbackImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = FeedbackImages::shared().image(QUrl::fromPercentEncoding(id.toUtf8()));
    // Scales to fit inside the request: 1600 by 1200 asked at 400 by 400 gives 400 by 300. A
    // request with a zero side gets the full size.
    if (!image.isNull() && requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace vantle
