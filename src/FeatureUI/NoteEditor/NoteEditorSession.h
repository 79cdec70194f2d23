#pragma once

#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/NoteEditor/NoteEditHistory.h"
#include "FeatureUI/NoteEditor/NoteParagraphHost.h"
#include "FeatureUI/NoteEditor/NoteTextSelection.h"
#include "Platform/Clock.h"

#include <QDateTime>
#include <QHash>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>

namespace vantle {

// The open note as an editor holds it: the paragraph list, one history and
// one selection, with the paragraph views' callbacks answered by the engine's
// transforms. Every change of the list is recorded in the history; the
// selection's edits arrive through its commit and undo like typing. Both note
// editors, the main window's and the notch's, edit through one session; they
// differ only in the options below.
// The base is named in full so the QML type registry finds it (Qt 6.4 does
// not look a base up inside the namespace).
class NoteEditorSession : public vantle::NoteParagraphHost
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(vantle::NoteTextSelection* selection READ selection CONSTANT FINAL)
    Q_PROPERTY(QString focusedParagraph READ focusedParagraphText NOTIFY paragraphsChanged FINAL)
    // { paragraphId, token, row, column }: a table cell to take the keyboard, or null.
    Q_PROPERTY(QVariant tableFocus READ tableFocus NOTIFY paragraphsChanged FINAL)
    // The id of the paragraph a pending focus request is for, or "".
    Q_PROPERTY(QString focusRequestParagraph READ focusRequestParagraph NOTIFY paragraphsChanged FINAL)

public:
    using UnitRange = NoteEditorTransform::UnitRange;

    struct Options {
        // A table shows as a grid that takes the caret: Backspace after it
        // and Delete before it step into its last or first cell, and the
        // arrows enter it. Otherwise it stands as a chip, removed by those
        // keys and passed over by the arrows like an image.
        bool tablesTakeCaret = true;
        // An empty note opens with one empty paragraph to type into;
        // otherwise with none, until a click below the rows adds one.
        bool emptyNoteGetsParagraph = true;
        // A pasted picture becomes an image block after the paragraph, as a
        // chosen photo does; otherwise a paste of one inserts nothing.
        bool takesPastedPictures = false;
    };

    // A pending caret move: a fresh token per request, so two requests for
    // the same place differ and a late report clears only its own.
    struct FocusRequest {
        QUuid token;
        QUuid paragraphID;
        UnitRange range;
        friend bool operator==(const FocusRequest&, const FocusRequest&) = default;
    };

    explicit NoteEditorSession(QObject* parent = nullptr);
    explicit NoteEditorSession(Options options, QObject* parent = nullptr);

    // Opens a note: new paragraphs, the history reset to them, no selection.
    void open(const NoteDocument& document);
    [[nodiscard]] NoteDocument document() const;
    // The stored body the attachment index of pastes consults.
    void setStoredDocument(const std::optional<NoteDocument>& document) { m_stored = document; }

    [[nodiscard]] const NoteEditorTransform::Paragraphs& paragraphs() const { return m_paragraphs; }
    // Replaces the list, records the change and, given a position, focuses it.
    void setParagraphs(const NoteEditorTransform::Paragraphs& paragraphs, std::optional<NoteEditorPosition> caret = std::nullopt);
    // Asks the view of that paragraph to take the caret and select the range
    // (no table request stays pending); focus() also tells the views.
    void requestFocus(const QUuid& id, NoteEditorTransform::UnitRange range);
    void focus(const QUuid& id, NoteEditorTransform::UnitRange range);
    [[nodiscard]] const std::optional<FocusRequest>& pendingFocusRequest() const { return m_focusRequest; }
    [[nodiscard]] bool isChanged() const { return m_changed; }

    // The name a pasted picture's file takes, without its extension:
    // "Pasted Picture 2027-01-08 14-05-09" in local time.
    [[nodiscard]] static QString pastedPictureName(const QDateTime& moment);

