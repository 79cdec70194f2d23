/*
 * Passes calls from QML on to the std::function members in m_handlers. An unset handler is
 * allowed: an action then does nothing, and a query answers 0, false or an empty string, so a
 * caller may fill in just the handlers it has.
 */
#include "FeatureUI/Onboarding/OnboardingActions.h"

namespace vantle {

OnboardingActions::OnboardingActions(Handlers handlers, QObject* parent)
    : QObject(parent)
    , m_handlers(std::move(handlers))
{ }

void OnboardingActions::openNotch()
{
    if (m_handlers.openNotch)
        m_handlers.openNotch();
}

void OnboardingActions::finish()
{
    if (m_handlers.finish)
        m_handlers.finish();
}

void OnboardingActions::skip()
{
    if (m_handlers.skip)
        m_handlers.skip();
}

int OnboardingActions::assignedHotkeyCount() const
{
    return m_handlers.assignedHotkeyCount ? m_handlers.assignedHotkeyCount() : 0;
}

bool OnboardingActions::canOpenNotch() const
{
    // Read through a CONSTANT property, so QML bindings are not told if the handler's answer
    // changes later.
    return m_handlers.canOpenNotch && m_handlers.canOpenNotch();
}

bool OnboardingActions::trayAvailable() const
{
    return m_handlers.trayAvailable && m_handlers.trayAvailable();
}

QString OnboardingActions::hotkeyText() const
{
    return m_handlers.hotkeyText ? m_handlers.hotkeyText() : QString();
}

QString OnboardingActions::shortcutText(const QString& commandID) const
{
    return m_handlers.shortcutText ? m_handlers.shortcutText(commandID) : QString();
}

} // namespace vantle

#include "moc_OnboardingActions.cpp"
