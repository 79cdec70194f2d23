#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Participant.h"
#include "FeatureUI/Agenda/JoinRule.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace vantle {

// The texts and rules of the event inspector's content. Pure: "now" and the
// calendar (zone and locale) are handed in.
namespace EventInspectorText {

// The header chip: "Ended", "Now", "In 25 minutes", "In 2 hrs" today, else
// the start's month and day ("Dec 17"). All-day events use their instants.
[[nodiscard]] QString relativeLabel(const CalendarEvent& event, const QDateTime& now, const CalendarHelper& calendar);
// Whether the chip is red: the start is at most an hour ahead (3600 s
// counts), or the event is under way.
[[nodiscard]] bool isUrgent(const CalendarEvent& event, const QDateTime& now);
// The next instant after `now` at which the chip's text or hue can change:
// a whole minute before the start, the start, the end or midnight; none
// once the event has ended.
[[nodiscard]] std::optional<QDateTime> nextChange(const CalendarEvent& event, const QDateTime& now, const CalendarHelper& calendar);

// What follows the time range: " (45 min)", " (2 hr)"; empty for all-day
// events and for less than a whole minute.
[[nodiscard]] QString durationSuffix(const CalendarEvent& event);
// The calendar the event's date and time read in: the user's, on the
// clock of the zone a timed event is pinned to when the system knows it.
[[nodiscard]] CalendarHelper eventCalendar(const CalendarEvent& event, const CalendarHelper& calendar);
// That zone named as the editor names it ("America/New York (GMT-5)", the
// offset at `now`); empty when the event reads in the user's own zone.
[[nodiscard]] QString zoneText(const CalendarEvent& event, const QDateTime& now, const CalendarHelper& calendar);
// How the event repeats, as the editor's repeat row says it ("Weekly",
// "Every 2 weeks"); empty for an event that does not repeat.
[[nodiscard]] QString repeatText(const CalendarEvent& event);
// The alerts, each as the editor words it, in their stored order and joined
// by ", "; empty for an event without alerts.
[[nodiscard]] QString alertText(const CalendarEvent& event, const CalendarHelper& calendar);
// The start's date: full weekday, abbreviated month, day and year.
[[nodiscard]] QString dateText(const CalendarEvent& event, const CalendarHelper& calendar);

// The avatar stack's names: each attendee's name (an empty one too), else
// its e-mail; one with neither is left out, as is the organizer.
[[nodiscard]] QStringList attendeeNames(const CalendarEvent& event);
// The participant row as one accessibility element: "Ada, accepted" and
// ", organizer" after the organizer's.
[[nodiscard]] QString participantLabel(const Participant& participant, bool isOrganizer);

// The web-address row is a link only for the content schemes (http, https,
// mailto in any case); anything else is plain text.
[[nodiscard]] bool webAddressIsLink(const QUrl& url);
// The join button's link: the detected meeting link when joining it is
// allowed and, for the facetime schemes, something on this desktop handles it.
[[nodiscard]] std::optional<QUrl> joinLink(const CalendarEvent& event, const JoinRule::SchemeHandled& handled);

} // namespace EventInspectorText

} // namespace vantle
