/*
 * Steps through the switch between shell and focus page and checks the order of what happens.
 * Recording versions of stage, sound, window frames and sleeper write into one log, together with
 * the controller's signals; sleeps and window fits also suspend until the test releases them. A
 * test calls switchFocus(), reads the log with take(), releases the oldest hold and reads on.
 * Clock and preferences are fields of the fixture that tests change by hand. The last two tests
 * bring in a FocusStageHost and the timer-based sleeper instead.
 */
#include "FeatureUI/MainWindow/FocusSwitchController.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqml.h>

#include <gtest/gtest.h>

#include <coroutine>

// The design module's types, so attached stages exist without an engine.
void qml_register_types_Vantle_Design();

using namespace vantle;
using namespace std::chrono_literals;

namespace {

// A pause or a window move the test lets go of by hand.
struct SwitchHold {
    QString what;
    // Empty until a coroutine suspends on this hold.
    std::coroutine_handle<> waiter;
    bool released = false;
};

// Suspends the awaiting coroutine and leaves its handle in the hold for release() to resume. The
// hold is shared, so it lives as long as either the recorder or the coroutine needs it.
class SwitchHoldAwaitable
{
public:
    explicit SwitchHoldAwaitable(std::shared_ptr<SwitchHold> hold)
        : m_hold(std::move(hold))
    { }
    // A hold released before it is awaited does not suspend at all.
    bool await_ready() const noexcept { return m_hold->released; }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { m_hold->waiter = waiter; }
    void await_resume() const noexcept { }

private:
    std::shared_ptr<SwitchHold> m_hold;
};

// The log and the holds shared by all recording seams. Holds stay in the list after release and
// are only flagged, so the list keeps the order in which they were made.
struct SwitchRecorder {
    QStringList log;
    QList<std::shared_ptr<SwitchHold>> holds;

    QCoro::Task<void> hold(QString what)
    {
        auto pending = std::make_shared<SwitchHold>();
        pending->what = std::move(what);
        // Listed before the wait, so the test finds the hold as soon as the call that made it has
        // returned.
        holds.append(pending);
        SwitchHoldAwaitable wait(pending);
        co_await wait;
    }

