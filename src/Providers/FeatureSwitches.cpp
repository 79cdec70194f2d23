/*
 * Answers whether a feature is on and replaces the switched-off set, with a mutex guarding both.
 */
#include "Providers/FeatureSwitches.h"

namespace vantle {

FeatureSwitches::FeatureSwitches(QSet<FeatureSwitch> switchedOff)
    : m_switchedOff(std::move(switchedOff))
{ }

FeatureSwitches& FeatureSwitches::shared()
{
    // C++ initialises a local static once, even when several threads arrive together.
    static FeatureSwitches instance { QSet<FeatureSwitch>() };
    return instance;
}

bool FeatureSwitches::isOn(FeatureSwitch featureSwitch) const
{
    std::lock_guard guard(m_mutex);
    return !m_switchedOff.contains(featureSwitch);
}

bool FeatureSwitches::setSwitchedOff(QSet<FeatureSwitch> switchedOff)
{
    std::lock_guard guard(m_mutex);
    // Compared and replaced under one lock, so the answer matches the set replaced.
    if (switchedOff == m_switchedOff)
        return false;
    m_switchedOff = std::move(switchedOff);
    return true;
}

} // namespace vantle
