#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"

#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"
#include "FeatureUI/NoteEditor/NoteRunRendering.h"
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Providers/NotesProviding.h"

namespace vantle {

namespace T = NoteEditorTransform;

namespace {

QStringList notchRowRoles()
{
    return { QStringLiteral("paragraphId"), QStringLiteral("content"), QStringLiteral("styleKind"), QStringLiteral("checked"),
        QStringLiteral("indent"), QStringLiteral("quote"), QStringLiteral("marker"), QStringLiteral("markerDigits"),
        QStringLiteral("chipSymbol"), QStringLiteral("chipLabel") };
}

bool isListStyle(const NoteParagraph::Style& style)
{
    using K = NoteParagraph::Style::Kind;
    return style.kind == K::bulleted || style.kind == K::dashed || style.kind == K::numbered || style.kind == K::checklist;
}

// Shown as a chip or a divider line: the arrow keys pass over it, Backspace
// and Delete next to it remove it.
bool isBlockParagraph(const NoteEditorParagraph& paragraph)
{
    return paragraph.isAttachmentOnly() || (!isListStyle(paragraph.style) && paragraph.isDivider());
}

NoteEditorParagraph emptyBodyParagraph()
{
    return NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, {});
}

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
            if (x.attachment && y.attachment && y.attachment->identifier && x.attachment->identifier != y.attachment->identifier)
                return false;
        }
    }
    return true;
}

