/*
 * Carries a pinned clip's drag from lift to store. drag() reorders a private list of ids and shows
 * it through the page, finish() hands that list to the history's asynchronous move, and reset()
 * ends the drag, either at once or through settle() after the glide. The slots stay fixed while
 * ids move between them, so the id at index i of the order belongs in slot i. Once a drop has
 * begun, drag() and finish() do nothing until the reset.
 */
#include "FeatureUI/ClipboardPage/PinnedReorderController.h"

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/ClipboardPage/ClipboardPageModel.h"
#include "FeatureUI/Design/DragFrameRegistry.h"

#include <QCoroTask>

namespace vantle {

PinnedReorderController::PinnedReorderController(QObject* parent)
    : QObject(parent)
{ }

PinnedReorderController::~PinnedReorderController() = default;

void PinnedReorderController::setPage(ClipboardPageModel* page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
}

void PinnedReorderController::setFrames(DragFrameRegistry* frames)
{
    if (m_frames == frames)
        return;
    m_frames = frames;
    emit pageChanged();
}

QRectF PinnedReorderController::frameOf(qint64 id) const
{
    // A frame source, once set, wins over the registry. With neither, the empty rectangle reads as
    // not measured.
    if (m_frameSource)
        return m_frameSource(id);
    return m_frames ? m_frames->frame(QString::number(id)) : QRectF();
}

void PinnedReorderController::setLocation(QPointF location)
{
    if (location == m_location)
        return;
    m_location = location;
    emit locationChanged();
}

void PinnedReorderController::drag(double idValue, QPointF start, QPointF location)
{
    if (!m_page)
        return;
    const auto id = qint64(idValue);
    if (!m_lifted) {
        QList<qint64> order;
        for (const ClipboardItem& clip : m_page->displayedItems())
            order.append(clip.id);
        const qsizetype position = order.indexOf(id);
        if (order.isEmpty() || position < 0)
            return;
        // Unmeasured clips keep their empty frame here, so that indexes match the order; the
        // target search skips them.
        QList<QRectF> measured;
        measured.reserve(order.size());
        for (qint64 each : order)
            measured.append(frameOf(each));
        const QRectF slot = measured[position];
        // Not laid out yet: the next move tries again.
        if (slot.isEmpty())
            return;
        m_lifted = id;
        // Where inside the clip it was pressed: a press at (30, 40) on a slot at (10, 20) gives
        // (20, 20).
        m_grab = start - slot.topLeft();
        m_size = slot.size();
        m_order = order;
        m_slots = measured;
        m_dropping = false;
        setLocation(location);
        m_page->setReorderOrder(m_order);
        emit reorderChanged();
    }
    if (*m_lifted != id || m_dropping)
        return;
    setLocation(location);
    qsizetype target = -1;
    for (qsizetype index = 0; index < m_slots.size(); ++index) {
        if (!m_slots[index].isEmpty() && m_slots[index].contains(location)) {
            target = index;
            break;
        }
    }
    const qsizetype source = m_order.indexOf(id);
    // Between slots or outside them the last order stays.
    if (target < 0 || source < 0 || target == source)
        return;
    // This moves and does not swap: with 7, 8, 9, dragging 7 into the third slot gives 8, 9, 7.
    m_order.move(source, target);
    m_page->setReorderOrder(m_order);
}

void PinnedReorderController::finish(bool animated)
{
    if (!m_lifted || m_dropping || !m_page)
        return;
    m_dropping = true;
    const QList<qint64> order = m_order;
    ClipboardHistory* history = m_page->history();
    QList<qint64> stored;
    if (history) {
        for (const ClipboardItem& clip : ClipboardHistory::pinnedInOrder(history->items()))
            stored.append(clip.id);
    }
    if (stored == order || !history) {
        m_page->setSettledOrder(std::nullopt);
    } else {
        // Set before the drag's order is cleared below, so the page holds the new order
        // throughout.
        m_page->setSettledOrder(order);
        const quint64 ticket = ++m_ticket;
        // The values go in as parameters, not captures: a coroutine keeps its parameters across a
        // suspension, while the lambda object is gone after this statement. The QPointer covers a
        // controller destroyed while the store runs.
        [](QPointer<PinnedReorderController> self, QPointer<ClipboardHistory> target, QList<qint64> ids,
            quint64 mine) -> QCoro::Task<void> {
            QCoro::Task<void> moving = target->movePinned(std::move(ids));
            co_await std::move(moving);
            // An older drop's store, ending, leaves a newer drop's order held.
            if (self && self->m_page && self->m_ticket == mine)
                self->m_page->setSettledOrder(std::nullopt);
        }(this, history, order, ticket);
    }
    m_page->setReorderOrder(std::nullopt);
    const qsizetype position = m_order.indexOf(*m_lifted);
    const QRectF slot = position >= 0 ? m_slots[position] : QRectF();
    if (animated && !slot.isEmpty()) {
        // Announces the drop before the location changes, so listeners can tell the glide from a
        // pointer move.
        emit reorderChanged();
        // Adding the grab offset gives the point where the pointer would be if it held the clip
        // exactly over its slot.
        setLocation(slot.topLeft() + m_grab);
        return;
    }
    reset();
}

void PinnedReorderController::settle()
{
    // A late call during a newer drag does nothing, because a lift clears the dropping flag.
    if (m_lifted && m_dropping)
        reset();
}

void PinnedReorderController::reset()
{
    // Grab, size and location keep their old values; the next lift overwrites them.
    m_lifted.reset();
    m_dropping = false;
    m_order.clear();
    m_slots.clear();
    emit reorderChanged();
}

} // namespace vantle

#include "moc_PinnedReorderController.cpp"
