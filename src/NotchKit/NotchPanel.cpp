/*
 * Hosts the QML content in an X11 window and turns Qt events into calls to the registered
 * handlers. Showing and hiding go through updateVisibility, which combines the wish stored by
 * setShown with whether a full-screen window covers the panel, and which runs again when the
 * active window or desktop changes. takeKeyFocus remembers who held the focus and returnFocus
 * hands it back, so the two work as a pair; focusWindowChanged reports when the panel loses the
 * focus to a window it does not own.
 */
#include "NotchKit/NotchPanel.h"

#include "Platform/X11Desktop/X11Desktop.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStyleHints>
#include <QWheelEvent>

namespace vantle {

NotchPanel::NotchPanel(QQmlComponent* content, const QVariantMap& properties, QWindow* parent)
    : QQuickWindow(parent)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint | Qt::X11BypassWindowManagerHint);
    // The alpha channel has to be requested before the native window is created, or the
    // transparent colour has nothing to blend with.
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setAlphaBufferSize(8);
    setFormat(surfaceFormat);
    setColor(Qt::transparent);
    setTitle(QStringLiteral("Vantle Notch"));

    X11Desktop& desktop = X11Desktop::instance();
    // Read once here; setShapeMask relies on this value for the window's whole life.
    m_compositor = desktop.hasCompositor();
    connect(&desktop, &X11Desktop::activeWindowChanged, this, &NotchPanel::updateVisibility);
    connect(&desktop, &X11Desktop::currentDesktopChanged, this, &NotchPanel::updateVisibility);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &NotchPanel::focusWindowChanged);

    if (content) {
        // The content view makes the expanded content over the frames that
        // follow an expansion. An application engine has its main window's
        // incubation controller; an engine without one would make it at once.
        if (QQmlEngine* engine = content->engine(); engine && !engine->incubationController())
            engine->setIncubationController(incubationController());
        QQmlContext* context = QQmlEngine::contextForObject(content);
        if (!context && content->engine())
            context = content->engine()->rootContext();
        QVariantMap initial = properties;
        // Passed as an initial property so that the content's bindings have a valid context before
        // the first setContext call.
        initial.insert(QStringLiteral("context"), QVariant::fromValue(NotchContext {}));
        QObject* object = content->createWithInitialProperties(initial, context);
        // Null both when creation failed and when the object is not an Item; deleting a null
        // object below does nothing.
        m_root = qobject_cast<QQuickItem*>(object);
        if (m_root) {
            m_root->setParentItem(contentItem());
            m_root->setSize(size());
        } else {
            qWarning("NotchPanel: the content is not an Item: %s", qPrintable(content->errorString()));
            delete object;
        }
    }
}

NotchPanel::~NotchPanel()
{
    // setParentItem sets only the visual parent, not the owner, so the content is deleted here,
    // while the window is still whole.
    delete m_root;
}

void NotchPanel::setFrame(const QRect& frame)
{
    setGeometry(frame);
    // The window manager does not keep an override-redirect window on top, so the panel raises
    // itself after each move.
    if (m_shown)
        raise();
}

void NotchPanel::setInputRect(const std::optional<QRect>& rect)
{
    // Before the native window exists there is nothing to shape, and the request is dropped rather
    // than stored.
    if (!handle())
        return;
    // X11 regions count device pixels: at a ratio of 1.5, a rectangle at (10, 0) sized 200 x 30
    // becomes (15, 0) sized 300 x 45.
    const qreal ratio = devicePixelRatio();
    if (rect) {
        const QRect device(QPoint(qRound(rect->x() * ratio), qRound(rect->y() * ratio)),
            QSize(qRound(rect->width() * ratio), qRound(rect->height() * ratio)));
        X11Desktop::instance().setInputRegion(this, { device });
    } else {
        X11Desktop::instance().clearInputRegion(this);
    }
}

void NotchPanel::setShown(bool shown)
{
    m_shown = shown;
    updateVisibility();
}

void NotchPanel::updateVisibility()
{
    m_coveredByFullScreen = false;
    if (!m_showInFullScreen) {
        const X11Desktop& desktop = X11Desktop::instance();
        const quint32 active = desktop.activeWindow();
        // The panel itself being active never counts as being covered.
        if (active != 0 && active != static_cast<quint32>(winId()) && desktop.isFullScreen(active)) {
            const std::optional<QRect> frame = desktop.windowFrame(active);
            const qreal ratio = devicePixelRatio();
            const QRect device(geometry().topLeft() * ratio, geometry().size() * ratio);
            // A full-screen window whose frame cannot be read is taken to cover the panel.
            // Otherwise the two must overlap in device pixels, so full screen on another monitor
            // leaves the panel visible.
            m_coveredByFullScreen = !frame || frame->intersects(device) || frame->contains(device.center());
        }
    }
    const bool visible = m_shown && !m_coveredByFullScreen;
    // Acts only on a change, so repeated desktop signals do not show or raise the panel again.
    if (visible && !isVisible()) {
        show();
        raise();
    } else if (!visible && isVisible()) {
        hide();
    }
}

