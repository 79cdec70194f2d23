/*
 * Ties each preset to its seconds and its menu text, and finds a preset from seconds by scanning
 * the shared list, so a new preset needs an entry in the list and in both switches.
 */
#include "FeatureUI/EditorKit/DurationPreset.h"

namespace vantle {

const QList<DurationPreset>& allDurationPresets()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<DurationPreset> all { DurationPreset::fifteenMinutes, DurationPreset::thirtyMinutes,
        DurationPreset::fortyFiveMinutes, DurationPreset::oneHour, DurationPreset::ninetyMinutes, DurationPreset::twoHours };
    return all;
}

double rawValue(DurationPreset preset)
{
    switch (preset) {
    case DurationPreset::fifteenMinutes:
        return 900;
    case DurationPreset::thirtyMinutes:
        return 1800;
    case DurationPreset::fortyFiveMinutes:
        return 2700;
    case DurationPreset::oneHour:
        return 3600;
    case DurationPreset::ninetyMinutes:
        return 5400;
    case DurationPreset::twoHours:
        return 7200;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

std::optional<DurationPreset> durationPreset(double seconds)
{
    for (const DurationPreset preset : allDurationPresets()) {
        // Exact comparison works because these whole numbers have exact double values: 5400 finds
        // ninetyMinutes, 5401 finds nothing.
        if (rawValue(preset) == seconds)
            return preset;
    }
    return std::nullopt;
}

QString title(DurationPreset preset)
{
    switch (preset) {
    case DurationPreset::fifteenMinutes:
        return QStringLiteral("15 min");
    case DurationPreset::thirtyMinutes:
        return QStringLiteral("30 min");
    case DurationPreset::fortyFiveMinutes:
        return QStringLiteral("45 min");
    case DurationPreset::oneHour:
        return QStringLiteral("1 hour");
    case DurationPreset::ninetyMinutes:
        return QStringLiteral("90 min");
    case DurationPreset::twoHours:
        return QStringLiteral("2 hours");
    }
    return {};
}

} // namespace vantle