    // Lets go of the oldest hold still waiting; returns what it was.
    QString release()
    {
        for (qsizetype i = 0; i < holds.size(); ++i) {
            // Resuming may add holds: keep this one alive on its own.
            const std::shared_ptr<SwitchHold> pending = holds.at(i);
            if (pending->released)
                continue;
            // Flagged before resuming: the controller runs on inside resume() and may add holds,
            // and this one must no longer count as waiting then.
            pending->released = true;
            if (pending->waiter)
                pending->waiter.resume();
            return pending->what;
        }
        // A text rather than a failure, so releasing with nothing held leaves the log as it is.
        return QStringLiteral("(nothing held)");
    }
    [[nodiscard]] int waiting() const
    {
        return static_cast<int>(std::count_if(holds.begin(), holds.end(), [](const auto& h) { return !h->released; }));
    }
};

// Answers with the same schedule each time, for two views. The numbers come back in the logs: the
// hide delays as [0,0.07], sorted by time and not by view, the reveal delays as [0,0.16], and the
// hide time of 0.42 s as "sleep 420".
class RecordingStage final : public FocusStageScheduler
{
public:
    explicit RecordingStage(SwitchRecorder& recorder)
        : m_recorder(recorder)
    { }
    FocusStageSchedule schedule() override
    {
        m_recorder.log << QStringLiteral("schedule");
        FocusStageSchedule s;
        s.hideDelays = { { QStringLiteral("a"), 0.07 }, { QStringLiteral("b"), 0 } };
        s.revealDelays = { { QStringLiteral("a"), 0 }, { QStringLiteral("b"), 0.16 } };
        s.hideTime = 0.42;
        return s;
    }

private:
    SwitchRecorder& m_recorder;
};

class RecordingSound final : public FocusSwitchSoundSeam
{
public:
    explicit RecordingSound(SwitchRecorder& recorder)
        : m_recorder(recorder)
    { }
    // Gives lines such as "sound down [0,0.07] 0.5": direction, delays in seconds, volume.
    void play(const QList<double>& delays, FocusSwitchDirection direction, double volume) override
    {
        QStringList values;
        for (double d : delays)
            values << QString::number(d);
        m_recorder.log << QStringLiteral("sound %1 [%2] %3")
                              .arg(direction == FocusSwitchDirection::up ? QStringLiteral("up") : QStringLiteral("down"), values.join(u','))
                              .arg(volume);
    }

private:
    SwitchRecorder& m_recorder;
};

// Logs the window calls in place of moving a window. Only fit() takes time: it is logged when it
// starts and ends when the test releases its hold.
class RecordingFrames final : public FocusWindowFramesSeam
{
public:
    explicit RecordingFrames(SwitchRecorder& recorder)
        : m_recorder(recorder)
    { }
    void setWindow(QWindow* window) override { m_recorder.log << QStringLiteral("window %1").arg(window ? "set" : "none"); }
    QCoro::Task<void> fit(bool focus, bool animated) override
    {
        const QString what = QStringLiteral("fit %1%2").arg(focus ? "focus" : "normal", animated ? " animated" : "");
        m_recorder.log << what;
        auto moving = m_recorder.hold(what);
        co_await std::move(moving);
    }
    void setPinned(bool pinned) override { m_recorder.log << QStringLiteral("pin %1").arg(pinned ? "on" : "off"); }
    void setHidesFromScreenCapture(bool hides) override { m_recorder.log << QStringLiteral("capture hidden %1").arg(hides ? "on" : "off"); }
    void prepareForTermination() override { m_recorder.log << QStringLiteral("terminate"); }

private:
    SwitchRecorder& m_recorder;
};

class RecordingSleeper final : public FocusSwitchSleeper
{
public:
    explicit RecordingSleeper(SwitchRecorder& recorder)
        : m_recorder(recorder)
    { }
    // Durations are logged in milliseconds and no time passes; the fixture's clock moves only
    // where a test moves it.
    QCoro::Task<void> sleep(std::chrono::milliseconds duration) override
    {
        const QString what = QStringLiteral("sleep %1").arg(duration.count());
        m_recorder.log << what;
        auto sleeping = m_recorder.hold(what);
        co_await std::move(sleeping);
    }

private:
    SwitchRecorder& m_recorder;
};

class FocusSwitchControllerTest : public ::testing::Test
{
protected:
    // Also called again within a test to get a fresh controller. Preferences, recorder and clock
    // are kept, so such a test sets its preferences and empties the log itself.
    void SetUp() override
    {
        FocusSwitchController::Seams seams;
        seams.stage = std::make_shared<RecordingStage>(recorder);
        seams.sound = std::make_shared<RecordingSound>(recorder);
        seams.frames = std::make_shared<RecordingFrames>(recorder);
        seams.sleeper = std::make_shared<RecordingSleeper>(recorder);
        // The seams refer to the fixture's own fields. The controller is declared last among them
        // and so is destroyed first.
        seams.defaults = &defaults;
        seams.reduceMotion = [this] { return reduceMotion; };
        seams.volume = [] { return 0.5; };
        seams.now = [this] { return clock; };
        controller = std::make_unique<FocusSwitchController>(std::move(seams));
        // The signals write into the same log as the seams, so one list shows, for example, that
        // the page changed before the window began to move.
        QObject::connect(controller.get(), &FocusSwitchController::showsFocusPageChanged, [this] {
            recorder.log << QStringLiteral("page %1%2")
                                .arg(controller->showsFocusPage() ? "focus" : "shell", controller->swapAnimated() ? " cross-fade" : "");
        });
        QObject::connect(controller.get(), &FocusSwitchController::stageVisibleChanged,
            [this] { recorder.log << QStringLiteral("stage %1").arg(controller->stageVisible() ? "shown" : "hidden"); });
        QObject::connect(controller.get(), &FocusSwitchController::switchingChanged,
            [this] { recorder.log << QStringLiteral("input %1").arg(controller->switching() ? "locked" : "free"); });
    }

    // Runs every hold to its end, newest switch last.
    void settle()
    {
        // Releasing can create new holds, so the loop goes on until none waits. The limit of 50
        // ends it if a switch never comes to rest.
        for (int guard = 0; recorder.waiting() > 0 && guard < 50; ++guard)
            recorder.release();
    }
    // Hands over the log and empties it, so each check sees only what came since the last one.
    QStringList take() { return std::exchange(recorder.log, {}); }

    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    SwitchRecorder recorder;
    bool reduceMotion = false;
    std::chrono::steady_clock::time_point clock { std::chrono::hours(1) };
    std::unique_ptr<FocusSwitchController> controller;
};

} // namespace

