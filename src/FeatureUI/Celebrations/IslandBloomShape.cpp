/*
 * Builds the bloom's outline and runs the bubbles that float above the card. A bubble holds
 * constants drawn once in spawn(), and its place at a moment is computed from them and the clock,
 * so nothing is stepped from frame to frame. The field changes its list in spawn(), tick(), pop()
 * and exit(), and reports fresh hit rectangles through onRegionsChange as it does. Painting works
 * from the same position() as the hit rectangles, so the two agree for equal times.
 */
#include "FeatureUI/Celebrations/IslandBloomShape.h"

#include "FeatureUI/Celebrations/CelebrationNoise.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantle {

// Traces one closed outline from the left shoulder down, round the body and back up to the right
// shoulder. With notchMidX 500, attachWidth 200, shoulderRadius 12 and a body top at 40, the neck
// spans x 400 to 600 and the path starts at (412, 0).
QPainterPath islandBloomPath(const IslandBloomGeometry& g)
{
    // The origin uses the unclamped size, so a negative width moves it right of the centre.
    const QRectF b(
        g.bodyCenterX - g.bodyWidth / 2, g.bodyCenterY - g.bodyHeight / 2, std::max(g.bodyWidth, 0.0), std::max(g.bodyHeight, 0.0));
    // The radius is held to half of each side so that opposite corners cannot overlap: a 100 by 30
    // body asking for 20 gets 15.
    const double r = std::max(std::min(std::min(b.width() / 2, g.bodyCornerRadius), b.height() / 2), 0.0);
    QPainterPath path;
    // Written as a negation so that a NaN width also takes the body-only branch.
    if (!(g.attachWidth > 0.5)) {
        path.addRoundedRect(b, r, r);
        return path;
    }
    const double a = g.attachWidth / 2;
    // A body reaching above the stage's top edge is cut off at y = 0; the shoulder size then
    // becomes 0 as well, and the outline starts straight at the neck's corner.
    const double neckY = std::max(b.top(), 0.0);
    const double s = std::max(std::min(neckY, std::min(a, g.shoulderRadius)), 0.0);
    const double left = g.notchMidX - a;
    const double right = g.notchMidX + a;
    path.moveTo(left + s, 0);
    path.quadTo(left, 0, left, s);
    path.lineTo(b.left(), neckY);
    path.lineTo(b.left(), b.bottom() - r);
    path.quadTo(b.left(), b.bottom(), b.left() + r, b.bottom());
    path.lineTo(b.right() - r, b.bottom());
    path.quadTo(b.right(), b.bottom(), b.right(), b.bottom() - r);
    path.lineTo(b.right(), neckY);
    path.lineTo(right, s);
    path.quadTo(right, 0, right - s, 0);
    path.closeSubpath();
    return path;
}

// Rise and sway are both exponentials scaled by the lifetime, so any bubble ends its life about
// 84% of the way up with about 24% of its sway left. Before birth tau is negative and rise falls
// below 0: 0.12 s early, with a lifetime of 3 and a rise distance of 200, it sits about 15 under
// baseY.
QPointF FloatingBubble::position(double t) const
{
    const double age = t - birth;
    // Time stops at the pop, which keeps the ring centred where the bubble was hit.
    const double limit = poppedAt ? *poppedAt - birth : lifetime;
    const double tau = std::min(age, limit);
    const double rise = 1 - std::exp(-tau / (0.55 * lifetime));
    const double sway = std::exp(-tau / (0.7 * lifetime));
    return { originX + std::sin(tau * wobbleFrequency + wobblePhase) * wobbleAmplitude * sway, baseY - rise * riseDistance };
}

namespace {

// A real uniform over [lo, hi], both ends included, at 53-bit resolution.
double closedUniform(QRandomGenerator& random, double lo, double hi)
{
    std::uint64_t k = 0;
    // A refused word is replaced by the next one. The last line then maps k = 0 to lo and k = 2^53
    // to hi.
    while (!celebration::XorshiftNoise::outcome(random.generate64(), k)) { }
    return lo + (hi - lo) * (double(k) * 0x1p-53);
}

} // namespace

BubbleField::BubbleField(Setup setup)
    : m_setup(std::move(setup))
{ }

