#include "FeatureUI/Design/TextShadow.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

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