TEST_F(FocusSwitchControllerTest, StagedSwitchHidesSwapsMovesPausesAndReveals)
{
    writeDefault(defaults, PreferenceKey::focusWindowPinned, true);
    controller->switchFocus(true);
    // Everything up to the first sleep happens within switchFocus(). The sound goes down with the
    // hide and up with the reveal.
    EXPECT_EQ(take(), (QStringList { "input locked", "schedule", "stage hidden", "sound down [0,0.07] 0.5", "sleep 420" }));
    EXPECT_EQ(controller->hideTime(), 0.42);
    EXPECT_EQ(controller->hideDelays().value(QStringLiteral("a")).toDouble(), 0.07);

    // Ends the hide sleep of 420 ms.
    recorder.release();
    // The content swaps at once while hidden; the window moves after it.
    EXPECT_EQ(take(), (QStringList { "page focus", "pin on", "fit focus animated" }));
    EXPECT_TRUE(controller->switching());
    // Ends the window move; the pause of 150 ms starts only after it.
    recorder.release();
    EXPECT_EQ(take(), (QStringList { "sleep 150" }));
    EXPECT_TRUE(controller->switching()); // the pause still ignores input
    recorder.release();
    EXPECT_EQ(take(), (QStringList { "schedule", "stage shown", "sound up [0,0.16] 0.5", "input free" }));

    // Back to the shell: unpinned first, the shell only after the window moved.
    controller->switchFocus(false);
    // The hide half was checked above and is dropped here.
    take();
    recorder.release();
    EXPECT_EQ(take(), (QStringList { "pin off", "fit normal animated" }));
    recorder.release();
    // The reverse of the way in: there the page changed before the window moved, here it changes
    // after.
    EXPECT_EQ(take(), (QStringList { "page shell", "sleep 150" }));
    settle();
    EXPECT_FALSE(controller->showsFocusPage());
    EXPECT_TRUE(controller->stageVisible());
}

