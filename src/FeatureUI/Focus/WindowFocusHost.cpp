/*
 * Reads and moves one window for the focus frames, using Qt for its geometry and
 * WindowManagerStates for the above and sticky states. The window is held weakly: once it is
 * destroyed, reads of it give empty or false values and writes do nothing.
 */
#include "FeatureUI/Focus/WindowFocusHost.h"

#include "Platform/Desktop/WindowManagerStates.h"

#include <QGuiApplication>
#include <QScreen>

namespace vantle {

WindowFocusHost::WindowFocusHost(QWindow* window)
    : m_window(window)
{ }

QRect WindowFocusHost::frame() const
{
    return m_window ? m_window->frameGeometry() : QRect();
}

// Takes the outer frame, as frame() returns it. With a 30-pixel title bar as the only margin, an
// 800×630 frame at y 100 gives an 800×600 client area at y 130.
void WindowFocusHost::setFrame(const QRect& frame)
{
    if (!m_window)
        return;
    // Placed by its client area: window managers place a frame position
    // given before they report the margins where the client should be.
    m_window->setGeometry(frame.marginsRemoved(m_window->frameMargins()));
}

bool WindowFocusHost::isFullScreen() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowFullScreen);
}

bool WindowFocusHost::isMaximized() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowMaximized);
}

QList<QRect> WindowFocusHost::availableGeometries() const
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

FocusWindowHost::PinStates WindowFocusHost::pinStates() const
{
    if (!m_window)
        return {};
    // Without window manager states only Qt's stay-on-top flag can be told: sticky reads as false
    // here, and setPinStates drops it.
    if (!WindowManagerStates::available())
        return { m_window->flags().testFlag(Qt::WindowStaysOnTopHint), false };
    const auto states = WindowManagerStates::read(*m_window);
    return { states.above, states.sticky };
}

void WindowFocusHost::setPinStates(PinStates states)
{
    if (!m_window)
        return;
    if (!WindowManagerStates::available()) {
        m_window->setFlag(Qt::WindowStaysOnTopHint, states.above);
        return;
    }
    WindowManagerStates::write(*m_window, { states.above, states.sticky });
}

} // namespace vantle
