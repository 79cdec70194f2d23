/*
 * Builds a fresh SQLite notes library in a temporary directory, changes it through LocalNotesStore
 * and reads the file back with NoteStoreReader, so that writer and reader are checked against one
 * another. The identifier returned by createNote ties the steps together: later store calls and
 * reads name the note by it. Refused writes arrive as NotesLibraryError, and the tests then look
 * at the stored state too, since the error alone does not show that nothing was written. Some
 * tests go beneath the store, with raw SQLite or NotesDatabase, to set up a foreign library, a
 * read-only connection or a competing lock.
 */
#include "NotesKitBridge/LocalNotesStore.h"
#include "NoteBuilders.h"

#include "NotesKitBridge/NoteBodyEncoder.h"
#include "NotesKitBridge/NoteTableEncoder.h"
#include "NotesKitBridge/NotesDatabase_p.h"
#include "NotesKitBridge/NotesLibraryError.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "NotesStoreReader/NoteTableDecoder.h"
#include "Platform/Paths.h"

#include "MergableDataProto.pb.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

using namespace vantle;
using vantle::test::attachmentRun;
using vantle::test::paragraph;

namespace {

NoteRun styled(QString text, bool bold, bool italic)
{
    NoteRun run = NoteRun::plain(std::move(text));
    run.bold = bold;
    run.italic = italic;
    return run;
}

// googletest constructs a new fixture object for each test, so a test starts with its own library
// and sees no notes left by another.
class LocalNotesStoreTest : public ::testing::Test
{
protected:
    // Has to stay the first member. Members are initialised in declaration order, so xdg is in
    // place when the next initialiser asks Paths for the library file, and it is destroyed after
    // the store.
    test::TemporaryXdg xdg;
    std::shared_ptr<LocalNotesStore> store = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());

    // Opens a new reader on each call, so a test sees what has reached the library file and not a
    // state read earlier.
    NoteStoreReader reader() { return NoteStoreReader(store->path()); }
};

TEST_F(LocalNotesStoreTest, NewLibraryIsSeededPrivateAndInWalMode)
{
    NoteStoreReader r(store->path());
    r.verifySchema();
    const auto accounts = r.accounts();
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts[0].name, QStringLiteral("Local"));
    QStringList names;
    // Name and numeric kind go into one string, so a single list comparison checks names, order
    // and kinds together: kind 0 for Notes, kind 1 for Recently Deleted.
    for (const NoteFolder& folder : r.folders())
        names << folder.name + u':' + QString::number(int(folder.kind));
    EXPECT_EQ(names, (QStringList { QStringLiteral("Notes:0"), QStringLiteral("Recently Deleted:1") }));
    EXPECT_EQ(store->defaultFolder(), r.folders()[0].id);

    const auto mode = [](const QString& path) {
        // Zeroed first, so that a stat call that fails and leaves it alone gives mode 0, which
        // matches neither expectation below.
        struct stat info {
        };
        ::stat(path.toLocal8Bit().constData(), &info);
        // st_mode also carries the file type; without the mask the comparison with 0700 or 0600
        // could not succeed.
        return info.st_mode & 0777;
    };
    EXPECT_EQ(mode(Paths::notesLibraryDir()), 0700u);
    EXPECT_EQ(mode(store->path()), 0600u);
    QFile file(store->path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(20);
    // Offset 18 of the SQLite file header holds the write version: 1 for a rollback journal, 2 for
    // write-ahead logging. Reading 20 bytes is enough to reach it.
    EXPECT_EQ(header.at(18), 2) << "WAL write version";
}

