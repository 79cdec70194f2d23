/*
 * A notice from the source queues show(), which builds the stage, then the routing on it, then the
 * panel with its view. From there a timer, the panel's signals and the stage's region changes all
 * lead to pollPointer(), which feeds the stage and renews the panel's input shape. The end comes
 * back through the stage's onFinish, which queues tearDown(). The shown id tells a repeated notice
 * from a new request.
 */
#include "App/FocusCelebrationWindowController.h"

#include "FeatureUI/Celebrations/FocusCelebrationView.h"

#include "NotchKit/FocusCelebrationPanel.h"
#include "NotchKit/NotchGeometry.h"
#include "Platform/UserDefaults.h"
#include "Platform/X11Desktop/X11Desktop.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeTokens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

namespace vantle {

FocusCelebrationWindowController::FocusCelebrationWindowController(
    FocusCelebrationSource& source, ThemeEngine& theme, std::function<bool()> showInFullScreen, QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_theme(theme)
    , m_showInFullScreen(std::move(showInFullScreen))
{
    // About 60 polls a second.
    m_frames.setInterval(16);
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, &FocusCelebrationWindowController::pollPointer);
    // A request pending before we existed is not shown: only later ones.
    QPointer<FocusCelebrationWindowController> self(this);
    // Queued, so show() runs from the event loop and not inside the source's own call; it then
    // reads whichever request is pending by that time.
    m_source.setOnRequestChanged([self] {
        if (self)
            QMetaObject::invokeMethod(self, &FocusCelebrationWindowController::show, Qt::QueuedConnection);
    });
}

FocusCelebrationWindowController::~FocusCelebrationWindowController()
{
    // The source outlives this object, so its callback is removed before anything else goes.
    m_source.setOnRequestChanged({});
    tearDown();
}

QScreen* FocusCelebrationWindowController::targetScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::optional<QRect> frontmost;
    if (QWindow* focus = QGuiApplication::focusWindow()) {
        // A focused window of this application comes from Qt directly, already in logical pixels.
        frontmost = focus->geometry();
    } else {
        const X11Desktop& desktop = X11Desktop::instance();
        if (const std::optional<QRect> frame = desktop.windowFrame(desktop.activeWindow())) {
            // X reports device pixels while QScreen works in logical ones: at ratio 2 a 3840x2160
            // frame becomes 1920x1080.
            const qreal ratio = qGuiApp->devicePixelRatio();
            const QRect logical(frame->topLeft() / ratio, frame->size() / ratio);
            // A window of 40 pixels or less either way does not count, which leaves the choice to
            // the pointer.
            if (logical.width() > 40 && logical.height() > 40)
                frontmost = logical;
        }
    }
    QList<QRect> frames;
    std::optional<qsizetype> primary;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        frames.append(screens[i]->geometry());
        if (screens[i] == QGuiApplication::primaryScreen())
            primary = i;
    }
    const std::optional<qsizetype> index = FocusCelebrationRouting::targetScreen(frontmost, frames, QCursor::pos(), primary);
    return index ? screens[*index] : nullptr;
}

void FocusCelebrationWindowController::finishAtOnce(const QUuid& id)
{
    m_source.cannotShow(id);
}