QCoro::Task<std::optional<ActionOutcome>> performThrough(QPointer<AppServices> services, Action action)
{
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
    : NoteParagraphHost(parent)
    , m_deps(std::move(dependencies))
    , m_rows(notchRowRoles())
{
    configureEditing();
    PendingNoteSaves::shared().addEditor(this, [this] { save(); });
}

NotchNoteEditorController::~NotchNoteEditorController()
{
    PendingNoteSaves::shared().removeEditor(this);
}

// --- the note -----------------------------------------------------------------

void NotchNoteEditorController::setNote(const NoteSummary& note)
{
    const bool first = !m_hasNote;
    const bool otherNote = !first && !(m_note.id == note.id);
    const bool dateChanged = !first && !otherNote && m_note.modificationDate != note.modificationDate;
    if (!first && m_note == note)
        return;
    const Appearance before = appearance();
    if (otherNote && m_isDirty)
        saveInBackground(false);
    m_note = note;
    m_hasNote = true;
    emit noteChanged();
    if (appearance() != before)
        emit appearanceChanged();
    if (first || otherNote) {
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
    return m_content ? QVariant::fromValue(m_content->document) : QVariant();
}

void NotchNoteEditorController::setIsLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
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
    emit appearanceChanged();
}

void NotchNoteEditorController::setDirty(bool dirty)
{
    if (dirty == m_isDirty)
        return;
    m_isDirty = dirty;
    emit isDirtyChanged();
}

void NotchNoteEditorController::markDirty()
{
    setDirty(true);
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
    QPointer<NotchNoteEditorController> self(this);
    const NotesObjectID noteID = m_note.id;
    const bool locked = m_note.isLocked;
    const ReloadGeneration::Ticket ticket = m_loads.begin();
    if (!(m_content && m_loadedNoteID && *m_loadedNoteID == noteID))
        setIsLoading(true);
    if (locked) {
        setIsLoading(false);
        co_return;
    }
    const std::shared_ptr<NotesProviding> notes = m_deps.notes;
    std::optional<NoteContent> loaded;
    if (notes) {
        try {
            QCoro::Task<NoteContent> reading = notes->content(noteID);
            loaded = co_await std::move(reading);
        } catch (...) {
            loaded.reset();
        }
    }
    // A later load, or another note on screen, makes this result stale.
    if (!self || !self->m_loads.isCurrent(ticket) || !(self->m_note.id == noteID))
        co_return;
    if (!loaded) {
        setIsLoading(false);
        co_return;
    }
    const Paragraphs opened = T::makeParagraphs(loaded->document);
    setContent(std::move(loaded));
    m_loadedNoteID = noteID;
    ++m_loadedGeneration;
    m_focused.reset();
    m_textSelection.clear();
    m_history.reset(opened);
    m_focusRequest.reset();
    m_handedTokens.clear();
    m_selection = {};
    setDirty(false);
    setExternalChange(false);
    setParagraphs(opened);
    setIsLoading(false);
}

void NotchNoteEditorController::reload()
{
    load();
}

// --- saving --------------------------------------------------------------------

std::optional<NotchNoteEditorController::SaveAction> NotchNoteEditorController::takeSave()
{
    m_debounce.reset();
    // A truncated or script-read body would overwrite the rest of the note.
    if (!m_isDirty || !m_loadedNoteID || !isEditableBody())
        return std::nullopt;
    NoteDocument document = T::makeDocument(m_paragraphs);
    setDirty(false);
    m_lastSaveAt = m_deps.clock->now();
    m_lastWritten = document;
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
    prepared->started = true;
    QCoro::Task<void> writing = write(prepared->self, prepared->perform, prepared->noteID, prepared->document, prepared->loadedGeneration);
    co_await std::move(writing);
}

QCoro::Task<void> NotchNoteEditorController::write(
    QPointer<NotchNoteEditorController> self, Perform perform, NotesObjectID noteID, NoteDocument document, quint64 loadedGeneration)
{
    Action action = Action::updateNoteBody(std::move(noteID), std::move(document));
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
    QPointer<NotchNoteEditorController> self(this);
    std::optional<SaveAction> save = takeSave();
    if (!save)
        co_return;
    QCoro::Task<void> writing = (*save)();
    co_await std::move(writing);
    if (self)
        self->m_lastSaveAt = self->m_deps.clock->now();
}

void NotchNoteEditorController::saveInBackground(bool thenFlush)
{
    std::optional<SaveAction> save = takeSave();
    if (!save && !thenFlush)
        return;
    runInBackground(std::move(save), m_deps.notes, thenFlush);
}

QCoro::Task<void> NotchNoteEditorController::runInBackground(
    std::optional<SaveAction> save, std::shared_ptr<NotesProviding> notes, bool thenFlush)
{
    if (save) {
        QCoro::Task<void> writing = (*save)();
        co_await std::move(writing);
    }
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
    m_debounce.reset();
    if (!m_isDirty)
        return;
    QPointer<NotchNoteEditorController> self(this);
    m_debounce = m_deps.wakes->after(saveDelay, [self] { debounced(self); });
}

QCoro::Task<void> NotchNoteEditorController::debounced(QPointer<NotchNoteEditorController> self)
{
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
    const NotesObjectID noteID = self->m_note.id;
    const OpenInNotes openInNotes = self->m_deps.openInNotes;
    QCoro::Task<void> saving = self->saveIfNeeded();
    co_await std::move(saving);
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
    if (!m_content)
        return;
    if (m_lastSaveAt && m_lastSaveAt->msecsTo(m_deps.clock->now()) < echoWindowMs) {
        // Our own write comes back as a change: ignore it, but only when the
        // store holds what we wrote (an undo of the save, or an edit made
        // elsewhere meanwhile, is an outside change).
        if (m_lastWritten && m_deps.notes)
            checkEcho(QPointer<NotchNoteEditorController>(this), m_deps.notes, m_note.id);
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
    if (sameBody(stored->document, *self->m_lastWritten))
        co_return;
    self->reactToOutsideChange();
}

void NotchNoteEditorController::reactToOutsideChange()
{
    if (!m_content)
        return;
    if (!m_isDirty) {
        load();
        return;
    }
    setExternalChange(true);
}

// --- paragraphs ---------------------------------------------------------------------

void NotchNoteEditorController::setParagraphs(const Paragraphs& next)
{
    if (next == m_paragraphs) {
        emit toolbarChanged();
        return;
    }
    const Paragraphs old = m_paragraphs;
    m_paragraphs = next;
    m_history.record(old, m_paragraphs, m_deps.clock->now());
    scheduleDebouncedSave();
    refreshRows();
    emit paragraphsChanged();
    emit toolbarChanged();
}

void NotchNoteEditorController::refreshRows()
{
    const QList<std::optional<int>> numbers = T::numbers(m_paragraphs);
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_paragraphs.size());
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i) {
        const NoteEditorParagraph& paragraph = m_paragraphs.at(i);
        const QString id = paragraph.id.toString(QUuid::WithoutBraces);
        QString content = QStringLiteral("text");
        QString chipSymbol;
        QString chipText;
        if (const auto table = paragraph.table()) {
            content = QStringLiteral("chip");
            chipSymbol = QStringLiteral("tablecells");
            chipText = QStringLiteral("Table");
        } else if (const auto image = paragraph.image()) {
            content = QStringLiteral("chip");
            chipSymbol = QStringLiteral("photo");
            chipText = image->altText && !image->altText->isEmpty() ? *image->altText : QStringLiteral("Image");
        } else if (paragraph.isAttachmentOnly()) {
            const NoteAttachment& attachment = *paragraph.runs.front().attachment;
            content = QStringLiteral("chip");
            chipSymbol = NoteRunRendering::symbol(attachment.kind);
            chipText = chipLabel(attachment);
        } else if (!isListStyle(paragraph.style) && paragraph.isDivider()) {
            content = QStringLiteral("divider");
        }
        using K = NoteParagraph::Style::Kind;
        QString marker;
        int digits = 0;
        switch (paragraph.style.kind) {
        case K::bulleted:
            marker = QStringLiteral("•");
            break;
        case K::dashed:
            marker = QStringLiteral("–");
            break;
        case K::numbered: {
            const QString number = QString::number(numbers.at(i).value_or(1));
            digits = int(number.size());
            marker = number + QLatin1Char('.');
            break;
        }
        default:
            break;
        }
        rows.append({ id,
            {
                { QStringLiteral("paragraphId"), id },
                { QStringLiteral("content"), content },
                { QStringLiteral("styleKind"), int(paragraph.style.kind) },
                { QStringLiteral("checked"), paragraph.style.checked },
                { QStringLiteral("indent"), int(std::clamp<qint64>(paragraph.indent, 0, 1000)) },
                { QStringLiteral("quote"), paragraph.isBlockQuote },
                { QStringLiteral("marker"), marker },
                { QStringLiteral("markerDigits"), digits },
                { QStringLiteral("chipSymbol"), chipSymbol },
                { QStringLiteral("chipLabel"), chipText },
            } });
    }
    m_rows.setRows(std::move(rows));
}

