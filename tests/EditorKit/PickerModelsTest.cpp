/*
 * Drives the date and time picker models the way a host does: a model proposes a new instant
 * through selectionEdited, the host stores it, and the model shows what it is handed back. Nearly
 * all cases are in Berlin time, so they also cover the night of 29 March 2026, when 02:00 to 03:00
 * does not exist. Selections are instants, so the expected values are built from wall-clock times
 * by berlin() and compared as UTC. The duration presets are checked on their own, without a host.
 */
#include "EditorKitTestSupport.h"
#include "FeatureUI/EditorKit/DatePickerModel.h"
#include "FeatureUI/EditorKit/DurationPreset.h"
#include "FeatureUI/EditorKit/TimePickerModel.h"

#include <QSignalSpy>

using namespace vantle;
using namespace vantle::test;

namespace {

// The host's side of the binding: every edit is stored and handed back.
template<class Model> struct Hosted {
    // The connected lambda holds this, so the struct must stay where it was built; its QObject
    // member already rules out copying.
    Model model;
    explicit Hosted(const CalendarHelper& calendar, const QDateTime& selection)
    {
        model.setCalendar(calendar);
        // Connected before the first selection is set. Without this loop a pick would only be
        // announced, and model.selection() would keep its old value.
        QObject::connect(&model, &Model::selectionEdited, &model, [this](const QDateTime& value) { model.setSelection(value); });
        model.setSelection(selection);
    }
    [[nodiscard]] QTime time() const { return calendarOf().toLocal(model.selection()).time(); }
    [[nodiscard]] QDate day() const { return calendarOf().localDay(model.selection()); }
    // Used for the German picker as well: both calendars are in the Berlin zone, and the locale
    // and first weekday play no part in reading a local time or day.
    [[nodiscard]] CalendarHelper calendarOf() const { return berlinEnglish(); }
};

// Lets an expected text show the narrow no-break space as an underscore, since in the source it
// would look like an ordinary space: "9:00_AM".
QString noBreak(QString text)
{
    return text.replace(QLatin1Char('_'), QChar(0x202F)); // ICU 72's space before AM/PM
}

} // namespace

TEST(DurationPreset, SixPresetsByExactSeconds)
{
    ASSERT_EQ(allDurationPresets().size(), 6);
    EXPECT_EQ(allDurationPresets().front(), DurationPreset::fifteenMinutes);
    EXPECT_EQ(allDurationPresets().back(), DurationPreset::twoHours);
    EXPECT_EQ(durationPreset(3600), DurationPreset::oneHour);
    // Half a second short of an hour is not rounded up to it.
    EXPECT_EQ(durationPreset(3599.5), std::nullopt);
    EXPECT_EQ(durationPreset(0), std::nullopt);
    QStringList titles;
    for (const DurationPreset preset : allDurationPresets())
        titles << title(preset) + u'=' + QString::number(rawValue(preset));
    EXPECT_EQ(titles, (QStringList { "15 min=900", "30 min=1800", "45 min=2700", "1 hour=3600", "90 min=5400", "2 hours=7200" }));
}

