/*
 * Exposes the notes library to scripts as a set of named handlers that take positional arguments
 * and return plain values. A handler first checks its argument count and converts the arguments to
 * text, then calls the store, or for the listing opens a reader on the store's file. Failures
 * raised inside the guarded wrapper leave as a ScriptError, whose number a script can test. The
 * handlers share one store, which they keep alive through the pointer they capture.
 */
#include "NotesKitBridge/NotesScriptBackend.h"

#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NoteHTMLReader.h"
#include "NotesKitBridge/NotesLibraryError.h"
#include "NotesStoreReader/NoteStoreError.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptHost.h"

#include <QDateTime>
#include <QTimeZone>

#include <limits>

namespace vantle {

namespace {

// The scripted application's own numbers for what it refuses.
constexpr int writeDenied = -10003;
// Fallback number for failures without a more precise one; the message then carries the detail.
constexpr int genericError = -2700;

// Demands the exact argument count before indexing, so `index` stays in range as long as it is
// below `count`. A value that has no text form becomes an empty string instead of an error.
QString textArgument(const QVariantList& arguments, int index, int count)
{
    if (arguments.size() != count)
        throw ScriptError(ScriptError::wrongArgumentCount);
    return arguments.at(index).toString();
}

// Runs `body` at once, which is why handlers can pass lambdas that capture their locals by
// reference. The kind of a library error picks the script number; for example, a locked note is
// reported as writeDenied with the library's own sentence.
template<class F> QVariant guarded(F&& body)
{
    try {
        return body();
    } catch (const ScriptError&) {
        // Rethrown untouched and caught first, so that a number already chosen for the script is
        // not replaced by the generic one.
        throw;
    } catch (const NotesLibraryError& error) {
        switch (error.kind()) {
        case NotesKitError::Kind::notFound:
            throw ScriptError(ScriptError::objectNotFound, error.message());
        case NotesKitError::Kind::conflict:
            throw ScriptError(NotesScriptBackend::noteChangedError, error.message());
        case NotesKitError::Kind::unavailable:
        case NotesKitError::Kind::locked:
        case NotesKitError::Kind::notEditable:
            throw ScriptError(writeDenied, error.message());
        case NotesKitError::Kind::failed:
            // Leaves the switch for the generic throw below, which also serves codes the error
            // type does not know, since those read as `failed`.
            break;
        }
        throw ScriptError(genericError, error.message());
    } catch (const NoteHTMLReader::Failure& error) {
        throw ScriptError(genericError, error.errorDescription());
    } catch (const NoteStoreError& error) {
        throw ScriptError(genericError, error.errorDescription());
    } catch (const std::exception& error) {
        throw ScriptError(genericError, QString::fromUtf8(error.what()));
    }
}

// Builds three lists in a fixed order: accounts, folders, notes. Rows carry no field names, so a
// script finds values by position, and reordering a row or changing its length changes what
// callers read. The reader is opened per call and lives until the rows are complete.
QVariantList listAll(const LocalNotesStore& store)
{
    NoteStoreReader reader(store.path());
    QVariantList accounts;
    for (const NoteAccount& account : reader.accounts())
        accounts.append(QVariant(QVariantList { account.id.appleScriptID, account.name }));
    QVariantList folders;
    for (const NoteFolder& folder : reader.folders())
        folders.append(QVariant(QVariantList { folder.id.appleScriptID, folder.name, folder.accountID.appleScriptID }));
    QVariantList notes;
    for (const NoteSummary& note : reader.notes(std::nullopt)) {
        QString body;
        // The body of a locked note is not requested; its row has empty text and a final 1 as the
        // lock mark.
        if (!note.isLocked) {
            try {
                body = reader.document(note.id).plainText();
            } catch (const NoteStoreError&) {
                // A body that cannot be read lists as empty, as the script does.
            }
        }
        // A missing date is listed as 0, the same value localSeconds gives for a date out of
        // range, so a script can't tell the two apart.
        const auto seconds
            = [](const std::optional<QDateTime>& date) { return date ? NotesScriptBackend::localSeconds(*date) : qint32(0); };
        notes.append(QVariant(QVariantList { note.id.appleScriptID, note.title, note.folderID ? note.folderID->appleScriptID : QString(),
            note.accountID ? note.accountID->appleScriptID : QString(), seconds(note.creationDate), seconds(note.modificationDate), body,
            qint32(note.isLocked ? 1 : 0) }));
    }
    return { QVariant(accounts), QVariant(folders), QVariant(notes) };
}

} // namespace

// Counts by the clock on the wall, not by elapsed time. In a zone two hours ahead of UTC, the
// instant 1970-01-01 00:00 UTC reads 02:00 locally and gives 7200, not 0.
qint32 NotesScriptBackend::localSeconds(const QDateTime& date)
{
    const QDateTime local = date.toLocalTime();
    // Labelling the local date and time as UTC keeps the zone's offset and daylight saving changes
    // out of the count, so each day is 86400 seconds long.
    const QDateTime wallClock(local.date(), local.time(), QTimeZone::utc());
    const qint64 seconds = wallClock.toSecsSinceEpoch();
    // The largest value that fits, 2147483647, is 03:14:07 on 19 January 2038 local time; one
    // second later gives 0 instead of wrapping to a negative number.
    if (seconds < std::numeric_limits<qint32>::min() || seconds > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(seconds);
}

std::shared_ptr<ScriptBackend> NotesScriptBackend::make(std::shared_ptr<LocalNotesStore> store)
{
    auto backend = std::make_shared<ScriptBackend>(QStringLiteral("Notes"));
    backend->addHandler(QStringLiteral("ping"), [](const QVariantList&, ScriptCall&) { return QVariant(true); });
    backend->addHandler(QStringLiteral("defaultFolder"),
        [store](const QVariantList&, ScriptCall&) { return guarded([&] { return QVariant(store->defaultFolder().appleScriptID); }); });
    backend->addHandler(QStringLiteral("listAll"),
        [store](const QVariantList&, ScriptCall&) { return guarded([&] { return QVariant(listAll(*store)); }); });
    backend->addHandler(QStringLiteral("createNote"), [store](const QVariantList& arguments, ScriptCall&) {
        const QString folder = textArgument(arguments, 0, 2);
        const QString html = textArgument(arguments, 1, 2);
        // The HTML is parsed before the store is called, so markup that the reader refuses leaves
        // the library unchanged.
        return guarded([&] { return QVariant(store->createNote(folder, NoteHTMLReader::read(html))); });
    });
    backend->addHandler(QStringLiteral("setBody"), [store](const QVariantList& arguments, ScriptCall&) {
        // A count other than 3 is checked against 2, so both forms of the call pass, while one or
        // four arguments raise wrongArgumentCount.
        const int count = arguments.size() == 3 ? 3 : 2;
        const QString note = textArgument(arguments, 0, count);
        const QString html = textArgument(arguments, 1, count);
        // The store keeps a line feed after every paragraph; it compares a
        // text without a final one the same way.
        std::optional<QString> expected;
        // An invalid third value counts as not given and skips the comparison. Otherwise "a\nb" is
        // sent to the store as "a\nb\n".
        if (count == 3 && arguments.at(2).isValid())
            expected = arguments.at(2).toString() + u'\n';
        return guarded([&] {
            store->replaceBody(note, NoteHTMLReader::read(html), expected);
            return QVariant(QStringLiteral("ok"));
        });
    });
    backend->addHandler(QStringLiteral("moveNote"), [store](const QVariantList& arguments, ScriptCall&) {
        const QString note = textArgument(arguments, 0, 2);
        const QString folder = textArgument(arguments, 1, 2);
        return guarded([&] {
            store->moveNote(note, folder);
            return QVariant(QStringLiteral("ok"));
        });
    });
    backend->addHandler(QStringLiteral("deleteNote"), [store](const QVariantList& arguments, ScriptCall&) {
        const QString note = textArgument(arguments, 0, 1);
        return guarded([&] {
            store->deleteNote(note);
            return QVariant(QStringLiteral("ok"));
        });
    });
    backend->addHandler(QStringLiteral("showInNotes"), [store](const QVariantList& arguments, ScriptCall&) {
        // Showing never fails: a note that is gone still brings the window up.
        store->requestShow(textArgument(arguments, 0, 1));
        return QVariant(QStringLiteral("ok"));
    });
    backend->addHandler(QStringLiteral("createFolder"), [store](const QVariantList& arguments, ScriptCall&) {
        const QString name = textArgument(arguments, 0, 2);
        const QString account = textArgument(arguments, 1, 2);
        return guarded([&] { return QVariant(store->createFolder(name, account)); });
    });
    return backend;
}

void NotesScriptBackend::registerWith(ScriptHost& host, std::shared_ptr<LocalNotesStore> store)
{
    host.registerBackend(make(std::move(store)));
}

} // namespace vantle
