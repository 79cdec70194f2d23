#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// Whether an item's endless decorative motion (drifts, twinkles, pulses,
// sweeps: what moves while nobody does anything) should rest, attached to
// any item, or to an animation or timer held by one: `AmbientMotion.rests`. It rests while the item's window is not
// on screen (hidden, minimised or fully covered: nothing would be seen, so
// nothing is drawn), and for the whole run when the renderer paints with the
// processor (the software scene graph, or OpenGL on a software rasteriser),
// where every frame of a moving backdrop costs a core. Resting looks as the
// theme's reduce motion does; entrances and answers to input still animate.
// Main thread only; the renderer is probed on the render thread of the
// first window that draws.
class AmbientMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AmbientMotion is an attached type")
    QML_ATTACHED(vantle::AmbientMotion)

    Q_PROPERTY(bool rests READ rests NOTIFY restsChanged FINAL)
    // The renderer paints with the processor.
    Q_PROPERTY(bool softwareRendered READ softwareRendered NOTIFY restsChanged FINAL)
    // The item's window is on screen (false without a window).
    Q_PROPERTY(bool windowShown READ windowShown NOTIFY restsChanged FINAL)

public:
    enum class Renderer { Unknown, Hardware, Software };

    explicit AmbientMotion(QObject* attachee);
    ~AmbientMotion() override;

    static AmbientMotion* qmlAttachedProperties(QObject* object);
    // The one attached to `item`, made when missing.
    [[nodiscard]] static AmbientMotion* of(QObject* item);

    [[nodiscard]] bool rests() const { return m_rests; }
    [[nodiscard]] bool softwareRendered() const { return renderer() == Renderer::Software; }
    [[nodiscard]] bool windowShown() const;

    // What draws this process's windows; unknown until one has drawn (or
    // the software scene graph is chosen), in which time motion runs.
    [[nodiscard]] static Renderer renderer();
    // Pins the renderer (tests that watch motion on any renderer); none: probed.
    static void setRendererForTesting(std::optional<Renderer> renderer);
    // A GL_RENDERER string that names a software rasteriser.
    [[nodiscard]] static bool namesSoftwareRasteriser(const QByteArray& glRenderer);

signals:
    void restsChanged();

private:
    void followWindow(QQuickWindow* window);
    void evaluate();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowShown;
    bool m_rests = false;
    bool m_shown = false;
};

} // namespace vantle
