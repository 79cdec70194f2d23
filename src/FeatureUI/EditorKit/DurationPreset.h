#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// The preset lengths of an event, in the order the duration menu lists them.
enum class DurationPreset { fifteenMinutes, thirtyMinutes, fortyFiveMinutes, oneHour, ninetyMinutes, twoHours };

[[nodiscard]] const QList<DurationPreset>& allDurationPresets();
// Seconds; also the preset's identity.
[[nodiscard]] double rawValue(DurationPreset preset);
// The preset of exactly these seconds, else none.
[[nodiscard]] std::optional<DurationPreset> durationPreset(double seconds);
// A fixed text per preset ("15 min", "1 hour"), not formatted from the number.
[[nodiscard]] QString title(DurationPreset preset);

} // namespace vantle