TEST_F(FocusSwitchControllerTest, PlainSwitchPathsAndSilence)
{
    struct Case {
        const char* name;
        bool animates;
        bool reduce;
        bool sound;
        QStringList toFocus;
    };
    // Both cases allow sound, yet none is logged: a plain switch is silent. Reduced motion
    // overrides the animation preference and also stops the window from moving gradually, though
    // the page still cross-fades.
    const Case cases[] = {
        { "animation off", false, false, true, { "input locked", "page focus cross-fade", "pin off", "fit focus animated" } },
        { "reduce motion", true, true, true, { "input locked", "page focus cross-fade", "pin off", "fit focus" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeDefault(defaults, PreferenceKey::focusSwitchAnimates, c.animates);
        writeDefault(defaults, PreferenceKey::focusSwitchPlaysSound, c.sound);
        reduceMotion = c.reduce;
        // Drops whatever the fresh controller and the preference changes have logged, so the list
        // starts with the switch.
        take();
        controller->switchFocus(true);
        EXPECT_EQ(take(), c.toFocus);
        // The window fit is the only hold; a plain switch sleeps neither before nor after it.
        recorder.release();
        EXPECT_EQ(take(), (QStringList { "input free" }));
    }

    // Sound off: the same choreography without notes.
    SetUp();
    reduceMotion = false;
    writeDefault(defaults, PreferenceKey::focusSwitchAnimates, true);
    writeDefault(defaults, PreferenceKey::focusSwitchPlaysSound, false);
    take();
    controller->switchFocus(true);
    settle();
    EXPECT_FALSE(take().join(u'\n').contains(QStringLiteral("sound")));
    EXPECT_TRUE(controller->showsFocusPage());
}

TEST_F(FocusSwitchControllerTest, CancelledBeforeTheSwapOnlyMovesTheWindowAndReveals)
{
    controller->switchFocus(true); // hiding, asleep
    // The page has not swapped yet, so there is no "page" line to undo; only the window is sent
    // back.
    controller->switchFocus(false); // the shell still shows
    EXPECT_EQ(take(),
        (QStringList {
            "input locked", "schedule", "stage hidden", "sound down [0,0.07] 0.5", "sleep 420", "pin off", "fit normal animated" }));
    recorder.release(); // the first switch wakes up cancelled and stops
    EXPECT_EQ(take(), QStringList {});
    recorder.release(); // the window is back: reveal without the pause
    EXPECT_EQ(take(), (QStringList { "schedule", "stage shown", "sound up [0,0.16] 0.5", "input free" }));
    EXPECT_FALSE(controller->showsFocusPage());
}

TEST_F(FocusSwitchControllerTest, CancelledDuringTheWindowMoveOrThePauseIsRepaired)
{
    controller->switchFocus(true);
    // Moves the clock past the whole hide time, so the later switches find the hide wave finished
    // and add no sleep for it.
    clock += std::chrono::milliseconds(420);
    recorder.release(); // hide sleep
    recorder.release(); // fit focus
    ASSERT_EQ(recorder.waiting(), 1); // the pause
    take();
    // Turned off during the pause: the old switch never reveals, and the new
    // one finds nothing left to hide, so the window moves back at once.
    controller->switchFocus(false);
    // No second "input locked": the lock of the first switch is still on and passes to the new
    // one.
    EXPECT_EQ(take(), (QStringList { "pin off", "fit normal animated" }));
    recorder.release(); // old pause: cancelled
    EXPECT_TRUE(take().isEmpty());
    EXPECT_FALSE(controller->stageVisible());

    // Turned on again while the window moves back: the shell never comes.
    controller->switchFocus(true);
    // The pin stays off on the focus page here because the preference was not turned on in this
    // test.
    EXPECT_EQ(take(), (QStringList { "pin off", "fit focus animated" }));
    recorder.release(); // old move ends cancelled: no "page shell"
    EXPECT_TRUE(take().isEmpty());
    // The focus page never left, so the reveal follows the window move directly, without a "sleep
    // 150".
    recorder.release();
    EXPECT_EQ(take(), (QStringList { "schedule", "stage shown", "sound up [0,0.16] 0.5", "input free" }));
    EXPECT_TRUE(controller->showsFocusPage());
}

TEST_F(FocusSwitchControllerTest, AStageLeftHidingWaitsOnlyForTheRestOfItsWave)
{
    controller->switchFocus(true); // hiding the shell: 420 ms
    controller->switchFocus(false); // the shell still shows: the window moves back
    // Less than the 420 ms of the hide wave, so part of it is still to come.
    clock += std::chrono::milliseconds(100);
    controller->switchFocus(true); // the shell's views are still fading out
    // The last sleep is the remainder, 420 - 100 = 320 ms. The stage is already hidden, so there
    // is no second schedule, sound or "stage hidden".
    EXPECT_EQ(take(),
        (QStringList { "input locked", "schedule", "stage hidden", "sound down [0,0.07] 0.5", "sleep 420", "pin off", "fit normal animated",
            "sleep 320" }));
    settle();
    EXPECT_TRUE(take().contains(QStringLiteral("page focus")));
    EXPECT_TRUE(controller->stageVisible());
    EXPECT_FALSE(controller->switching());
}

TEST_F(FocusSwitchControllerTest, PlainSwitchShowsAHiddenStageAtOnce)
{
    controller->switchFocus(true);
    take();
    writeDefault(defaults, PreferenceKey::focusSwitchAnimates, false);
    controller->switchFocus(false);
    // With animation now off nothing would reveal the stage later, so it is shown before the
    // window moves. The shell was still the current page, so no "page" line appears.
    EXPECT_EQ(take(), (QStringList { "stage shown", "pin off", "fit normal animated" }));
    settle();
    EXPECT_FALSE(controller->showsFocusPage());
    EXPECT_FALSE(controller->switching());
}

TEST_F(FocusSwitchControllerTest, PreferencesReachTheWindow)
{
    controller->setWindow(nullptr);
    // Setting a window also passes on the capture preference, which is on when nothing is stored.
    EXPECT_EQ(take(), (QStringList { "window none", "capture hidden on" }));
    // While the shell shows, pinning waits for the focus page.
    writeDefault(defaults, PreferenceKey::focusWindowPinned, true);
    EXPECT_TRUE(take().isEmpty());
    writeDefault(defaults, PreferenceKey::notchHidesFromScreenCapture, false);
    EXPECT_EQ(take(), (QStringList { "capture hidden off" }));

    // A plain switch is enough here: the test needs the focus page, not the stages on the way to
    // it.
    writeDefault(defaults, PreferenceKey::focusSwitchAnimates, false);
    controller->switchFocus(true);
    settle();
    take();
    // With the focus page showing, a change of the pin preference goes straight to the window,
    // without a new switch.
    writeDefault(defaults, PreferenceKey::focusWindowPinned, false);
    EXPECT_EQ(take(), (QStringList { "pin off" }));
    writeDefault(defaults, PreferenceKey::focusWindowPinned, true);
    EXPECT_EQ(take(), (QStringList { "pin on" }));
    controller->prepareForTermination();
    EXPECT_EQ(take(), (QStringList { "terminate" }));
}

TEST_F(FocusSwitchControllerTest, AStageHostGivesTheScheduleAndSeesItBeforeTheFlag)
{
    qml_register_types_Vantle_Design();
    QQuickItem content;
    content.setSize({ 900, 600 });
    FocusStageHost host;
    qobject_cast<FocusStage*>(qmlAttachedPropertiesObject<FocusStage>(&content, true))->setHost(&host);
    // Three staged views at different places, so the host's schedule has three delays, where the
    // recording stage has two.
    for (const QRectF frame : { QRectF(800, 0, 50, 50), QRectF(0, 500, 50, 50), QRectF(400, 300, 50, 50) }) {
        auto* item = new QQuickItem(&content);
        item->setPosition(frame.topLeft());
        item->setSize(frame.size());
        qobject_cast<FocusStage*>(qmlAttachedPropertiesObject<FocusStage>(item, true))->setStaged(true);
    }
    controller->setStageHost(&host);
    // Each staged view reads the schedule when the flag reaches it.
    QList<FocusStageSchedule> seen;
    // Reads the schedule at the moment the flag flips. If the controller set the flag first, the
    // views would see the old or empty schedule here.
    QObject::connect(&host, &FocusStageHost::visibleChanged, [&] { seen << host.currentSchedule(); });

    controller->switchFocus(true);
    EXPECT_FALSE(host.isVisible());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first().hideDelays.size(), 3); // the host's views, not the recording stage's
    EXPECT_EQ(seen.first(), controller->schedule());
    // The three views start at 0, 0.07 and 0.14 s, and the last one needs another 0.35 s to fade:
    // 0.49 s in all.
    EXPECT_NEAR(controller->hideTime(), 0.07 * 2 + 0.35, 1e-9);
    EXPECT_TRUE(take().contains(QStringLiteral("sound down [0,0.07,0.14] 0.5")));
    settle();
    EXPECT_TRUE(host.isVisible());
    // One change for the hide and one for the reveal; the second already carries the reveal
    // delays.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen.last().revealDelays.size(), 3);
}

// A controller that goes away during a pause on the real timer (its window
// closed, the application quit) ends that switch there and then: the timer
// may never fire again, and the suspended switch would hold its coroutine,
// and the seams it keeps, for ever.
TEST(FocusSwitchPause, AControllerGoneMidPauseLeavesNoSwitchSuspended)
{
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));
    // The staged path is needed: only it has a pause, and so a switch to catch asleep.
    writeDefault(defaults, PreferenceKey::focusSwitchAnimates, true);
    writeDefault(defaults, PreferenceKey::focusSwitchPlaysSound, false);
    auto sleeper = std::make_shared<TimerFocusSwitchSleeper>();
    {
        // Only the seams this test needs are given; stage, sound and frames stay unset.
        FocusSwitchController::Seams seams;
        seams.sleeper = sleeper;
        seams.defaults = &defaults;
        seams.reduceMotion = [] { return false; };
        FocusSwitchController controller(std::move(seams));
        // No event loop runs here, so the switch gets from this call to its pause without waiting
        // for a timer.
        controller.switchFocus(true);
        // Swapped, now in the pause before the reveal.
        ASSERT_TRUE(controller.showsFocusPage());
        ASSERT_TRUE(controller.switching());
        // The test holds one reference and the controller's seams another; a third shows that the
        // suspended switch keeps its own.
        ASSERT_GT(sleeper.use_count(), 2);
    }
    // Only the test's own reference is left, so the coroutine and the seams it kept went with the
    // controller.
    EXPECT_EQ(sleeper.use_count(), 1) << "the switch is still suspended in its pause";
}
