#include "FeatureUI/Clipboard/ClipboardImages.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace vantle::ClipboardImages {
namespace {

bool sizeAcceptable(const QSize& size)
{
    return size.isValid() && qint64(size.width()) * qint64(size.height()) <= kMaxPixels;
}

} // namespace

std::optional<QByteArray> pngData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return std::nullopt;
    if (reader.format() == "png")
        return bytes;
    if (!sizeAcceptable(reader.size()))
        return std::nullopt;
    QImage image;
    if (!reader.read(&image))
        return std::nullopt;
    return encode(image, "png");
}

std::optional<QImage> thumbnailImage(const QByteArray& bytes, int maxPixelSize)
{
    if (maxPixelSize <= 0)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!sizeAcceptable(size))
        return std::nullopt;
    const int longer = std::max(size.width(), size.height());
    if (longer > maxPixelSize)
        reader.setScaledSize(size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QByteArray> encode(const QImage& image, const char* format, std::optional<double> quality)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality)
        writer.setQuality(std::clamp(int(std::lround(*quality * 100.0)), 0, 100));
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

} // namespace vantle::ClipboardImages
