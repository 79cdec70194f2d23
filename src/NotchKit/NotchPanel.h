#pragma once

#include "NotchKit/NotchContext.h"
#include "NotchKit/NotchPanelSurface.h"

#include <QPointF>
#include <QPointer>
#include <QQuickWindow>

class QQmlComponent;
class QQuickItem;

namespace vantle {

// The notch's one window: frameless, above other windows, override-redirect
// (the window manager neither decorates, moves nor lists it), transparent.
// It hosts one content item made from a QML component, whose `context`
// property receives each NotchContext, and reports the pointer's actions
// over it. Without a compositor the window is masked to the notch shape.
class NotchPanel : public QQuickWindow, public NotchPanelSurface
{
    Q_OBJECT

public:
    // `content` must make an Item with a `context` property; `properties`
    // are further initial properties of it.
    explicit NotchPanel(QQmlComponent* content, const QVariantMap& properties = {}, QWindow* parent = nullptr);
    ~NotchPanel() override;

    [[nodiscard]] QQuickItem* contentRoot() const { return m_root; }
    [[nodiscard]] bool showsInFullScreen() const { return m_showInFullScreen; }
    [[nodiscard]] bool hidesFromScreenCapture() const { return m_hidesFromCapture; }

    // The notch shape's outline in window coordinates; applied as the
    // window mask when nothing composites the transparent background.
    void setShapeMask(const QRegion& region);

    // NotchPanelSurface
    void setHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
    [[nodiscard]] QRect frame() const override { return geometry(); }
    void setFrame(const QRect& frame) override;
    void setInputRect(const std::optional<QRect>& rect) override;
    void setShown(bool shown) override;
    [[nodiscard]] bool isShown() const override { return m_shown; }
    void takeKeyFocus() override;
    void returnFocus() override;
    void setShowInFullScreen(bool show) override;
    // Linux has no way to keep a window out of screen capture: only the
    // setting is kept.
    void setHidesFromScreenCapture(bool hides) override { m_hidesFromCapture = hides; }
    void setContext(const NotchContext& context) override;
    [[nodiscard]] bool ownsWindow(const QObject* object) const override;

    // The content says what it made for an opening is complete.
    Q_INVOKABLE void contentPrepared();

signals:
    void entered();
    void exited();
    void clicked();
    void swipedDown();
    // The content has taken the window's new size.
    void contentResized();

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateVisibility();
    void focusWindowChanged(QWindow* window);

    Handlers m_handlers;
    QQuickItem* m_root = nullptr;
    bool m_shown = false;
    bool m_showInFullScreen = false;
    bool m_hidesFromCapture = true;
    bool m_coveredByFullScreen = false;
    bool m_hadFocus = false;
    bool m_compositor = false;
    bool m_pressed = false;
    QPointF m_pressPosition;
    QPointer<QWindow> m_previousOwnFocus;
    quint32 m_previousActiveWindow = 0;
};

} // namespace vantle
