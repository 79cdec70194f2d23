/*
 * Carries state between the two sides of a celebration: pointer and dismissal come in, clickable
 * regions go out, and the handlers in the setup receive actions and the end. Changes are stored
 * before they are signalled, so a listener reads the new value.
 */
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"

#include <QVariantMap>

namespace vantle {

FocusCelebrationStage::FocusCelebrationStage(Setup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    if (!m_setup.timeline)
        m_setup.timeline = FocusTimeline::system();
}

QVariantList FocusCelebrationStage::actions() const
{
    QVariantList list;
    for (const FocusCelebrationAction action : m_setup.request.actions()) {
        const FocusCelebrationRequest::Label label = m_setup.request.label(action);
        list.append(QVariantMap { { QStringLiteral("action"), int(action) }, { QStringLiteral("title"), label.title },
            { QStringLiteral("symbol"), label.symbol } });
    }
    return list;
}

QPointF FocusCelebrationStage::restingCenter() const
{
    return { 0.5 * m_setup.canvasSize.width(), kRestingY * m_setup.canvasSize.height() };
}

// The pointer is signalled before the button is stored, so a pointerChanged listener still sees
// the earlier button state.
void FocusCelebrationStage::updatePointer(const std::optional<QPointF>& point, bool isDown)
{
    if (point != m_pointer) {
        m_pointer = point;
        emit pointerChanged();
    }
    if (isDown != m_pointerDown) {
        m_pointerDown = isDown;
        emit pointerDownChanged();
    }
}

// The request stays set for good, so a style too busy to leave can check it later.
void FocusCelebrationStage::requestDismiss()
{
    if (m_dismissRequested)
        return;
    m_dismissRequested = true;
    emit dismissRequestedChanged();
}

bool FocusCelebrationStage::isInteractive(const QPointF& point) const
{
    // Closed rectangles: a point on an edge is inside.
    return std::any_of(m_regions.begin(), m_regions.end(), [&](const QRectF& r) {
        return point.x() >= r.left() && point.x() <= r.right() && point.y() >= r.top() && point.y() <= r.bottom();
    });
}

void FocusCelebrationStage::setInteractiveRegions(const QList<QRectF>& regions)
{
    if (regions == m_regions)
        return;
    m_regions = regions;
    emit interactiveRegionsChanged();
}

void FocusCelebrationStage::perform(FocusCelebrationAction action)
{
    if (m_setup.onAction)
        m_setup.onAction(action);
}

void FocusCelebrationStage::perform(int action)
{
    // A plain number can hold anything; values outside the range of actions are dropped before the
    // cast.
    if (action >= int(FocusCelebrationAction::takeBreak) && action <= int(FocusCelebrationAction::done))
        perform(FocusCelebrationAction(action));
}

void FocusCelebrationStage::finish()
{
    if (m_finished)
        return;
    // Set before the handlers run, so a finish() called from within them returns at once.
    m_finished = true;
    setInteractiveRegions({});
    if (m_setup.onFinish)
        m_setup.onFinish();
}

} // namespace vantle

#include "moc_FocusCelebrationStage.cpp"
