/*
 * Checks how FocusWindowFrames moves a window between its ordinary frame and its focus frame,
 * against a fake host that applies each request at once. Entering focus remembers the current
 * frame and moves to the one stored under frameKey(); leaving stores the current frame and moves
 * back. The expected rectangles follow from the fake's starting values, a 1200 x 800 window at
 * (100, 100) on one 1920 x 1050 screen, so a change to those values changes the results. Pinning
 * goes through the same host, but through its PinStates.
 */
#include "FeatureUI/Focus/FocusWindowFrames.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The fields are public so that a test can play the user or the window manager by changing them
// directly. Such changes do not enter the list of moves, which holds what came through setFrame()
// and so shows whether the code under test moved the window.
class FakeWindowHost final : public FocusWindowHost
{
public:
    bool alive = true;
    QRect current { 100, 100, 1200, 800 };
    bool fullScreen = false;
    bool maximized = false;
    QList<QRect> screens { QRect(0, 0, 1920, 1050) };
    PinStates states;
    std::vector<QRect> moves;

    [[nodiscard]] bool exists() const override { return alive; }
    [[nodiscard]] QRect frame() const override { return current; }
    void setFrame(const QRect& frame) override
    {
        current = frame;
        moves.push_back(frame);
    }
    [[nodiscard]] bool isFullScreen() const override { return fullScreen; }
    [[nodiscard]] bool isMaximized() const override { return maximized; }
    [[nodiscard]] QList<QRect> availableGeometries() const override { return screens; }
    [[nodiscard]] PinStates pinStates() const override { return states; }
    void setPinStates(PinStates value) override { states = value; }
};

// The order of the members matters: the defaults need the folder's path, and the frames need the
// defaults. Destruction runs backwards, so the folder goes last.
struct FramesRig {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    std::shared_ptr<FakeWindowHost> window = std::make_shared<FakeWindowHost>();
    FocusWindowFrames frames { defaults };
    FramesRig() { frames.setWindow(window); }
    // Not animated, so the result can be checked right after the call.
    void fitNow(bool focus) { frames.fit(focus, false); }
};

} // namespace

TEST(FocusWindowFramesText, StoredFormAndItsLimits)
{
    EXPECT_EQ(FocusWindowFrames::frameText(QRect(100, 120, 900, 700)), "{{100, 120}, {900, 700}}");
    EXPECT_EQ(FocusWindowFrames::parseFrame(QStringLiteral("{{100, 120}, {900, 700}}")), QRect(100, 120, 900, 700));
    // Fractions go to the nearest whole pixel: -10.4 becomes -10 and 900.6 becomes 901.
    EXPECT_EQ(FocusWindowFrames::parseFrame(QStringLiteral("{{-10.4, 3}, {900.6, 700}}")), QRect(-10, 3, 901, 700));
    // Refused are an empty text, missing inner braces, a letter for a number, a negative width, a
    // number too large for a pixel position, and text after the closing brace.
    for (const char* bad :
        { "", "{100, 120, 900, 700}", "{{a, 1}, {2, 3}}", "{{1, 2}, {-3, 4}}", "{{1e300, 2}, {3, 4}}", "{{1, 2}, {3, 4}} x" })
        EXPECT_FALSE(FocusWindowFrames::parseFrame(QString::fromLatin1(bad))) << bad;
}

TEST(FocusWindowFramesFit, FirstEntryStaysThenLeavingStoresAndReturns)
{
    FramesRig rig;
    rig.fitNow(true);
    // Nothing is stored yet, so the window stays where it is, yet it counts as focus framed from
    // here on.
    EXPECT_TRUE(rig.window->moves.empty());
    EXPECT_TRUE(rig.frames.isFocusFramed());
    rig.fitNow(true); // twice: nothing
    rig.window->current = QRect(300, 200, 700, 600); // the user moves it in focus mode
    rig.fitNow(false);
    EXPECT_EQ(rig.defaults.stringValue(FocusWindowFrames::frameKey()).valueOr(QString()), "{{300, 200}, {700, 600}}");
    EXPECT_EQ(rig.window->current, QRect(100, 100, 1200, 800));

    rig.fitNow(true);
    EXPECT_EQ(rig.window->current, QRect(300, 200, 700, 600));
}

