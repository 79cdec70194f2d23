/*
 * Turns the stored list of hidden sections into a set, answers which pages to show, and turns the
 * set back into text. stored() reads both preferences and hands them to the parsing constructor;
 * setEnabled() then edits the set in memory only. primary() and smartViews() filter the fixed
 * lists through shows(), so the sidebar order does not depend on the set.
 */
#include "FeatureUI/Services/SidebarVisibility.h"

#include "FeatureUI/Services/PreferenceKey.h"

#include <algorithm>

namespace vantle {

SidebarVisibility::SidebarVisibility(const QString& hiddenRawValue, bool showsSmartViews)
    : showsSmartViews(showsSmartViews)
{
    // "notes,,trash" gives notes and trash; a repeated name collapses in the set.
    for (const QString& piece : hiddenRawValue.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const auto section = fromRawValue<SidebarSection>(QStringView(piece)))
            hidden.insert(*section);
    }
    hidden.remove(SidebarSection::home);
    hidden.remove(SidebarSection::settings);
}

SidebarVisibility SidebarVisibility::stored(const UserDefaults& defaults)
{
    return { readDefault(defaults, PreferenceKey::sidebarHiddenSections), readDefault(defaults, PreferenceKey::sidebarShowsSmartViews) };
}

QString SidebarVisibility::hiddenRawValue() const
{
    QStringList names;
    for (SidebarSection section : hidden)
        names << rawValue(section);
    // A QSet iterates in no fixed order; sorting makes equal sets give equal text, here
    // "notes,trash".
    std::sort(names.begin(), names.end());
    return names.join(QLatin1Char(','));
}

QList<SidebarSection> SidebarVisibility::primary() const
{
    QList<SidebarSection> result;
    for (SidebarSection section : sidebarsection::primary()) {
        if (shows(section))
            result << section;
    }
    return result;
}

QList<SidebarSection> SidebarVisibility::smartViews() const
{
    QList<SidebarSection> result;
    for (SidebarSection section : sidebarsection::smartViews()) {
        if (shows(section))
            result << section;
    }
    return result;
}

const QList<SidebarSection>& SidebarVisibility::configurablePrimary()
{
    static const QList<SidebarSection> list = sidebarsection::primary().mid(1);
    return list;
}

void SidebarVisibility::setEnabled(SidebarSection section, bool enabled)
{
    if (section == SidebarSection::home || section == SidebarSection::settings)
        return;
    if (enabled)
        hidden.remove(section);
    else
        hidden.insert(section);
}

bool SidebarVisibility::shows(SidebarSection section) const
{
    switch (section) {
    case SidebarSection::home:
    case SidebarSection::settings:
        return true;
    case SidebarSection::linkedItems:
    case SidebarSection::recentlyEdited:
    case SidebarSection::trash:
        // The group switch leaves the set alone, so each single choice is back when the group is
        // shown again.
        return showsSmartViews && !hidden.contains(section);
    default:
        return !hidden.contains(section);
    }
}

} // namespace vantle
