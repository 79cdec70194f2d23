/*
 * Maps attachments to what the note editor shows for them and paints their pictures. The free
 * functions are stateless: they turn a type identifier or file name into a kind, choose a local
 * image URL, and give the sizes for each view size. The painted item takes a URL, decodes it on
 * the global thread pool and draws the result once it is back on the application's thread. The
 * item's current source is the shared state that decides whether a finished decode still counts.
 */
#include "FeatureUI/NoteEditor/NoteBlocks.h"
#include "FeatureUI/NoteEditor/NoteRunRendering.h"

#include "NotesStoreReader/UniformTypes.h"
#include "Platform/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>

namespace vantle::NoteBlocks {

// Tests run in order and the first match wins; a type that conforms to none of the four categories
// falls back to a plain file.
NoteAttachment::Kind attachmentKind(const QString& typeUTI)
{
    using C = UniformTypes::Category;
    if (UniformTypes::conforms(typeUTI, C::image))
        return NoteAttachment::Kind::image;
    if (UniformTypes::conforms(typeUTI, C::movie))
        return NoteAttachment::Kind::video;
    if (UniformTypes::conforms(typeUTI, C::pdf))
        return NoteAttachment::Kind::pdf;
    if (UniformTypes::conforms(typeUTI, C::audio))
        return NoteAttachment::Kind::audio;
    return NoteAttachment::Kind::file;
}

std::pair<NoteAttachment::Kind, QString> typeOfFile(const QUrl& url)
{
    // Only the file name is passed on, so the kind doesn't depend on the file's contents.
    const QString identifier = UniformTypes::identifierForFileName(url.fileName());
    return { attachmentKind(identifier), identifier };
}

QString symbol(NoteAttachment::Kind kind)
{
    // One table of attachment symbols: the chips inside text use it too.
    return NoteRunRendering::symbol(kind);
}

std::optional<QUrl> imageSource(const NoteAttachment& attachment)
{
    std::optional<QUrl> url;
    if (attachment.pending) {
        if (const auto* file = std::get_if<NoteAttachment::Pending::File>(&attachment.pending->value))
            url = file->url;
    }
    // A pending file takes precedence over the preview. The locality check below runs on the
    // chosen URL, so a pending file that fails it gives no source, even when a preview exists.
    if (!url)
        url = attachment.previewURL;
    if (!url || !url->isLocalFile() || !url->host().isEmpty())
        return std::nullopt;
    return url;
}

ImageSizing sizing(std::optional<NoteAttachment::ViewSize> size)
{
    // An attachment with no stored size is treated as large.
    switch (size.value_or(NoteAttachment::ViewSize::large)) {
    case NoteAttachment::ViewSize::small:
        return { QStringLiteral("Small"), 180.0, 180.0, 100.0 };
    case NoteAttachment::ViewSize::medium:
        return { QStringLiteral("Medium"), 360.0, 360.0, 160.0 };
    case NoteAttachment::ViewSize::large:
        break;
    }
    return { QStringLiteral("Large"), std::nullopt, 480.0, 220.0 };
}

double pictureWidthCap(int pixelWidth, double displayScale, std::optional<NoteAttachment::ViewSize> size)
{
    // Converts pixels to points, with scales below 1 counted as 1 and negative widths as 0. For
    // example, 1000 pixels at scale 2 is 500 points: a cap of 360 gives 360, no cap leaves 500.
    const double points = double(std::max(pixelWidth, 0)) / std::max(1.0, displayScale);
    const std::optional<double> cap = sizing(size).pictureCap;
    return cap ? std::min(points, *cap) : points;
}

QImage decodePicture(const QString& path, int maxSide)
{
    const QFileInfo info(path);
    if (!info.isAbsolute() || !info.isFile() || Paths::isDatabaseFile(path))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // The reader reports the stored size, so a quarter turn swaps the sides. With maxSide 1000, a
    // stored 4000x3000 becomes 3000x4000, scales to 750x1000, and is handed back to the reader as
    // 1000x750.
    if (size.isValid() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    if (size.isValid() && std::max(size.width(), size.height()) > maxSide) {
        const QSize scaled = size.scaled(maxSide, maxSide, Qt::KeepAspectRatio);
        // The reader scales before applying the orientation.
        reader.setScaledSize(reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? scaled.transposed() : scaled);
    }
    QImage image = reader.read();
    // Catches formats whose size was unknown before reading, which were decoded unscaled.
    if (!image.isNull() && std::max(image.width(), image.height()) > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace vantle::NoteBlocks

namespace vantle {

NotePicture::NotePicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void NotePicture::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    // The previous picture stays until this one's result arrives.
    if (!source.isValid() || !source.isLocalFile()) {
        finishDecode(source, QImage());
        return;
    }
    QPointer<NotePicture> self(this);
    const QString path = source.toLocalFile();
    QThreadPool::globalInstance()->start([self, source, path] {
        const QImage image = NoteBlocks::decodePicture(path);
        // Posted to the application object so that the item pointer is checked and used on that
        // object's thread, not on the worker; an item destroyed meanwhile is skipped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, source, image] {
                if (self)
                    self->finishDecode(source, image);
            },
            Qt::QueuedConnection);
    });
}

void NotePicture::finishDecode(const QUrl& source, const QImage& image)
{
    // Decodes can finish out of order: if the source went from A to B, a late result for A is
    // dropped here.
    if (source != m_source)
        return;
    // A failed decode arrives as a null image and still replaces the old picture, leaving the item
    // blank.
    m_image = image;
    emit imageChanged();
    update();
}

void NotePicture::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    // The picture keeps its own shape, centred in the item: an item whose
    // height has not yet followed its width never stretches it.
    const QSizeF drawn = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    // A 400x200 image in a 200x200 item is drawn 200x100, starting 50 down.
    const QRectF target(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}

void NotePicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Drawn anew at every size, never the texture of an earlier one scaled.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

} // namespace vantle

#include "moc_NoteBlocks.cpp"
