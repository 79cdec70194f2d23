// The hour strip's rules without a view: geometry, paging, keeping the event
// in view, hour titles on clock-change days, every proposal a drag, click,
// pan or step makes, and the time texts.
#include "FeatureUI/EventEditor/EventTimelineModel.h"
#include "EditorKit/EditorKitTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using namespace vantle;
using namespace vantle::test;

namespace {

// One emission of changeProposed, with both dates, so a test can check that the date which was not
// dragged came through unchanged.
struct Proposal {
    QDateTime start;
    QDateTime end;
};

// A strip 400 points wide (100 per hour) over Berlin in en_US, whose
// scroller follows every scroll it asks for, as the view's does.
class EventTimelineTest : public ::testing::Test
{
protected:
    // Both slots run inside the model call that emits, because everything lives on one thread. A
    // test can therefore read the logs as soon as that call returns.
    void SetUp() override
    {
        model.setCalendar(berlinEnglish());
        QObject::connect(&model, &EventTimelineModel::scrollRequested, &model, [this](double offset, bool animated) {
            // scrolls and animations are filled in step: entry i of each belongs to the same
            // request.
            scrolls.push_back(offset);
            animations.push_back(animated);
            // Writing the offset back makes the next call start from the new place. Without it,
            // three page(-1) calls from 2100 would each ask for 1800 instead of reaching 1200.
            model.setScrollOffset(offset);
        });
        // The proposal is logged but not applied, so unless a test calls followProposals() the
        // model keeps the dates given to show().
        QObject::connect(&model, &EventTimelineModel::changeProposed, &model, [this](const QDateTime& start, const QDateTime& end) {
            proposals.push_back({ start, end });
        });
    }

    // Puts an event on the strip and drops the scrolls this causes, so the logs hold what the test
    // does next. Start and end are set one after the other, which means the model briefly pairs
    // the new start with the old end; any scroll from that moment is cleared too. The proposals
    // log is not cleared here.
    void show(const QDateTime& start, const QDateTime& end, double width = 400)
    {
        model.setStart(start);
        model.setEnd(end);
        model.setViewportWidth(width);
        scrolls.clear();
        animations.clear();
    }
    // The host writes each proposal back, as the editor does.
    void followProposals()
    {
        // Slots run in the order they were connected, so SetUp's slot has logged the proposal
        // before this one changes the model's dates.
        QObject::connect(&model, &EventTimelineModel::changeProposed, &model, [this](const QDateTime& start, const QDateTime& end) {
            model.setStart(start);
            model.setEnd(end);
        });
    }

