/*
 * Checks NoteStoreReader against databases that NoteStoreFixture writes into a temporary
 * directory. A typical test builds the store in an inner block, so that the fixture closes its
 * connection, then creates empty preview files where needed, opens a reader on the same path and
 * compares what it returns or throws. Keys are handed out from 1 in insertion order, so expected
 * identifiers such as "p4" depend on the order of the insert calls. The static helpers for
 * identifiers and preview names are tested without a store.
 */
#include "NotesStoreReader/NoteStoreReader.h"

#include "NotesStoreReader/NoteStoreError.h"
#include "NotesStoreReader/SQLiteConnection.h"

#include "GzipFixtures.h"
#include "MessageBuilders.h"
#include "NoteStoreFixture.h"
#include "WireBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <thread>

using namespace vantle;
using namespace vantle::test;
using Fixture = NoteStoreFixture;

namespace {

// Runs the call and hands back a copy of the NoteStoreError it throws, so that a test can compare
// it in one expression. If nothing is thrown, the test is marked as failed and a placeholder error
// lets the remaining checks run. Exceptions of other types pass through.
NoteStoreError errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const NoteStoreError& error) {
        return error;
    }
    ADD_FAILURE() << "no NoteStoreError thrown";
    return NoteStoreError::sqlite(QStringLiteral("<none>"));
}

// The text names no key, so a lookup that succeeds with this ID must have used the stored primary
// key.
NotesObjectID keyOnly(qint64 key)
{
    return { QStringLiteral("unused"), key, std::nullopt };
}