    // The clock of the history's typing steps and of pasted pictures' names
    // (tests pass their own).
    std::function<QDateTime()> now = [] { return MinuteClock::defaultClock()->now(); };

    [[nodiscard]] KeyedListModel* rows() { return &m_rows; }
    [[nodiscard]] NoteTextSelection* selection() { return &m_selection; }
    [[nodiscard]] QString focusedParagraphText() const { return m_focused.toString(QUuid::WithoutBraces); }
    Q_INVOKABLE void toggleChecked(const QString& id);
    // The table of a table paragraph (a NoteTable value), and a new one for
    // it from its grid: one edit per value.
    Q_INVOKABLE QVariant table(const QString& id) const;
    Q_INVOKABLE void setTable(const QString& id, const QVariant& table);
    // Asks the table of that paragraph to put the caret into a cell; no text
    // paragraph holds the caret meanwhile.
    void requestTableFocus(const QUuid& id, int row, int column);
    [[nodiscard]] QVariant tableFocus() const { return m_tableFocus; }
    [[nodiscard]] QString focusRequestParagraph() const
    {
        return m_focusRequest ? m_focusRequest->paragraphID.toString(QUuid::WithoutBraces) : QString();
    }
    // The rows whose views a pending request needs now, text or table
    // (a long note makes the rest later): none without a request.
    Q_INVOKABLE QList<int> requestedRows() const;
    // The table grid's Delete Table.
    Q_INVOKABLE void removeParagraph(const QString& id);
    // An image block's size: "small", "medium" or "large".
    Q_INVOKABLE void setImageSize(const QString& id, const QString& size);
    // Tab and Shift+Tab on a block row's marker side, the checkbox and the
    // chip's delete button act on the paragraph of that id, found at call time.
    [[nodiscard]] qsizetype indexOfParagraph(const QUuid& id) const { return indexOf(id); }

    // A click below the last row: the caret at the end of the last text
    // paragraph, or in a new one when the note ends in a block.
    Q_INVOKABLE void focusEndOfNote();

    // The range selected in the focused paragraph, as its view last reported.
    [[nodiscard]] NoteEditorTransform::UnitRange selectedRange() const { return m_selected; }
    // The selection of the focused paragraph, or all of it when nothing is selected.
    [[nodiscard]] NoteEditorTransform::UnitRange effectiveRange(qsizetype index) const;
    [[nodiscard]] std::optional<QUuid> focusedParagraphID() const;
    [[nodiscard]] std::optional<qsizetype> focusedIndex() const;
    // An inline style over a selection across paragraphs when there is one,
    // else over the focused paragraph's effective range: on, or off when all
    // of it is on. False when neither exists.
    bool toggleInlineStyle(NoteEditorTransform::StyleField field);

    // The editing operations behind the paragraph views' callbacks, by the
    // paragraph's index. An index outside the list changes nothing and
    // answers false, so the view applies its own handling.
    bool handleReturn(qsizetype index, qint64 offset);
    // At the start of a paragraph: its quote goes, then its list style; in
    // the first paragraph the key is not ours; after a table that takes the
    // caret the caret steps into its last cell, after any other block the
    // block goes; otherwise the paragraph joins the one above.
    bool handleBackspace(qsizetype index);
    // At the end of a paragraph: the key is not ours in the last one; before
    // a table that takes the caret the caret steps into its first cell,
    // before any other block the block goes; otherwise the next paragraph's
    // text joins this one.
    bool handleDeleteForward(qsizetype index);
    void insertLines(const QString& text, qsizetype index, NoteEditorTransform::UnitRange replacing);
    void setRuns(const QList<NoteRun>& runs, qsizetype index);
    // Up (-1) or down (+1) out of a paragraph: the next text paragraph, or
    // the first (last) row of a table on the way when tables take the caret;
    // other blocks are skipped.
    bool moveFocus(qsizetype index, int delta);
    // Tab and Shift+Tab: one level in or out, never below 0.
    void indent(qsizetype index, bool outdent);

