// The kit under an X server, on a small gallery window: real pointer moves
// (xdotool) over a hover tilt, a primary button and the backdrop's motes.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

// The kit's modules are static plugins. Each macro references one, so the linker keeps it and the
// gallery's import can find its types.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingKitPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// The tests rely on this geometry. The tilt is 200 × 100, so its centre is (100, 50), and the
// backdrop covers x 320 to 840 and y 40 to 440 of the window. The area's HoverHandler passes
// positions in the area's own coordinates to the OnboardingPointer and clears it when the pointer
// leaves.
constexpr const char* kGallery = R"(
import QtQuick
import Vantle.OnboardingKit
Window {
    x: 60; y: 50; width: 900; height: 480; visible: true
    HoverTilt {
        objectName: "tilt"
        x: 40; y: 40; width: 200; height: 100
        maxAngle: 10
        spotlight: true
        cornerRadius: 12
        Rectangle { implicitWidth: 200; implicitHeight: 100; radius: 12; color: "#d0d4f0" }
    }
    OnboardingPrimaryButton { objectName: "primary"; x: 40; y: 220; text: "Continue"; symbol: "arrow.right" }
    OnboardingPrimaryButton { objectName: "disabled"; x: 40; y: 300; text: "Allow"; enabled: false }
    Item {
        objectName: "backdropArea"
        x: 320; y: 40; width: 520; height: 400
        OnboardingPointer { id: pointer }
        OnboardingBackground { anchors.fill: parent; pointer: pointer }
        HoverHandler {
            onPointChanged: if (hovered) pointer.moveTo(point.position)
            onHoveredChanged: if (!hovered) pointer.clear()
        }
    }
}
)";

class OnboardingKitX11 : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so the tests use window without
    // checking it.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        static_cast<void>(Theme::instance());
        QQmlComponent component(&engine);
        component.setData(kGallery, QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
    }

    QQuickItem* item(const char* name) { return findItemNamed(window->contentItem(), QString::fromLatin1(name)); }
    // Goes from the item's coordinates to the window's and then to the screen's, since xdotool
    // moves the real pointer. With the window at (60, 50), the point (150, 25) of the tilt is
    // (190, 65) in the window and (250, 115) on the screen.
    bool moveTo(QQuickItem* over, QPointF local) { return pointerTo(window->mapToGlobal(over->mapToScene(local))); }
    // Inside the window but past the tilt and the backdrop, which end at (240, 140) and (840,
    // 440).
    bool moveAway() { return pointerTo(window->mapToGlobal(QPointF(880, 470))); }

    QQmlEngine engine;
    // Declared after the engine, so it is destroyed first: the objects must go before the engine
    // that made them. window points to the same object and owns nothing.
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(OnboardingKitX11, HoverTiltFollowsThePointerAndSettlesOnLeave)
{
    QQuickItem* tilt = item("tilt");
    ASSERT_TRUE(tilt);
    QQuickItem* content = findItemNamed(tilt, QStringLiteral("tiltContent"));
    QQuickItem* spotlight = findItemNamed(tilt, QStringLiteral("tiltSpotlight"));
    ASSERT_TRUE(content && spotlight);
    // The pointer may already be over the window when it opens, so the test first brings about a
    // known start: pointer away, motion done.
    ASSERT_TRUE(moveAway() && waitUntilSettled(window));
    // (150, 25) of 200 × 100 at maxAngle 10: a shift of (3.5, −3.5).
    ASSERT_TRUE(moveTo(tilt, QPointF(150, 25)));
    EXPECT_TRUE(spinUntil([&] { return std::abs(content->x() - 3.5) < 0.05 && std::abs(content->y() + 3.5) < 0.05; }, 3000))
        << content->x() << ", " << content->y();
    EXPECT_TRUE(spotlight->isVisible());
    // The handler sits on the resting frame: moving within it moves the target.
    ASSERT_TRUE(moveTo(tilt, QPointF(50, 75)));
    // (50, 75) mirrors the first point through the centre: (50 − 100) / 100 = −0.5 and (75 − 50) /
    // 50 = 0.5, so both shifts change sign.
    EXPECT_TRUE(spinUntil([&] { return std::abs(content->x() + 3.5) < 0.05 && std::abs(content->y() - 3.5) < 0.05; }, 3000));
    ASSERT_TRUE(moveAway());
    EXPECT_TRUE(spinUntil([&] { return std::abs(content->x()) < 0.05 && std::abs(content->y()) < 0.05; }, 3000));
    EXPECT_TRUE(spinUntil([&] { return !spotlight->isVisible(); }, 3000));
}

