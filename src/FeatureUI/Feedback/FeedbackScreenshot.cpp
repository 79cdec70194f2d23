#include "FeatureUI/Feedback/FeedbackScreenshot.h"

#include "FeatureUI/Feedback/FeedbackError.h"
#include "Platform/Paths.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace vantle {

namespace {

struct Attempt {
    int longestSide;
    int quality;
};

// Tried in order until a JPEG fits: full size, lower quality, then smaller.
constexpr std::array<Attempt, 4> kAttempts { { { 2560, 82 }, { 2560, 60 }, { 1600, 60 }, { 1200, 50 } } };

// The decoder's own allowance for one image (megabytes): a 16K square in
// 32 bits takes 1 GiB, anything larger is refused before it is decoded.
constexpr int kAllocationLimitMB = 1024;

using MakeReader = std::function<std::shared_ptr<QImageReader>()>;

[[noreturn]] void unreadable()
{
    throw FeedbackError(FeedbackError::Case::unreadableImage);
}

QImage flattenedOnWhite(const QImage& image)
{
    QImage source = image;
    if (source.colorSpace().isValid() && source.colorSpace() != QColorSpace(QColorSpace::SRgb))
        source.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    QImage flat(source.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return {};
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, source);
    painter.end();
    flat.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return flat;
}

QByteArray jpegData(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

FeedbackScreenshot make(const MakeReader& makeReader, qint64 byteLimit)
{
    // A reader reads once: each step starts again from the source.
    const std::shared_ptr<QImageReader> probe = makeReader();
    if (!probe || !probe->canRead())
        unreadable();
    const QSize stored = probe->size();
    if (!stored.isValid() || stored.width() <= 0 || stored.height() <= 0)
        unreadable();
    const int longest = std::max(stored.width(), stored.height());

    for (const Attempt& attempt : kAttempts) {
        const std::shared_ptr<QImageReader> reader = makeReader();
        reader->setAutoTransform(true);
        reader->setAllocationLimit(kAllocationLimitMB);
        // Scaled while decoding, never enlarged.
        if (longest > attempt.longestSide)
            reader->setScaledSize(stored.scaled(attempt.longestSide, attempt.longestSide, Qt::KeepAspectRatio));
        const QImage decoded = reader->read();
        if (decoded.isNull())
            unreadable();
        const QImage flat = flattenedOnWhite(decoded);
        if (flat.isNull())
            unreadable();
        QByteArray jpeg = jpegData(flat, attempt.quality);
        if (jpeg.isEmpty())
            unreadable();
        if (jpeg.size() <= byteLimit)
            return FeedbackScreenshot { std::move(jpeg), flat.width(), flat.height() };
    }
    throw FeedbackError(FeedbackError::Case::screenshotTooLarge);
}

} // namespace

FeedbackScreenshot FeedbackScreenshot::load(const QString& path, qint64 byteLimit)
{
    if (Paths::isDatabaseFile(path))
        unreadable();
    return make([path] { return std::make_shared<QImageReader>(path); }, byteLimit);
}

FeedbackScreenshot FeedbackScreenshot::load(const QByteArray& bytes, qint64 byteLimit)
{
    // Each reader reads its own buffer over the same shared bytes. The buffer
    // lives in the reader's deleter: QImageReader has no virtual destructor,
    // so a reader type owning it as a member would never free it.
    return make(
        [bytes] {
            auto buffer = std::make_shared<QBuffer>();
            buffer->setData(bytes);
            buffer->open(QIODevice::ReadOnly);
            return std::shared_ptr<QImageReader>(new QImageReader(buffer.get()), [buffer](QImageReader* reader) { delete reader; });
        },
        byteLimit);
}

} // namespace vantle