    EventTimelineModel model;
    std::vector<double> scrolls;
    std::vector<bool> animations;
    std::vector<Proposal> proposals;
};

// The width decides the points per hour, a quarter of it here, so no offset can be worked out
// before it is known. 9:00 to 10:00 gives first column 8, hence 8 × 100 = 800.
TEST_F(EventTimelineTest, TheFirstWidthScrollsOnceWithoutAnimationAndSmallChangesAreIgnored)
{
    model.setStart(berlin(2026, 12, 16, 9));
    model.setEnd(berlin(2026, 12, 16, 10));
    EXPECT_TRUE(scrolls.empty()) << "no scroll before a width";
    EXPECT_FALSE(model.canPageEarlier());
    EXPECT_FALSE(model.canPageLater());

    model.setViewportWidth(400);
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_DOUBLE_EQ(scrolls[0], 800);
    EXPECT_FALSE(animations[0]);

    model.setScrollOffset(1234);
    // The change is measured against the width last accepted, which stays 400. That is why 400.6
    // counts as 0.6 and passes, although it is only 0.1 more than the width just refused.
    model.setViewportWidth(400.5);
    EXPECT_EQ(scrolls.size(), 1u) << "half a point is no change";
    EXPECT_DOUBLE_EQ(model.viewportWidth(), 400);
    model.setViewportWidth(400.6);
    ASSERT_EQ(scrolls.size(), 2u) << "a real change re-centres, dropping the user's scroll";
    // 400.6 / 4 = 100.15 points per hour, and the first column is still 8.
    EXPECT_DOUBLE_EQ(scrolls[1], 8 * 100.15);
}

// The end is set first on purpose: one date alone must not scroll, and the pair must give one
// jump, not an animated move from a half-set event.
TEST_F(EventTimelineTest, DatesArrivingAfterTheWidthScrollAsTheFirstWidthWould)
{
    model.setViewportWidth(400);
    EXPECT_TRUE(scrolls.empty());
    model.setEnd(berlin(2026, 12, 16, 10));
    model.setStart(berlin(2026, 12, 16, 9));
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_DOUBLE_EQ(scrolls[0], 800);
    EXPECT_FALSE(animations[0]);
}

// The column is the start hour plus half the length minus 1.5, rounded and held to 0 to 21. The
// upper limit is 21 because 25 columns less the 4 in the window leave 21. A length over three
// hours counts as three, which keeps the start of a long event in view: 8:00 for six hours gives 8
// + 1.5 − 1.5 = 8, where the full length would give 9.5.
TEST_F(EventTimelineTest, TheFirstColumnCentresTheEventCappedAtThreeHours)
{
    struct Row {
        int startHour, startMinute, lengthMinutes, column;
    };
    // The clamped rows in numbers: 0:00 for 30 minutes gives −1.25, held to 0; 23:00 for 45
    // minutes gives 21.875, rounded to 22 and held to 21.
    const Row rows[] = {
        { 9, 0, 60, 8 }, // 9 + 0.5 − 1.5
        { 0, 0, 30, 0 }, { 23, 0, 45, 21 }, // clamped
        { 22, 30, 60, 21 }, // 21.5 rounds up, then clamped
        { 8, 0, 360, 8 }, // six hours count as three
        { 10, 0, -60, 8 }, // a negative length as it comes: 10 − 0.5 − 1.5
    };
    for (const Row& row : rows) {
        const QDateTime start = berlin(2026, 12, 16, row.startHour, row.startMinute);
        // addSecs counts elapsed seconds, so the −60 row yields an end one hour before its start.
        show(start, start.addSecs(row.lengthMinutes * 60));
        EXPECT_EQ(model.defaultFirstHour(), row.column) << row.startHour << ":" << row.startMinute << " for " << row.lengthMinutes;
    }
}

// An hour's mark sits in the middle of its column, so a time of h hours lies at (h + 0.5) × 100:
// 9:00 at 950. The width follows the length, 90 minutes being 150 points, but never falls below
// 28, so short and backward events can still be seen.
TEST_F(EventTimelineTest, TheBlockIsPlacedByItsDatesWithItsFloorAndEnds)
{
    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10, 30));
    EXPECT_DOUBLE_EQ(model.blockX(), 950);
    EXPECT_DOUBLE_EQ(model.blockWidth(), 150);
    EXPECT_TRUE(model.showsStartHandle());
    EXPECT_TRUE(model.showsEndHandle());

    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 9, 5)); // 8.3 points
    EXPECT_DOUBLE_EQ(model.blockWidth(), 28);
    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 8)); // ends before it starts
    EXPECT_DOUBLE_EQ(model.blockWidth(), 28);

    // Past the day: drawn at most 8 points beyond the content; its end can't be dragged.
    show(berlin(2026, 12, 16, 22), berlin(2026, 12, 17, 3));
    // 22:00 lies at 2250 and five hours would reach 2750. The content is 25 columns, 2500 points,
    // so the block is cut at 2508.
    EXPECT_DOUBLE_EQ(model.blockX() + model.blockWidth(), 2508);
    EXPECT_FALSE(model.showsEndHandle());
    // 0:30 on the next day is 24.5 hours in, at (24.5 + 0.5) × 100 = 2500. The limit is inclusive,
    // so the handle is still offered.
    show(berlin(2026, 12, 16, 22), berlin(2026, 12, 17, 0, 30)); // the content's right end exactly
    EXPECT_TRUE(model.showsEndHandle());
}

