/*
 * Decides what a reminder chip shows from the reminder, its list and its style. The main factory
 * sets the parts the styles share, then a switch fills in sizes, line limits and the time text of
 * each kind, and last it joins the spoken name. The shorter factory passes the reminder's own
 * dates on to it. toVariantMap() flattens the result for the chip views.
 */
#include "FeatureUI/RemindersCalendar/ReminderChipLook.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "Theming/ThemeColor.h"
#include "Theming/ThemeColorError.h"

#include <QFont>

#include <algorithm>

namespace vantle {

QString chipStyleName(const ReminderChipStyle& style)
{
    switch (style.kind) {
    case ReminderChipStyle::Kind::line:
        return QStringLiteral("line");
    case ReminderChipStyle::Kind::block:
        return QStringLiteral("block");
    case ReminderChipStyle::Kind::laneChip:
        return QStringLiteral("lane");
    case ReminderChipStyle::Kind::card:
        return QStringLiteral("card");
    }
    // Reached only by a kind the switch doesn't name, which gets an empty name.
    return {};
}

std::optional<QColor> ReminderChipLook::listTint(const Reminder& reminder, const QList<CalendarSummary>& lists)
{
    const auto list = std::find_if(lists.begin(), lists.end(), [&](const CalendarSummary& each) { return each.id == reminder.listID; });
    if (list == lists.end() || list->colorHex.isEmpty())
        return std::nullopt;
    // A stored "3366CC" and a stored "#3366CC" both reach the parser as "#3366CC".
    const QString hex = list->colorHex.startsWith(QLatin1Char('#')) ? list->colorHex : QLatin1Char('#') + list->colorHex;
    // A malformed colour makes the parser throw. Catching it here lets the chip fall back to the
    // accent instead of failing the whole look.
    try {
        return ThemeColor::fromHex(hex).toQColor();
    } catch (const ThemeColorError&) {
        return std::nullopt;
    }
}

QString ReminderChipLook::startTimeLabel(const Reminder& reminder, const CalendarHelper& calendar)
{
    // The pointer is null both without a due and with a day-only one, so one test covers the two.
    const QDateTime* due = reminder.due ? reminder.due->asDateTime() : nullptr;
    if (!due)
        return {};
    // For a span from 09:00 to 10:00 this gives 09:00. Without a span the due's own time stands in
    // for the start.
    const std::optional<Reminder::TimeSpan> span = reminder.timeSpan(calendar);
    return DateText::shortTime(span ? span->start : *due, calendar);
}

QString ReminderChipLook::timeRangeLabel(const Reminder& reminder, const CalendarHelper& calendar)
{
    const QDateTime* due = reminder.due ? reminder.due->asDateTime() : nullptr;
    if (!due)
        return {};
    if (const std::optional<Reminder::TimeSpan> span = reminder.timeSpan(calendar))
        return DateText::interval(span->start, span->end, DateText::Skeleton::hourMinute, calendar);
    return DateText::shortTime(*due, calendar);
}

ReminderChipLook ReminderChipLook::of(const Reminder& reminder, ReminderChipStyle style, const QList<CalendarSummary>& lists, bool overdue,
    const CalendarHelper& calendar, const QDateTime& now)
{
    // The drawn and the spoken dates are the same here.
    return of(reminder, style, lists, overdue, reminder.due, reminder.start, calendar, now);
}

ReminderChipLook ReminderChipLook::of(const Reminder& reminder, ReminderChipStyle style, const QList<CalendarSummary>& lists, bool overdue,
    const std::optional<ReminderDue>& homeDue, const std::optional<ReminderDue>& homeStart, const CalendarHelper& calendar,
    const QDateTime& now)
{
    using Kind = ReminderChipStyle::Kind;
    ReminderChipLook look;
    look.style = style;
    look.tint = listTint(reminder, lists);
    look.completedFill = reminder.isCompleted;
    look.title = reminder.title;
    look.overdue = overdue;
    look.titleColorRole = overdue ? QStringLiteral("danger") : QStringLiteral("textPrimary");
    look.timeColorRole = overdue ? QStringLiteral("danger") : QStringLiteral("textSecondary");
    look.titleFont = style.kind == Kind::card ? QStringLiteral("callout") : QStringLiteral("caption");
    look.titleWeight = style.kind == Kind::line || style.kind == Kind::laneChip ? QFont::Medium : QFont::DemiBold;
    look.showsCheckbox = style.kind != Kind::laneChip;
    look.isLine = style.kind == Kind::line || style.kind == Kind::laneChip;
    look.showsFlag = reminder.isFlagged && style.kind != Kind::laneChip;
    // Lines and cards ask this before building a time text, while a block relies on the empty
    // label it gets for a day-only due.
    const bool timed = reminder.due && reminder.due->hasTime();
    switch (style.kind) {
    case Kind::line:
        look.checkboxScale = 0.8;
        look.heightRows = 0.8;
        // A line needs both the caller's flag and a timed due; otherwise its text stays empty and
        // takes no room.
        look.showsTimeText = style.flag && timed;
        if (look.showsTimeText)
            look.timeText = startTimeLabel(reminder, calendar);
        break;
    case Kind::laneChip:
        look.horizontalPaddingStep = 2;
        look.heightRows = 0.8;
        break;
    case Kind::block:
        look.checkboxScale = 0.7;
        // The flag marks a short block: one title line, no vertical padding and no time. A taller
        // block gets two lines, one padding step and its time range.
        look.titleLines = style.flag ? 1 : 2;
        look.verticalPaddingStep = style.flag ? 0 : 1;
        look.showsTimeText = !style.flag;
        if (look.showsTimeText)
            look.timeText = timeRangeLabel(reminder, calendar);
        break;
    case Kind::card:
        look.checkboxScale = 0.9;
        look.titleLines = 3;
        look.reservesTitleLines = true;
        look.horizontalPaddingStep = 2;
        look.verticalPaddingStep = 2;
        look.showsTimeText = true;
        look.timeText = timed ? timeRangeLabel(reminder, calendar) : QStringLiteral(" ");
        break;
    }

    QStringList spoken { reminder.title };
    // Only the spoken due uses the home dates. They go into a copy, so the time text above still
    // comes from the reminder as it was passed in.
    Reminder shown = reminder;
    shown.due = homeDue;
    shown.start = homeStart;
    if (const std::optional<QString> due = EventTiming::due(shown, calendar, now))
        spoken.append(*due);
    const auto list = std::find_if(lists.begin(), lists.end(), [&](const CalendarSummary& each) { return each.id == reminder.listID; });
    if (list != lists.end())
        spoken.append(list->title);
    if (reminder.isCompleted)
        spoken.append(QStringLiteral("completed"));
    // A finished reminder in the list Home reads as its title, its due text, "Home" and
    // "completed", joined by commas. A missing due or an unknown list leaves its part out, with no
    // empty gap between commas.
    look.accessibleName = spoken.join(QStringLiteral(", "));
    return look;
}

QVariantMap ReminderChipLook::toVariantMap() const
{
    // The map is written out by hand, so a field added to the struct reaches the chip views only
    // once it has an entry here too.
    return {
        { QStringLiteral("style"), chipStyleName(style) },
        { QStringLiteral("tint"), tint ? QVariant(*tint) : QVariant(QString()) },
        { QStringLiteral("completedFill"), completedFill },
        { QStringLiteral("title"), title },
        { QStringLiteral("timeText"), timeText },
        { QStringLiteral("showsTimeText"), showsTimeText },
        { QStringLiteral("overdue"), overdue },
        { QStringLiteral("titleColorRole"), titleColorRole },
        { QStringLiteral("timeColorRole"), timeColorRole },
        { QStringLiteral("titleFont"), titleFont },
        { QStringLiteral("titleWeight"), titleWeight },
        { QStringLiteral("titleLines"), titleLines },
        { QStringLiteral("reservesTitleLines"), reservesTitleLines },
        { QStringLiteral("isLine"), isLine },
        { QStringLiteral("showsCheckbox"), showsCheckbox },
        { QStringLiteral("checkboxScale"), checkboxScale },
        { QStringLiteral("showsFlag"), showsFlag },
        { QStringLiteral("horizontalPaddingStep"), horizontalPaddingStep },
        { QStringLiteral("verticalPaddingStep"), verticalPaddingStep },
        { QStringLiteral("heightRows"), heightRows },
        { QStringLiteral("accessibleName"), accessibleName },
    };
}

} // namespace vantle
