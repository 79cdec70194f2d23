#include "FeatureUI/Design/TextShadow.h"

#include <QFontMetricsF>
#include <QImage>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vantle;

namespace {

// A row of two texts, as a clock's cells are, in an item of its own.
class TextShadowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QQmlComponent component(&engine);
        component.setData(R"(import QtQuick
            Item {
                width: 120; height: 60
                Text { objectName: "hours"; x: 10; y: 5; text: "12"; font.pixelSize: 40; font.weight: Font.Bold }
                Text { objectName: "minutes"; x: 70; y: 5; text: "34"; font.pixelSize: 40; font.weight: Font.Bold }
            })",
            QUrl());
        source.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(source) << qPrintable(component.errorString());
        shadow.setSource(source.get());
        shadow.setColor(QColor::fromRgbF(0, 0, 0, 0.35F));
        shadow.setRadius(6);
    }

    struct Spread {
        double x = 0;
        double y = 0;
        double peak = 0;
        double total = 0;
    };
    // The shadow's centre of mass in the source's coordinates, its densest
    // alpha and its total.
    Spread spread(QPointF* origin = nullptr)
    {
        QPointF at;
        const QImage image = shadow.render(1, &at);
        if (origin)
            *origin = at;
        Spread result;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double alpha = qAlpha(image.pixel(x, y)) / 255.0;
                result.x += alpha * (x + at.x());
                result.y += alpha * (y + at.y());
                result.peak = std::max(result.peak, alpha);
                result.total += alpha;
            }
        }
        if (result.total > 0) {
            result.x /= result.total;
            result.y /= result.total;
        }
        return result;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickItem> source;
    TextShadow shadow;
};

} // namespace

TEST_F(TextShadowTest, FollowsTheOffsetsAndStaysWithinTheColoursAlpha)
{
    const Spread still = spread();
    ASSERT_GT(still.total, 0);
    EXPECT_GT(still.peak, 0.1);
    EXPECT_LE(still.peak, 0.35 + 1.0 / 255);
    const struct {
        double horizontal;
        double vertical;
    } offsets[] = { { 0, 2 }, { 3, 0 }, { -4, -1 } };
    for (const auto& offset : offsets) {
        shadow.setHorizontalOffset(offset.horizontal);
        shadow.setVerticalOffset(offset.vertical);
        const Spread moved = spread();
        EXPECT_NEAR(moved.x - still.x, offset.horizontal, 0.2) << offset.horizontal << "," << offset.vertical;
        EXPECT_NEAR(moved.y - still.y, offset.vertical, 0.2) << offset.horizontal << "," << offset.vertical;
        EXPECT_NEAR(moved.total, still.total, still.total * 0.02);
    }
}

// The colour tints the same shape: every colour of one opacity gives the
// same alpha, and each channel is the colour's share of it, premultiplied
// (black, whose channels are worked out apart, included).
TEST_F(TextShadowTest, EveryColourOfOneOpacityCastsTheSameAlphaPremultiplied)
{
    const auto image = [this](const QColor& colour) {
        shadow.setColor(colour);
        return shadow.render(1.25, nullptr);
    };
    const QImage black = image(QColor::fromRgbF(0, 0, 0, 0.35F));
    const QColor colours[] = { QColor::fromRgbF(1, 1, 1, 0.35F), QColor::fromRgbF(1, 0.2F, 0.6F, 0.35F) };
    for (const QColor& colour : colours) {
        const QImage tinted = image(colour);
        ASSERT_EQ(tinted.size(), black.size());
        int mismatches = 0;
        for (int y = 0; y < tinted.height(); ++y) {
            for (int x = 0; x < tinted.width(); ++x) {
                const QRgb pixel = tinted.pixel(x, y);
                const QRgb dark = black.pixel(x, y);
                const int alpha = qAlpha(dark);
                // Within one level of the colour's share of the alpha.
                const auto near = [alpha](int channel, float value) { return std::abs(channel - value * static_cast<float>(alpha)) <= 1; };
                const bool right = qAlpha(pixel) == alpha && (dark & 0xffffff) == 0 && near(qRed(pixel), colour.redF())
                    && near(qGreen(pixel), colour.greenF()) && near(qBlue(pixel), colour.blueF());
                mismatches += right ? 0 : 1;
            }
        }
        EXPECT_EQ(mismatches, 0) << qPrintable(colour.name(QColor::HexArgb));
    }
}

TEST_F(TextShadowTest, AWiderRadiusSpreadsTheSameShadowThinnerAndReachesPastTheSource)
{
    QPointF origin;
    const Spread narrow = spread(&origin);
    // The image reaches past the source by the radius, as the layer's quad does.
    EXPECT_EQ(origin, QPointF(-6, -6));
    shadow.setRadius(12);
    const Spread wide = spread(&origin);
    EXPECT_EQ(origin, QPointF(-12, -12));
    EXPECT_LT(wide.peak, narrow.peak);
    EXPECT_NEAR(wide.x, narrow.x, 0.5);
    EXPECT_NEAR(wide.y, narrow.y, 0.5);
}

TEST_F(TextShadowTest, OnlyVisibleTextsCastOne)
{
    const Spread both = spread();
    source->findChild<QQuickItem*>(QStringLiteral("minutes"))->setVisible(false);
    const Spread hours = spread();
    EXPECT_LT(hours.total, both.total * 0.7);
    EXPECT_LT(hours.x, both.x);
    source->findChild<QQuickItem*>(QStringLiteral("hours"))->setVisible(false);
    QPointF origin;
    EXPECT_TRUE(shadow.render(1, &origin).isNull());
}

