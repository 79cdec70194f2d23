/*
 * Feeds generated pictures to FeedbackScreenshot::load and examines the JPEG that comes out, by
 * decoding it again, or the FeedbackError that is thrown. The pictures are encoded in memory and
 * chosen so that one property decides each test: transparency, size, bytes after compression,
 * orientation or frames. Colours are compared with margins because JPEG is lossy.
 */
#include "FeatureUI/Feedback/FeedbackScreenshot.h"

#include "FeatureUI/Feedback/FeedbackError.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantle {
namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A format that can't be written fails here with its reason, and not later as an unreadable
    // picture.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// Noise compresses badly, so its JPEG is large at any quality.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels in each run, so the compressed sizes don't vary between
    // runs.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 stores a pixel in 32 bits, so a row can be written as quint32 values. The
        // mask keeps 24 random colour bits, and the top byte is set to 0xff as the format expects.
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// The limit can be lowered so that a small picture is already too large.
FeedbackError::Case failureOf(const QByteArray& bytes, qint64 limit = FeedbackScreenshot::kByteLimit)
{
    try {
        (void)FeedbackScreenshot::load(bytes, limit);
    } catch (const FeedbackError& error) {
        return error.which();
    }
    // Reached only when load succeeds. The failure is recorded here; the value after it merely
    // completes the function.
    ADD_FAILURE() << "no failure";
    return FeedbackError::Case::server;
}

TEST(FeedbackScreenshot, TransparencyBecomesWhite)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    // The left half becomes opaque red and the right half stays transparent. JPEG has no alpha,
    // and the colour beneath these transparent pixels is black, so without a white background the
    // right half would come out dark.
    image.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgba(255, 0, 0, 255));
    const FeedbackScreenshot shot = FeedbackScreenshot::load(encoded(image, "png"));
    const QImage back = QImage::fromData(shot.data, "JPEG");
    ASSERT_FALSE(back.isNull());
    EXPECT_FALSE(back.hasAlphaChannel());
    // Both samples lie well inside their halves, away from the edge at x = 20 where JPEG blurs the
    // colours together.
    const QColor clear = back.pixelColor(35, 10);
    EXPECT_GT(clear.red(), 245);
    EXPECT_GT(clear.green(), 245);
    EXPECT_GT(clear.blue(), 245);
    EXPECT_GT(back.pixelColor(5, 10).red(), 200);
    EXPECT_LT(back.pixelColor(5, 10).green(), 60);
}

TEST(FeedbackScreenshot, SizesAreKeptOrScaledByTheLongestSide)
{
    // The longest side, 1000, is below 2560, so the size is kept even though noise compresses
    // badly.
    const FeedbackScreenshot small = FeedbackScreenshot::load(encoded(noise(1000, 600), "png"));
    EXPECT_EQ(std::pair(small.pixelWidth, small.pixelHeight), std::pair(qint64(1000), qint64(600)));
    EXPECT_LE(small.data.size(), FeedbackScreenshot::kByteLimit);

    // The longest side shrinks from 5120 to 2560, a factor of 0.5, which takes the height from
    // 2880 to 1440. A plain colour compresses so well that the byte limit plays no part.
    QImage wide(5120, 2880, QImage::Format_RGB32);
    wide.fill(QColor(30, 120, 200));
    const FeedbackScreenshot scaled = FeedbackScreenshot::load(encoded(wide, "png"));
    EXPECT_EQ(std::pair(scaled.pixelWidth, scaled.pixelHeight), std::pair(qint64(2560), qint64(1440)));
    // The decoded size must agree with the reported one.
    const QImage back = QImage::fromData(scaled.data, "JPEG");
    EXPECT_EQ(back.size(), QSize(2560, 1440));
}

TEST(FeedbackScreenshot, StepsGoOnUntilTheJpegFits)
{
    const QByteArray source = encoded(noise(3000, 1500), "png");
    // With the largest possible limit the first step always fits, which gives its byte count for
    // the next call. The width goes from 3000 to 2560 and the height from 1500 to 1280.
    const FeedbackScreenshot first = FeedbackScreenshot::load(source, std::numeric_limits<qint64>::max());
    EXPECT_EQ(first.pixelWidth, 2560);
    // Just under step 1's size: step 2 keeps the size at a lower quality.
    const FeedbackScreenshot second = FeedbackScreenshot::load(source, first.data.size() - 1);
    EXPECT_EQ(std::pair(second.pixelWidth, second.pixelHeight), std::pair(qint64(2560), qint64(1280)));
    EXPECT_LT(second.data.size(), first.data.size());
    // No step brings this much noise down to 1000 bytes, so the steps run out and load throws.
    EXPECT_EQ(failureOf(source, 1000), FeedbackError::Case::screenshotTooLarge);
}

TEST(FeedbackScreenshot, ExifOrientationIsApplied)
{
    // A JPEG 60 × 20 as stored whose EXIF orientation 6 turns it upright to 20 × 60.
    QByteArray jpeg = encoded(noise(60, 20), "jpeg");
    const QByteArray exif = QByteArray::fromHex("FFE10022"
                                                "457869660000"
                                                "4D4D002A00000008"
                                                "0001"
                                                "011200030000000100060000"
                                                "00000000");
    // A JPEG starts with a two-byte marker, and the EXIF segment has to come after it.
    jpeg.insert(2, exif);
    const FeedbackScreenshot shot = FeedbackScreenshot::load(jpeg);
    // Width and height trade places, so the reported size is that of the upright picture.
    EXPECT_EQ(std::pair(shot.pixelWidth, shot.pixelHeight), std::pair(qint64(20), qint64(60)));
}

TEST(FeedbackScreenshot, FirstFrameOfAnAnimation)
{
    // A 1 × 1 GIF of two frames: red (colour 0), then blue (colour 1).
    const QByteArray gif = QByteArray::fromHex("474946383961"
                                               "01000100"
                                               "800000"
                                               "FF0000"
                                               "0000FF"
                                               "21F90400"
                                               "0A000000"
                                               "2C00000000010001"
                                               "0000"
                                               "0202440100"
                                               "21F90400"
                                               "0A000000"
                                               "2C00000000010001"
                                               "0000"
                                               "02024C0100"
                                               "3B");
    const FeedbackScreenshot shot = FeedbackScreenshot::load(gif);
    // Strong red with little blue can only be the first frame; the second, or a mix of both, would
    // fail one of the two bounds.
    const QColor pixel = QImage::fromData(shot.data, "JPEG").pixelColor(0, 0);
    EXPECT_GT(pixel.red(), 200);
    EXPECT_LT(pixel.blue(), 80);
}

TEST(FeedbackScreenshot, WhatIsNoImageIsUnreadable)
{
    EXPECT_EQ(failureOf(QByteArray()), FeedbackError::Case::unreadableImage);
    EXPECT_EQ(failureOf("Just some notes, not a picture.\n"), FeedbackError::Case::unreadableImage);
    // Forty bytes hold the PNG signature and header but not the pixels, so recognising the format
    // isn't enough: a failed decode must be reported too.
    EXPECT_EQ(failureOf(encoded(noise(10, 10), "png").left(40)), FeedbackError::Case::unreadableImage);
    QTemporaryDir dir;
    // The name ends in .png but the content is text, so the result must follow from the bytes and
    // not from the name.
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text");
    file.close();
    try {
        (void)FeedbackScreenshot::load(text);
        ADD_FAILURE();
    } catch (const FeedbackError& error) {
        EXPECT_EQ(error.which(), FeedbackError::Case::unreadableImage);
    }
}

} // namespace
} // namespace vantle
