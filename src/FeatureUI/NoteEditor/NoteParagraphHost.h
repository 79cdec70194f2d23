#pragma once

#include "FeatureUI/NoteEditor/NoteEditorTransform.h"
#include "FeatureUI/NoteEditor/NoteRunRendering.h"

#include <QImage>
#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

class NoteEditHistory;

// What a paragraph text view asks of the note editor that shows it. The view
// never writes the note or the history: it hands new runs back through
// setRuns() and the keys that cross a paragraph boundary to the callbacks;
// the Bool answers say whether the editor handled the key.
class NoteParagraphHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A note editor provides the host of its paragraph views.")

public:
    using QObject::QObject;

    [[nodiscard]] virtual std::optional<NoteEditorParagraph> paragraph(const QUuid& id) const = 0;
    virtual void setRuns(const QUuid& id, const QList<NoteRun>& runs) = 0;
    [[nodiscard]] virtual bool isFocused(const QUuid& id) const = 0;
    // A range to select once the view has keyboard focus, until handled.
    [[nodiscard]] virtual std::optional<NoteEditorTransform::UnitRange> focusRequest(const QUuid& id) const = 0;
    [[nodiscard]] virtual NoteEditHistory* history() = 0;
    [[nodiscard]] virtual NoteRunRendering::Look look() const;

    virtual void onFocus(const QUuid& id) = 0;
    virtual void onFocusRequestHandled(const QUuid& id) = 0;
    virtual bool onReturn(const QUuid& id, qint64 caret) = 0;
    virtual bool onBackspaceAtStart(const QUuid& id) = 0;
    virtual bool onDeleteAtEnd(const QUuid& id) = 0;
    virtual void onInsertLines(const QUuid& id, NoteEditorTransform::UnitRange range, const QString& text) = 0;
    // Pasted rich text of several lines; an editor that keeps no styles of
    // pasted lines takes their text.
    virtual void onInsertRunLines(const QUuid& id, NoteEditorTransform::UnitRange range, const QList<NoteRun>& runs);
    // Pasted paragraphs with styles of their own (an HTML list); an editor
    // that keeps no paragraph styles takes their lines as rich text.
    virtual void onInsertParagraphs(
        const QUuid& id, NoteEditorTransform::UnitRange range, const NoteEditorTransform::Paragraphs& paragraphs);
    // A pasted picture with no text beside it; false when the editor takes
    // no pictures (the paste then inserts nothing).
    virtual bool onPastePicture(const QUuid& id, const QImage& image);
    virtual void onIndent(const QUuid& id, bool outdent) = 0;
    virtual bool onMoveUp(const QUuid& id) = 0;
    virtual bool onMoveDown(const QUuid& id) = 0;
    // Ctrl+Home and Ctrl+End: the caret to the start of the note's first
    // text paragraph or the end of its last; false leaves the key to the
    // view (the paragraph is that one already, or the editor has no such move).
    virtual bool onMoveToNoteEdge(const QUuid& id, bool end);
    virtual void onSelectionChange(const QUuid& id, NoteEditorTransform::UnitRange range) = 0;

signals:
    // The paragraphs, the focus or a focus request changed: views update.
    void paragraphsChanged();
    void lookChanged();
};

} // namespace vantle