void BubbleField::spawn()
{
    if (m_hasSpawned)
        return;
    // Set before anything else and never cleared, which is what keeps a field from filling again
    // after exit().
    m_hasSpawned = true;
    QRandomGenerator& random = m_setup.random ? *m_setup.random : *QRandomGenerator::global();
    static constexpr std::array<PaletteHue, 6> kHues { PaletteHue::Purple, PaletteHue::Blue, PaletteHue::Teal, PaletteHue::Pink,
        PaletteHue::Indigo, PaletteHue::Yellow };
    // bounded(4u) gives 0 to 3, hence 6 to 9 bubbles.
    const int n = 6 + int(random.bounded(4u));
    const double start = now();
    const double half = m_setup.spread / 2;
    std::vector<FloatingBubble> bubbles;
    bubbles.reserve(std::size_t(n));
    // The draws below come in a fixed order, so with a seeded generator moving, adding or dropping
    // one changes every value after it.
    for (int i = 0; i < n; ++i) {
        FloatingBubble b;
        b.id = m_nextId++;
        // Births are staggered ahead of the clock: the ninth bubble is born 0.96 s after the
        // first.
        b.birth = start + kSpawnGap * i;
        b.originX = m_setup.origin.x() + closedUniform(random, -half, half);
        b.baseY = m_setup.origin.y() - closedUniform(random, 0, 10);
        b.lifetime = closedUniform(random, 2.5, 4.0);
        b.riseDistance = closedUniform(random, 160, 260);
        b.wobbleAmplitude = closedUniform(random, 10, 22);
        b.wobbleFrequency = closedUniform(random, 0.9, 1.7);
        b.wobblePhase = closedUniform(random, 0, 2 * std::numbers::pi);
        b.radius = closedUniform(random, 7, 13);
        b.hue = kHues[random.bounded(quint32(kHues.size()))];
        bubbles.push_back(b);
    }
    m_bubbles = std::move(bubbles);
    updateRegions();
}

void BubbleField::tick(double t)
{
    const auto before = m_bubbles.size();
    // A popped bubble is judged by its ring alone, so one popped just before its lifetime ends
    // still shows the whole ring.
    std::erase_if(m_bubbles, [t](const FloatingBubble& b) { return b.poppedAt ? t - *b.poppedAt > kPopRing : t - b.birth > b.lifetime; });
    // The tick that removes the last bubble still reports, giving the listener an empty list;
    // later ticks on an empty field stay silent.
    if (m_bubbles.size() != before || !m_bubbles.empty())
        updateRegions();
}

void BubbleField::pop(quint64 id)
{
    // Looked up by id because indices shift whenever tick() drops an earlier bubble.
    const auto found = std::find_if(m_bubbles.begin(), m_bubbles.end(), [id](const FloatingBubble& b) { return b.id == id; });
    if (found == m_bubbles.end() || found->poppedAt)
        return;
    found->poppedAt = now();
    // The index is the bubble's place in the list at this moment. The bubble stays in the list
    // until tick() finds its ring finished.
    if (m_setup.onPop)
        m_setup.onPop(int(found - m_bubbles.begin()));
    updateRegions();
}

QList<QRectF> BubbleField::regions(double t) const
{
    QList<QRectF> rects;
    rects.reserve(qsizetype(m_bubbles.size()));
    for (const FloatingBubble& b : m_bubbles) {
        // The 6 extra on each side make small bubbles easier to hit: a radius of 7 gives a 26 by
        // 26 rectangle.
        const double pad = b.radius + 6;
        const QPointF c = b.position(t);
        rects.append(QRectF(c.x() - pad, c.y() - pad, 2 * pad, 2 * pad));
    }
    return rects;
}

void BubbleField::updateRegions()
{
    if (m_setup.onRegionsChange)
        m_setup.onRegionsChange(regions(now()));
}

void BubbleField::exit()
{
    m_bubbles.clear();
    if (m_setup.onRegionsChange)
        m_setup.onRegionsChange({});
}

void paintBubbles(QPainter& painter, const std::vector<FloatingBubble>& bubbles, double t, const std::function<QColor(PaletteHue)>& colorOf)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const auto tinted = [](QColor c, double alpha) {
        c.setAlphaF(float(c.alphaF() * alpha));
        return c;
    };
    for (const FloatingBubble& b : bubbles) {
        const QPointF p = b.position(t);
        const double r = b.radius;
        const QColor c = colorOf(b.hue);
        if (b.poppedAt) {
            // Halfway through the ring, 0.14 s after the pop, k is 0.5: the ring is 1.8 times the
            // bubble's radius at an alpha of 0.35.
            const double k = std::clamp((t - *b.poppedAt) / BubbleField::kPopRing, 0.0, 1.0);
            const double ring = r * (1 + 1.6 * k);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(tinted(c, 0.7 * (1 - k)), 1.4));
            painter.drawEllipse(p, ring, ring);
            continue;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(tinted(c, 0.22));
        painter.drawEllipse(p, r, r);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(tinted(c, 0.55), 1));
        // The inset keeps the rim inside the tinted disc: a pen of width 1 reaches 0.5 outward
        // from a line drawn 0.6 inside.
        painter.drawEllipse(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r).adjusted(0.6, 0.6, -0.6, -0.6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 140)); // white at 0.55
        // The highlight sits up and left of the centre; for a radius of 10 it is 6 by 4 and
        // centred at (-3.5, -5) from the bubble's middle.
        painter.drawEllipse(QRectF(p.x() - r + 0.35 * r, p.y() - r + 0.3 * r, 0.6 * r, 0.4 * r));
    }
}

} // namespace vantle
