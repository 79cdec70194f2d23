#pragma once

#include "FeatureUI/Services/UsageEvent.h"

#include <functional>

namespace vantle {

class UserDefaults;

// The one gate usage events pass on their way to the reporting service: an
// event goes out only while reporting is collecting and the user shares usage
// statistics ("privacy.sharesUsageStatistics"); otherwise it is dropped.
// Without a reporting configuration nothing ever collects.
class UsageGate
{
public:
    using Sink = std::function<void(const UsageEvent&)>;

    explicit UsageGate(UserDefaults& defaults);

    [[nodiscard]] bool isCollecting() const { return m_collecting; }
    // Reporting is configured and started: events may go to `sink`.
    void startCollecting(Sink sink);

    void log(const UsageEvent& event) const;

private:
    UserDefaults& m_defaults;
    bool m_collecting = false;
    Sink m_sink;
};

} // namespace vantle