qsizetype NotchNoteEditorController::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i) {
        if (m_paragraphs.at(i).id == id)
            return i;
    }
    return -1;
}

QString NotchNoteEditorController::focusedParagraphName() const
{
    return m_focused ? m_focused->toString(QUuid::WithoutBraces) : QString();
}

NoteEditorTransform::UnitRange NotchNoteEditorController::effectiveRange(qsizetype index) const
{
    if (!isValid(index))
        return {};
    const qint64 length = T::unitLength(m_paragraphs.at(index).runs);
    if (m_selection.lower == m_selection.upper)
        return { 0, length };
    const qint64 limit = std::max<qint64>(length, 1);
    return { std::clamp<qint64>(m_selection.lower, 0, limit), std::clamp<qint64>(m_selection.upper, 0, limit) };
}

void NotchNoteEditorController::focus(const QUuid& paragraphID, UnitRange range)
{
    m_focused = paragraphID;
    m_selection = range;
    m_focusRequest = FocusRequest { QUuid::createUuid(), paragraphID, range };
    emit paragraphsChanged();
    emit toolbarChanged();
}

void NotchNoteEditorController::focusEndOfNote()
{
    if (!isEditableBody())
        return;
    if (!m_paragraphs.isEmpty() && !isBlockParagraph(m_paragraphs.constLast())) {
        const NoteEditorParagraph& last = m_paragraphs.constLast();
        const qint64 end = T::unitLength(last.runs);
        focus(last.id, { end, end });
        return;
    }
    Paragraphs next = m_paragraphs;
    const NoteEditorParagraph added = emptyBodyParagraph();
    next.append(added);
    focus(added.id, { 0, 0 });
    markDirty();
    setParagraphs(next);
}

