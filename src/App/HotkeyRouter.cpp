/*
 * Connects the toggle-notch shortcut to the notch through two callbacks, so the router itself
 * never touches the coordinator. A key release and a direct call both end in trigger(), which asks
 * whether the notch is enabled at that moment.
 */
#include "App/HotkeyRouter.h"

#include "App/NotchWindowCoordinator.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/Logging.h"

#include <QPointer>

namespace vantle {

VANTLE_DEFINE_LOG(lcHotkeys, "Hotkeys")

const QList<HotkeyEntry>& vantleHotkeys()
{
    static const QList<HotkeyEntry> hotkeys { { toggleNotch, QStringLiteral("Toggle notch") } };
    return hotkeys;
}

HotkeyRouter::Notch HotkeyRouter::notchOf(NotchWindowCoordinator& coordinator)
{
    QPointer<NotchWindowCoordinator> notch(&coordinator);
    Notch targets;
    // A destroyed coordinator reads as a notch that is off.
    targets.isEnabled = [notch] { return notch && notch->isEnabled(); };
    targets.toggle = [notch] {
        if (notch)
            notch->toggle();
    };
    return targets;
}

HotkeyRouter::HotkeyRouter(GlobalShortcutRegistry& registry, Notch notch, QObject* parent)
    : QObject(parent)
    , m_notch(std::move(notch))
{
    // The registry may keep the callback longer than the router lives.
    QPointer<HotkeyRouter> self(this);
    registry.onKeyUp(toggleNotch, [self] {
        if (self)
            self->trigger();
    });
}

void HotkeyRouter::trigger()
{
    // A missing isEnabled callback counts as off.
    if (!m_notch.isEnabled || !m_notch.isEnabled()) {
        qCInfo(lcHotkeys, "Toggle notch ignored: the notch is off");
        return;
    }
    qCInfo(lcHotkeys, "Toggle notch");
    if (m_notch.toggle)
        m_notch.toggle();
}

} // namespace vantle

#include "moc_HotkeyRouter.cpp"
