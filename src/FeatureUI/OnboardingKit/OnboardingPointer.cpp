/*
 * Holds the last hover position and notifies through a single signal, so moveTo() and clear() each
 * update both fields before emitting and a listener sees a matching pair.
 */
#include "FeatureUI/OnboardingKit/OnboardingPointer.h"

namespace vantle {

OnboardingPointer::OnboardingPointer(QObject* parent)
    : QObject(parent)
{ }

void OnboardingPointer::moveTo(QPointF location)
{
    if (m_present && m_location == location)
        return;
    m_present = true;
    m_location = location;
    emit locationChanged();
}

void OnboardingPointer::clear()
{
    if (!m_present)
        return;
    m_present = false;
    m_location = {};
    emit locationChanged();
}

} // namespace vantle

#include "moc_OnboardingPointer.cpp"
