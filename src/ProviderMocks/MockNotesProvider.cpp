/*
 * Answers note reads and writes from hash tables in memory and throws a ProviderError when a
 * lookup, lock or access check fails. A write takes the inherited mutex, records its name, checks
 * its input, changes the tables and signals the broadcaster last, so a call that throws has
 * changed no note and sent no signal. Listings are copied out and sorted because QHash has no
 * defined order. No method awaits anything while it holds the mutex, and that must stay so: a
 * coroutine may resume on another thread than the one that locked.
 */
#include "ProviderMocks/MockNotesProvider.h"

#include "CoreModels/ProviderError.h"
#include "ProviderMocks/MockSupport_p.h"

#include <utility>

namespace vantle {

namespace {

// Fills only the scripting id, the one part the tables are keyed by; the other two parts stay
// empty.
NotesObjectID objectID(QString appleScriptID)
{
    return NotesObjectID { std::move(appleScriptID), std::nullopt, std::nullopt };
}

NoteParagraph plainParagraph(NoteParagraph::Style style, QString text)
{
    NoteParagraph paragraph;
    paragraph.style = style;
    paragraph.runs.append(NoteRun::plain(std::move(text)));
    return paragraph;
}

} // namespace

MockNotesProvider::MockNotesProvider(const QList<NoteAccount>& accounts, const QList<NoteFolder>& folders, const QList<Note>& notes,
    const QSet<NotesObjectID>& lockedNoteIDs, NotesAccessMode accessMode, std::shared_ptr<Clock> clock)
    : RecordingMock(std::move(clock))
    , m_mode(std::move(accessMode))
{
    // QHash::insert replaces an existing entry, so of two items with the same scripting id the
    // later one in the list wins.
    for (const NoteAccount& account : accounts)
        m_accountsByID.insert(account.id.appleScriptID, account);
    for (const NoteFolder& folder : folders)
        m_foldersByID.insert(folder.id.appleScriptID, folder);
    for (const Note& note : notes) {
        m_summariesByID.insert(note.summary.id.appleScriptID, note.summary);
        m_documentsByID.insert(note.summary.id.appleScriptID, note.document);
    }
    // Only ids are kept, so a lock may name a note that is not stored; content() then reports
    // locked rather than notFound.
    for (const NotesObjectID& id : lockedNoteIDs)
        m_lockedIDs.insert(id.appleScriptID);
}

std::unique_ptr<MockNotesProvider> MockNotesProvider::sample(std::shared_ptr<Clock> clock)
{
    // Read before the clock is moved into the provider at the end; both notes carry this same
    // instant.
    const QDateTime now = clock->now();
    const NoteAccount account { objectID(QStringLiteral("x-coredata://mock/ICAccount/p1")), QStringLiteral("iCloud") };
    const NoteFolder folder { objectID(QStringLiteral("x-coredata://mock/ICFolder/p1")), QStringLiteral("Notes"), account.id, std::nullopt,
        NoteFolder::Kind::regular };

    NoteSummary grocery;
    grocery.id = objectID(QStringLiteral("x-coredata://mock/ICNote/p1"));
    grocery.title = QStringLiteral("Grocery list");
    grocery.snippet = QStringLiteral("Milk, eggs, bread");
    grocery.creationDate = now;
    grocery.modificationDate = now;
    grocery.folderID = folder.id;
    grocery.accountID = account.id;
    NoteDocument groceryBody;
    groceryBody.paragraphs
        = { plainParagraph(NoteParagraph::Style::title(), grocery.title), plainParagraph(NoteParagraph::Style::body(), grocery.snippet) };

    // Copied from the first note so that folder, account and dates carry over; only what differs
    // is set below.
    NoteSummary locked = grocery;
    locked.id = objectID(QStringLiteral("x-coredata://mock/ICNote/p2"));
    locked.title = QStringLiteral("Locked note");
    locked.snippet = QString();
    locked.isLocked = true;

    // The locked note is marked twice because the two marks do different work: isLocked is what a
    // listing shows, while the id set is what makes content() and replaceBody() throw.
    return std::make_unique<MockNotesProvider>(QList { account }, QList { folder },
        QList<Note> { { grocery, groceryBody }, { locked, NoteDocument {} } }, QSet { locked.id }, NotesAccessMode::full(),
        std::move(clock));
}

void MockNotesProvider::setAccessMode(NotesAccessMode mode)
{
    std::lock_guard lock(m_mutex);
    m_mode = std::move(mode);
    m_broadcaster.emitChange();
}

QCoro::Task<NotesAccessMode> MockNotesProvider::accessMode()
{
    std::lock_guard lock(m_mutex);
    // A const view: the task would move a plain member out of the mock.
    co_return std::as_const(m_mode);
}

QCoro::Task<QList<NoteAccount>> MockNotesProvider::accounts()
{
    std::lock_guard lock(m_mutex);
    record("accounts()");
    QList<NoteAccount> result = m_accountsByID.values();
    mocks::sortByPlainText(result, [](const NoteAccount& account) { return account.name; });
    co_return result;
}

QCoro::Task<QList<NoteFolder>> MockNotesProvider::folders()
{
    std::lock_guard lock(m_mutex);
    record("folders()");
    QList<NoteFolder> result = m_foldersByID.values();
    mocks::sortByPlainText(result, [](const NoteFolder& folder) { return folder.name; });
    co_return result;
}

QCoro::Task<QList<NoteSummary>> MockNotesProvider::notes(std::optional<NotesObjectID> folderID)
{
    std::lock_guard lock(m_mutex);
    record("notes(inFolder:)");
    QList<NoteSummary> result;
    for (const NoteSummary& summary : std::as_const(m_summariesByID)) {
        // Without a filter every summary passes. With one, an unknown folder gives an empty list,
        // not an error.
        if (!folderID || (summary.folderID && summary.folderID->appleScriptID == folderID->appleScriptID))
            result.append(summary);
    }
    mocks::sortByPlainText(result, [](const NoteSummary& summary) { return summary.title; });
    co_return result;
}

// The checks run in a fixed order: lock, existence, access mode. In unavailable mode an unknown id
// therefore still gives notFound, and a locked note still gives locked; notAuthorized is left for
// notes that could otherwise be read.
QCoro::Task<NoteContent> MockNotesProvider::content(NotesObjectID noteID)
{
    std::lock_guard lock(m_mutex);
    record("content(for:)");
    if (m_lockedIDs.contains(noteID.appleScriptID))
        throw ProviderError::locked();
    const auto body = m_documentsByID.constFind(noteID.appleScriptID);
    if (body == m_documentsByID.constEnd())
        throw ProviderError::notFound();
    if (std::holds_alternative<NotesAccessMode::Unavailable>(m_mode.value))
        throw ProviderError::notAuthorized();
    if (m_mode.isFull())
        co_return NoteContent { *body, false, NoteContent::Source::noteStore };
    // Limited: what scripting would give, the plain text only.
    co_return NoteContent { NoteDocument::fromPlainText(body->plainText()), false, NoteContent::Source::appleScript };
}

// Unlike the other reads, takes no lock on m_mutex and records nothing.
ChangeStream MockNotesProvider::changes()
{
    return m_broadcaster.subscribe();
}

// Works on its own by-value copy, so a caller that passes an lvalue keeps its pending attachments.
// createNote and replaceBody send each body through here before storing it; appendText has no need
// to, as it adds only a plain text run.
NoteDocument MockNotesProvider::materializingPendingAttachments(NoteDocument document)
{
    for (NoteParagraph& paragraph : document.paragraphs) {
        for (NoteRun& run : paragraph.runs) {
            // Attachments that are no longer pending are passed over, so they keep their
            // identifiers when an edited body is written back.
            if (!run.attachment || !run.attachment->pending)
                continue;
            NoteAttachment& attachment = *run.attachment;
            // Must be read before the reset below, which destroys the pending value it looks at.
            const bool isTable = std::holds_alternative<NoteAttachment::Pending::Table>(attachment.pending->value);
            attachment.identifier = mocks::newUuidText();
            attachment.pending.reset();
            if (isTable)
                attachment.typeUTI = QStringLiteral("com.apple.notes.table");
        }
    }
    return document;
}

QCoro::Task<NotesObjectID> MockNotesProvider::createNote(NoteDraft draft)
{
    std::lock_guard lock(m_mutex);
    record("createNote(_:)");
    // The draft is copied, not moved, because its title and folder are still read below.
    const NoteDocument body = materializingPendingAttachments(draft.document);

    std::optional<NotesObjectID> folderID = draft.folderID;
    if (!folderID) {
        // The sort makes the default folder predictable. With regular folders "Notes" and
        // "Archive" the note lands in "Archive"; with no regular folder folderID stays empty, and
        // notes() lists the note only when called without a filter.
        QList<NoteFolder> folders = m_foldersByID.values();
        mocks::sortByPlainText(folders, [](const NoteFolder& folder) { return folder.name; });
        for (const NoteFolder& folder : std::as_const(folders)) {
            if (folder.kind == NoteFolder::Kind::regular) {
                folderID = folder.id;
                break;
            }
        }
    }

    NoteSummary summary;
    summary.id = objectID(QStringLiteral("x-coredata://mock/ICNote/p") + mocks::newUuidText());
    summary.title = draft.title();
    summary.snippet = body.plainText();
    const QDateTime now = m_clock->now();
    summary.creationDate = now;
    summary.modificationDate = now;
    summary.folderID = folderID;
    // A folder id that is not stored stays on the summary all the same; only the account is then
    // not filled in.
    if (folderID) {
        const auto folder = m_foldersByID.constFind(folderID->appleScriptID);
        if (folder != m_foldersByID.constEnd())
            summary.accountID = folder->accountID;
    }

    m_summariesByID.insert(summary.id.appleScriptID, summary);
    m_documentsByID.insert(summary.id.appleScriptID, body);
    m_broadcaster.emitChange();
    co_return summary.id;
}

// The reference points into m_summariesByID. Use it only while m_mutex is held and before anything
// is inserted into or removed from that table, since QHash may move its entries.
NoteSummary& MockNotesProvider::requireSummary(const QString& key)
{
    const auto summary = m_summariesByID.find(key);
    if (summary == m_summariesByID.end())
        throw ProviderError::notFound();
    return *summary;
}

QCoro::Task<void> MockNotesProvider::replaceBody(NotesObjectID noteID, NoteDocument document)
{
    std::lock_guard lock(m_mutex);
    record("replaceBody(_:document:)");
    // Existence is checked before the lock, the reverse of content(). The reference outlives the
    // insert below because that one goes into the other table.
    NoteSummary& summary = requireSummary(noteID.appleScriptID);
    if (m_lockedIDs.contains(noteID.appleScriptID))
        throw ProviderError::locked();
    const NoteDocument body = materializingPendingAttachments(std::move(document));
    m_documentsByID.insert(noteID.appleScriptID, body);
    // The first paragraph becomes the title: "Plan" followed by "Step one" gives the title "Plan",
    // while the snippet covers both. A body without paragraphs keeps the old title, but its
    // snippet is still recomputed.
    if (!body.paragraphs.isEmpty())
        summary.title = body.paragraphs.first().plainText();
    summary.snippet = body.plainText();
    summary.modificationDate = m_clock->now();
    m_broadcaster.emitChange();
    co_return;
}

QCoro::Task<void> MockNotesProvider::appendText(NotesObjectID noteID, QString text)
{
    std::lock_guard lock(m_mutex);
    record("appendText(_:text:)");
    // Body and summary are both looked up before the first change, so a note missing from either
    // table is left as it was.
    const auto body = m_documentsByID.find(noteID.appleScriptID);
    if (body == m_documentsByID.end())
        throw ProviderError::notFound();
    NoteSummary& summary = requireSummary(noteID.appleScriptID);
    // One paragraph holding the text as given: embedded line feeds do not cut it.
    body->paragraphs.append(plainParagraph(NoteParagraph::Style::body(), std::move(text)));
    // Recomputed from the whole body, not just the added text; the title stays, unlike in
    // replaceBody.
    summary.snippet = body->plainText();
    summary.modificationDate = m_clock->now();
    m_broadcaster.emitChange();
    co_return;
}

QCoro::Task<void> MockNotesProvider::moveNote(NotesObjectID noteID, NotesObjectID folderID)
{
    std::lock_guard lock(m_mutex);
    record("moveNote(_:to:)");
    NoteSummary& summary = requireSummary(noteID.appleScriptID);
    summary.folderID = std::move(folderID);
    // A move counts as a modification, whereas setPinned leaves this date alone.
    summary.modificationDate = m_clock->now();
    m_broadcaster.emitChange();
    co_return;
}

QCoro::Task<void> MockNotesProvider::deleteNote(NotesObjectID noteID)
{
    std::lock_guard lock(m_mutex);
    record("deleteNote(_:)");
    // remove() tells whether an entry was there, so it doubles as the existence check; the body is
    // dropped only once that has passed.
    if (!m_summariesByID.remove(noteID.appleScriptID))
        throw ProviderError::notFound();
    m_documentsByID.remove(noteID.appleScriptID);
    m_broadcaster.emitChange();
    co_return;
}

QCoro::Task<void> MockNotesProvider::setPinned(NotesObjectID noteID, bool pinned)
{
    std::lock_guard lock(m_mutex);
    record("setPinned(_:_:)");
    requireSummary(noteID.appleScriptID).isPinned = pinned;
    m_broadcaster.emitChange();
    co_return;
}

QCoro::Task<void> MockNotesProvider::showInNotes(NotesObjectID noteID)
{
    std::lock_guard lock(m_mutex);
    record("showInNotes(_:)");
    (void)requireSummary(noteID.appleScriptID);
    co_return;
}

QCoro::Task<NoteFolder> MockNotesProvider::createFolder(QString name, NotesObjectID accountID)
{
    std::lock_guard lock(m_mutex);
    record("createFolder(named:accountID:)");
    // Neither name nor account is checked, and the fresh id lets two folders share a name. Being
    // regular, the new folder can become createNote's default: "Inbox" sorts before "Notes".
    const NoteFolder folder { objectID(QStringLiteral("x-coredata://mock/ICFolder/p") + mocks::newUuidText()), name, accountID,
        std::nullopt, NoteFolder::Kind::regular };
    m_foldersByID.insert(folder.id.appleScriptID, folder);
    m_broadcaster.emitChange();
    co_return folder;
}

} // namespace vantle
