/*
 * Paints the sparks and the head of a choreography it does not own. Setting the model ties its
 * frame signal to update(), and the paint that follows reads positions, ages and opacity straight
 * from the model, so no copy of them is kept here.
 */
#include "FeatureUI/Celebrations/CometSparks.h"

#include "FeatureUI/Celebrations/CometChoreography.h"

#include <QPainter>
#include <QRadialGradient>

namespace vantle {

namespace {

constexpr double kHeadGlow = 22;
constexpr double kHeadCore = 7;

} // namespace

CometSparks::CometSparks(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Clicks and drags go through to the items beneath.
    setAcceptedMouseButtons(Qt::NoButton);
}

void CometSparks::setChoreography(CometChoreography* choreography)
{
    if (choreography == m_choreography)
        return;
    // A replaced model that lives on would otherwise keep causing repaints.
    if (m_choreography)
        disconnect(m_choreography, nullptr, this, nullptr);
    m_choreography = choreography;
    if (choreography)
        connect(choreography, &CometChoreography::frameChanged, this, [this] { update(); });
    emit choreographyChanged();
    update();
}

void CometSparks::paint(QPainter* painter)
{
    if (!m_choreography)
        return;
    const CometChoreography& comet = *m_choreography;
    const double now = comet.now();
    // Sparks and head are in canvas coordinates, but the painter's origin is this item's corner,
    // which stands for the area's top left.
    const QPointF origin = comet.particleArea().topLeft();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // Colours add up where sparks overlap, so dense spots grow brighter.
    painter->setCompositionMode(QPainter::CompositionMode_Plus);
    for (const CometParticle& spark : comet.engine().particles) {
        const double age = now - spark.birth;
        const double alpha = CometChoreography::sparkAlpha(age, spark.lifetime, spark.twinkle);
        if (alpha <= 0.01)
            continue;
        const double r = CometChoreography::sparkRadius(age, spark.lifetime, spark.radius);
        painter->setOpacity(alpha);
        painter->setBrush(spark.color);
        painter->drawEllipse(spark.position - origin, r, r);
    }
    if (comet.showsComet() && comet.cometOpacity() > 0.01) {
        const QPointF head = comet.cometPosition() - origin;
        // The painter still holds the last spark's opacity, so the head sets its own.
        painter->setOpacity(comet.cometOpacity());
        QColor inner = comet.accent();
        inner.setAlphaF(0.9F);
        // The rim is the accent at zero alpha, so the glow fades without changing hue.
        QColor outer = comet.accent();
        outer.setAlphaF(0);
        QRadialGradient glow(head, kHeadGlow);
        glow.setColorAt(0, inner);
        glow.setColorAt(1, outer);
        painter->setBrush(glow);
        painter->drawEllipse(head, kHeadGlow, kHeadGlow);
        painter->setBrush(Qt::white);
        painter->drawEllipse(head, kHeadCore, kHeadCore);
    }
}

} // namespace vantle

#include "moc_CometSparks.cpp"
