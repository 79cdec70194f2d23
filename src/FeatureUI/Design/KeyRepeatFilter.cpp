/*
 * Keeps the latest key release seen on the target and compares the next press with it, before the
 * target handles that press.
 */
#include "FeatureUI/Design/KeyRepeatFilter.h"

#include <QKeyEvent>

namespace vantle {

KeyRepeatFilter::KeyRepeatFilter(QObject* parent)
    : QObject(parent)
{ }

void KeyRepeatFilter::setTarget(QQuickItem* target)
{
    if (m_target == target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    // A release on the old target must not pair with a press on the new one.
    m_lastRelease.reset();
    if (m_target)
        m_target->installEventFilter(this);
    emit targetChanged();
}

bool KeyRepeatFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        m_lastRelease = Release { key->key(), key->timestamp() };
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Space released at 5000 and pressed at 5000 repeats; pressed at 5001 it is new. At time 0
        // only the flag counts.
        m_pressRepeats = key->isAutoRepeat()
            || (m_lastRelease && key->timestamp() != 0 && m_lastRelease->key == key->key() && m_lastRelease->timestamp == key->timestamp());
        m_lastRelease.reset();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantle

#include "moc_KeyRepeatFilter.cpp"