// The accessory sits at the middle of the block's visible part, here 950 to 1050, and is kept 60
// points away from both window edges.
TEST_F(EventTimelineTest, TheAccessoryFollowsTheVisiblePartOfTheBlockAndStaysInside)
{
    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10)); // offset 800: 7:30 to 11:30
    EXPECT_DOUBLE_EQ(model.accessoryX(), 1000);

    model.setScrollOffset(0); // the block lies wholly right of the window
    // The window covers 0 to 400, so the right limit is 400 − 60 = 340.
    EXPECT_DOUBLE_EQ(model.accessoryX(), 340);
    model.setScrollOffset(2100); // wholly left
    // The window starts at 2100, so the left limit is 2100 + 60 = 2160.
    EXPECT_DOUBLE_EQ(model.accessoryX(), 2160);

    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10), 100); // a window under 120 points
    // At 100 points wide the two limits cross: the left one is 60 and the right one 100 − 60 = 40.
    // The right one wins.
    EXPECT_DOUBLE_EQ(model.accessoryX(), model.scrollOffset() + 40);

    model.setAllDay(true);
    // An all-day event has no place on the hours, so the accessory takes the middle of the window,
    // 100 / 2. The all-day bar leaves 16 points on each side: 100 − 32 = 68.
    EXPECT_DOUBLE_EQ(model.accessoryX(), model.scrollOffset() + 50);
    EXPECT_DOUBLE_EQ(model.allDayX(), model.scrollOffset() + 16);
    EXPECT_DOUBLE_EQ(model.allDayWidth(), 68);
}

// A page first rounds the offset to a whole column, then adds or takes away three, then clamps to
// 0 to 2100. Starting from the rounded column brings a strip resting between hours back onto the
// grid.
TEST_F(EventTimelineTest, PagingMovesThreeColumnsFromTheNearestAndStopsAtTheEnds)
{
    show(berlin(2026, 12, 16, 0), berlin(2026, 12, 16, 0, 30));
    EXPECT_DOUBLE_EQ(model.scrollOffset(), 0);
    EXPECT_FALSE(model.canPageEarlier());
    EXPECT_TRUE(model.canPageLater());

    // Half a point from the end still counts as being at the end, so a tiny remainder of a scroll
    // doesn't enable the button.
    model.setScrollOffset(0.5);
    EXPECT_FALSE(model.canPageEarlier());
    model.setScrollOffset(240); // 2.4 columns
    model.page(1);
    // 2.4 columns round to 2, and 2 + 3 = 5.
    EXPECT_DOUBLE_EQ(model.scrollOffset(), 500);
    EXPECT_TRUE(animations.back());
    model.setScrollOffset(1950);
    model.page(1);
    // From 19.5 three columns would lead past the last position, 21, so the page stops there.
    EXPECT_DOUBLE_EQ(model.scrollOffset(), 2100);
    EXPECT_FALSE(model.canPageLater());
    EXPECT_TRUE(model.canPageEarlier());
    model.page(-1);
    model.page(-1);
    model.page(-1);
    // 2100, 1800, 1500, 1200: each page builds on the offset the fixture wrote back.
    EXPECT_DOUBLE_EQ(model.scrollOffset(), 1200);
    model.setScrollOffset(100);
    model.page(-1);
    EXPECT_DOUBLE_EQ(model.scrollOffset(), 0);
}

// With the offset at 800 the window runs from 7:30 to 11:30. A start before 7:30 or after 11:00 is
// out of view, as is an end past 11:30 unless the event is long. The four-hour row ends at 12:00
// and is left alone, since re-centring couldn't show all of it anyway.
TEST_F(EventTimelineTest, EnsureVisibleReCentresOnlyWhenTheEventLeftTheWindow)
{
    struct Row {
        const char* name;
        double offset; // the window starts at offset / 100 − 0.5 hours
        int startHour, startMinute, lengthMinutes;
        bool scrolls;
    };
    const Row rows[] = {
        { "starts before the window", 800, 7, 0, 60, true },
        { "starts in the window's last half hour", 800, 11, 15, 30, true },
        { "starts at the edge of the last half hour", 800, 11, 0, 15, false },
        { "a short event ends past the window", 800, 10, 0, 120, true },
        { "a long event starting inside is left alone", 800, 8, 0, 240, false },
        { "inside", 800, 8, 30, 60, false },
    };
    for (const Row& row : rows) {
        const QDateTime start = berlin(2026, 12, 16, row.startHour, row.startMinute);
        show(start, start.addSecs(row.lengthMinutes * 60));
        // show() leaves the offset wherever its own scrolling put it, so the row's offset has to
        // be set afterwards, and the log emptied again before the call under test.
        model.setScrollOffset(row.offset);
        scrolls.clear();
        model.ensureVisible();
        EXPECT_EQ(!scrolls.empty(), row.scrolls) << row.name;
        if (!scrolls.empty()) {
            EXPECT_DOUBLE_EQ(scrolls[0], model.defaultFirstHour() * 100.0) << row.name;
        }
    }

    // A change from the host keeps the event in view; the same change during a drag does not.
    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10));
    model.setStart(berlin(2026, 12, 16, 15));
    model.setEnd(berlin(2026, 12, 16, 16));
    // The two setters may each ask for a scroll, so the test doesn't count them. It asks for at
    // least one and that the last is animated, unlike the first placement.
    ASSERT_FALSE(scrolls.empty());
    EXPECT_TRUE(animations.back());
}

