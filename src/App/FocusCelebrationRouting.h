#pragma once

#include "App/FocusCelebrationOverlayStage.h"

#include <QPoint>
#include <QRect>

namespace vantle {

// Pointer and input routing of the celebration overlay, apart from X: the
// overlay takes input only over the stage's interactive regions, and all of
// it while a press that began on it is held, so every other click reaches
// the windows beneath. The pointer is polled once a frame.
class FocusCelebrationRouting
{
public:
    FocusCelebrationRouting(FocusCelebrationOverlayStage& stage, const QRect& screenFrame)
        : m_stage(stage)
        , m_screen(screenFrame)
    { }

    [[nodiscard]] bool isHolding() const { return m_holding; }
    // A press delivered to the overlay window (inside its input shape).
    void pressedOnOverlay() { m_holding = true; }
    void released() { m_holding = false; }
    // Each frame: where the pointer is (global) and whether the left button is down.
    void poll(const QPoint& global, bool leftButtonDown);

    // The overlay's input shape in window coordinates.
    [[nodiscard]] QList<QRect> inputShape() const;
    [[nodiscard]] std::optional<QPointF> canvasPoint(const QPoint& global) const;

    // The screen for a celebration: the one holding most of the frontmost
    // window (the earlier one on a tie), else the one under the pointer,
    // else the primary one. Indexes into `screens`; none without screens.
    [[nodiscard]] static std::optional<qsizetype> targetScreen(
        const std::optional<QRect>& frontmostWindow, const QList<QRect>& screens, const QPoint& cursor, std::optional<qsizetype> primary);

private:
    FocusCelebrationOverlayStage& m_stage;
    QRect m_screen;
    bool m_holding = false;
};

} // namespace vantle