TEST_F(LocalNotesStoreTest, RoundTripOfStylesChecklistTableAndImage)
{
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString imagePath = xdg.path(QStringLiteral("photo.png"));
    ASSERT_TRUE(image.save(imagePath));

    NoteAttachment table;
    table.kind = NoteAttachment::Kind::table;
    table.typeUTI = QStringLiteral("com.apple.notes.table");
    table.pending = NoteAttachment::Pending::table();
    // The second row is one cell short and no row or column IDs are given. Saving has to fill both
    // gaps: the table reads back with the rows {a, b} and {c, empty}, and with an ID for each row.
    table.table = NoteTable({ { QStringLiteral("a"), QStringLiteral("b") }, { QStringLiteral("c") } }, std::nullopt, std::nullopt);
    NoteAttachment file;
    file.kind = NoteAttachment::Kind::image;
    // A pending file names a source still to be imported. No typeUTI is set here, so the
    // public.png found later must have been worked out while saving.
    file.pending = NoteAttachment::Pending::file(QUrl::fromLocalFile(imagePath));
    file.viewSize = NoteAttachment::ViewSize::small;

    NoteRun link = NoteRun::plain(QStringLiteral("site"));
    link.link = QStringLiteral("https://example.org/");
    link.underline = true;
    NoteRun marked = NoteRun::plain(QStringLiteral("hot"));
    marked.emphasis = NoteEmphasis::pink;
    marked.strikethrough = true;
    NoteDocument document { {
        paragraph(NoteParagraph::Style::title(), { NoteRun::plain(QStringLiteral("Trip #travel")) }),
        paragraph(NoteParagraph::Style::body(),
            { styled(QStringLiteral("bold "), true, false), styled(QStringLiteral("both"), true, true), link }),
        paragraph(NoteParagraph::Style::checklist(true), { NoteRun::plain(QStringLiteral("passport")) }),
        paragraph(NoteParagraph::Style::checklist(false), { marked }),
        NoteParagraph { NoteParagraph::Style::numbered(), 2, true, { NoteRun::plain(QStringLiteral("quoted")) } },
        paragraph(NoteParagraph::Style::body(), {}),
        paragraph(NoteParagraph::Style::body(), { attachmentRun(table) }),
        paragraph(NoteParagraph::Style::body(), { attachmentRun(file) }),
    } };
    const QString id = store->createNote(std::nullopt, document);

    NoteStoreReader r = reader();
    const NoteDocument read = r.document(NotesObjectID { id, std::nullopt, std::nullopt });
    ASSERT_EQ(read.paragraphs.size(), document.paragraphs.size());
    // Paragraphs 0 to 5 hold no attachments, so they must come back equal as a whole, the empty
    // one included. Paragraphs 6 and 7 went in with pending attachments and come back with stored
    // ones, so they are checked field by field.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(read.paragraphs[i], document.paragraphs[i]) << i;

    const NoteAttachment& readTable = *read.paragraphs[6].runs[0].attachment;
    EXPECT_EQ(readTable.kind, NoteAttachment::Kind::table);
    ASSERT_TRUE(readTable.table);
    EXPECT_EQ(
        readTable.table->rows(), (QList<QStringList> { { QStringLiteral("a"), QStringLiteral("b") }, { QStringLiteral("c"), QString() } }));
    for (const auto& rowID : readTable.table->rowIDs())
        EXPECT_TRUE(rowID.has_value());

    const NoteAttachment& readImage = *read.paragraphs[7].runs[0].attachment;
    EXPECT_EQ(readImage.kind, NoteAttachment::Kind::image);
    EXPECT_EQ(readImage.typeUTI, QStringLiteral("public.png"));
    EXPECT_EQ(readImage.viewSize, NoteAttachment::ViewSize::small);
    ASSERT_TRUE(readImage.previewURL);
    // The 800 by 400 source gives a 512 by 256 preview: the longer side comes down to 512 and the
    // 2:1 ratio is kept.
    EXPECT_EQ(QImage(readImage.previewURL->toLocalFile()).size(), QSize(512, 256));

    const auto summaries = r.notes(std::nullopt);
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_EQ(summaries[0].title, QStringLiteral("Trip #travel"));
    // The snippet begins after the title and puts a space between paragraphs but none between
    // runs, hence "bothsite". The empty paragraph and the two attachments add nothing to it.
    EXPECT_EQ(summaries[0].snippet, QStringLiteral("bold bothsite passport hot quoted"));
    EXPECT_EQ(summaries[0].hashtags, QStringList { QStringLiteral("#travel") });
    EXPECT_EQ(summaries[0].thumbnailURL, readImage.previewURL);

    // Writing the read document back keeps the table's identity and the checklist's state.
    store->replaceBody(id, read);
    const NoteDocument again = reader().document(NotesObjectID { id, std::nullopt, std::nullopt });
    // The first write had to make the IDs, while this second one received them from the read
    // document and must keep them.
    EXPECT_EQ(again.paragraphs[6].runs[0].attachment->table, readTable.table);
    EXPECT_EQ(again.paragraphs[2], read.paragraphs[2]);
}

