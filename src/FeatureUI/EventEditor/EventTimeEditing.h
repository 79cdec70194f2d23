#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/EventDraft.h"
#include "FeatureUI/EditorKit/DurationPreset.h"

#include <QString>

#include <optional>

namespace vantle {

// The editor's rules for when an event happens: the day steps, the date
// picked, the start and end times, the end's day steps, and the length: the
// duration pill's text, which preset is current, and the writes of a preset
// and of the all-day switch. Pure functions of the draft; days are those of
// `calendar`, the user's, never the event's own zone. Whenever the start
// moves the end keeps the event's length, at least 60 s.
namespace EventTimeEditing {

// "All day", "0 min", "45 min", "1 hour", "1 hr 30 min", "1 day 5 min":
// whole minutes, halves rounded away from zero; the words are fixed.
[[nodiscard]] QString durationTitle(const EventDraft& draft);
// The preset within 1 s of the draft's length; none while all-day.
[[nodiscard]] std::optional<DurationPreset> currentPreset(const EventDraft& draft);
// Timed, ending the preset's length after the unchanged start.
[[nodiscard]] EventDraft applyingPreset(EventDraft draft, DurationPreset preset);
// Flips the all-day flag; start and end keep their instants both ways.
[[nodiscard]] EventDraft togglingAllDay(EventDraft draft);

// Both ends moved by whole calendar days, wall-clock times kept; none when a
// day cannot be added.
[[nodiscard]] std::optional<EventDraft> shiftingEvent(EventDraft draft, qint64 days, const CalendarHelper& calendar);
// `date`'s day at the hour and minute of `time`, second 0 (a skipped time
// gives the first after the gap); `date` itself when none results.
[[nodiscard]] QDateTime combinedDate(const QDateTime& date, const QDateTime& time, const CalendarHelper& calendar);
// The start moved to the picked day at its old hour and minute. A timed
// event keeps its length (at least 60 s); an all-day event's end moves by
// the same calendar days, so it still ends on the day it ended relative to
// its start whatever clock change lies between.
[[nodiscard]] EventDraft settingStartDate(EventDraft draft, const QDateTime& day, const CalendarHelper& calendar);
// A new start; the end follows at the old length, at least 60 s.
[[nodiscard]] EventDraft settingStartTime(EventDraft draft, const QDateTime& time);
// A new end, unclamped: validation reports one at or before the start.
[[nodiscard]] EventDraft settingEndTime(EventDraft draft, const QDateTime& time);
// Only the end moved by whole days; none when no day results or the end
// would not lie after the start.
[[nodiscard]] std::optional<EventDraft> steppingEnd(EventDraft draft, qint64 days, const CalendarHelper& calendar);

} // namespace EventTimeEditing

} // namespace vantle