    // NoteParagraphHost
    [[nodiscard]] std::optional<NoteEditorParagraph> paragraph(const QUuid& id) const override;
    void setRuns(const QUuid& id, const QList<NoteRun>& runs) override;
    [[nodiscard]] bool isFocused(const QUuid& id) const override { return id == m_focused; }
    [[nodiscard]] std::optional<NoteEditorTransform::UnitRange> focusRequest(const QUuid& id) const override;
    [[nodiscard]] NoteEditHistory* history() override { return &m_history; }
    void onFocus(const QUuid& id) override;
    void onFocusRequestHandled(const QUuid& id) override;
    bool onReturn(const QUuid& id, qint64 caret) override;
    bool onBackspaceAtStart(const QUuid& id) override;
    bool onDeleteAtEnd(const QUuid& id) override;
    void onInsertLines(const QUuid& id, NoteEditorTransform::UnitRange range, const QString& text) override;
    void onInsertRunLines(const QUuid& id, NoteEditorTransform::UnitRange range, const QList<NoteRun>& runs) override;
    void onInsertParagraphs(
        const QUuid& id, NoteEditorTransform::UnitRange range, const NoteEditorTransform::Paragraphs& paragraphs) override;
    bool onPastePicture(const QUuid& id, const QImage& image) override;
    void onIndent(const QUuid& id, bool outdent) override;
    bool onMoveUp(const QUuid& id) override;
    bool onMoveDown(const QUuid& id) override;
    bool onMoveToNoteEdge(const QUuid& id, bool end) override;
    void onSelectionChange(const QUuid& id, NoteEditorTransform::UnitRange range) override;

signals:
    void selectionChanged();
    // Before the rows of a newly opened note replace the old ones.
    void opening();
    // An edit of the list ran (typing, a key, a command, undo, the
    // selection's commit), whether or not it left the list as it was.
    void edited(bool changed);

private:
    [[nodiscard]] qsizetype indexOf(const QUuid& id) const;
    [[nodiscard]] bool isValid(qsizetype index) const { return index >= 0 && index < m_paragraphs.size(); }
    [[nodiscard]] bool takesCaret(const NoteEditorParagraph& paragraph) const
    {
        return m_options.tablesTakeCaret && paragraph.table().has_value();
    }
    void adopt(const NoteEditorTransform::Paragraphs& paragraphs);
    void replaceWithInsertion(qsizetype index, const NoteEditorTransform::TextInsertion& inserted);
    void refreshRows();
    // True when only paragraphs whose rows stay as they were changed (the
    // rows and indexes then stand); false leaves everything to refreshRows.
    bool refreshChangedRowsInPlace(const QList<std::optional<int>>& numbers, int digits);
    [[nodiscard]] static KeyedListModel::Row makeRow(const NoteEditorParagraph& paragraph, int number, int digits);

    Options m_options;
    NoteEditorTransform::Paragraphs m_paragraphs;
    KeyedListModel m_rows;
    // Each paragraph's row as last built, and its place, by paragraph id.
    struct CachedRow {
        NoteEditorParagraph paragraph;
        int number = 0;
        int digits = 0;
        KeyedListModel::Row row;
    };
    QHash<QUuid, CachedRow> m_rowCache;
    QHash<QUuid, qsizetype> m_indexes;
    NoteEditHistory m_history;
    NoteTextSelection m_selection;
    std::optional<NoteDocument> m_stored;
    QUuid m_focused;
    std::optional<FocusRequest> m_focusRequest;
    // Tokens of requests handed to each paragraph's view, oldest first: a
    // request is handed out once (keys typed before its report must not be
    // put back to its caret), and each report answers the oldest one.
    mutable QHash<QUuid, std::deque<QUuid>> m_handedTokens;
    bool m_changed = false;
    QVariant m_tableFocus;
    NoteEditorTransform::UnitRange m_selected;
};

} // namespace vantle