TEST_F(LocalNotesStoreTest, TableEncoderIsTheDecodersInverse)
{
    // Mixes the ID cases: a row ID that is no UUID, a missing one, and a column list with one
    // entry for three columns. The one valid ID must stay in its position.
    const NoteTable table = NoteTableEncoder::identified(NoteTable(
        { { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") }, { QStringLiteral("x\ny"), QString(), QStringLiteral("z") } },
        NoteTable::IDList { QStringLiteral("not a uuid"), std::nullopt },
        NoteTable::IDList { QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF") }));
    EXPECT_EQ(table.columnIDs()[0], QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    // Besides the IDs, a line break inside a cell and an empty cell have to survive the way
    // through encoder and decoder.
    EXPECT_EQ(NoteTableDecoder::decode(NoteTableEncoder::encode(table)), table);
}

TEST_F(LocalNotesStoreTest, DeleteMovesToRecentlyDeletedUnderTheSameIdentifierAndBack)
{
    const QString id = store->createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("gone")));
    // Read once from the new library, where index 0 is Notes and index 1 is Recently Deleted.
    const auto folders = reader().folders();
    store->deleteNote(id);
    // Without a folder the reader lists Recently Deleted as well, so the note still counts after
    // its first deletion.
    auto notes = reader().notes(std::nullopt);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].id.appleScriptID, id);
    EXPECT_EQ(notes[0].folderID, folders[1].id);

    // Once moved back, the note is an ordinary one again, so it takes two more deletions to remove
    // it.
    store->moveNote(id, folders[0].id.appleScriptID);
    EXPECT_EQ(reader().notes(folders[0].id).size(), 1);

    store->deleteNote(id);
    store->deleteNote(id); // from Recently Deleted: gone for good
    EXPECT_TRUE(reader().notes(std::nullopt).isEmpty());
    try {
        store->deleteNote(id);
        // Reached only if the call did not throw. The error is caught by hand because its kind and
        // message are examined, which EXPECT_THROW would not allow.
        FAIL();
    } catch (const NotesLibraryError& error) {
        EXPECT_EQ(error.kind(), NotesKitError::Kind::notFound);
        EXPECT_EQ(error.message(), QStringLiteral("Note %1 not found").arg(id));
    }
}

TEST_F(LocalNotesStoreTest, EveryCommitSignalsAndAConflictWritesNothing)
{
    // Attached before the first write, so the count is a running total: 1 after creating, still 1
    // after the refused write, 2 after the replacement and 3 after pinning.
    QSignalSpy changed(store.get(), &LocalNotesStore::changed);
    const QString id = store->createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("one\ntwo")));
    EXPECT_EQ(changed.count(), 1);
    // The last paragraph gets a line feed too, so "one\ntwo" reads back with one more at its end.
    EXPECT_EQ(store->noteText(id), QStringLiteral("one\ntwo\n"));

    // The last argument of replaceBody is the text the caller believes is stored. This one is made
    // from "one" alone while the note also holds "two", so the write must be refused.
    const NoteDocument stale = NoteDocument::fromPlainText(QStringLiteral("one"));
    try {
        store->replaceBody(id, NoteDocument::fromPlainText(QStringLiteral("lost")), NoteBodyEncoder::bodyText(stale));
        FAIL();
    } catch (const NotesLibraryError& error) {
        EXPECT_EQ(error.kind(), NotesKitError::Kind::conflict);
        EXPECT_EQ(error.message(), QStringLiteral("The note changed in Notes"));
    }
    EXPECT_EQ(store->noteText(id), QStringLiteral("one\ntwo\n"));
    EXPECT_EQ(changed.count(), 1);

    // Here the expected text comes from a document built afresh with the same content as the note.
    // Equal text is enough for the write to go through.
    store->replaceBody(id, NoteDocument::fromPlainText(QStringLiteral("three")),
        NoteBodyEncoder::bodyText(NoteDocument::fromPlainText(QStringLiteral("one\ntwo"))));
    EXPECT_EQ(reader().notes(std::nullopt)[0].title, QStringLiteral("three"));
    EXPECT_EQ(changed.count(), 2);

    store->setPinned(id, true);
    // Pinning a pinned note changes nothing and must not signal, so the two calls together raise
    // the count by one.
    store->setPinned(id, true);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(reader().notes(std::nullopt)[0].isPinned);
}

