#pragma once

#include "Theming/PaletteHue.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QRandomGenerator;

namespace vantle {

// The island bloom's silhouette in stage coordinates: a neck hanging from
// the top edge, `attachWidth` wide with shoulders rounded by up to
// `shoulderRadius`, joined to a body rectangle rounded at the bottom. An
// attach width of 0.5 or less leaves the body alone, fully rounded.
struct IslandBloomGeometry {
    double notchMidX = 0;
    double attachWidth = 0;
    double shoulderRadius = 0;
    double bodyCenterX = 0;
    double bodyCenterY = 0;
    double bodyWidth = 0;
    double bodyHeight = 0;
    double bodyCornerRadius = 0;
};

[[nodiscard]] QPainterPath islandBloomPath(const IslandBloomGeometry& geometry);

// One bubble rising from the card's top edge, swaying less as it rises.
// Times are seconds on the field's clock.
struct FloatingBubble {
    quint64 id = 0;
    double birth = 0; // may lie ahead: the bubble then sits below baseY
    double originX = 0;
    double baseY = 0;
    double lifetime = 0;
    double riseDistance = 0;
    double wobbleAmplitude = 0;
    double wobbleFrequency = 0; // radians per second
    double wobblePhase = 0;
    double radius = 0;
    PaletteHue hue = PaletteHue::Purple;
    std::optional<double> poppedAt; // a popped bubble stays where it was popped

    [[nodiscard]] QPointF position(double t) const;
};

// The bubbles over a landed island card: 6 to 9 spawned once, 0.12 s apart,
// each leaving when its lifetime ends or 0.28 s after a pop (its ring
// expanding meanwhile). The field reports each pop's index and the hit
// rectangles of all bubbles; an exit clears them and none come again.
// Main thread.
class BubbleField
{
public:
    static constexpr double kPopRing = 0.28;
    static constexpr double kSpawnGap = 0.12;

    struct Setup {
        QPointF origin; // bubbles spread sideways around its x, up to 10 pt above its y
        double spread = 0;
        std::function<double()> now; // seconds
        QRandomGenerator* random = nullptr; // the system's when none
        std::function<void(int)> onPop;
        std::function<void(const QList<QRectF>&)> onRegionsChange;
    };

    explicit BubbleField(Setup setup);

    // Once only: later calls, also after an exit, do nothing.
    void spawn();
    // Drops every expired bubble, keeping the order of the rest.
    void tick(double t);
    // Pops the bubble `id`; a second pop of it does nothing.
    void pop(quint64 id);
    void updateRegions();
    // The style exits: every bubble goes at once.
    void exit();
    // The hit rectangles from positions at `t`, one per bubble in order.
    [[nodiscard]] QList<QRectF> regions(double t) const;

    [[nodiscard]] const std::vector<FloatingBubble>& bubbles() const { return m_bubbles; }
    [[nodiscard]] bool hasSpawned() const { return m_hasSpawned; }
    [[nodiscard]] double now() const { return m_setup.now(); }

private:
    Setup m_setup;
    std::vector<FloatingBubble> m_bubbles;
    bool m_hasSpawned = false;
    quint64 m_nextId = 1;
};

// Draws `bubbles` at `t`: a tinted body, a rim and a highlight, or for a
// popped bubble its expanding ring.
void paintBubbles(
    QPainter& painter, const std::vector<FloatingBubble>& bubbles, double t, const std::function<QColor(PaletteHue)>& colorOf);

} // namespace vantle
