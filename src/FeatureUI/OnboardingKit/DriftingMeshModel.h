#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

#include <array>

namespace vantle {

// The backdrop's drifting mesh: 3 × 3 control points in unit coordinates of
// the backdrop whose edge midpoints slide along their edges and whose centre
// wanders, each with a colour; the corners stay put.
struct DriftingMeshModel {
    struct Vertex {
        QPointF point;
        QColor color;
    };
    struct Colors {
        QColor accent;
        QColor pink;
        QColor teal;
        bool dark = false;
    };
    using Vertices = std::array<Vertex, 9>;

    // Row by row, top row first, at timeline time t (seconds).
    [[nodiscard]] static Vertices vertices(double t, const Colors& colors);

    // The smooth surface through the nine points, sampled on a grid of
    // (2 × steps + 1)² vertices in row order: positions and premultiplied
    // colours interpolated bicubically (Catmull-Rom across the points), so
    // the colours blend without the creases of a bilinear mesh.
    struct Sample {
        QPointF point;
        std::array<float, 4> premultiplied; // r, g, b, a in 0 … 1
    };
    [[nodiscard]] static QList<Sample> subdivide(const Vertices& vertices, int steps);
};

} // namespace vantle
