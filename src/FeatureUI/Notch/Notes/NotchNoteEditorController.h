#pragma once

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/NoteContent.h"
#include "CoreModels/NoteSummary.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "Platform/Clock.h"
#include "Platform/WakeScheduler.h"

#include <QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class NotesProviding;

// The state of the notch's compact note editor, one per opening of a note:
// loads the body into its editing session (the paragraphs with their focus,
// selection, undo history and key rules, shared with the main window's
// editor; here tables show as chips), and writes the whole body back as one
// undoable action two seconds after the last change, on Ctrl+S, before an
// open action and on leaving. Main thread only.
//
// Every edit the session reports marks the editor dirty; one that changed
// the paragraphs restarts the save debounce.
//
// Saving is careful not to lose text: a failed write marks the editor dirty
// again; a truncated or script-read body is never written; while the "changed
// elsewhere" banner shows, the debounce writes nothing (explicit saves still
// do); each write registers with PendingNoteSaves so quitting waits for it.
class NotchNoteEditorController : public QObject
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
    Q_PROPERTY(vantle::NoteEditorSession* session READ session CONSTANT FINAL)
    Q_PROPERTY(QString focusedParagraph READ focusedParagraphName NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool toolbarEnabled READ toolbarEnabled NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool boldOn READ boldOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool italicOn READ italicOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool underlineOn READ underlineOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool strikethroughOn READ strikethroughOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool bulletedOn READ bulletedOn NOTIFY toolbarChanged FINAL)
    Q_PROPERTY(bool checklistOn READ checklistOn NOTIFY toolbarChanged FINAL)

public:
    using Paragraphs = NoteEditorTransform::Paragraphs;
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

    // --- the paragraphs ---------------------------------------------------------
    [[nodiscard]] NoteEditorSession* session() { return &m_session; }
    [[nodiscard]] const Paragraphs& paragraphs() const { return m_session.paragraphs(); }
    [[nodiscard]] QString focusedParagraphName() const { return m_session.focusedParagraphText(); }
    // The caret at the end of the note, after a new empty paragraph when the
    // note is empty or ends in a block; only while the body is editable.
    Q_INVOKABLE void focusEndOfNote();

    // --- toolbar --------------------------------------------------------------
    [[nodiscard]] bool toolbarEnabled() const { return m_session.focusedIndex().has_value(); }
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
    // Every edit of the session: dirty, and with a change the debounce anew.
    void edited(bool changed);
    // A paragraph toggle on the focused paragraph; nothing without focus.
    void restyleFocused(const std::function<void(NoteEditorParagraph&)>& change);
    void setDirty(bool dirty);
    void setExternalChange(bool available);
    void setIsLoading(bool loading);
    void setContent(std::optional<NoteContent> content);
    void outsideChange();
    void reactToOutsideChange();
    void pickNoteFromTabModel();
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
    bool m_isLoading = true;
    bool m_isDirty = false;
    bool m_externalChange = false;
    std::optional<NotesObjectID> m_loadedNoteID;
    std::unique_ptr<WakeScheduler::Pending> m_debounce;
    std::optional<QDateTime> m_lastSaveAt;
    // The body the editor last handed to a write, to tell its echo.
    std::optional<NoteDocument> m_lastWritten;
    NoteEditorSession m_session;
    ReloadGeneration m_loads;
    // Bumped by every successful load: a failed write marks the editor dirty
    // only while the paragraphs it snapshotted are still the ones shown.
    quint64 m_loadedGeneration = 0;
    std::optional<Appearance> m_shownAppearance;
};

} // namespace vantle
