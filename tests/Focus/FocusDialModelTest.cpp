/*
 * Drives a dial model and a focus timer together with no window: drags are points on a 200-point
 * ring, time passes by advancing a clock, and a countdown ends when its wakes are fired. The dial
 * holds a length in minutes and the timer a duration in seconds. A length chosen on the dial while
 * the timer is idle is passed on to the timer, whose durationChanged signal the rig records, so
 * the tests can tell a real change from a repeated one. The tests cover text conversion, what the
 * dial shows in each phase, dragging, typing, the buttons and the sizes.
 */
#include "FeatureUI/Focus/FocusDialModel.h"
#include "Focus/FocusFakes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantle;
using namespace vantle::test;

namespace {

// A dial of 200 points over a fresh timer.
struct DialRig {
    // The dial keeps a plain pointer to the timer, so it is declared after the timer and destroyed
    // before it.
    TimerRig timerRig;
    std::unique_ptr<FocusTimer> timer = timerRig.make();
    FocusDialModel dial;
    // One entry in whole minutes for each durationChanged of the timer; an empty list means the
    // dial left the timer's length alone.
    std::vector<int> setMinutesCalls;

    // Both sides get the same length before they are joined, and the recording is connected last,
    // so the setup leaves no entries in setMinutesCalls.
    explicit DialRig(int minutes = 25)
    {
        timer->setMinutes(minutes);
        dial.setMinutes(minutes);
        dial.setDiameter(200);
        dial.setTimer(timer.get());
        QObject::connect(
            timer.get(), &FocusTimer::durationChanged, &dial, [this] { setMinutesCalls.push_back(int(timer->duration() / 60)); });
    }

    // The point on the ring at `degrees` clockwise from twelve o'clock.
    [[nodiscard]] static QPointF at(double degrees)
    {
        // Taking off 90 degrees moves zero from three o'clock to twelve, and because y grows
        // downwards the angle then runs clockwise: at(0) is (100, 16) and at(90) is (184, 100).
        // The radius of 84 leaves 16 points between the ring and the edge.
        const double radians = (degrees - 90) * M_PI / 180;
        return { 100 + 84 * std::cos(radians), 100 + 84 * std::sin(radians) };
    }
    // Needs at least one angle. The first move repeats the press point, and the drag is left open
    // so a test can look at the dial in mid-drag; the caller releases it.
    void dragThrough(const std::vector<double>& degrees)
    {
        const QPointF start = at(degrees.front());
        dial.press(start.x(), start.y());
        for (const double d : degrees) {
            const QPointF p = at(d);
            dial.move(p.x(), p.y());
        }
    }
};

// Includes both ends when the step divides the span; the 1e-9 keeps rounding from dropping the
// last one. The step must not be zero, and its sign must match the direction. stepsFrom(150, 240,
// 6) gives 16 angles.
std::vector<double> stepsFrom(double from, double to, double by)
{
    std::vector<double> result;
    for (double d = from; by > 0 ? d <= to + 1e-9 : d >= to - 1e-9; d += by)
        result.push_back(d);
    return result;
}

} // namespace

