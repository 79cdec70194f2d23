#pragma once

#include "Actions/ActionOutcome.h"
#include "CoreModels/NoteFolder.h"
#include "CoreModels/NoteSummary.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "FeatureUI/NoteEditor/NotesModelAccess.h"
#include "Platform/WakeScheduler.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

struct Action;
class AppServices;

// The state of the main window's note editor: which note's body it holds,
// whether it is loading, unsaved edits, a change made elsewhere, and the
// three moments a body is written (Save, moving to another note, going
// away), and a short quiet after the last edit, so a crash loses at most
// what was typed in that quiet. The paragraphs live in the engine's session, which answers the
// paragraph views; every write goes through the services' perform.
class NoteContentController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The notes page creates the note editor's controller.")
    Q_PROPERTY(vantle::NoteEditorSession* session READ session CONSTANT FINAL)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isDirty READ isDirty NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool externalChangeAvailable READ externalChangeAvailable NOTIFY stateChanged FINAL)
    // The loaded note was deleted elsewhere (an undo, another window, a
    // sync): the editor keeps what it shows but writes nothing into it.
    Q_PROPERTY(bool noteDeleted READ isNoteDeleted NOTIFY stateChanged FINAL)
    // The loaded note lies in Recently Deleted: shown, but nothing is written into it.
    Q_PROPERTY(bool noteInRecentlyDeleted READ isInRecentlyDeleted NOTIFY stateChanged FINAL)
    // Save is offered: unsaved edits of a note that still exists.
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isEditable READ isEditable NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariant document READ documentValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasFocusedParagraph READ hasFocusedParagraph NOTIFY focusChanged FINAL)
    Q_PROPERTY(bool focusedIsChecklist READ focusedIsChecklist NOTIFY focusChanged FINAL)
    Q_PROPERTY(bool hasCommandParagraph READ hasCommandParagraph NOTIFY focusChanged FINAL)
    Q_PROPERTY(QString appendText READ appendText WRITE setAppendText NOTIFY appendTextChanged FINAL)
    // The format popover's state over the focused paragraph's effective range:
    // { available, bold, italic, underline, strikethrough, highlight (-1 for
    // none, else the emphasis number), style (a style name), blockQuote }.
    Q_PROPERTY(QVariantMap format READ format NOTIFY focusChanged FINAL)
    // The note as its list row has it: the date line above the paragraphs,
    // the hashtags, the viewer's title, the pin state and whether pinning is
    // offered, the folders the note can move to ([{ id, name }]).
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY noteChanged FINAL)
    Q_PROPERTY(QStringList hashtags READ hashtags NOTIFY noteChanged FINAL)
    Q_PROPERTY(QString noteTitle READ noteTitle NOTIFY noteChanged FINAL)
    Q_PROPERTY(bool isPinned READ isPinned NOTIFY noteChanged FINAL)
    Q_PROPERTY(bool canPin READ canPin NOTIFY noteChanged FINAL)
    Q_PROPERTY(QVariantList moveTargets READ moveTargets NOTIFY noteChanged FINAL)
    Q_PROPERTY(bool isTruncated READ isTruncated NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isLimitedMode READ isLimitedMode NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString reminderTitle READ reminderTitle WRITE setReminderTitle NOTIFY reminderChanged FINAL)
    Q_PROPERTY(bool showReminderPrompt READ showReminderPrompt WRITE setShowReminderPrompt NOTIFY reminderChanged FINAL)
    // The prompt's Create: a title that is not only spaces.
    Q_PROPERTY(bool canCreateReminder READ canCreateReminder NOTIFY reminderChanged FINAL)

