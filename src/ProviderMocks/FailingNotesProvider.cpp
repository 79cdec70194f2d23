/*
 * Forwards notes calls to a wrapped provider and gives the shared failure table the first chance
 * to throw. A guarded method passes a fixed key to check before it starts the inner call, so an
 * injected error leaves the inner provider untouched and reaches the caller when it awaits the
 * task. Reads, change streams and cloud sync go through m_reading, the remaining calls through
 * m_writing.
 */
#include "ProviderMocks/FailingNotesProvider.h"

namespace vantle {

QCoro::Task<NotesAccessMode> FailingNotesProvider::accessMode()
{
    m_failures->check(QStringLiteral("accessMode()"));
    auto result = co_await m_reading->accessMode();
    co_return result;
}

QCoro::Task<QList<NoteAccount>> FailingNotesProvider::accounts()
{
    m_failures->check(QStringLiteral("accounts()"));
    auto result = co_await m_reading->accounts();
    co_return result;
}

QCoro::Task<QList<NoteFolder>> FailingNotesProvider::folders()
{
    m_failures->check(QStringLiteral("folders()"));
    auto result = co_await m_reading->folders();
    co_return result;
}

QCoro::Task<QList<NoteSummary>> FailingNotesProvider::notes(std::optional<NotesObjectID> folderID)
{
    // check sees the key but not the folder, so a failure cannot be aimed at one folder.
    m_failures->check(QStringLiteral("notes(inFolder:)"));
    auto result = co_await m_reading->notes(std::move(folderID));
    co_return result;
}

QCoro::Task<NoteContent> FailingNotesProvider::content(NotesObjectID noteID)
{
    m_failures->check(QStringLiteral("content(for:)"));
    auto result = co_await m_reading->content(std::move(noteID));
    co_return result;
}

// Has no check, so the failure table cannot affect subscribing.
ChangeStream FailingNotesProvider::changes()
{
    return m_reading->changes();
}

// Neither sync call consults the failure table; an error from the inner provider still passes out
// through the co_await.
QCoro::Task<void> FailingNotesProvider::requestCloudSync()
{
    co_await m_reading->requestCloudSync();
}

QCoro::Task<void> FailingNotesProvider::flushCloudSync()
{
    co_await m_reading->flushCloudSync();
}

QCoro::Task<NotesObjectID> FailingNotesProvider::createNote(NoteDraft draft)
{
    m_failures->check(QStringLiteral("createNote(_:)"));
    auto result = co_await m_writing->createNote(std::move(draft));
    co_return result;
}

QCoro::Task<void> FailingNotesProvider::replaceBody(NotesObjectID noteID, NoteDocument document)
{
    // The key is plain text that the compiler cannot tie to the method, so renaming it here means
    // renaming it wherever failures are set up.
    m_failures->check(QStringLiteral("replaceBody(_:document:)"));
    // Both arguments live in this coroutine's frame and are not read again, so they can be moved
    // on.
    co_await m_writing->replaceBody(std::move(noteID), std::move(document));
}

QCoro::Task<void> FailingNotesProvider::appendText(NotesObjectID noteID, QString text)
{
    m_failures->check(QStringLiteral("appendText(_:text:)"));
    co_await m_writing->appendText(std::move(noteID), std::move(text));
}

QCoro::Task<void> FailingNotesProvider::moveNote(NotesObjectID noteID, NotesObjectID folderID)
{
    m_failures->check(QStringLiteral("moveNote(_:to:)"));
    co_await m_writing->moveNote(std::move(noteID), std::move(folderID));
}

QCoro::Task<void> FailingNotesProvider::deleteNote(NotesObjectID noteID)
{
    m_failures->check(QStringLiteral("deleteNote(_:)"));
    co_await m_writing->deleteNote(std::move(noteID));
}

QCoro::Task<void> FailingNotesProvider::setPinned(NotesObjectID noteID, bool pinned)
{
    m_failures->check(QStringLiteral("setPinned(_:_:)"));
    co_await m_writing->setPinned(std::move(noteID), pinned);
}

QCoro::Task<void> FailingNotesProvider::showInNotes(NotesObjectID noteID)
{
    m_failures->check(QStringLiteral("showInNotes(_:)"));
    co_await m_writing->showInNotes(std::move(noteID));
}

QCoro::Task<NoteFolder> FailingNotesProvider::createFolder(QString name, NotesObjectID accountID)
{
    m_failures->check(QStringLiteral("createFolder(named:accountID:)"));
    auto result = co_await m_writing->createFolder(std::move(name), std::move(accountID));
    co_return result;
}

} // namespace vantle
