/*
 * Keeps the home page's range in one user default, read afresh on each call and written as the raw
 * value of a HomeRange case, which is also the value each option carries.
 */
#include "FeatureUI/Settings/HomeSettingsModel.h"

#include "FeatureUI/Services/HomeRange.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/DefaultsKey.h"

#include <QVariantMap>

namespace vantle {

HomeSettingsModel::HomeSettingsModel(QObject* parent)
    : HomeSettingsModel(SettingsEnvironment::instance()->defaults(), parent)
{ }

HomeSettingsModel::HomeSettingsModel(UserDefaults& defaults, QObject* parent)
    : SettingsPreferenceModel(defaults, { PreferenceKey::homeRange.name }, parent)
{ }

QString HomeSettingsModel::range() const
{
    return readDefault(defaults(), PreferenceKey::homeRange);
}

void HomeSettingsModel::setRange(const QString& raw)
{
    // A text naming no range is dropped and the stored one stays.
    if (HomeRangeInfo::fromRawValue(raw))
        writeDefault(defaults(), PreferenceKey::homeRange, raw);
}

QVariantList HomeSettingsModel::rangeOptions()
{
    QVariantList options;
    for (const HomeRange range : allCases<HomeRange>())
        options << QVariantMap { { QStringLiteral("value"), rawValue(range) }, { QStringLiteral("title"), HomeRangeInfo::title(range) } };
    return options;
}

void HomeSettingsModel::reset()
{
    // Stores the day range explicitly; the key is not removed.
    writeDefault(defaults(), PreferenceKey::homeRange, rawValue(HomeRange::day));
}

} // namespace vantle

#include "moc_HomeSettingsModel.cpp"
