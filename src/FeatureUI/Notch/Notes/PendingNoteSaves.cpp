/*
 * Counts note writes in flight so that quitting can wait for them. join() has the open editors
 * save, then waits for drained(), which writeEnded() emits when the count reaches zero. Each
 * writeStarted() needs one matching writeEnded(), or join() runs to its limit.
 */
#include "FeatureUI/Notch/Notes/PendingNoteSaves.h"

#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"

#include <QCoroSignal>
#include <QDeadlineTimer>

namespace vantle {

PendingNoteSaves& PendingNoteSaves::shared()
{
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static PendingNoteSaves* saves = new PendingNoteSaves();
    return *saves;
}

QCoro::Task<bool> PendingNoteSaves::join(std::chrono::milliseconds limit)
{
    // Looping over a copy keeps the iteration valid if a save adds or removes an editor.
    const QList<QPointer<NotchNoteEditorController>> editors = m_editors;
    for (const QPointer<NotchNoteEditorController>& editor : editors) {
        if (editor)
            editor->save();
    }
    const QDeadlineTimer deadline(limit);
    // The count is checked again after each wake, as a new write may have begun; all waits share
    // one deadline.
    while (m_inFlight > 0) {
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        if (left.count() <= 0)
            co_return false;
        auto ended = qCoro(this, &PendingNoteSaves::drained, left);
        co_await std::move(ended);
    }
    co_return true;
}

void PendingNoteSaves::addEditor(NotchNoteEditorController* editor)
{
    m_editors.removeAll(nullptr);
    if (!m_editors.contains(editor))
        m_editors.append(editor);
}

void PendingNoteSaves::removeEditor(NotchNoteEditorController* editor)
{
    m_editors.removeAll(editor);
    m_editors.removeAll(nullptr);
}

void PendingNoteSaves::writeStarted()
{
    ++m_inFlight;
}

void PendingNoteSaves::writeEnded()
{
    // An unmatched call cannot push the count below zero.
    if (m_inFlight > 0 && --m_inFlight == 0)
        emit drained();
}

} // namespace vantle

#include "moc_PendingNoteSaves.cpp"