TEST(FocusDialModelText, FormatAndParse)
{
    // Seconds round up, so a countdown shows 00:00 only at its end, but an excess of a few
    // milliseconds is dropped: 1499.004 stays 24:59 while 1499.006 becomes 25:00. Hours appear
    // from 3600 after rounding, which is why 3599.5 reads 1:00:00. Negative and NaN input give
    // 00:00.
    const std::vector<std::pair<double, QString>> formats { { 0, "00:00" }, { -3, "00:00" }, { 59.4, "01:00" }, { 1500, "25:00" },
        { 1499.004, "24:59" }, { 1499.006, "25:00" }, { 3599.004, "59:59" }, { 3599.5, "1:00:00" }, { 7325, "2:02:05" },
        { 10800, "3:00:00" }, { std::nan(""), "00:00" } };
    for (const auto& [seconds, text] : formats)
        EXPECT_EQ(FocusDialModel::format(seconds), text) << seconds;

    // A bare number is minutes and may carry a sign; with a colon it is hours and unsigned minutes
    // below 60, so 1:5 is 65. Spaces and tabs around it are dropped, a newline is not. Overflow
    // gives no value: 153722867280912930 hours are 9223372036854775800 minutes, so adding 7 just
    // reaches the qint64 maximum and 8 passes it. Limiting to the dial's range is left to
    // commitEdit().
    const std::vector<std::pair<QString, std::optional<qint64>>> parses { { "25", 25 }, { "+25", 25 }, { " \t25 ", 25 }, { "-5", -5 },
        { "1:30", 90 }, { "1:5", 65 }, { "01:05", 65 }, { "0:45", 45 }, { "12:00", 720 }, { "1:60", std::nullopt },
        { "1:-5", std::nullopt }, { "-1:30", std::nullopt }, { "1:", std::nullopt }, { ":30", std::nullopt }, { "1:30:00", std::nullopt },
        { "1 : 30", std::nullopt }, { "90m", std::nullopt }, { "", std::nullopt }, { "  ", std::nullopt }, { "25\n", std::nullopt },
        { "+", std::nullopt }, { "9223372036854775807", std::numeric_limits<qint64>::max() },
        { "-9223372036854775808", std::numeric_limits<qint64>::min() }, { "9223372036854775808", std::nullopt },
        { "153722867280912930:7", std::numeric_limits<qint64>::max() }, { "153722867280912930:8", std::nullopt },
        { "99999999999999999999:00", std::nullopt } };
    for (const auto& [text, minutes] : parses)
        EXPECT_EQ(FocusDialModel::parseMinutes(text), minutes) << text.toStdString();
}

TEST(FocusDialModelFace, LengthsArcsLapsAndDiameter)
{
    struct Case {
        int minutes;
        double fraction;
        int laps;
        QString badge;
    };
    // The arc shows the minutes beyond the last whole hour, so 65 draws 5/60 and 60 draws nothing.
    // Laps count begun hours, and the badge names the hours before the current lap: 65 minutes is
    // lap 2 with "+1 h".
    for (const Case& c :
        std::vector<Case> { { 25, 25.0 / 60, 1, "" }, { 60, 0, 1, "" }, { 65, 5.0 / 60, 2, "+1 h" }, { 180, 0, 3, "+2 h" } }) {
        DialRig rig(c.minutes);
        EXPECT_DOUBLE_EQ(rig.dial.fraction(), c.fraction) << c.minutes;
        EXPECT_EQ(rig.dial.laps(), c.laps);
        EXPECT_EQ(rig.dial.lapBadge(), c.badge);
        EXPECT_EQ(rig.dial.accessibleLabel(), "Timer length");
        EXPECT_TRUE(rig.dial.canAdjust());
    }
    // The smaller side decides; with the last argument true, the result does not go below 180 even
    // where the space is only 120.
    EXPECT_EQ(FocusDialModel::diameterFor(120, 120, true), 180);
    EXPECT_EQ(FocusDialModel::diameterFor(120, 120, false), 120);
    EXPECT_EQ(FocusDialModel::diameterFor(300, 250, true), 250);
}

