/*
 * Derives what the event inspector displays from a CalendarEvent, a moment and a calendar. The
 * chip rests on three functions that must agree: relativeLabel picks the text, isUrgent the hue,
 * and nextChange repeats their branches to say when either has to be worked out again. A new
 * threshold or wording in one therefore needs its counterpart in nextChange, or the chip goes
 * stale. Zones go through eventCalendar; dateText does not call it and formats in whichever
 * calendar it is handed.
 */
#include "FeatureUI/EventInspector/EventInspectorText.h"

#include "FeatureUI/EventEditor/EventAlarmRules.h"
#include "FeatureUI/EventEditor/EventRepeatRules.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Agenda/VideoLinkDetector.h"
#include "FeatureUI/Design/ParticipantLook.h"
#include "FeatureUI/Services/LinkSafety.h"

#include <algorithm>

namespace vantle::EventInspectorText {

namespace {

// Shared by isUrgent and nextChange, so the hue turns at the very instant nextChange reports.
constexpr qint64 kUrgentSeconds = 3600;

} // namespace

QString relativeLabel(const CalendarEvent& event, const QDateTime& now, const CalendarHelper& calendar)
{
    // Tested before the start, so an event whose start and end both equal `now` reads "Ended", not
    // "Now".
    if (event.end <= now)
        return QStringLiteral("Ended");
    if (event.start <= now)
        return QStringLiteral("Now");
    if (calendar.isSameDay(event.start, now)) {
        const qint64 minutes = EventTiming::minutesUntil(event.start, now);
        // Hours are cut, not rounded: 60 to 119 minutes give "In 1 hr", 120 to 179 give "In 2
        // hrs".
        if (minutes > 59) {
            const qint64 hours = minutes / 60;
            return QStringLiteral("In %1 hr%2").arg(hours).arg(minutes < 120 ? QString() : QStringLiteral("s"));
        }
        return QStringLiteral("In %1 minutes").arg(minutes);
    }
    return DateText::format(event.start, DateText::Skeleton::monthDay, calendar);
}

bool isUrgent(const CalendarEvent& event, const QDateTime& now)
{
    // Compared in milliseconds because whole seconds would drop the fraction and count 3600.4 s as
    // within the hour.
    if (event.start > now)
        return now.msecsTo(event.start) <= kUrgentSeconds * 1000;
    return event.end > now;
}

std::optional<QDateTime> nextChange(const CalendarEvent& event, const QDateTime& now, const CalendarHelper& calendar)
{
    if (event.end <= now)
        return std::nullopt;
    if (event.start <= now)
        return event.end;
    // With a start at 10:00:00 and `now` at 9:34:30 the count is 26, so the next minute step is 25
    // minutes before the start, 9:35:00.
    const qint64 ahead = now.msecsTo(event.start);
    // Counting down: the rounded-up minute count drops at each whole minute
    // before the start, the last step being the start itself.
    const QDateTime nextMinute = event.start.addSecs(-60 * (EventTiming::minutesUntil(event.start, now) - 1));
    if (calendar.isSameDay(event.start, now))
        return nextMinute;
    // A later day: the date stays until midnight, the hue until an hour before.
    const QDateTime midnight = calendar.startOfDay(calendar.addingDays(1, now).value_or(now.addDays(1)));
    // The hue can turn before the date does: at 23:00 with a start at 00:30, the result is 23:30,
    // not midnight. At exactly an hour ahead the chip is already urgent, which leaves only
    // midnight.
    if (ahead > kUrgentSeconds * 1000)
        return std::min(midnight, event.start.addSecs(-kUrgentSeconds));
    return midnight;
}

QString durationSuffix(const CalendarEvent& event)
{
    if (event.isAllDay)
        return {};
    const qint64 minutes = event.start.secsTo(event.end) / 60;
    if (minutes <= 0)
        return {};
    // Only whole hours use the hour form: 120 minutes give " (2 hr)", 90 give " (90 min)".
    if (minutes % 60 == 0)
        return QStringLiteral(" (%1 hr)").arg(minutes / 60);
    return QStringLiteral(" (%1 min)").arg(minutes);
}

CalendarHelper eventCalendar(const CalendarEvent& event, const CalendarHelper& calendar)
{
    // An all-day event stays in the user's calendar even when it carries a zone identifier.
    if (event.isAllDay || !event.timeZoneIdentifier)
        return calendar;
    return calendar.inZone(*event.timeZoneIdentifier);
}

QString repeatText(const CalendarEvent& event)
{
    return event.recurrence ? EventRepeatRules::summary(event.recurrence) : QString();
}

QString alertText(const CalendarEvent& event, const CalendarHelper& calendar)
{
    QStringList labels;
    for (const Alarm& alarm : event.alarms)
        labels << EventAlarmRules::label(alarm, calendar);
    return labels.join(QStringLiteral(", "));
}

QString zoneText(const CalendarEvent& event, const QDateTime& now, const CalendarHelper& calendar)
{
    const CalendarHelper own = eventCalendar(event, calendar);
    // Compares the resulting zones rather than testing for an identifier, so an event pinned to
    // the user's own zone shows no zone row.
    if (own.timeZone() == calendar.timeZone())
        return {};
    return DateText::zoneTitle(QString::fromUtf8(own.timeZone().id()), now);
}

QString dateText(const CalendarEvent& event, const CalendarHelper& calendar)
{
    return DateText::format(event.start, u"EEEEMMMdy", calendar);
}

QStringList attendeeNames(const CalendarEvent& event)
{
    QStringList names;
    for (const Participant& attendee : event.attendees) {
        if (attendee.name)
            names.append(*attendee.name);
        else if (attendee.email)
            names.append(*attendee.email);
    }
    return names;
}

QString participantLabel(const Participant& participant, bool isOrganizer)
{
    QString label = ParticipantLook::displayName(participant) + QStringLiteral(", ") + ParticipantLook::statusWord(participant.status);
    if (isOrganizer)
        label += QStringLiteral(", organizer");
    return label;
}

bool webAddressIsLink(const QUrl& url)
{
    return LinkSafety::isAllowed(url, LinkSafety::Context::content);
}

std::optional<QUrl> joinLink(const CalendarEvent& event, const JoinRule::SchemeHandled& handled)
{
    // Detection looks at the URL, location and notes; JoinRule then decides whether what was found
    // is offered.
    return JoinRule::offered(VideoLinkDetector::joinLink(event.url, event.location, event.notes), handled);
}

} // namespace vantle::EventInspectorText