void NotchNoteEditorController::configureEditing()
{
    m_textSelection.paragraphs = [this] { return m_paragraphs; };
    m_textSelection.sameNoteAttachments = [this] {
        QList<NoteDocument> documents;
        if (m_content)
            documents.append(m_content->document);
        return T::attachmentIndex(documents, m_paragraphs);
    };
    m_textSelection.commit = [this](const Paragraphs& paragraphs, std::optional<NoteTextSelection::Position> position) {
        markDirty();
        if (position)
            focus(position->paragraphID, { position->offset, position->offset });
        setParagraphs(paragraphs);
    };
    m_history.paragraphs = [this] { return m_paragraphs; };
    m_history.restore = [this](const Paragraphs& snapshot, std::optional<NoteEditorPosition> position) {
        markDirty();
        // A position the snapshot does not hold places no caret.
        if (position && position->paragraph >= 0 && position->paragraph < snapshot.size())
            focus(snapshot.at(position->paragraph).id, { position->offset, position->offset });
        setParagraphs(snapshot);
    };
}

// --- toolbar ----------------------------------------------------------------------

std::optional<qsizetype> NotchNoteEditorController::focusedIndex() const
{
    if (!m_focused)
        return std::nullopt;
    const qsizetype index = indexOf(*m_focused);
    if (index < 0)
        return std::nullopt;
    return index;
}

bool NotchNoteEditorController::isInlineOn(T::StyleField field) const
{
    const auto index = focusedIndex();
    if (!index)
        return false;
    return T::isStyleOn(m_paragraphs.at(*index).runs, effectiveRange(*index), T::fieldIsOn(field));
}

bool NotchNoteEditorController::bulletedOn() const
{
    const auto index = focusedIndex();
    return index && m_paragraphs.at(*index).style.kind == NoteParagraph::Style::Kind::bulleted;
}

bool NotchNoteEditorController::checklistOn() const
{
    const auto index = focusedIndex();
    return index && m_paragraphs.at(*index).style.isChecklist();
}

void NotchNoteEditorController::toggleInline(T::StyleField field)
{
    if (m_textSelection.toggleInlineStyle(field))
        return;
    const auto index = focusedIndex();
    if (!index)
        return;
    const UnitRange range = effectiveRange(*index);
    const bool on = T::isStyleOn(m_paragraphs.at(*index).runs, range, T::fieldIsOn(field));
    Paragraphs next = m_paragraphs;
    next[*index].runs = T::applyingInlineStyle(next.at(*index).runs, range, T::settingField(field, !on));
    markDirty();
    setParagraphs(next);
}

void NotchNoteEditorController::toggleInlineNamed(const QString& name)
{
    if (name == QLatin1String("bold"))
        toggleInline(&NoteRun::bold);
    else if (name == QLatin1String("italic"))
        toggleInline(&NoteRun::italic);
    else if (name == QLatin1String("underline"))
        toggleInline(&NoteRun::underline);
    else if (name == QLatin1String("strikethrough"))
        toggleInline(&NoteRun::strikethrough);
}

void NotchNoteEditorController::toggleBulleted()
{
    const auto index = focusedIndex();
    if (!index)
        return;
    Paragraphs next = m_paragraphs;
    NoteEditorParagraph& paragraph = next[*index];
    if (paragraph.style.kind == NoteParagraph::Style::Kind::bulleted) {
        paragraph.style = NoteParagraph::Style::body();
        paragraph.indent = 0;
    } else {
        paragraph.style = NoteParagraph::Style::bulleted();
    }
    markDirty();
    setParagraphs(next);
}

