#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// A provider feature that rests on another application's private framework or
// database and can be switched off remotely. The raw values are the names in
// the remote configuration and in the stored switched-off set.
enum class FeatureSwitch {
    notesNativeWrites,
    notesStoreReads,
    remindersReminderKit,
    remindersStoreReads,
};

[[nodiscard]] QString toRawValue(FeatureSwitch featureSwitch);
// Exactly the four raw values (case-sensitive, untrimmed); nullopt otherwise.
[[nodiscard]] std::optional<FeatureSwitch> featureSwitchFromRawValue(const QString& rawValue);
// Every case, in declaration order.
[[nodiscard]] QList<FeatureSwitch> allFeatureSwitches();

[[nodiscard]] inline size_t qHash(FeatureSwitch featureSwitch, size_t seed = 0) noexcept
{
    return static_cast<size_t>(featureSwitch) ^ (seed * 0x9E3779B97F4A7C15ULL);
}

} // namespace vantle
