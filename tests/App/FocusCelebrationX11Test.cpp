#include "App/FocusCelebrationAdapter.h"
#include "App/FocusCelebrationWindowController.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/IslandBloomModel.h"
#include "FeatureUI/Celebrations/LiquidDropModel.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Focus/FocusCelebrationCenter.h"
#include "FeatureUI/Focus/FocusFinishHandler.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Focus/FocusFakes.h"
#include "NotchKit/FocusCelebrationPanel.h"
#include "Platform/UserDefaults.h"
#include "Platform/X11Desktop/X11Desktop.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/StandardPreferences.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cmath>

// The other groups of this executable import the theming and design plugins.
Q_IMPORT_QML_PLUGIN(Vantle_CelebrationsPlugin)

using namespace vantle;

namespace {

bool celebrationXdotool(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool ok = process.waitForFinished(5000) && process.exitCode() == 0;
    *output = process.readAllStandardOutput().trimmed();
    return ok;
}

bool celebrationClick(QPointF global)
{
    return test::pointerTo(global) && test::xdotool({ QStringLiteral("click"), QStringLiteral("1") });
}

// The app's celebration wiring over the mocks: the container with a focus
// timer on a rig clock, the adapter in a QML engine and the overlay's
// controller. The focus page is never in front.
struct CelebrationRig {
    test::TemporaryXdg xdg;
    test::TimerRig rig;
    test::ServicesHarness harness;
    QQmlEngine engine;
    std::unique_ptr<FocusCelebrationAdapter> adapter;
    std::unique_ptr<FocusCelebrationWindowController> controller;

    CelebrationRig()
    {
        // The celebration's style is a preference: each run starts from the default.
        test::forgetStandardPreferences();
        harness.services->adoptFocus(std::make_unique<FocusSession>(rig.make()));
        Theme::instance()->setEngine(harness.theme.get());
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        adapter = std::make_unique<FocusCelebrationAdapter>(*harness.services, engine, UserDefaults::standard());
        controller = std::make_unique<FocusCelebrationWindowController>(*adapter, *harness.theme);
        harness.services->setCelebrationOverlayAvailable(true);
    }
    ~CelebrationRig()
    {
        controller.reset();
        adapter.reset();
        Theme::instance()->setEngine(nullptr);
    }
    void finishRun(int minutes)
    {
        harness.services->startRun(minutes);
        rig.clock->advance(qint64(minutes) * 60 * 1000);
        rig.wakes->fireAll();
    }
    // A run ends under the stored celebration style, until the overlay shows.
    bool finishRunShowing(const QString& style)
    {
        UserDefaults::standard().setValue(FocusFinishHandler::styleKey(), style.toStdString());
        finishRun(25);
        return test::spinUntil([&] { return controller->panel() && controller->panel()->isExposed(); });
    }
    [[nodiscard]] FocusCelebrationCenter& center() const { return harness.services->focusCelebration(); }
    [[nodiscard]] LiquidDropModel* card() const
    {
        return controller->panel() ? controller->panel()->contentItem()->findChild<LiquidDropModel*>() : nullptr;
    }
    [[nodiscard]] bool resting() const { return card() && card()->phase() == LiquidDropModel::Phase::resting; }
    [[nodiscard]] QPointF buttonCentre(int index) const
    {
        QQuickItem* button = test::findItemNamed(controller->panel()->contentItem(), QStringLiteral("celebrationButton%1").arg(index));
        return button ? button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)) : QPointF(-1, -1);
    }
};

// The overlay needs a compositor: picom, until the desktop reports it.
bool startCompositor(QProcess& compositor)
{
    if (QStandardPaths::findExecutable(QStringLiteral("picom")).isEmpty()) {
        ADD_FAILURE() << "picom is not installed";
        return false;
    }
    compositor.start(QStringLiteral("picom"), { QStringLiteral("--backend"), QStringLiteral("xrender") });
    return compositor.waitForStarted(5000) && test::spinUntil([] { return X11Desktop::instance().hasCompositor(); });
}

