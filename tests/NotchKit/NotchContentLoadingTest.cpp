/*
 * Checks when the notch's content is made, drawn unseen, revealed and let go. No real loader is
 * involved: a test reports the panel's context and the loader's status to NotchContentLoading,
 * then reads what it asks for in return. The table tests play successive moments on one object, so
 * the order of the rows matters. Some effects come a turn of the event loop later, which is why
 * the tests process events between steps.
 */
#include "NotchKit/NotchContentLoading.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

using Phase = NotchContentLoading::Phase;
using Status = NotchContentLoading::LoaderStatus;

// What the panel's context and the loader say at one moment.
struct Moment {
    const char* name;
    bool opening;
    bool expanded;
    bool firstFrameOpen;
    Status status;
    bool contentVisible;
    // What the loading then asks of the loader.
    bool active;
    bool shown;
    qreal opacity;
    Phase phase;
};

NotchContext context(bool opening, bool expanded)
{
    NotchContext context;
    context.opening = opening;
    context.state = expanded ? NotchState::Expanded : NotchState::Collapsed;
    return context;
}

// Sets the five inputs of a moment through four setters and then lets the event loop run. Only the
// settled result is checked, not the states passed through between the setters.
void apply(NotchContentLoading& loading, const Moment& moment)
{
    loading.setContext(context(moment.opening, moment.expanded));
    loading.setFirstFrameOpen(moment.firstFrameOpen);
    loading.setLoaderStatus(moment.status);
    loading.setContentVisible(moment.contentVisible);
    // A making's end is taken a turn after the loader reports it.
    QCoreApplication::processEvents();
}

void expectMoment(const NotchContentLoading& loading, const Moment& moment)
{
    SCOPED_TRACE(moment.name);
    EXPECT_EQ(loading.active(), moment.active);
    EXPECT_EQ(loading.shown(), moment.shown);
    EXPECT_DOUBLE_EQ(loading.opacity(), moment.opacity);
    EXPECT_EQ(loading.phase(), moment.phase);
}

// Plays `moments` in order, checking each.
template<std::size_t N> void play(const Moment (&moments)[N])
{
    NotchContentLoading loading;
    // Without this the loading never becomes active, whatever the context says.
    loading.setHasContent(true);
    for (const Moment& moment : moments) {
        apply(loading, moment);
        expectMoment(loading, moment);
    }
}

// Taken from the class, so the expected rows follow if the value there changes.
constexpr qreal unseen = NotchContentLoading::unseenOpacity;

} // namespace

TEST(NotchContentLoading, ADwellMakesTheContentUnseenAndTheExpansionRevealsItWhole)
{
    // After the name come five inputs (opening, expanded, first frame open, loader status, content
    // visible) and then four results (active, shown, opacity, phase). In the second row the
    // loading is active but its phase is still idle, because the loader has not yet reported
    // Loading. In the fifth it stays active before the first frame is open, since the content was
    // already made during the dwell.
    const Moment moments[] = {
        { "collapsed", false, false, false, Status::Null, false, false, false, 0, Phase::idle },
        { "dwell starts the making", true, false, false, Status::Null, false, true, false, 0, Phase::idle },
        { "being made", true, false, false, Status::Loading, false, true, false, 0, Phase::making },
        { "made: drawn unseen", true, false, false, Status::Ready, false, true, true, unseen, Phase::warming },
        { "expanded, reveal not yet due", false, true, false, Status::Ready, false, true, true, 0, Phase::shown },
        { "revealed", false, true, true, Status::Ready, true, true, true, 1, Phase::complete },
        { "collapsed again", false, false, false, Status::Ready, false, false, false, 0, Phase::idle },
    };
    play(moments);
}

