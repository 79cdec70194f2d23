/*
 * Drives the editing of one note: loads its body into an editor session, saves edits after a delay
 * or on request, and tells changes made elsewhere from the return of its own writes. setNote() is
 * the way in: another id loads, a new date on the same id goes to outsideChange(). Edits mark the
 * note dirty and arm a delayed save; takeSave() turns the text into a write with its own copy of
 * everything, which can finish without the controller. After each wait the coroutines check that
 * the controller and, where it matters, the note are still the same.
 */
#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"

#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Providers/NotesProviding.h"

namespace vantle {

namespace T = NoteEditorTransform;

namespace {

// What a stored body and a written one share when the store kept the write:
// styles, indents, quotes and runs by text, flags, link, emphasis and the
// attachment's identity (the store fills in identifiers of new attachments).
bool sameBody(const NoteDocument& stored, const NoteDocument& written)
{
    const T::Paragraphs a = T::makeParagraphs(stored);
    const T::Paragraphs b = T::makeParagraphs(written);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const NoteEditorParagraph& p = a.at(i);
        const NoteEditorParagraph& q = b.at(i);
        if (!(p.style == q.style) || p.indent != q.indent || p.isBlockQuote != q.isBlockQuote)
            return false;
        // Empty runs are dropped and the rest merged on both sides, so it does not matter how the
        // store cuts up the same text.
        const QList<NoteRun> r = T::mergedRuns(T::nonEmpty(p.runs));
        const QList<NoteRun> s = T::mergedRuns(T::nonEmpty(q.runs));
        if (r.size() != s.size())
            return false;
        for (qsizetype k = 0; k < r.size(); ++k) {
            const NoteRun& x = r.at(k);
            const NoteRun& y = s.at(k);
            if (x.text != y.text || x.bold != y.bold || x.italic != y.italic || x.underline != y.underline
                || x.strikethrough != y.strikethrough || x.link != y.link || x.emphasis != y.emphasis
                || x.attachment.has_value() != y.attachment.has_value())
                return false;
            if (x.attachment && y.attachment && x.attachment->kind != y.attachment->kind)
                return false;
            // Checked only when the written attachment had an identifier: none written against one
            // stored is equal, two different ones are not. The order of the arguments therefore
            // matters.
            if (x.attachment && y.attachment && y.attachment->identifier && x.attachment->identifier != y.attachment->identifier)
                return false;
        }
    }
    return true;
}

QCoro::Task<std::optional<ActionOutcome>> performThrough(QPointer<AppServices> services, Action action)
{
    // An empty outcome counts as a failed write, so writeFinished() marks the text as unsaved
    // again.
    if (!services)
        co_return std::nullopt;
    QCoro::Task<std::optional<ActionOutcome>> performing = services->perform(std::move(action));
    co_return co_await std::move(performing);
}

QCoro::Task<void> openThrough(QPointer<AppServices> services, NotesObjectID noteID)
{
    if (!services)
        co_return;
    QCoro::Task<void> opening = services->openInNotes(std::move(noteID));
    co_await std::move(opening);
}

NotchNoteEditorController::Dependencies installedServices()
{
    NotchNoteEditorController::Dependencies deps;
    // The lambdas below capture this guarded pointer and may outlive the container. Without a
    // container notes stays null, and a first load ends as failed.
    QPointer<AppServices> services = ServicesSingleton::instance()->services();
    if (services)
        deps.notes = services->notes();
    deps.perform = [services](Action action) { return performThrough(services, std::move(action)); };
    deps.openInNotes = [services](NotesObjectID noteID) { return openThrough(services, std::move(noteID)); };
    return deps;
}

} // namespace

NotchNoteEditorController::NotchNoteEditorController(QObject* parent)
    : NotchNoteEditorController(installedServices(), parent)
{ }

