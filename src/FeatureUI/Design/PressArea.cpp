/*
 * Turns mouse presses, and Space on a separate focus target, into clicks, context clicks and
 * pulls. m_button names the button that owns the current press, from mousePressEvent() until its
 * release or the loss of the grab; moves and releases are judged against it. Space comes through
 * an event filter on the focus target and has its own armed flag, independent of the mouse state.
 */
#include "FeatureUI/Design/PressArea.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vantle {

PressArea::PressArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    // A QQuickItem accepts no mouse buttons by default, so without this no press would arrive.
    updateButtons();
}

PressArea::~PressArea()
{
    // The QPointer is null if the target was destroyed first.
    if (m_focusTarget)
        m_focusTarget->removeEventFilter(this);
}

void PressArea::setDragThreshold(qreal threshold)
{
    if (qFuzzyCompare(m_dragThreshold, threshold))
        return;
    m_dragThreshold = threshold;
    emit dragThresholdChanged();
}

void PressArea::setContextButton(bool contextButton)
{
    if (m_contextButton == contextButton)
        return;
    m_contextButton = contextButton;
    updateButtons();
    emit contextButtonChanged();
}

void PressArea::setFocusTarget(QQuickItem* target)
{
    if (m_focusTarget == target)
        return;
    if (m_focusTarget)
        m_focusTarget->removeEventFilter(this);
    m_focusTarget = target;
    // A Space pressed on the old target must not click when released on the new one.
    m_spaceArmed = false;
    if (target)
        target->installEventFilter(this);
    // Installed after this area's own filter, so it reads a press first.
    m_repeats.setTarget(target);
    emit focusTargetChanged();
}

void PressArea::setCursorShape(Qt::CursorShape shape)
{
    if (m_cursorShape == shape)
        return;
    m_cursorShape = shape;
    if (shape == Qt::ArrowCursor)
        unsetCursor();
    else
        setCursor(shape);
    emit cursorShapeChanged();
}

void PressArea::updateButtons()
{
    setAcceptedMouseButtons(m_contextButton ? Qt::LeftButton | Qt::RightButton : Qt::LeftButton);
}

void PressArea::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void PressArea::mousePressEvent(QMouseEvent* event)
{
    // One button at a time: a second one pressed during a press is ignored.
    if (m_button != Qt::NoButton) {
        event->accept();
        return;
    }
    m_button = event->button();
    m_pressPoint = event->position();
    m_pulled = false;
    if (m_button == Qt::LeftButton) {
        // Only a left press moves the focus and shows as pressed; a right press just records its
        // button and point.
        if (m_focusTarget)
            m_focusTarget->forceActiveFocus(Qt::MouseFocusReason);
        setPressed(true);
    }
    event->accept();
}

void PressArea::mouseMoveEvent(QMouseEvent* event)
{
    if (m_button != Qt::LeftButton || m_pulled || m_dragThreshold < 0)
        return;
    const QPointF moved = event->position() - m_pressPoint;
    // Each axis is tested alone: at threshold 4, a move of (4, 4) is no pull but (5, 0) is.
    if (qAbs(moved.x()) <= m_dragThreshold && qAbs(moved.y()) <= m_dragThreshold)
        return;
    // Stays set until the next press, so the release that ends this one clicks nothing.
    m_pulled = true;
    setPressed(false);
    // What the pull starts follows the pointer from here; the item may go meanwhile.
    emit pulled(m_pressPoint);
}

void PressArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Skips a second button's release, and any release after the grab was lost.
    if (event->button() != m_button)
        return;
    // The press is cleared before any signal, so a handler finds the area ready for another.
    const Qt::MouseButton button = std::exchange(m_button, Qt::NoButton);
    const bool inside = contains(event->position());
    const bool pulled = m_pulled;
    setPressed(false);
    if (pulled || !inside || !isEnabled())
        return;
    if (button == Qt::LeftButton)
        emit clicked();
    else if (button == Qt::RightButton)
        emit contextClicked(event->position());
}

void PressArea::mouseUngrabEvent()
{
    // Left set, the button would make mousePressEvent() ignore every later press.
    m_button = Qt::NoButton;
    setPressed(false);
}

bool PressArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_focusTarget && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space)
            m_spaceArmed = !m_repeats.pressRepeats();
    } else if (watched == m_focusTarget && event->type() == QEvent::KeyRelease && isEnabled()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A real release is consumed even when unarmed, and disarmed before clicked() so one press
        // cannot click twice.
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) {
            key->accept();
            if (std::exchange(m_spaceArmed, false))
                emit clicked();
            return true;
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

} // namespace vantle

#include "moc_PressArea.cpp"