void NotchNoteEditorController::toggleChecklist()
{
    const auto index = focusedIndex();
    if (!index)
        return;
    Paragraphs next = m_paragraphs;
    NoteEditorParagraph& paragraph = next[*index];
    if (paragraph.style.isChecklist()) {
        paragraph.style = NoteParagraph::Style::body();
        paragraph.indent = 0;
    } else {
        paragraph.style = NoteParagraph::Style::checklist(false);
    }
    markDirty();
    setParagraphs(next);
}

void NotchNoteEditorController::toggleChecked(const QString& paragraphID)
{
    const qsizetype index = indexOf(QUuid::fromString(paragraphID));
    if (!isValid(index))
        return;
    Paragraphs next = m_paragraphs;
    next[index] = T::togglingChecked(next.at(index));
    markDirty();
    setParagraphs(next);
}

// --- key handling -------------------------------------------------------------------

void NotchNoteEditorController::setRunsAt(const QList<NoteRun>& runs, qsizetype position)
{
    if (!isValid(position))
        return;
    Paragraphs next = m_paragraphs;
    const QString oldText = next.at(position).plainText();
    next[position].runs = runs.isEmpty() ? QList<NoteRun> { NoteRun {} } : runs;
    markDirty();
    if (const auto shortcut = T::applyingTypedListShortcut(next.at(position), oldText)) {
        next[position] = *shortcut;
        focus(shortcut->id, { 0, 0 });
    }
    setParagraphs(next);
}

bool NotchNoteEditorController::handleReturn(qsizetype position, qint64 offset)
{
    if (!isValid(position))
        return false;
    Paragraphs next = m_paragraphs;
    if (const auto exited = T::exitingListStyleIfEmpty(next.at(position))) {
        next[position] = *exited;
        markDirty();
        setParagraphs(next);
        return true;
    }
    const auto [first, second] = T::splitParagraph(next.at(position), offset, true);
    next[position] = first;
    next.insert(position + 1, second);
    const qint64 caret = T::letteredPrefix(second) ? T::contentStart(second) : 0;
    focus(second.id, { caret, caret });
    markDirty();
    setParagraphs(next);
    return true;
}

bool NotchNoteEditorController::handleBackspace(qsizetype position)
{
    if (!isValid(position))
        return false;
    Paragraphs next = m_paragraphs;
    if (const auto removed = T::removingLeadingStyle(next.at(position))) {
        next[position] = *removed;
        markDirty();
        setParagraphs(next);
        return true;
    }
    if (position == 0)
        return false;
    if (isBlockParagraph(next.at(position - 1))) {
        next.remove(position - 1);
        markDirty();
        setParagraphs(next);
        return true;
    }
    const qint64 joint = T::unitLength(next.at(position - 1).runs);
    next[position - 1] = T::merging(next.at(position - 1), next.at(position));
    next.remove(position);
    focus(next.at(position - 1).id, { joint, joint });
    markDirty();
    setParagraphs(next);
    return true;
}

bool NotchNoteEditorController::handleDeleteForward(qsizetype position)
{
    if (!isValid(position) || position + 1 >= m_paragraphs.size())
        return false;
    Paragraphs next = m_paragraphs;
    if (isBlockParagraph(next.at(position + 1))) {
        next.remove(position + 1);
    } else {
        next[position] = T::merging(next.at(position), next.at(position + 1));
        next.remove(position + 1);
    }
    markDirty();
    setParagraphs(next);
    return true;
}

void NotchNoteEditorController::insertLines(const QString& text, qsizetype position, UnitRange replacing)
{
    if (!isValid(position))
        return;
    const T::TextInsertion inserted = T::insertingText(text, m_paragraphs.at(position), replacing);
    Paragraphs next = m_paragraphs;
    next.remove(position);
    for (qsizetype k = 0; k < inserted.paragraphs.size(); ++k)
        next.insert(position + k, inserted.paragraphs.at(k));
    if (!inserted.paragraphs.isEmpty())
        focus(inserted.paragraphs.constLast().id, { inserted.caret, inserted.caret });
    markDirty();
    setParagraphs(next);
}

