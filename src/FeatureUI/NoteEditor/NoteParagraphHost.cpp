/*
 * Supplies the default answers of the host, which form a chain of fallbacks: styled paragraphs
 * become runs, runs become plain text, and the text goes to the pure virtual onInsertLines(). An
 * editor that overrides one step also receives what the richer steps above it pass down.
 */
#include "FeatureUI/NoteEditor/NoteParagraphHost.h"

#include "FeatureUI/NoteEditor/NoteHtmlPaste.h"
#include "Theming/Theme.h"

namespace vantle {

NoteRunRendering::Look NoteParagraphHost::look() const
{
    return NoteRunRendering::Look::from(Theme::instance()->tokens());
}

void NoteParagraphHost::onInsertRunLines(const QUuid& id, NoteEditorTransform::UnitRange range, const QList<NoteRun>& runs)
{
    // Only the characters go on from here; bold, links and other run styling end at this step.
    QString text;
    for (const NoteRun& run : runs)
        text += run.text;
    onInsertLines(id, range, text);
}

void NoteParagraphHost::onInsertParagraphs(
    const QUuid& id, NoteEditorTransform::UnitRange range, const NoteEditorTransform::Paragraphs& paragraphs)
{
    onInsertRunLines(id, range, NoteHtmlPaste::joinedRuns(paragraphs));
}

bool NoteParagraphHost::onMoveToNoteEdge(const QUuid&, bool)
{
    return false;
}

bool NoteParagraphHost::onPastePicture(const QUuid&, const QImage&)
{
    return false;
}

} // namespace vantle

#include "moc_NoteParagraphHost.cpp"
