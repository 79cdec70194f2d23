/*
 * Tracks the screen the user is working on and tells its owner when another one takes over or the
 * current one changes shape. Focus, active window, desktop and screen list changes all lead to a
 * fresh resolution, and only a different result is reported, by the signal first and the callback
 * second. Geometry changes of the tracked screen reach the callback alone.
 */
#include "NotchKit/ActiveScreenTracker.h"

#include "NotchKit/NotchLayout.h"
#include "Platform/X11Desktop/X11Desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

namespace vantle {

ActiveScreenTracker::ActiveScreenTracker(Resolver resolver, QObject* parent)
    : QObject(parent)
    , m_resolver(std::move(resolver))
{
    // The first screen is set without a signal or callback, so the owner has to read it through
    // activeScreen().
    m_screen = m_resolver ? m_resolver() : resolveActiveScreen();
    const X11Desktop& desktop = X11Desktop::instance();
    connect(&desktop, &X11Desktop::activeWindowChanged, this, &ActiveScreenTracker::reevaluate);
    connect(&desktop, &X11Desktop::currentDesktopChanged, this, &ActiveScreenTracker::reevaluate);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ActiveScreenTracker::reevaluate);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        reevaluate();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ActiveScreenTracker::reevaluate,
        Qt::QueuedConnection); // the removed screen leaves the list after the signal
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ActiveScreenTracker::reevaluate);
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
}

void ActiveScreenTracker::watch(QScreen* screen)
{
    // Moving a screen or its panels moves the notch although the screen
    // object stays: tell the owner to place the panel again.
    auto replace = [this, screen] {
        // Every screen is watched, and the comparison is made when the signal arrives, so the
        // watch need not move when the tracked screen changes.
        if (screen == m_screen && m_onChange)
            m_onChange();
    };
    connect(screen, &QScreen::geometryChanged, this, replace);
    connect(screen, &QScreen::availableGeometryChanged, this, replace);
}

QScreen* ActiveScreenTracker::resolveActiveScreen()
{
    // The application's own focused window decides first, then the centre of the desktop's active
    // window, and last the cursor.
    if (QWindow* focus = QGuiApplication::focusWindow(); focus && focus->screen())
        return focus->screen();
    const X11Desktop& desktop = X11Desktop::instance();
    if (const std::optional<QRect> frame = desktop.windowFrame(desktop.activeWindow())) {
        const qreal ratio = qGuiApp->devicePixelRatio();
        // screenAt() takes logical coordinates: at a ratio of 2, a frame of 1920 by 1080 at the
        // origin has its centre at 960, 540 and is looked up at 480, 270.
        const QPointF centre = QRectF(*frame).center() / ratio;
        if (QScreen* screen = QGuiApplication::screenAt(centre.toPoint()))
            return screen;
    }
    // This is null when the cursor lies on no screen; activeScreen() then gives nullopt.
    return QGuiApplication::screenAt(QCursor::pos());
}

void ActiveScreenTracker::reevaluate()
{
    QScreen* chosen = m_resolver ? m_resolver() : resolveActiveScreen();
    if (chosen == m_screen)
        return;
    m_screen = chosen;
    emit activeScreenChanged(chosen);
    if (m_onChange)
        m_onChange();
}

NotchScreen ActiveScreenTracker::describe(const QScreen* screen)
{
    return { QRectF(screen->geometry()), QRectF(screen->availableGeometry()), NotchLayout::isBuiltIn(screen->name()) };
}

std::optional<NotchScreen> ActiveScreenTracker::activeScreen() const
{
    if (!m_screen)
        return std::nullopt;
    return describe(m_screen);
}

} // namespace vantle

#include "moc_ActiveScreenTracker.cpp"
