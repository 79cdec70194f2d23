#pragma once

#include "FeatureUI/NoteEditor/NoteEditorParagraph.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <optional>

namespace vantle {

// Undo and redo over a whole note as snapshots of the editor's paragraph list.
// Typing in one paragraph without a pause of 1.5 s is one step; every other
// change is a step of its own. Snapshots share their runs with the editor's
// list (implicit sharing), so a snapshot costs little until either side edits.
class NoteEditHistory
{
public:
    using Paragraphs = QList<NoteEditorParagraph>;

    static constexpr qint64 typingPauseMs = 1500;
    static constexpr qsizetype maximumSteps = 200;

    // The editor's current paragraphs; read once by each undo and redo.
    std::function<Paragraphs()> paragraphs = [] { return Paragraphs {}; };
    // Puts a snapshot into the editor and places the caret when one is given.
    std::function<void(const Paragraphs&, std::optional<NoteEditorPosition>)> restore
        = [](const Paragraphs&, std::optional<NoteEditorPosition>) {};

    // Forgets every step; the editor's next report (moving to `opened`) is its echo.
    void reset(const Paragraphs& opened);
    void record(const Paragraphs& before, const Paragraphs& after, const QDateTime& at);
    bool undo();
    bool redo();

    [[nodiscard]] bool canUndo() const { return !m_undo.isEmpty(); }
    [[nodiscard]] bool canRedo() const { return !m_redo.isEmpty(); }
    [[nodiscard]] const QList<Paragraphs>& undoSnapshots() const { return m_undo; }

private:
    void apply(const Paragraphs& snapshot, const Paragraphs& current);

    QList<Paragraphs> m_undo;
    QList<Paragraphs> m_redo;
    std::optional<QUuid> m_typingParagraph;
    std::optional<QDateTime> m_lastTypingAt;
    std::optional<Paragraphs> m_expected;
};

} // namespace vantle
