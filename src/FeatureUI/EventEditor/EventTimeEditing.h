#pragma once

#include "CoreModels/EventDraft.h"
#include "FeatureUI/EditorKit/DurationPreset.h"

#include <QString>

#include <optional>

namespace vantle {

// The editor's rules for the length of an event: the duration pill's text,
// which preset is current, and the writes of a preset and of the all-day
// switch. Pure functions of the draft; the start never moves here.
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

} // namespace EventTimeEditing

} // namespace vantle
