#include "NotchKit/NotchFrameGate.h"

namespace vantle {

NotchFrameGate::NotchFrameGate(QObject* parent)
    : QObject(parent)
{ }

NotchFrameGate::~NotchFrameGate()
{
    QObject::disconnect(m_syncing);
    QObject::disconnect(m_swapped);
}

void NotchFrameGate::setWindow(QQuickWindow* window)
{
    if (window == m_window)
        return;
    QObject::disconnect(m_syncing);
    QObject::disconnect(m_swapped);
    m_window = window;
    if (window) {
        // Direct: it runs on the render thread during the synchronisation,
        // touching only the shared stamps.
        m_syncing = connect(
            window, &QQuickWindow::beforeSynchronizing, window, [stamps = m_stamps] { stamps->synced.store(stamps->armed.load()); },
            Qt::DirectConnection);
        // Queued to this object: delivered on the GUI thread, dropped with it.
        m_swapped = connect(window, &QQuickWindow::frameSwapped, this, &NotchFrameGate::frameSwapped, Qt::QueuedConnection);
    }
    emit windowChanged();
    if (m_armed && !window)
        setOpen(true);
}

void NotchFrameGate::setArmed(bool armed)
{
    if (armed == m_armed)
        return;
    m_armed = armed;
    // Each arming is a generation of its own: a frame synchronised before it
    // (or for an earlier one) does not open the gate.
    m_stamps->armed.store(armed ? ++m_generation : 0);
    emit armedChanged();
    setOpen(armed && !m_window);
}

void NotchFrameGate::frameSwapped()
{
    if (m_armed && m_stamps->synced.load() == m_generation)
        setOpen(true);
}

void NotchFrameGate::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged();
}

} // namespace vantle

#include "moc_NotchFrameGate.cpp"