NotchNoteEditorController::NotchNoteEditorController(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    // The panel has no table grid, and an empty note shows no paragraph
    // until a click below the rows asks for one.
    , m_session(NoteEditorSession::Options { .tablesTakeCaret = false, .emptyNoteGetsParagraph = false })
{
    m_session.now = [clock = m_deps.clock] { return clock->now(); };
    connect(&m_session, &NoteEditorSession::edited, this, &NotchNoteEditorController::edited);
    connect(&m_session, &NoteParagraphHost::paragraphsChanged, this, &NotchNoteEditorController::toolbarChanged);
    connect(&m_session, &NoteEditorSession::selectionChanged, this, &NotchNoteEditorController::toolbarChanged);
    // The callback captures this, so the destructor has to take the registration back.
    PendingNoteSaves::shared().addEditor(this, [this] { save(); });
}

NotchNoteEditorController::~NotchNoteEditorController()
{
    PendingNoteSaves::shared().removeEditor(this);
}

// --- the note -----------------------------------------------------------------

void NotchNoteEditorController::setNote(const NoteSummary& note)
{
    // All three are worked out against the old m_note, before it is replaced below. At most one of
    // them is true: a first note is neither another note nor a changed date.
    const bool first = !m_hasNote;
    const bool otherNote = !first && !(m_note.id == note.id);
    const bool dateChanged = !first && !otherNote && m_note.modificationDate != note.modificationDate;
    if (!first && m_note == note)
        return;
    const Appearance before = appearance();
    // The text is taken now, while the session still holds it; the load below replaces it.
    // takeSave() addresses the write by m_loadedNoteID, so it goes to the note the text was typed
    // in.
    if (otherNote && m_isDirty)
        saveInBackground(false);
    m_note = note;
    m_hasNote = true;
    emit noteChanged();
    // The lock is part of the note, so a new summary alone can change the appearance.
    if (appearance() != before)
        emit appearanceChanged();
    if (first || otherNote) {
        // Runs up to its first wait and continues from the event loop after this method has
        // returned.
        load();
        return;
    }
    if (dateChanged)
        outsideChange();
}

void NotchNoteEditorController::setTabModel(NotchNotesTabModel* model)
{
    if (model == m_tabModel)
        return;
    // Drops all connections from the old model, so its later changes no longer pick a note here.
    if (m_tabModel)
        disconnect(m_tabModel, nullptr, this, nullptr);
    m_tabModel = model;
    if (m_tabModel)
        connect(m_tabModel, &NotchNotesTabModel::notesChanged, this, &NotchNoteEditorController::pickNoteFromTabModel);
    emit tabModelChanged();
    pickNoteFromTabModel();
}

void NotchNoteEditorController::setNoteId(const QString& id)
{
    if (id == m_noteId)
        return;
    m_noteId = id;
    pickNoteFromTabModel();
}

void NotchNoteEditorController::pickNoteFromTabModel()
{
    // Both setters and the model's signal lead here, so the model and the id may be set in either
    // order. An id the model does not know leaves the current note in place.
    if (!m_tabModel || m_noteId.isEmpty())
        return;
    if (const auto found = m_tabModel->note(m_noteId))
        setNote(*found);
}

QString NotchNoteEditorController::displayTitle() const
{
    return m_note.title.isEmpty() ? QStringLiteral("New Note") : m_note.title;
}

NotchNoteEditorController::Appearance NotchNoteEditorController::appearance() const
{
    // The order decides: a locked note stays locked even while loading, and loading hides content
    // that is already held.
    if (m_note.isLocked)
        return Appearance::locked;
    if (m_isLoading)
        return Appearance::loading;
    if (m_content)
        return m_content->canEditInApp() ? Appearance::editable : Appearance::readOnly;
    return Appearance::failed;
}

QString NotchNoteEditorController::appearanceName() const
{
    switch (appearance()) {
    case Appearance::locked:
        return QStringLiteral("locked");
    case Appearance::loading:
        return QStringLiteral("loading");
    case Appearance::editable:
        return QStringLiteral("editable");
    case Appearance::readOnly:
        return QStringLiteral("readOnly");
    case Appearance::failed:
        break;
    }
    return QStringLiteral("failed");
}

QVariant NotchNoteEditorController::documentValue() const
{
    // This is the document as last loaded; edits live in the session and do not show here.
    return m_content ? QVariant::fromValue(m_content->document) : QVariant();
}

void NotchNoteEditorController::setIsLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    // Comparing the appearance rather than the flag keeps a locked note quiet, since its
    // appearance does not depend on loading.
    const Appearance before = appearance();
    m_isLoading = loading;
    if (appearance() != before)
        emit appearanceChanged();
}