public:
    // The writes the editor makes: the services' perform and flush, or a
    // test's recording.
    struct Writes {
        std::function<QCoro::Task<std::optional<ActionOutcome>>(Action)> perform;
        std::function<QCoro::Task<void>()> flushCloudSync;
        // Pinning through the notes list (which performs the action and reloads).
        std::function<QCoro::Task<void>(NotesModelAccess&, NotesObjectID, bool)> setPinned;
        std::function<QCoro::Task<void>(NotesObjectID)> openInNotes;
        // The clock of the quiet save; the machine's continuous clock when none.
        std::shared_ptr<WakeScheduler> wakes;
    };
    // The quiet after the last edit that writes the note, as the notch's editor waits.
    static constexpr std::chrono::milliseconds saveDelay { 2000 };
    // What the notes page does for the editor: move the note into a folder,
    // delete it (asking first).
    struct PageCallbacks {
        std::function<void(const NoteFolder&)> onMove;
        std::function<void()> onDelete;
    };
    [[nodiscard]] static Writes writesOf(AppServices& services);

    NoteContentController(Writes writes, NotesModelAccess& model, QObject* parent = nullptr);
    ~NoteContentController() override;

    [[nodiscard]] NoteEditorSession* session() { return &m_session; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isDirty() const { return m_isDirty; }
    [[nodiscard]] bool externalChangeAvailable() const { return m_externalChange; }
    [[nodiscard]] bool isNoteDeleted() const;
    [[nodiscard]] bool isInRecentlyDeleted() const;
    [[nodiscard]] bool canSave() const { return m_isDirty && !(m_loadedNoteID && isDeleted(*m_loadedNoteID)); }
    [[nodiscard]] bool hasContent() const { return m_content.has_value(); }
    [[nodiscard]] const std::optional<NoteContent>& content() const { return m_content; }
    // The loaded body as a NoteDocument value (the read-only view).
    [[nodiscard]] QVariant documentValue() const;
    [[nodiscard]] bool isEditable() const { return m_content && m_content->canEditInApp(); }
    [[nodiscard]] bool isLocked() const { return m_note && m_note->isLocked; }
    [[nodiscard]] const std::optional<NotesObjectID>& loadedNoteID() const { return m_loadedNoteID; }
    [[nodiscard]] const std::optional<NoteSummary>& note() const { return m_note; }
    [[nodiscard]] QString appendText() const { return m_appendText; }
    void setAppendText(const QString& text);

    // The notes page hands in the selected note's row: a new id loads it
    // (writing what the note being left holds unsaved); a new modification
    // date is a change made elsewhere. `deleted`: the row is in a deleted
    // notes folder.
    void setNote(const NoteSummary& note, bool deleted = false);
    // The loaded note left the notes list: deleted elsewhere.
    void markNoteDeleted();
    // The editor came on screen / went away.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();

    // Loads the current note's body; with a focus, focuses that paragraph.
    struct FocusToRestore {
        qsizetype index = 0;
        NoteEditorTransform::UnitRange selection;
    };
    QCoro::Task<void> load(std::optional<FocusToRestore> restoringFocus = std::nullopt);
    // A note just made: once its body is loaded, its first paragraph (the
    // title) takes the keyboard focus with its whole text selected, so what
    // is typed next names the note.
    void focusTitleWhenLoaded(const NotesObjectID& noteID);
    // Writes unsaved edits (or only flushes); returns at once.
    void saveIfDirty();
    // Writes unsaved edits and finishes when they are written (true), or
    // failed (false: they stay unsaved on screen); true at once when there
    // are none.
    QCoro::Task<bool> writeEdits();
    // The Save command; returns at once.
    Q_INVOKABLE void requestSave();
    // The banner's Reload.
    Q_INVOKABLE void reloadDroppingEdits();
    // The append row's Add.
    Q_INVOKABLE void appendToNote();
    // Quit: writes unsaved edits and finishes when every write of the editor has.
    QCoro::Task<void> finishWrites();

    // Toolbar and shortcut commands on the focused paragraph; each does
    // nothing while no paragraph is focused.
    [[nodiscard]] std::optional<qsizetype> focusedIndex() const;
    [[nodiscard]] bool hasFocusedParagraph() const { return focusedIndex().has_value(); }
    [[nodiscard]] bool focusedIsChecklist() const;
    // The toolbar's paragraph commands act on the paragraph the caret was in
    // last or, when the body has not had the caret since the note opened, on
    // its first text paragraph: so they work before any click in the text
    // (reached by Tab). True while there is such a paragraph.
    [[nodiscard]] bool hasCommandParagraph() const;
    // Makes that paragraph the focused one (the caret goes there with the
    // command's own focus request); the toolbar calls it before a command.
    Q_INVOKABLE void chooseCommandParagraph();
    Q_INVOKABLE void toggleChecklist();
    // Flips the focused checklist item's mark.
    Q_INVOKABLE void toggleCheckedItem();
    Q_INVOKABLE void insertTable();
    Q_INVOKABLE void insertDivider();
    // "title", "heading", "subheading" or "body": a paragraph already in the
    // style goes back to body text.
    Q_INVOKABLE void setStyle(const QString& style);

    // Inline formatting of the focused paragraph ("bold", "italic",
    // "underline", "strikethrough"): a selection across paragraphs decides
    // first; else the effective range turns on, or off when all of it is on.
    Q_INVOKABLE void toggleInline(const QString& field);
    // -1 removes the highlight; else the emphasis number.
    Q_INVOKABLE void setHighlight(int emphasis);
    // Any style name of the popover's list, or "checklist"; the paragraph's
    // own style goes back to body text.
    Q_INVOKABLE void setParagraphStyle(const QString& style);
    Q_INVOKABLE void toggleBlockQuote();
    // Puts the caret back where a toolbar command or formatting left it (a
    // selection across paragraphs stays as it is).
    Q_INVOKABLE void restoreFocus();
    // A picked file becomes a pending attachment after the focused paragraph
    // (or at the end); written when the note is saved.
    Q_INVOKABLE void insertFileAttachment(const QUrl& url);

    // The note commands.
    Q_INVOKABLE void togglePin();
    Q_INVOKABLE void openInNotes();
    Q_INVOKABLE void requestCreateReminder();
    Q_INVOKABLE void createReminder();
    Q_INVOKABLE void moveToFolder(const QString& folderID);
    Q_INVOKABLE void deleteNote();
    void setPageCallbacks(PageCallbacks callbacks) { m_page = std::move(callbacks); }
    // The current text, unsaved edits included, as shared.
    Q_INVOKABLE QString shareText() const;
    Q_INVOKABLE void copyText() const;
    // A mailto: address whose body is the current text.
    Q_INVOKABLE QUrl emailLink() const;
    // The fill of a highlight swatch under the current theme.
    Q_INVOKABLE QColor highlightSwatch(int emphasis) const;

    [[nodiscard]] QVariantMap format() const;
    [[nodiscard]] QString dateLine() const;
    [[nodiscard]] QStringList hashtags() const { return m_note ? m_note->hashtags : QStringList {}; }
    [[nodiscard]] QString noteTitle() const;
    [[nodiscard]] bool isPinned() const { return m_note && m_note->isPinned; }
    [[nodiscard]] bool canPin() const;
    [[nodiscard]] QVariantList moveTargets() const;
    [[nodiscard]] QList<NoteFolder> eligibleFolders() const;
    [[nodiscard]] bool isTruncated() const { return m_content && m_content->isTruncated; }
    [[nodiscard]] bool isLimitedMode() const { return m_content && m_content->source == NoteContent::Source::appleScript; }
    [[nodiscard]] QString reminderTitle() const { return m_reminderTitle; }
    void setReminderTitle(const QString& title);
    [[nodiscard]] bool showReminderPrompt() const { return m_showReminderPrompt; }
    [[nodiscard]] bool canCreateReminder() const { return !m_reminderTitle.trimmed().isEmpty() && m_note.has_value(); }
    void setShowReminderPrompt(bool show);

    // The tasks the controller started and has not finished (tests wait on it).
    [[nodiscard]] int pendingTasks() const { return m_pending; }

signals:
    void stateChanged();
    void appendTextChanged();
    void focusChanged();
    void noteChanged();
    void reminderChanged();

private:
    QCoro::Task<void> loadTask(std::optional<FocusToRestore> restoringFocus);
    QCoro::Task<void> saveTask(NotesObjectID noteID, NoteDocument document, quint64 generation);
    QCoro::Task<void> requestSaveTask(NotesObjectID noteID, NoteDocument document, std::optional<FocusToRestore> focus, quint64 generation);
    QCoro::Task<void> appendTask(NotesObjectID noteID, QString text);
    QCoro::Task<void> modificationDateChanged();
    QCoro::Task<void> reloadModel();
    QCoro::Task<bool> write(NotesObjectID noteID, NoteDocument document);
    void start(QCoro::Task<void> task);
    void paragraphsEdited();
    void markEdited();
    // Starts the quiet again after an edit; it ends in a save of the edits.
    void scheduleQuietSave();
    // The keys held for a new note go into its title once that has them.
    void landKeysInTitle();
    [[nodiscard]] std::optional<FocusToRestore> currentFocus() const;
    [[nodiscard]] bool isDeleted(const NotesObjectID& noteID) const { return m_deletedNoteID && *m_deletedNoteID == noteID; }
    void setDeletedNote(std::optional<NotesObjectID> noteID, bool inRecentlyDeleted);

    Writes m_writes;
    NotesModelAccess& m_model;
    NoteEditorSession m_session { NoteEditorSession::Options { .takesPastedPictures = true } };
    std::optional<NoteSummary> m_note;
    std::optional<NoteContent> m_content;
    std::optional<NotesObjectID> m_loadedNoteID;
    bool m_isLoading = true;
    bool m_isDirty = false;
    bool m_externalChange = false;
    // A note known to be deleted; nothing is written into it.
    std::optional<NotesObjectID> m_deletedNoteID;
    // It lies in Recently Deleted (the user's own delete, most likely), not gone elsewhere.
    bool m_deletedIsInBin = false;
    std::optional<NotesObjectID> m_titleFocusPending;
    bool m_opening = false; // the session is opening the loaded note
    QString m_appendText;
    QString m_reminderTitle;
    bool m_showReminderPrompt = false;
    PageCallbacks m_page;
    // Grows with every edit, so a write can tell whether edits came after it.
    quint64 m_editGeneration = 0;
    NoteEditorTransform::Paragraphs m_seenParagraphs;
    // The last body this editor wrote, to know the date change it causes.
    std::optional<NoteDocument> m_lastWritten;
    ReloadGeneration m_loads;
    std::unique_ptr<WakeScheduler::Pending> m_quietSave;
    int m_pending = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace vantle
