/*
 * Checks two unrelated pieces of plain logic without loading any QML. The lane sizing is driven
 * with tables of inputs and expected heights or row counts. The tips are driven through a
 * preferences file in a temporary directory, where a second set of objects opened on the same file
 * plays the next run of the app.
 */
#include "FeatureUI/Design/AllDayLaneSizing.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace vantle;

TEST(AllDayLaneSizing, DragThenStoredRowsThenContentWithinOneToFiveRows)
{
    // The heights below fit 24 a row plus 4: two rows give 2 * 24 + 4 = 52. The last two numbers
    // are the fewest and the most rows, so 28 and 124 bound each result.
    const AllDayLaneSizing sizing { 20, 4, 4, 1, 5 };
    EXPECT_EQ(sizing.height(1.0), 28);
    EXPECT_EQ(sizing.height(2.0), 52);
    EXPECT_EQ(sizing.height(3.0), 76);
    EXPECT_EQ(sizing.height(5.0), 124);
    // A drag wins over stored rows, and stored rows over content. Stored rows may be fractional:
    // 2.5 gives 64. Zero, negative or NaN counts as nothing stored, so content 50 gives 58.
    const struct {
        std::optional<double> drag;
        double stored;
        double content;
        double height;
    } heights[] = { { {}, 0, 0, 28 }, { {}, 0, 50, 58 }, { {}, 3, 500, 76 }, { 90.0, 3, 0, 90 }, { 10.0, 0, 0, 28 }, { 400.0, 0, 0, 124 },
        { {}, 2.5, 0, 64 }, { {}, -1, 50, 58 }, { {}, std::nan(""), 50, 58 }, { -48.0, 2, 0, 28 } };
    for (const auto& c : heights)
        EXPECT_EQ(sizing.height(c.drag, c.stored, c.content), c.height) << c.drag.value_or(-1) << " " << c.stored << " " << c.content;
    // Rows round to the nearest, halves up: 60 is 2.33 rows and gives 2, 64 is exactly 2.5 and
    // gives 3.
    const struct {
        double height;
        int rows;
    } rows[] = { { 60, 2 }, { 64, 3 }, { 28, 1 }, { 10, 1 }, { 300, 5 }, { 82, 3 }, { -48, 1 } };
    for (const auto& c : rows)
        EXPECT_EQ(sizing.rows(c.height), c.rows) << c.height;
}

TEST(MultiSelectTips, ShowFromTheSecondOpeningUntilEndedAcrossRelaunches)
{
    test::TemporaryXdg xdg;
    const QString file = xdg.path(QStringLiteral("preferences.json"));
    {
        UserDefaults defaults(file);
        MultiSelectTips tips(nullptr);
        Tip* reminders = tips.remindersMultiSelect();
        EXPECT_EQ(reminders->title(), "Select several reminders");
        EXPECT_EQ(reminders->symbol(), "checklist");
        EXPECT_EQ(tips.clipboardMultiSelect()->symbol(), "checkmark.circle");
        // Nothing counts before the tips are configured.
        reminders->donatePageOpened();
        reminders->donatePageOpened();
        EXPECT_FALSE(reminders->shows());
        EXPECT_FALSE(defaults.contains(QStringLiteral("tips.event.remindersListOpened")));

        tips.configure(defaults);
        reminders->donatePageOpened();
        EXPECT_FALSE(reminders->shows());
        EXPECT_EQ(defaults.integerValue(QStringLiteral("tips.event.remindersListOpened")).valueOr(0), 1);
        UserDefaults other(xdg.path(QStringLiteral("other.json")));
        tips.configure(other); // a second call does nothing
        // Counted in the first store, so the next run needs just one more opening of this page.
        tips.clipboardMultiSelect()->donatePageOpened();
        EXPECT_FALSE(other.contains(QStringLiteral("tips.event.clipboardPageOpened")));
    }
    // The next run: one more opening makes two.
    UserDefaults defaults(file);
    MultiSelectTips tips(nullptr);
    tips.configure(defaults);
    Tip* reminders = tips.remindersMultiSelect();
    Tip* clips = tips.clipboardMultiSelect();
    EXPECT_FALSE(reminders->shows());
    reminders->donatePageOpened();
    EXPECT_TRUE(reminders->shows());
    EXPECT_FALSE(clips->shows()) << "one opening of its own";
    clips->donatePageOpened();
    EXPECT_TRUE(clips->shows());

    // Ending one leaves the other; an ended tip stays ended, opened or relaunched.
    clips->invalidate();
    EXPECT_FALSE(clips->shows());
    EXPECT_TRUE(reminders->shows());
    clips->donatePageOpened();
    EXPECT_FALSE(clips->shows());
    MultiSelectTips relaunched(nullptr);
    relaunched.configure(defaults);
    EXPECT_FALSE(relaunched.clipboardMultiSelect()->shows());
    EXPECT_TRUE(relaunched.remindersMultiSelect()->shows());
}
