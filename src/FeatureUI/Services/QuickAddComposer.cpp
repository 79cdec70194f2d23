/*
 * Turns a typed line into an event, reminder or note, and describes the result beforehand. Both
 * create and preview build events with eventDraft and reminders with composeReminder, so a change
 * to either helper affects what is shown and what is made. In create, the draft is completed with
 * the user's defaults, wrapped in an Action and handed to AppServices. The clock, calendar and
 * defaults are parameters of the longer create overload, while the short one supplies the current
 * ones.
 */
#include "FeatureUI/Services/QuickAddComposer.h"

#include "Actions/Action.h"
#include "CoreModels/DateText.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/NoteDraft.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Day/NotchWeek.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Providers/RemindersProviding.h"
#include "QuickAdd/QuickAddParser.h"

namespace vantle::QuickAddComposer {

namespace {

// The parsed reminder of a line with the selected day (or today) as due when
// the line names none.
struct ComposedReminder {
    // Its own due may still be empty; readers should use the due field beside it, which is always
    // filled.
    ParsedReminder parsed;
    ReminderDue due;
};

ComposedReminder composeReminder(
    const QString& text, const QDateTime& reference, const QStringList& listNames, const CalendarHelper& calendar)
{
    // The reference serves as the parser's present moment, so relative words in the line count
    // from the selected day when there is one.
    const QuickAddParser parser(reference, calendar, listNames);
    ParsedReminder parsed = parser.parseReminder(text);
    // The fallback is a date without a time. It is worked out before parsed is moved from in the
    // return below.
    ReminderDue due = parsed.due ? *parsed.due : ReminderDue::date(LocalDate::from(reference, calendar));
    return { std::move(parsed), std::move(due) };
}

QString firstNonEmptyLine(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.isEmpty())
            return line;
    }
    // Reached when the text is empty or holds only line breaks. A line of spaces is not empty and
    // is returned as it is.
    return text;
}

} // namespace

QDateTime nextWholeHour(const QDateTime& now, const CalendarHelper& calendar)
{
    const QDateTime local = calendar.toLocal(now);
    const QTime time = local.time();
    // At 10:20:30.500 this is 1230500 ms, leaving 2369500 ms until 11:00. At exactly 10:00 it is
    // 0, so the result is 11:00 and never now itself.
    const qint64 intoHour = qint64(time.minute()) * 60000 + qint64(time.second()) * 1000 + time.msec();
    QDateTime candidate = now.addMSecs(3600000 - intoHour).toUTC();
    // A clock change by part of an hour moves minute 0; walk to the next one.
    for (int step = 0; step < 120 && calendar.toLocal(candidate).time().minute() != 0; ++step)
        candidate = candidate.addSecs(60 - calendar.toLocal(candidate).time().second());
    // The walk covers at most 120 minute steps; if none lands on minute 0, the current time is
    // returned unrounded.
    return calendar.toLocal(candidate).time().minute() == 0 ? candidate : now;
}

EventDraft eventDraft(const QString& text, const QDateTime& now, const std::optional<QDateTime>& day, const CalendarHelper& calendar,
    const UserDefaults& defaults)
{
    // No list names are passed, since lists only matter for reminders.
    const QuickAddParser parser(day.value_or(now), calendar, {});
    EventDraft draft;
    if (const auto parsed = parser.parseEvent(text)) {
        draft.title = parsed->title;
        // "in 2 hours" counts from now to the second: the event starts on the minute.
        draft.start = CalendarHelper::wholeMinute(parsed->start);
        draft.isAllDay = parsed->isAllDay;
        draft.location = parsed->location;
        // The default duration is in seconds, hence the factor: 3600 becomes 3600000 ms. It counts
        // from the rounded start, so the end falls on the same grid.
        draft.end = parsed->end ? CalendarHelper::wholeMinute(*parsed->end)
                                : draft.start.addMSecs(qint64(DraftDefaults::eventDuration(defaults) * 1000));
        return draft;
    }
    // The parser found no event, so the entire text becomes the title and only the start has to be
    // chosen.
    draft.title = text;
    if (!day) {
        draft.start = nextWholeHour(now, calendar);
    } else {
        // 09:00 of the day; a 09:00 a clock change skips is the next time that exists.
        const QDateTime nine(calendar.localDay(*day), QTime(9, 0), calendar.timeZone());
        draft.start = nine.isValid() ? nine.toUTC() : *day;
    }
    draft.end = draft.start.addMSecs(qint64(DraftDefaults::eventDuration(defaults) * 1000));
    return draft;
}

// Fixes the time once, at the start, so the wait for the reminder lists cannot shift what the line
// means.
QCoro::Task<std::optional<ActionOutcome>> create(QuickAddKind kind, QString text, std::optional<QDateTime> day, AppServices& services)
{
    QCoro::Task<std::optional<ActionOutcome>> creating = create(kind, std::move(text), std::move(day), services,
        MinuteClock::defaultClock()->now(), CalendarHelper::current(), UserDefaults::standard());
    std::optional<ActionOutcome> outcome = co_await std::move(creating);
    co_return outcome;
}

