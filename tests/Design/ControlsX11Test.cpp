// The shared controls drawn and hovered under an X server: a shadow's
// pixels against its glow's formula, and the pointing hand of a plain
// button (xdotool); the tests' settle wait over animations that hold still.
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

// The QML plugins are imported once for this binary, in ContextMenuX11Test.cpp.

using namespace vantle;
using namespace vantle::test;

namespace {

std::unique_ptr<QObject> showWindow(QQmlEngine& engine, const QByteArray& body)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    static_cast<void>(Theme::instance());
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vantle.Design\n"
                      "Window {\n  x: 80; y: 60; width: 560; height: 380; visible: true; color: \"white\"\n"
            + body + "}\n",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    EXPECT_TRUE(root) << component.errorString().toStdString();
    return root;
}

// The glow's strength at a point of the shadow item: the product of the two
// edge ramps (smoothstep over the blur and twice the corner), squared.
double glowAt(const QQuickItem& shadow, double x, double y)
{
    const double width = shadow.width();
    const double height = shadow.height();
    const double glow = std::max(0.0, shadow.property("blur").toDouble());
    const double corner = shadow.property("shapeRadius").toDouble() + glow;
    const double ramp = glow + 2 * corner;
    const auto along = [&](double at, double start, double length) {
        const double inside = std::min(at - start, start + length - at);
        if (inside <= 0)
            return 0.0;
        const double t = std::min(1.0, inside / ramp);
        return t * t * (3 - 2 * t);
    };
    const double strength = along(x, shadow.property("offsetX").toDouble() - glow - corner, width + 2 * (glow + corner))
        * along(y, shadow.property("offsetY").toDouble() - glow - corner, height + 2 * (glow + corner));
    return strength * strength;
}

} // namespace

TEST(ControlsX11, AShadowDrawsItsGlowForEachShape)
{
    QQmlEngine engine;
    // Black at full strength over white: each pixel's darkness is the glow.
    auto root = showWindow(engine, R"(
  ShadowRect { objectName: "rectangle"; x: 50; y: 50; width: 120; height: 80; radius: 10; blur: 16; offsetY: 6; color: "black" }
  ShadowRect { objectName: "capsule"; x: 300; y: 60; width: 180; height: 40; shape: ShadowRect.Capsule; blur: 12; offsetX: -4; color: "black" }
  ShadowRect { objectName: "circle"; x: 80; y: 260; width: 30; height: 30; shape: ShadowRect.Circle; blur: 20; color: "black" }
  ShadowRect { objectName: "sharp"; x: 400; y: 260; width: 60; height: 40; blur: 0; color: "black" }
)");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(spinUntil([&] { return window->isExposed(); }, 10000));
    ASSERT_TRUE(waitUntilSettled(window, { .active = false }));
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(560, 380) * window->devicePixelRatio());
    if (window->devicePixelRatio() != 1)
        GTEST_SKIP() << "measured at one device pixel per point";
    // The software scene graph (the sanitizer runs draw without GL) draws no shadows.
    if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        GTEST_SKIP() << "no shadows on the software renderer";
    for (const char* name : { "rectangle", "capsule", "circle", "sharp" }) {
        const auto* shadow = findItemNamed(window->contentItem(), QString::fromLatin1(name));
        ASSERT_TRUE(shadow) << name;
        const double glow = std::max(0.0, shadow->property("blur").toDouble());
        const double spread = glow + shadow->property("shapeRadius").toDouble() + glow + 4;
        const QRectF reach = QRectF(0, 0, shadow->width(), shadow->height())
                                 .translated(shadow->property("offsetX").toDouble(), shadow->property("offsetY").toDouble())
                                 .adjusted(-spread, -spread, spread, spread);
        int worst = 0;
        QPoint worstAt;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPointF local = shadow->mapFromScene(QPointF(x + 0.5, y + 0.5));
                // Each shadow's own part of the window and 4 points around
                // it, clear of the others.
                if (!reach.contains(local))
                    continue;
                const int expected = static_cast<int>(std::lround(255 * (1 - glowAt(*shadow, local.x(), local.y()))));
                const int error = std::abs(qGreen(image.pixel(x, y)) - expected);
                if (error > worst) {
                    worst = error;
                    worstAt = QPoint(x, y);
                }
            }
        }
        EXPECT_LE(worst, 3) << name << " at " << worstAt.x() << "," << worstAt.y();
    }
    // The circle's ramps overlap: its middle never reaches full strength.
    const QColor middle = image.pixelColor(95, 275);
    EXPECT_GT(middle.green(), 10);
    EXPECT_LT(middle.green(), 120);

    // A new colour (as when the theme turns dark) draws the same glow in it,
    // beside a shadow that keeps the old one.
    auto* rectangle = findItemNamed(window->contentItem(), QStringLiteral("rectangle"));
    ASSERT_TRUE(rectangle);
    rectangle->setProperty("color", QColor(Qt::red));
    ASSERT_TRUE(waitUntilSettled(window, { .active = false }));
    const QImage recoloured = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const QPoint inside = rectangle->mapToScene(QPointF(60, 40)).toPoint();
    EXPECT_EQ(QColor(recoloured.pixel(inside)), QColor(Qt::red));
    const QPoint edge = rectangle->mapToScene(QPointF(-4, 40)).toPoint();
    const int expected = static_cast<int>(std::lround(255 * (1 - glowAt(*rectangle, -4 + 0.5, 40 + 0.5))));
    EXPECT_NEAR(qGreen(recoloured.pixel(edge)), expected, 3);
    EXPECT_EQ(qRed(recoloured.pixel(edge)), 255);
    const auto* capsule = findItemNamed(window->contentItem(), QStringLiteral("capsule"));
    const QRgb kept = recoloured.pixel(capsule->mapToScene(QPointF(90, 20)).toPoint());
    EXPECT_NEAR(qGreen(kept), std::lround(255 * (1 - glowAt(*capsule, 90.5, 20.5))), 3);
    EXPECT_EQ(qRed(kept), qGreen(kept));
}

