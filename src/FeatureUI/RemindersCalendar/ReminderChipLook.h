#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarDrag.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace vantle {

class CalendarHelper;

// What one chip shows, decided from the reminder, its list and the style, so
// the chip view only lays it out: texts, the colour roles of the theme
// (titles and times in the danger colour when overdue), fonts and line
// limits, the checkbox and flag, the tint of the list. Pure.
// The style's name for the chip views: "line", "block", "lane" or "card".
[[nodiscard]] QString chipStyleName(const ReminderChipStyle& style);

// What one chip shows in one of the four styles: a one-line row (month
// cells, day popover), a block (hour grid), a title-only chip (all-day lane)
// or a two-row card (week list).
struct ReminderChipLook {
    // A month column at least this wide shows the start times of its lines.
    static constexpr double kLineTimeMinimumWidth = 132;

    ReminderChipStyle style;
    // The list's colour with its alpha; absent means the theme's accent.
    std::optional<QColor> tint;
    // The fill is the palette's green (a completed reminder), else the tint.
    bool completedFill = false;
    QString title;
    // The start time of a line, the range of a block or card; a card without
    // a timed due keeps one blank so every card is as tall.
    QString timeText;
    bool showsTimeText = false;
    bool overdue = false;
    QString titleColorRole; // "danger" or "textPrimary"
    QString timeColorRole; // "danger" or "textSecondary"
    QString titleFont; // the typography token: "caption" or "callout"
    int titleWeight = 0; // QFont::Weight
    int titleLines = 1;
    bool reservesTitleLines = false; // a card's title always takes three lines
    bool isLine = false; // a line or a lane chip: drawn flat, in one row
    bool showsCheckbox = false;
    double checkboxScale = 1;
    bool showsFlag = false;
    int horizontalPaddingStep = 1;
    int verticalPaddingStep = 0;
    // Lines and lane chips are this many rows high; 0 for blocks and cards.
    double heightRows = 0;
    QString accessibleName;

    // `homeDue`/`homeStart`: the dates shown while a drop is pending (the
    // spoken label reads them); `now` decides what "today" is.
    [[nodiscard]] static ReminderChipLook of(const Reminder& reminder, ReminderChipStyle style, const QList<CalendarSummary>& lists,
        bool overdue, const CalendarHelper& calendar, const QDateTime& now);
    [[nodiscard]] static ReminderChipLook of(const Reminder& reminder, ReminderChipStyle style, const QList<CalendarSummary>& lists,
        bool overdue, const std::optional<ReminderDue>& homeDue, const std::optional<ReminderDue>& homeStart,
        const CalendarHelper& calendar, const QDateTime& now);

    // The list's colour, absent (the accent) without a list, colour or a
    // well-formed one ("#" optional; six or eight hex digits).
    [[nodiscard]] static std::optional<QColor> listTint(const Reminder& reminder, const QList<CalendarSummary>& lists);
    // The start shown on a line: a timed start earlier on the due's day, else the due; "" without a timed due.
    [[nodiscard]] static QString startTimeLabel(const Reminder& reminder, const CalendarHelper& calendar);
    // Start to due on one day as a time interval, else the due's time; "" without a timed due.
    [[nodiscard]] static QString timeRangeLabel(const Reminder& reminder, const CalendarHelper& calendar);
    [[nodiscard]] static bool lineShowsTime(double columnWidth) { return columnWidth >= kLineTimeMinimumWidth; }

    // For the chip view: every field by its name, tint "" for the accent.
    [[nodiscard]] QVariantMap toVariantMap() const;

    friend bool operator==(const ReminderChipLook&, const ReminderChipLook&) = default;
};

} // namespace vantle