// Columns count elapsed hours from midnight, not clock hours, and there are 25 of them whatever
// the day's length. On an ordinary day the last column is the next midnight, so its title equals
// the first.
TEST_F(EventTimelineTest, HourTitlesNameTheWallTimeUnderEachColumn)
{
    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10));
    QStringList titles = model.hourTitles();
    ASSERT_EQ(titles.size(), 25);
    EXPECT_EQ(titles[0], QStringLiteral("12\u202FAM"));
    EXPECT_EQ(titles[13], QStringLiteral("1\u202FPM"));
    EXPECT_EQ(titles[24], titles[0]);

    // 29 March: 2:00 is skipped, so the third column is 3:00.
    show(berlin(2026, 3, 29, 9), berlin(2026, 3, 29, 10));
    titles = model.hourTitles();
    EXPECT_EQ(titles.mid(0, 4), (QStringList { "12\u202FAM", "1\u202FAM", "3\u202FAM", "4\u202FAM" }));
    // 22 hours after midnight it is already 23:00, because the clock jumped ahead by one.
    EXPECT_EQ(titles[22], QStringLiteral("11\u202FPM"));
    // 25 October: 2:00 comes twice.
    show(berlin(2026, 10, 25, 9), berlin(2026, 10, 25, 10));
    titles = model.hourTitles();
    EXPECT_EQ(titles.mid(0, 5), (QStringList { "12\u202FAM", "1\u202FAM", "2\u202FAM", "2\u202FAM", "3\u202FAM" }));
    EXPECT_EQ(titles.size(), 25);
}

TEST_F(EventTimelineTest, OnTheLongChangeDayTheDaysEndComesFromTheCalendar)
{
    // 25 October lasts 25 hours: 21:00 is 22 elapsed hours in and the day
    // ends at 25. With the window at the last column (20.5 to 24.5 hours),
    // an event to 0:30 is three hours within the day and ends past the
    // window, so it is re-centred; a day taken as 24 hours would not see it.
    show(berlin(2026, 10, 25, 21), berlin(2026, 10, 26, 0, 30));
    model.setScrollOffset(2100);
    scrolls.clear();
    model.ensureVisible();
    // The re-centring leads to column 21 again, held there by the clamp, so the offset asked for
    // is the 2100 already in place. The request itself, not a movement, is what shows that the
    // check fired.
    EXPECT_EQ(scrolls.size(), 1u);
}

TEST_F(EventTimelineTest, TheNowLineShowsOnlyOnTheDayOfTheStart)
{
    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10));
    model.setNow(berlin(2026, 12, 16, 10, 15));
    EXPECT_TRUE(model.showsNow());
    // 10:15 lies at (10.25 + 0.5) × 100 = 1075; the line's left edge is 0.75 before that.
    EXPECT_DOUBLE_EQ(model.nowX(), 1075 - 0.75);
    // Midnight still has a column at the right end of this strip, but it belongs to the next day,
    // so the line goes away.
    model.setNow(berlin(2026, 12, 17, 0, 0));
    EXPECT_FALSE(model.showsNow());
    model.setNow(berlin(2026, 12, 16, 10, 15));
    model.setAllDay(true);
    EXPECT_FALSE(model.showsNow());
}

