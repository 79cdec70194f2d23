#pragma once

#include <QByteArray>
#include <QString>

namespace vantle {

// The one image of a report as it is uploaded: an opaque sRGB JPEG of at
// most 3,500,000 bytes whose longest side is at most 2560 pixels, with the
// pixel size of what was encoded (after orientation and scaling). The loads
// are pure and synchronous: run them off the GUI thread. They throw
// FeedbackError: unreadableImage, or screenshotTooLarge when even the last
// step's JPEG is over the limit.
struct FeedbackScreenshot {
    static constexpr qint64 kByteLimit = 3'500'000;

    QByteArray data;
    qint64 pixelWidth = 0;
    qint64 pixelHeight = 0;

    friend bool operator==(const FeedbackScreenshot&, const FeedbackScreenshot&) = default;

    [[nodiscard]] static FeedbackScreenshot load(const QString& path, qint64 byteLimit = kByteLimit);
    [[nodiscard]] static FeedbackScreenshot load(const QByteArray& bytes, qint64 byteLimit = kByteLimit);
};

} // namespace vantle