// Creates an empty file together with its parent folders; the previews in these tests need a name
// and a place but no image data. A failed assertion here leaves this function, not the calling
// test.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// GoogleTest builds a new object for each test, so each one starts with an empty directory, and
// QTemporaryDir removes it afterwards. Stores and preview files with equal names in different
// tests do not meet.
class NoteStoreReaderTest : public ::testing::Test
{
protected:
    QString path(const QString& name = QStringLiteral("NoteStore.sqlite")) const { return m_dir.filePath(name); }
    // Has to match the default uuid in NoteStoreFixture::Options; the expected identifiers are
    // built on it.
    QString uuidPrefix() const { return QStringLiteral("x-coredata://STORE-UUID-1/"); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(NoteStoreReaderTest, OpensReadOnlyThroughAnEscapedUri)
{
    // "?", "#" and "%" are part of the file name, not URI syntax.
    for (const QString& name : { QStringLiteral("a?mode=rwc.sqlite"), QStringLiteral("b#frag.sqlite"), QStringLiteral("c%41.sqlite") }) {
        {
            // The inner block ends the fixture, and with it the writing connection, before the
            // reader opens the file.
            Fixture fixture(path(name));
            fixture.addAccount(QStringLiteral("iCloud"), QStringLiteral("ACC"));
        }
        NoteStoreReader reader(path(name));
        EXPECT_EQ(reader.accounts().size(), 1) << name.toStdString();
        EXPECT_EQ(reader.containerPath(), m_dir.path());
    }
    // Slashes and spaces stay as they are, while "?", "#" and "%" become %3F, %23 and %25. Left
    // alone, "c%41" would be decoded to "cA" and "?mode=rwc" would be taken for a query parameter.
    EXPECT_EQ(SQLiteConnection::readOnlyUri(QStringLiteral("/a b/c?d#e%f")), QByteArray("file:///a b/c%3Fd%23e%25f?mode=ro"));
    EXPECT_EQ(SQLiteConnection::readOnlyUri(QStringLiteral("//host/x")), QByteArray("file:////host/x?mode=ro"));

    // Opening never creates a file, and the connection cannot write.
    const auto missing = errorOf([&] { NoteStoreReader reader(path(QStringLiteral("missing.sqlite"))); });
    EXPECT_EQ(missing.kind(), NoteStoreError::Kind::cannotOpen);
    EXPECT_FALSE(missing.message().isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing.sqlite"))));
    // This file exists from the loop above, so the DELETE fails because of the read-only mode and
    // not because there is nothing to open.
    SQLiteConnection connection(path(QStringLiteral("a?mode=rwc.sqlite")));
    EXPECT_NE(sqlite3_exec(connection.handle(), "DELETE FROM Z_METADATA", nullptr, nullptr, nullptr), SQLITE_OK);
}

// The reader looks up its entity numbers by name while it is constructed, so a store without a
// needed name already fails in the constructor. The test also covers duplicate names and a file
// that is no database.
TEST_F(NoteStoreReaderTest, ConstructionResolvesEntities)
{
    {
        Fixture fixture(path(QStringLiteral("nofolder.sqlite")), { .droppedEntities = { QStringLiteral("ICFolder") } });
        Fixture empty(path(QStringLiteral("empty.sqlite")), { .droppedEntities = { "ICNote", "ICAccount", "ICFolder" } });
        Fixture dup(path(QStringLiteral("dup.sqlite")));
        // A later row with the same name wins (rowid order: 99 comes after the rest).
        dup.exec(QStringLiteral("INSERT INTO Z_PRIMARYKEY (Z_ENT, Z_NAME) VALUES (99, 'ICAccount')"));
        // This account carries number 99 and the next one the fixture's regular 14. As 99 replaces
        // 14 for "ICAccount", "Second" is listed and "First" is not.
        dup.insertObject({ { "Z_ENT", 99 }, { "ZNAME", "Second" } });
        dup.addAccount(QStringLiteral("First"), QStringLiteral("A"));
        QFile junk(path(QStringLiteral("junk.sqlite")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'j'));
    }
    EXPECT_EQ(errorOf([&] { NoteStoreReader r(path(QStringLiteral("nofolder.sqlite"))); }), NoteStoreError::schemaMismatch({ "ICFolder" }));
    // The missing names are expected in this fixed order, which is neither alphabetical nor the
    // order of the entity numbers.
    EXPECT_EQ(errorOf([&] { NoteStoreReader r(path(QStringLiteral("empty.sqlite"))); }),
        NoteStoreError::schemaMismatch({ "ICNote", "ICAccount", "ICFolder" }));
    // SQLite does not look at a file's content until the first query. Opening 4096 junk bytes thus
    // succeeds, and the error is of kind sqlite and not cannotOpen.
    EXPECT_EQ(errorOf([&] { NoteStoreReader r(path(QStringLiteral("junk.sqlite"))); }).kind(), NoteStoreError::Kind::sqlite);

    NoteStoreReader dup(path(QStringLiteral("dup.sqlite")));
    const auto accounts = dup.accounts();
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts[0].name, QStringLiteral("Second"));
}

// The column check is a separate call: the constructor gets by without the object table, so a
// store with missing columns can still be opened and then reports them through verifySchema.
TEST_F(NoteStoreReaderTest, SchemaCheck)
{
    {
        // These two columns are optional for the reader, so the check on this store has to pass;
        // an exception from verifySchema would fail the test.
        Fixture full(path(QStringLiteral("full.sqlite")), { .droppedColumns = { "ZMERGEABLEDATA1", "ZMERGEABLEPREFERREDVIEWSIZE" } });
        Fixture partial(path(QStringLiteral("partial.sqlite")), { .droppedColumns = { "ZNOTE", "ZALTTEXT" } });
        Fixture noTable(path(QStringLiteral("notable.sqlite")));
        noTable.exec(QStringLiteral("DROP TABLE ZICCLOUDSYNCINGOBJECT"));
    }
    NoteStoreReader(path(QStringLiteral("full.sqlite"))).verifySchema();
    NoteStoreReader partial(path(QStringLiteral("partial.sqlite")));
    // The columns were dropped as ZNOTE, ZALTTEXT but are reported in sorted order.
    EXPECT_EQ(errorOf([&] { partial.verifySchema(); }), NoteStoreError::schemaMismatch({ "ZALTTEXT", "ZNOTE" }));
    // The lock was released: a second call behaves the same.
    EXPECT_EQ(errorOf([&] { partial.verifySchema(); }), NoteStoreError::schemaMismatch({ "ZALTTEXT", "ZNOTE" }));

    NoteStoreReader noTable(path(QStringLiteral("notable.sqlite")));
    const auto error = errorOf([&] { noTable.verifySchema(); });
    // The fixture knows 24 columns. Without ZEXTRACOLUMN, which the reader does not ask for, and
    // the two optional ZMERGEABLE columns, 21 are left to be missing.
    ASSERT_EQ(error.missing().size(), 21);
    EXPECT_EQ(error.missing().first(), QStringLiteral("ZACCOUNT7"));
    EXPECT_EQ(error.missing().last(), QStringLiteral("Z_PK"));
    // The order follows character codes: "_" comes after the capital letters, so Z_ENT and Z_PK
    // sort behind ZTYPEUTI.
    EXPECT_LT(error.missing().indexOf(QStringLiteral("ZTYPEUTI")), error.missing().indexOf(QStringLiteral("Z_ENT")));
}

// With several metadata rows the later one supplies the UUID, here version 2 over the fixture's
// version 1. A NULL UUID counts as not found.
TEST_F(NoteStoreReaderTest, StoreUUID)
{
    {
        Fixture two(path(QStringLiteral("two.sqlite")));
        two.exec(QStringLiteral("INSERT INTO Z_METADATA (Z_VERSION, Z_UUID) VALUES (2, 'SECOND')"));
        Fixture null(path(QStringLiteral("null.sqlite")));
        null.exec(QStringLiteral("UPDATE Z_METADATA SET Z_UUID = NULL"));
    }
    EXPECT_EQ(NoteStoreReader(path(QStringLiteral("two.sqlite"))).storeUUID(), QStringLiteral("SECOND"));
    NoteStoreReader null(path(QStringLiteral("null.sqlite")));
    EXPECT_EQ(errorOf([&] { (void)null.storeUUID(); }), NoteStoreError::notFound());
    // Object identifiers contain the UUID, so the lists fail without one, even though this store
    // has no accounts or notes to name.
    EXPECT_EQ(errorOf([&] { (void)null.accounts(); }), NoteStoreError::notFound());
    EXPECT_EQ(errorOf([&] { (void)null.notes(std::nullopt); }), NoteStoreError::notFound());
}

TEST(NoteStoreReaderIdentifiers, ObjectIDsAndPrimaryKeys)
{
    const NotesObjectID id = NoteStoreReader::objectID(QStringLiteral("U"), QStringLiteral("ICAccount"), 3);
    EXPECT_EQ(id.appleScriptID, QStringLiteral("x-coredata://U/ICAccount/p3"));
    EXPECT_EQ(id.storePrimaryKey, 3);
    EXPECT_EQ(id.uuid, std::nullopt);
    EXPECT_EQ(NoteStoreReader::objectID(QStringLiteral("U"), QStringLiteral("ICNote"), -4).appleScriptID,
        QStringLiteral("x-coredata://U/ICNote/p-4"));

    // A key needs a slash, a "p" and then a whole signed number up to the end of the text. Both
    // limits of a 64-bit integer still parse, one more than the maximum does not, and a sign
    // without digits, a space or trailing letters give no key.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        { "x-coredata://U/ICNote/p7", 7 },
        { "x-coredata://U/ICNote/p42", 42 },
        { "x-coredata://U/ICNote/p+5", 5 },
        { "x-coredata://U/ICNote/p-9223372036854775808", std::numeric_limits<qint64>::min() },
        { "x-coredata://U/ICNote/p9223372036854775807", std::numeric_limits<qint64>::max() },
        { "x-coredata://U/ICNote/p9223372036854775808", std::nullopt },
        { "x-coredata://U/ICNote/p99999999999999999999", std::nullopt },
        { "x-coredata://U/ICNote/p", std::nullopt },
        { "x-coredata://U/ICNote/p+", std::nullopt },
        { "x-coredata://U/ICNote/42", std::nullopt },
        { "x-coredata://U/ICNote/p4x", std::nullopt },
        { "x-coredata://U/ICNote/p 4", std::nullopt },
        { "p12", std::nullopt },
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(NoteStoreReader::parsePrimaryKey(QString::fromLatin1(text)), key) << text;
}

// Preview files carry their size in the name, and the reader picks the largest one by width times
// height without opening a file.
TEST(NoteStoreReaderIdentifiers, PreviewAreasAndTheLargestPreview)
{
    const auto url = [](const char* name) { return QUrl::fromLocalFile(QStringLiteral("/previews/") + QString::fromLatin1(name)); };
    // 192 x 144 = 27648. The names after this one have no size, three factors, or a size that is
    // not followed by another part, and each of them counts as area 0.
    EXPECT_EQ(NoteStoreReader::previewArea(url("A-1-192x144-0.png")), 27648);
    EXPECT_EQ(NoteStoreReader::previewArea(url("A-1-0.png")), 0);
    EXPECT_EQ(NoteStoreReader::previewArea(url("A-1-192x144x2-0.png")), 0);
    EXPECT_EQ(NoteStoreReader::previewArea(url("A-20x10.png")), 0);
    EXPECT_EQ(NoteStoreReader::previewArea(url("A-1-9999999999x9999999999-0.png")), 0); // the product does not fit
    const QList<QUrl> entries { url("ID2-1-100x100-0.png"), url("ABCD-1-900x900-0.png"), url("ID2-1-200x50-0.png"),
        url("ID-1-50x50-0.png") };
    // 100x100 and 200x50 both give 10000, and the earlier entry wins the tie. The 900x900 file is
    // larger but belongs to another identifier.
    EXPECT_EQ(NoteStoreReader::largestPreview(entries, QStringLiteral("ID2")), url("ID2-1-100x100-0.png"));
    EXPECT_EQ(NoteStoreReader::largestPreview(entries + QList<QUrl> { url("ID2-1-300x300-0.png") }, QStringLiteral("ID2")),
        url("ID2-1-300x300-0.png"));
    // Identifiers have to match in full up to the hyphen: "ABC" does not take the file of "ABCD",
    // and "ID" below does not take those of "ID2".
    EXPECT_EQ(NoteStoreReader::largestPreview(entries, QStringLiteral("ABC")), std::nullopt);
    EXPECT_EQ(NoteStoreReader::largestPreview(entries, QStringLiteral("ID")), url("ID-1-50x50-0.png"));
}

// Covers which rows are listed and how folder types map to kinds. The keys follow the inserts: the
// accounts take 1 to 3, and the folders 4 to 8.
TEST_F(NoteStoreReaderTest, AccountsAndFolders)
{
    {
        Fixture fixture(path());
        const qint64 account = fixture.addAccount(std::nullopt, QStringLiteral("ACC"));
        fixture.insertObject({ { "Z_ENT", Fixture::accountEntity }, { "ZNAME", "Gone" }, { "ZMARKEDFORDELETION", 1 } });
        // A NULL deletion flag is not the same as 0: this row is left out just like the one marked
        // with 1, which leaves a single account.
        fixture.insertObject({ { "Z_ENT", Fixture::accountEntity }, { "ZNAME", "Null flag" }, { "ZMARKEDFORDELETION", QVariant() } });
        const qint64 top = fixture.addFolder(QStringLiteral("Notes"), account);
        fixture.addFolder(QStringLiteral("Deleted"), account, std::nullopt, 1);
        fixture.addFolder(QStringLiteral("Smart"), account, top, 3);
        fixture.addFolder(std::nullopt, account, std::nullopt, 0);
        // A folder without an owner is not listed, so four of the five folders remain.
        fixture.addFolder(QStringLiteral("Orphan"), std::nullopt);
    }
    NoteStoreReader reader(path());
    const auto accounts = reader.accounts();
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts[0], (NoteAccount { { uuidPrefix() + "ICAccount/p1", 1, std::nullopt }, QString() }));

    const auto folders = reader.folders();
    ASSERT_EQ(folders.size(), 4);
    const NotesObjectID accountID = accounts[0].id;
    EXPECT_EQ(
        folders[0], (NoteFolder { { uuidPrefix() + "ICFolder/p4", 4, {} }, "Notes", accountID, std::nullopt, NoteFolder::Kind::regular }));
    // Type 1 means recently deleted and type 3 smart; 0 and a missing type both give a regular
    // folder.
    EXPECT_EQ(folders[1].kind, NoteFolder::Kind::recentlyDeleted);
    EXPECT_EQ(folders[2].kind, NoteFolder::Kind::smart);
    EXPECT_EQ(folders[2].parentID, folders[0].id);
    EXPECT_EQ(folders[3].name, QString());
    EXPECT_EQ(folders[3].kind, NoteFolder::Kind::regular);
}

// Follows one unlocked and one locked note through the summary list, along with rows that must not
// appear. The account takes key 1, the folders 2 and 3, and the notes 4 to 9, of which 4, 5 and 6
// are listed.
TEST_F(NoteStoreReaderTest, NoteSummaries)
{
    qint64 folderA = 0;
    qint64 folderB = 0;
    {
        Fixture fixture(path());
        const qint64 account = fixture.addAccount(QStringLiteral("iCloud"), QStringLiteral("ACC"));
        folderA = fixture.addFolder(QStringLiteral("A"), account);
        folderB = fixture.addFolder(QStringLiteral("B"), account);
        // Dates count seconds from the start of 2001 in UTC, so 0.0 is midnight on 1 January and
        // 86400.5 is half a second past midnight on 2 January. A creation date of 0 must not be
        // mistaken for a missing one.
        const qint64 first = fixture.addNote({ .title = "First",
            .snippet = "snip",
            .folder = folderA,
            .account = account,
            .created = 0.0,
            .modified = 86400.5,
            .pinned = true });
        const qint64 locked
            = fixture.addNote({ .title = "Secret", .snippet = "hidden", .folder = folderA, .account = account, .locked = true });
        fixture.addNote({ .title = "Other", .folder = folderB });
        fixture.insertObject({ { "Z_ENT", Fixture::noteEntity }, { "ZFOLDER", folderA } }); // no title
        fixture.insertObject({ { "Z_ENT", Fixture::noteEntity }, { "ZTITLE1", "No folder" } }); // no folder
        fixture.insertObject(
            { { "Z_ENT", Fixture::noteEntity }, { "ZTITLE1", "Deleted" }, { "ZFOLDER", folderA }, { "ZMARKEDFORDELETION", QVariant() } });
        // Entity 3 is ICInlineAttachment in the fixture's table. The fixture has no add method for
        // these rows, so they go in through insertObject.
        const auto hashtag = [&](qint64 note, const char* text) {
            fixture.insertObject({ { "Z_ENT", 3 }, { "ZNOTE", note }, { "ZALTTEXT", text },
                { "ZTYPEUTI", "com.apple.notes.inlinetextattachment.hashtag" } });
        };
        hashtag(first, "#a");
        hashtag(first, "#b");
        hashtag(first, "");
        hashtag(first, "#a");
        hashtag(locked, "#secret");
        // Thumbnails: the first image without previews is passed over for the second.
        fixture.addAttachment({ .note = first, .identifier = "PDF1", .typeUTI = "com.adobe.pdf" });
        fixture.addAttachment({ .note = first, .identifier = "IMG1", .typeUTI = "public.jpeg" });
        fixture.addAttachment({ .note = first, .identifier = "IMG2", .typeUTI = "public.png" });
        fixture.addAttachment({ .note = locked, .identifier = "IMG3", .typeUTI = "public.png" });
    }
    const QString previews = m_dir.filePath(QStringLiteral("Accounts/ACC/Previews/"));
    touch(previews + "IMG2-1-100x100-0.png");
    touch(previews + "IMG2-1-300x300-0.png");
    touch(previews + "IMG3-1-300x300-0.png");
    touch(previews + "PDF1-1-300x300-0.png");

    NoteStoreReader reader(path());
    const auto all = reader.notes(std::nullopt);
    ASSERT_EQ(all.size(), 3);
    const NoteSummary& first = all[0];
    EXPECT_EQ(first.id.appleScriptID, uuidPrefix() + "ICNote/p4");
    EXPECT_EQ(first.title, QStringLiteral("First"));
    EXPECT_EQ(first.snippet, QStringLiteral("snip"));
    EXPECT_EQ(first.creationDate, QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(first.modificationDate, QDateTime(QDate(2001, 1, 2), QTime(0, 0, 0, 500), QTimeZone::utc()));
    EXPECT_EQ(first.folderID->appleScriptID, uuidPrefix() + "ICFolder/p2");
    EXPECT_EQ(first.accountID->appleScriptID, uuidPrefix() + "ICAccount/p1");
    EXPECT_TRUE(first.isPinned);
    // Tags keep their insertion order and their duplicates; the empty one is dropped.
    EXPECT_EQ(first.hashtags, (QStringList { "#a", "#b", "#a" }));
    EXPECT_EQ(first.thumbnailURL, QUrl::fromLocalFile(previews + "IMG2-1-300x300-0.png"));

    const NoteSummary& locked = all[1];
    EXPECT_TRUE(locked.isLocked);
    EXPECT_EQ(locked.title, QStringLiteral("Secret"));
    // A locked note shows its title but gives away nothing of its content: snippet, hashtags and
    // thumbnail stay empty although the store holds data for all three.
    EXPECT_EQ(locked.snippet, QString());
    EXPECT_TRUE(locked.hashtags.isEmpty());
    EXPECT_EQ(locked.thumbnailURL, std::nullopt);

    EXPECT_EQ(all[2].accountID, std::nullopt);
    EXPECT_EQ(all[2].creationDate, std::nullopt);

    // One folder by its stored key, or by the key in its identifier.
    const NotesObjectID byKey = keyOnly(folderB);
    EXPECT_EQ(reader.notes(byKey).size(), 1);
    // With no stored key the reader has to take it from the "/p2" at the end of the text. Folder A
    // then lists the notes "First" and "Secret"; the untitled and the deleted row stay out here as
    // well.
    const NotesObjectID byText { uuidPrefix() + "ICFolder/p" + QString::number(folderA), std::nullopt, std::nullopt };
    EXPECT_EQ(reader.notes(byText).size(), 2);
    // An identifier naming no key lists nothing rather than every note.
    EXPECT_TRUE(reader.notes(NotesObjectID { QStringLiteral("x-coredata://U/ICFolder/new"), std::nullopt, std::nullopt }).isEmpty());
}

// The account identifier becomes part of the preview path, so one that climbs out of the Accounts
// folder must not lead to a preview.
TEST_F(NoteStoreReaderTest, PreviewFolderStaysInsideTheContainer)
{
    {
        Fixture fixture(path());
        const qint64 account = fixture.addAccount(QStringLiteral("Evil"), QStringLiteral(".."));
        const qint64 folder = fixture.addFolder(QStringLiteral("F"), account);
        const qint64 note = fixture.addNote({ .title = "N", .folder = folder, .account = account });
        // An image whose identifier matches the preview file below, so the missing thumbnail is
        // due to the folder and not to the attachment.
        fixture.addAttachment({ .note = note, .identifier = "IMG", .typeUTI = "public.png" });
    }
    // "Accounts/../Previews" would be the container's own Previews folder.
    touch(m_dir.filePath(QStringLiteral("Previews/IMG-1-10x10-0.png")));
    NoteStoreReader reader(path());
    EXPECT_EQ(reader.notes(std::nullopt).at(0).thumbnailURL, std::nullopt);
}

// A row is pending when its local version is ahead of the synced one and its date is not before
// the given time. The third row has equal versions and does not count, although its date is the
// latest.
TEST_F(NoteStoreReaderTest, PendingUploadCount)
{
    {
        Fixture fixture(path());
        fixture.addCloudState(3, 2, 100.0);
        fixture.addCloudState(3, 2, 50.0);
        fixture.addCloudState(2, 2, 200.0);
    }
    NoteStoreReader reader(path());
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    EXPECT_EQ(reader.pendingUploadCount(reference.addSecs(100)), 1); // equal dates count
    // Counted from 0 seconds, both rows at 50 and 100 qualify; from 101 neither does.
    EXPECT_EQ(reader.pendingUploadCount(reference), 2);
    EXPECT_EQ(reader.pendingUploadCount(reference.addSecs(101)), 0);
}

// Follows a note body from the stored bytes to paragraphs and runs, with its attachments resolved
// from their own rows. The note is loaded once by identifier text and once by key, and both must
// give the same document.
TEST_F(NoteStoreReaderTest, LoadsBodiesWithAttachments)
{
    // U+FFFC, the object replacement character, holds the place of an attachment in the text.
    const QString mark(QChar(0xFFFC));
    // The runs cover the text in order: 6 characters for "Title" and its line break, one mark for
    // each of the four attachments, and 1 for the last line break. "MISSING" gets no row in the
    // store.
    NoteStoreProto proto = body(QStringLiteral("Title\n") + mark + mark + mark + mark + u'\n',
        { run(6, 0), attachmentRun("TBL"), attachmentRun("IMG1"), attachmentRun("IMG2", "public.png"), attachmentRun("MISSING"), run(1) });
    qint64 note = 0;
    qint64 lonely = 0;
    {
        Fixture fixture(path());
        const qint64 account = fixture.addAccount(QStringLiteral("iCloud"), QStringLiteral("ACC"));
        const qint64 folder = fixture.addFolder(QStringLiteral("F"), account);
        note = fixture.addNote({ .title = "T", .folder = folder, .account = account, .body = Fixture::storedBody(proto) });
        fixture.addAttachment({ .note = note,
            .identifier = "TBL",
            .typeUTI = "com.apple.notes.table",
            .mergeableData = gzip(serialized(TableBuilder(QList<QStringList> { { "a", "b" } }).build())) });
        fixture.addAttachment({ .note = note,
            .identifier = "IMG1",
            .typeUTI = "public.jpeg",
            .altText = "A photo",
            .viewSize = QByteArray::fromHex("12020804") });
        fixture.addAttachment({ .note = note, .identifier = "IMG2", .typeUTI = "public.png" });
        // The same image in a note whose account row is missing: a size, no preview.
        lonely = fixture.addNote(
            { .title = "L", .folder = folder, .account = 999, .body = Fixture::storedBody(body(mark, { attachmentRun("IMG1") })) });
    }
    const QString previews = m_dir.filePath(QStringLiteral("Accounts/ACC/Previews/"));
    touch(previews + "IMG1-1-64x64-0.png");
    touch(previews + "IMG2-1-64x64-0.png");

    NoteStoreReader reader(path());
    const auto result = reader.documentResult({ uuidPrefix() + "ICNote/p" + QString::number(note), std::nullopt, std::nullopt });
    EXPECT_FALSE(result.truncated);
    // The final line break ends the second paragraph and does not open an empty third one.
    ASSERT_EQ(result.document.paragraphs.size(), 2);
    EXPECT_EQ(result.document.paragraphs[0].style, NoteParagraph::Style::title());
    const QList<NoteRun>& runs = result.document.paragraphs[1].runs;
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0].attachment->kind, NoteAttachment::Kind::table);
    EXPECT_EQ(runs[0].attachment->table->rows(), (QList<QStringList> { { "a", "b" } }));
    EXPECT_EQ(runs[0].attachment->viewSize, std::nullopt);
    const NoteAttachment& image = *runs[1].attachment;
    EXPECT_EQ(image.kind, NoteAttachment::Kind::image);
    EXPECT_EQ(image.typeUTI, QStringLiteral("public.jpeg"));
    EXPECT_EQ(image.altText, QStringLiteral("A photo"));
    EXPECT_EQ(image.viewSize, NoteAttachment::ViewSize::medium);
    EXPECT_EQ(image.previewURL, QUrl::fromLocalFile(previews + "IMG1-1-64x64-0.png"));
    EXPECT_EQ(runs[2].attachment->previewURL, QUrl::fromLocalFile(previews + "IMG2-1-64x64-0.png"));
    // An attachment without a row is kept with its identifier and the kind unknown, so a gap in
    // the store does not make the note unreadable.
    EXPECT_EQ(*runs[3].attachment, (NoteAttachment { NoteAttachment::Kind::unknown, QString(), QStringLiteral("MISSING") }));
    EXPECT_EQ(reader.document(keyOnly(note)), result.document);

