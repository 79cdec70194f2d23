/*
 * Turns left-button presses on paragraph text views into a selection drag, taking the press before
 * the text item below sees it. The child event filter starts the drag and grabs the mouse; moves
 * and the autoscroll timer then extend the selection from the last scene point, and a release or a
 * lost grab ends it through stop(). Apart from that, while pacing is on, the area emits turn()
 * from a timer that the window's next shown frame starts.
 */
#include "FeatureUI/NoteEditor/NoteSelectionArea.h"

#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"
#include "FeatureUI/NoteEditor/NoteTextSelection.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace vantle {

namespace {

constexpr int firstScrollDelayMs = 100;
constexpr int scrollPeriodMs = 50;

} // namespace

NoteSelectionArea::NoteSelectionArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Needed for childMouseEventFilter() to be called at all.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_autoscroll.setSingleShot(false);
    connect(&m_autoscroll, &QTimer::timeout, this, [this] {
        // The timer starts with the longer delay, and the first timeout switches it to the shorter
        // period, so only the first wait is 100 ms.
        m_autoscroll.setInterval(scrollPeriodMs);
        autoscroll();
    });
    // An interval of 0 fires whenever the event loop has handled its pending events, so turns
    // follow each other without blocking input.
    m_turns.setInterval(0);
    connect(&m_turns, &QTimer::timeout, this, [this] {
        if (m_pacing)
            emit turn();
        else
            m_turns.stop();
    });
}

void NoteSelectionArea::setPacing(bool pacing)
{
    if (pacing == m_pacing)
        return;
    m_pacing = pacing;
    // Turns start with the next frame shown.
    m_turns.stop();
    emit pacingChanged();
}

void NoteSelectionArea::setSelection(NoteTextSelection* selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    emit selectionChanged();
}

void NoteSelectionArea::setFlickable(QQuickItem* flickable)
{
    if (flickable == m_flickable)
        return;
    m_flickable = flickable;
    emit flickableChanged();
}

void NoteSelectionArea::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        // Drops the connection to the previous window, so an item moved between windows is not
        // driven by both; with no new window none is made.
        disconnect(m_frames);
        // The threaded render loop swaps on its own thread: queued, so QML
        // handlers run on the GUI thread.
        if (value.window)
            m_frames = connect(
                value.window, &QQuickWindow::frameSwapped, this,
                [this] {
                    // Only the first frame starts the timer; restarting a running one would push
                    // back its pending timeout.
                    if (m_pacing && !m_turns.isActive())
                        m_turns.start();
                },
                Qt::QueuedConnection);
    }
    QQuickItem::itemChange(change, value);
}

// Climbs from the item to its ancestors until one has a view as a direct child object that names
// that same item as its text edit. A null item, such as a missing focus item, gives null.
AutoGrowingTextView* NoteSelectionArea::viewFor(QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (auto* view = item->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly); view && view->textEdit() == item)
            return view;
    return nullptr;
}

AutoGrowingTextView* NoteSelectionArea::focusedView() const
{
    if (!window())
        return nullptr;
    return viewFor(window()->activeFocusItem());
}

// Returning false leaves the event to the child: other buttons, presses with Alt, and presses
// during input method composition keep their usual handling.
bool NoteSelectionArea::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !m_selection)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || (mouse->modifiers() & Qt::AltModifier))
        return false;
    AutoGrowingTextView* view = viewFor(item);
    if (!view || view->isComposing() || !view->textEdit())
        return false;
    // The event may have been sent to a different item than the text edit, so the offset is worked
    // out from the scene position.
    const QPointF local = view->textEdit()->mapFromScene(mouse->scenePosition());
    m_selection->press(view, view->offsetAt(local), mouse->modifiers() & Qt::ShiftModifier, focusedView());
    m_tracking = true;
    m_lastScenePoint = mouse->scenePosition();
    grabMouse();
    // Keeps a surrounding Flickable from taking over the drag as a flick.
    setKeepMouseGrab(true);
    mouse->accept();
    return true;
}

void NoteSelectionArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_tracking) {
        event->ignore();
        return;
    }
    m_lastScenePoint = event->scenePosition();
    dragTo(m_lastScenePoint);
    // Outside the visible part the view keeps scrolling while the pointer rests.
    bool outside = false;
    if (m_flickable) {
        const QPointF inFlickable = m_flickable->mapFromScene(m_lastScenePoint);
        outside = inFlickable.y() < 0 || inFlickable.y() > m_flickable->height();
    }
    // The first step comes at once, the second after 100 ms and later ones every 50 ms. The check
    // for a running timer stops each further move from restarting that sequence.
    if (outside && !m_autoscroll.isActive()) {
        m_autoscroll.start(firstScrollDelayMs);
        autoscroll();
    } else if (!outside) {
        m_autoscroll.stop();
    }
    event->accept();
}

void NoteSelectionArea::mouseReleaseEvent(QMouseEvent* event)
{
    stop();
    event->accept();
}

void NoteSelectionArea::mouseUngrabEvent()
{
    stop();
}

// Can run twice for one drag, on the release and again when the grab goes; the second call changes
// nothing.
void NoteSelectionArea::stop()
{
    m_tracking = false;
    m_autoscroll.stop();
    setKeepMouseGrab(false);
}

void NoteSelectionArea::dragTo(QPointF scenePoint)
{
    if (m_selection && m_selection->anchor())
        m_selection->dragTo(scenePoint);
}

void NoteSelectionArea::autoscroll()
{
    if (!m_tracking || !m_flickable)
        return;
    const QPointF point = m_flickable->mapFromScene(m_lastScenePoint);
    qreal delta = 0;
    if (point.y() < 0)
        delta = point.y();
    else if (point.y() > m_flickable->height())
        delta = point.y() - m_flickable->height();
    if (delta == 0)
        return;
    const qreal contentY = m_flickable->property("contentY").toReal();
    // Content shorter than the view gives 0 rather than a negative limit, which std::clamp
    // requires because its lower bound is 0.
    const qreal maximum = std::max<qreal>(0, m_flickable->property("contentHeight").toReal() - m_flickable->height());
    // The speed grows with the distance up to 40 a step. In a view 400 high, a pointer at y 460 is
    // 60 below, so the step is 40; from contentY 980 with a maximum of 1000 the result is 1000,
    // not 1020.
    const qreal step = std::clamp<qreal>(delta, -40, 40);
    m_flickable->setProperty("contentY", std::clamp<qreal>(contentY + step, 0, maximum));
    // The pointer rests but the text under it has moved, so the same scene point now means a
    // different place in the note.
    dragTo(m_lastScenePoint);
}

} // namespace vantle

#include "moc_NoteSelectionArea.cpp"
