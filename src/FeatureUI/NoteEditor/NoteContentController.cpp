/*
 * Moves a note's body between the notes model and the editor session, and decides when edits are
 * written back. setNote, appeared and the reload command start loads; an edit arms a timer that
 * ends in saveIfDirty, and body writes pass through write(), which refuses a deleted note. The
 * work runs as coroutines, mostly handed to start(), so after a wait the controller's tasks check
 * the shared m_alive flag, and where it matters the load ticket or edit generation, before they
 * touch members again. m_lastWritten lets a date change caused by the editor's own write be told
 * from one made elsewhere.
 */
#include "FeatureUI/NoteEditor/NoteContentController.h"

#include "Actions/Action.h"
#include "FeatureUI/Design/FocusHandBack.h"
#include "FeatureUI/NoteEditor/NoteDocumentText.h"
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"
#include "FeatureUI/Services/AppServices.h"
#include "Platform/CapturedTask.h"
#include "Providers/NotesProviding.h"

#include <QCoroTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

namespace vantle {

namespace T = NoteEditorTransform;

namespace {

Action bodyUpdate(const NotesObjectID& noteID, const NoteDocument& document)
{
    return Action::updateNoteBody(noteID, document);
}

Action textAppend(const NotesObjectID& noteID, const QString& text)
{
    return Action::appendToNote(noteID, text);
}

} // namespace

// ProviderNotesModelAccess

ProviderNotesModelAccess::ProviderNotesModelAccess(AppServices& services)
    : m_services(services)
    , m_accessMode(NotesAccessMode::full())
{ }

QCoro::Task<NoteContent> ProviderNotesModelAccess::content(NotesObjectID noteID)
{
    // The local shared_ptr sits in the coroutine's frame and keeps the provider alive until the
    // read has finished.
    std::shared_ptr<NotesProviding> notes = m_services.notes();
    QCoro::Task<NoteContent> reading = notes->content(std::move(noteID));
    co_return co_await std::move(reading);
}

// A failed read does not end the reload: the mode falls back to unavailable and the folders to an
// empty list. The mode is stored before the folders are asked for, so during the second wait the
// new mode stands beside the old folders.
QCoro::Task<void> ProviderNotesModelAccess::reload()
{
    std::shared_ptr<NotesProviding> notes = m_services.notes();
    QCoro::Task<NotesAccessMode> mode = notes->accessMode();
    const Captured<NotesAccessMode> readMode = co_await captured(std::move(mode));
    m_accessMode = readMode ? *readMode : NotesAccessMode::unavailable(QString());
    QCoro::Task<QList<NoteFolder>> folders = notes->folders();
    const Captured<QList<NoteFolder>> readFolders = co_await captured(std::move(folders));
    m_folders = readFolders ? *readFolders : QList<NoteFolder> {};
}

// The action's outcome is not looked at: the model reloads either way, so the list shows whatever
// pin state the provider then reports.
QCoro::Task<void> ProviderNotesModelAccess::setPinned(NotesObjectID noteID, bool pinned, AppServices& services)
{
    const Action action = Action::setNotePinned(noteID, pinned);
    QCoro::Task<std::optional<ActionOutcome>> performing = services.perform(action);
    co_await std::move(performing);
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
}

// NoteContentController

NoteContentController::Writes NoteContentController::writesOf(AppServices& services)
{
    // The closures hold a QPointer because they can outlive the services. Once those are gone,
    // perform answers no outcome, which write() reports as a failure, and the other three end
    // without doing anything.
    QPointer<AppServices> target(&services);
    Writes writes;
    writes.perform = [target](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
        if (!target)
            co_return std::nullopt;
        QCoro::Task<std::optional<ActionOutcome>> performing = target->perform(std::move(action));
        co_return co_await std::move(performing);
    };
    writes.flushCloudSync = [target]() -> QCoro::Task<void> {
        if (!target)
            co_return;
        std::shared_ptr<NotesProviding> notes = target->notes();
        QCoro::Task<void> flushing = notes->flushCloudSync();
        co_await std::move(flushing);
    };
    writes.setPinned = [target](NotesModelAccess& model, NotesObjectID noteID, bool pinned) -> QCoro::Task<void> {
        if (!target)
            co_return;
        QCoro::Task<void> pinning = model.setPinned(std::move(noteID), pinned, *target);
        co_await std::move(pinning);
    };
    writes.openInNotes = [target](NotesObjectID noteID) -> QCoro::Task<void> {
        if (!target)
            co_return;
        QCoro::Task<void> opening = target->openInNotes(std::move(noteID));
        co_await std::move(opening);
    };
    return writes;
}

// The two paragraphsChanged connections run in the order they are made, so the edit is recorded
// before focusChanged makes bindings read the state again. The quit callback captures this, which
// is why the destructor has to remove it.
NoteContentController::NoteContentController(Writes writes, NotesModelAccess& model, QObject* parent)
    : QObject(parent)
    , m_writes(std::move(writes))
    , m_model(model)
{
    if (!m_writes.wakes)
        m_writes.wakes = WakeScheduler::boottime();
    connect(&m_session, &NoteParagraphHost::paragraphsChanged, this, &NoteContentController::paragraphsEdited);
    connect(&m_session, &NoteParagraphHost::paragraphsChanged, this, &NoteContentController::focusChanged);
    connect(&m_session, &NoteEditorSession::selectionChanged, this, &NoteContentController::focusChanged);
    // Quitting writes what the editor holds and waits for its writes.
    PendingNoteSaves::shared().addEditor(this, [this] { saveIfDirty(); });
}

// Suspended tasks hold their own reference to the m_alive flag. Clearing it tells them, when they
// resume, that the controller's members are gone.
NoteContentController::~NoteContentController()
{
    *m_alive = false;
    PendingNoteSaves::shared().removeEditor(this);
}

// The body as last loaded. Edits live in the session and do not appear here until a later load
// replaces m_content.
QVariant NoteContentController::documentValue() const
{
    return m_content ? QVariant::fromValue(m_content->document) : QVariant();
}

void NoteContentController::setAppendText(const QString& text)
{
    // Equal text emits nothing, so a two-way binding with the text field settles.
    if (text == m_appendText)
        return;
    m_appendText = text;
    emit appendTextChanged();
}

void NoteContentController::paragraphsEdited()
{
    if (m_opening || m_session.paragraphs() == m_seenParagraphs)
        return; // a focus change or a note opening, not an edit
    // The copy must be taken for each edit: the next signal is compared with it, and one that
    // leaves the paragraphs equal is not counted as an edit. The generation grows even when the
    // note is already dirty, because running writes compare it.
    m_seenParagraphs = m_session.paragraphs();
    ++m_editGeneration;
    m_titleFocusPending.reset(); // typed in: a later reload keeps the caret's own place
    if (!m_isDirty) {
        m_isDirty = true;
        emit stateChanged();
    }
    scheduleQuietSave();
}

void NoteContentController::scheduleQuietSave()
{
    // Dropping the pending wake restarts the wait, so edits at 0 ms and 1500 ms lead to one save
    // at about 3500 ms.
    m_quietSave.reset();
    if (!m_isDirty)
        return;
    QPointer<NoteContentController> self(this);
    m_quietSave = m_writes.wakes->after(saveDelay, [self] {
        if (!self)
            return;
        self->m_quietSave.reset();
        // While the note changed elsewhere, only the user's own Save writes over it.
        if (self->m_externalChange || !self->m_isDirty)
            return;
        self->saveIfDirty();
    });
}

// A QCoro task starts running when it is created, so the work may already be done here; the count
// then goes up and straight back down. Waiting code relies on m_pending covering each task passed
// in, loads as well as writes.
void NoteContentController::start(QCoro::Task<void> task)
{
    ++m_pending;
    // The lambda captures nothing and takes its state as parameters, since those are kept in the
    // coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension.
    [](QCoro::Task<void> running, std::shared_ptr<bool> alive, NoteContentController* self) -> QCoro::Task<void> {
        co_await std::move(running);
        if (*alive)
            --self->m_pending;
    }(std::move(task), m_alive, this);
}

// m_deletedIsInBin splits one deleted id into two states, so this and isInRecentlyDeleted() are
// never both true. Writing is refused in either state.
bool NoteContentController::isNoteDeleted() const
{
    return m_loadedNoteID && isDeleted(*m_loadedNoteID) && !m_deletedIsInBin;
}

bool NoteContentController::isInRecentlyDeleted() const
{
    return m_loadedNoteID && isDeleted(*m_loadedNoteID) && m_deletedIsInBin;
}

void NoteContentController::setDeletedNote(std::optional<NotesObjectID> noteID, bool inRecentlyDeleted)
{
    // Without an id the flag is forced to false, so "no deleted note" has a single form and the
    // comparison below recognises it. One id is held at a time: marking another note replaces it.
    inRecentlyDeleted = inRecentlyDeleted && noteID.has_value();
    if (m_deletedNoteID == noteID && m_deletedIsInBin == inRecentlyDeleted)
        return;
    m_deletedNoteID = std::move(noteID);
    m_deletedIsInBin = inRecentlyDeleted;
    emit stateChanged();
}

void NoteContentController::markNoteDeleted()
{
    if (m_loadedNoteID)
        setDeletedNote(m_loadedNoteID, false);
}

void NoteContentController::setNote(const NoteSummary& note, bool deleted)
{
    // Known before the row's new date is acted on, so no write goes into it.
    if (deleted)
        setDeletedNote(note.id, true);
    else if (isDeleted(note.id))
        setDeletedNote(std::nullopt, false); // restored
    // These comparisons need the old row, so they come before m_note is replaced. A row with the
    // same id and date only refreshes what the list shows; a new date on the same id goes to
    // modificationDateChanged(), and a new id or the first row loads.
    const bool first = !m_note;
    const bool otherNote = first || !(m_note->id == note.id);
    const bool dateChanged = !first && !otherNote && m_note->modificationDate != note.modificationDate;
    const bool lockChanged = !first && m_note->isLocked != note.isLocked;
    m_note = note;
    emit noteChanged();
    if (otherNote)
        start(load());
    else if (dateChanged)
        start(modificationDateChanged());
    // isLocked is announced by stateChanged, not by the noteChanged emitted above.
    if (lockChanged)
        emit stateChanged();
}

void NoteContentController::appeared()
{
    if (m_note)
        start(load());
}

void NoteContentController::disappeared()
{
    saveIfDirty();
}

// The place is kept as an index, not an id, because load() looks it up in the newly opened
// paragraphs. A caret in the third paragraph gives index 2; with no focused paragraph the result
// is empty.
std::optional<NoteContentController::FocusToRestore> NoteContentController::currentFocus() const
{
    const QUuid focused(m_session.focusedParagraphText());
    const auto& paragraphs = m_session.paragraphs();
    for (qsizetype i = 0; i < paragraphs.size(); ++i)
        if (paragraphs.at(i).id == focused)
            return FocusToRestore { i, m_session.selectedRange() };
    return std::nullopt;
}

// Answers true when perform comes back with an outcome, and false for a deleted note or no
// outcome. Callers treat false as "still unsaved".
QCoro::Task<bool> NoteContentController::write(NotesObjectID noteID, NoteDocument document)
{
    if (isDeleted(noteID))
        co_return false; // never into a deleted note: the edits stay on screen
    // Stored before the write starts, because the new modification date can reach setNote while
    // the outcome is still awaited, and modificationDateChanged() must already know this body.
    m_lastWritten = document;
    // The copy keeps the closure and its captures alive in this frame, even if the controller is
    // destroyed during the wait.
    auto perform = m_writes.perform;
    PendingNoteSaves::shared().writeStarted();
    QCoro::Task<std::optional<ActionOutcome>> performing = perform(bodyUpdate(noteID, document));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    PendingNoteSaves::shared().writeEnded();
    co_return outcome.has_value();
}

QCoro::Task<void> NoteContentController::reloadModel()
{
    std::shared_ptr<bool> alive = m_alive;
    QCoro::Task<void> reloading = m_model.reload();
    co_await std::move(reloading);
    if (*alive)
        emit noteChanged(); // the folders may have changed
}

QCoro::Task<void> NoteContentController::load(std::optional<FocusToRestore> restoringFocus)
{
    return loadTask(restoringFocus);
}

// Runs in three steps: write and flush the note being left, read the wanted one, then open it in
// the session. The ticket is taken before the first wait, so a later load makes this one stale,
// and a stale load stops before it replaces what is shown.
QCoro::Task<void> NoteContentController::loadTask(std::optional<FocusToRestore> restoringFocus)
{
    std::shared_ptr<bool> alive = m_alive;
    if (!m_note)
        co_return;
    const ReloadGeneration::Ticket ticket = m_loads.begin();
    // Leaving a note: what it holds unsaved is written first.
    if (m_loadedNoteID && !(*m_loadedNoteID == m_note->id)) {
        // Edits of a note deleted elsewhere have nowhere to go: the banner said so.
        if (m_isDirty && !isDeleted(*m_loadedNoteID)) {
            const NotesObjectID leaving = *m_loadedNoteID;
            const quint64 generation = m_editGeneration;
            QCoro::Task<bool> writing = write(leaving, T::makeDocument(m_session.paragraphs()));
            const bool written = co_await std::move(writing);
            if (!*alive)
                co_return;
            if (!written) {
                // Loading over them would lose the edits: keep them, still dirty.
                if (m_loads.isCurrent(ticket) && m_isLoading) {
                    m_isLoading = false;
                    emit stateChanged();
                }
                co_return;
            }
            if (m_editGeneration == generation)
                m_isDirty = false;
            emit stateChanged();
            start(reloadModel());
        }
        // Leaving a note flushes the sync even when nothing was unsaved, and the next body is read
        // only after that.
        auto flush = m_writes.flushCloudSync;
        QCoro::Task<void> flushing = flush();
        co_await std::move(flushing);
        if (!*alive || !m_loads.isCurrent(ticket))
            co_return;
    }
    const NotesObjectID wanted = m_note->id;
    // Reloading the note already on screen does not turn the loading state on, so its body stays
    // visible during the read.
    if (!(m_content && m_loadedNoteID && *m_loadedNoteID == wanted) && !m_isLoading) {
        m_isLoading = true;
        emit stateChanged();
    }
    QCoro::Task<NoteContent> reading = m_model.content(wanted);
    const Captured<NoteContent> read = co_await captured(std::move(reading));
    if (!*alive)
        co_return;
    // Overtaken by a later load, or the selected note changed meanwhile.
    if (!m_loads.isCurrent(ticket) || !m_note || !(m_note->id == wanted))
        co_return;
    // A failed read ends the loading state but leaves the content, the loaded id and the session
    // as they were.
    if (!read) {
        m_isLoading = false;
        emit stateChanged();
        co_return;
    }
    m_content = *read;
    m_loadedNoteID = wanted;
    {
        // The paragraphs a note opens with are no edit: a pending title
        // focus survives the opening.
        const QScopedValueRollback opening(m_opening, true);
        m_session.open(m_content->document);
    }
    // paragraphsEdited() returns early while m_opening is set and does not update this copy, so it
    // is set here. Otherwise the next focus change would look like an edit.
    m_seenParagraphs = m_session.paragraphs();
    m_isDirty = false;
    m_externalChange = false;
    m_isLoading = false;
    emit stateChanged();
    // Every load of the new note until it is typed in (the editor coming on
    // screen loads it a second time).
    if (m_titleFocusPending && !(*m_titleFocusPending == wanted))
        m_titleFocusPending.reset();
    const bool title = m_titleFocusPending && !m_session.paragraphs().isEmpty();
    // A pending title focus replaces the caret place passed in. For the title "Plan" the selection
    // is { 0, 4 }, the whole text.
    if (title) {
        const NoteEditorParagraph& first = m_session.paragraphs().constFirst();
        restoringFocus = FocusToRestore { 0, { 0, T::unitLength(first.runs) } };
    }
    // The reloaded body may be shorter: index 5 in a note that now has three paragraphs is ignored
    // and nothing is focused.
    if (restoringFocus && restoringFocus->index >= 0 && restoringFocus->index < m_session.paragraphs().size()) {
        m_session.focus(m_session.paragraphs().at(restoringFocus->index).id, restoringFocus->selection);
    }
    if (title)
        landKeysInTitle();
}

// Needs at least one paragraph, which both callers check first. The title is copied into the
// predicate, so the comparison is with the text as it was when the keys were asked for.
void NoteContentController::landKeysInTitle()
{
    // What was typed while the note was on its way goes into its title once
    // the title's view has the keys with its whole text selected, as the
    // user would have typed over it; never into the note being left.
    FocusHandBack::landHeldKeys([title = m_session.paragraphs().constFirst().plainText()](QObject* focus) {
        return focus && focus->inherits("QQuickTextEdit") && focus->property("selectionStart").toInt() == 0
            && focus->property("selectedText").toString() == title;
    });
}

// True also covers having nothing to write, including a deleted note whose edits stay on screen.
// Unlike saveIfDirty(), this clears the dirty flag after the write, so the edits count as unsaved
// until then.
QCoro::Task<bool> NoteContentController::writeEdits()
{
    std::shared_ptr<bool> alive = m_alive;
    if (!m_isDirty || !m_loadedNoteID || isDeleted(*m_loadedNoteID))
        co_return true;
    // The pending quiet save would otherwise write the same edits a second time.
    m_quietSave.reset();
    const NotesObjectID noteID = *m_loadedNoteID;
    const quint64 generation = m_editGeneration;
    QCoro::Task<bool> writing = write(noteID, T::makeDocument(m_session.paragraphs()));
    const bool written = co_await std::move(writing);
    if (!*alive)
        co_return false;
    // The flag is cleared only if the written snapshot is still what the editor holds. With
    // generation 7 at the start and 8 now, something was typed during the write and the note stays
    // dirty.
    if (written && m_editGeneration == generation && m_loadedNoteID && *m_loadedNoteID == noteID && m_isDirty) {
        m_isDirty = false;
        emit stateChanged();
    }
    co_return written;
}

void NoteContentController::focusTitleWhenLoaded(const NotesObjectID& noteID)
{
    // Stays set after the immediate focus below, so a second load of the same note selects the
    // title again until an edit clears it.
    m_titleFocusPending = noteID;
    // Already shown (the new note was selected as it was made): focused now.
    if (m_content && !m_isLoading && !m_isDirty && m_loadedNoteID && *m_loadedNoteID == noteID && !m_session.paragraphs().isEmpty()) {
        const NoteEditorParagraph& title = m_session.paragraphs().constFirst();
        m_session.focus(title.id, { 0, T::unitLength(title.runs) });
        landKeysInTitle();
    }
}

// Takes a snapshot and clears the dirty flag before the write begins, so a second call during the
// write does not save the same edits again. Typing meanwhile sets the flag anew, and saveTask()
// restores it if the write fails. A clean note only gets a sync flush.
void NoteContentController::saveIfDirty()
{
    if (!m_loadedNoteID || isDeleted(*m_loadedNoteID))
        return;
    if (m_isDirty) {
        m_quietSave.reset();
        const NoteDocument document = T::makeDocument(m_session.paragraphs());
        m_isDirty = false;
        emit stateChanged();
        start(saveTask(*m_loadedNoteID, document, m_editGeneration));
        return;
    }
    auto flush = m_writes.flushCloudSync;
    start([](std::function<QCoro::Task<void>()> flush) -> QCoro::Task<void> {
        QCoro::Task<void> flushing = flush();
        co_await std::move(flushing);
    }(flush));
}

QCoro::Task<void> NoteContentController::saveTask(NotesObjectID noteID, NoteDocument document, quint64 generation)
{
    Q_UNUSED(generation);
    // A quit waits for the whole save, the reload and the sync flush after
    // the write too: none of it is left halfway when the process ends.
    PendingNoteSaves::shared().writeStarted();
    // The guard ends the count on each way out, including the early returns. write() makes its own
    // pair of calls inside this one.
    const auto counted = qScopeGuard([] { PendingNoteSaves::shared().writeEnded(); });
    std::shared_ptr<bool> alive = m_alive;
    auto flush = m_writes.flushCloudSync;
    QCoro::Task<bool> writing = write(noteID, document);
    const bool written = co_await std::move(writing);
    if (!*alive)
        co_return;
    if (!written) {
        // No outcome: the edits are still unsaved, unless the editor moved on.
        if (m_loadedNoteID && *m_loadedNoteID == noteID && !m_isDirty) {
            m_isDirty = true;
            emit stateChanged();
        }
        co_return;
    }
    QCoro::Task<void> reloading = m_model.reload();
    co_await std::move(reloading);
    // No member is touched from here on, so there is no m_alive check; the flush comes from the
    // local copy.
    QCoro::Task<void> flushing = flush();
    co_await std::move(flushing);
}

// Writes even when nothing is dirty. The flag is not cleared here: the load at the end of
// requestSaveTask() does that, together with the external change mark, and puts the caret back at
// the place recorded now.
void NoteContentController::requestSave()
{
    if (!m_loadedNoteID || isDeleted(*m_loadedNoteID))
        return;
    const NoteDocument document = T::makeDocument(m_session.paragraphs());
    start(requestSaveTask(*m_loadedNoteID, document, currentFocus(), m_editGeneration));
}

QCoro::Task<void> NoteContentController::requestSaveTask(
    NotesObjectID noteID, NoteDocument document, std::optional<FocusToRestore> focus, quint64 generation)
{
    std::shared_ptr<bool> alive = m_alive;
    QCoro::Task<bool> writing = write(noteID, document);
    const bool written = co_await std::move(writing);
    if (!*alive || !written)
        co_return; // a failed write keeps the edits on screen, still unsaved
    QCoro::Task<void> reloading = m_model.reload();
    co_await std::move(reloading);
    if (!*alive)
        co_return;
    // The typed edits stay in the session, still dirty, for the next save.
    if (m_editGeneration != generation) {
        // Typed while saving: reloading would drop those edits.
        co_return;
    }
    QCoro::Task<void> loading = load(focus);
    co_await std::move(loading);
}

QCoro::Task<void> NoteContentController::modificationDateChanged()
{
    std::shared_ptr<bool> alive = m_alive;
    if (!m_content)
        co_return;
    // The echo of our own last write changes nothing on screen: a quiet save
    // while the caret is in the text leaves it there. A change made
    // elsewhere loads, or shows the banner over unsaved edits.
    if (m_lastWritten && m_note) {
        const NotesObjectID noteID = m_note->id;
        QCoro::Task<NoteContent> reading = m_model.content(noteID);
        const Captured<NoteContent> stored = co_await captured(std::move(reading));
        if (!*alive)
            co_return;
        // If the stored body equals the last one written, nothing happens. If it differs, a clean
        // editor loads it and a dirty one raises the external change mark. A failed read is
        // handled like a difference.
        if (stored && stored->document == *m_lastWritten)
            co_return;
    }
    if (!m_isDirty) {
        QCoro::Task<void> loading = load();
        co_await std::move(loading);
        co_return;
    }
    if (!m_externalChange) {
        m_externalChange = true;
        emit stateChanged();
    }
}

// While the selected note is the loaded one, load() skips its step of writing the note being left,
// so opening the stored body replaces the edits and clears both the dirty flag and the banner.
void NoteContentController::reloadDroppingEdits()
{
    start(load());
}

void NoteContentController::appendToNote()
{
    if (m_appendText.isEmpty() || !m_note || isDeleted(m_note->id))
        return;
    start(appendTask(m_note->id, m_appendText));
}

QCoro::Task<void> NoteContentController::appendTask(NotesObjectID noteID, QString text)
{
    std::shared_ptr<bool> alive = m_alive;
    // Unsaved edits go first, as Save would write them; the reload after the
    // append would otherwise drop them.
    if (m_isDirty && m_loadedNoteID && *m_loadedNoteID == noteID) {
        QCoro::Task<bool> writing = write(noteID, T::makeDocument(m_session.paragraphs()));
        const bool written = co_await std::move(writing);
        // If the edits cannot be written, the append is given up as well, and its text stays in
        // the field.
        if (!*alive || !written)
            co_return;
    }
    // This goes to perform directly, not through write(), so m_lastWritten does not include the
    // appended text.
    auto perform = m_writes.perform;
    QCoro::Task<std::optional<ActionOutcome>> appending = perform(textAppend(noteID, text));
    co_await std::move(appending);
    if (!*alive)
        co_return;
    setAppendText(QString());
    QCoro::Task<void> loading = load();
    co_await std::move(loading);
    if (!*alive)
        co_return;
    QCoro::Task<void> reloading = m_model.reload();
    co_await std::move(reloading);
}

// Saves first, so that the save is counted in m_pending, then looks again every 10 ms until the
// count is zero. The timer wait returns to the event loop, which lets the other tasks go on.
// *alive is tested before m_pending because the controller may be destroyed during a wait.
QCoro::Task<void> NoteContentController::finishWrites()
{
    std::shared_ptr<bool> alive = m_alive;
    saveIfDirty();
    while (*alive && m_pending > 0) {
        QCoro::Task<void> waiting = [](int ms) -> QCoro::Task<void> {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(ms);
            co_await timer;
        }(10);
        co_await std::move(waiting);
    }
}

} // namespace vantle

#include "moc_NoteContentController.cpp"