TEST(FocusDialModelFace, RunningPausedFinishedStates)
{
    DialRig rig(90);
    rig.timer->start(); // 90 min = 5400 s
    rig.dial.setDate(rig.timerRig.clock->now());
    // A run is cut where whole hours remain. 5400 s is one hour and 1800 s, so the first segment
    // lasts 1800 s and starts from half a ring.
    EXPECT_EQ(rig.dial.segmentDuration(), 1800);
    EXPECT_DOUBLE_EQ(rig.dial.startFraction(), 0.5);
    EXPECT_EQ(rig.dial.progressOpacity(), 1.0);
    EXPECT_EQ(rig.dial.playLabel(), "Pause");
    EXPECT_EQ(rig.dial.playSymbol(), "pause.fill");
    EXPECT_EQ(rig.dial.accessibleLabel(), "Time left");
    EXPECT_TRUE(rig.dial.caption().startsWith("Ends at "));
    EXPECT_TRUE(rig.dial.resetOverRow());
    EXPECT_FALSE(rig.dial.presetsShown());
    EXPECT_EQ(rig.dial.lapDelaySeconds(), 1800);
    // The hour boundary: the lap task re-arms from a full ring for the last hour.
    rig.timerRig.clock->advance(1'800'000);
    rig.dial.setDate(rig.timerRig.clock->now());
    QSignalSpy laps(&rig.dial, &FocusDialModel::lapArmTickChanged);
    rig.dial.crossLap();
    EXPECT_EQ(laps.count(), 1);
    EXPECT_EQ(rig.dial.segmentDuration(), 3600);
    EXPECT_EQ(rig.dial.startFraction(), 1);
    EXPECT_EQ(rig.dial.fraction(), 1);
    EXPECT_EQ(rig.dial.lapDelaySeconds(), 3600);

    rig.timer->pause();
    EXPECT_EQ(rig.dial.progressOpacity(), 0.55);
    EXPECT_EQ(rig.dial.playLabel(), "Resume");
    EXPECT_EQ(rig.dial.caption(), "Paused");
    EXPECT_TRUE(rig.dial.resetInRow());
    // A paused countdown has no hour boundary to wait for, so the delay is 0.
    EXPECT_EQ(rig.dial.lapDelaySeconds(), 0);
    // The adjust buttons act on an idle dial only; here the length stays at 90.
    rig.dial.increment();
    EXPECT_EQ(rig.dial.minutes(), 90);

    rig.timer->resume();
    rig.timerRig.wakes->fireAll();
    EXPECT_EQ(rig.dial.remaining(), 0);
    EXPECT_EQ(rig.dial.fraction(), 0);
    EXPECT_EQ(rig.dial.progressOpacity(), 0);
    EXPECT_EQ(rig.dial.playLabel(), "Again");
    EXPECT_EQ(rig.dial.caption(), "Time's up. Nice work.");
    EXPECT_TRUE(rig.dial.finishedAccent());
}

TEST(FocusDialModelDrag, ClockwiseFromTwentyFiveTicksAtStepsAndStopsAtEnds)
{
    DialRig rig(25);
    QSignalSpy detents(&rig.dial, &FocusDialModel::detent);
    QSignalSpy chosen(&rig.dial, &FocusDialModel::minutesChosen);
    // A few points along the ring without leaving 25: nothing.
    rig.dragThrough({ 150, 151, 152 });
    EXPECT_TRUE(rig.dial.isDragging());
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(detents.count(), 0);
    rig.dial.release();

    rig.dragThrough(stepsFrom(150, 240, 6));
    EXPECT_EQ(rig.dial.minutes(), 40);
    // The drag covers 90 degrees, or 15 minutes. The first of its 16 points is the 25 already set,
    // so each of the others reports one new minute.
    EXPECT_EQ(chosen.count(), 15);
    EXPECT_EQ(detents.count(), 4); // 26, 30, 35, 40
    EXPECT_EQ(rig.setMinutesCalls.size(), 15u);
    rig.dial.release();
    EXPECT_FALSE(rig.dial.isDragging());

    // Winding on past twelve o'clock and round twice more stops at 180; coming back moves nothing until the surplus is undone.
    std::vector<double> wind = stepsFrom(240, 240 + 3 * 360, 10);
    rig.dragThrough(wind);
    EXPECT_EQ(rig.dial.minutes(), 180);
    const std::size_t calls = rig.setMinutesCalls.size();
    std::vector<double> back = stepsFrom(240 + 3 * 360, 240 + 2 * 360 + 130, -10);
    // The moves go straight to the dial because dragThrough() would press again and begin a new
    // drag without the surplus.
    for (const double d : back) {
        const QPointF p = DialRig::at(d);
        rig.dial.move(p.x(), p.y());
    }
    EXPECT_EQ(rig.dial.minutes(), 180);
    EXPECT_EQ(rig.setMinutesCalls.size(), calls);
    rig.dial.release();
}