void NotchNoteEditorController::setContent(std::optional<NoteContent> content)
{
    if (content == m_content)
        return;
    m_content = std::move(content);
    // Emitted for any new content, also when the appearance stays editable, because the document
    // behind it has changed.
    emit appearanceChanged();
}

void NotchNoteEditorController::setDirty(bool dirty)
{
    if (dirty == m_isDirty)
        return;
    m_isDirty = dirty;
    emit isDirtyChanged();
}

void NotchNoteEditorController::edited(bool changed)
{
    // Also an edit that left the paragraphs as they were leaves the note to
    // be saved; only a change restarts the wait.
    setDirty(true);
    if (changed)
        scheduleDebouncedSave();
}

void NotchNoteEditorController::setExternalChange(bool available)
{
    if (available == m_externalChange)
        return;
    m_externalChange = available;
    emit externalChangeAvailableChanged();
}

// --- loading -------------------------------------------------------------------

QCoro::Task<void> NotchNoteEditorController::load()
{
    // Taken before the wait, since this may be gone when the read returns.
    QPointer<NotchNoteEditorController> self(this);
    const NotesObjectID noteID = m_note.id;
    const bool locked = m_note.isLocked;
    // Taken before the lock is looked at, so a note that has become locked also outdates a load
    // still under way.
    const ReloadGeneration::Ticket ticket = m_loads.begin();
    // Reading the note already on screen again keeps its content visible; only a different or
    // first note shows as loading.
    if (!(m_content && m_loadedNoteID && *m_loadedNoteID == noteID))
        setIsLoading(true);
    if (locked) {
        setIsLoading(false);
        co_return;
    }
    // A copy of the shared pointer keeps the provider alive through the wait, even if the
    // controller is destroyed.
    const std::shared_ptr<NotesProviding> notes = m_deps.notes;
    std::optional<NoteContent> loaded;
    if (notes) {
        try {
            QCoro::Task<NoteContent> reading = notes->content(noteID);
            loaded = co_await std::move(reading);
        } catch (...) {
            // A failed read becomes an empty result, so failure and a missing provider take the
            // same path below.
            loaded.reset();
        }
    }
    // A later load, or another note on screen, makes this result stale.
    if (!self || !self->m_loads.isCurrent(ticket) || !(self->m_note.id == noteID))
        co_return;
    // The controller is known to be alive from here on, so members are used directly again. A
    // failed read leaves the session and the unsaved state as they were.
    if (!loaded) {
        setIsLoading(false);
        co_return;
    }
    setContent(std::move(loaded));
    m_loadedNoteID = noteID;
    // Lets writeFinished() see whether a failed write still concerns the text on screen: a write
    // taken at generation 3 that fails after a load has made it 4 does not mark the new text as
    // unsaved.
    ++m_loadedGeneration;
    // New paragraphs with no focus, selection or history; nothing to write.
    m_session.open(m_content->document);
    // A save armed before the load must not fire for the text that has just replaced it.
    m_debounce.reset();
    setDirty(false);
    setExternalChange(false);
    // Comes last, so the appearance goes from loading straight to the new content. Cleared before
    // setContent(), it would first show the state without that content.
    setIsLoading(false);
}

void NotchNoteEditorController::reload()
{
    // Replaces unsaved edits once the read succeeds, which is why reactToOutsideChange() loads by
    // itself only when the note is not dirty.
    load();
}

// --- saving --------------------------------------------------------------------