void FocusCelebrationWindowController::show()
{
    const std::optional<QUuid> request = m_source.pendingRequest();
    if (!request)
        return;
    // A second notice for the same request must not restart its celebration.
    if (m_stage && m_shown == request)
        return; // already on screen
    // A newer request replaces the overlay of the older one.
    tearDown();

    const X11Desktop& desktop = X11Desktop::instance();
    QScreen* screen = targetScreen();
    // Without a compositor the transparent overlay would hide the desktop.
    if (!screen || !desktop.hasCompositor()) {
        finishAtOnce(*request);
        return;
    }
    const bool overFullScreen = desktop.isFullScreen(desktop.activeWindow());
    // An unset callback counts as a refusal to cover full-screen windows.
    if (overFullScreen && !(m_showInFullScreen && m_showInFullScreen())) {
        finishAtOnce(*request);
        return;
    }

    const QRect frame = screen->geometry();
    const ThemeTokens& tokens = m_theme.tokens();
    const NotchGeometry notch = NotchGeometry::compute(
        QRectF(frame), 0, std::nullopt, std::nullopt, QSizeF(tokens.notch.virtualNotchWidth, tokens.notch.virtualNotchHeight));

    FocusCelebrationSource::StageRequest stageRequest;
    stageRequest.id = *request;
    // The notch is computed in global coordinates; taking off the screen's corner gives canvas
    // ones, so on a screen at (1920, 0) an x of 2800 becomes 880.
    stageRequest.notch = notch.rect.translated(-QPointF(frame.topLeft()));
    stageRequest.hasPhysicalNotch = notch.hasPhysicalNotch;
    stageRequest.canvasSize = QSizeF(frame.size());
    stageRequest.reduceMotion = tokens.motion.reduceMotion;
    stageRequest.playsSound = FocusCelebrationView::playsSound(UserDefaults::standard());
    stageRequest.volume = tokens.sounds.volume;
    QPointer<FocusCelebrationWindowController> self(this);
    const QUuid id = *request;
    // Both callbacks hold this bare pointer, so the source has to outlive each stage it makes.
    FocusCelebrationSource* source = &m_source;
    stageRequest.onAction = [source](FocusCelebrationAction action) { source->perform(action); };
    // The stage makes this call and tearDown() destroys the stage, hence the queued removal. The
    // source is told at once, even when the controller is already gone.
    stageRequest.onFinish = [self, source, id] {
        // Only this request's overlay goes: a newer one shown meanwhile stays.
        if (self)
            QMetaObject::invokeMethod(
                self,
                [self, id] {
                    if (self && self->m_shown == id)
                        self->tearDown();
                },
                Qt::QueuedConnection);
        source->finish(id);
    };
    m_stage = m_source.makeStage(stageRequest);
    if (!m_stage) {
        finishAtOnce(id);
        return;
    }
    m_shown = id;
    // The routing keeps a reference to the stage, so it must never outlive it.
    m_routing = std::make_unique<FocusCelebrationRouting>(*m_stage, frame);

    m_panel = std::make_unique<FocusCelebrationPanel>();
    m_panel->setScreen(screen);
    m_panel->setGeometry(frame);
    if (QQuickItem* view = m_source.makeView(*m_stage)) {
        // A visual parent does not own its item: the panel's content does, so the view goes with the panel.
        view->setParent(m_panel->contentItem());
        view->setParentItem(m_panel->contentItem());
        view->setSize(QSizeF(frame.size()));
    }
    connect(m_panel.get(), &FocusCelebrationPanel::pressed, this, [this] {
        if (m_routing)
            m_routing->pressedOnOverlay();
        // Polling here passes the press on without waiting for the next tick and widens the input
        // shape to the whole window for the drag.
        pollPointer();
    });
    connect(m_panel.get(), &FocusCelebrationPanel::released, this, [this] {
        if (m_routing)
            m_routing->released();
        pollPointer();
    });
    // Escape only asks: the overlay stays until the stage reports its end through onFinish.
    connect(m_panel.get(), &FocusCelebrationPanel::escapePressed, this, [this] {
        if (m_stage)
            m_stage->requestDismiss();
    });
    // Set once the routing and the panel exist, since pollPointer() does nothing without both.
    m_stage->setOnRegionsChanged([self] {
        if (self)
            self->pollPointer();
    });
    m_panel->show();
    m_panel->raise();
    // Gives the panel its input shape now instead of at the first tick.
    pollPointer();
    m_frames.start();
}

void FocusCelebrationWindowController::pollPointer()
{
    if (!m_panel || !m_routing)
        return;
    if (const std::optional<X11Desktop::PointerState> pointer = X11Desktop::instance().queryPointer()) {
        const qreal ratio = m_panel->devicePixelRatio();
        m_routing->poll((QPointF(pointer->position) / ratio).toPoint(), pointer->leftButtonDown);
    }
    // Renewed even when the pointer could not be read, because the regions may have changed.
    m_panel->setInputShape(m_routing->inputShape());
}

// Also runs with nothing shown. The order matters: callbacks stop first, the routing goes before
// the stage it refers to, and the panel takes the view with it while the stage behind that view
// still exists.
void FocusCelebrationWindowController::tearDown()
{
    m_frames.stop();
    if (m_stage)
        m_stage->setOnRegionsChanged({});
    m_routing.reset();
    if (m_panel)
        m_panel->hide();
    m_panel.reset();
    m_stage.reset();
    m_shown.reset();
}

} // namespace vantle

#include "moc_FocusCelebrationWindowController.cpp"