// dx is the whole distance since the press, and 100 points are one hour. The result is snapped to
// the quarter hour first and limited afterwards, so the 15-minute floor may yield a time off the
// grid: the start dragged to 12:00 is held at 10:07 − 15 minutes = 9:52. A move snaps only the
// start and carries the length over as it is, so 10:07 to 11:07 becomes 11:00 to 12:00.
TEST_F(EventTimelineTest, DraggingProposesFromWhereTheDragBegan)
{
    struct Row {
        const char* name;
        EventTimelineModel::DragKind kind;
        QDateTime start, end;
        double dx;
        QDateTime newStart, newEnd;
    };
    const auto at = [](int hour, int minute) { return berlin(2026, 12, 16, hour, minute); };
    // 37 points are 22.2 minutes, just under the 22.5 where rounding would turn to 10:30, hence
    // 10:15. Two points on a five-minute event's start handle snap back to 10:00, but the floor
    // then pulls the start to 10:05 − 15 minutes = 9:50. Dragged by −50 it is at 9:30, already
    // earlier than 9:50, and the floor changes nothing.
    const Row rows[] = {
        { "move by an hour", EventTimelineModel::DragKind::Move, at(10, 0), at(10, 50), 100, at(11, 0), at(11, 50) },
        { "a move snaps the start", EventTimelineModel::DragKind::Move, at(10, 7), at(11, 7), 100, at(11, 0), at(12, 0) },
        { "five minutes kept", EventTimelineModel::DragKind::Move, at(10, 0), at(10, 5), 37, at(10, 15), at(10, 20) },
        { "2 h 7 min kept", EventTimelineModel::DragKind::Move, at(10, 0), at(12, 7), 37, at(10, 15), at(12, 22) },
        { "before midnight", EventTimelineModel::DragKind::Move, at(0, 30), at(1, 30), -100, berlin(2026, 12, 15, 23, 30), at(0, 30) },
        { "the start stops 15 min before an off-grid end", EventTimelineModel::DragKind::Start, at(9, 0), at(10, 7), 300, at(9, 52),
            at(10, 7) },
        { "the end stops 15 min after the start", EventTimelineModel::DragKind::End, at(10, 0), at(11, 0), -300, at(10, 0), at(10, 15) },
        { "a short event's start handle", EventTimelineModel::DragKind::Start, at(10, 0), at(10, 5), 2, at(9, 50), at(10, 5) },
        { "a short event's end handle", EventTimelineModel::DragKind::End, at(10, 0), at(10, 5), 2, at(10, 0), at(10, 15) },
        { "a snapped start earlier than the floor stays", EventTimelineModel::DragKind::Start, at(10, 0), at(10, 5), -50, at(9, 30),
            at(10, 5) },
    };
    for (const Row& row : rows) {
        show(row.start, row.end);
        // show() keeps old proposals, so they are emptied here for the count of one to hold in
        // every row.
        proposals.clear();
        model.dragMoved(row.kind, row.dx);
        ASSERT_EQ(proposals.size(), 1u) << row.name;
        EXPECT_EQ(proposals[0].start, row.newStart) << row.name << ": " << proposals[0].start.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(proposals[0].end, row.newEnd) << row.name << ": " << proposals[0].end.toString(Qt::ISODate).toStdString();
        // Ends the drag so that the next row takes its origin from its own dates rather than from
        // this row's.
        model.dragEnded();
    }
}

// The host changes the dates in the middle of the drag, so the model has to measure from the dates
// it held when the drag began. 600 points give 10:00 + 6 h = 16:00; measured from the 12:30
// written back they would give 18:30.
TEST_F(EventTimelineTest, ADragAwayAndBackProposesTheOriginalDatesAndScrollsOnlyAtTheEnd)
{
    followProposals();
    show(berlin(2026, 12, 16, 10), berlin(2026, 12, 16, 11));
    model.dragMoved(EventTimelineModel::DragKind::Move, 250);
    EXPECT_TRUE(model.dragging());
    model.dragMoved(EventTimelineModel::DragKind::Move, 600); // the host wrote 12:30 back; far out of view
    // A distance of 0 still proposes. Otherwise the host would be left with the 16:00 of the step
    // before.
    model.dragMoved(EventTimelineModel::DragKind::Move, 0);
    ASSERT_EQ(proposals.size(), 3u);
    EXPECT_EQ(proposals[1].start, berlin(2026, 12, 16, 16));
    EXPECT_EQ(proposals[2].start, berlin(2026, 12, 16, 10));
    EXPECT_EQ(proposals[2].end, berlin(2026, 12, 16, 11));
    EXPECT_TRUE(scrolls.empty()) << "no scroll while dragging";

    model.dragMoved(EventTimelineModel::DragKind::Move, 900);
    const size_t before = proposals.size();
    model.dragEnded(); // a release, or a cancelled grab
    EXPECT_EQ(proposals.size(), before) << "nothing at release";
    EXPECT_FALSE(model.dragging());
    ASSERT_EQ(scrolls.size(), 1u);
    // The event now runs from 19:00 to 20:00: 19 + 0.5 − 1.5 = 18 columns.
    EXPECT_DOUBLE_EQ(scrolls[0], 1800);
    EXPECT_TRUE(animations[0]);
}

