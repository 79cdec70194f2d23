/*
 * Holds no formulas of its own: each call forwards to the FocusDialModel function of the same
 * name, so a rule is changed there.
 */
#include "FeatureUI/Focus/FocusDialRules.h"

#include "FeatureUI/Focus/FocusDialModel.h"

namespace vantle {

QString FocusDialRules::format(double seconds) const
{
    return FocusDialModel::format(seconds);
}

double FocusDialRules::diameterFor(double width, double height, bool showsControls) const
{
    return FocusDialModel::diameterFor(width, height, showsControls);
}

QList<int> FocusDialRules::presets() const
{
    return FocusDialModel::presets();
}

} // namespace vantle

#include "moc_FocusDialRules.cpp"
