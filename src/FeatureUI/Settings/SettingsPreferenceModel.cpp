/*
 * Narrows the defaults' change signal to the keys given at construction; the defaults are held by
 * reference and must outlive every use of the model.
 */
#include "FeatureUI/Settings/SettingsPreferenceModel.h"

#include "Platform/UserDefaults.h"

namespace vantle {

SettingsPreferenceModel::SettingsPreferenceModel(UserDefaults& defaults, const QStringList& keys, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_keys(keys.begin(), keys.end())
{
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (m_keys.contains(key))
            emit preferencesChanged();
    });
}

} // namespace vantle

#include "moc_SettingsPreferenceModel.cpp"