TEST(FocusDialModelDrag, BaseAngleIsTheKnobWithinItsHour)
{
    struct Case {
        int minutes;
        double from;
        double to;
        int expected;
    };
    // The drag starts from the knob's angle inside the current hour, without the hours before it.
    // So 60 starts at 0 degrees, and 12 degrees on is 2 minutes, raised to the minimum of 5; 90
    // starts at 180 and becomes 31. Crossing twelve does carry on: 55 moved to 366 degrees is 61.
    for (const Case& c : std::vector<Case> { { 60, 0, 12, 5 }, { 90, 180, 186, 31 }, { 55, 330, 366, 61 } }) {
        DialRig rig(c.minutes);
        rig.dragThrough(stepsFrom(c.from, c.to, 3));
        EXPECT_EQ(rig.dial.minutes(), c.expected) << c.minutes;
    }

    // Finished with 25: the knob is drawn at twelve, but the drag starts from 150°.
    DialRig finished(25);
    finished.timer->start();
    finished.timerRig.wakes->fireAll();
    finished.dragThrough({ 0, 3 });
    // From 150 degrees the pointer at twelve counts as a turn back to 0, not on to 360, so the
    // length falls to the minimum of 5 instead of rising to 60.
    EXPECT_EQ(finished.dial.minutes(), 5);
    EXPECT_EQ(finished.timer->phase(), FocusTimer::Phase::Idle);
}

TEST(FocusDialModelDrag, IgnoredWhileRunningPausedOrEditing)
{
    DialRig rig(25);
    rig.timer->start();
    rig.dragThrough({ 150, 200 });
    EXPECT_FALSE(rig.dial.isDragging());
    rig.timer->pause();
    rig.dragThrough({ 150, 200 });
    EXPECT_FALSE(rig.dial.isDragging());
    rig.timer->reset();
    // Ends the presses that were refused above, so that in the next step only the open edit field
    // can be what blocks the drag.
    rig.dial.release();
    rig.dial.beginEdit();
    rig.dragThrough({ 150, 200 });
    EXPECT_FALSE(rig.dial.isDragging());
    EXPECT_EQ(rig.dial.minutes(), 25);
}

TEST(FocusDialModelEdit, TypedLengths)
{
    struct Case {
        QString typed;
        int expected;
        std::size_t calls;
    };
    // Text that does not parse keeps the old length, and numbers out of range are pulled to 5 or
    // 180. Typing the current length closes the field without a durationChanged, hence no call for
    // "25".
    for (const Case& c : std::vector<Case> { { "1:30", 90, 1 }, { "abc", 25, 0 }, { "1:60", 25, 0 }, { "", 25, 0 }, { "0", 5, 1 },
             { "-5", 5, 1 }, { "999", 180, 1 }, { "25", 25, 0 } }) {
        DialRig rig(25);
        rig.dial.beginEdit();
        EXPECT_EQ(rig.dial.editText(), "25");
        rig.dial.setEditText(c.typed);
        rig.dial.commitEdit();
        EXPECT_FALSE(rig.dial.isEditing());
        EXPECT_EQ(rig.dial.minutes(), c.expected) << c.typed.toStdString();
        EXPECT_EQ(rig.setMinutesCalls.size(), c.calls);
    }

    DialRig escaped(25);
    escaped.dial.beginEdit();
    escaped.dial.setEditText(QStringLiteral("45"));
    escaped.dial.cancelEdit();
    EXPECT_EQ(escaped.dial.minutes(), 25);

    // Paused with 754 s left opens with 13; 20 makes the paused countdown 20:00.
    DialRig paused(25);
    paused.timer->start();
    // Lets 746 s pass, given in milliseconds. The 754 s left are 12.57 minutes, which the field
    // rounds up to 13.
    paused.timerRig.clock->advance((1500 - 754) * 1000);
    paused.timer->pause();
    paused.dial.beginEdit();
    EXPECT_EQ(paused.dial.editText(), "13");
    paused.dial.setEditText(QStringLiteral("20"));
    paused.dial.commitEdit();
    EXPECT_EQ(paused.dial.countdownText(), "20:00");

    // No field while running or finished.
    DialRig running(25);
    running.timer->start();
    running.dial.beginEdit();
    EXPECT_FALSE(running.dial.isEditing());
}

