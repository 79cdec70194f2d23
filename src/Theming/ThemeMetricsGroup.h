#pragma once

#include "Theming/ThemeDocument.h"
#include "Theming/ThemeGroup.h"

namespace vantle {

// Theme.metrics: the density-scaled metrics, with spacing by step.
class ThemeMetricsGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ThemeMetricsGroup(QObject* parent = nullptr)
        : ThemeGroup(this, parent)
    { }

    void setMetrics(const ThemeDocument::Metrics& metrics);
    // The spacing of a step (clamped into the theme's scale).
    Q_INVOKABLE double space(int step) const { return m_metrics.space(step); }

private:
    ThemeDocument::Metrics m_metrics;
};

} // namespace vantle
