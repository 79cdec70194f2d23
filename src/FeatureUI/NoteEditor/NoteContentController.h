#pragma once

#include "Actions/ActionOutcome.h"
#include "CoreModels/NoteSummary.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "FeatureUI/NoteEditor/NotesModelAccess.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantle {

class Action;
class AppServices;

// The state of the main window's note editor: which note's body it holds,
// whether it is loading, unsaved edits, a change made elsewhere, and the
// three moments a body is written (Save, moving to another note, going
// away). The paragraphs live in the engine's session, which answers the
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
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isEditable READ isEditable NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariant document READ documentValue NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasFocusedParagraph READ hasFocusedParagraph NOTIFY focusChanged FINAL)
    Q_PROPERTY(bool focusedIsChecklist READ focusedIsChecklist NOTIFY focusChanged FINAL)
    Q_PROPERTY(QString appendText READ appendText WRITE setAppendText NOTIFY appendTextChanged FINAL)

public:
    // The writes the editor makes: the services' perform and flush, or a
    // test's recording.
    struct Writes {
        std::function<QCoro::Task<std::optional<ActionOutcome>>(Action)> perform;
        std::function<QCoro::Task<void>()> flushCloudSync;
    };
    [[nodiscard]] static Writes writesOf(AppServices& services);

    NoteContentController(Writes writes, NotesModelAccess& model, QObject* parent = nullptr);
    ~NoteContentController() override;

    [[nodiscard]] NoteEditorSession* session() { return &m_session; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isDirty() const { return m_isDirty; }
    [[nodiscard]] bool externalChangeAvailable() const { return m_externalChange; }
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
    // date is a change made elsewhere.
    void setNote(const NoteSummary& note);
    // The editor came on screen / went away.
    void appeared();
    void disappeared();

    // Loads the current note's body; with a focus, focuses that paragraph.
    struct FocusToRestore {
        qsizetype index = 0;
        NoteEditorTransform::UnitRange selection;
    };
    QCoro::Task<void> load(std::optional<FocusToRestore> restoringFocus = std::nullopt);
    // Writes unsaved edits (or only flushes); returns at once.
    void saveIfDirty();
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
    Q_INVOKABLE void toggleChecklist();
    // Flips the focused checklist item's mark.
    Q_INVOKABLE void toggleCheckedItem();
    Q_INVOKABLE void insertTable();
    Q_INVOKABLE void insertDivider();
    // "title", "heading", "subheading" or "body": a paragraph already in the
    // style goes back to body text.
    Q_INVOKABLE void setStyle(const QString& style);

    // The tasks the controller started and has not finished (tests wait on it).
    [[nodiscard]] int pendingTasks() const { return m_pending; }

signals:
    void stateChanged();
    void appendTextChanged();
    void focusChanged();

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
    [[nodiscard]] std::optional<FocusToRestore> currentFocus() const;

    Writes m_writes;
    NotesModelAccess& m_model;
    NoteEditorSession m_session;
    std::optional<NoteSummary> m_note;
    std::optional<NoteContent> m_content;
    std::optional<NotesObjectID> m_loadedNoteID;
    bool m_isLoading = true;
    bool m_isDirty = false;
    bool m_externalChange = false;
    QString m_appendText;
    // Grows with every edit, so a write can tell whether edits came after it.
    quint64 m_editGeneration = 0;
    NoteEditorTransform::Paragraphs m_seenParagraphs;
    // The last body this editor wrote, to know the date change it causes.
    std::optional<NoteDocument> m_lastWritten;
    NoteEditorTransform::UnitRange m_selection;
    ReloadGeneration m_loads;
    int m_pending = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace vantle
