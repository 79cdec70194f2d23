/*
 * Checks when looping decorative motion must stop: without a window, in a window that is not on
 * screen, and on a renderer that paints with the processor. The probe is a small QML item whose
 * endless animation is bound to the attached rests property, and the tests read both the property
 * and the animation's running state. One test forces the renderer through a static override and
 * the other lets the first drawn frame tell it, so the fixture clears the override after each of
 * its tests.
 */
#include "FeatureUI/Design/AmbientMotion.h"

#include "support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;

namespace {

class AmbientMotionFixture : public ::testing::Test
{
protected:
    AmbientMotionFixture() { engine.addImportPath(QStringLiteral("qrc:/")); }
    // The override is static and outlives the fixture; left set, it would stand in for the real
    // renderer that TheSoftwareSceneGraphRests waits for.
    void TearDown() override { AmbientMotion::setRendererForTesting(std::nullopt); }

    // A looping animation that runs unless its item's ambient motion rests.
    std::unique_ptr<QQuickItem> make()
    {
        // The component may go once the item exists, but the engine must outlive the item: it is a
        // fixture member, while the tests hold the item in a local.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vantle.Design\n"
                          "Item { id: root; width: 40; height: 40; property real phase\n"
                          "    readonly property bool rests: AmbientMotion.rests\n"
                          "    NumberAnimation on phase { objectName: \"loop\"; from: 0; to: 1; duration: 1000;\n"
                          "        loops: Animation.Infinite; running: !AmbientMotion.rests } }",
            QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(item) << qPrintable(component.errorString());
        return item;
    }

    // Takes only items built by make(), because the animation found by its object name is used
    // without a null check.
    static bool running(QQuickItem& item) { return item.findChild<QObject*>(QStringLiteral("loop"))->property("running").toBool(); }

    QQmlEngine engine;
};

} // namespace

TEST(AmbientMotion, SoftwareRasterisersAreToldByTheirRendererName)
{
    // The word LLVM decides nothing: the llvmpipe row and the AMD row both carry it with opposite
    // answers. An empty name does not count as software.
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true },
        { "softpipe", true },
        { "Software Rasterizer", true },
        { "Mesa DRI swrast", true },
        { "Google SwiftShader", true },
        { "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
        { "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false },
        { "NVIDIA GeForce GTX 1080/PCIe/SSE2", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmbientMotion::namesSoftwareRasteriser(QByteArray(c.name)), c.software) << c.name;
}

// Motion runs only in a window on screen, and never on a renderer that
// paints with the processor; the animation held by an item follows it.
TEST_F(AmbientMotionFixture, RestsOutOfSightAndOnASoftwareRenderer)
{
    AmbientMotion::setRendererForTesting(AmbientMotion::Renderer::Hardware);
    const std::unique_ptr<QQuickItem> item = make();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->property("rests").toBool()) << "no window: nothing to see";
    EXPECT_FALSE(running(*item));

    QQuickWindow window;
    window.resize(40, 40);
    item->setParentItem(window.contentItem());
    EXPECT_TRUE(item->property("rests").toBool()) << "the window is not shown yet";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(test::spinUntil([&] { return !item->property("rests").toBool(); }, 2000));
    EXPECT_TRUE(running(*item));

    // Checked without running the event loop: a change of renderer must reach the property and the
    // animation's binding at once, whereas showing and hiding are polled for.
    AmbientMotion::setRendererForTesting(AmbientMotion::Renderer::Software);
    EXPECT_TRUE(item->property("rests").toBool());
    EXPECT_FALSE(running(*item));
    AmbientMotion::setRendererForTesting(AmbientMotion::Renderer::Hardware);
    EXPECT_FALSE(item->property("rests").toBool());

    window.hide();
    EXPECT_TRUE(test::spinUntil([&] { return item->property("rests").toBool(); }, 2000));
    EXPECT_FALSE(running(*item));
    window.show();
    EXPECT_TRUE(test::spinUntil([&] { return !item->property("rests").toBool(); }, 2000));

    // A platform may ignore the request to minimise, so rest is demanded only where the window
    // reports that state.
    window.showMinimized();
    test::deliverPostedWork();
    if (window.visibility() == QWindow::Minimized) {
        EXPECT_TRUE(test::spinUntil([&] { return item->property("rests").toBool(); }, 2000));
    }
    // The window is declared after the item and so destroyed before it; the item leaves the
    // window's tree first.
    item->setParentItem(nullptr);
}

// The software scene graph (here, offscreen, what Qt falls back to without
// GL) is told by the first frame, and every item rests from then on.
TEST_F(AmbientMotionFixture, TheSoftwareSceneGraphRests)
{
    const std::unique_ptr<QQuickItem> item = make();
    ASSERT_TRUE(item);
    QQuickWindow window;
    window.resize(40, 40);
    item->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "the tests draw with another renderer here";
    // Polled, because the window can count as exposed before a frame has told which renderer draws
    // it.
    EXPECT_TRUE(test::spinUntil([] { return AmbientMotion::renderer() == AmbientMotion::Renderer::Software; }, 2000));
    EXPECT_TRUE(item->property("rests").toBool());
    EXPECT_FALSE(running(*item));
    item->setParentItem(nullptr);
}
