#include "FeatureUI/Focus/FocusTimer.h"
#include "NotchKit/NotchPanel.h"
#include "NotchTimerFakes.h"
#include "NotchX11Fixture.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/X11Desktop/X11Desktop.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QScreen>
#include <QStandardPaths>

using namespace vantle;
using namespace vantle::test;

namespace {

// What the screen shows there: the X server's pixels, so the window's
// shape cut and the compositor take part, not the scene graph's own render.
QImage screenPixels(const QRect& rect)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

// Pixels well lighter than the black notch and than what a compositor draws
// around it: the ring's accent arc, the white digits.
struct Lit {
    int count = 0;
    int right = -1; // the rightmost lit column of the middle rows, clear of the rounded corners
};

Lit litPixels(const QImage& image)
{
    Lit lit;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() > 100) {
                ++lit.count;
                if (y >= image.height() / 4 && y < image.height() * 3 / 4)
                    lit.right = std::max(lit.right, x);
            }
        }
    }
    return lit;
}

// The application's notch with a focus timer running on the real clock,
// collapsed, on a desktop without a compositor (false) or with one (true).
class NotchTimerX11 : public NotchPanelX11Fixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // The panel reads whether a compositor runs when it is made.
        if (GetParam()) {
            ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("picom")).isEmpty()) << "picom is not installed";
            compositor.start(QStringLiteral("picom"), { QStringLiteral("--backend"), QStringLiteral("xrender") });
            ASSERT_TRUE(compositor.waitForStarted(5000));
            ASSERT_TRUE(spinUntil([] { return X11Desktop::instance().hasCompositor(); }));
        } else {
            ASSERT_TRUE(spinUntil([] { return !X11Desktop::instance().hasCompositor(); }));
        }
        NotchPanelX11Fixture::SetUp();
        if (HasFatalFailure())
            return;
        timerDefaults = std::make_unique<UserDefaults>(h.folder.filePath(QStringLiteral("timer.json")));
        timer = std::make_unique<FocusTimer>(
            *timerDefaults, Clock::system(), std::make_shared<QuietTimerWakes>(), std::make_shared<QuietTimerNotices>());
        timer->setMinutes(25);
        timer->start();
        // As the application wires it: the timer for the views, the wings while it is active.
        coordinator->setContentInputs(nullptr, timer.get());
        coordinator->setFocusTimerActive(true);
    }

    void TearDown() override
    {
        coordinator.reset();
        if (compositor.state() != QProcess::NotRunning) {
            compositor.kill();
            compositor.waitForFinished(2000);
            spinUntil([] { return !X11Desktop::instance().hasCompositor(); });
        }
    }

    QProcess compositor;
    std::unique_ptr<UserDefaults> timerDefaults;
    std::unique_ptr<FocusTimer> timer;
};

} // namespace

TEST_P(NotchTimerX11, TheCollapsedNotchShowsTheRingAndACountdownThatTicks)
{
    ASSERT_TRUE(waitCollapsed());
    QQuickItem* activity = waitFor(QStringLiteral("notchTimerActivity"));
    ASSERT_TRUE(activity) << "no timer activity beside the collapsed notch";
    const double notchWidth = activity->property("notchWidth").toDouble();
    const int side = 66;
    ASSERT_GT(notchWidth, 0);
    // Widened by the wings, the shape cut with it, the activity faded in.
    EXPECT_GE(panel().width(), int(notchWidth) + 2 * side);
    ASSERT_TRUE(spinUntil([&] {
        const QQuickItem* accessory = find(QStringLiteral("notchAccessory"));
        return accessory && accessory->opacity() == 1;
    }));
    ASSERT_TRUE(waitUntilSettled(&panel(), { .active = false }));

    const QPoint origin = activity->mapToGlobal(QPointF(0, 0)).toPoint();
    const int height = int(activity->height());
    const QRect left(origin, QSize(side, height));
    const QRect right(origin + QPoint(side + int(notchWidth), 0), QSize(side, height));

    const Lit ring = litPixels(screenPixels(left));
    EXPECT_GE(ring.count, 20) << "the left wing is blank";
    const QImage first = screenPixels(right);
    const Lit digits = litPixels(first);
    EXPECT_GE(digits.count, 40) << "the right wing is blank";
    // The countdown keeps its trailing inset of the spacing step 2 (4 points).
    EXPECT_LE(digits.right, side - 1 - 4) << "the countdown runs into the wing's end";

    // The countdown's next tick draws it (the timer runs on the real clock:
    // the wings' ring reads the views' own).
    QImage second;
    EXPECT_TRUE(spinUntil([&] { return (second = screenPixels(right)) != first; }, 5000)) << "the countdown did not tick";
    EXPECT_GE(litPixels(second).count, 40);
}

INSTANTIATE_TEST_SUITE_P(Desktop, NotchTimerX11, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "WithCompositor" : "WithoutCompositor"; });
