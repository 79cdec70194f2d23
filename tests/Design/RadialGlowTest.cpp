#include "FeatureUI/Design/RadialGlow.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace vantle;

namespace {

// The software renderer's glow is stretched ahead, once: it must pick, for
// every pixel, the texel the renderer's own nearest stretch of the small
// texture picks, or the glow would move by a pixel at some sizes.
TEST(RadialGlow, TheStretchedImagePicksTheTexelsTheRasterEngineStretchPicks)
{
    const struct {
        QSize texels;
        QSize pixels;
    } cases[] = {
        { { 175, 175 }, { 700, 700 } }, // the window's corner glow, four points a texel
        { { 163, 175 }, { 650, 700 } }, // a size that is no whole number of texels
        { { 6, 2 }, { 24, 8 } }, // four pixels a texel, in a row that is no whole number of four texels
        { { 5, 3 }, { 17, 11 } },
        { { 1, 1 }, { 3, 2 } },
        { { 4, 4 }, { 4, 4 } },
    };
    for (const auto& c : cases) {
        QImage texels(c.texels, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < texels.height(); ++y) {
            for (int x = 0; x < texels.width(); ++x)
                texels.setPixel(x, y, qRgba(x % 256, y % 256, (x * 7 + y * 13) % 256, 255));
        }
        QImage drawn(c.pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(c.pixels)), texels);
        }
        EXPECT_EQ(RadialGlow::stretched(texels, c.pixels), drawn)
            << c.texels.width() << "×" << c.texels.height() << " to " << c.pixels.width() << "×" << c.pixels.height();
    }
}

// Over its backdrop the glow is one opaque image of the fill and the glow,
// and the renderer leaves the fill under it undrawn: the window must come
// out as it does with the glow blended over the fill, pixel for pixel, and
// a fill the glow cannot paint must leave it blended.
// How many pixels differ and by how much in a channel at most.
struct Difference {
    int pixels = 0;
    int most = 0;
};

Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size())
        return { -1, 256 };
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == q)
                continue;
            ++d.pixels;
            d.most = std::max({ d.most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                std::abs(qAlpha(p) - qAlpha(q)) });
        }
    }
    return d;
}

class RadialGlowOverBackdrop : public ::testing::Test
{
protected:
    struct Frame {
        QImage image;
        bool over = false;
    };

    // `scene` holds a Rectangle `fill` with the RadialGlow `glow` in it;
    // `backdrop` is set to the fill or left unset.
    Frame render(const QByteArray& scene, bool backdrop, const std::function<void(QQuickItem*)>& change = {})
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vantle.Design\n" + scene, QUrl());
        std::unique_ptr<QObject> object(component.create());
        auto* root = qobject_cast<QQuickItem*>(object.get());
        EXPECT_TRUE(root) << qPrintable(component.errorString());
        if (!root)
            return {};
        auto* glow = root->findChild<RadialGlow*>(QStringLiteral("glow"));
        if (backdrop)
            glow->setBackdrop(root->findChild<QQuickItem*>(QStringLiteral("fill")));
        QQuickWindow window;
        window.setColor(Qt::magenta);
        window.resize(root->size().toSize());
        root->setParentItem(window.contentItem());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        Frame frame { window.grabWindow(), glow->drawnOverBackdrop() };
        if (change) {
            change(root);
            frame = { window.grabWindow(), glow->drawnOverBackdrop() };
        }
        root->setParentItem(nullptr);
        return frame;
    }

    QQmlEngine engine;
};

