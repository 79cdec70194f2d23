#include "FeatureUI/Design/FadedImage.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QtMath>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;

namespace {

// A 40 × 20 image, red on its left half and blue on its right.
class HalvesProvider : public QQuickImageProvider
{
public:
    HalvesProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    { }
    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        if (id != QLatin1String("halves"))
            return {};
        QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        }
        *size = image.size();
        return image;
    }
};

class FadedImageTest : public ::testing::Test
{
protected:
    void SetUp() override { engine.addImageProvider(QStringLiteral("test"), new HalvesProvider); }

    std::unique_ptr<FadedImage> make(const QByteArray& properties)
    {
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Vantle.Design\nFadedImage { source: \"image://test/halves\"; " + properties + " }", QUrl());
        std::unique_ptr<FadedImage> item(qobject_cast<FadedImage*>(component.create()));
        EXPECT_TRUE(item) << qPrintable(component.errorString());
        return item;
    }

    QQmlEngine engine;
};

double alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) / 255.0;
}

TEST_F(FadedImageTest, CoversTheItemAlignedAsAsked)
{
    // 20 × 20 of a 2:1 image: only one half shows, which one the alignment says.
    const struct {
        QByteArray alignment;
        QRgb colour;
    } cases[]
        = { { "horizontalAlignment: Image.AlignLeft", qRgb(255, 0, 0) }, { "horizontalAlignment: Image.AlignRight", qRgb(0, 0, 255) } };
    for (const auto& c : cases) {
        const auto item = make(c.alignment);
        ASSERT_TRUE(item && item->isReady());
        const QImage image = item->render(QSizeF(20, 20), 1);
        EXPECT_EQ(image.pixel(2, 10), c.colour) << c.alignment.constData();
        EXPECT_EQ(image.pixel(17, 10), c.colour) << c.alignment.constData();
    }
}

TEST_F(FadedImageTest, FadesMultiplyAcrossAndDown)
{
    // Across: rising over the first quarter; down: falling over the last half.
    const auto item = make("fadeX: Qt.vector4d(0, 0.25, 1, 1); fadeY: Qt.vector4d(0, 0, 0.5, 1)");
    ASSERT_TRUE(item);
    const QImage image = item->render(QSizeF(80, 80), 1);
    EXPECT_NEAR(alphaAt(image, 0, 0), 0.0, 0.03);
    EXPECT_NEAR(alphaAt(image, 10, 10), 0.5, 0.05);
    EXPECT_NEAR(alphaAt(image, 40, 20), 1.0, 0.01);
    EXPECT_NEAR(alphaAt(image, 40, 60), 0.5, 0.05);
    EXPECT_NEAR(alphaAt(image, 10, 60), 0.25, 0.05);
    EXPECT_NEAR(alphaAt(image, 40, 79), 0.0, 0.03);
}

TEST_F(FadedImageTest, ARiseAndAFallOnOneSideMultiplyOnce)
{
    // Down a 100-point item, at the rows given: apart (the middle untouched),
    // and crossing (the middle on both ramps at once).
    const struct {
        QByteArray fade;
        int row;
        double alpha;
    } cases[] = {
        { "fadeY: Qt.vector4d(0, 0.25, 0.75, 1)", 12, 0.5 },
        { "fadeY: Qt.vector4d(0, 0.25, 0.75, 1)", 50, 1.0 },
        { "fadeY: Qt.vector4d(0, 0.25, 0.75, 1)", 87, 0.5 },
        // Each ramp is at 2/3 where the other starts, straight between.
        { "fadeY: Qt.vector4d(0, 0.6, 0.4, 1)", 50, 2.0 / 3 },
    };
    for (const auto& c : cases) {
        const auto item = make(c.fade);
        ASSERT_TRUE(item);
        const QImage image = item->render(QSizeF(100, 100), 1);
        EXPECT_NEAR(alphaAt(image, 50, c.row), c.alpha, 0.02) << c.fade.constData() << " row " << c.row;
    }
}

TEST_F(FadedImageTest, TheMaskCutsToARoundedRectangleReachingPastTheItem)
{
    // The shape starts above the item, so only its lower corners cut.
    const auto item = make("maskRect: Qt.rect(0, -40, 60, 80); maskRadius: 16");
    ASSERT_TRUE(item);
    const QImage image = item->render(QSizeF(60, 40), 2);
    ASSERT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(alphaAt(image, 0, 0), 1.0);
    EXPECT_EQ(alphaAt(image, 119, 0), 1.0);
    EXPECT_EQ(alphaAt(image, 0, 79), 0.0);
    EXPECT_EQ(alphaAt(image, 119, 79), 0.0);
    EXPECT_EQ(alphaAt(image, 60, 79), 1.0);
    // Smooth: some pixel of the lower left corner is partly covered.
    bool partial = false;
    for (int y = 48; y < 80; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double alpha = alphaAt(image, x, y);
            partial = partial || (alpha > 0.05 && alpha < 0.95);
        }
    }
    EXPECT_TRUE(partial);
}

