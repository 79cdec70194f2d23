/*
 * Pins the text an alarm is shown with, both for offsets from a due date and for absolute moments.
 * The offset rows go through Alarm::relative and must come back as a preset's title when the
 * seconds match one, otherwise as a count of minutes. A separate test fixes the preset table
 * itself, since its seconds decide which offsets get a title. The absolute case uses two calendars
 * to show that zone and locale both shape the text.
 */
#include "FeatureUI/Reminders/AlarmFormatting.h"

#include "CoreModels/CalendarHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantle;

namespace {

struct LabelCase {
    const char* name;
    double seconds;
    const char* label;
};

class AlarmRelativeLabel : public testing::TestWithParam<LabelCase>
{
};

const CalendarHelper& berlin()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // across tests.
    static const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("de_DE")), Weekday::monday);
    return calendar;
}

} // namespace

TEST_P(AlarmRelativeLabel, ReadsThePresetTitleElseWholeMinutes)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(AlarmFormatting::label(Alarm::relative(c.seconds), berlin()), QString::fromUtf8(c.label));
}

constexpr double inf = std::numeric_limits<double>::infinity();

// Minutes are cut toward zero and the sign picks the word: -299.9 / 60 is -4.998, giving "4 min
// before", while -30 gives "0 min before". A preset must match exactly, sign included, so 86400
// reads "1440 min after" although -86400 has a title.
INSTANTIATE_TEST_SUITE_P(Cases, AlarmRelativeLabel,
    testing::Values(LabelCase { "fiveMinutes", -300, "5 minutes before" }, LabelCase { "atTime", 0, "At time of due date" },
        LabelCase { "negativeZero", -0.0, "At time of due date" }, LabelCase { "dayBefore", -86400, "1 day before" },
        LabelCase { "dayAfter", 86400, "1440 min after" }, LabelCase { "twoHours", -7200, "120 min before" },
        LabelCase { "twoDays", -172800, "2880 min before" }, LabelCase { "ninetySeconds", -90, "1 min before" },
        LabelCase { "halfMinute", -30, "0 min before" }, LabelCase { "justUnderFive", -299.9, "4 min before" },
        LabelCase { "tenAfter", 600, "10 min after" }, LabelCase { "noGrouping", -12000000, "200000 min before" },
        // Past every 64-bit minute count: saturates instead of overflowing the conversion.
        LabelCase { "huge", -1e30, "9223372036854775807 min before" }, LabelCase { "hugeAfter", 1e30, "9223372036854775807 min after" },
        LabelCase { "notANumber", std::nan(""), "Custom alert" }, LabelCase { "infinity", inf, "Custom alert" },
        LabelCase { "minusInfinity", -inf, "Custom alert" }),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(AlarmFormatting, PresetsAreTheFiveInOrder)
{
    const auto& presets = AlarmFormatting::presets();
    const std::array<double, 5> seconds { 0, -300, -1800, -3600, -86400 };
    const std::array<const char*, 5> shortTitles { "At time", "5 min", "30 min", "1 hour", "1 day" };
    const std::array<const char*, 5> titles { "At time of due date", "5 minutes before", "30 minutes before", "1 hour before",
        "1 day before" };
    for (size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(presets[i].seconds, seconds[i]);
        EXPECT_EQ(presets[i].shortTitle, QString::fromUtf8(shortTitles[i]));
        EXPECT_EQ(presets[i].title, QString::fromUtf8(titles[i]));
    }
}

TEST(AlarmFormatting, AnAbsoluteAlertReadsItsOwnDateAndTimeInTheLocale)
{
    const QDateTime at = QDateTime(QDate(2026, 3, 5), QTime(16, 30), QTimeZone::utc());
    const CalendarHelper newYork(QTimeZone("America/New_York"), QLocale(QStringLiteral("en_US")), Weekday::sunday);
    // 16:30 UTC is 11:30 in New York, still on winter time that day, and 17:30 in Berlin. The
    // English form puts a narrow no-break space, not a plain one, before AM.
    EXPECT_EQ(AlarmFormatting::label(Alarm::absolute(at), newYork), QString::fromUtf8("Mar 5, 2026, 11:30\u202FAM"));
    EXPECT_EQ(AlarmFormatting::label(Alarm::absolute(at), berlin()), QString::fromUtf8("5. M\u00E4rz 2026, 17:30"));
}