std::optional<NotchNoteEditorController::SaveAction> NotchNoteEditorController::takeSave()
{
    // Any save takes over from the delayed one, so the same edit is not written a second time by
    // the timer.
    m_debounce.reset();
    // A truncated or script-read body would overwrite the rest of the note.
    if (!m_isDirty || !m_loadedNoteID || !isEditableBody())
        return std::nullopt;
    NoteDocument document = m_session.document();
    // Cleared at the snapshot and not after the write: an edit made while the write runs sets it
    // again and so gets its own save. If the write fails, writeFinished() sets it back.
    setDirty(false);
    // Time and text are recorded before the write starts, because its change can come back through
    // setNote() before the write has returned.
    m_lastSaveAt = m_deps.clock->now();
    m_lastWritten = document;
    // Shared, since a SaveAction can be copied: all copies see the same started flag, and the text
    // is written once.
    auto prepared = std::make_shared<PreparedWrite>();
    prepared->self = this;
    prepared->perform = m_deps.perform;
    prepared->noteID = *m_loadedNoteID;
    prepared->document = std::move(document);
    prepared->loadedGeneration = m_loadedGeneration;
    // Counted from the snapshot on, so a quit in between still waits for it.
    PendingNoteSaves::shared().writeStarted();
    return SaveAction([prepared] { return runPrepared(prepared); });
}

// Closes the count opened in takeSave(). A write that did start is counted down in write()
// instead, so the two must not both report it.
NotchNoteEditorController::PreparedWrite::~PreparedWrite()
{
    // A prepared write that never ran ends here.
    if (!started)
        PendingNoteSaves::shared().writeEnded();
}

QCoro::Task<void> NotchNoteEditorController::runPrepared(std::shared_ptr<PreparedWrite> prepared)
{
    if (prepared->started)
        co_return;
    // Set before the wait: from here on write() has to end the count, and a second call returns
    // above.
    prepared->started = true;
    QCoro::Task<void> writing = write(prepared->self, prepared->perform, prepared->noteID, prepared->document, prepared->loadedGeneration);
    co_await std::move(writing);
}

// Has no this and takes its parameters by value, so the coroutine owns the text and the function
// it calls. The controller may be destroyed during the write; only the report to it is then left
// out.
QCoro::Task<void> NotchNoteEditorController::write(
    QPointer<NotchNoteEditorController> self, Perform perform, NotesObjectID noteID, NoteDocument document, quint64 loadedGeneration)
{
    Action action = Action::updateNoteBody(std::move(noteID), std::move(document));
    // Stays empty without a perform function, which is reported as a failed write.
    std::optional<ActionOutcome> outcome;
    if (perform) {
        QCoro::Task<std::optional<ActionOutcome>> performing = perform(std::move(action));
        outcome = co_await std::move(performing);
    }
    if (self)
        self->writeFinished(outcome.has_value(), loadedGeneration);
    PendingNoteSaves::shared().writeEnded();
}

void NotchNoteEditorController::writeFinished(bool succeeded, quint64 loadedGeneration)
{
    if (succeeded)
        return;
    // The store did not take the text: keep it unsaved, unless a load has
    // replaced what the write held.
    if (loadedGeneration == m_loadedGeneration)
        setDirty(true);
}

QCoro::Task<void> NotchNoteEditorController::saveIfNeeded()
{
    // The controller may go away during the write, so it is looked at again before the time is
    // stored.
    QPointer<NotchNoteEditorController> self(this);
    std::optional<SaveAction> save = takeSave();
    if (!save)
        co_return;
    QCoro::Task<void> writing = (*save)();
    co_await std::move(writing);
    // Moves the time on to the end of the write, so a slow write does not use up the window in
    // which outsideChange() expects its echo.
    if (self)
        self->m_lastSaveAt = self->m_deps.clock->now();
}

void NotchNoteEditorController::saveInBackground(bool thenFlush)
{
    std::optional<SaveAction> save = takeSave();
    // With a flush asked for, the work goes on even when there is nothing to save.
    if (!save && !thenFlush)
        return;
    // Everything needed is handed over by value, so the note can change or the controller go away
    // while this runs.
    runInBackground(std::move(save), m_deps.notes, thenFlush);
}

