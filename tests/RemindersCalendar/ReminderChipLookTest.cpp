/*
 * Checks what ReminderChipLook derives from a reminder, a chip style, the known lists and the
 * current time: fonts, controls, colours, time texts and the spoken label. Most tests call
 * ReminderChipLook::of and read the finished look; the others call the static helpers for tint,
 * time labels and the width rule directly. The reminders share one title and list id, so each test
 * varies only the dates, the flags or the lists it passes.
 */
#include "FeatureUI/RemindersCalendar/ReminderChipLook.h"

#include "CoreModels/CalendarHelper.h"

#include <QFont>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The expected texts depend on this locale: 24-hour times such as 09:00, and the day before the
// month as in 12 Mar.
CalendarHelper chipCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_GB")), Weekday::monday);
}

QDateTime at(QDate day, QTime time)
{
    return QDateTime(day, time, QTimeZone("Europe/Berlin")).toUTC();
}

// Also the day of every current time passed below, which is why a due on it is spoken as Today.
const QDate kChipDay(2026, 3, 10);

// A list is matched to a reminder by id, so only "work" fits the reminders built below; the title
// is used for the spoken label.
CalendarSummary list(const QString& id, const QString& hex, const QString& title = QStringLiteral("Work"))
{
    CalendarSummary summary;
    summary.id = id;
    summary.title = title;
    summary.colorHex = hex;
    return summary;
}

Reminder reminder(std::optional<ReminderDue> due = std::nullopt, std::optional<ReminderDue> start = std::nullopt)
{
    Reminder r;
    r.id = { QStringLiteral("r"), std::nullopt };
    r.title = QStringLiteral("Send the report");
    r.listID = QStringLiteral("work");
    r.due = std::move(due);
    r.start = std::move(start);
    return r;
}

} // namespace

TEST(ReminderChipLook, EachStyleHasItsFontsLinesAndControls)
{
    const auto calendar = chipCalendar();
    // Timed and flagged, so that a false in the flag or time column comes from the style and not
    // from the reminder.
    Reminder r = reminder(ReminderDue::dateTime(at(kChipDay, QTime(10, 0))));
    r.isFlagged = true;
    // The rows fall into two groups: the line styles, lane chip included, have a height of 0.8
    // rows and isLine set, while blocks and cards have 0 rows and are no lines.
    const struct {
        ReminderChipStyle style;
        QString font;
        int weight;
        int lines;
        bool checkbox;
        double scale;
        bool flag;
        bool timeText;
        double rows;
        bool line;
    } cases[] = {
        { ReminderChipStyle::line(true), "caption", QFont::Medium, 1, true, 0.8, true, true, 0.8, true },
        { ReminderChipStyle::line(false), "caption", QFont::Medium, 1, true, 0.8, true, false, 0.8, true },
        { ReminderChipStyle::laneChip(), "caption", QFont::Medium, 1, false, 1, false, false, 0.8, true },
        { ReminderChipStyle::block(false), "caption", QFont::DemiBold, 2, true, 0.7, true, true, 0, false },
        { ReminderChipStyle::block(true), "caption", QFont::DemiBold, 1, true, 0.7, true, false, 0, false },
        { ReminderChipStyle::card(), "callout", QFont::DemiBold, 3, true, 0.9, true, true, 0, false },
    };
    for (const auto& c : cases) {
        const auto look = ReminderChipLook::of(r, c.style, {}, false, calendar, at(kChipDay, QTime(8, 0)));
        SCOPED_TRACE(chipStyleName(c.style).toStdString());
        EXPECT_EQ(look.titleFont, c.font);
        EXPECT_EQ(look.titleWeight, c.weight);
        EXPECT_EQ(look.titleLines, c.lines);
        EXPECT_EQ(look.showsCheckbox, c.checkbox);
        EXPECT_DOUBLE_EQ(look.checkboxScale, c.scale);
        EXPECT_EQ(look.showsFlag, c.flag);
        EXPECT_EQ(look.showsTimeText, c.timeText);
        EXPECT_DOUBLE_EQ(look.heightRows, c.rows);
        EXPECT_EQ(look.isLine, c.line);
        // The map has to carry the same value as the field.
        EXPECT_EQ(look.toVariantMap().value(QStringLiteral("isLine")).toBool(), c.line);
        EXPECT_EQ(look.titleColorRole, QStringLiteral("textPrimary"));
    }
}

TEST(ReminderChipLook, OverdueChangesOnlyTheTextColoursAndCompletedOnlyTheFill)
{
    const auto calendar = chipCalendar();
    Reminder r = reminder(ReminderDue::dateTime(at(kChipDay, QTime(10, 0))));
    const QList<CalendarSummary> lists { list(QStringLiteral("work"), QStringLiteral("#3366CC")) };
    const auto plain = ReminderChipLook::of(r, ReminderChipStyle::card(), lists, false, calendar, at(kChipDay, QTime(8, 0)));
    // Overdue is the caller's word: it is 08:00 here and the due is at 10:00, yet the colours turn
    // to danger because true is passed.
    const auto overdue = ReminderChipLook::of(r, ReminderChipStyle::card(), lists, true, calendar, at(kChipDay, QTime(8, 0)));
    EXPECT_EQ(overdue.titleColorRole, QStringLiteral("danger"));
    EXPECT_EQ(overdue.timeColorRole, QStringLiteral("danger"));
    EXPECT_EQ(plain.timeColorRole, QStringLiteral("textSecondary"));
    // The list's colour stays, so an overdue chip still shows which list it belongs to.
    EXPECT_EQ(overdue.tint, plain.tint);
    EXPECT_FALSE(plain.completedFill);
    r.isCompleted = true;
    const auto completed = ReminderChipLook::of(r, ReminderChipStyle::card(), lists, false, calendar, at(kChipDay, QTime(8, 0)));
    EXPECT_TRUE(completed.completedFill);
    EXPECT_EQ(completed.tint, plain.tint);
    EXPECT_EQ(completed.title, plain.title);
}

