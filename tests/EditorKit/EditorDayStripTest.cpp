/*
 * Checks the strip of sixty day tiles in three layers: the scroll arithmetic, the list of days,
 * and the model that joins them. The geometry works on plain numbers, and the range on calendar
 * days in a time zone, including days that do not begin at midnight. The model takes the current
 * time, selection, width and offset from outside and answers with scroll requests, tile texts and
 * the day a click or key leads to. It never moves the offset itself, so the tests set it after a
 * request as a view would.
 */
#include "FeatureUI/EditorKit/EditorDayStrip.h"
#include "EditorKitTestSupport.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "Platform/Clock.h"

#include <QSignalSpy>

using namespace vantle;
using namespace vantle::test;

namespace {

// Tiles of 52 with gaps of 4, so one tile starts every 56.
EditorDayStripGeometry figures(double offset, double viewport = 400)
{
    return { 52, 4, offset, viewport };
}

} // namespace

TEST(EditorDayStripGeometry, ChevronsPagesAndVisibleTilesFollowTheFourNumbers)
{
    const auto start = figures(0);
    // The gap after the last tile is not needed: (400 + 4) / 56 is 7.2, so 7 whole tiles fit. The
    // content is 60 * 52 + 59 * 4 = 3356 wide, which leaves 2956 to scroll.
    EXPECT_EQ(start.visibleCount(), 7);
    EXPECT_DOUBLE_EQ(start.contentWidth(), 3356);
    EXPECT_DOUBLE_EQ(start.maxOffset(), 2956);
    EXPECT_FALSE(start.canPage(-1));
    EXPECT_TRUE(start.canPage(1));
    // A page moves by one tile less than is visible, 6 * 56 = 336, so the last tile seen becomes
    // the first.
    EXPECT_DOUBLE_EQ(start.pageTarget(1), 336);
    EXPECT_DOUBLE_EQ(figures(336).pageTarget(-1), 0);

    // Half a unit at either end counts as having arrived, so a fractional offset does not leave a
    // chevron active with nothing to show.
    EXPECT_FALSE(figures(0.5).canPage(-1));
    EXPECT_TRUE(figures(0.6).canPage(-1));
    EXPECT_FALSE(figures(2955.5).canPage(1));
    EXPECT_TRUE(figures(2955.4).canPage(1));

    // When everything fits, the largest offset is 0 rather than negative, and no day can ask for a
    // scroll.
    const auto wide = figures(0, 4000);
    EXPECT_DOUBLE_EQ(wide.maxOffset(), 0);
    EXPECT_FALSE(wide.canPage(-1));
    EXPECT_FALSE(wide.canPage(1));
    EXPECT_DOUBLE_EQ(wide.offsetFor(10), 0);

    // A viewport narrower than a tile still counts one as visible, and a page still moves by one
    // tile; otherwise paging would stand still.
    const auto narrow = figures(0, 30);
    EXPECT_EQ(narrow.visibleCount(), 1);
    EXPECT_DOUBLE_EQ(narrow.pageTarget(1), 56);
    const auto twoTiles = figures(0, 108);
    EXPECT_EQ(twoTiles.visibleCount(), 2);
    EXPECT_DOUBLE_EQ(twoTiles.pageTarget(1), 56);

    // The index rounds to the nearest tile: 28 / 56 is exactly a half and goes up, 27 stays at 0.
    EXPECT_EQ(figures(28).firstVisibleIndex(), 1);
    EXPECT_EQ(figures(27).firstVisibleIndex(), 0);
}