QCoro::Task<void> NotchNoteEditorController::runInBackground(
    std::optional<SaveAction> save, std::shared_ptr<NotesProviding> notes, bool thenFlush)
{
    if (save) {
        QCoro::Task<void> writing = (*save)();
        co_await std::move(writing);
    }
    // The write has been awaited by now, so the flush follows it and does not overtake it.
    if (thenFlush && notes) {
        QCoro::Task<void> flushing = notes->flushCloudSync();
        co_await std::move(flushing);
    }
}

void NotchNoteEditorController::leave()
{
    saveInBackground(true);
}

void NotchNoteEditorController::scheduleDebouncedSave()
{
    // Each change drops the wait under way and starts a new one, so the save comes saveDelay after
    // the last change and not after the first.
    m_debounce.reset();
    if (!m_isDirty)
        return;
    QPointer<NotchNoteEditorController> self(this);
    m_debounce = m_deps.wakes->after(saveDelay, [self] { debounced(self); });
}

QCoro::Task<void> NotchNoteEditorController::debounced(QPointer<NotchNoteEditorController> self)
{
    // A wake whose handle has been reset meanwhile, for example by takeSave(), has nothing left to
    // do.
    if (!self || !self->m_debounce)
        co_return;
    self->m_debounce.reset();
    // While the note changed elsewhere, only an explicit save writes over it.
    if (self->m_externalChange)
        co_return;
    QCoro::Task<void> saving = self->saveIfNeeded();
    co_await std::move(saving);
}

void NotchNoteEditorController::openInVantle()
{
    openAfterSave(QPointer<NotchNoteEditorController>(this), false);
}

void NotchNoteEditorController::openInNotesApp()
{
    openAfterSave(QPointer<NotchNoteEditorController>(this), true);
}

QCoro::Task<void> NotchNoteEditorController::openAfterSave(QPointer<NotchNoteEditorController> self, bool inNotesApp)
{
    if (!self)
        co_return;
    // Both are copied before the wait, because by the time the save is done another note may be
    // shown or the controller may be gone.
    const NotesObjectID noteID = self->m_note.id;
    const OpenInNotes openInNotes = self->m_deps.openInNotes;
    QCoro::Task<void> saving = self->saveIfNeeded();
    co_await std::move(saving);
    // Opening the Notes app needs only the copies and happens without the controller too; the
    // other way is a signal and needs it alive.
    if (inNotesApp) {
        if (openInNotes) {
            QCoro::Task<void> opening = openInNotes(noteID);
            co_await std::move(opening);
        }
        co_return;
    }
    if (self)
        emit self->openInVantleRequested(QStringLiteral("notes"), storedText(ItemSelection::note(noteID)));
}

// --- outside changes -------------------------------------------------------------

void NotchNoteEditorController::outsideChange()
{
    // With no body loaded there is nothing on screen that the change could make outdated.
    if (!m_content)
        return;
    if (m_lastSaveAt && m_lastSaveAt->msecsTo(m_deps.clock->now()) < echoWindowMs) {
        // Our own write comes back as a change: ignore it, but only when the
        // store holds what we wrote (an undo of the save, or an edit made
        // elsewhere meanwhile, is an outside change).
        if (m_lastWritten && m_deps.notes)
            checkEcho(QPointer<NotchNoteEditorController>(this), m_deps.notes, m_note.id);
        // Inside the window the decision is left to checkEcho() and comes later. With no written
        // text or no store to ask, the change is taken for an echo.
        return;
    }
    reactToOutsideChange();
}