TEST_F(LocalNotesStoreTest, AnAttachmentThatCannotBeMadeLeavesNoNoteBehind)
{
    NoteAttachment missing;
    // No file is ever created at this path. The title run before it is valid, so the test shows
    // that a note is not saved with just the parts that worked.
    missing.pending = NoteAttachment::Pending::file(QUrl::fromLocalFile(xdg.path(QStringLiteral("absent.pdf"))));
    const NoteDocument document { { paragraph(
        NoteParagraph::Style::title(), { NoteRun::plain(QStringLiteral("T")), attachmentRun(missing) }) } };
    try {
        (void)store->createNote(std::nullopt, document);
        FAIL();
    } catch (const NotesLibraryError& error) {
        EXPECT_EQ(error.kind(), NotesKitError::Kind::failed);
    }
    EXPECT_TRUE(reader().notes(std::nullopt).isEmpty());
}

TEST_F(LocalNotesStoreTest, AForeignLibraryStaysUntouched)
{
    const QString foreign = xdg.path(QStringLiteral("foreign.sqlite"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.toUtf8().constData(), &db), SQLITE_OK);
    // These rows make account 1 and folder 2, owned by that account. Z_PRIMARYKEY maps the entity
    // numbers to names, 14 to ICAccount and 15 to ICFolder.
    for (const char* sql : {
             "CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER)",
             "CREATE TABLE Z_METADATA (Z_VERSION INTEGER PRIMARY KEY, Z_UUID VARCHAR(255), Z_PLIST BLOB)",
             "CREATE TABLE ZICCLOUDSYNCINGOBJECT (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, ZMARKEDFORDELETION INTEGER, ZNAME VARCHAR, "
             "ZTITLE2 VARCHAR, ZOWNER INTEGER, ZFOLDERTYPE INTEGER)",
             "INSERT INTO Z_PRIMARYKEY VALUES (12, 'ICNote', 0, 0), (14, 'ICAccount', 0, 0), (15, 'ICFolder', 0, 0)",
             "INSERT INTO Z_METADATA VALUES (1, 'FOREIGN', NULL)",
             "INSERT INTO ZICCLOUDSYNCINGOBJECT VALUES (1, 14, 0, 'iCloud', NULL, NULL, NULL), (2, 15, 0, NULL, 'Notes', 1, 0)",
         })
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    // Closed before the snapshot is taken, so the bytes read next are those of a finished file
    // with no connection open on it.
    sqlite3_close(db);
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closing lets the same QFile be opened again at the end, when reading starts from the first
    // byte.
    file.close();

    LocalNotesStore library(foreign);
    EXPECT_FALSE(library.isWritable());
    // The identifier is put together from the rows above: FOREIGN is the Z_UUID of the metadata,
    // ICFolder the entity name and p2 the folder's primary key.
    EXPECT_EQ(library.defaultFolder().appleScriptID, QStringLiteral("x-coredata://FOREIGN/ICFolder/p2"));
    try {
        (void)library.createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("x")));
        FAIL();
    } catch (const NotesLibraryError& error) {
        EXPECT_EQ(error.kind(), NotesKitError::Kind::unavailable);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Covers both opening the library and the refused createNote, as the snapshot was taken before
    // either.
    EXPECT_EQ(file.readAll(), before);
    // A log file beside the library would mean that it had been put into WAL mode. The check is
    // made while the store is still open, because SQLite normally removes the log when the last
    // connection closes.
    EXPECT_FALSE(QFile::exists(foreign + QStringLiteral("-wal")));
}

} // namespace

