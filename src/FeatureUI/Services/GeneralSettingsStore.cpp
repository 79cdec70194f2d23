/*
 * Keeps the General switches in memory, backed by the defaults for the two icons and by the login
 * item for starting at login. The icon setters change the field, notify, then store. The login
 * switch moves first and is turned back if the login item refuses.
 */
#include "FeatureUI/Services/GeneralSettingsStore.h"

#include "Platform/Autostart/LoginItemService.h"
#include "Platform/DefaultsKey.h"

namespace vantle {

namespace {
const DefaultsKey<bool> kShowDockIcon { QStringLiteral("general.showDockIcon"), true };
const DefaultsKey<bool> kShowMenuBarIcon { QStringLiteral("general.showMenuBarIcon"), true };
} // namespace

GeneralSettingsStore::GeneralSettingsStore(UserDefaults& defaults, std::shared_ptr<LoginItemService> loginItem, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_loginItem(std::move(loginItem))
{
    // Registered before the reads below, so both icons start out shown when nothing is stored.
    m_defaults.registerDefaults({ { kShowDockIcon.name.toStdString(), true }, { kShowMenuBarIcon.name.toStdString(), true } });
    m_showDockIcon = readDefault(m_defaults, kShowDockIcon);
    m_showMenuBarIcon = readDefault(m_defaults, kShowMenuBarIcon);
    m_launchAtLogin = m_loginItem && m_loginItem->isEnabled();
}

GeneralSettingsStore::~GeneralSettingsStore() = default;

void GeneralSettingsStore::setShowDockIcon(bool show)
{
    // Stopping on an equal value also ends any loop of a bound control writing back what it was
    // just told.
    if (show == m_showDockIcon)
        return;
    m_showDockIcon = show;
    emit showDockIconChanged();
    writeDefault(m_defaults, kShowDockIcon, show);
}

void GeneralSettingsStore::setShowMenuBarIcon(bool show)
{
    if (show == m_showMenuBarIcon)
        return;
    m_showMenuBarIcon = show;
    emit showMenuBarIconChanged();
    writeDefault(m_defaults, kShowMenuBarIcon, show);
}

void GeneralSettingsStore::setLaunchAtLogin(bool launch)
{
    // Asking for the current state leaves an earlier error in place.
    if (launch == m_launchAtLogin)
        return;
    const bool previous = m_launchAtLogin;
    m_launchAtLogin = launch;
    emit launchAtLoginChanged();
    try {
        // A missing login item takes the same path as a failed change, so the switch goes back
        // here too.
        if (!m_loginItem)
            throw LoginItemError(tr("Starting at login is not available."));
        if (launch)
            m_loginItem->enable();
        else
            m_loginItem->disable();
    } catch (const LoginItemError& error) {
        // The reason is set before the switch reverts, so a handler of the second
        // launchAtLoginChanged can already read it.
        setError(error.text());
        m_launchAtLogin = previous;
        emit launchAtLoginChanged();
        return;
    }
    setError({});
}

void GeneralSettingsStore::setError(QString error)
{
    if (error == m_launchAtLoginError)
        return;
    m_launchAtLoginError = std::move(error);
    emit launchAtLoginErrorChanged();
}

} // namespace vantle

#include "moc_GeneralSettingsStore.cpp"