QCoro::Task<void> NotchNoteEditorController::checkEcho(
    QPointer<NotchNoteEditorController> self, std::shared_ptr<NotesProviding> notes, NotesObjectID noteID)
{
    std::optional<NoteContent> stored;
    try {
        QCoro::Task<NoteContent> reading = notes->content(noteID);
        stored = co_await std::move(reading);
    } catch (...) {
        stored.reset();
    }
    // Unreadable: nothing shows it differs, keep what is on screen.
    if (!self || !stored || !(self->m_note.id == noteID) || !self->m_lastWritten)
        co_return;
    // m_lastWritten is read after the wait, so if another save was taken meanwhile, the stored
    // body is compared with that newer text.
    if (sameBody(stored->document, *self->m_lastWritten))
        co_return;
    self->reactToOutsideChange();
}

void NotchNoteEditorController::reactToOutsideChange()
{
    if (!m_content)
        return;
    // With no unsaved edits the new body can simply replace the old one.
    if (!m_isDirty) {
        load();
        return;
    }
    // The unsaved text stays in the session. The flag keeps debounced() from writing over the
    // other version; a successful load clears it.
    setExternalChange(true);
}

// --- the paragraphs and the toolbar ---------------------------------------------------

void NotchNoteEditorController::focusEndOfNote()
{
    if (isEditableBody())
        m_session.focusEndOfNote();
}

bool NotchNoteEditorController::isInlineOn(T::StyleField field) const
{
    // With no focused paragraph there is no style to show, and the button reads as off.
    const auto index = m_session.focusedIndex();
    if (!index)
        return false;
    return T::isStyleOn(paragraphs().at(*index).runs, m_session.effectiveRange(*index), T::fieldIsOn(field));
}

bool NotchNoteEditorController::bulletedOn() const
{
    const auto index = m_session.focusedIndex();
    return index && paragraphs().at(*index).style.kind == NoteParagraph::Style::Kind::bulleted;
}

bool NotchNoteEditorController::checklistOn() const
{
    const auto index = m_session.focusedIndex();
    return index && paragraphs().at(*index).style.isChecklist();
}

void NotchNoteEditorController::toggleInline(T::StyleField field)
{
    m_session.toggleInlineStyle(field);
}

void NotchNoteEditorController::toggleInlineNamed(const QString& name)
{
    // These names are the contract with the caller; any other name does nothing.
    if (name == QLatin1String("bold"))
        toggleInline(&NoteRun::bold);
    else if (name == QLatin1String("italic"))
        toggleInline(&NoteRun::italic);
    else if (name == QLatin1String("underline"))
        toggleInline(&NoteRun::underline);
    else if (name == QLatin1String("strikethrough"))
        toggleInline(&NoteRun::strikethrough);
}

void NotchNoteEditorController::restyleFocused(const std::function<void(NoteEditorParagraph&)>& change)
{
    const auto index = m_session.focusedIndex();
    if (!index)
        return;
    // The change is made on a copy and handed back as a whole list, so the session learns of it
    // through setParagraphs() and not behind its back.
    Paragraphs next = paragraphs();
    change(next[*index]);
    m_session.setParagraphs(next);
}

void NotchNoteEditorController::toggleBulleted()
{
    // Off gives body text at level 0; on keeps the level.
    restyleFocused([](NoteEditorParagraph& paragraph) {
        // A bulleted paragraph at level 2 that is switched off and on again therefore comes back
        // at level 0.
        if (paragraph.style.kind == NoteParagraph::Style::Kind::bulleted) {
            paragraph.style = NoteParagraph::Style::body();
            paragraph.indent = 0;
        } else {
            paragraph.style = NoteParagraph::Style::bulleted();
        }
    });
}

void NotchNoteEditorController::toggleChecklist()
{
    restyleFocused([](NoteEditorParagraph& paragraph) {
        // Follows the same rule as bullets: a bulleted paragraph at level 2 becomes a checklist
        // item still at level 2, and switching that off gives body text at level 0.
        if (paragraph.style.isChecklist()) {
            paragraph.style = NoteParagraph::Style::body();
            paragraph.indent = 0;
        } else {
            paragraph.style = NoteParagraph::Style::checklist(false);
        }
    });
}

} // namespace vantle

#include "moc_NotchNoteEditorController.cpp"