void NotchPanel::takeKeyFocus()
{
    QWindow* focus = QGuiApplication::focusWindow();
    // If the panel already has the focus, as on a second click, the remembered owner is kept;
    // overwriting it would lose the window to return to.
    if (focus != this) {
        m_previousOwnFocus = focus;
        // At most one of the two is remembered: a window of this application, or else the X11 id
        // of another client's.
        m_previousActiveWindow = focus ? 0 : X11Desktop::instance().activeWindow();
        if (m_previousActiveWindow == static_cast<quint32>(winId()))
            m_previousActiveWindow = 0;
    }
    requestActivate();
    // X11 gives the input focus only to a window that is viewable, so this waits for the panel to
    // be shown.
    if (isVisible())
        X11Desktop::instance().focusOwnWindow(this);
}

void NotchPanel::returnFocus()
{
    // Becomes null by itself if that window was destroyed meanwhile; the X11 id is then 0 as well,
    // and nothing is activated.
    if (m_previousOwnFocus)
        m_previousOwnFocus->requestActivate();
    else if (m_previousActiveWindow != 0)
        X11Desktop::instance().activateWindow(m_previousActiveWindow);
    // Cleared so that a second call does nothing, and so that a focus change arriving later is not
    // reported as a loss.
    m_previousOwnFocus = nullptr;
    m_previousActiveWindow = 0;
    m_hadFocus = false;
}

bool NotchPanel::ownsWindow(const QObject* object) const
{
    if (object == this)
        return true;
    // Popups and dialogs opened for the panel name it as transient parent and count as part of it.
    // A null object gives false.
    const auto* window = qobject_cast<const QWindow*>(object);
    return window && window->transientParent() == this;
}

void NotchPanel::focusWindowChanged(QWindow* window)
{
    if (ownsWindow(window)) {
        // Set only once the panel itself has had the focus; moving on to one of its own transient
        // windows keeps it set.
        m_hadFocus = m_hadFocus || window == this;
        return;
    }
    // Another client (no window of ours has the focus) or another window of
    // ours, such as the main window clicked into, took it.
    const bool lost = m_hadFocus;
    // Cleared before the handler runs, so one loss is reported once.
    m_hadFocus = false;
    if (lost && m_handlers.focusLeft)
        m_handlers.focusLeft();
}

void NotchPanel::setShowInFullScreen(bool show)
{
    m_showInFullScreen = show;
    updateVisibility();
}

void NotchPanel::setContext(const NotchContext& context)
{
    if (m_root)
        m_root->setProperty("context", QVariant::fromValue(context));
}

void NotchPanel::contentPrepared()
{
    if (m_handlers.contentPrepared)
        m_handlers.contentPrepared();
}

void NotchPanel::setShapeMask(const QRegion& region)
{
    // With a compositor the transparent background already shows the shape, and the mask is left
    // alone.
    if (!m_compositor)
        setMask(region);
}

bool NotchPanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (m_handlers.entered)
            m_handlers.entered();
        emit entered();
        break;
    case QEvent::Leave:
        if (m_handlers.exited)
            m_handlers.exited();
        emit exited();
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = true;
        m_pressPosition = mouse->globalPosition();
        // Taken on the press, so the panel has asked for the focus before any click is reported.
        takeKeyFocus();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool wasPressed = std::exchange(m_pressed, false);
        const QPointF moved = mouse->globalPosition() - m_pressPosition;
        // A click must start and end in the panel with little movement. With a drag distance of
        // 10, a move of (4, 5) adds up to 9 and counts, while (6, 4) adds up to 10 and does not.
        const bool inside = QRectF(QPointF(0, 0), QSizeF(size())).contains(mouse->position());
        // Reported before the content sees the release: a button there that
        // collapses the panel (settings) must not be followed by a click
        // that opens it again.
        if (wasPressed && inside && moved.manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) {
            if (m_handlers.clicked)
                m_handlers.clicked();
            emit clicked();
        }
        return QQuickWindow::event(event);
    }
    default:
        break;
    }
    return QQuickWindow::event(event);
}

void NotchPanel::wheelEvent(QWheelEvent* event)
{
    // The content goes first: a list that scrolls accepts the event, and no swipe is reported.
    QQuickWindow::wheelEvent(event);
    if (event->isAccepted())
        return;
    // angleDelta is in eighths of a degree, so a usual wheel step of -120 becomes -15; pixelDelta
    // is used as it is when present.
    double delta = event->pixelDelta().isNull() ? event->angleDelta().y() / 8.0 : event->pixelDelta().y();
    const QPointingDevice* device = event->pointingDevice();
    // Undoes natural scrolling so that the sign follows the fingers: moving down arrives as +15
    // and becomes -15, which passes the -4 threshold below.
    if (event->inverted() || (device && X11Desktop::instance().naturalScrolling(device->systemId())))
        delta = -delta;
    if (delta < -4) {
        if (m_handlers.swipedDown)
            m_handlers.swipedDown();
        emit swipedDown();
    }
    event->accept();
}

void NotchPanel::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    // The content is resized before contentResized is emitted, so listeners find it at its new
    // size.
    if (m_root)
        m_root->setSize(size());
    emit contentResized();
}

} // namespace vantle

#include "moc_NotchPanel.cpp"
// NotchContext.h has no source of its own.
#include "moc_NotchContext.cpp"