TEST(NotchContentLoading, AnOpeningWithoutADwellWaitsForTheFirstExpandedFrame)
{
    // The first row differs from the dwell case: the content counts as shown, but the loader is
    // not asked for anything until the first frame is open. The last row goes straight to complete
    // because the content is ready and visible in the same moment.
    const Moment moments[] = {
        { "expanded by a click", false, true, false, Status::Null, false, false, true, 0, Phase::idle },
        { "first frame out: made", false, true, true, Status::Loading, false, true, true, 0, Phase::making },
        { "made while the reveal is due", false, true, true, Status::Ready, true, true, true, 1, Phase::complete },
    };
    play(moments);
}

TEST(NotchContentLoading, AMakingUnderWayRunsToItsEndWhenTheContentIsNoLongerWanted)
{
    NotchContentLoading loading;
    loading.setHasContent(true);
    loading.setContext(context(true, false));
    // The making counts as under way from this report on; the context alone only asks for it.
    loading.setLoaderStatus(Status::Loading);
    // The pointer leaves while the content is being made.
    loading.setContext(context(false, false));
    EXPECT_TRUE(loading.active());
    // Made: still held through the loader's own report, let go a turn later.
    loading.setLoaderStatus(Status::Ready);
    // No events have been processed since the report, so the release is still to come.
    EXPECT_TRUE(loading.active());
    QCoreApplication::processEvents();
    EXPECT_FALSE(loading.active());
}

TEST(NotchContentLoading, WithoutContentNothingIsMade)
{
    NotchContentLoading loading;
    // Both reasons to load are given, opening and expanded, so only the missing setHasContent
    // keeps the loader off.
    loading.setContext(context(true, true));
    loading.setFirstFrameOpen(true);
    EXPECT_FALSE(loading.active());
}

TEST(NotchContentLoading, TwoWarmUpsAfterTheViewsArePreparedEachEndingOnItsDrawnFrameOrItsGuard)
{
    NotchContentLoading loading;
    loading.setHasContent(true);
    // Zero delays let the timers run out as soon as the event loop turns, so the test does not
    // wait for real pauses.
    loading.setPrepareDelay(0);
    loading.setFirstWarmUpDelay(0);
    loading.setSecondWarmUpDelay(0);
    QSignalSpy prepared(&loading, &NotchContentLoading::prepareViewsRequested);
    loading.scheduleWarmUps();
    // The second call must add nothing: the views are prepared once and the warm-ups stay at two.
    loading.scheduleWarmUps();

    ASSERT_TRUE(test::spinUntil([&] { return loading.warmUp(); }));
    EXPECT_EQ(prepared.count(), 1);
    // No context was ever set, so the warm-up alone asks for the content here.
    EXPECT_TRUE(loading.active());
    loading.setLoaderStatus(Status::Loading);
    loading.setLoaderStatus(Status::Ready);
    // Made and drawn unseen while the notch stays collapsed.
    EXPECT_TRUE(loading.warming());
    EXPECT_DOUBLE_EQ(loading.opacity(), unseen);
    EXPECT_EQ(loading.phase(), Phase::warming);
    // Plays the end that a drawn frame would bring; the warm-up is counted at once.
    loading.endWarmUp();
    EXPECT_FALSE(loading.warmUp());
    EXPECT_EQ(loading.warmUpsDone(), 1);
    // The turn lets the finished making be let go, and Null then plays the loader giving up its
    // item before the second warm-up.
    QCoreApplication::processEvents();
    loading.setLoaderStatus(Status::Null);

    // The second follows; this panel draws nothing, so its guard ends it.
    loading.setWarmUpGuard(0);
    ASSERT_TRUE(test::spinUntil([&] { return loading.warmUp(); }));
    ASSERT_TRUE(test::spinUntil([&] { return !loading.warmUp(); }));
    EXPECT_EQ(loading.warmUpsDone(), 2);
    EXPECT_EQ(prepared.count(), 1);

    // No third.
    loading.endWarmUp();
    // Ending a warm-up when none is running does not raise the count.
    QCoreApplication::processEvents();
    EXPECT_FALSE(loading.warmUp());
    EXPECT_EQ(loading.warmUpsDone(), 2);
}
