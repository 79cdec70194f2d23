/*
 * Forwards usage events to a sink, reading the sharing preference anew for each event while
 * collecting.
 */
#include "App/UsageGate.h"

#include "FeatureUI/Services/PreferenceKey.h"

namespace vantle {

UsageGate::UsageGate(UserDefaults& defaults)
    : m_defaults(defaults)
{ }

void UsageGate::startCollecting(Sink sink)
{
    m_sink = std::move(sink);
    // An empty sink turns collecting off, so log() never calls an empty function.
    m_collecting = bool(m_sink);
}

void UsageGate::log(const UsageEvent& event) const
{
    if (!m_collecting || !readDefault(m_defaults, PreferenceKey::sharesUsageStatistics))
        return;
    m_sink(event);
}

} // namespace vantle