// The software renderer draws render()'s image, where GL paints the item:
// the fades worked out a row or column at a time give the painter's pixels.
TEST_F(FadedImageTest, TheRenderedImageIsWhatThePainterPaints)
{
    const struct {
        QByteArray properties;
        QSizeF size;
    } cases[] = {
        { "fadeY: Qt.vector4d(0, 0.35, 1, 1); verticalAlignment: Image.AlignBottom", { 58, 94.38 } },
        { "fadeX: Qt.vector4d(0, 0.25, 1, 1); fadeY: Qt.vector4d(0, 0, 0.5, 1)", { 80, 80 } },
        { "fadeX: Qt.vector4d(0.1, 0.3, 0.6, 0.9); fadeY: Qt.vector4d(0, 0.6, 0.4, 1)", { 61.5, 33 } },
        { "fadeY: Qt.vector4d(0, 0.35, 1, 1); maskRect: Qt.rect(0, -30, 58, 100); maskRadius: 12", { 58, 80.5 } },
        { "", { 40, 20 } },
    };
    for (const auto& c : cases) {
        const auto item = make(c.properties);
        ASSERT_TRUE(item);
        item->setSize(c.size);
        QImage painted(qCeil(c.size.width()), qCeil(c.size.height()), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            item->paint(&painter);
        }
        EXPECT_EQ(item->render(c.size, 1), painted) << c.properties.constData();
    }
}

// The mask cut with a path subtraction's own polygon where the shape
// crosses only the margin's top edge: the same pixels as the subtraction
// filled, for the sidebar's artwork and shapes either side of that case.
TEST_F(FadedImageTest, TheMaskCutsWhatThePathSubtractionCuts)
{
    const struct {
        QRectF mask;
        qreal radius;
        QSizeF size;
    } cases[] = {
        { { 0, -439.64, 232, 758 }, 16, { 232, 394.16 } }, // the sidebar's artwork under the panel's corners
        { { 4, -30.5, 41.5, 60.25 }, 12.5, { 50, 37.3 } }, // inset from the sides, ending a little inside
        { { 0, -40, 60, 80 }, 16, { 60, 40 } }, // ending on the item's lower edge
        { { 0, -10, 60, 40 }, 16, { 60, 40 } }, // corners reaching below the top edge
        { { -3.25, -40, 66.5, 60 }, 16, { 60, 40 } }, // sides past the margin
        { { 5, 5, 40, 25 }, 8, { 60, 40 } }, // wholly inside
    };
    for (const auto& c : cases) {
        const auto item = make(QStringLiteral("maskRect: Qt.rect(%1, %2, %3, %4); maskRadius: %5")
                                   .arg(c.mask.x())
                                   .arg(c.mask.y())
                                   .arg(c.mask.width())
                                   .arg(c.mask.height())
                                   .arg(c.radius)
                                   .toUtf8());
        const auto plain = make("");
        ASSERT_TRUE(item && plain);
        for (const qreal ratio : { 1.0, 2.0, 1.25 }) {
            QImage expected = plain->render(c.size, ratio);
            {
                QPainter painter(&expected);
                QPainterPath outside;
                outside.addRect(QRectF(QPointF(0, 0), c.size).adjusted(-1, -1, 1, 1));
                QPainterPath shape;
                shape.addRoundedRect(c.mask, c.radius, c.radius);
                painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.fillPath(outside.subtracted(shape), Qt::black);
            }
            EXPECT_EQ(item->render(c.size, ratio), expected) << c.mask.x() << "," << c.mask.y() << " at " << ratio;
        }
    }
}

TEST_F(FadedImageTest, AnUnknownImageIsNotReadyAndDrawsNothing)
{
    const auto item = make("");
    ASSERT_TRUE(item);
    item->setSource(QUrl(QStringLiteral("image://test/missing")));
    EXPECT_FALSE(item->isReady());
    EXPECT_EQ(alphaAt(item->render(QSizeF(10, 10), 1), 5, 5), 0.0);
    item->setSource(QUrl(QStringLiteral("image://test/halves")));
    EXPECT_TRUE(item->isReady());
}

} // namespace
