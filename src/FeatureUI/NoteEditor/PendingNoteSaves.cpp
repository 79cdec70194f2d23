/*
 * Tracks open editors and running writes so that quitting can wait for both. Editors register a
 * save callback, and writes are counted by writeStarted() and writeEnded(). join() calls the saves
 * first, then waits for drained(), which is emitted when the count falls to zero.
 */
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"

#include <QCoroSignal>
#include <QDeadlineTimer>

namespace vantle {

PendingNoteSaves& PendingNoteSaves::shared()
{
    // Never deleted, so it stays usable while other objects are torn down at exit.
    static PendingNoteSaves* saves = new PendingNoteSaves();
    return *saves;
}

QCoro::Task<bool> PendingNoteSaves::join(std::chrono::milliseconds limit)
{
    dropGone();
    // Iterates a copy, since a save may add or remove editors.
    const QList<Editor> editors = m_editors;
    for (const Editor& editor : editors) {
        if (editor.object)
            editor.save();
    }
    const QDeadlineTimer deadline(limit);
    while (m_inFlight > 0) {
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        if (left.count() <= 0)
            co_return false;
        // The count is tested again after each wake, as a new write may have started; the wait is
        // only the time left, not the full limit.
        auto ended = qCoro(this, &PendingNoteSaves::drained, left);
        co_await std::move(ended);
    }
    co_return true;
}

void PendingNoteSaves::dropGone()
{
    m_editors.removeIf([](const Editor& editor) { return !editor.object; });
}

void PendingNoteSaves::addEditor(QObject* editor, std::function<void()> save)
{
    dropGone();
    for (const Editor& known : m_editors)
        if (known.object == editor)
            return;
    m_editors.append({ editor, std::move(save) });
}

void PendingNoteSaves::removeEditor(QObject* editor)
{
    m_editors.removeIf([editor](const Editor& known) { return !known.object || known.object == editor; });
}

void PendingNoteSaves::writeStarted()
{
    ++m_inFlight;
}

void PendingNoteSaves::writeEnded()
{
    // An end without a start is ignored, so the count never goes below zero.
    if (m_inFlight > 0 && --m_inFlight == 0)
        emit drained();
}

} // namespace vantle

#include "moc_PendingNoteSaves.cpp"