TEST(ControlsX11, APlainButtonShowsTheHandOnlyWhileEnabled)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    QQmlEngine engine;
    auto root = showWindow(engine, R"(
  PlainHandButton { objectName: "button"; x: 40; y: 40; contentItem: Rectangle { implicitWidth: 120; implicitHeight: 40; color: "gray" } }
  PlainHandButton { objectName: "off"; x: 240; y: 40; enabled: false; contentItem: Rectangle { implicitWidth: 120; implicitHeight: 40; color: "gray" } }
)");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
    auto* button = findItemNamed(window->contentItem(), QStringLiteral("button"));
    auto* off = findItemNamed(window->contentItem(), QStringLiteral("off"));
    ASSERT_TRUE(button && off);
    EXPECT_NEAR(off->opacity(), 0.45, 1e-6);
    const auto hover = [&](QQuickItem* item, QPointF at) { return pointerTo(window->mapToGlobal(item->mapToScene(at))); };

    ASSERT_TRUE(hover(button, QPointF(60, 20)));
    EXPECT_TRUE(spinUntil([&] { return button->property("hovered").toBool(); }, 3000));
    EXPECT_TRUE(spinUntil([&] { return window->cursor().shape() == Qt::PointingHandCursor; }, 3000));
    ASSERT_TRUE(hover(button, QPointF(160, 20))); // the window between the two
    EXPECT_TRUE(spinUntil([&] { return window->cursor().shape() == Qt::ArrowCursor; }, 3000));
    ASSERT_TRUE(hover(off, QPointF(60, 20)) && inputDelivered());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    // Enabled again under the pointer: the hand comes back with the next move.
    off->setEnabled(true);
    ASSERT_TRUE(hover(off, QPointF(64, 22)));
    EXPECT_TRUE(spinUntil([&] { return window->cursor().shape() == Qt::PointingHandCursor; }, 3000));
}

