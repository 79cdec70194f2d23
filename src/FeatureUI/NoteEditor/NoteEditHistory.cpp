/*
 * Keeps undo and redo as two stacks of whole paragraph lists, which record() fills as the editor
 * reports its changes. undo() and redo() move the current list to the opposite stack and pass the
 * taken snapshot to the restore callback. The editor's report of that restore comes back through
 * record(), which swallows it as an echo.
 */
#include "FeatureUI/NoteEditor/NoteEditHistory.h"

#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

namespace vantle {

void NoteEditHistory::reset(const Paragraphs& opened)
{
    m_undo.clear();
    m_redo.clear();
    m_typingParagraph.reset();
    m_lastTypingAt.reset();
    m_expected = opened;
}

void NoteEditHistory::record(const Paragraphs& before, const Paragraphs& after, const QDateTime& at)
{
    if (m_expected) {
        const bool echo = after == *m_expected;
        m_expected.reset();
        if (echo)
            return;
    }
    if (before == after)
        return;
    m_redo.clear();
    const std::optional<QUuid> typed = NoteEditorTransform::typedParagraph(before, after);
    // The pause runs from the latest keystroke: typing at 0, 1400 and 2800 ms is one step, a gap
    // of exactly 1500 ms starts another.
    if (typed && typed == m_typingParagraph && m_lastTypingAt && m_lastTypingAt->msecsTo(at) < typingPauseMs) {
        m_lastTypingAt = at;
        return;
    }
    m_undo.append(before);
    if (m_undo.size() > maximumSteps)
        m_undo.removeFirst();
    m_typingParagraph = typed;
    m_lastTypingAt = typed ? std::optional<QDateTime>(at) : std::nullopt;
}

bool NoteEditHistory::undo()
{
    if (m_undo.isEmpty())
        return false;
    const Paragraphs snapshot = m_undo.takeLast();
    const Paragraphs current = paragraphs();
    m_redo.append(current);
    apply(snapshot, current);
    return true;
}

bool NoteEditHistory::redo()
{
    if (m_redo.isEmpty())
        return false;
    const Paragraphs snapshot = m_redo.takeLast();
    const Paragraphs current = paragraphs();
    m_undo.append(current);
    apply(snapshot, current);
    return true;
}

void NoteEditHistory::apply(const Paragraphs& snapshot, const Paragraphs& current)
{
    m_typingParagraph.reset();
    m_lastTypingAt.reset();
    // Set before restore(), which may report back through record() before it returns.
    m_expected = snapshot;
    restore(snapshot, NoteEditorTransform::caretAfterChange(current, snapshot));
}

} // namespace vantle
