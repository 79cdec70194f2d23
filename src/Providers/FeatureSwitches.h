#pragma once

#include "Providers/FeatureSwitch.h"

#include <QSet>

#include <mutex>

namespace vantle {

// The provider features that are switched off; a feature not in the set is on.
// Readers ask at the moment they would use a feature (never cache the
// answer), so the set may be replaced at any time from any thread. The remote
// configuration is its only writer, through shared().
class FeatureSwitches
{
public:
    explicit FeatureSwitches(QSet<FeatureSwitch> switchedOff);
    FeatureSwitches(const FeatureSwitches&) = delete;
    FeatureSwitches& operator=(const FeatureSwitches&) = delete;

    // The process-wide instance; starts with every feature on.
    static FeatureSwitches& shared();

    [[nodiscard]] bool isOn(FeatureSwitch featureSwitch) const;
    // Replaces the whole set; returns whether it differed from the current one.
    bool setSwitchedOff(QSet<FeatureSwitch> switchedOff);

private:
    mutable std::mutex m_mutex;
    QSet<FeatureSwitch> m_switchedOff;
};

} // namespace vantle
