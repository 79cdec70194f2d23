/*
 * Runs a table of segment sizes and selected indices through SegmentedPill::place and checks the
 * returned map: whether the pill shows and, if so, its offset and size.
 */
#include "FeatureUI/Design/SegmentedPill.h"

#include <gtest/gtest.h>

#include <QSizeF>

using namespace vantle;

TEST(SegmentedPillTest, ThePillLiesBehindTheSelectedSegmentOnceItAndThoseBeforeItAreMade)
{
    const QVariant made40 = QSizeF(40, 24);
    const QVariant made64 = QSizeF(64, 28);
    // Holds a null instead of a QSizeF, so an unmade segment still takes its slot and later
    // indices don't shift.
    const QVariant notMade = QVariant::fromValue(nullptr);
    const struct {
        const char* name;
        QVariantList sizes;
        int index;
        bool shown;
        double x;
        double width;
        double height;
    } cases[] = {
        { "the first", { made40, made64, made40 }, 0, true, 3, 40, 24 },
        { "after the widths before it", { made40, made64, made40 }, 2, true, 3 + 40 + 64, 40, 24 },
        { "its own size", { made40, made64 }, 1, true, 43, 64, 28 },
        { "nothing selected", { made40, made64 }, -1, false, 0, 0, 0 },
        { "past the last segment", { made40 }, 1, false, 0, 0, 0 },
        { "one before it not made yet", { made40, notMade, made40 }, 2, false, 0, 0, 0 },
        { "itself not made yet", { made40, notMade }, 1, false, 0, 0, 0 },
        { "one after it not made yet", { made40, made64, notMade }, 1, true, 43, 64, 28 },
    };
    for (const auto& c : cases) {
        // The 3 is where the first segment starts; the widths before the index add to it, so index
        // 2 after 40 and 64 gives 107.
        const QVariantMap place = SegmentedPill::place(c.sizes, c.index, 3).toMap();
        EXPECT_EQ(place.value("shown").toBool(), c.shown) << c.name;
        // The zeros in hidden rows are only fillers and are not compared.
        if (!c.shown)
            continue;
        EXPECT_DOUBLE_EQ(place.value("x").toDouble(), c.x) << c.name;
        EXPECT_DOUBLE_EQ(place.value("width").toDouble(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(place.value("height").toDouble(), c.height) << c.name;
    }
}
