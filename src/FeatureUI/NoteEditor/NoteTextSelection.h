#pragma once

#include "FeatureUI/NoteEditor/NoteEditorTransform.h"
#include "FeatureUI/NoteEditor/TextCommand.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantle {

class AutoGrowingTextView;

// A selection that spans the text views of several paragraphs: the two ends
// as (paragraph id, offset), the anchor paragraph's part shown as that view's
// own selection, every other covered part painted. The commands that can
// span paragraphs are offered here first and answer true when they acted.
class NoteTextSelection : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged FINAL)

public:
    struct Position {
        QUuid paragraphID;
        qint64 offset = 0;
        friend bool operator==(const Position&, const Position&) = default;
    };

    enum class Step { backward, forward, up, down, documentStart, documentEnd };

    explicit NoteTextSelection(QObject* parent = nullptr);

    // Host callbacks, installed by the note editor.
    std::function<NoteEditorTransform::Paragraphs()> paragraphs = [] { return NoteEditorTransform::Paragraphs {}; };
    std::function<void(const NoteEditorTransform::Paragraphs&, std::optional<Position>)> commit
        = [](const NoteEditorTransform::Paragraphs&, std::optional<Position>) {};
    std::function<QHash<QString, NoteAttachment>()> sameNoteAttachments = [] { return QHash<QString, NoteAttachment> {}; };

    [[nodiscard]] bool isActive() const;
    [[nodiscard]] std::optional<Position> anchor() const { return m_anchor; }
    [[nodiscard]] std::optional<Position> focus() const { return m_focus; }
    [[nodiscard]] QSet<QUuid> painted() const { return m_painted; }

    void registerView(AutoGrowingTextView* view);
    void unregisterView(AutoGrowingTextView* view);
    void textDidReload(AutoGrowingTextView* view);
    Q_INVOKABLE void clear();
    void lineDidResign(AutoGrowingTextView* view);

    // Commands.
    bool handleCommand(TextCommand command, AutoGrowingTextView* view);
    bool copySelection();
    bool cutSelection();
    bool deleteSelection();
    bool paste(AutoGrowingTextView* view);
    bool selectAll(AutoGrowingTextView* view);
    bool replaceSelection(const QString& text);
    bool toggleInlineStyle(NoteEditorTransform::StyleField field);

    // Mouse: a press at `offset` of `view` (shift: extend from the previous
    // selection, `origin` being the view that had the caret), then drags to
    // points in scene coordinates.
    void press(AutoGrowingTextView* view, qint64 offset, bool extend, AutoGrowingTextView* origin);
    void dragTo(QPointF scenePoint);
    bool extend(Step step, AutoGrowingTextView* view);

    void select(const Position& anchor, const Position& focus, bool reveal);
    void placeCaret(const Position& position);
    [[nodiscard]] QHash<QUuid, NoteEditorTransform::UnitRange> selectedRanges() const;
    [[nodiscard]] std::optional<Position> positionAtScenePoint(QPointF point) const;
    [[nodiscard]] QList<AutoGrowingTextView*> lines() const;

    // The clipboard types of a copy.
    static QString pasteboardType();

signals:
    void activeChanged();
    // Asked before an act that walks the paragraphs' views: the list makes
    // the rows it has not made yet.
    void everyViewWanted() const;

private:
    struct Span {
        NoteEditorTransform::Paragraphs paragraphs;
        NoteEditorPosition start;
        NoteEditorPosition end;
    };

    [[nodiscard]] std::optional<Span> currentSpan(bool requiringActive) const;
    [[nodiscard]] AutoGrowingTextView* viewOf(const QUuid& id) const;
    [[nodiscard]] bool ownsSelection(AutoGrowingTextView* view) const;
    [[nodiscard]] std::optional<Position> extensionAnchor(AutoGrowingTextView* view, const Position& target) const;
    [[nodiscard]] std::optional<Position> moved(const Position& position, Step step) const;
    void paint(const QUuid& id, std::optional<NoteEditorTransform::UnitRange> range);
    void collapseSelection(const Position& position);
    void indent(qint64 delta);
    void setEnds(std::optional<Position> anchor, std::optional<Position> focus);

    QHash<QUuid, QPointer<AutoGrowingTextView>> m_views;
    std::optional<Position> m_anchor;
    std::optional<Position> m_focus;
    std::optional<NoteEditorTransform::UnitRange> m_anchorRange;
    QSet<QUuid> m_painted;
};

} // namespace vantle
