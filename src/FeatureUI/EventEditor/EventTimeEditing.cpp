/*
 * Turns a draft and one edit into a new draft, or into the text and preset that describe its
 * length. Drafts are taken by value, so when a step yields nullopt the caller still holds its old
 * one. Start edits go through startingAt, which keeps the length and the 60 s minimum; whole-event
 * shifts and all-day date changes count calendar days instead. The two edits that move only the
 * end, settingEndTime and steppingEnd, do not apply that minimum.
 */
#include "EventTimeEditing.h"

#include <QStringList>

#include <algorithm>

#include <cmath>
#include <cstdlib>

namespace vantle::EventTimeEditing {

namespace {

// Milliseconds, so a 59 min 40 s length rounds to the hour it reads as.
double lengthSeconds(const EventDraft& draft)
{
    // A missing date counts as no length, which durationTitle shows as "0 min".
    if (!draft.start.isValid() || !draft.end.isValid()) {
        return 0;
    }
    return static_cast<double>(draft.start.msecsTo(draft.end)) / 1000.0;
}

QString plural(qint64 count, const char* word)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(word), count >= 2 ? QStringLiteral("s") : QString());
}

} // namespace

QString durationTitle(const EventDraft& draft)
{
    if (draft.isAllDay) {
        return QStringLiteral("All day");
    }
    // std::round takes halves away from zero: 30 s count as a minute.
    const auto minutes = static_cast<qint64>(std::round(lengthSeconds(draft) / 60.0));
    if (minutes <= 0) {
        return QStringLiteral("0 min");
    }
    QStringList parts;
    if (minutes >= 1440) {
        parts.append(plural(minutes / 1440, "day"));
    }
    const qint64 rest = minutes % 1440;
    if (rest >= 60) {
        const qint64 hours = rest / 60;
        // The full word is for whole hours under a day: 120 minutes give "2 hours", 90 give "1 hr
        // 30 min" and 1500 give "1 day 1 hr".
        if (minutes < 1440 && minutes % 60 == 0) {
            parts.append(plural(hours, "hour"));
        } else {
            parts.append(QStringLiteral("%1 hr").arg(hours));
        }
    }
    if (minutes % 60 != 0) {
        parts.append(QStringLiteral("%1 min").arg(minutes % 60));
    }
    return parts.join(QLatin1Char(' '));
}

std::optional<DurationPreset> currentPreset(const EventDraft& draft)
{
    if (draft.isAllDay) {
        return std::nullopt;
    }
    const double length = lengthSeconds(draft);
    for (auto preset : allDurationPresets()) {
        if (std::abs(length - rawValue(preset)) < 1.0) {
            return preset;
        }
    }
    return std::nullopt;
}

EventDraft applyingPreset(EventDraft draft, DurationPreset preset)
{
    draft.isAllDay = false;
    draft.end = draft.start.addSecs(static_cast<qint64>(rawValue(preset)));
    return draft;
}

EventDraft togglingAllDay(EventDraft draft)
{
    draft.isAllDay = !draft.isAllDay;
    return draft;
}

namespace {

constexpr qint64 kMinimumLengthMs = 60'000;

EventDraft startingAt(EventDraft draft, QDateTime start)
{
    const qint64 length = draft.start.msecsTo(draft.end);
    draft.start = std::move(start);
    // A reversed range is repaired here: an end 5 minutes before the old start lands one minute
    // after the new one.
    draft.end = draft.start.addMSecs(std::max(kMinimumLengthMs, length));
    return draft;
}

} // namespace

std::optional<EventDraft> shiftingEvent(EventDraft draft, qint64 days, const CalendarHelper& calendar)
{
    auto start = calendar.addingDays(days, draft.start);
    if (!start) {
        return std::nullopt;
    }
    auto end = calendar.addingDays(days, draft.end);
    if (!end) {
        return std::nullopt;
    }
    draft.start = std::move(*start);
    draft.end = std::move(*end);
    return draft;
}

QDateTime combinedDate(const QDateTime& date, const QDateTime& time, const CalendarHelper& calendar)
{
    // The hour and minute are read on the user's clock, as `time` may carry another zone.
    const QTime wall = calendar.toLocal(time).time();
    return calendar.settingTime(date, wall.hour(), wall.minute(), 0).value_or(date);
}

EventDraft settingStartDate(EventDraft draft, const QDateTime& day, const CalendarHelper& calendar)
{
    const QDateTime start = combinedDate(day, draft.start, calendar);
    if (draft.isAllDay) {
        // By calendar days: a length in seconds would cross a clock change
        // into a third day.
        const auto days = calendar.daysBetween(calendar.startOfDay(draft.start), calendar.startOfDay(start));
        const auto end = days ? calendar.addingDays(*days, draft.end) : std::nullopt;
        // When the days cannot be counted or added, or the end would not lie after the start, the
        // all-day event falls through to the timed rule below.
        if (end && *end > start) {
            draft.start = start;
            draft.end = *end;
            return draft;
        }
    }
    return startingAt(std::move(draft), start);
}

EventDraft settingStartTime(EventDraft draft, const QDateTime& time)
{
    return startingAt(std::move(draft), time);
}

EventDraft settingEndTime(EventDraft draft, const QDateTime& time)
{
    draft.end = time;
    return draft;
}

std::optional<EventDraft> steppingEnd(EventDraft draft, qint64 days, const CalendarHelper& calendar)
{
    auto end = calendar.addingDays(days, draft.end);
    // For 10:00 to 11:00 the next day, one step back leaves an hour; a second would put the end
    // before the start and is refused.
    if (!end || *end <= draft.start) {
        return std::nullopt;
    }
    draft.end = std::move(*end);
    return draft;
}

} // namespace vantle::EventTimeEditing