TEST(FocusDialModelControls, PresetsPlayResetAndAdjust)
{
    DialRig rig(25);
    rig.dial.choosePreset(45);
    EXPECT_EQ(rig.dial.minutes(), 45);
    // Choosing the preset that is already set must not signal again; the single entry comes from
    // the first choice.
    rig.dial.choosePreset(45);
    EXPECT_EQ(rig.setMinutesCalls.size(), 1u);

    rig.dial.play();
    EXPECT_EQ(rig.timer->phase(), FocusTimer::Phase::Running);
    rig.dial.choosePreset(15); // the binding follows, the running timer does not
    EXPECT_EQ(rig.dial.minutes(), 15);
    EXPECT_EQ(rig.timer->duration(), 2700);
    rig.dial.play();
    EXPECT_EQ(rig.timer->phase(), FocusTimer::Phase::Paused);
    // Reset is where the timer takes up the 15 minutes chosen during the run: the duration goes
    // from 2700 s to 900 s.
    rig.dial.resetTimer();
    EXPECT_EQ(rig.timer->phase(), FocusTimer::Phase::Idle);
    EXPECT_EQ(rig.dial.countdownText(), "15:00");
    EXPECT_EQ(rig.timer->duration(), 900);

    rig.dial.play();
    rig.timerRig.wakes->fireAll();
    rig.dial.setMinutes(30); // the stored length changed elsewhere
    rig.dial.play(); // Again: the length the dial shows
    EXPECT_EQ(rig.timer->phase(), FocusTimer::Phase::Running);
    EXPECT_EQ(rig.timer->duration(), 1800);

    // At either end, a step that would leave the range changes nothing and sends no signal. Away
    // from the ends a step is 5 minutes, as the move from 5 to 10 shows.
    DialRig top(180);
    top.dial.increment();
    DialRig bottom(5);
    bottom.dial.decrement();
    EXPECT_EQ(top.dial.minutes(), 180);
    EXPECT_EQ(bottom.dial.minutes(), 5);
    EXPECT_TRUE(top.setMinutesCalls.empty());
    EXPECT_TRUE(bottom.setMinutesCalls.empty());
    bottom.dial.increment();
    EXPECT_EQ(bottom.dial.minutes(), 10);
}

TEST(FocusDialModelControls, SizesByDiameter)
{
    FocusDialModel dial;
    struct Case {
        double diameter;
        bool caption;
        int font;
        int playSpace;
        double playSize;
    };
    // The play button is 0.14 of the diameter but at least 32: 220 would give 30.8 and stays at
    // 32, while 480 gives 67.2. The caption is hidden at 140 and shown at 150.
    for (const Case& c : std::vector<Case> { { 140, false, FocusDialModel::CaptionFontCaption, 1, 32 },
             { 150, true, FocusDialModel::CaptionFontCaption, 1, 32 }, { 220, true, FocusDialModel::CaptionFontCallout, 2, 32 },
             { 480, true, FocusDialModel::CaptionFontBody, 2, 67.2 }, { 640, true, FocusDialModel::CaptionFontTitle, 2, 89.6 } }) {
        dial.setDiameter(c.diameter);
        EXPECT_EQ(dial.showsCaption(), c.caption) << c.diameter;
        EXPECT_EQ(dial.captionFont(), c.font);
        EXPECT_EQ(dial.playTopSpace(), c.playSpace);
        EXPECT_NEAR(dial.playSize(), c.playSize, 1e-9);
    }
}