TEST(DatePickerModel, GridsLeadWithThePreviousMonthUpToTheFirstWeekday)
{
    // 2026: the firsts of February … August fall on Sunday … Saturday (Qt: 7, 1 … 6).
    const int months[] = { 2, 6, 9, 4, 10, 5, 8 };
    // Tries the seven possible first weekdays against seven months whose first days fall on seven
    // different weekdays, so every number of leading cells from 0 to 6 comes up.
    for (int first = 1; first <= 7; ++first) {
        for (const int month : months) {
            DatePickerModel model;
            model.setCalendar(berlinEnglish(static_cast<Weekday>(first)));
            model.setSelection(berlin(2026, month, 15, 12));
            const auto cells = model.gridCells();
            // Six rows of seven days, whatever the month; fatal because the cells are indexed
            // next.
            ASSERT_EQ(cells.size(), 42);
            const QDate firstDay(2026, month, 1);
            // Qt counts Monday 1 to Sunday 7. The remainder turns Sunday into 0 and the 1 added
            // makes it 1, while Monday becomes 2, which matches the numbers cast to Weekday above.
            const int weekday = firstDay.dayOfWeek() % 7 + 1; // Sunday 1 … Saturday 7
            // Adding 7 keeps the remainder from going negative. February 2026 starts on a Sunday
            // (1); with weeks from Monday (2) that is (1 - 2 + 7) % 7 = 6 leading cells, so the
            // grid opens on 26 January.
            const int leading = (weekday - first + 7) % 7;
            EXPECT_EQ(cells[leading].day, berlin(2026, month, 1)) << first << " " << month;
            EXPECT_EQ(cells[0].day,
                berlin(firstDay.addDays(-leading).year(), firstDay.addDays(-leading).month(), firstDay.addDays(-leading).day()));
            EXPECT_EQ(cells[0].isInDisplayedMonth, leading == 0);
        }
    }

    // The shortest case: 28 days from a Sunday fill four rows exactly, with no leading cell. The
    // remaining 14 cells run from 1 to 14 March.
    DatePickerModel february;
    february.setCalendar(berlinEnglish(Weekday::sunday));
    february.setSelection(berlin(2026, 2, 10));
    auto cells = february.gridCells();
    EXPECT_EQ(cells[0].day, berlin(2026, 2, 1));
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return !cell.isInDisplayedMonth; }), 14);
    EXPECT_EQ(cells[41].day, berlin(2026, 3, 14));

    // With six leading cells the 31 days end at index 36, and the five cells left over reach 5
    // September.
    DatePickerModel august; // 31 days from a Saturday
    august.setCalendar(berlinEnglish(Weekday::sunday));
    august.setSelection(berlin(2026, 8, 10));
    cells = august.gridCells();
    EXPECT_EQ(cells[6].day, berlin(2026, 8, 1));
    EXPECT_EQ(cells[41].day, berlin(2026, 9, 5));
    EXPECT_EQ(august.monthTitle(), "August 2026");

    // The same month with weeks from Monday: five leading cells, 27 to 31 July.
    DatePickerModel monday;
    monday.setCalendar(berlinEnglish(Weekday::monday));
    monday.setSelection(berlin(2026, 8, 10));
    EXPECT_EQ(monday.weekdaySymbols(), (QStringList { "M", "T", "W", "T", "F", "S", "S" }));
    EXPECT_EQ(monday.gridCells()[0].day, berlin(2026, 7, 27));
}

TEST(DatePickerModel, PicksKeepTheTimeOfDayAndTheGridFollowsTheSelection)
{
    Hosted<DatePickerModel> picker(berlinEnglish(), berlin(2026, 12, 16, 9, 30, 15));
    picker.model.setShowsSelection(true);
    picker.model.setNow(berlin(2026, 12, 16, 10));

    picker.model.pick(0); // 29 November, a leading cell
    EXPECT_EQ(picker.model.selection(), berlin(2026, 11, 29, 9, 30, 15));
    EXPECT_EQ(picker.model.monthTitle(), "November 2026") << "moved to the pick's month";

    // Paging moves the grid and not the selection, which stays on 29 November while the title
    // crosses into the next year.
    picker.model.changeMonth(1);
    picker.model.changeMonth(1);
    EXPECT_EQ(picker.model.monthTitle(), "January 2027");
    // A selection within the month on display leaves the grid where it is; the one after it, in
    // March, pulls the grid along.
    picker.model.setSelection(berlin(2027, 1, 5, 9, 30, 15));
    EXPECT_EQ(picker.model.monthTitle(), "January 2027");
    picker.model.setSelection(berlin(2026, 3, 28, 2, 30)); // the host moves it
    EXPECT_EQ(picker.model.monthTitle(), "March 2026");
    const auto cells = picker.model.gridCells();
    // Cells hold the local midnight of their day as an instant, so a day can be found by comparing
    // it with berlin() at hour 0.
    const auto sunday = std::find_if(cells.begin(), cells.end(), [](const auto& cell) { return cell.day == berlin(2026, 3, 29); });
    ASSERT_NE(sunday, cells.end());
    // Keeping 02:30 is impossible on this day, so the pick lands on the first instant after the
    // gap, 03:00, and not on 03:30.
    picker.model.pick(static_cast<int>(sunday - cells.begin()));
    EXPECT_EQ(picker.model.selection(), berlin(2026, 3, 29, 3, 0)) << "02:30 is skipped that night";
}

