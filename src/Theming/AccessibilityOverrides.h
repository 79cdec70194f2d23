#pragma once

#include <QHashFunctions>

namespace vantle {

// The desktop's accessibility display flags that change the tokens.
struct AccessibilityOverrides {
    bool reduceMotion = false;
    bool increaseContrast = false;
    bool reduceTransparency = false;

    [[nodiscard]] static constexpr AccessibilityOverrides none() { return {}; }
    bool operator==(const AccessibilityOverrides&) const = default;
};

[[nodiscard]] inline size_t qHash(const AccessibilityOverrides& a, size_t seed = 0) noexcept
{
    return qHashMulti(seed, a.reduceMotion, a.increaseContrast, a.reduceTransparency);
}

} // namespace vantle
