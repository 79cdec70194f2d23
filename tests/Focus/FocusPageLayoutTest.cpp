/*
 * Feeds page and section sizes into a FocusPageLayout and checks the visibility flags, spacings
 * and row counts it derives from them. The two table tests build a fresh layout for each row, so
 * no row depends on the one before. The last test keeps a single layout, because the order of its
 * calls is what it checks.
 */
#include "FeatureUI/Focus/FocusPageLayout.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Spacing tokens 0…7: 2, 4, 8, 12, 16, 20, 24, 32.
void useSpacing(FocusPageLayout& layout)
{
    // All eight values differ, so reading the wrong token fails a comparison: 12 and 20 sit at
    // index 3 and 5, 16 and 32 at index 4 and 7.
    layout.setSpacing({ 2, 4, 8, 12, 16, 20, 24, 32 });
}

} // namespace

TEST(FocusPageLayoutRules, PageSizeThresholds)
{
    struct Case {
        double width;
        double height;
        bool tasks;
        bool tight;
        bool music;
        bool compact;
        bool titled;
    };
    // Several sizes sit on either side of a limit: height 719 is compact, 720 is not. One short
    // dimension is enough for tight, as 599 x 900 and 1000 x 519 show.
    for (const Case& c : std::vector<Case> { { 759, 900, false, false, true, false, true }, { 760, 900, true, false, true, false, true },
             { 599, 900, false, true, true, false, true }, { 1000, 519, true, true, true, true, true },
             { 600, 520, false, false, true, true, true }, { 479, 900, false, true, false, false, true },
             { 800, 479, true, true, false, true, true }, { 800, 719, true, false, true, true, true },
             { 800, 720, true, false, true, false, true }, { 419, 900, false, true, false, false, false } }) {
        FocusPageLayout layout;
        useSpacing(layout);
        layout.setPageWidth(c.width);
        layout.setPageHeight(c.height);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(layout.tasksVisible(), c.tasks);
        EXPECT_EQ(layout.tasksToggleShown(), c.width >= 760);
        EXPECT_EQ(layout.tight(), c.tight);
        EXPECT_EQ(layout.rowSpacing(), c.tight ? 12 : 20);
        EXPECT_EQ(layout.sidePadding(), c.tight ? 16 : 32);
        EXPECT_EQ(layout.musicShown(), c.music);
        if (c.music) {
            EXPECT_EQ(layout.musicCompact(), c.compact);
        }
        EXPECT_EQ(layout.exitTitled(), c.titled);
    }
}

TEST(FocusPageLayoutRules, LeftSectionRowsAndZone)
{
    struct Case {
        double width;
        double height;
        bool tasksVisible;
        bool focused;
        bool controls;
        double dialSpacing;
        int rows;
        bool zone;
    };
    // One pixel of height decides here: 391 leaves one row and no zone even with a focused task,
    // 392 gives two rows and the zone.
    for (const Case& c : std::vector<Case> { { 400, 600, true, false, true, 8, 3, true }, { 400, 600, false, false, true, 8, 3, false },
             { 400, 600, false, true, true, 8, 3, true }, { 400, 391, true, true, true, 8, 1, false },
             { 400, 392, true, false, true, 8, 2, true }, { 379, 600, true, false, false, 8, 3, true },
             { 400, 700, true, false, true, 16, 3, true } }) {
        FocusPageLayout layout;
        useSpacing(layout);
        // The two widths lie on either side of the 760 limit, so the tasks are shown or hidden by
        // the width rule itself.
        layout.setPageWidth(c.tasksVisible ? 1200 : 700);
        layout.setSectionWidth(c.width);
        layout.setSectionHeight(c.height);
        layout.setHasFocusedTasks(c.focused);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(layout.dialShowsControls(), c.controls);
        EXPECT_EQ(layout.dialMinimumHeight(), c.controls ? 260 : 120);
        EXPECT_EQ(layout.dialSpacing(), c.dialSpacing);
        EXPECT_EQ(layout.visibleRows(), c.rows);
        EXPECT_EQ(layout.zoneShown(), c.zone);
    }
}

TEST(FocusPageLayoutRules, TasksToggleWinsOverThePreferenceUntilRebuilt)
{
    FocusPageLayout layout;
    useSpacing(layout);
    layout.setShowsTasksPreference(false);
    EXPECT_FALSE(layout.tasksVisible());
    // The return value is the visibility after the toggle.
    EXPECT_TRUE(layout.toggleTasks());
    layout.setShowsTasksPreference(true); // the view stores the new wish
    EXPECT_TRUE(layout.tasksVisible());
    EXPECT_FALSE(layout.toggleTasks());
    layout.setShowsTasksPreference(false);
    layout.setShowsTasksPreference(true); // changed elsewhere: this page keeps its own value
    EXPECT_FALSE(layout.tasksVisible());
}
