#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>

namespace vantle {

// The numbers of the local data-flow diagram, from its width and the time
// alone: the panel, the three nodes and their lanes, the packets' phases,
// the glow pulses and their fades. Nothing is stored between frames, so
// every diagram on screen moves in step. Pure.
struct DataFlowGeometry {
    static constexpr int kAppCount = 3;
    static constexpr double kHeight = 278;
    static constexpr double kTripSeconds = 3.6;
    static constexpr double kNodeX = 64;
    static constexpr double kAppLaneEnd = 96;
    static constexpr double kPanelTop = 46;
    static constexpr double kPanelHeight = 220;
    // Where a packet stands while the diagram is still.
    static constexpr double kStillRead = 0.3;
    static constexpr double kStillWrite = 0.35;

    double width = 0;

    [[nodiscard]] double panelWidth() const;
    [[nodiscard]] QRectF panel() const;
    // The x where every lane meets the panel side (left of the app end on a
    // diagram narrower than 302 points).
    [[nodiscard]] double panelLaneEnd() const;
    [[nodiscard]] static double nodeY(int app);
    [[nodiscard]] static QPointF nodeCentre(int app) { return { kNodeX, nodeY(app) }; }
    [[nodiscard]] static double readLaneY(int app) { return nodeY(app) - 8; }
    [[nodiscard]] static double writeLaneY(int app) { return nodeY(app) + 8; }

    // Where a read packet at progress p, or a write packet at q, stands.
    [[nodiscard]] QPointF readPacket(int app, double p) const;
    [[nodiscard]] QPointF writePacket(int app, double q) const;

    // Time is seconds since 1 January 2001, 00:00 UTC.
    [[nodiscard]] static double readPhase(int app, double time);
    [[nodiscard]] static double writePhase(int app, double time);
    // 1 as a phase wraps, rising over 0.04 of a trip before and decaying
    // over 0.16 after; below 0.005 it is 0.
    [[nodiscard]] static double pulse(double phase);
    // A packet fades in over the first tenth of its trip and out over the
    // last; 0 or less is not drawn.
    [[nodiscard]] static double packetOpacity(double progress);
    // "plus" or "pencil": alternate trips of one app, changing only as the
    // write packet wraps.
    [[nodiscard]] static QString writeSymbol(int app, double time, bool animated);
    // A QDateTime's milliseconds since the epoch as the diagram's time.
    [[nodiscard]] static double timeFromEpochMilliseconds(qint64 milliseconds);
};

} // namespace vantle
