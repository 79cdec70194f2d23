/*
 * Converts feature switches to and from their text names and lists them, with all three functions
 * reading one table.
 */
#include "Providers/FeatureSwitch.h"

#include <array>
#include <utility>

namespace vantle {

namespace {

// A new enumerator needs a row here and a larger array size; without a row it has no name and is
// missing from the list. Row order is the order of allFeatureSwitches().
constexpr std::array<std::pair<FeatureSwitch, const char*>, 4> kRawValues { {
    { FeatureSwitch::notesNativeWrites, "notes_native_writes" },
    { FeatureSwitch::notesStoreReads, "notes_store_reads" },
    { FeatureSwitch::remindersReminderKit, "reminders_reminderkit" },
    { FeatureSwitch::remindersStoreReads, "reminders_store_reads" },
} };

} // namespace

QString toRawValue(FeatureSwitch featureSwitch)
{
    for (const auto& [value, raw] : kRawValues) {
        if (value == featureSwitch)
            return QString::fromLatin1(raw);
    }
    // Reached for a value without a row, which yields a null string.
    return {};
}

std::optional<FeatureSwitch> featureSwitchFromRawValue(const QString& rawValue)
{
    for (const auto& [value, raw] : kRawValues) {
        if (rawValue == QLatin1String(raw))
            return value;
    }
    return std::nullopt;
}

QList<FeatureSwitch> allFeatureSwitches()
{
    QList<FeatureSwitch> cases;
    for (const auto& [value, raw] : kRawValues)
        cases.append(value);
    return cases;
}

} // namespace vantle