TEST(FocusWindowFramesFit, SavedFramesTooSmallOrOffScreen)
{
    struct Case {
        const char* stored;
        QRect expected;
    };
    const QRect start(100, 100, 1200, 800);
    // Widths of 150 and heights of 259 are too small, and the window stays put. A 900 x 700 frame
    // at (1800, 1020) is pushed back to x = 1920 - 900 = 1020 and y = 1050 - 700 = 350. A width of
    // 2500 is cut to the screen's 1920.
    for (const Case& c : std::vector<Case> {
             { "{{10, 10}, {150, 400}}", start },
             { "{{10, 10}, {300, 259}}", start },
             // The title strip overlaps the screen: kept on it, whole.
             { "{{1800, 1020}, {900, 700}}", QRect(1020, 350, 900, 700) },
             { "{{-300, -20}, {2500, 700}}", QRect(0, 0, 1920, 700) },
             { "{{300, 200}, {700, 600}}", QRect(300, 200, 700, 600) },
             // A screen that is gone: the saved size at the current frame's top left, inside the screen.
             { "{{4000, 100}, {900, 700}}", QRect(100, 100, 900, 700) },
             { "{{4000, 100}, {2500, 1400}}", QRect(0, 0, 1920, 1050) },
         }) {
        FramesRig rig;
        rig.defaults.setString(FocusWindowFrames::frameKey(), QString::fromLatin1(c.stored));
        rig.fitNow(true);
        EXPECT_EQ(rig.window->current, c.expected) << c.stored;
    }
    // Placed at the current top left, (1500, 900), the frame would run off the screen, so it moves
    // to x = 1920 - 800 = 1120 and y = 1050 - 600 = 450. With no screens at all there is nothing
    // to fit it into, and it simply takes that top left.
    EXPECT_EQ(FocusWindowFrames::onScreen(QRect(4000, 0, 800, 600), QRect(1500, 900, 400, 300), { QRect(0, 0, 1920, 1050) }),
        QRect(1120, 450, 800, 600));
    EXPECT_EQ(FocusWindowFrames::onScreen(QRect(4000, 0, 800, 600), QRect(10, 20, 400, 300), {}), QRect(10, 20, 800, 600));
}

TEST(FocusWindowFramesFit, FullScreenForgetsAndRequestsRunInOrder)
{
    FramesRig rig;
    rig.defaults.setString(FocusWindowFrames::frameKey(), QStringLiteral("{{300, 200}, {700, 600}}"));
    rig.fitNow(true);
    // Leaving while full screen drops the remembered frame without moving the window, so it still
    // has the focus frame afterwards.
    rig.window->fullScreen = true;
    rig.fitNow(false);
    EXPECT_FALSE(rig.frames.isFocusFramed());
    EXPECT_FALSE(rig.frames.appFrame());
    EXPECT_EQ(rig.window->current, QRect(300, 200, 700, 600));

    // A maximized window is neither moved in nor out, and leaves no frame.
    FramesRig maximized;
    maximized.defaults.setString(FocusWindowFrames::frameKey(), QStringLiteral("{{300, 200}, {700, 600}}"));
    maximized.window->maximized = true;
    maximized.window->current = QRect(0, 0, 1920, 1050);
    maximized.fitNow(true);
    maximized.fitNow(false);
    EXPECT_TRUE(maximized.window->moves.empty());
    // The full size of the maximized window must not replace the focus frame stored earlier.
    EXPECT_EQ(maximized.defaults.stringValue(FocusWindowFrames::frameKey()).valueOr(QString()), "{{300, 200}, {700, 600}}");

    // Animated: the second request waits for the first one's animation.
    FramesRig animated;
    animated.defaults.setString(FocusWindowFrames::frameKey(), QStringLiteral("{{300, 200}, {700, 600}}"));
    std::vector<int> done;
    animated.frames.fit(true, true, [&] { done.push_back(1); });
    animated.frames.fit(false, true, [&] { done.push_back(2); });
    // Neither callback may run inside fit() itself; both need the event loop, which spinUntil()
    // turns.
    EXPECT_TRUE(done.empty());
    ASSERT_TRUE(vantle::test::spinUntil([&] { return done.size() == 2; }, 3000));
    EXPECT_EQ(done, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(animated.window->current, QRect(100, 100, 1200, 800));
}

TEST(FocusWindowFramesPin, PinSetsAboveAndStickyUnpinRestoresEarlierStates)
{
    FramesRig rig;
    // The first value is above, the second sticky.
    rig.window->states = { false, true };
    rig.frames.setPinned(true);
    EXPECT_EQ(rig.window->states, (FocusWindowHost::PinStates { true, true }));
    // If the second pin took {true, true} as the earlier states, unpinning would leave the window
    // above the others.
    rig.frames.setPinned(true);
    rig.frames.setPinned(false);
    EXPECT_EQ(rig.window->states, (FocusWindowHost::PinStates { false, true }));

    rig.window->states = {};
    // A full-screen window is put above but not made sticky.
    rig.window->fullScreen = true;
    rig.frames.setPinned(true);
    EXPECT_EQ(rig.window->states, (FocusWindowHost::PinStates { true, false }));

    // Capture hiding: only a flag, on while pinned and wanted.
    EXPECT_TRUE(rig.frames.wantsCaptureHidden());
    rig.frames.setHidesFromScreenCapture(false);
    EXPECT_FALSE(rig.frames.wantsCaptureHidden());

    FramesRig gone;
    // With the window gone there is nothing to pin, so the request must not leave the pinned flag
    // set.
    gone.window->alive = false;
    gone.frames.setPinned(true);
    EXPECT_FALSE(gone.frames.isPinned());
}

// Has the same result as leaving focus mode, without a call to fit(false): the frame the user left
// is stored, and the earlier one comes back.
TEST(FocusWindowFramesFit, TerminationStoresTheFocusFrameAndRestores)
{
    FramesRig rig;
    rig.fitNow(true);
    rig.window->current = QRect(50, 60, 800, 600);
    rig.frames.prepareForTermination();
    EXPECT_EQ(rig.defaults.stringValue(FocusWindowFrames::frameKey()).valueOr(QString()), "{{50, 60}, {800, 600}}");
    EXPECT_EQ(rig.window->current, QRect(100, 100, 1200, 800));
}
