/*
 * Computes the diagram's layout from its width and its motion from the time. Phases run from 0 to
 * 1 per trip and feed the packet positions, opacity and pulses.
 */
#include "FeatureUI/Permissions/DataFlowGeometry.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

// Floor keeps negative times in range: -0.25 gives 0.75.
double frac(double x)
{
    return x - std::floor(x);
}

// 1 January 2001, 00:00 UTC, in milliseconds since the epoch.
constexpr qint64 kReferenceMilliseconds = 978307200000;

} // namespace

double DataFlowGeometry::panelWidth() const
{
    // Scales between widths 550 and about 719; at 600 it is 192.
    return std::min(230.0, std::max(176.0, 0.32 * width));
}

QRectF DataFlowGeometry::panel() const
{
    const double p = panelWidth();
    return { width - 20 - p, kPanelTop, p, kPanelHeight };
}

double DataFlowGeometry::panelLaneEnd() const
{
    return panel().x() - 10;
}

double DataFlowGeometry::nodeY(int app)
{
    return 80 + 62 * (app + 0.5);
}

QPointF DataFlowGeometry::readPacket(int app, double p) const
{
    return { kAppLaneEnd + (panelLaneEnd() - kAppLaneEnd) * p, readLaneY(app) };
}

QPointF DataFlowGeometry::writePacket(int app, double q) const
{
    // Runs from panel to app, opposite to reads.
    const double end = panelLaneEnd();
    return { end + (kAppLaneEnd - end) * q, writeLaneY(app) };
}

double DataFlowGeometry::readPhase(int app, double time)
{
    return frac(app / 3.0 + time / kTripSeconds);
}

double DataFlowGeometry::writePhase(int app, double time)
{
    // Half a trip behind the app's read packet.
    return frac(app / 3.0 + time / kTripSeconds + 0.5);
}

double DataFlowGeometry::pulse(double phase)
{
    // Measures to the nearest wrap. Both sides are 0 at 0.5, so switching spread there shows no
    // jump.
    const bool after = phase <= 0.5;
    const double d = after ? phase : 1 - phase;
    const double spread = after ? 0.16 : 0.04;
    const double value = std::exp(-(d / spread) * (d / spread));
    return value < 0.005 ? 0 : value;
}

double DataFlowGeometry::packetOpacity(double progress)
{
    return std::min({ 1.0, progress / 0.1, (1 - progress) / 0.1 });
}

QString DataFlowGeometry::writeSymbol(int app, double time, bool animated)
{
    if (!animated)
        return QStringLiteral("plus");
    // Same sum as writePhase(), so the count steps exactly at the wrap.
    const auto trip = static_cast<long long>(std::floor(app / 3.0 + time / kTripSeconds + 0.5));
    // Negative odd trips give -1, hence the test against 0.
    return trip % 2 != 0 ? QStringLiteral("pencil") : QStringLiteral("plus");
}

double DataFlowGeometry::timeFromEpochMilliseconds(qint64 milliseconds)
{
    return double(milliseconds - kReferenceMilliseconds) / 1000.0;
}

} // namespace vantle