TEST_F(OnboardingKitX11, PrimaryButtonShowsTheHandAndItsHoverLook)
{
    QQuickItem* button = item("primary");
    ASSERT_TRUE(button);
    QQuickItem* glow = findItemNamed(button, QStringLiteral("primaryGlow"));
    ASSERT_TRUE(glow);
    ASSERT_TRUE(moveAway() && waitUntilSettled(window));
    EXPECT_NEAR(glow->property("glowOpacity").toDouble(), 0.32, 1e-6);
    ASSERT_TRUE(moveTo(button, QPointF(button->width() / 2, button->height() / 2)));
    EXPECT_TRUE(spinUntil([&] { return button->property("isHovered").toBool(); }, 3000));
    EXPECT_TRUE(spinUntil([&] { return window->cursor().shape() == Qt::PointingHandCursor; }, 3000));
    // 1.02 and the glow's 0.55 are the hovered row of the state table in the looks test. The
    // tolerance of 0.002 is a tenth of the step from 1, so the resting scale cannot pass.
    EXPECT_TRUE(spinUntil([&] { return std::abs(button->scale() - 1.02) < 0.002; }, 3000)) << button->scale();
    EXPECT_TRUE(spinUntil([&] { return std::abs(glow->property("glowOpacity").toDouble() - 0.55) < 0.01; }, 3000));
    ASSERT_TRUE(moveAway());
    EXPECT_TRUE(spinUntil([&] { return !button->property("isHovered").toBool(); }, 3000));
    EXPECT_TRUE(spinUntil([&] { return std::abs(button->scale() - 1) < 0.002; }, 3000));

    // A disabled one takes no hover look (nor, in Qt Quick, any pointer
    // event: the pointer over it is the arrow).
    QQuickItem* disabled = item("disabled");
    ASSERT_TRUE(disabled);
    ASSERT_TRUE(moveTo(disabled, QPointF(disabled->width() / 2, disabled->height() / 2)));
    // The move taken and every look it could start played out.
    ASSERT_TRUE(inputDelivered() && waitUntilSettled(window));
    EXPECT_FALSE(disabled->property("isHovered").toBool());
    EXPECT_EQ(disabled->scale(), 1);
    EXPECT_EQ(disabled->opacity(), 0.5);
}

TEST_F(OnboardingKitX11, MotesLeanTowardThePointer)
{
    QQuickItem* area = item("backdropArea");
    ASSERT_TRUE(area);
    QQuickItem* motes = findItemNamed(area, QStringLiteral("motes"));
    ASSERT_TRUE(motes);
    ASSERT_TRUE(moveAway() && waitUntilSettled(window));
    EXPECT_EQ(motes->property("parallax").toPointF(), QPointF());
    // The backdrop's own size (520 × 400), not the surface's: the far corner
    // is a full lean.
    ASSERT_TRUE(moveTo(area, QPointF(519, 399)));
    // (519 − 260) / 260 is 0.996 and (399 − 200) / 200 is 0.995, just short of 1 because the
    // corner itself, (520, 400), lies outside the area. The limit of 0.98 leaves room for that.
    EXPECT_TRUE(spinUntil(
        [&] {
            const QPointF lean = motes->property("parallax").toPointF();
            return lean.x() > 0.98 && lean.y() > 0.98;
        },
        3000));
    ASSERT_TRUE(moveTo(area, QPointF(130, 100)));
    // A quarter of the way in from the top left: (130 − 260) / 260 and (100 − 200) / 200 are both
    // −0.5.
    EXPECT_TRUE(spinUntil(
        [&] {
            const QPointF lean = motes->property("parallax").toPointF();
            return std::abs(lean.x() + 0.5) < 0.01 && std::abs(lean.y() + 0.5) < 0.01;
        },
        3000));
    ASSERT_TRUE(moveAway());
    EXPECT_TRUE(spinUntil([&] { return motes->property("parallax").toPointF() == QPointF(); }, 3000));
    // Pointer moves never lay the motes out again.
    EXPECT_EQ(motes->property("builds").toInt(), 1);
}
