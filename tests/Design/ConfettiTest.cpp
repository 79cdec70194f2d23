/*
 * Exercises the confetti from its rules to its pixels: which identifier changes start a burst, how
 * the pieces are born, fade and end, and what the overlay draws and lets through. A burst is
 * started by giving the overlay a new identifier, so colours, seed and reduced motion have to be
 * set before it. Tests of timing let the real clock run and poll, while tests of drawing freeze
 * the burst at a chosen moment with holdAt.
 */
#include "FeatureUI/Design/ConfettiOverlay.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGNode>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vantle;

namespace {

// An overlay made as QML makes one: begun, given its first values, completed.
class MadeOverlay : public ConfettiOverlay
{
public:
    // The order matters: an identifier set before componentComplete is a starting value and not a
    // change. That is why "a" at creation gives no burst, while "a" followed by "b" gives one.
    explicit MadeOverlay(const QString& initial = {})
    {
        classBegin();
        setBurstID(initial);
        componentComplete();
    }
};

struct BurstRuleCase {
    const char* name;
    const char* initial;
    QStringList changes;
    int bursts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; failures then print the case's name.
void PrintTo(const BurstRuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfettiBurstRule : public ::testing::TestWithParam<BurstRuleCase>
{
};

} // namespace

TEST_P(ConfettiBurstRule, BurstsOnceForEachNewIdentifier)
{
    const BurstRuleCase c = GetParam();
    MadeOverlay overlay(QString::fromLatin1(c.initial));
    // An empty identifier neither bursts nor makes the overlay forget the last one: "a", "", "a"
    // counts 1, while "a", "b" counts 2.
    for (const QString& id : c.changes)
        overlay.setBurstID(id);
    EXPECT_EQ(overlay.burstCount(), c.bursts);
    EXPECT_EQ(overlay.isActive(), c.bursts > 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, ConfettiBurstRule,
    ::testing::Values(BurstRuleCase { "none", "", {}, 0 },
        // Appearing after a burst does not replay it; the next one plays.
        BurstRuleCase { "foundAtCreation", "a", {}, 0 }, BurstRuleCase { "foundThenNew", "a", { "b" }, 1 },
        BurstRuleCase { "sameValueAgain", "", { "a", "a" }, 1 }, BurstRuleCase { "noneThenThePreviousAgain", "", { "a", "", "a" }, 1 },
        BurstRuleCase { "twoNew", "", { "a", "b" }, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfettiBurst, PiecesAreBornInTheWindowLiveAboutALifetimeAndFadeOverIt)
{
    for (const bool reduce : { false, true }) {
        SCOPED_TRACE(reduce ? "reduced motion" : "normal");
        const ConfettiTimings t = ConfettiTimings::forMotion(reduce);
        EXPECT_EQ(t.lifetime, reduce ? 0.5 : 1.7);
        EXPECT_EQ(t.emissionWindow, reduce ? 0.05 : 0.3);
        // The teardown is the emission window plus the nominal lifetime: 0.3 + 1.7 = 2.0 s, or
        // 0.05 + 0.5 = 0.55 s.
        EXPECT_NEAR(t.teardown(), reduce ? 0.55 : 2.0, 1e-9);

        QList<int> perColour(10, 0);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            const ConfettiBurst burst(10, reduce, seed);
            for (const ConfettiBurst::Birth& b : burst.births()) {
                EXPECT_GE(b.time, 0);
                EXPECT_LT(b.time, t.emissionWindow);
                EXPECT_GE(b.lifetime, 0.75 * t.lifetime - 1e-9);
                EXPECT_LE(b.lifetime, 1.25 * t.lifetime + 1e-9);
                // The y axis points down, so a positive vy falls. The angle below takes vx first,
                // which makes straight down zero, and its limit of 5π/32 is 28.125°, half of the
                // cone.
                EXPECT_GT(b.vy, 0) << "thrown downward";
                // Within the 56.25° cone around straight down.
                EXPECT_LE(std::abs(std::atan2(b.vx, b.vy)), 5 * M_PI / 32 + 1e-9);
                // The colour is an index into the palette of ten given to the burst, so it must
                // stay below 10 here.
                ++perColour[b.colour];
            }
            // A piece may draw a life of up to 1.25 * 1.7 = 2.125 s, longer than the whole burst,
            // yet none may be left at the teardown.
            EXPECT_TRUE(burst.piecesAt(t.teardown(), 400).isEmpty());
        }
        // Eight a second per colour: 2.4 per colour over 0.3 s, 0.4 over 0.05 s.
        for (int colour = 0; colour < 10; ++colour)
            EXPECT_NEAR(perColour[colour] / 20.0, 8 * t.emissionWindow, 0.6) << colour;
    }

    const ConfettiBurst burst(1, false, 7);
    // The calls to first() below need at least one piece; on an empty list they would be out of
    // range.
    ASSERT_GT(burst.pieceCount(), 0);
    const ConfettiBurst::Birth first = burst.births().first();
    // Born on the line 12 points above the top edge, across the whole width.
    const ConfettiPiece born = burst.piecesAt(first.time, 800).first();
    EXPECT_NEAR(born.centre.y(), -12, 1e-9);
    EXPECT_NEAR(born.centre.x(), first.along * 800, 1e-9);
    EXPECT_DOUBLE_EQ(born.opacity, 1);
    // 0.85 s is half of the nominal 1.7 s, hence the opacity of 0.5. Even the shortest life, 0.75
    // * 1.7 = 1.275 s, lasts beyond this moment, so the piece is still in the list.
    const QList<ConfettiPiece> halfway = burst.piecesAt(first.time + 0.85, 800);
    ASSERT_FALSE(halfway.isEmpty());
    EXPECT_NEAR(halfway.first().opacity, 0.5, 1e-9);
}

TEST(ConfettiOverlay, ASecondBurstRemovesTheFirstAndRunsItsOwnFullTime)
{
    MadeOverlay overlay;
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    overlay.setBurstID(QStringLiteral("a"));
    test::spinFor(200);
    // The 200 ms gap leaves room for the check below: the first burst ends at about 2000 ms, the
    // check comes from 2050 ms on, and the second burst ends at about 2200 ms.
    overlay.setBurstID(QStringLiteral("b"));
    EXPECT_EQ(overlay.burstCount(), 2);
    EXPECT_TRUE(overlay.isEmitting());
    // Past the first burst's teardown (2 s after it began) the second is
    // still on screen: the first one's end took nothing away. (Qt's
    // animation clock may start a new animation up to one late tick early,
    // hence the margin.)
    test::spinUntil([&] { return sinceFirst.elapsed() >= 2050; }, 10000);
    EXPECT_TRUE(overlay.isActive());
    EXPECT_TRUE(test::spinUntil([&] { return !overlay.isActive(); }, 10000));
}

TEST(ConfettiOverlay, ThemeChangesStartNoBurstAndTheNextUsesThem)
{
    MadeOverlay overlay;
    overlay.setColors({ Qt::red, Qt::blue });
    overlay.setReduceMotion(true);
    EXPECT_EQ(overlay.burstCount(), 0);
    overlay.setBurstID(QStringLiteral("a"));
    ASSERT_TRUE(overlay.burst());
    EXPECT_EQ(overlay.burst()->timings(), ConfettiTimings::forMotion(true));
    for (const ConfettiBurst::Birth& b : overlay.burst()->births())
        EXPECT_LT(b.colour, 2);

    // Emission stops first, then the burst goes.
    bool stoppedWhileActive = false;
    // Connected after the burst has begun, so the start of emission is not recorded, only its
    // stop. With reduced motion that comes at about 0.05 s, well before the teardown at 0.55 s.
    QObject::connect(&overlay, &ConfettiOverlay::emittingChanged, &overlay, [&] { stoppedWhileActive = overlay.isActive(); });
    EXPECT_TRUE(test::spinUntil([&] { return !overlay.isActive(); }, 5000));
    EXPECT_TRUE(stoppedWhileActive);
}

TEST(ConfettiOverlay, ClicksReachWhatLiesBeneath)
{
    class PressRecorder : public QQuickItem
    {
    public:
        // A QQuickItem accepts no mouse buttons by default, so without this the recorder would
        // never see a press.
        PressRecorder() { setAcceptedMouseButtons(Qt::LeftButton); }
        int presses = 0;

    protected:
        void mousePressEvent(QMouseEvent* event) override
        {
            ++presses;
            event->accept();
        }
    };
    QQuickWindow window;
    window.resize(300, 200);
    PressRecorder beneath;
    beneath.setParentItem(window.contentItem());
    beneath.setSize(QSizeF(300, 200));
    // Added after the recorder and equally large, so it lies on top and is the first that could
    // take the click.
    MadeOverlay overlay;
    overlay.setParentItem(window.contentItem());
    overlay.setSize(QSizeF(300, 200));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    overlay.setBurstID(QStringLiteral("a"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(beneath.presses, 1);
}

// A palette shortened mid-burst once sent the painter past its end: the
// pieces index the colours their burst began with.
TEST(ConfettiOverlay, ABurstKeepsTheColoursItBeganWith)
{
    MadeOverlay overlay;
    overlay.setSize(QSizeF(400, 300));
    const QList<QColor> ten { Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow, Qt::darkRed, Qt::darkGreen, Qt::darkBlue,
        Qt::darkCyan };
    overlay.setColors(ten);
    overlay.setSeed(3);
    overlay.setBurstID(QStringLiteral("a"));
    // Freezes the burst inside its 0.3 s emission window, so the palette is shortened while pieces
    // are alive.
    overlay.holdAt(0.25);
    overlay.setColors({ Qt::white });
    EXPECT_EQ(overlay.burstColors(), ten);

    QImage frame(400, 300, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    overlay.paint(&painter);
    painter.end();
    int coloured = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            // Counts pixels that are clearly painted and not near white. A red piece has a lowest
            // channel of 0 and counts; one drawn in the new white has 255 and does not.
            const QColor c = frame.pixelColor(x, y);
            coloured += c.alpha() > 100 && std::min({ c.red(), c.green(), c.blue() }) < 200 ? 1 : 0;
        }
    EXPECT_GT(coloured, 0);
}

// An idle overlay lies over the whole window: as a painted item it held a
// window-sized image and texture of nothing, drawn over every frame.
TEST(ConfettiOverlay, BetweenBurstsItHoldsAndDrawsNothing)
{
    class Probe : public MadeOverlay
    {
    public:
        // updatePaintNode is protected in QQuickItem, so the probe calls it directly, without a
        // window or a render pass.
        QSGNode* paintNode(QSGNode* old) { return updatePaintNode(old, nullptr); }
    };
    class TrackedNode : public QSGNode
    {
    public:
        explicit TrackedNode(bool* gone)
            : m_gone(gone)
        { }
        // Reports the deletion through the caller's flag, which must outlive the node.
        ~TrackedNode() override { *m_gone = true; }

    private:
        bool* m_gone;
    };
    Probe overlay;
    overlay.setSize(QSizeF(400, 300));
    overlay.setReduceMotion(true);
    EXPECT_EQ(overlay.paintNode(nullptr), nullptr);

    overlay.setBurstID(QStringLiteral("a"));
    ASSERT_TRUE(overlay.isActive());
    ASSERT_TRUE(test::spinUntil([&] { return !overlay.isActive(); }, 5000));
    // The burst's picture goes with it.
    bool gone = false;
    // The scene graph hands the previous node to the item, and an item that returns null must
    // delete that node itself. The flag proves that this happened.
    EXPECT_EQ(overlay.paintNode(new TrackedNode(&gone)), nullptr);
    EXPECT_TRUE(gone);
}

// While a burst runs it draws in a window as before.
TEST(ConfettiOverlay, ABurstDrawsInItsWindow)
{
    QQuickWindow window;
    window.resize(300, 200);
    window.setColor(Qt::white);
    MadeOverlay overlay;
    overlay.setParentItem(window.contentItem());
    overlay.setSize(QSizeF(300, 200));
    overlay.setColors({ Qt::red });
    overlay.setSeed(3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    overlay.setBurstID(QStringLiteral("a"));
    // After the 0.3 s emission window and before the 2 s teardown, so every piece has been born
    // and the burst is still on.
    overlay.holdAt(0.4);
    const auto redPixels = [&] {
        const QImage frame = window.grabWindow();
        int red = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor c = frame.pixelColor(x, y);
                // The white background fails on its green of 255. A red piece at opacity 0.8 over
                // white has green and blue of about 51 and counts.
                red += c.red() > 200 && c.green() < 120 && c.blue() < 120 ? 1 : 0;
            }
        return red;
    };
    EXPECT_GT(redPixels(), 0);
}