TEST(DatePickerModel, MinimumDayTodayAndTheHighlight)
{
    Hosted<DatePickerModel> picker(berlinEnglish(), berlin(2026, 12, 16, 9, 0));
    picker.model.setShowsSelection(false);
    picker.model.setNow(berlin(2026, 12, 16, 10));
    // The time of day in the minimum, 15:00, must not matter: days are disabled by whole local
    // days.
    picker.model.setMinimumDate(berlin(2026, 12, 20, 15, 0));

    auto cells = picker.model.gridCells();
    // Reads cells by reference, so it searches whatever grid was last fetched; cells has to be
    // fetched again after a change of month or selection. A day outside the grid would give 42,
    // one past the end.
    auto at = [&](int day) {
        return std::find_if(cells.begin(), cells.end(), [&](const auto& cell) { return cell.day == berlin(2026, 12, day); })
            - cells.begin();
    };
    EXPECT_TRUE(cells[at(19)].isDisabled);
    EXPECT_FALSE(cells[at(20)].isDisabled) << "the minimum's own day stays";
    EXPECT_TRUE(cells[at(16)].isToday);
    EXPECT_FALSE(cells[at(16)].isSelected) << "showsSelection false: no highlight yet";

    // Created after the first selection, so it counts just the edits made by the picks below. A
    // click on a disabled cell must not even announce one.
    QSignalSpy edits(&picker.model, &DatePickerModel::selectionEdited);
    picker.model.pick(static_cast<int>(at(19)));
    EXPECT_EQ(edits.count(), 0);
    picker.model.pick(static_cast<int>(at(20)));
    EXPECT_EQ(picker.model.selection(), berlin(2026, 12, 20, 9, 0)) << "earlier than the minimum's 15:00, still kept";
    EXPECT_TRUE(picker.model.hasUserSelected());

    picker.model.pickToday();
    EXPECT_EQ(picker.model.selection(), berlin(2026, 12, 16, 9, 0)) << "Today ignores the minimum";
    picker.model.setSelection(berlin(2026, 12, 3, 9, 0));
    // setShowsSelection is still false here. The user's earlier pick is what turned the highlight
    // on, and it then also marks a day set by the host.
    cells = picker.model.gridCells();
    EXPECT_TRUE(cells[at(3)].isSelected) << "highlighted from the first pick on";

    // Back to October, whose grid ends on 7 November, well before the minimum of 20 December.
    picker.model.changeMonth(-2);
    cells = picker.model.gridCells();
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const auto& cell) { return cell.isDisabled; }));

    // Exactly midnight is already the 17th, which pins the boundary to the start of the day.
    picker.model.setNow(berlin(2026, 12, 17, 0, 0));
    picker.model.changeMonth(2);
    cells = picker.model.gridCells();
    EXPECT_TRUE(cells[at(17)].isToday) << "today's mark moves at midnight";
    EXPECT_FALSE(cells[at(16)].isToday);
}

// The box shows 1 to 12, and what is typed is read within the half of the day the selection is
// already in. A number outside that range goes to the nearest end and doesn't wrap: in the
// afternoon "0" becomes 1, so 13:35, and "13" becomes 12, so 12:35. Seconds are kept.
TEST(TimePickerModel, TwelveHourBoxesKeepTheHalfOfTheDay)
{
    Hosted<TimePickerModel> picker(berlinEnglish(), berlin(2026, 12, 16, 14, 35, 20));
    EXPECT_TRUE(picker.model.uses12Hour());
    EXPECT_EQ(picker.model.hourText(), "2");
    EXPECT_EQ(picker.model.minuteText(), "35");
    EXPECT_TRUE(picker.model.isAfternoon());
    struct Case {
        const char* typed;
        QTime expected;
    };
    for (const Case c : { Case { "9", QTime(21, 35, 20) }, Case { "0", QTime(13, 35, 20) }, Case { "13", QTime(12, 35, 20) },
             Case { "12", QTime(12, 35, 20) } }) {
        // Starts again from the afternoon time, so that one row's commit doesn't decide the next.
        picker.model.setSelection(berlin(2026, 12, 16, 14, 35, 20));
        picker.model.setHourText(c.typed);
        picker.model.commitHourText();
        EXPECT_EQ(picker.time(), c.expected) << c.typed;
    }
    picker.model.setSelection(berlin(2026, 12, 16, 14, 35, 20));
    picker.model.pickMorning();
    EXPECT_EQ(picker.time(), QTime(2, 35, 20));

    // Twelve is the special hour: shortly after midnight the box reads "12", and committing that
    // same "12" must leave hour 0 alone. Switching halves then goes 0:10 to 12:10 and back on the
    // same day.
    picker.model.setSelection(berlin(2026, 12, 16, 0, 10));
    EXPECT_EQ(picker.model.hourText(), "12");
    EXPECT_FALSE(picker.model.isAfternoon());
    picker.model.setHourText("12");
    picker.model.commitHourText();
    EXPECT_EQ(picker.time(), QTime(0, 10));
    picker.model.pickAfternoon();
    EXPECT_EQ(picker.time(), QTime(12, 10));
    picker.model.pickMorning();
    EXPECT_EQ(picker.time(), QTime(0, 10));
}

