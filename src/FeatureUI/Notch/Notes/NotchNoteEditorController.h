#pragma once

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/NoteContent.h"
#include "CoreModels/NoteSummary.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"
#include "FeatureUI/NoteEditor/NoteEditHistory.h"
#include "FeatureUI/NoteEditor/NoteParagraphHost.h"
#include "FeatureUI/NoteEditor/NoteTextSelection.h"
#include "Platform/Clock.h"
#include "Platform/WakeScheduler.h"

#include <QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class NotesProviding;

// The state of the notch's compact note editor, one per opening of a note:
// loads the body, holds the paragraphs with their focus, selection and undo
// history, answers the paragraph views' key callbacks with the engine's
// rules, and writes the whole body back as one undoable action two seconds
// after the last change, on Ctrl+S, before an open action and on leaving.
// Main thread only.
//
// Every change of the paragraphs goes through one place, which records the
// history step and restarts the save debounce; the operations only change
// the list and mark the editor dirty.
//
// Saving is careful not to lose text: a failed write marks the editor dirty
// again; a truncated or script-read body is never written; while the "changed
// elsewhere" banner shows, the debounce writes nothing (explicit saves still
// do); each write registers with PendingNoteSaves so quitting waits for it.
// The base named in full: the QML type registry looks bases up by that name.
class NotchNoteEditorController : public vantle::NoteParagraphHost
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::NotchNotesTabModel* tabModel READ tabModel WRITE setTabModel NOTIFY tabModelChanged FINAL)
    Q_PROPERTY(QString noteId READ noteId WRITE setNoteId NOTIFY noteChanged FINAL)
    Q_PROPERTY(QString title READ displayTitle NOTIFY noteChanged FINAL)
    Q_PROPERTY(QStringList hashtags READ hashtags NOTIFY noteChanged FINAL)
    Q_PROPERTY(QString appearance READ appearanceName NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(bool isLimitedSource READ isLimitedSource NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(bool isTruncated READ isTruncated NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(QVariant document READ documentValue NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(bool isDirty READ isDirty NOTIFY isDirtyChanged FINAL)
    Q_PROPERTY(bool externalChangeAvailable READ externalChangeAvailable NOTIFY externalChangeAvailableChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(vantle::NoteTextSelection* textSelection READ textSelection CONSTANT FINAL)
    Q_PROPERTY(QString focusedParagraph READ focusedParagraphName NOTIFY paragraphsChanged FINAL)
    Q_PROPERTY(bool toolbarEnabled READ toolbarEnabled NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool boldOn READ boldOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool italicOn READ italicOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool underlineOn READ underlineOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool strikethroughOn READ strikethroughOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool bulletedOn READ bulletedOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool checklistOn READ checklistOn NOTIFY toolbarChanged FINAL)

public:
    using Paragraphs = NoteEditorTransform::Paragraphs;
    using UnitRange = NoteEditorTransform::UnitRange;
    using Perform = std::function<QCoro::Task<std::optional<ActionOutcome>>(Action)>;
    using OpenInNotes = std::function<QCoro::Task<void>(NotesObjectID)>;
    // A prepared write of one snapshot; runs when called.
    using SaveAction = std::function<QCoro::Task<void>()>;

    static constexpr std::chrono::milliseconds saveDelay { 2000 };
    static constexpr qint64 echoWindowMs = 5000;

    enum class Appearance { locked, loading, editable, readOnly, failed };
    Q_ENUM(Appearance)

    struct Dependencies {
        std::shared_ptr<NotesProviding> notes;
        Perform perform;
        OpenInNotes openInNotes;
        std::shared_ptr<Clock> clock = Clock::system();
        // The save debounce counts on a clock that keeps running in suspend.
        std::shared_ptr<WakeScheduler> wakes = WakeScheduler::boottime();
    };

    // A pending caret move: a fresh token per request, so two requests for
    // the same place differ and a late report clears only its own.
    struct FocusRequest {
        QUuid token;
        QUuid paragraphID;
        UnitRange range;
        friend bool operator==(const FocusRequest&, const FocusRequest&) = default;
    };

    // Over the service container installed for QML.
    explicit NotchNoteEditorController(QObject* parent = nullptr);
    explicit NotchNoteEditorController(Dependencies dependencies, QObject* parent = nullptr);
    ~NotchNoteEditorController() override;

    // --- the note -------------------------------------------------------------
    // The summary as the notes list last loaded it. The first summary, and a
    // summary of another note, start a load (unsaved changes of the previous
    // note are written first); a changed modification date runs the outside
    // change check.
    void setNote(const NoteSummary& note);
    [[nodiscard]] const NoteSummary& note() const { return m_note; }
    [[nodiscard]] bool hasNote() const { return m_hasNote; }

    [[nodiscard]] NotchNotesTabModel* tabModel() const { return m_tabModel; }
    void setTabModel(NotchNotesTabModel* model);
    [[nodiscard]] QString noteId() const { return m_noteId; }
    void setNoteId(const QString& id);

    [[nodiscard]] QString displayTitle() const;
    [[nodiscard]] QStringList hashtags() const { return m_note.hashtags; }
    [[nodiscard]] Appearance appearance() const;
    [[nodiscard]] QString appearanceName() const;
    [[nodiscard]] bool isLimitedSource() const { return m_content && m_content->source == NoteContent::Source::appleScript; }
    [[nodiscard]] bool isTruncated() const { return m_content && m_content->isTruncated; }
    [[nodiscard]] const std::optional<NoteContent>& content() const { return m_content; }
    // The loaded body as a NoteDocument value, for the read-only view.
    [[nodiscard]] QVariant documentValue() const;
    [[nodiscard]] const std::optional<NotesObjectID>& loadedNoteID() const { return m_loadedNoteID; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isDirty() const { return m_isDirty; }
    [[nodiscard]] bool externalChangeAvailable() const { return m_externalChange; }
    [[nodiscard]] std::optional<QDateTime> lastSaveAt() const { return m_lastSaveAt; }

    // --- loading and saving ---------------------------------------------------
    // Loads the note's body and resets the editing state; a reload of the
    // note on screen keeps it on screen. A result that arrives after a later
    // load began, or for a note no longer shown, is dropped.
    QCoro::Task<void> load();
    // Cancels the debounce and, with changes to write, snapshots them.
    [[nodiscard]] std::optional<SaveAction> takeSave();
    QCoro::Task<void> saveIfNeeded();
    void saveInBackground(bool thenFlush);
    void scheduleDebouncedSave();
    [[nodiscard]] bool hasPendingDebounce() const { return m_debounce != nullptr; }

    // Ctrl+S.
    Q_INVOKABLE void save() { saveInBackground(false); }
    // The editor leaves the screen: write what is pending and ask for a sync.
    Q_INVOKABLE void leave();
    // The banner's Reload.
    Q_INVOKABLE void reload();
    // Save first, then hand the note on; the editor stays open.
    Q_INVOKABLE void openInVantle();
    Q_INVOKABLE void openInNotesApp();

    // --- paragraphs, focus, selection -----------------------------------------
    [[nodiscard]] const Paragraphs& paragraphs() const { return m_paragraphs; }
    [[nodiscard]] std::optional<QUuid> focusedParagraphID() const { return m_focused; }
    [[nodiscard]] QString focusedParagraphName() const;
    [[nodiscard]] const std::optional<FocusRequest>& pendingFocusRequest() const { return m_focusRequest; }
    [[nodiscard]] UnitRange selection() const { return m_selection; }
    [[nodiscard]] KeyedListModel* rows() { return &m_rows; }
    [[nodiscard]] NoteTextSelection* textSelection() { return &m_textSelection; }
    [[nodiscard]] NoteEditHistory& editHistory() { return m_history; }

    // The range an inline command acts on in the paragraph at `index`: the
    // selection clamped into it, or the whole paragraph when nothing is selected.
    [[nodiscard]] UnitRange effectiveRange(qsizetype index) const;
    void focus(const QUuid& paragraphID, UnitRange range);
    // The caret at the end of the note, after a new empty paragraph when the
    // note is empty or ends in a block.
    Q_INVOKABLE void focusEndOfNote();
    // Puts the editor's callbacks into the selection and the history.
    void configureEditing();

    // --- toolbar --------------------------------------------------------------
    [[nodiscard]] std::optional<qsizetype> focusedIndex() const;
    [[nodiscard]] bool toolbarEnabled() const { return focusedIndex().has_value(); }
    [[nodiscard]] bool isInlineOn(NoteEditorTransform::StyleField field) const;
    [[nodiscard]] bool boldOn() const { return isInlineOn(&NoteRun::bold); }
    [[nodiscard]] bool italicOn() const { return isInlineOn(&NoteRun::italic); }
    [[nodiscard]] bool underlineOn() const { return isInlineOn(&NoteRun::underline); }
    [[nodiscard]] bool strikethroughOn() const { return isInlineOn(&NoteRun::strikethrough); }
    [[nodiscard]] bool bulletedOn() const;
    [[nodiscard]] bool checklistOn() const;
    void toggleInline(NoteEditorTransform::StyleField field);
    // "bold", "italic", "underline" or "strikethrough".
    Q_INVOKABLE void toggleInlineNamed(const QString& name);
    Q_INVOKABLE void toggleBulleted();
    Q_INVOKABLE void toggleChecklist();
    // The checklist box of a row: flips a checklist paragraph's tick.
    Q_INVOKABLE void toggleChecked(const QString& paragraphID);

    // --- key handling by position ---------------------------------------------
    void setRunsAt(const QList<NoteRun>& runs, qsizetype position);
    bool handleReturn(qsizetype position, qint64 offset);
    bool handleBackspace(qsizetype position);
    bool handleDeleteForward(qsizetype position);
    void insertLines(const QString& text, qsizetype position, UnitRange replacing);
    bool moveFocus(qsizetype position, qsizetype delta);
    void indent(qsizetype position, bool outdent);

    // --- NoteParagraphHost ----------------------------------------------------
    [[nodiscard]] std::optional<NoteEditorParagraph> paragraph(const QUuid& id) const override;
    void setRuns(const QUuid& id, const QList<NoteRun>& runs) override;
    [[nodiscard]] bool isFocused(const QUuid& id) const override { return m_focused == id; }
    [[nodiscard]] std::optional<UnitRange> focusRequest(const QUuid& id) const override;
    [[nodiscard]] NoteEditHistory* history() override { return &m_history; }
    void onFocus(const QUuid& id) override;
    void onFocusRequestHandled(const QUuid& id) override;
    bool onReturn(const QUuid& id, qint64 caret) override;
    bool onBackspaceAtStart(const QUuid& id) override;
    bool onDeleteAtEnd(const QUuid& id) override;
    void onInsertLines(const QUuid& id, UnitRange range, const QString& text) override;
    void onIndent(const QUuid& id, bool outdent) override;
    bool onMoveUp(const QUuid& id) override;
    bool onMoveDown(const QUuid& id) override;
    void onSelectionChange(const QUuid& id, UnitRange range) override;

signals:
    void tabModelChanged();
    void noteChanged();
    void appearanceChanged();
    void isDirtyChanged();
    void externalChangeAvailableChanged();
    void toolbarChanged();
    // After the save that precedes it: show the note in the main window, at
    // the section and selection given as stored texts ("notes", the note).
    void openInVantleRequested(const QString& section, const QString& selection);

private:
    // The one place a new paragraph list is adopted: history step, debounce, rows.
    void setParagraphs(const Paragraphs& next);
    void markDirty();
    void setDirty(bool dirty);
    void setExternalChange(bool available);
    void setIsLoading(bool loading);
    void setContent(std::optional<NoteContent> content);
    void outsideChange();
    void reactToOutsideChange();
    void refreshRows();
    void pickNoteFromTabModel();
    [[nodiscard]] qsizetype indexOf(const QUuid& id) const;
    [[nodiscard]] bool isValid(qsizetype position) const { return position >= 0 && position < m_paragraphs.size(); }
    [[nodiscard]] bool isEditableBody() const { return m_content && m_content->canEditInApp() && !m_note.isLocked; }
    void writeFinished(bool succeeded, quint64 loadedGeneration);

    // One snapshot on its way to the store.
    struct PreparedWrite {
        QPointer<NotchNoteEditorController> self;
        Perform perform;
        NotesObjectID noteID;
        NoteDocument document;
        quint64 loadedGeneration = 0;
        bool started = false;
        ~PreparedWrite();
    };
    static QCoro::Task<void> runPrepared(std::shared_ptr<PreparedWrite> prepared);

    static QCoro::Task<void> write(
        QPointer<NotchNoteEditorController> self, Perform perform, NotesObjectID noteID, NoteDocument document, quint64 loadedGeneration);
    static QCoro::Task<void> runInBackground(std::optional<SaveAction> save, std::shared_ptr<NotesProviding> notes, bool thenFlush);
    static QCoro::Task<void> checkEcho(
        QPointer<NotchNoteEditorController> self, std::shared_ptr<NotesProviding> notes, NotesObjectID noteID);
    static QCoro::Task<void> debounced(QPointer<NotchNoteEditorController> self);
    static QCoro::Task<void> openAfterSave(QPointer<NotchNoteEditorController> self, bool inNotesApp);

    Dependencies m_deps;
    QPointer<NotchNotesTabModel> m_tabModel;
    QString m_noteId;
    NoteSummary m_note;
    bool m_hasNote = false;
    std::optional<NoteContent> m_content;
    Paragraphs m_paragraphs;
    bool m_isLoading = true;
    bool m_isDirty = false;
    bool m_externalChange = false;
    std::optional<QUuid> m_focused;
    std::optional<FocusRequest> m_focusRequest;
    // Tokens of requests handed to each paragraph's view, oldest first: each
    // report of a handled request answers the oldest one handed out.
    mutable QHash<QUuid, std::deque<QUuid>> m_handedTokens;
    std::optional<NotesObjectID> m_loadedNoteID;
    UnitRange m_selection;
    std::unique_ptr<WakeScheduler::Pending> m_debounce;
    std::optional<QDateTime> m_lastSaveAt;
    // The body the editor last handed to a write, to tell its echo.
    std::optional<NoteDocument> m_lastWritten;
    NoteTextSelection m_textSelection;
    NoteEditHistory m_history;
    KeyedListModel m_rows;
    ReloadGeneration m_loads;
    // Bumped by every successful load: a failed write marks the editor dirty
    // only while the paragraphs it snapshotted are still the ones shown.
    quint64 m_loadedGeneration = 0;
    std::optional<Appearance> m_shownAppearance;
};

} // namespace vantle
