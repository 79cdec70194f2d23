#pragma once

#include "FeatureUI/Design/FocusTimeline.h"
#include "FeatureUI/Focus/FocusCelebrationRequest.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

// The live state of one celebration, shared by the overlay window that
// shows it and the style that plays it: the window says where the notch and
// the pointer are and whether the user asked to dismiss; the style says
// which rectangles take clicks, forwards the card's buttons and says when it
// is over. Canvas coordinates throughout: points, origin at the screen's top
// left, y down. Made once per celebration. Every observed field notifies
// only when its value really changes.
class FocusCelebrationStage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the celebration window")

    Q_PROPERTY(QString style READ styleName CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)
    // The buttons in order, the first primary: { action, title, symbol }.
    Q_PROPERTY(QVariantList actions READ actions CONSTANT FINAL)
    Q_PROPERTY(QRectF notch READ notch CONSTANT FINAL)
    Q_PROPERTY(bool hasPhysicalNotch READ hasPhysicalNotch CONSTANT FINAL)
    Q_PROPERTY(QSizeF canvasSize READ canvasSize CONSTANT FINAL)
    Q_PROPERTY(QPointF restingCenter READ restingCenter CONSTANT FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT FINAL)
    Q_PROPERTY(bool playsSound READ playsSound CONSTANT FINAL)
    Q_PROPERTY(double volume READ volume CONSTANT FINAL)
    Q_PROPERTY(bool hasPointer READ hasPointer NOTIFY pointerChanged FINAL)
    Q_PROPERTY(QPointF pointer READ pointerOrOrigin NOTIFY pointerChanged FINAL)
    Q_PROPERTY(bool isPointerDown READ isPointerDown NOTIFY pointerDownChanged FINAL)
    Q_PROPERTY(bool dismissRequested READ dismissRequested NOTIFY dismissRequestedChanged FINAL)
    Q_PROPERTY(QList<QRectF> interactiveRegions READ interactiveRegions NOTIFY interactiveRegionsChanged FINAL)

public:
    static constexpr double kIdleTimeout = 9; // seconds a resting card waits untouched
    static constexpr double kRestingY = 0.44; // of the canvas height

    struct Setup {
        FocusCelebrationRequest request;
        QRectF notch;
        bool hasPhysicalNotch = false;
        QSizeF canvasSize;
        bool reduceMotion = false;
        bool playsSound = true;
        double volume = 1;
        std::function<void(FocusCelebrationAction)> onAction;
        std::function<void()> onFinish;
        // The clock the style's steps run on; the system's when none.
        std::shared_ptr<FocusTimeline> timeline;
    };

    explicit FocusCelebrationStage(Setup setup, QObject* parent = nullptr);

    [[nodiscard]] const FocusCelebrationRequest& request() const { return m_setup.request; }
    [[nodiscard]] QString styleName() const { return m_setup.request.style.rawValue(); }
    [[nodiscard]] QString title() const { return m_setup.request.title(); }
    [[nodiscard]] QString subtitle() const { return m_setup.request.subtitle(); }
    [[nodiscard]] QVariantList actions() const;
    [[nodiscard]] QRectF notch() const { return m_setup.notch; }
    [[nodiscard]] bool hasPhysicalNotch() const { return m_setup.hasPhysicalNotch; }
    [[nodiscard]] QSizeF canvasSize() const { return m_setup.canvasSize; }
    [[nodiscard]] QPointF restingCenter() const;
    [[nodiscard]] bool reduceMotion() const { return m_setup.reduceMotion; }
    [[nodiscard]] bool playsSound() const { return m_setup.playsSound; }
    [[nodiscard]] double volume() const { return m_setup.volume; }
    [[nodiscard]] const std::optional<QPointF>& pointer() const { return m_pointer; }
    [[nodiscard]] bool hasPointer() const { return m_pointer.has_value(); }
    [[nodiscard]] QPointF pointerOrOrigin() const { return m_pointer.value_or(QPointF()); }
    [[nodiscard]] bool isPointerDown() const { return m_pointerDown; }
    [[nodiscard]] bool dismissRequested() const { return m_dismissRequested; }
    [[nodiscard]] const QList<QRectF>& interactiveRegions() const { return m_regions; }
    [[nodiscard]] bool hasFinished() const { return m_finished; }
    [[nodiscard]] const std::shared_ptr<FocusTimeline>& timeline() const { return m_setup.timeline; }

    // The window's side.
    void updatePointer(const std::optional<QPointF>& point, bool isDown);
    void requestDismiss();
    // Inside a region, edges included; false without regions.
    [[nodiscard]] Q_INVOKABLE bool isInteractive(const QPointF& point) const;

    // The style's side.
    void setInteractiveRegions(const QList<QRectF>& regions);
    // A card button: hands the action to the window's handler, nothing more.
    void perform(FocusCelebrationAction action);
    Q_INVOKABLE void perform(int action);
    // The first call ends the celebration: clears the regions and calls the
    // end handler; later calls do nothing.
    Q_INVOKABLE void finish();

signals:
    void pointerChanged();
    void pointerDownChanged();
    void dismissRequestedChanged();
    void interactiveRegionsChanged();

private:
    Setup m_setup;
    std::optional<QPointF> m_pointer;
    bool m_pointerDown = false;
    bool m_dismissRequested = false;
    QList<QRectF> m_regions;
    bool m_finished = false;
};

} // namespace vantle