// A library file that can't be written names itself and says so, rather
// than passing on the database's own words.
TEST(LocalNotesReadOnlyFile, AWriteRefusedByTheFileSaysWhichFileIsReadOnly)
{
    test::TemporaryXdg xdg;
    const QString path = xdg.path("library.sqlite");
    {
        // The inner block ends this creating, writable connection before the next one opens the
        // same file with both flags reversed.
        detail::NotesDatabase created(path, false, true);
        created.exec("CREATE TABLE t (x INTEGER)");
    }
    detail::NotesDatabase readOnly(path, true, false);
    // exec takes finished SQL and run binds values; both have to turn the refusal into the same
    // exception type.
    EXPECT_THROW(readOnly.exec("INSERT INTO t VALUES (1)"), detail::ReadOnlyDatabaseError);
    EXPECT_THROW(readOnly.run("INSERT INTO t VALUES (?)", { 1 }), detail::ReadOnlyDatabaseError);
    EXPECT_EQ(NotesLibraryError::readOnlyFile(path).errorDescription(),
        QStringLiteral("The notes library %1 is read-only, so the change can't be saved").arg(path));
}

// Another program holds a write transaction on the library: a save waits for
// it and starts over, and fails (saying so) only while the lock stays.
TEST_F(LocalNotesStoreTest, ASaveWaitsOutAnotherProgramsTransactionAndFailsOnlyIfItStays)
{
    const QString id = store->createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("one")));
    // SQLite locks between connections, not just between processes, so a second connection in this
    // test can play the other program.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->path().toUtf8().constData(), &other), SQLITE_OK);
    // Also runs when a failed ASSERT leaves the test early, so the connection is closed before the
    // fixture goes away.
    const auto closeOther = qScopeGuard([other] { sqlite3_close(other); });
    const auto otherRuns = [other](const char* sql) { return sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };

    // Released once the first try has waited its time out: the second one saves.
    QList<int> retries;
    // IMMEDIATE takes the write lock at once; a plain BEGIN would hold no lock until its first
    // statement.
    ASSERT_TRUE(otherRuns("BEGIN IMMEDIATE"));
    // The callback runs before a retry and gets the number of the coming try, so its first value
    // is 2. Committing inside it frees the lock between the first and the second try, with no
    // second thread to keep in step.
    store->setBusyWaits({ 50, 3, [&](int attempt) {
                             retries << attempt;
                             if (attempt == 2)
                                 otherRuns("COMMIT");
                         } });
    store->replaceBody(id, NoteDocument::fromPlainText(QStringLiteral("two")));
    EXPECT_EQ(retries, QList<int> { 2 });
    EXPECT_EQ(store->noteText(id), QStringLiteral("two\n"));

    // Held for good: every try waits, then the save fails and changes nothing.
    retries.clear();
    ASSERT_TRUE(otherRuns("BEGIN IMMEDIATE"));
    // Replaces the callback that commits; this one records the tries and leaves the lock held.
    store->setBusyWaits({ 50, 3, [&](int attempt) { retries << attempt; } });
    try {
        store->replaceBody(id, NoteDocument::fromPlainText(QStringLiteral("three")));
        FAIL() << "a save into a library locked for good went through";
    } catch (const NotesLibraryError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("locked"))) << error.message().toStdString();
    }
    // Three tries were allowed. The first is not announced, so just 2 and 3 appear.
    EXPECT_EQ(retries, (QList<int> { 2, 3 }));
    // ROLLBACK fails when no transaction is open, so its success also shows that the lock was held
    // through all the tries.
    ASSERT_TRUE(otherRuns("ROLLBACK"));
    EXPECT_EQ(store->noteText(id), QStringLiteral("two\n"));
}