bool NotchNoteEditorController::moveFocus(qsizetype position, qsizetype delta)
{
    for (qsizetype target = position + delta; isValid(target); target += delta) {
        const NoteEditorParagraph& paragraph = m_paragraphs.at(target);
        if (isBlockParagraph(paragraph))
            continue;
        const qint64 caret = delta < 0 ? T::unitLength(paragraph.runs) : 0;
        focus(paragraph.id, { caret, caret });
        return true;
    }
    return false;
}

void NotchNoteEditorController::indent(qsizetype position, bool outdent)
{
    if (!isValid(position))
        return;
    Paragraphs next = m_paragraphs;
    next[position] = T::indenting(next.at(position), outdent ? -1 : 1);
    markDirty();
    setParagraphs(next);
}

// --- NoteParagraphHost ----------------------------------------------------------------

std::optional<NoteEditorParagraph> NotchNoteEditorController::paragraph(const QUuid& id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_paragraphs.at(index);
}

void NotchNoteEditorController::setRuns(const QUuid& id, const QList<NoteRun>& runs)
{
    setRunsAt(runs, indexOf(id));
}

std::optional<NoteEditorTransform::UnitRange> NotchNoteEditorController::focusRequest(const QUuid& id) const
{
    if (!m_focusRequest || m_focusRequest->paragraphID != id)
        return std::nullopt;
    // The view applies what it reads and reports it once, later. A request
    // is handed out once: keys typed before that report (several queued
    // behind the new row's first frame) must not be put back to its caret.
    std::deque<QUuid>& handed = m_handedTokens[id];
    if (std::find(handed.begin(), handed.end(), m_focusRequest->token) != handed.end())
        return std::nullopt;
    handed.push_back(m_focusRequest->token);
    return m_focusRequest->range;
}

void NotchNoteEditorController::onFocus(const QUuid& id)
{
    if (m_focused == id)
        return;
    m_focused = id;
    emit paragraphsChanged();
    emit toolbarChanged();
}

void NotchNoteEditorController::onFocusRequestHandled(const QUuid& id)
{
    auto handed = m_handedTokens.find(id);
    if (handed == m_handedTokens.end() || handed->empty())
        return;
    const QUuid token = handed->front();
    handed->pop_front();
    if (handed->empty())
        m_handedTokens.erase(handed);
    // A newer request, even for the same paragraph, stays.
    if (m_focusRequest && m_focusRequest->token == token)
        m_focusRequest.reset();
}

bool NotchNoteEditorController::onReturn(const QUuid& id, qint64 caret)
{
    return handleReturn(indexOf(id), caret);
}

bool NotchNoteEditorController::onBackspaceAtStart(const QUuid& id)
{
    return handleBackspace(indexOf(id));
}

bool NotchNoteEditorController::onDeleteAtEnd(const QUuid& id)
{
    return handleDeleteForward(indexOf(id));
}

void NotchNoteEditorController::onInsertLines(const QUuid& id, UnitRange range, const QString& text)
{
    insertLines(text, indexOf(id), range);
}

void NotchNoteEditorController::onIndent(const QUuid& id, bool outdent)
{
    indent(indexOf(id), outdent);
}

bool NotchNoteEditorController::onMoveUp(const QUuid& id)
{
    const qsizetype index = indexOf(id);
    return index >= 0 && moveFocus(index, -1);
}

bool NotchNoteEditorController::onMoveDown(const QUuid& id)
{
    const qsizetype index = indexOf(id);
    return index >= 0 && moveFocus(index, 1);
}

void NotchNoteEditorController::onSelectionChange(const QUuid& id, UnitRange range)
{
    if (m_focused != id)
        return;
    if (range == m_selection)
        return;
    m_selection = range;
    emit toolbarChanged();
}

} // namespace vantle

#include "moc_NotchNoteEditorController.cpp"