namespace {

// A text of its own, made from `properties`, and the shadow of it.
class TextLinesShadowTest : public ::testing::Test
{
protected:
    QQuickItem* text(const QString& properties, int pixelSize = 40)
    {
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nText { color: \"white\"; font.pixelSize: %1; %2 }").arg(pixelSize).arg(properties).toUtf8(),
            QUrl());
        items.emplace_back(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(items.back()) << qPrintable(component.errorString());
        return items.back().get();
    }

    // The centre of mass of the shadow of `source` above the line `split`
    // (source coordinates) and below it, and the total.
    struct Bands {
        QPointF above;
        QPointF below;
        double total = 0;
    };
    Bands bands(QQuickItem* source, qreal split)
    {
        TextShadow shadow;
        shadow.setSource(source);
        shadow.setRadius(2);
        QPointF at;
        const QImage image = shadow.render(1, &at);
        Bands result;
        double weights[2] = { 0, 0 };
        QPointF sums[2];
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double alpha = qAlpha(image.pixel(x, y)) / 255.0;
                const QPointF point(x + at.x() + 0.5, y + at.y() + 0.5);
                const int band = point.y() < split ? 0 : 1;
                sums[band] += alpha * point;
                weights[band] += alpha;
                result.total += alpha;
            }
        }
        result.above = weights[0] > 0 ? sums[0] / weights[0] : QPointF();
        result.below = weights[1] > 0 ? sums[1] / weights[1] : QPointF();
        return result;
    }

    QQmlEngine engine;
    std::vector<std::unique_ptr<QQuickItem>> items;
};

} // namespace

// Each line casts its own shadow where the text lays it out: its own breaks
// or wrapped at its width, a line height apart in either line height mode.
TEST_F(TextLinesShadowTest, EachLineCastsItsOwnALineHeightBelowTheOneBefore)
{
    const struct {
        const char* name;
        const char* properties;
    } cases[] = {
        { "break, fixed height", R"(text: "12\n12"; lineHeightMode: Text.FixedHeight; lineHeight: 70)" },
        { "break, proportional", R"(text: "12\n12"; lineHeight: 1.5)" },
        { "wrapped", R"(text: "1234 1234"; width: 110; wrapMode: Text.WordWrap)" },
    };
    for (const auto& c : cases) {
        QQuickItem* source = text(QString::fromLatin1(c.properties));
        ASSERT_EQ(source->property("lineCount").toInt(), 2) << c.name;
        const qreal gap = source->property("contentHeight").toReal() / 2;
        const Bands shadow = bands(source, gap);
        EXPECT_NEAR(shadow.below.y() - shadow.above.y(), gap, 0.5) << c.name;
        EXPECT_NEAR(shadow.below.x(), shadow.above.x(), 0.5) << c.name;
    }
    // At most the maximum line count: the second line casts nothing.
    QQuickItem* one = text(QStringLiteral(R"(text: "12\n34"; maximumLineCount: 1)"));
    const Bands first = bands(one, one->property("contentHeight").toReal() + 8);
    EXPECT_GT(first.total, 0);
    EXPECT_EQ(bands(one, 0).below, first.above);
}

// Each line is aligned on its own within the text's width.
TEST_F(TextLinesShadowTest, EachLineIsAlignedWithinTheTextsWidth)
{
    const QString lines = QStringLiteral(R"(text: "1\n1234"; width: 200; horizontalAlignment: Text.%1)");
    QQuickItem* left = text(lines.arg(QStringLiteral("AlignLeft")));
    const qreal gap = left->property("contentHeight").toReal() / 2;
    const qreal slack = 200 - QFontMetricsF(left->property("font").value<QFont>()).horizontalAdvance(QStringLiteral("1"));
    const Bands fromLeft = bands(left, gap);
    const Bands fromRight = bands(text(lines.arg(QStringLiteral("AlignRight"))), gap);
    const Bands centred = bands(text(lines.arg(QStringLiteral("AlignHCenter"))), gap);
    EXPECT_NEAR(fromRight.above.x() - fromLeft.above.x(), slack, 0.5);
    EXPECT_NEAR(centred.above.x() - fromLeft.above.x(), slack / 2, 0.5);
    EXPECT_GT(fromRight.below.x(), fromLeft.below.x());
}

// A text that shrinks to fit casts the shadow of the size it is drawn at.
TEST_F(TextLinesShadowTest, AFittedTextCastsTheShadowOfItsFittedSize)
{
    QQuickItem* fitted = text(QStringLiteral(R"(text: "12\n3456"; width: 70; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8)"));
    const int pixels = fitted->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
    ASSERT_LT(pixels, 40);
    ASSERT_GT(pixels, 8);
    QQuickItem* drawn = text(QStringLiteral(R"(text: "12\n3456"; width: 70)"), pixels);
    const qreal gap = drawn->property("contentHeight").toReal() / 2;
    const Bands expected = bands(drawn, gap);
    const Bands shadow = bands(fitted, gap);
    EXPECT_NEAR(shadow.total, expected.total, expected.total * 0.02);
    EXPECT_NEAR(shadow.above.x(), expected.above.x(), 0.5);
    EXPECT_NEAR(shadow.below.y(), expected.below.y(), 0.5);
}
