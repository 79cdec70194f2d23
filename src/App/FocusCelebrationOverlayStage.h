#pragma once

#include "FeatureUI/Focus/FocusCelebrationRequest.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QQuickItem;

namespace vantle {

// What the celebration overlay needs of a celebration's stage: the pointer
// in, the clickable regions (canvas coordinates, origin at the screen's top
// left) out, and a way to ask it to end.
class FocusCelebrationOverlayStage
{
public:
    virtual ~FocusCelebrationOverlayStage() = default;
    virtual void updatePointer(const std::optional<QPointF>& point, bool isDown) = 0;
    [[nodiscard]] virtual bool isInteractive(const QPointF& point) const = 0;
    [[nodiscard]] virtual QList<QRectF> interactiveRegions() const = 0;
    virtual void requestDismiss() = 0;
    // Called whenever interactiveRegions() changes.
    virtual void setOnRegionsChanged(std::function<void()> changed) = 0;
};

// The pending celebration and how to end it, as the celebration center offers them.
class FocusCelebrationSource
{
public:
    struct StageRequest {
        QUuid id;
        QRectF notch; // canvas coordinates
        bool hasPhysicalNotch = false;
        QSizeF canvasSize;
        bool reduceMotion = false;
        bool playsSound = true; // "focus.celebrationPlaysSound"
        double volume = 1; // the theme's sound volume
        std::function<void(FocusCelebrationAction)> onAction; // a card button
        std::function<void()> onFinish; // called once, when the celebration has ended
    };

    virtual ~FocusCelebrationSource() = default;
    [[nodiscard]] virtual std::optional<QUuid> pendingRequest() const = 0;
    virtual void setOnRequestChanged(std::function<void()> changed) = 0;
    virtual void finish(const QUuid& id) = 0;
    // A card button of the pending request.
    virtual void perform(FocusCelebrationAction action) = 0;
    // The request cannot be shown (no screen, no compositor, a full-screen
    // window): ends it; a real run's end still has to be told.
    virtual void cannotShow(const QUuid& id) { finish(id); }
    // The stage of the pending request and the item that plays it (the
    // controller takes the item: it goes with the overlay).
    [[nodiscard]] virtual std::unique_ptr<FocusCelebrationOverlayStage> makeStage(const StageRequest& request) = 0;
    [[nodiscard]] virtual QQuickItem* makeView(FocusCelebrationOverlayStage& stage) = 0;
};

} // namespace vantle
