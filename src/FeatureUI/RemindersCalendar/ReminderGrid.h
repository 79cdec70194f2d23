#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/Agenda/CalendarLayout.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// The measures of the reminders calendar's hour grid, shared by its blocks,
// its landing slot, the day drag's hover and drop, the move and the resize:
// an hour is 1.7 rows high, a position follows the wall clock of its day
// (CalendarLayout's rule: every time at its hour's label, 24 equal hours
// on a day with a clock change too), times snap to the quarter hour. Pure.
class ReminderGrid
{
public:
    ReminderGrid() = delete;

    static constexpr double kHourRows = 1.7;
    static constexpr int kSnapMinutes = 15;
    static constexpr int kShortestSlotMinutes = 15;
    static constexpr qint64 kUntimedStartSeconds = 1800;
    static constexpr int kDoubleClickMinutes = 60;

    // A start and a due in the grid.
    struct Span {
        QDateTime start;
        QDateTime due;
        friend bool operator==(const Span&, const Span&) = default;
    };

    // Where a block stands in its day's column, from the column's top left.
    struct BlockFrame {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        // Lower than 36 minutes: the block shows its title alone.
        bool isShort = false;
        friend bool operator==(const BlockFrame&, const BlockFrame&) = default;
    };

    [[nodiscard]] static double hourHeight(double rowHeight) { return rowHeight * kHourRows; }
    [[nodiscard]] static double minBlockHeight(double hourHeight) { return hourHeight * 0.5; }

    // Neither clamps nor snaps: a time before the day gives a negative y.
    [[nodiscard]] static double y(const QDateTime& date, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar);
    [[nodiscard]] static QDateTime time(double y, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar);
    // 23:59 of the day that starts at `day` (one day on, less a minute; the
    // date itself less a minute when the calendar cannot add the day).
    [[nodiscard]] static QDateTime lastMinute(const QDateTime& day, const CalendarHelper& calendar);
    // The nearest quarter hour counted from the start of the time's day.
    [[nodiscard]] static QDateTime snapped(const QDateTime& time, const CalendarHelper& calendar);

    // `minutes` from the start, cut back to 23:59 of its day, and at least
    // a quarter hour long: a cut slot or a short one starts earlier instead.
    [[nodiscard]] static Span slot(const QDateTime& start, int minutes, const CalendarHelper& calendar);
    // The reminder's own start to due on one day, else the half hour before
    // a timed due; none for a reminder without a timed due.
    [[nodiscard]] static std::optional<Span> span(const Reminder& reminder, const CalendarHelper& calendar);

    // The hour at the grid's top: the working day's start (kept in 0…23),
    // earlier when a timed reminder of the days starts earlier (counted
    // from its day's start when its span begins the day before).
    // `remindersOfDays` holds each day's reminders, in the order of `days`.
    [[nodiscard]] static int initialHour(
        int workdayStartHour, const QList<QDateTime>& days, const QList<QList<Reminder>>& remindersOfDays, const CalendarHelper& calendar);
    // The hour alone in the locale's clock, the same on every day (an hour
    // a clock change skips or repeats still has its row); "" outside 0…23.
    [[nodiscard]] static QString hourLabel(int hour, const CalendarHelper& calendar);
    // The day's blocks side by side where their spans, cut to the day,
    // overlap as drawn; by calendar item identifier. Reminders without a span are left out.
    [[nodiscard]] static QHash<QString, CalendarLayout::ColumnPosition> packing(
        const QList<Reminder>& reminders, const QDateTime& dayStart, const QDateTime& dayEnd, const CalendarHelper& calendar);
    // A block showing `shown`: cut at the column's day, at least half an
    // hour high, in its packed share of the column less a spacing step and
    // centred there.
    [[nodiscard]] static BlockFrame blockFrame(const Span& shown, const QDateTime& dayStart, const QDateTime& dayEnd, double hourHeight,
        double columnWidth, CalendarLayout::ColumnPosition position, double space1, const CalendarHelper& calendar);
    // What a double-click `y` down a column starts: the nearest quarter
    // hour (midnight of the next day from 23:52:30 on), an hour long.
    [[nodiscard]] static Span doubleClickSlot(double y, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar);
    // Where a block picked up on the day starting at `homeDay` and moved
    // to `current` lands on the day starting at `dayStart`: moved by the
    // days between the two, then kept inside that day (23:59 at the latest)
    // with its length kept unless the day cannot hold it. Counting from the
    // home day, a block pulled above its day's midnight stops at 00:00.
    [[nodiscard]] static Span moveLanding(
        const Span& current, const QDateTime& homeDay, const QDateTime& dayStart, const CalendarHelper& calendar);
    // The reminders whose due has a time, in order.
    [[nodiscard]] static QList<Reminder> timedReminders(const QList<Reminder>& reminders);
};

} // namespace vantle
