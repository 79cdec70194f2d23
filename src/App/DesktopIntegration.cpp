/*
 * Builds the shortcut registry first, then, if there is a notch coordinator, the router that uses
 * the registry and the tray item that works on the notch. A change of the notch's enabled setting
 * is passed on to the tray item's menu.
 */
#include "App/DesktopIntegration.h"

#include "App/AppDelegate.h"
#include "App/HotkeyRouter.h"
#include "App/NotchStatusItem.h"
#include "App/NotchWindowCoordinator.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"

namespace vantle {
namespace {

QHash<QString, QString> hotkeyDescriptions()
{
    QHash<QString, QString> descriptions;
    for (const HotkeyEntry& entry : vantleHotkeys())
        descriptions.insert(entry.name, entry.title);
    return descriptions;
}

} // namespace

DesktopIntegration::DesktopIntegration(AppDelegate& delegate, NotchWindowCoordinator* notch, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_shortcuts(std::make_unique<GlobalShortcutRegistry>(defaults, GlobalShortcutBackend::forSession(hotkeyDescriptions())))
{
    if (!notch)
        return;
    // The router is given a reference to the registry. Members are destroyed in reverse order of
    // declaration, so the router goes first.
    m_router = std::make_unique<HotkeyRouter>(*m_shortcuts, HotkeyRouter::notchOf(*notch));
    m_statusItem = std::make_unique<NotchStatusItem>(
        delegate.generalSettings(), NotchStatusItem::notchOf(*notch), delegate.mainWindowOpener(), delegate.services().whatsNew());
    NotchStatusItem* item = m_statusItem.get();
    // Queued, so the menu is refreshed from the event loop, after the code that changed the
    // setting has returned.
    connect(&delegate.notchSettings(), &NotchSettingsStore::isEnabledChanged, item, &NotchStatusItem::refreshMenu, Qt::QueuedConnection);
}

// Defined here because the unique_ptr members need their complete types, which the header only
// forward-declares.
DesktopIntegration::~DesktopIntegration() = default;

} // namespace vantle

#include "moc_DesktopIntegration.cpp"
