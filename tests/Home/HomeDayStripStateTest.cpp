/*
 * Checks the state behind a strip of day tiles: the day an index selects, when the day at the
 * centre is reported, and when the strip has to move. The last two answers depend on the calls
 * made before them, so the expectations in those tests build on one another and cannot be
 * reordered.
 */
#include "FeatureUI/Home/HomeDayStripState.h"
#include "FeatureUI/Design/KeyedListModel.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Five tiles, Dec 1 to Dec 5.
struct StripFixture {
    StripFixture()
    {
        QList<KeyedListModel::Row> rows;
        for (int i = 0; i < 5; ++i)
            rows.append({ QString::number(i), { { QStringLiteral("day"), dayOf(i) } } });
        days.setRows(rows);
        strip.setDays(&days);
    }
    static QDateTime dayOf(int i) { return QDateTime(QDate(2026, 12, 1 + i), QTime(0, 0)); }

    // Stands before the strip so that it is destroyed after it: the strip is given a pointer to
    // this model and sees its later changes.
    KeyedListModel days { { QStringLiteral("day") } };
    HomeDayStripState strip;
};

} // namespace

TEST(HomeDayStripStateTest, TheKeysSelectADayKeptWithinTheStrip)
{
    StripFixture fixture;
    // Indices outside 0 to 4 land on the nearest end: -1 gives tile 0, 99 gives tile 4. dayAt()
    // below does not clamp.
    const struct {
        int index;
        int expected;
    } cases[] = { { 2, 2 }, { -1, 0 }, { 0, 0 }, { 4, 4 }, { 5, 4 }, { 99, 4 } };
    for (const auto& c : cases)
        EXPECT_EQ(fixture.strip.dayWithin(c.index).toDateTime(), StripFixture::dayOf(c.expected)) << c.index;
    EXPECT_FALSE(fixture.strip.dayAt(5).isValid()) << "no tile there";
    fixture.days.setRows({});
    EXPECT_FALSE(fixture.strip.dayWithin(0).isValid()) << "a strip without days selects nothing";
}

TEST(HomeDayStripStateTest, TheCentreIsReportedOnlyWhenItsDayChanges)
{
    StripFixture fixture;
    HomeDayStripState& strip = fixture.strip;
    EXPECT_EQ(strip.newCentreDay(1).toDateTime(), StripFixture::dayOf(1));
    EXPECT_FALSE(strip.newCentreDay(1).isValid()) << "the same day again";
    EXPECT_FALSE(strip.newCentreDay(-1).isValid()) << "no tile at the centre";
    EXPECT_FALSE(strip.newCentreDay(1).isValid()) << "a gap does not forget the day reported";
    EXPECT_EQ(strip.newCentreDay(3).toDateTime(), StripFixture::dayOf(3));
    EXPECT_EQ(strip.newCentreDay(1).toDateTime(), StripFixture::dayOf(1)) << "back to a day reported before";
}

TEST(HomeDayStripStateTest, TheStripMovesUnlessTheSameSelectedDayShowsWhereItWouldGo)
{
    StripFixture fixture;
    HomeDayStripState& strip = fixture.strip;
    strip.placedAt(2);
    // Position has some tolerance: 100.4 counts as 100, 140 does not. Index 3 moves even with the
    // list already at 152, because the day before it was 2; index 7 has no tile and replaces the
    // remembered day, so 3 moves once more.
    const struct {
        const char* name;
        int index;
        double target;
        double contentX;
        bool moves;
    } steps[] = {
        { "the day placed, where it is", 2, 100, 100.4, false },
        { "the same day, the list scrolled away", 2, 100, 140, true },
        { "another day", 3, 152, 152, true },
        { "that day again, in place", 3, 152, 152, false },
        { "no tile", 7, 0, 0, true },
        { "a tile after none", 3, 152, 152, true },
    };
    for (const auto& step : steps)
        EXPECT_EQ(strip.moveToSelected(step.index, step.target, step.contentX), step.moves) << step.name;
}
