/*
 * Computes the mesh in two steps that keep no state: vertices places and tints nine control points
 * for a time, and subdivide samples a smooth surface through them. Colours are premultiplied
 * before they are interpolated, so a clear control point fades its neighbours' colour without
 * darkening it.
 */
#include "FeatureUI/OnboardingKit/DriftingMeshModel.h"

#include <algorithm>
#include <cmath>

namespace vantle {
namespace {

QColor times(QColor color, double k)
{
    color.setAlphaF(float(std::clamp(color.alphaF() * k, 0.0, 1.0)));
    return color;
}

// Points are computed in double precision and stored as 32-bit floats.
double narrow(double value)
{
    return double(float(value));
}

// Cubic Hermite through p1 … p2 with Catmull-Rom tangents over three values
// (one-sided at the ends), at u in 0 … 2 across the two segments.
template<typename T> T spline(const std::array<T, 3>& p, double u)
{
    // The middle point, u = 1, opens the second segment with s = 0; u = 2 stays in it with s = 1,
    // so p is never read past its end.
    const int segment = u < 1 ? 0 : 1;
    const double s = u - segment;
    const T& a = p[segment];
    const T& b = p[segment + 1];
    // Both segments use (p[2] - p[0]) / 2 as the tangent at the middle point, which is what joins
    // them without a kink.
    const T ta = segment == 0 ? (p[1] - p[0]) : (p[2] - p[0]) * 0.5;
    const T tb = segment == 0 ? (p[2] - p[0]) * 0.5 : (p[2] - p[1]);
    const double s2 = s * s;
    const double s3 = s2 * s;
    // At s = 0 only a is left and at s = 1 only b, so the curve meets its points. Values 0, 1, 0
    // at u = 0.5 give 0.125 + 0.5 = 0.625.
    return a * (2 * s3 - 3 * s2 + 1) + ta * (s3 - 2 * s2 + s) + b * (-2 * s3 + 3 * s2) + tb * (s3 - s2);
}

// Position and colour travel as one value, so a single spline call interpolates both with the same
// weights.
struct Value {
    double v[6] {}; // x, y, r, g, b, a (premultiplied)
    Value operator-(const Value& o) const
    {
        Value out;
        for (int i = 0; i < 6; ++i)
            out.v[i] = v[i] - o.v[i];
        return out;
    }
    Value operator+(const Value& o) const
    {
        Value out;
        for (int i = 0; i < 6; ++i)
            out.v[i] = v[i] + o.v[i];
        return out;
    }
    Value operator*(double k) const
    {
        Value out;
        for (int i = 0; i < 6; ++i)
            out.v[i] = v[i] * k;
        return out;
    }
};

Value valueOf(const DriftingMeshModel::Vertex& vertex)
{
    const QColor c = vertex.color.toRgb();
    const double a = c.alphaF();
    return { { vertex.point.x(), vertex.point.y(), c.redF() * a, c.greenF() * a, c.blueF() * a, a } };
}

} // namespace

DriftingMeshModel::Vertices DriftingMeshModel::vertices(double t, const Colors& colors)
{
    // The strongest tint's share of its own alpha; the others take a fraction of it, such as 0.6 ×
    // 0.22 = 0.132 for pink when not dark.
    const double k = colors.dark ? 0.34 : 0.22;
    const QColor clear(0, 0, 0, 0);
    return { {
        { { 0, 0 }, times(colors.accent, k) },
        { { narrow(0.5 + 0.12 * std::sin(0.19 * t)), 0 }, clear },
        { { 1, 0 }, times(colors.pink, 0.6 * k) },
        { { 0, narrow(0.5 + 0.10 * std::cos(0.23 * t)) }, clear },
        { { narrow(0.5 + 0.20 * std::sin(0.17 * t)), narrow(0.5 + 0.18 * std::cos(0.13 * t)) }, times(colors.accent, 0.7 * k) },
        { { 1, narrow(0.5 + 0.10 * std::sin(0.21 * t)) }, clear },
        { { 0, 1 }, times(colors.teal, 0.55 * k) },
        { { narrow(0.5 + 0.14 * std::cos(0.15 * t)), 1 }, clear },
        { { 1, 1 }, times(colors.accent, 0.9 * k) },
    } };
}

QList<DriftingMeshModel::Sample> DriftingMeshModel::subdivide(const Vertices& vertices, int steps)
{
    // At least one step, as steps is a divisor below. One step gives 3 × 3 samples, the control
    // points themselves.
    steps = std::max(1, steps);
    const int side = 2 * steps + 1;
    std::array<std::array<Value, 3>, 3> grid;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            grid[row][column] = valueOf(vertices[row * 3 + column]);
    }
    QList<Sample> samples;
    samples.reserve(side * side);
    for (int i = 0; i < side; ++i) {
        const double v = double(i) / steps;
        // Each column's curve at v, then across the row at u.
        std::array<Value, 3> across;
        for (int column = 0; column < 3; ++column)
            across[column] = spline<Value>({ grid[0][column], grid[1][column], grid[2][column] }, v);
        for (int j = 0; j < side; ++j) {
            const Value value = spline<Value>(across, double(j) / steps);
            Sample sample;
            sample.point = { value.v[0], value.v[1] };
            // The spline can overshoot its control values, so alpha is held to 0 … 1 and each
            // channel to at most alpha, as a premultiplied colour requires.
            const double alpha = std::clamp(value.v[5], 0.0, 1.0);
            sample.premultiplied = { float(std::clamp(value.v[2], 0.0, alpha)), float(std::clamp(value.v[3], 0.0, alpha)),
                float(std::clamp(value.v[4], 0.0, alpha)), float(alpha) };
            samples.append(sample);
        }
    }
    return samples;
}

} // namespace vantle
