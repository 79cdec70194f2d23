/*
 * Draws the model's nine drifting points as a grid of vertex-coloured triangles. Setters and
 * timeline ticks only change state and request an update; updatePaintNode then samples the model
 * at time() and rewrites every vertex. The indices are written once, when the node is created,
 * because the grid's connections depend on neither time, size nor colour.
 */
#include "FeatureUI/OnboardingKit/DriftingMesh.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <cmath>

namespace vantle {

DriftingMesh::DriftingMesh(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // At most 15 redraws a second, without pause.
    m_timeline.setKind(TimelineDriver::Kind::Burst);
    m_timeline.setPeriod(1);
    m_timeline.setActiveFraction(1);
    m_timeline.setFrameRate(15);
    connect(&m_timeline, &TimelineDriver::timeChanged, this, [this] {
        if (m_reduceMotion)
            return;
        emit timeChanged();
        update();
    });
}

void DriftingMesh::setAccent(const QColor& color)
{
    if (m_colors.accent == color)
        return;
    m_colors.accent = color;
    emit colorsChanged();
    update();
}

void DriftingMesh::setPink(const QColor& color)
{
    if (m_colors.pink == color)
        return;
    m_colors.pink = color;
    emit colorsChanged();
    update();
}

void DriftingMesh::setTeal(const QColor& color)
{
    if (m_colors.teal == color)
        return;
    m_colors.teal = color;
    emit colorsChanged();
    update();
}

void DriftingMesh::setDark(bool dark)
{
    if (m_colors.dark == dark)
        return;
    m_colors.dark = dark;
    emit colorsChanged();
    update();
}

void DriftingMesh::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    // Set before the signals go out, because time() reads this flag. It jumps to or from 0 here,
    // hence the timeChanged as well.
    m_reduceMotion = reduce;
    m_timeline.setRunning(!reduce);
    emit reduceMotionChanged();
    emit timeChanged();
    update();
}

QSGNode* DriftingMesh::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGGeometryNode*>(old);
    // With kSteps at 12 a side has 25 vertices, so 625 in all and 24 × 24 × 6 = 3456 indices; the
    // vertex numbers fit 16 bits.
    const int side = 2 * kSteps + 1;
    if (width() <= 0 || height() <= 0) {
        // Deleting a null node does nothing, and the next call with an area builds a new one.
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(
            QSGGeometry::defaultAttributes_ColoredPoint2D(), side * side, (side - 1) * (side - 1) * 6, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        quint16* indices = geometry->indexDataAsUShort();
        for (int row = 0; row + 1 < side; ++row) {
            for (int column = 0; column + 1 < side; ++column) {
                // The cell's corners: a and b on this row, c and d below them. The first cell is
                // 0, 1, 25, 26, split along b to c.
                const auto a = quint16(row * side + column);
                const auto b = quint16(a + 1);
                const auto c = quint16(a + side);
                const auto d = quint16(c + 1);
                *indices++ = a;
                *indices++ = b;
                *indices++ = c;
                *indices++ = b;
                *indices++ = d;
                *indices++ = c;
            }
        }
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const QList<DriftingMeshModel::Sample> samples = DriftingMeshModel::subdivide(DriftingMeshModel::vertices(time(), m_colors), kSteps);
    auto* vertices = node->geometry()->vertexDataAsColoredPoint2D();
    // The model clamps its channels to 0 … 1, so the result stays within 0 … 255.
    const auto byte = [](float value) { return uchar(std::lround(value * 255.0f)); };
    for (qsizetype index = 0; index < samples.size(); ++index) {
        const DriftingMeshModel::Sample& sample = samples.at(index);
        // Samples come in the row order the indices assume; unit coordinates are stretched to the
        // item here.
        vertices[index].set(float(sample.point.x() * width()), float(sample.point.y() * height()), byte(sample.premultiplied[0]),
            byte(sample.premultiplied[1]), byte(sample.premultiplied[2]), byte(sample.premultiplied[3]));
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace vantle

#include "moc_DriftingMesh.cpp"
