/*
 * Turns the stored sidebar preferences into rows and switch states for the page and writes the
 * user's changes back. Rows are fixed and carry a section's raw value, which is the key into
 * enabledSections() and the argument setEnabled() takes. Nothing is cached: a write reaches the
 * page again through the change signal of the base class.
 */
#include "FeatureUI/Settings/SidebarSettingsModel.h"

#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/SidebarVisibility.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/DefaultsKey.h"

namespace vantle {

SidebarSettingsModel::SidebarSettingsModel(QObject* parent)
    : SidebarSettingsModel(SettingsEnvironment::instance()->defaults(), parent)
{ }

SidebarSettingsModel::SidebarSettingsModel(UserDefaults& defaults, QObject* parent)
    : SettingsPreferenceModel(defaults, { PreferenceKey::sidebarHiddenSections.name, PreferenceKey::sidebarShowsSmartViews.name }, parent)
{ }

namespace {

QVariantList rowsOf(const QList<SidebarSection>& sections, bool isSmartView)
{
    QVariantList rows;
    for (const SidebarSection section : sections) {
        rows << QVariantMap { { QStringLiteral("section"), rawValue(section) }, { QStringLiteral("title"), sidebarsection::title(section) },
            { QStringLiteral("isSmartView"), isSmartView } };
    }
    return rows;
}

} // namespace

QVariantList SidebarSettingsModel::pageRows()
{
    return rowsOf(SidebarVisibility::configurablePrimary(), false);
}

QVariantList SidebarSettingsModel::smartViewRows()
{
    return rowsOf(sidebarsection::smartViews(), true);
}

QVariantMap SidebarSettingsModel::enabledSections() const
{
    const SidebarVisibility visibility = SidebarVisibility::stored(defaults());
    QVariantMap enabled;
    // Covers every section, also those without a row, so a lookup by any valid raw value finds an
    // entry.
    for (const SidebarSection section : allCases<SidebarSection>())
        enabled.insert(rawValue(section), visibility.isEnabled(section));
    return enabled;
}

bool SidebarSettingsModel::showsSmartViews() const
{
    return readDefault(defaults(), PreferenceKey::sidebarShowsSmartViews);
}

void SidebarSettingsModel::setShowsSmartViews(bool on)
{
    writeDefault(defaults(), PreferenceKey::sidebarShowsSmartViews, on);
}

void SidebarSettingsModel::setEnabled(const QString& section, bool on)
{
    const std::optional<SidebarSection> known = fromRawValue<SidebarSection>(section);
    // A text that names no section leaves the stored list untouched.
    if (!known)
        return;
    // The stored list is read again before the change because the whole list is written back;
    // starting from an empty one would lose the other hidden sections.
    SidebarVisibility visibility = SidebarVisibility::stored(defaults());
    visibility.setEnabled(*known, on);
    writeDefault(defaults(), PreferenceKey::sidebarHiddenSections, visibility.hiddenRawValue());
}

void SidebarSettingsModel::reset()
{
    writeDefault(defaults(), PreferenceKey::sidebarHiddenSections, QString());
    writeDefault(defaults(), PreferenceKey::sidebarShowsSmartViews, true);
}

} // namespace vantle

#include "moc_SidebarSettingsModel.cpp"