// Without a width there would be 0 points per hour, and turning a distance into hours would divide
// by zero. One point per hour stands in, so a drag by 1 moves the event by an hour.
TEST_F(EventTimelineTest, BeforeAWidthConversionsUseOnePointPerHour)
{
    model.setStart(berlin(2026, 12, 16, 10));
    model.setEnd(berlin(2026, 12, 16, 11));
    model.dragMoved(EventTimelineModel::DragKind::Move, 1);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0].start, berlin(2026, 12, 16, 11));
    model.dragEnded();
    model.panMoved(-500);
    ASSERT_FALSE(scrolls.empty());
    EXPECT_DOUBLE_EQ(scrolls.back(), 0) << "the pan's upper bound is 0";
}

// The click's own position gives the start, (x / 100) − 0.5 hours. At x = 0 that is half an hour
// before midnight, on the day before. The 53 minutes of length are kept: 23:30 becomes 0:23.
// Nothing is written back here, so the second click starts from the same event.
TEST_F(EventTimelineTest, AGridClickMovesTheStartThereWithTheLengthKept)
{
    show(berlin(2026, 12, 16, 10, 7), berlin(2026, 12, 16, 11, 0));
    model.clickGrid(0);
    // 1062 is 10.62 − 0.5 = 10.12 hours, and 7.2 minutes past the hour round down.
    model.clickGrid(1062); // 10:07:12, on the grid at 10:00
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].start, berlin(2026, 12, 15, 23, 30));
    EXPECT_EQ(proposals[0].end, berlin(2026, 12, 16, 0, 23));
    EXPECT_EQ(proposals[1].start, berlin(2026, 12, 16, 10, 0));

    model.setAllDay(true);
    model.clickGrid(500);
    model.dragMoved(EventTimelineModel::DragKind::Move, 100);
    model.adjust(1);
    EXPECT_EQ(proposals.size(), 2u) << "an all-day event takes no clicks, drags or steps";
}

// Like a drag, a pan measures from the offset held when it began, although each step's offset is
// written back. Hitting an end therefore loses nothing: after −5000, a distance of 550 gives 800 −
// 550 = 250, not 2100 − 550.
TEST_F(EventTimelineTest, APanIsHeldToTheContentAndSettlesOnTheNearestHour)
{
    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10)); // offset 800
    model.panMoved(50); // to the right: earlier hours
    EXPECT_DOUBLE_EQ(scrolls.back(), 750);
    EXPECT_TRUE(model.panning());
    model.panMoved(5000);
    EXPECT_DOUBLE_EQ(scrolls.back(), 0);
    model.panMoved(-5000);
    EXPECT_DOUBLE_EQ(scrolls.back(), 2100);
    model.panMoved(550); // from the origin of 800
    EXPECT_DOUBLE_EQ(scrolls.back(), 250);
    EXPECT_FALSE(animations.back());
    // The pan stops at 250, and 2.5 rounds to 3 columns, or 300. Steps under the finger are not
    // animated; this last one is.
    model.panEnded(550); // 2.5 hours: halves away from zero
    EXPECT_DOUBLE_EQ(scrolls.back(), 300);
    EXPECT_TRUE(animations.back());
    EXPECT_FALSE(model.panning());
    EXPECT_TRUE(proposals.empty()) << "a pan never moves the event";

    model.setScrollOffset(449); // a wheel that came to rest
    model.settle();
    EXPECT_DOUBLE_EQ(scrolls.back(), 400);
}

// 10:07 goes to 10:22, where snapping would give 10:15. The second step gives 9:52 because nothing
// wrote the first proposal back.
TEST_F(EventTimelineTest, AnAssistiveStepMovesBothDatesFifteenMinutesUnsnapped)
{
    show(berlin(2026, 12, 16, 10, 7), berlin(2026, 12, 16, 11, 7));
    model.adjust(1);
    model.adjust(-1);
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].start, berlin(2026, 12, 16, 10, 22));
    EXPECT_EQ(proposals[0].end, berlin(2026, 12, 16, 11, 22));
    EXPECT_EQ(proposals[1].start, berlin(2026, 12, 16, 9, 52));
    EXPECT_FALSE(model.dragging());
}

