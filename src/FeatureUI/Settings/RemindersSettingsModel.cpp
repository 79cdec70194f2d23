/*
 * Backs the Reminders settings page: its preferences are read from and written to the defaults on
 * each call, with no copy kept here, while the lists and the access state come from a
 * ProviderListAccess that the model owns. appear() and grantAccess() start its asynchronous work,
 * and the outcome arrives through accessChanged. The reset methods write fixed values through the
 * same keys as the setters.
 */
#include "FeatureUI/Settings/RemindersSettingsModel.h"

#include "FeatureUI/Reminders/ListStripReorder.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/DefaultsKey.h"

#include <QVariantMap>

namespace vantle {

namespace {

ProviderListSource installedLists()
{
    // Without services the source is empty, and refresh() then returns at once, leaving the access
    // state at notDetermined.
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    return services ? ProviderListSource::reminderLists(services->reminders()) : ProviderListSource {};
}

QStringList reminderKeys()
{
    using namespace PreferenceKey;
    // The names of the same four keys that the getters and setters below use, handed to the base
    // class.
    return { remindersDefaultListID.name, remindersShowCompleted.name, remindersPlaysCompletionSound.name, remindersListsLayout.name };
}

} // namespace

RemindersSettingsModel::RemindersSettingsModel(QObject* parent)
    : RemindersSettingsModel(SettingsEnvironment::instance()->defaults(), installedLists(), parent)
{ }

RemindersSettingsModel::RemindersSettingsModel(UserDefaults& defaults, ProviderListSource source, QObject* parent)
    : SettingsPreferenceModel(defaults, reminderKeys(), parent)
    , m_access(new ProviderListAccess(std::move(source), this))
{
    // m_access is a child of this model, so it is destroyed with it.
    connect(m_access, &ProviderListAccess::changed, this, &RemindersSettingsModel::accessChanged);
}

QString RemindersSettingsModel::defaultListID() const
{
    return readDefault(defaults(), PreferenceKey::remindersDefaultListID);
}

void RemindersSettingsModel::setDefaultListID(const QString& id)
{
    writeDefault(defaults(), PreferenceKey::remindersDefaultListID, id);
}

bool RemindersSettingsModel::showCompleted() const
{
    return readDefault(defaults(), PreferenceKey::remindersShowCompleted);
}

void RemindersSettingsModel::setShowCompleted(bool on)
{
    writeDefault(defaults(), PreferenceKey::remindersShowCompleted, on);
}

bool RemindersSettingsModel::playsCompletionSound() const
{
    return readDefault(defaults(), PreferenceKey::remindersPlaysCompletionSound);
}

void RemindersSettingsModel::setPlaysCompletionSound(bool on)
{
    writeDefault(defaults(), PreferenceKey::remindersPlaysCompletionSound, on);
}

QString RemindersSettingsModel::listsLayout() const
{
    // The stored text goes through the enum and back, so the page gets the raw value of a layout
    // and not whatever text was stored.
    return rawValue(listsLayoutFromRawValue(readDefault(defaults(), PreferenceKey::remindersListsLayout)));
}

void RemindersSettingsModel::setListsLayout(const QString& raw)
{
    // Stored without a check; the getter above does the mapping.
    writeDefault(defaults(), PreferenceKey::remindersListsLayout, raw);
}

QVariantList RemindersSettingsModel::listsLayoutOptions()
{
    // The values come from rawValue(), as in listsLayout(), so the current layout can be matched
    // to its entry.
    return {
        QVariantMap {
            { QStringLiteral("value"), rawValue(RemindersListsLayout::sidebar) }, { QStringLiteral("title"), QStringLiteral("Sidebar") } },
        QVariantMap {
            { QStringLiteral("value"), rawValue(RemindersListsLayout::row) }, { QStringLiteral("title"), QStringLiteral("Row") } },
    };
}

void RemindersSettingsModel::appear()
{
    // The dropped task runs on by itself; its results come as changed().
    static_cast<void>(m_access->refresh());
}

void RemindersSettingsModel::grantAccess()
{
    static_cast<void>(m_access->requestAccess());
}

void RemindersSettingsModel::resetNewReminders()
{
    // The empty ID is the value of the "System Default" entry in ProviderListAccess::options().
    writeDefault(defaults(), PreferenceKey::remindersDefaultListID, QString());
}

void RemindersSettingsModel::resetBehavior()
{
    // The values are written out, not removed, so these literals decide what a reset gives,
    // whatever defaults the keys carry.
    writeDefault(defaults(), PreferenceKey::remindersShowCompleted, true);
    writeDefault(defaults(), PreferenceKey::remindersPlaysCompletionSound, true);
    writeDefault(defaults(), PreferenceKey::remindersListsLayout, rawValue(RemindersListsLayout::sidebar));
}

} // namespace vantle

#include "moc_RemindersSettingsModel.cpp"
