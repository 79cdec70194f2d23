/*
 * Decodes contact pictures, keeps them in memory by epoch and serves them to Qt Quick as round
 * images. A picture enters through store() under a number from openEpoch() and leaves through
 * image(), which the provider's requestImage() calls once it has taken apart the URL that source()
 * built. One mutex guards the epoch table, so storing, closing and reading may come from different
 * threads. Closing an epoch drops its pictures together; later stores into it are turned down and
 * later reads give a null image.
 */
#include "FeatureUI/Contacts/ContactThumbnails.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QUrl>

namespace vantle {

ContactThumbnails& ContactThumbnails::shared()
{
    // Never destroyed: a page's loaded state, held by its provider, closes
    // its epoch here whenever the provider goes, even at exit.
    static auto* thumbnails = new ContactThumbnails();
    return *thumbnails;
}

QImage ContactThumbnails::decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    // The header's size, read before any pixel: an image that states none,
    // or a larger one, is refused undecoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide)
        return {};
    QImage image;
    // The side is checked again on the decoded image, since the check above rests on what the
    // header stated.
    if (!reader.read(&image) || image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide)
        return {};
    return image;
}

quint64 ContactThumbnails::openEpoch()
{
    std::lock_guard lock(m_mutex);
    // Counting starts at 1 and a number is not handed out twice, so an old URL cannot reach a
    // newer epoch's pictures.
    const quint64 epoch = ++m_lastEpoch;
    m_epochs.insert(epoch, {});
    return epoch;
}

void ContactThumbnails::closeEpoch(quint64 epoch)
{
    std::lock_guard lock(m_mutex);
    m_epochs.remove(epoch);
}

bool ContactThumbnails::store(quint64 epoch, const QString& contactID, const QImage& image)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_epochs.find(epoch);
    // A picture may finish decoding after its epoch closed; inserting it anyway would bring back
    // an entry that nobody closes.
    if (found == m_epochs.end())
        return false;
    found->insert(contactID, image);
    return true;
}

QImage ContactThumbnails::image(quint64 epoch, const QString& contactID) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_epochs.constFind(epoch);
    return found == m_epochs.constEnd() ? QImage() : found->value(contactID);
}

QString ContactThumbnails::source(const QString& contactID, quint64 epoch)
{
    return QStringLiteral("image://contact/") + QString::fromUtf8(QUrl::toPercentEncoding(contactID)) + u'?' + QString::number(epoch);
}

namespace {

// The picture filling a circle of the asked side (the image's shorter side
// when none is asked), centred, the overflow cut off.
QImage rounded(const QImage& image, const QSize& requested)
{
    const int natural = std::min(image.width(), image.height());
    // The longer asked side counts, up to kMaxSide: 96×64 gives 96, while 40×0 is empty and falls
    // back to the natural side.
    const int side = requested.isValid() && !requested.isEmpty()
        ? std::min(std::max(requested.width(), requested.height()), ContactThumbnails::kMaxSide)
        : natural;
    const QImage filled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage result(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, and the corners outside the circle are never
    // painted.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side));
    painter.setClipPath(circle);
    // The longer side overhangs equally at both ends: 200×100 for side 50 scales to 100×50 and is
    // drawn from x = -25.
    painter.drawImage(QPointF((side - filled.width()) / 2.0, (side - filled.height()) / 2.0), filled);
    return result;
}

} // namespace

ContactThumbnailProvider::ContactThumbnailProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{ }

void ContactThumbnailProvider::install(QQmlEngine& engine)
{
    const QString name = QString::fromLatin1(ContactThumbnails::providerName);
    if (!engine.imageProvider(name))
        engine.addImageProvider(name, new ContactThumbnailProvider);
}

QImage ContactThumbnailProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const qsizetype mark = id.lastIndexOf(u'?');
    bool ok = false;
    // Without a "?" or with no number after it, ok stays false and the answer is a null image.
    const quint64 epoch = mark >= 0 ? id.mid(mark + 1).toULongLong(&ok) : 0;
    QImage image;
    if (ok)
        image = ContactThumbnails::shared().image(epoch, QUrl::fromPercentEncoding(id.left(mark).toUtf8()));
    if (!image.isNull())
        image = rounded(image, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

} // namespace vantle