// The fill under the glow is the backdrop's gradient painted by QPainter;
// the renderer's own fill of a Rectangle's gradient picks, in some rows of
// some sizes, the colour-table step next to it: a level of one channel.
// The window's canvas at the bench's and the scenes' size is exact.
TEST_F(RadialGlowOverBackdrop, TheWindowIsTheFillWithTheGlowBlendedOverIt)
{
    const auto canvas = [](const char* top, const char* bottom, const char* glow) {
        return QStringLiteral(R"(Item { width: 1280; height: 800
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "#f4f5f9"
                gradient: Gradient { GradientStop { position: 0; color: "%1" } GradientStop { position: 1; color: "%2" } }
                RadialGlow { objectName: "glow"; x: parent.width - 700; width: 700; height: 700
                    center: Qt.point(width, 0); radius: 700; color: "%3" }
            }
            Rectangle { x: 600; y: 10; width: 100; height: 40; radius: 8; color: "#80ffffff" }
        })")
            .arg(QLatin1String(top), QLatin1String(bottom), QLatin1String(glow))
            .toUtf8();
    };
    const struct {
        const char* name;
        QByteArray scene;
        bool over;
        int most; // levels a channel may differ by
    } cases[] = {
        { "the light canvas", canvas("#f6f7fb", "#eceef5", "#5cc7d2fe"), true, 0 },
        { "the dark canvas", canvas("#15161c", "#0d0e12", "#3a4f46e5"), true, 0 },
        { "a moved fill of three stops, a glow of two points a texel", R"(Item { width: 400; height: 300
            Rectangle { objectName: "fill"; x: 30; y: 17; width: 351; height: 263; color: "black"
                gradient: Gradient { GradientStop { position: 0.2; color: "#102030" }
                    GradientStop { position: 0.5; color: "#f0e0d0" } GradientStop { position: 1; color: "#3366cc" } }
                Item { z: -1; width: 50; height: 50 }
                RadialGlow { objectName: "glow"; x: 20; y: 11; width: 301; height: 233
                    center: Qt.point(120, 90); radius: 256; color: "#c0ff8040" }
            }
        })",
            true, 1 },
        { "a plain colour", R"(Item { width: 200; height: 150
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "#336699"
                RadialGlow { objectName: "glow"; anchors.fill: parent; radius: 90; color: "#80ffffff" }
            }
        })",
            true, 0 },
        { "rounded corners", R"(Item { width: 200; height: 150
            Rectangle { objectName: "fill"; anchors.fill: parent; radius: 12; color: "#336699"
                RadialGlow { objectName: "glow"; anchors.fill: parent; radius: 90; color: "#80ffffff" }
            }
        })",
            false, 0 },
        { "a border", R"(Item { width: 200; height: 150
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "#336699"; border.width: 2; border.color: "red"
                RadialGlow { objectName: "glow"; anchors.fill: parent; radius: 90; color: "#80ffffff" }
            }
        })",
            false, 0 },
        { "a translucent stop", R"(Item { width: 200; height: 150
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "#336699"
                gradient: Gradient { GradientStop { position: 0; color: "#80102030" } GradientStop { position: 1; color: "white" } }
                RadialGlow { objectName: "glow"; anchors.fill: parent; radius: 90; color: "#80ffffff" }
            }
        })",
            false, 0 },
        { "a sibling drawn between", R"(Item { width: 200; height: 150
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "#336699"
                Rectangle { width: 60; height: 60; color: "yellow" }
                RadialGlow { objectName: "glow"; anchors.fill: parent; radius: 90; color: "#80ffffff" }
            }
        })",
            false, 0 },
        { "a translucent ancestor", R"(Item { width: 200; height: 150; opacity: 0.5
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "#336699"
                RadialGlow { objectName: "glow"; anchors.fill: parent; radius: 90; color: "#80ffffff" }
            }
        })",
            false, 0 },
        { "half a pixel off", R"(Item { width: 200; height: 150
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "#336699"
                RadialGlow { objectName: "glow"; x: 10.5; width: 100; height: 100; radius: 90; color: "#80ffffff" }
            }
        })",
            false, 0 },
    };
    for (const auto& c : cases) {
        const Frame blended = render(c.scene, false);
        const Frame over = render(c.scene, true);
        EXPECT_FALSE(blended.over) << c.name;
        EXPECT_EQ(over.over, c.over) << c.name;
        const Difference d = difference(over.image, blended.image);
        EXPECT_LE(d.most, c.most) << c.name << ": " << d.pixels << " pixels differ";
    }

    // A change of the fill's stops is drawn under the glow at the next frame.
    const auto recolour = [](QQuickItem* root) {
        auto* fill = root->findChild<QQuickItem*>(QStringLiteral("fill"));
        const QJSValue gradient = fill->property("gradient").value<QJSValue>();
        gradient.property(QStringLiteral("stops")).property(1).toQObject()->setProperty("color", QColor(0x20, 0x22, 0x30));
    };
    const QByteArray light = canvas("#f6f7fb", "#eceef5", "#5cc7d2fe");
    const Frame blended = render(light, false, recolour);
    const Frame over = render(light, true, recolour);
    EXPECT_TRUE(over.over);
    const Difference d = difference(over.image, blended.image);
    EXPECT_LE(d.most, 1) << "the fill's new colour: " << d.pixels << " pixels differ";
}

} // namespace