    const auto alone = reader.document(keyOnly(lonely));
    const NoteAttachment& orphan = *alone.paragraphs[0].runs[0].attachment;
    EXPECT_EQ(orphan.viewSize, NoteAttachment::ViewSize::medium);
    EXPECT_EQ(orphan.previewURL, std::nullopt);
}

// Pins down which error each kind of unreadable body yields. The table feeds both the inserts and
// the checks, so keys[i] and cases[i] have to stay in the same order.
TEST_F(NoteStoreReaderTest, BodyFailures)
{
    // The 20 filler bytes contain no zero, so the search for the end of the name runs out of data
    // and the body counts as truncated.
    QByteArray nameWithoutZero = QByteArray::fromHex("1f8b0808000000000000") + QByteArray(20, 'n');
    QByteArray badMessage = gzip(QByteArray::fromHex("1205"));
    QByteArray badUtf8 = gzip(WireBytes().message(2, WireBytes().message(3, WireBytes().bytes(2, "\xc3\x28"))));
    struct Case {
        const char* label;
        std::optional<QByteArray> body;
        bool locked;
        NoteStoreError expected;
    };
    // The locked note has no body either, so the lock has to be checked before the body is looked
    // up. An empty QByteArray is still a present value: it gets a row and fails as gzip, while
    // std::nullopt writes no row and gives notFound.
    const Case cases[] = {
        { "locked without a body", std::nullopt, true, NoteStoreError::locked() },
        { "no body row", std::nullopt, false, NoteStoreError::notFound() },
        { "empty body", QByteArray(), false, NoteStoreError::decodeFailed("gunzip failed: notGzip") },
        { "name without its zero byte", nameWithoutZero, false, NoteStoreError::decodeFailed("gunzip failed: truncated") },
        { "corrupt deflate", QByteArray::fromHex("1f8b0800000000000000") + QByteArray(12, '\xff'), false,
            NoteStoreError::decodeFailed("gunzip failed: decodeFailed") },
        { "message cut short", badMessage, false, NoteStoreError::decodeFailed("protobuf decode failed: truncated") },
        { "note text not UTF-8", badUtf8, false, NoteStoreError::decodeFailed("protobuf decode failed: invalidUTF8") },
    };
    QList<qint64> keys;
    qint64 folderKey = 0;
    {
        Fixture fixture(path());
        const qint64 account = fixture.addAccount(QStringLiteral("iCloud"), QStringLiteral("ACC"));
        folderKey = fixture.addFolder(QStringLiteral("F"), account);
        for (const Case& c : cases)
            keys << fixture.addNote({ .title = c.label, .folder = folderKey, .account = account, .locked = c.locked, .body = c.body });
        fixture.insertObject({ { "Z_ENT", Fixture::noteEntity }, { "Z_PK", 500 }, { "ZNOTEDATA", 12345 }, { "ZTITLE1", "dangling" } });
    }
    NoteStoreReader reader(path());
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(errorOf([&] { (void)reader.documentResult(keyOnly(keys[i])); }), cases[i].expected) << cases[i].label;

    EXPECT_EQ(errorOf([&] { (void)reader.document(keyOnly(500)); }), NoteStoreError::notFound()); // body row missing
    // The key exists but belongs to another entity, so the lookup has to check the entity number
    // along with the key.
    EXPECT_EQ(errorOf([&] { (void)reader.document(keyOnly(folderKey)); }), NoteStoreError::notFound()); // a folder's key
    // Without the "p" before the number the text yields no key, which is reported as notFound and
    // not as a separate error.
    EXPECT_EQ(errorOf([&] {
        (void)reader.document({ uuidPrefix() + "ICNote/42", std::nullopt, std::nullopt });
    }),
        NoteStoreError::notFound());
}