TEST(TimePickerModel, TwentyFourHourBoxesWrapAndMinutesCommitOrRestore)
{
    Hosted<TimePickerModel> picker(berlinGermanCalendar(), berlin(2026, 12, 16, 0, 0));
    EXPECT_FALSE(picker.model.uses12Hour());
    EXPECT_EQ(picker.model.hourText(), "0");
    EXPECT_EQ(picker.model.minuteText(), "00");
    // Unlike the 12-hour box this one wraps around 24. For "-1" the result is 23, which C++'s %
    // alone would not give, as it yields -1.
    for (const auto& [typed, hour] : { std::pair { "24", 0 }, { "25", 1 }, { "-1", 23 } }) {
        picker.model.setHourText(typed);
        picker.model.commitHourText();
        EXPECT_EQ(picker.time().hour(), hour) << typed;
    }

    picker.model.setSelection(berlin(2026, 12, 16, 10, 30));
    struct Case {
        const char* typed;
        int minute;
        const char* shown;
    };
    // The rows run in order on one picker without a reset. "+8" leaves minute 8 behind, and the
    // rejected inputs after it ("8a", an empty text and a non-ASCII digit) must fall back to it.
    // "75" wraps to 15 and carries nothing into the hour.
    for (const Case c : { Case { "7", 7, "07" }, Case { "75", 15, "15" }, Case { " 8 ", 8, "08" }, Case { "+8", 8, "08" },
             Case { "8a", 8, "08" }, Case { "", 8, "08" }, Case { "٣", 8, "08" } }) {
        picker.model.setMinuteText(c.typed);
        picker.model.commitMinuteText();
        EXPECT_EQ(picker.time(), QTime(10, c.minute)) << c.typed << ": the hour stays";
        // The box is rewritten after a commit: an accepted "7" is padded to "07", and a rejected
        // text gives way to the current minute.
        EXPECT_EQ(picker.model.minuteText(), c.shown) << c.typed;
    }
    // A number too large to read counts as no number, so it neither wraps nor clamps; the hour
    // goes back to 10.
    picker.model.setHourText("99999999999999999999"); // 20 digits: beyond 64 bits
    picker.model.commitHourText();
    EXPECT_EQ(picker.time(), QTime(10, 8));
    EXPECT_EQ(picker.model.hourText(), "10");
}

