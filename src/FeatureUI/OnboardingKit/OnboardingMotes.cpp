/*
 * Draws the motes as soft-edged discs in a single geometry node, driven by an endless clock. A new
 * style, scene, visibility or layout size goes through rebuild, which derives the motes again and
 * restarts their time at 0. Each tick goes to advance, which stores the time and requests a redraw
 * at a limited rate; updatePaintNode then evaluates every mote and rewrites its vertices. Parallax
 * is added only to the finished position, so changing it needs a redraw but no rebuild.
 */
#include "FeatureUI/OnboardingKit/OnboardingMotes.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <cmath>
#include <numbers>

namespace vantle {
namespace {

// Each disc: a centre, an inner ring at the radius less half a pixel and a
// transparent outer ring half a pixel out, so the edge is smoothed.
constexpr int kSegments = 16;
// 33 vertices a mote, 1320 for all forty, which 16-bit indices can address.
constexpr int kVerticesPerMote = 1 + 2 * kSegments;
// Each segment takes one triangle of the disc and two of its soft edge, so 48 + 96 = 144 indices a
// mote.
constexpr int kIndicesPerMote = 3 * kSegments + 6 * kSegments;

} // namespace

// An endless animation on Qt's clock that hands its time to the motes.
class OnboardingMotes::Clock : public QAbstractAnimation
{
public:
    explicit Clock(OnboardingMotes* motes)
        : QAbstractAnimation(motes)
        , m_motes(motes)
    { }
    // Qt takes -1 as an undefined duration: the animation runs until it is stopped.
    [[nodiscard]] int duration() const override { return -1; }

protected:
    // Qt counts the milliseconds from the start of the animation, so stopping and starting it
    // begins again at 0.
    void updateCurrentTime(int milliseconds) override { m_motes->advance(milliseconds / 1000.0); }

private:
    OnboardingMotes* m_motes;
};

OnboardingMotes::OnboardingMotes(QQuickItem* parent)
    : QQuickItem(parent)
    , m_clock(new Clock(this))
{
    setFlag(ItemHasContents);
}

OnboardingMotes::~OnboardingMotes()
{
    // The clock is a child object, deleted only in QObject's destructor, when this class's members
    // are already gone. Stopping it here keeps it from calling advance after that.
    m_clock->stop();
}

void OnboardingMotes::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit styleChanged();
    // A new colour rebuilds too, so the motes begin again from time 0.
    rebuild();
}

void OnboardingMotes::setPeakOpacity(double opacity)
{
    if (m_peakOpacity == opacity)
        return;
    m_peakOpacity = opacity;
    emit styleChanged();
    rebuild();
}

void OnboardingMotes::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    emit styleChanged();
    rebuild();
}

void OnboardingMotes::setParallax(QPointF parallax)
{
    if (m_parallax == parallax)
        return;
    m_parallax = parallax;
    emit parallaxChanged();
    update();
}

QPointF OnboardingMotes::centreOf(int index) const
{
    // This also covers the time before the first layout, when the list is empty.
    if (index < 0 || index >= m_motes.size())
        return {};
    const MoteField::Mote& mote = m_motes.at(index);
    // The motes' values are scaled to m_laidOut, so that size goes with them. The sum is the one
    // updatePaintNode draws.
    return MoteField::at(mote, m_laidOut, m_elapsed, m_reduceMotion).centre + MoteField::parallaxShift(mote, m_parallax);
}

double OnboardingMotes::opacityOf(int index) const
{
    if (index < 0 || index >= m_motes.size())
        return 0;
    return MoteField::at(m_motes.at(index), m_laidOut, m_elapsed, m_reduceMotion).opacity;
}

void OnboardingMotes::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move without a change of size leaves the running motes alone.
    if (newGeometry.size() != m_laidOut)
        rebuild();
}

void OnboardingMotes::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Whether the clock may run depends on the window and on visibility, and rebuild decides that
    // anew.
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        rebuild();
}

void OnboardingMotes::rebuild()
{
    // Calling start on a running animation does nothing, so without this stop the clock would
    // carry on from its old time.
    m_clock->stop();
    if (!(width() > 0) || !(height() > 0)) {
        update();
        return;
    }
    m_laidOut = size();
    m_motes.clear();
    for (int seed = 0; seed < MoteField::kCount; ++seed)
        m_motes.append(MoteField::mote(seed, m_laidOut, m_peakOpacity));
    m_elapsed = 0;
    m_drawnAt = 0;
    ++m_builds;
    emit built();
    // The animations run only while they can be seen.
    if (!m_reduceMotion && window() && isVisible())
        m_clock->start();
    update();
}

