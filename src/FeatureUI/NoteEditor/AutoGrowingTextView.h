#pragma once

#include "FeatureUI/NoteEditor/NoteEditorTransform.h"
#include "FeatureUI/NoteEditor/NoteParagraphHost.h"
#include "FeatureUI/NoteEditor/NoteRunRendering.h"
#include "FeatureUI/NoteEditor/NoteTextSelection.h"
#include "FeatureUI/NoteEditor/TextCommand.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QMimeData;
class QTextDocument;

namespace vantle {

// The behaviour of one paragraph's TextEdit, attached as its event filter:
// keeps the document equal to the paragraph's runs, hands edits back to the
// host, grows with its lines, routes the commands that can span paragraphs to
// the selection first and Undo and Redo to the note's history.
class AutoGrowingTextView : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* textEdit READ textEdit WRITE setTextEdit NOTIFY textEditChanged FINAL)
    Q_PROPERTY(QString paragraphId READ paragraphIdText WRITE setParagraphIdText NOTIFY paragraphIdChanged FINAL)
    Q_PROPERTY(vantle::NoteParagraphHost* host READ host WRITE setHost NOTIFY hostChanged FINAL)
    Q_PROPERTY(vantle::NoteTextSelection* selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
    Q_PROPERTY(qreal preferredHeight READ preferredHeight NOTIFY preferredHeightChanged FINAL)
    Q_PROPERTY(bool caretHidden READ caretHidden NOTIFY caretHiddenChanged FINAL)
    Q_PROPERTY(QFont styleFont READ styleFont NOTIFY styleFontChanged FINAL)
    Q_PROPERTY(QVariantList paintedRects READ paintedRects NOTIFY paintedRectsChanged FINAL)

public:
    explicit AutoGrowingTextView(QObject* parent = nullptr);
    ~AutoGrowingTextView() override;

    [[nodiscard]] QQuickItem* textEdit() const { return m_textEdit; }
    void setTextEdit(QQuickItem* item);
    [[nodiscard]] QUuid paragraphId() const { return m_paragraphId; }
    [[nodiscard]] QString paragraphIdText() const { return m_paragraphId.toString(QUuid::WithoutBraces); }
    void setParagraphIdText(const QString& id);
    void setParagraphId(const QUuid& id);
    [[nodiscard]] NoteParagraphHost* host() const { return m_host; }
    void setHost(NoteParagraphHost* host);
    [[nodiscard]] NoteTextSelection* selection() const { return m_selection; }
    void setSelection(NoteTextSelection* selection);
    [[nodiscard]] qreal preferredHeight() const { return m_preferredHeight; }
    [[nodiscard]] bool caretHidden() const;
    [[nodiscard]] QFont styleFont() const;

    // The text edit's own state.
    [[nodiscard]] QTextDocument* document() const;
    [[nodiscard]] NoteEditorTransform::UnitRange selectedRange() const;
    void setSelectedRange(NoteEditorTransform::UnitRange range);
    [[nodiscard]] qint64 textLength() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool isComposing() const;
    [[nodiscard]] bool isInWindow() const;
    [[nodiscard]] bool hasActiveFocus() const;
    void takeFocus();
    // Scrolls the nearest enclosing Flickable so the offset's caret shows.
    void reveal(qint64 offset);
    // Whether the focused caret is being kept in view: from its last move
    // until the user scrolls the Flickable away from it.
    [[nodiscard]] bool followsCaret() const { return m_followsCaret; }
    // Caret rectangle and the text's used rectangle, in the text edit's coordinates.
    [[nodiscard]] QRectF caretRect(qint64 offset) const;
    [[nodiscard]] QRectF usedRect() const;
    [[nodiscard]] qint64 offsetAt(QPointF point) const;

    // The highlight of a range painted by the selection: rectangles drawn
    // behind the text, never a change of the runs or of the view's own selection.
    void paintSelection(std::optional<NoteEditorTransform::UnitRange> range);
    [[nodiscard]] std::optional<NoteEditorTransform::UnitRange> paintedRange() const { return m_paintedRange; }
    [[nodiscard]] QVariantList paintedRects() const;

    // Re-reads the paragraph from the host (the view's update).
    Q_INVOKABLE void update();
    // The text edit has set its own initial text; syncing starts now.
    Q_INVOKABLE void textEditCompleted();
    // One command as the key handling runs it; true when something handled it.
    bool perform(TextCommand command);
    // Pastes outside data (plain text, or HTML read into the four flags).
    bool insertMimeData(const QMimeData& data, std::optional<qint64> at = std::nullopt);
    // The selection's inline style toggle, else the own one.
    void toggleInlineStyle(NoteEditorTransform::StyleField field);

    // Accepted as shortcut overrides while focused (so window shortcuts do not take them).
    [[nodiscard]] bool overridesShortcut(const QKeyEvent& event) const;

signals:
    void textEditChanged();
    void paragraphIdChanged();
    void hostChanged();
    void selectionChanged();
    void preferredHeightChanged();
    void caretHiddenChanged();
    void styleFontChanged();
    void paintedRectsChanged();

private slots:
    void queueSelectionReport();
    void contentSizeChanged() { updatePreferredHeight(); }
    // The caret moved (typing, keys, a paste): keep it in view.
    void caretMoved();
    // The enclosing Flickable's content or size changed: rows above may have
    // been laid out since, so the followed caret is revealed again.
    void followCaret();
    // The Flickable scrolled, not by reveal(): the user looks elsewhere.
    void flickableScrolled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectDocument();
    void watchFlickable(bool watch);
    [[nodiscard]] QQuickItem* enclosingFlickable() const;
    void applyTypingFormatIfEmpty();
    void applyFocusRequest();
    void documentContentsChange(int position, int removed, int added);
    void documentContentsChanged();
    void updatePreferredHeight();
    void ownToggleInlineStyle(NoteEditorTransform::StyleField field);
    void undoOrRedo(bool redo);
    bool ownCommand(TextCommand command);
    [[nodiscard]] std::optional<std::pair<bool, bool>> caretLineEdges() const;
    [[nodiscard]] NoteParagraph::Style style() const;
    [[nodiscard]] QList<NoteRun> hostRuns() const;

    QPointer<QQuickItem> m_textEdit;
    QPointer<QTextDocument> m_document;
    QUuid m_paragraphId;
    QPointer<NoteParagraphHost> m_host;
    QPointer<NoteTextSelection> m_selection;
    std::optional<NoteEditorTransform::UnitRange> m_paintedRange;
    std::optional<NoteParagraph::Style> m_shownStyle;
    QList<NoteRun> m_shownRuns { NoteRun {} };
    // The host's runs when this view last compared them with its text: every
    // edit of a note asks every view to update, and one whose paragraph kept
    // its runs (the same shared list) has nothing to compare. Unset forces
    // the comparison.
    std::optional<QList<NoteRun>> m_comparedRuns;
    qreal m_preferredHeight = 0;
    bool m_complete = false;
    bool m_editingInternally = false;
    bool m_breakPending = false;
    // Styles toggled with nothing selected, given to the next typed text.
    struct TypingToggles {
        std::optional<bool> bold, italic, underline, strikethrough;
        [[nodiscard]] bool any() const { return bold || italic || underline || strikethrough; }
    };
    TypingToggles m_typingToggles;
    std::optional<NoteEditorTransform::UnitRange> m_lastInsertion;
    bool m_selectionReportQueued = false;
    // The enclosing Flickable, watched while this view holds the focus.
    QList<QMetaObject::Connection> m_flickableConnections;
    bool m_followsCaret = false;
    bool m_revealing = false;
};

} // namespace vantle