TEST(EditorDayStripGeometry, RevealKeepsOneTileOfContextAndLeavesVisibleOrOutsideDaysAlone)
{
    struct Case {
        const char* name;
        double offset;
        std::optional<qint64> index;
        std::optional<double> target;
    };
    // The target is one tile before the day: index 10 starts at 560, less 56 is 504. For index 59
    // that would be 3248, held at 2956; for index 0 it would be negative, held at 0.
    const Case cases[] = {
        { "10 days ahead", 0, 10, 504 },
        { "3 days ahead is in view", 0, 3, std::nullopt },
        { "today is in view", 0, 0, std::nullopt },
        { "59 days ahead, clamped", 0, 59, 2956 },
        { "60 days ahead is outside", 0, 60, std::nullopt },
        { "the past is outside", 0, -1, std::nullopt },
        { "no index", 0, std::nullopt, std::nullopt },
        { "today when scrolled away", 500, 0, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(figures(c.offset).revealTarget(c.index), c.target) << c.name;
    EXPECT_EQ(figures(0, 0).revealTarget(9), std::nullopt) << "unmeasured viewport";
}

TEST(EditorDayRange, EveryTileIsTheStartOfItsDayAcrossClockChanges)
{
    const CalendarHelper calendar = berlinEnglish();
    // Sixty days from these dates cross the change to summer time on 29 March and back on 25
    // October, where a day has 23 or 25 hours.
    for (const QDateTime& now : { berlin(2026, 3, 20, 15), berlin(2026, 10, 1, 9) }) {
        const QList<QDateTime> days = EditorDayRange::days(now, calendar);
        ASSERT_EQ(days.size(), 60);
        for (int i = 0; i < days.size(); ++i) {
            EXPECT_EQ(calendar.toLocal(days[i]).time(), QTime(0, 0)) << i;
            EXPECT_EQ(calendar.localDay(days[i]), calendar.localDay(now).addDays(i)) << i;
        }
    }

    // Havana skips midnight: 8 March 2026 begins at 01:00, the next day at 00:00 again.
    const CalendarHelper havana(QTimeZone("America/Havana"), QLocale(QStringLiteral("en_US")), Weekday::sunday);
    const QDateTime gapDay = QDateTime(QDate(2026, 3, 8), QTime(12, 0), QTimeZone("America/Havana")).toUTC();
    const QList<QDateTime> days = EditorDayRange::days(gapDay, havana);
    ASSERT_EQ(days.size(), 60);
    EXPECT_EQ(havana.toLocal(days[0]).time(), QTime(1, 0));
    // Each start has to be worked out from its own date; stepping on from 01:00 would carry that
    // hour into every later day.
    EXPECT_EQ(havana.toLocal(days[1]).time(), QTime(0, 0));
    EXPECT_EQ(havana.localDay(days[1]), QDate(2026, 3, 9));
    // And a window that starts the day before reaches it at its real start.
    const QList<QDateTime> before = EditorDayRange::days(gapDay.addDays(-1), havana);
    EXPECT_EQ(before[1], days[0]);
    EXPECT_EQ(havana.toLocal(before[2]).time(), QTime(0, 0));
}

TEST(EditorDayRange, TheWindowHoldsSixtyDaysFromTheStartOfToday)
{
    const CalendarHelper calendar = berlinEnglish();
    const QDateTime now = berlin(2026, 3, 10, 10);
    const QDateTime sixtyFirst = berlin(2026, 5, 9); // 10 March + 60 days, in summer time
    EXPECT_TRUE(EditorDayRange::contains(berlin(2026, 3, 10), now, calendar));
    // The end is exclusive. Sixty times 24 hours from 10 March would end at 01:00 on 9 May because
    // of the hour lost in March, and would let the sixty-first day in.
    EXPECT_TRUE(EditorDayRange::contains(sixtyFirst.addMSecs(-1), now, calendar));
    EXPECT_FALSE(EditorDayRange::contains(sixtyFirst, now, calendar));
    EXPECT_FALSE(EditorDayRange::contains(berlin(2026, 3, 10).addMSecs(-1), now, calendar));
    // An invalid date is in no window.
    EXPECT_FALSE(EditorDayRange::contains(QDateTime(), now, calendar));
}

TEST(EditorDayStripModel, RevealsOnSelectionChangesAndOnTheFirstWidthOnly)
{
    EditorDayStripModel model;
    model.setCalendar(berlinEnglish());
    model.setTileWidth(52);
    model.setSpacing(4);
    model.setNow(berlin(2026, 12, 16, 10));
    QSignalSpy scrolls(&model, &EditorDayStripModel::scrollRequested);

    model.setSelection(berlin(2026, 12, 26, 9)); // the first value: waits for the width
    EXPECT_EQ(scrolls.count(), 0);
    model.setViewportWidth(400);
    ASSERT_EQ(scrolls.count(), 1);
    // The first reveal carries false as its second value, one caused by a changed selection
    // carries true.
    EXPECT_EQ(scrolls.takeFirst(), (QVariantList { 504.0, false }));
    model.setScrollOffset(504);
    model.setViewportWidth(500);
    EXPECT_EQ(scrolls.count(), 0) << "a later width change does not reveal";

    // The day's tile covers 560 to 612, within the 504 to 1004 on view, so nothing has to move.
    model.setSelection(berlin(2026, 12, 26, 18)); // same day, in view
    EXPECT_EQ(scrolls.count(), 0);
    model.setSelection(berlin(2026, 12, 16, 8)); // today, scrolled away
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(scrolls.takeFirst(), (QVariantList { 0.0, true }));

    model.setScrollOffset(0);
    model.page(-1);
    EXPECT_EQ(scrolls.count(), 0) << "nothing earlier";
    model.page(1);
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_DOUBLE_EQ(scrolls.takeFirst().at(0).toDouble(), 448); // 9 visible, pages by 8

    // The selection is today, tile 0, so clicking it gives an empty value; any other tile gives
    // its own day.
    EXPECT_EQ(model.clickResult(0), QVariant()) << "the selected tile clears";
    EXPECT_EQ(model.clickResult(3).toDateTime(), berlin(2026, 12, 19)) << "a day's start, not the selection's time";

    // The arrow keys: a day on from the selected one, held within the sixty.
    EXPECT_EQ(model.steppedDay(1), berlin(2026, 12, 17));
    EXPECT_EQ(model.steppedDay(-1), berlin(2026, 12, 16)) << "today is the first";
    model.setSelection(QDateTime());
    EXPECT_EQ(model.steppedDay(1), berlin(2026, 12, 16)) << "none chosen: today";
    // 13 February is 59 days after 16 December, the last tile, so a step on stays there.
    model.setSelection(berlin(2027, 2, 13, 9));
    EXPECT_EQ(model.steppedDay(1), berlin(2027, 2, 13)) << "the last day";
}

TEST(EditorDayStripModel, TileTextsAndTodayMoveOnAtMidnightOfTheClock)
{
    // A tenth of a second before midnight, so the 200 ms added later lead into 17 December.
    auto clock = std::make_shared<FixedClock>(berlin(2026, 12, 16, 23, 59, 59).addMSecs(900));
    MinuteClock minutes(clock);
    EditorDayStripModel model;
    model.setCalendar(berlinEnglish());
    // With the model as the context object, the connection ends when the model is destroyed.
    QObject::connect(&minutes, &MinuteClock::nowChanged, &model, [&] { model.setNow(minutes.now()); });
    model.setNow(minutes.now());
    model.setSelection(berlin(2026, 12, 18, 9));

    QVariantMap first = model.days().at(0).toMap();
    EXPECT_EQ(first.value("weekday").toString(), "Wed");
    EXPECT_EQ(first.value("day").toString(), "16");
    EXPECT_EQ(first.value("month").toString(), "Dec");
    EXPECT_EQ(first.value("accessibleName").toString(), "Today, Wednesday, Dec 16");
    EXPECT_EQ(first.value("tooltip").toString(), "Wednesday, December 16, 2026");
    EXPECT_TRUE(first.value("isToday").toBool());
    const QVariantMap selected = model.days().at(2).toMap();
    EXPECT_TRUE(selected.value("isSelected").toBool());
    EXPECT_EQ(selected.value("tooltip").toString(), "Remove the due date");
    EXPECT_EQ(model.selectedName(), "Friday, Dec 18") << "what the strip's one stop reads";

    QSignalSpy rebuilt(&model, &EditorDayStripModel::daysChanged);
    clock->advance(200);
    // The wait runs the event loop, through which the new time reaches the model; it gives up
    // after two seconds.
    ASSERT_TRUE(rebuilt.wait(2000));
    first = model.days().at(0).toMap();
    EXPECT_EQ(first.value("day").toString(), "17");
    EXPECT_TRUE(first.value("isToday").toBool());
    // The selected 18 December is the same day as before but has moved from tile 2 to tile 1.
    EXPECT_TRUE(model.days().at(1).toMap().value("isSelected").toBool());
    model.setSelection(QDateTime());
    EXPECT_EQ(model.selectedName(), "");
}