// The tests' settle wait: a window whose frames hold still while a finite
// job is still on its way (a Timer's delay before a step, a pause between two
// steps, a spring at its turn) is not at rest until the job has arrived,
// however long the frames hold still meanwhile (on a busy machine the
// animation clock falls behind the wall's); one that runs for as long as it
// shows (Animation.Infinite) is not waited for.
TEST(WindowSettle, WaitsForEveryFiniteJobButTheEndlessOnes)
{
    const auto timerBeforeStep = [](int interval) {
        return QByteArray(R"(
  Rectangle { id: moved; objectName: "moved"; width: 40; height: 40; color: "gray"
    Timer { interval: )")
            + QByteArray::number(interval) + R"(; running: true; onTriggered: moved.x = 200 } }
)";
    };
    const auto pauseBetweenSteps = [](int pause) {
        return QByteArray(R"(
  Rectangle { objectName: "moved"; width: 40; height: 40; color: "gray"
    SequentialAnimation on x { running: true
      NumberAnimation { to: 100; duration: 60 }
      PauseAnimation { duration: )")
            + QByteArray::number(pause) + R"( }
      NumberAnimation { to: 200; duration: 60 } } }
)";
    };
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {
        { "a Timer of 0.1 s before a step", timerBeforeStep(100) },
        { "a Timer of 0.5 s before a step", timerBeforeStep(500) },
        { "a Timer of 2 s before a step", timerBeforeStep(2000) },
        { "a pause between two steps", pauseBetweenSteps(500) },
        { "a pause longer than the frames' held-still time", pauseBetweenSteps(1500) },
        { "a Behavior's pause", R"(
  Rectangle { objectName: "moved"; width: 40; height: 40; color: "gray"
    Behavior on x { SequentialAnimation {
      NumberAnimation { to: 100; duration: 60 }
      PauseAnimation { duration: 1500 }
      NumberAnimation { duration: 60 } } }
    Component.onCompleted: x = 200 }
)" },
        { "a spring", R"(
  Rectangle { objectName: "moved"; width: 40; height: 40; color: "gray"
    Behavior on x { SpringAnimation { spring: 1.5; damping: 0.15; epsilon: 0.25 } }
    Component.onCompleted: x = 200 }
)" },
        { "a transition's pause", R"(
  Rectangle { id: moved; objectName: "moved"; width: 40; height: 40; color: "gray"
    states: State { name: "there"; PropertyChanges { target: moved; x: 200 } }
    transitions: Transition { SequentialAnimation {
      PauseAnimation { duration: 1500 }
      NumberAnimation { property: "x"; duration: 60 } } }
    Component.onCompleted: state = "there" }
)" },
        { "a Timer started by a step", R"(
  Rectangle { id: moved; objectName: "moved"; width: 40; height: 40; color: "gray"
    Timer { id: later; interval: 500; onTriggered: moved.x = 200 }
    SequentialAnimation { running: true
      NumberAnimation { target: moved; property: "x"; to: 100; duration: 60 }
      ScriptAction { script: later.start() } } }
)" },
        { "beside an endless colour", R"(
  Rectangle { objectName: "moved"; width: 40; height: 40
    SequentialAnimation on color { loops: Animation.Infinite; running: true
      ColorAnimation { to: "red"; duration: 200 }
      ColorAnimation { to: "blue"; duration: 200 } }
    SequentialAnimation on x { running: true
      NumberAnimation { to: 100; duration: 60 }
      PauseAnimation { duration: 500 }
      NumberAnimation { to: 200; duration: 60 } } }
)" },
    };
    for (const auto& c : cases) {
        QQmlEngine engine;
        auto root = showWindow(engine, c.body);
        ASSERT_TRUE(root) << c.name;
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        auto* moved = findItemNamed(window->contentItem(), QStringLiteral("moved"));
        ASSERT_TRUE(moved);
        QString unsettled;
        EXPECT_TRUE(waitUntilSettled(window, { .unsettled = &unsettled })) << c.name << ": " << unsettled.toStdString();
        EXPECT_NEAR(moved->x(), 200, 0.5) << c.name << ": at rest before the job arrived";
    }
}

// A QML Timer runs on the animation clock while it runs. One that repeats (a
// caret's blink) and the caret's own (its rest after the last key) are not
// on their way anywhere: the window is at rest beside them. A single shot of
// any interval is a step still to come, and a wait that gives up on it names it.
TEST(WindowSettle, OnlyATimerThatRepeatsOrIsTheCaretsIsNoJobOnItsWay)
{
    const struct {
        const char* name;
        const char* items;
        bool atRest;
    } cases[] = {
        { "a blink", "Item { Timer { objectName: \"timer\"; interval: 500; repeat: true } }", true },
        { "the caret's rest", "Item { objectName: \"caret\"; Timer { objectName: \"timer\"; interval: 10000 } }", true },
        { "a step a minute away", "Item { Timer { objectName: \"timer\"; interval: 60000 } }", false },
        { "a delay before a step", "Item { Timer { objectName: \"timer\"; interval: 900 } }", false },
    };
    for (const auto& c : cases) {
        QQmlEngine engine;
        auto root = showWindow(engine, QByteArray("  ") + c.items + "\n");
        ASSERT_TRUE(root) << c.name;
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(spinUntil([&] { return window->isExposed(); }, 10000));
        ASSERT_TRUE(waitUntilSettled(window, { .active = false })) << c.name;
        ASSERT_TRUE(animationsAtRest()) << c.name << ": before the timer starts";
        auto* timer = root->findChild<QObject*>(QStringLiteral("timer"));
        ASSERT_TRUE(timer);
        ASSERT_TRUE(QMetaObject::invokeMethod(timer, "start"));
        ASSERT_TRUE(timer->property("running").toBool()) << c.name;
        // Named from the start, before the clock takes it on at its next turn.
        EXPECT_EQ(animationsAtRest(), c.atRest) << c.name;
        if (c.atRest || timer->property("interval").toInt() < 60000)
            continue;
        QString unsettled;
        EXPECT_FALSE(waitUntilSettled(window, { .active = false, .timeoutMs = 1500, .unsettled = &unsettled })) << c.name;
        EXPECT_TRUE(unsettled.contains(QLatin1String("Timer of 60000 ms"))) << unsettled.toStdString();
    }
}