// Drags the resting liquid card by `by` with real pointer events, in slow
// steps so the release carries no toss, then lets go.
bool dragCard(const CelebrationRig& app, QPointF by)
{
    QQuickItem* canvas = app.controller->panel()->contentItem();
    // Above the buttons, on the card's face.
    const QPointF grab = canvas->mapToGlobal(app.card()->cardCenter() + QPointF(0, -70));
    if (!test::pointerTo(grab) || !test::xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }))
        return false;
    constexpr int steps = 16;
    // Each move handled before the next is sent, so none is merged with the next.
    for (int i = 1; i <= steps; ++i) {
        if (!test::inputDelivered() || !test::pointerTo(grab + by * (double(i) / steps)))
            return false;
    }
    return test::inputDelivered() && test::spinUntil([&] { return app.card()->isDragging(); })
        && test::xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
}

} // namespace

TEST(FocusCelebrationAppX11, ARunEndsInTheOverlayWhoseCardTakesOnlyItsOwnClicks)
{
    QProcess compositor;
    ASSERT_TRUE(startCompositor(compositor));
    QProcess beneath;
    beneath.start(QStringLiteral("xlogo"), { QStringLiteral("-geometry"), QStringLiteral("200x200+20+600") });
    ASSERT_TRUE(beneath.waitForStarted(5000));
    QByteArray found;
    ASSERT_TRUE(test::spinUntil([&] {
        return celebrationXdotool(
                   { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("xlogo") },
                   &found)
            && !found.isEmpty();
    }));
    const quint32 beneathWindow = found.split('\n').value(0).toUInt();

    CelebrationRig app;

    // A run ends with the focus page behind: the default style, the liquid drop, comes to rest.
    app.finishRun(25);
    ASSERT_TRUE(test::spinUntil([&] { return app.controller->panel() && app.controller->panel()->isExposed(); }));
    ASSERT_TRUE(test::spinUntil([&] { return app.resting(); }, 8000));
    ASSERT_EQ(app.controller->panel()->inputShape().size(), 1);

    // Outside the card the click reaches the window below; the overlay stays.
    ASSERT_TRUE(celebrationClick(QPointF(120, 700)));
    QByteArray focused;
    EXPECT_TRUE(test::spinUntil([&] {
        return celebrationXdotool({ QStringLiteral("getwindowfocus") }, &focused) && focused.toUInt() == beneathWindow;
    })) << focused.constData();
    EXPECT_TRUE(app.controller->isShowing());
    EXPECT_TRUE(app.resting());

    // "Done" ends it: the card is swallowed by the notch and the overlay leaves.
    const QPointF done = app.buttonCentre(2);
    ASSERT_GE(done.x(), 0);
    ASSERT_TRUE(celebrationClick(done));
    EXPECT_TRUE(test::spinUntil([&] { return !app.controller->isShowing() && !app.center().request(); }, 5000));

    // Escape during the entrance: the drop goes back into the notch at once.
    app.finishRun(25);
    ASSERT_TRUE(test::spinUntil([&] { return app.controller->panel() && app.controller->panel()->isExposed(); }));
    app.controller->panel()->requestActivate();
    ASSERT_TRUE(test::spinUntil([&] { return app.controller->panel()->isActive(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(test::spinUntil([&] { return app.card() && app.card()->stage()->dismissRequested(); }));
    EXPECT_FALSE(app.resting());
    EXPECT_TRUE(test::spinUntil([&] { return !app.controller->isShowing() && !app.center().request(); }, 6000));

    // "5-min break" starts a five-minute run.
    app.finishRun(25);
    ASSERT_TRUE(test::spinUntil([&] { return app.resting(); }, 8000));
    ASSERT_TRUE(celebrationClick(app.buttonCentre(0)));
    EXPECT_TRUE(test::spinUntil([&] { return app.harness.services->isFocusTimerActive(); }));
    EXPECT_EQ(app.harness.services->focus()->timer()->duration(), 5 * 60);
    EXPECT_TRUE(app.center().isBreakRunning());
    EXPECT_TRUE(test::spinUntil([&] { return !app.controller->isShowing(); }, 5000));

    beneath.kill();
    beneath.waitForFinished(2000);
    compositor.kill();
    compositor.waitForFinished(2000);
}

TEST(FocusCelebrationAppX11, TheIslandBloomsItsBubblesPopAndDoneEndsIt)
{
    QProcess compositor;
    ASSERT_TRUE(startCompositor(compositor));

    CelebrationRig app;
    ASSERT_TRUE(app.finishRunShowing(QStringLiteral("islandBloom")));
    const auto island = [&] { return app.controller->panel()->contentItem()->findChild<IslandBloomModel*>(); };
    ASSERT_TRUE(test::spinUntil([&] { return island() && island()->isLanded() && island()->contentReveal() > 0.99; }, 8000));
    const std::size_t bubbles = island()->bubbleField()->bubbles().size();
    ASSERT_GE(bubbles, 6u);
    // The card and every bubble take clicks; nothing else does.
    EXPECT_EQ(app.controller->panel()->inputShape().size(), qsizetype(1 + bubbles));

    // Once the bubbles rise slowly, a click on one pops it.
    ASSERT_TRUE(test::spinUntil([&] { return island()->clockSeconds() > 1.2; }, 10000));
    const FloatingBubble target = island()->bubbleField()->bubbles().back();
    const QPointF at = target.position(island()->clockSeconds() + 0.05);
    ASSERT_TRUE(celebrationClick(app.controller->panel()->contentItem()->mapToGlobal(at)));
    EXPECT_TRUE(test::spinUntil([&] {
        const auto& now = island()->bubbleField()->bubbles();
        const auto found = std::find_if(now.begin(), now.end(), [&](const FloatingBubble& b) { return b.id == target.id; });
        return found == now.end() || found->poppedAt.has_value();
    }));

    ASSERT_TRUE(celebrationClick(app.buttonCentre(2)));
    EXPECT_TRUE(test::spinUntil([&] { return !app.controller->isShowing() && !app.center().request(); }, 5000));
    compositor.kill();
    compositor.waitForFinished(2000);
}

TEST(FocusCelebrationAppX11, TheLiquidCardSpringsBackFromALowReleaseAndLeavesNearTheNotch)
{
    QProcess compositor;
    ASSERT_TRUE(startCompositor(compositor));

    CelebrationRig app;
    // The defaults outlive a rig, so the style is set even where it is the default.
    ASSERT_TRUE(app.finishRunShowing(QStringLiteral("liquidDrop")));
    ASSERT_TRUE(test::spinUntil([&] { return app.resting() && app.card()->contentReveal() > 0.99; }, 8000));
    const QPointF rest = app.card()->stage()->restingCenter();
    const QRectF notch = app.card()->stage()->notch();
    const QPointF notchPoint(notch.center().x(), notch.bottom());

    // Released lower and to the side, far from the notch: the card springs back and stays.
    ASSERT_TRUE(dragCard(app, QPointF(60, 110)));
    EXPECT_TRUE(test::spinUntil(
        [&] {
            const QPointF c = app.card()->cardCenter();
            return app.resting() && std::hypot(c.x() - rest.x(), c.y() - rest.y()) < 1;
        },
        4000))
        << app.card()->cardCenter().x() << "," << app.card()->cardCenter().y();
    EXPECT_TRUE(app.controller->isShowing());
    EXPECT_EQ(app.controller->panel()->inputShape().size(), 1);

    // Dragged up until its centre is 120 below the notch: released there, the notch takes it.
    const QPointF nearNotch = notchPoint + QPointF(0, 120);
    ASSERT_TRUE(dragCard(app, nearNotch - rest));
    EXPECT_TRUE(test::spinUntil([&] { return !app.controller->isShowing() && !app.center().request(); }, 5000));
    compositor.kill();
    compositor.waitForFinished(2000);
}

TEST(FocusCelebrationAppX11, WithoutACompositorTheRunEndsWithTheToast)
{
    ASSERT_TRUE(test::spinUntil([] { return !X11Desktop::instance().hasCompositor(); }));
    CelebrationRig app;
    app.finishRun(25);
    EXPECT_TRUE(test::spinUntil([&] { return !app.center().request(); }));
    EXPECT_FALSE(app.controller->isShowing());
    ASSERT_TRUE(app.harness.services->toasts().current());
    EXPECT_EQ(app.harness.services->toasts().current()->message, "Focus timer finished");
}