void OnboardingMotes::advance(double seconds)
{
    // Stored even when the redraw is skipped, so centreOf and opacityOf follow each tick.
    m_elapsed = seconds;
    // The fastest mote rises about 22 points a second: redrawn 30 times a
    // second it moves under a point a frame, and the window is spared every
    // other frame of a 60 Hz display.
    if (seconds >= m_drawnAt && seconds - m_drawnAt < kFrameInterval)
        return;
    // Reached once a full interval has passed, or at once if time has run backwards.
    m_drawnAt = seconds;
    update();
}

QSGNode* OnboardingMotes::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Under a threaded render loop this runs on the render thread while the GUI thread waits,
    // which is why the members can be read without a lock.
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (m_motes.isEmpty()) {
        // The list is empty only until the first layout with an area; after that rebuild always
        // refills it.
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), MoteField::kCount * kVerticesPerMote,
            MoteField::kCount * kIndicesPerMote, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        quint16* indices = geometry->indexDataAsUShort();
        for (int mote = 0; mote < MoteField::kCount; ++mote) {
            const int base = mote * kVerticesPerMote;
            for (int segment = 0; segment < kSegments; ++segment) {
                // The remainder closes the ring: segment 15 joins back to 0.
                const int next = (segment + 1) % kSegments;
                // A mote's vertices are its centre, then the inner ring, then the outer one. Mote
                // 1 has its centre at 33, its inner ring at 34 … 49 and its outer ring at 50 … 65;
                // the vertex loop below must keep this order.
                const auto inner = [&](int s) { return quint16(base + 1 + s); };
                const auto outer = [&](int s) { return quint16(base + 1 + kSegments + s); };
                *indices++ = quint16(base);
                *indices++ = inner(segment);
                *indices++ = inner(next);
                *indices++ = inner(segment);
                *indices++ = outer(segment);
                *indices++ = inner(next);
                *indices++ = inner(next);
                *indices++ = outer(segment);
                *indices++ = outer(next);
            }
        }
        node->setGeometry(geometry);
        // With the two ownership flags the node frees its geometry and material when it is
        // deleted.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Half a physical pixel in item units: at a ratio of 2 it is 0.25, so a mote of radius 1 is
    // solid to 0.75 and gone at 1.25.
    const double feather = 0.5 / ratio;
    const QColor color = m_color.toRgb();
    auto* vertices = node->geometry()->vertexDataAsColoredPoint2D();
    for (int index = 0; index < m_motes.size(); ++index) {
        const MoteField::Mote& mote = m_motes.at(index);
        const MoteField::Placement placement = MoteField::at(mote, m_laidOut, m_elapsed, m_reduceMotion);
        const QPointF centre = placement.centre + MoteField::parallaxShift(mote, m_parallax);
        const double alpha = std::clamp(placement.opacity * color.alphaF(), 0.0, 1.0);
        // The material expects premultiplied colours, so each channel carries the alpha.
        const auto channel = [alpha](double c) { return uchar(std::lround(c * alpha * 255)); };
        const uchar r = channel(color.redF());
        const uchar g = channel(color.greenF());
        const uchar b = channel(color.blueF());
        const uchar a = uchar(std::lround(alpha * 255));
        QSGGeometry::ColoredPoint2D* v = vertices + index * kVerticesPerMote;
        v[0].set(float(centre.x()), float(centre.y()), r, g, b, a);
        // Held at 0 so that a feather wider than the radius cannot turn the inner ring inside out.
        const double innerRadius = std::max(0.0, mote.radius - feather);
        const double outerRadius = mote.radius + feather;
        for (int segment = 0; segment < kSegments; ++segment) {
            const double angle = 2 * std::numbers::pi * segment / kSegments;
            const double cx = std::cos(angle);
            const double cy = std::sin(angle);
            v[1 + segment].set(float(centre.x() + cx * innerRadius), float(centre.y() + cy * innerRadius), r, g, b, a);
            // Fully clear vertices make the colour fade out between the two rings.
            v[1 + kSegments + segment].set(float(centre.x() + cx * outerRadius), float(centre.y() + cy * outerRadius), 0, 0, 0, 0);
        }
    }
    // The vertices were overwritten in place, so the renderer has to be told to upload them again.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace vantle

#include "moc_OnboardingMotes.cpp"