// Text, day, time and calendar are taken by value so they live in the coroutine across its
// suspensions. The services and defaults are references and must outlive the returned task.
QCoro::Task<std::optional<ActionOutcome>> create(QuickAddKind kind, QString text, std::optional<QDateTime> day, AppServices& services,
    QDateTime now, CalendarHelper calendar, const UserDefaults& defaults)
{
    std::optional<Action> action;
    QString toastDetail;
    switch (kind) {
    case QuickAddKind::event:
        action = Action::createEvent(DraftDefaults::applying(eventDraft(text, now, day, calendar, defaults), defaults));
        break;
    case QuickAddKind::reminder: {
        auto reminders = services.reminders();
        QCoro::Task<QList<CalendarSummary>> reading = reminders->lists();
        // The lists must arrive before parsing, because the parser recognises a list in the line
        // by its title. An exception from this read is not caught here and reaches whoever awaits
        // create.
        const QList<CalendarSummary> lists = co_await std::move(reading);
        QStringList titles;
        for (const CalendarSummary& list : lists)
            titles << list.title;
        ComposedReminder composed = composeReminder(text, day.value_or(now), titles, calendar);
        ReminderDraft draft;
        draft.title = composed.parsed.title;
        draft.due = composed.due;
        draft.priority = composed.parsed.priority;
        if (composed.parsed.listName) {
            for (const CalendarSummary& list : lists) {
                // Titles are compared without regard to case, and the first match wins when two
                // lists share a title.
                if (list.title.compare(*composed.parsed.listName, Qt::CaseInsensitive) == 0) {
                    draft.listID = list.id;
                    break;
                }
            }
        }
        // Runs before the toast text is built, so the toast reflects the list in the finished
        // draft.
        draft = DraftDefaults::applying(std::move(draft), defaults);
        // The toast says where the reminder went: without a list of its own
        // it goes to the store's default, which the user may not expect.
        std::optional<QString> listID = draft.listID;
        if (!listID) {
            try {
                QCoro::Task<std::optional<QString>> reading = reminders->defaultListID();
                listID = co_await std::move(reading);
            } catch (const ProviderError&) {
                // The toast goes without the list; the action reports its own failure.
            }
        }
        // With no known ID, or one that matches no list, the detail stays empty and the toast
        // names no list.
        for (const CalendarSummary& list : lists) {
            if (listID && list.id == *listID)
                toastDetail = QStringLiteral(" in ") + list.title;
        }
        action = Action::createReminder(std::move(draft));
        break;
    }
    case QuickAddKind::note:
        action = Action::createNote(NoteDraft { NoteDocument::fromPlainText(text), std::nullopt });
        break;
    }
    // Each case above has set the action, which the dereference depends on.
    QCoro::Task<std::optional<ActionOutcome>> performing = services.perform(std::move(*action), std::move(toastDetail));
    std::optional<ActionOutcome> outcome = co_await std::move(performing);
    co_return outcome;
}

QuickAddKind likelyKind(const QString& text, const QStringList& listNames, const QDateTime& now)
{
    return likelyKind(text, listNames, now, CalendarHelper::current());
}

QuickAddKind likelyKind(const QString& text, const QStringList& listNames, const QDateTime& now, const CalendarHelper& calendar)
{
    // A named list outranks a date or time, so such a line is a reminder even if it would also
    // parse as an event. Without list names this parse is skipped.
    if (!listNames.isEmpty() && QuickAddParser(now, calendar, listNames).parseReminder(text).listName)
        return QuickAddKind::reminder;
    // A line that does not parse as an event falls back to a reminder, so note is never suggested.
    return QuickAddParser(now, calendar, {}).parseEvent(text) ? QuickAddKind::event : QuickAddKind::reminder;
}

QuickAddPreview preview(QuickAddKind kind, const QString& text, const QDateTime& now, const std::optional<QDateTime>& day,
    const QStringList& listNames, const CalendarHelper& calendar)
{
    switch (kind) {
    case QuickAddKind::event: {
        // Builds the draft only; nothing is created, and the preview needs no waiting because the
        // caller supplies the list names.
        const EventDraft draft = eventDraft(text, now, day, calendar, UserDefaults::standard());
        const QString dayText = NotchWeek::dayTitle(draft.start, now, calendar);
        return { draft.title,
            draft.isAllDay ? dayText + QStringLiteral(", all day")
                           : dayText + QStringLiteral(" at ") + DateText::shortTime(draft.start, calendar) };
    }
    case QuickAddKind::reminder: {
        const ComposedReminder composed = composeReminder(text, day.value_or(now), listNames, calendar);
        QString detail = QStringLiteral("Due ") + dueDescription(composed.due, now, calendar);
        // Names a list only when the line itself does; the store's default list is not looked up
        // here.
        if (composed.parsed.listName)
            detail += QStringLiteral(" \u00B7 ") + *composed.parsed.listName;
        return { composed.parsed.title, detail };
    }
    case QuickAddKind::note:
        return { firstNonEmptyLine(text), QStringLiteral("New note") };
    }
    return {};
}

QString dueDescription(const ReminderDue& due, const QDateTime& now, const CalendarHelper& calendar)
{
    // Lowercases the two relative titles because they follow "Due " in the preview; other titles
    // keep their form.
    const auto dayText = [&](const QDateTime& date) {
        const QString title = NotchWeek::dayTitle(date, now, calendar);
        if (title == u"Today")
            return QStringLiteral("today");
        if (title == u"Tomorrow")
            return QStringLiteral("tomorrow");
        return title;
    };
    // A date-only due gets no time of day. If the calendar cannot build the date, now stands in
    // for it.
    if (const auto* day = due.asDate())
        return dayText(calendar.date(day->year, day->month, day->day).value_or(now));
    // The due is either a date or an instant, so after the return above the instant must be
    // present.
    const QDateTime& instant = *due.asDateTime();
    return dayText(instant) + QStringLiteral(" at ") + DateText::shortTime(instant, calendar);
}

} // namespace vantle::QuickAddComposer