// The end carries a date when it falls on another day, except when it is exactly the first
// midnight after the start. The compact form drops the start's AM or PM only if both times share
// it and lie on one day: midnight to midnight has AM twice and keeps both. German has no markers,
// so both forms must match there.
TEST(EventTimelineTextTest, RangesInEnglishAndGerman)
{
    const CalendarHelper english = berlinEnglish();
    const CalendarHelper german = berlinGermanCalendar();
    struct Row {
        const char* name;
        QDateTime start, end;
        QString english, englishCompact, german;
    };
    const Row rows[] = {
        { "one day", berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10, 30), "9:00\u202FAM \u2013 10:30\u202FAM",
            "9:00 \u2013 10:30\u202FAM", "09:00 \u2013 10:30" },
        { "to the next midnight", berlin(2026, 12, 16, 22), berlin(2026, 12, 17, 0), "10:00\u202FPM \u2013 12:00\u202FAM",
            "10:00\u202FPM \u2013 12:00\u202FAM", "22:00 \u2013 00:00" },
        { "26 hours", berlin(2026, 12, 16, 22), berlin(2026, 12, 18, 0), "10:00\u202FPM \u2013 Dec 18, 12:00\u202FAM",
            "10:00\u202FPM \u2013 Dec 18, 12:00\u202FAM", "22:00 \u2013 18. Dez., 00:00" },
        { "midnight to midnight", berlin(2026, 12, 16, 0), berlin(2026, 12, 17, 0), "12:00\u202FAM \u2013 12:00\u202FAM",
            "12:00\u202FAM \u2013 12:00\u202FAM", "00:00 \u2013 00:00" },
        { "over midnight", berlin(2026, 12, 16, 23), berlin(2026, 12, 17, 1), "11:00\u202FPM \u2013 Dec 17, 1:00\u202FAM",
            "11:00\u202FPM \u2013 Dec 17, 1:00\u202FAM", "23:00 \u2013 17. Dez., 01:00" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(EventTimelineText::timeRange(row.start, row.end, english), row.english) << row.name;
        EXPECT_EQ(EventTimelineText::compactTimeRange(row.start, row.end, english), row.englishCompact) << row.name;
        EXPECT_EQ(EventTimelineText::timeRange(row.start, row.end, german), row.german) << row.name;
        EXPECT_EQ(EventTimelineText::compactTimeRange(row.start, row.end, german), row.german) << row.name << " (compact)";
    }
}

TEST(EventTimelineTextTest, TheCompactStartDropsAMarkerOnEitherSide)
{
    // Korean writes the marker before the time ("오전 9:00"), English after it.
    const CalendarHelper korean { QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("ko_KR")), Weekday::sunday };
    const QString compact = EventTimelineText::compactTimeRange(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10, 30), korean);
    const QString full = EventTimelineText::timeRange(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10, 30), korean);
    // The end is taken from the full text, so the test doesn't depend on how the locale data
    // spells the Korean marker.
    const QString end = full.section(QStringLiteral(" \u2013 "), 1);
    EXPECT_EQ(compact, QStringLiteral("9:00 \u2013 ") + end) << compact.toStdString();
    // Guards the check above: in a locale without markers both forms would be equal and it would
    // prove nothing.
    EXPECT_NE(full, compact);
}

// The placeholder is used for display and for the accessible text alike, so a screen reader
// doesn't begin with an empty name before the times.
TEST_F(EventTimelineTest, AnEmptyTitleIsANewEventInTheLabelAndTheAccessibleText)
{
    show(berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10));
    EXPECT_EQ(model.displayTitle(), QStringLiteral("New Event"));
    EXPECT_EQ(model.accessibleLabel(), QStringLiteral("New Event, 9:00\u202FAM \u2013 10:00\u202FAM"));
    EXPECT_EQ(model.startTime(), QStringLiteral("9:00\u202FAM"));
    model.setTitle(QStringLiteral("Stand-up"));
    EXPECT_EQ(model.accessibleLabel(), QStringLiteral("Stand-up, 9:00\u202FAM \u2013 10:00\u202FAM"));
}

} // namespace