TEST(ReminderChipLook, TheTintIsTheListColourElseTheAccent)
{
    const Reminder r = reminder();
    EXPECT_EQ(ReminderChipLook::listTint(r, { list(QStringLiteral("work"), QStringLiteral("#3366CC")) }), QColor(0x33, 0x66, 0xCC));
    // The leading # is optional and the last two of eight digits are alpha. QColor's own reading
    // of #3366CC80 would take the first two as alpha instead.
    EXPECT_EQ(ReminderChipLook::listTint(r, { list(QStringLiteral("work"), QStringLiteral("3366CC80")) }), QColor(0x33, 0x66, 0xCC, 0x80));
    // A digit outside hex, a wrong length and a colour name each give no tint, although QColor
    // itself would accept "blue".
    for (const QString& bad : { QStringLiteral(""), QStringLiteral("#33G6CC"), QStringLiteral("#3366C"), QStringLiteral("blue") })
        EXPECT_FALSE(ReminderChipLook::listTint(r, { list(QStringLiteral("work"), bad) })) << bad.toStdString();
    // The colour is valid but belongs to another list, so the reminder gets no tint from it.
    EXPECT_FALSE(ReminderChipLook::listTint(r, { list(QStringLiteral("home"), QStringLiteral("#3366CC")) }));
    // The first list of that id decides.
    EXPECT_EQ(ReminderChipLook::listTint(
                  r, { list(QStringLiteral("work"), QStringLiteral("#FF0000")), list(QStringLiteral("work"), QStringLiteral("#00FF00")) }),
        QColor(Qt::red));
}

TEST(ReminderChipLook, TimesShowTheOwnStartOnlyBeforeTheDueOnItsDay)
{
    const auto calendar = chipCalendar();
    const ReminderDue due = ReminderDue::dateTime(at(kChipDay, QTime(10, 0)));
    const Reminder ranged = reminder(due, ReminderDue::dateTime(at(kChipDay, QTime(9, 0))));
    EXPECT_EQ(ReminderChipLook::startTimeLabel(ranged, calendar), QStringLiteral("09:00"));
    EXPECT_EQ(ReminderChipLook::timeRangeLabel(ranged, calendar), QStringLiteral("09:00–10:00"));
    // Three starts that are not shown: on the day before, equal to the due, and an hour after it.
    // Both labels then fall back to the due's 10:00 alone.
    for (const ReminderDue& start :
        { ReminderDue::dateTime(at(kChipDay.addDays(-1), QTime(9, 0))), due, ReminderDue::dateTime(at(kChipDay, QTime(11, 0))) }) {
        EXPECT_EQ(ReminderChipLook::startTimeLabel(reminder(due, start), calendar), QStringLiteral("10:00"));
        EXPECT_EQ(ReminderChipLook::timeRangeLabel(reminder(due, start), calendar), QStringLiteral("10:00"));
    }
    // A date-only due: no time on a line even when it shows times; a card keeps a blank row.
    const Reminder dateOnly = reminder(ReminderDue::date(LocalDate { 2026, 3, 10 }));
    // Style and due must both allow a time: this style shows one for the timed reminder in the
    // table above, but a day-only due has none to give.
    const auto line = ReminderChipLook::of(dateOnly, ReminderChipStyle::line(true), {}, false, calendar, at(kChipDay, QTime(8, 0)));
    EXPECT_FALSE(line.showsTimeText);
    EXPECT_EQ(line.timeText, QString());
    const auto card = ReminderChipLook::of(dateOnly, ReminderChipStyle::card(), {}, false, calendar, at(kChipDay, QTime(8, 0)));
    EXPECT_EQ(card.timeText, QStringLiteral(" "));
    EXPECT_TRUE(card.reservesTitleLines);
}

TEST(ReminderChipLook, MonthLinesShowTimesFrom132Wide)
{
    // The limit is inclusive: 132 itself already shows the time.
    EXPECT_FALSE(ReminderChipLook::lineShowsTime(131.9));
    EXPECT_TRUE(ReminderChipLook::lineShowsTime(132));
}

TEST(ReminderChipLook, TheSpokenLabelReadsTheShownDatesListAndCompletion)
{
    const auto calendar = chipCalendar();
    Reminder r = reminder(ReminderDue::date(LocalDate { 2026, 3, 10 }));
    r.isCompleted = true;
    const QList<CalendarSummary> lists { list(QStringLiteral("work"), QStringLiteral("#3366CC")) };
    // The lane chip draws no checkbox, yet the label still says that the reminder is completed.
    // The parts come in the order title, date, list, completion.
    EXPECT_EQ(ReminderChipLook::of(r, ReminderChipStyle::laneChip(), lists, false, calendar, at(kChipDay, QTime(8, 0))).accessibleName,
        QStringLiteral("Send the report, Today, Work, completed"));
    // A pending landing's dates are read instead of the stored ones; no list, no list title.
    r.isCompleted = false;
    // This overload takes the due and start to show. The stored due of 10 March would read Today;
    // the passed 12 March is read instead.
    const auto landed = ReminderChipLook::of(r, ReminderChipStyle::laneChip(), {}, false, ReminderDue::date(LocalDate { 2026, 3, 12 }),
        std::nullopt, calendar, at(kChipDay, QTime(8, 0)));
    EXPECT_EQ(landed.accessibleName, QStringLiteral("Send the report, 12 Mar"));
}