// Broken table data costs the note its table content but not its text: the attachment stays a
// table with no cells, while a broken note body makes the whole load fail.
TEST_F(NoteStoreReaderTest, TableWithBrokenDataStillLoads)
{
    const QString mark(QChar(0xFFFC));
    qint64 note = 0;
    {
        Fixture fixture(path());
        const qint64 account = fixture.addAccount(QStringLiteral("iCloud"), QStringLiteral("ACC"));
        const qint64 folder = fixture.addFolder(QStringLiteral("F"), account);
        note = fixture.addNote({ .title = "T",
            .folder = folder,
            .account = account,
            .body = Fixture::storedBody(body(mark + mark, { attachmentRun("NULL"), attachmentRun("BAD") })) });
        // No mergeableData is given, so the column is NULL; the second attachment has data that is
        // not gzip. Both must end the same way.
        fixture.addAttachment({ .note = note, .identifier = "NULL", .typeUTI = "com.apple.notes.table" });
        fixture.addAttachment(
            { .note = note, .identifier = "BAD", .typeUTI = "com.apple.notes.table", .mergeableData = QByteArray("not gzip at all!!!!") });
    }
    NoteStoreReader reader(path());
    const auto document = reader.document(keyOnly(note));
    ASSERT_EQ(document.paragraphs.at(0).runs.size(), 2);
    for (const NoteRun& r : document.paragraphs[0].runs) {
        EXPECT_EQ(r.attachment->kind, NoteAttachment::Kind::table);
        EXPECT_EQ(r.attachment->table, std::nullopt);
    }
}

// Shares one reader, and so one connection, among four threads that mix listing with loading.
// Account and folder take keys 1 and 2, the 20 notes 3 to 22.
TEST_F(NoteStoreReaderTest, CallsFromSeveralThreadsRunOneAfterAnother)
{
    {
        Fixture fixture(path());
        const qint64 account = fixture.addAccount(QStringLiteral("iCloud"), QStringLiteral("ACC"));
        const qint64 folder = fixture.addFolder(QStringLiteral("F"), account);
        for (int i = 0; i < 20; ++i)
            fixture.addNote({ .title = QStringLiteral("N%1").arg(i),
                .folder = folder,
                .account = account,
                .body = Fixture::storedBody(body(QStringLiteral("Body %1").arg(i), { run(7) })) });
    }
    NoteStoreReader reader(path());
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                // 3 + i % 20 runs through the keys 3 to 22 and then starts over with 3 to 7 for
                // the last five rounds.
                if (reader.notes(std::nullopt).size() != 20 || reader.document(keyOnly(3 + i % 20)).paragraphs.size() != 1)
                    ++failures;
            }
        });
    }
    // The joins have to come before the check, so that the counts of all 100 rounds are in, and
    // before the reader goes out of scope, as the threads refer to it.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}
