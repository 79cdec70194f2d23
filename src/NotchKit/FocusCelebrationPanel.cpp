/*
 * Sets up a frameless, see-through window and turns its raw input into signals for an owner. The
 * owner passes a shape in logical pixels, which is scaled to device pixels and handed to
 * X11Desktop. Presses and keys then arrive in event() and leave as pressed, released or
 * escapePressed.
 */
#include "NotchKit/FocusCelebrationPanel.h"

#include "Platform/X11Desktop/X11Desktop.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vantle {

FocusCelebrationPanel::FocusCelebrationPanel(QWindow* parent)
    : QQuickWindow(parent)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint | Qt::X11BypassWindowManagerHint);
    // The format is read when the native window is created, so the alpha channel is requested
    // here, before any show.
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setAlphaBufferSize(8);
    setFormat(surfaceFormat);
    setColor(Qt::transparent);
    setTitle(QStringLiteral("Vantle Celebration"));
}

void FocusCelebrationPanel::setInputShape(const QList<QRect>& shape)
{
    // m_shape starts empty, so without m_shapeSet a first call with an empty shape would look
    // unchanged and never be applied.
    if (m_shapeSet && shape == m_shape)
        return;
    m_shape = shape;
    m_shapeSet = true;
    const qreal ratio = devicePixelRatio();
    // Position and size are rounded separately: at ratio 1.5, x 10 and width 21 become 15 and 32.
    QList<QRect> device;
    for (const QRect& r : shape)
        device.append(
            QRect(QPoint(qRound(r.x() * ratio), qRound(r.y() * ratio)), QSize(qRound(r.width() * ratio), qRound(r.height() * ratio))));
    X11Desktop::instance().setInputRegion(this, device);
}

bool FocusCelebrationPanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            requestActivate(); // so Escape reaches the overlay
            emit pressed();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit released();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            emit escapePressed();
            // Escape stops here; everything else, clicks included, also goes on to the Qt Quick
            // scene.
            return true;
        }
        break;
    default:
        break;
    }
    return QQuickWindow::event(event);
}

} // namespace vantle

#include "moc_FocusCelebrationPanel.cpp"