TEST(TimePickerModel, ReadsSignedAsciiDecimalsInSixtyFourBits)
{
    EXPECT_EQ(TimePickerModel::readInteger("9223372036854775807"), std::numeric_limits<qint64>::max());
    // The lowest value has a magnitude one above the highest, so it can't be read as a positive
    // number and then negated.
    EXPECT_EQ(TimePickerModel::readInteger("-9223372036854775808"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(TimePickerModel::readInteger("9223372036854775808"), std::nullopt);
    EXPECT_EQ(TimePickerModel::readInteger("-9223372036854775809"), std::nullopt);
    EXPECT_EQ(TimePickerModel::readInteger("+0"), 0);
    EXPECT_EQ(TimePickerModel::readInteger("-"), std::nullopt);
    // A space inside is refused, whereas the minute box above accepts spaces around a number.
    EXPECT_EQ(TimePickerModel::readInteger("1 2"), std::nullopt);
    EXPECT_EQ(TimePickerModel::readInteger("--1"), std::nullopt);
    EXPECT_EQ(TimePickerModel::readInteger(QString::fromUtf8("１２")), std::nullopt) << "full-width digits";
}

TEST(TimePickerModel, StepsWrapOnTheSameDayAndStepOverASkippedHour)
{
    struct Case {
        const char* name;
        QDateTime from;
        // A pointer to the step under test, so one table covers all four.
        void (TimePickerModel::*step)();
        QDateTime expected;
    };
    // Minutes step by 5 and hours by 1, on the clock and not on the calendar: 23:58:07 plus 5
    // minutes is 00:03:07 of the same date. On the short night a step that would land between
    // 02:00 and 03:00 carries on across the gap in its own direction: 03:00 less 5 minutes gives
    // 01:55, and 01:58 plus 5 gives 03:03.
    const Case cases[] = {
        { "minute up past midnight", berlin(2026, 12, 16, 23, 58, 7), &TimePickerModel::incrementMinute, berlin(2026, 12, 16, 0, 3, 7) },
        { "minute down past midnight", berlin(2026, 12, 16, 0, 2), &TimePickerModel::decrementMinute, berlin(2026, 12, 16, 23, 57) },
        { "hour up at 23", berlin(2026, 12, 16, 23, 40), &TimePickerModel::incrementHour, berlin(2026, 12, 16, 0, 40) },
        { "hour down at 0", berlin(2026, 12, 16, 0, 40), &TimePickerModel::decrementHour, berlin(2026, 12, 16, 23, 40) },
        { "not snapped", berlin(2026, 12, 16, 10, 7), &TimePickerModel::incrementMinute, berlin(2026, 12, 16, 10, 12) },
        { "down from 03:00 into the gap", berlin(2026, 3, 29, 3, 0), &TimePickerModel::decrementMinute, berlin(2026, 3, 29, 1, 55) },
        { "hour down from 03:30", berlin(2026, 3, 29, 3, 30), &TimePickerModel::decrementHour, berlin(2026, 3, 29, 1, 30) },
        { "up from 01:58", berlin(2026, 3, 29, 1, 58), &TimePickerModel::incrementMinute, berlin(2026, 3, 29, 3, 3) },
        { "hour up from 01:30", berlin(2026, 3, 29, 1, 30, 9), &TimePickerModel::incrementHour, berlin(2026, 3, 29, 3, 30, 9) },
    };
    for (const auto& c : cases) {
        // A new picker per row, as a step moves the selection.
        Hosted<TimePickerModel> picker(berlinEnglish(), c.from);
        (picker.model.*c.step)();
        EXPECT_EQ(picker.model.selection(), c.expected) << c.name;
    }
}

TEST(TimePickerModel, QuickPicksOfTheSelectedDay)
{
    Hosted<TimePickerModel> picker(berlinEnglish(), berlin(2026, 12, 16, 9, 0, 59));
    QVariantList picks = picker.model.quickPicks();
    ASSERT_EQ(picks.size(), 4);
    QStringList titles;
    for (const QVariant& pick : picks)
        titles << pick.toMap().value("title").toString();
    EXPECT_EQ(titles, (QStringList { noBreak("9:00_AM"), noBreak("12:00_PM"), noBreak("3:00_PM"), noBreak("6:00_PM") }));
    // The selection is 9:00:59, so a quick pick is matched by hour and minute, and the seconds are
    // ignored.
    EXPECT_TRUE(picks[0].toMap().value("isSelected").toBool());
    EXPECT_EQ(picks[2].toMap().value("hint").toString(), noBreak("Set time to 3:00_PM"));

    picker.model.setSelection(berlin(2026, 12, 16, 10, 30, 45));
    picks = picker.model.quickPicks();
    EXPECT_TRUE(std::none_of(picks.begin(), picks.end(), [](const QVariant& pick) { return pick.toMap().value("isSelected").toBool(); }));
    // Index 2 is 3:00 PM; the pick sets hour and minute and leaves the 45 seconds in place.
    picker.model.pickQuick(2);
    EXPECT_EQ(picker.model.selection(), berlin(2026, 12, 16, 15, 0, 45));
}
