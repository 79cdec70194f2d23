#include "FeatureUI/Design/AmbientMotion.h"
#include "Platform/X11Desktop/X11Desktop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSGRendererInterface>

#include <atomic>
#include <memory>

namespace vantle {
namespace {

std::atomic<int> probedRenderer { int(AmbientMotion::Renderer::Unknown) };
std::optional<AmbientMotion::Renderer> pinnedRenderer;

// Tells every attached object, on the main thread, that the renderer is known.
class RendererNotice : public QObject
{
    Q_OBJECT

public:
    static RendererNotice& instance()
    {
        static auto* notice = [] {
            auto* made = new RendererNotice;
            if (QCoreApplication* app = QCoreApplication::instance()) {
                made->moveToThread(app->thread());
                made->setParent(app);
            }
            return made;
        }();
        return *notice;
    }

    // From any thread: the first answer wins, later ones change nothing.
    static void settle(AmbientMotion::Renderer renderer)
    {
        int unknown = int(AmbientMotion::Renderer::Unknown);
        if (probedRenderer.compare_exchange_strong(unknown, int(renderer)))
            QMetaObject::invokeMethod(&instance(), &RendererNotice::changed, Qt::QueuedConnection);
    }

signals:
    void changed();
};

// Whether one window is on screen, shared by every item in it, and the
// renderer probe of the first frame the window draws.
class WindowShowing : public QObject
{
    Q_OBJECT

public:
    static WindowShowing* of(QQuickWindow* window)
    {
        if (auto* existing = window->findChild<WindowShowing*>(QString(), Qt::FindDirectChildrenOnly))
            return existing;
        return new WindowShowing(window);
    }

    [[nodiscard]] bool shown() const { return m_shown; }

signals:
    void shownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            // Created by now: covered by other windows counts as out of sight too.
            if (m_window)
                X11Desktop::instance().watchObscured(m_window);
            [[fallthrough]];
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // After the window has taken the event in.
            QMetaObject::invokeMethod(this, &WindowShowing::evaluate, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit WindowShowing(QQuickWindow* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        connect(window, &QWindow::visibilityChanged, this, &WindowShowing::evaluate);
        connect(&X11Desktop::instance(), &X11Desktop::obscuredChanged, this, &WindowShowing::evaluate);
        evaluate();
        probe(window);
    }

    void evaluate()
    {
        const bool shown = m_window && m_window->isVisible() && m_window->isExposed() && m_window->visibility() != QWindow::Minimized
            && m_window->visibility() != QWindow::Hidden && !X11Desktop::instance().isObscured(m_window);
        if (shown == m_shown)
            return;
        m_shown = shown;
        emit shownChanged();
    }

    static void probe(QQuickWindow* window)
    {
        if (probedRenderer.load() != int(AmbientMotion::Renderer::Unknown))
            return;
        // Asked for before anything is drawn.
        if (QQuickWindow::graphicsApi() == QSGRendererInterface::Software) {
            RendererNotice::settle(AmbientMotion::Renderer::Software);
            return;
        }
        // What the window really draws with (the software scene graph when no
        // GL could be had), and the GL context current on the render thread
        // while a frame renders.
        auto done = std::make_shared<std::atomic<bool>>(false);
        QObject::connect(
            window, &QQuickWindow::beforeRendering, window,
            [done, window] {
                if (done->exchange(true))
                    return;
                RendererNotice::settle(rendererOf(*window));
            },
            Qt::DirectConnection);
    }

    // On the render thread, while `window` renders.
    static AmbientMotion::Renderer rendererOf(QQuickWindow& window)
    {
        const QSGRendererInterface* renderer = window.rendererInterface();
        const QSGRendererInterface::GraphicsApi api = renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown;
        if (api == QSGRendererInterface::Software)
            return AmbientMotion::Renderer::Software;
        QOpenGLContext* context = api == QSGRendererInterface::OpenGL ? QOpenGLContext::currentContext() : nullptr;
        if (!context)
            return AmbientMotion::Renderer::Hardware;
        const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
        return name && AmbientMotion::namesSoftwareRasteriser(QByteArray(name)) ? AmbientMotion::Renderer::Software
                                                                                : AmbientMotion::Renderer::Hardware;
    }

    // A plain window: ~QWindow still reports the window hidden after the
    // Qt Quick part of it has gone.
    QPointer<QWindow> m_window;
    bool m_shown = false;
};

// The item an attachee draws in: itself, or for an animation or a timer
// the item that holds it.
QQuickItem* drawingItem(QObject* attachee)
{
    for (QObject* object = attachee; object; object = object->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            return item;
    }
    return nullptr;
}

} // namespace

AmbientMotion::AmbientMotion(QObject* attachee)
    : QObject(attachee)
    , m_item(drawingItem(attachee))
{
    connect(&RendererNotice::instance(), &RendererNotice::changed, this, &AmbientMotion::evaluate);
    if (m_item) {
        connect(m_item, &QQuickItem::windowChanged, this, &AmbientMotion::followWindow);
        followWindow(m_item->window());
    } else {
        evaluate();
    }
}

AmbientMotion::~AmbientMotion() = default;

AmbientMotion* AmbientMotion::qmlAttachedProperties(QObject* object)
{
    return new AmbientMotion(object);
}

AmbientMotion* AmbientMotion::of(QObject* item)
{
    return qobject_cast<AmbientMotion*>(qmlAttachedPropertiesObject<AmbientMotion>(item, true));
}

bool AmbientMotion::windowShown() const
{
    if (!m_window)
        return false;
    const auto* showing = m_window->findChild<WindowShowing*>(QString(), Qt::FindDirectChildrenOnly);
    return showing && showing->shown();
}

AmbientMotion::Renderer AmbientMotion::renderer()
{
    if (pinnedRenderer)
        return *pinnedRenderer;
    return Renderer(probedRenderer.load());
}

void AmbientMotion::setRendererForTesting(std::optional<Renderer> renderer)
{
    pinnedRenderer = renderer;
    emit RendererNotice::instance().changed();
}

bool AmbientMotion::namesSoftwareRasteriser(const QByteArray& glRenderer)
{
    const QByteArray name = glRenderer.toLower();
    for (const char* software : { "llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader" }) {
        if (name.contains(software))
            return true;
    }
    return false;
}

void AmbientMotion::followWindow(QQuickWindow* window)
{
    if (m_windowShown)
        disconnect(m_windowShown);
    m_window = window;
    if (window)
        m_windowShown = connect(WindowShowing::of(window), &WindowShowing::shownChanged, this, &AmbientMotion::evaluate);
    evaluate();
}

void AmbientMotion::evaluate()
{
    const bool shown = windowShown();
    const bool rests = softwareRendered() || !shown;
    if (rests == m_rests && shown == m_shown)
        return;
    m_rests = rests;
    m_shown = shown;
    emit restsChanged();
}

} // namespace vantle

#include "AmbientMotion.moc"

#include "moc_AmbientMotion.cpp"
