/*
 * Drives LocalNotesStore against a library folder on disk and checks which files it creates,
 * keeps, removes or refuses to touch. Free helpers build SQLite databases with a hot rollback
 * journal and read back bytes and permission bits, while the fixture supplies the library path,
 * sample documents and a sorted folder listing. Tests follow one pattern: arrange files, construct
 * a store, then compare the listing or contents with what was there before. Recovery and sweeping
 * are expected to happen during construction, so leftovers must be in place before the store is
 * built.
 */
#include "NotesKitBridge/LocalNotesStore.h"

#include "NotesKitBridge/NotesLibraryError.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "Platform/Paths.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

using namespace vantle;

namespace {

// Runs several statements from one string; SQLite stops at the first that fails, so true means
// that all of them ran.
bool execAll(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A file that cannot be opened reads as empty, so a journal deleted during a test no longer equals
// its non-empty snapshot.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Leaves at `path` what a process killed in the middle of a write
// transaction leaves: the database as committed before it (`committed` ran
// and committed) and a hot rollback journal. The journal is taken from a
// scratch copy while its transaction has already spilled pages to disk.
bool writeKilledMidTransaction(const QString& path, const char* committed, const char* interrupted)
{
    const QString scratch = path + QStringLiteral(".scratch");
    sqlite3* db = nullptr;
    // The order of this chain matters. The database is copied after `committed` and before BEGIN,
    // so the copy holds none of the interrupted work. A cache of 2 pages cannot hold the
    // 200000-byte blob, about 49 pages of 4096 bytes, so SQLite must write dirty pages out early,
    // and it syncs the journal before doing so. Only then is the journal on disk complete enough
    // to count as hot when copied. The copy must carry the name `path` plus "-journal", or SQLite
    // would not connect it with the database.
    bool ok = sqlite3_open(scratch.toUtf8().constData(), &db) == SQLITE_OK && execAll(db, "PRAGMA journal_mode = DELETE")
        && execAll(db, committed) && QFile::copy(scratch, path) && execAll(db, "PRAGMA cache_size = 2") && execAll(db, "BEGIN")
        && execAll(db, interrupted) && execAll(db, "CREATE TABLE ZSPILL (ZDATA BLOB); INSERT INTO ZSPILL VALUES (zeroblob(200000))")
        && QFile::copy(scratch + QStringLiteral("-journal"), path + QStringLiteral("-journal"));
    // Also reached when an earlier step failed; without an open transaction this just returns an
    // error, which is ignored. The scratch file lies beside `path`, so leaving it behind would
    // show up in the folder listings of the tests.
    execAll(db, "ROLLBACK");
    sqlite3_close(db);
    QFile::remove(scratch);
    if (!ok)
        return false;
    // The journal is hot: a read-only connection cannot get past it.
    sqlite3* reader = nullptr;
    // Rolling back a hot journal needs write access, so this connection can probe the state
    // without repairing it. A writable one would consume the journal and destroy the fixture.
    sqlite3_open_v2(path.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr);
    const bool readable = execAll(reader, "SELECT count(*) FROM sqlite_master");
    sqlite3_close(reader);
    // The result is inverted: a successful read would mean SQLite saw no hot journal, and the
    // setup counts as failed.
    return !readable;
}

// What the first creation of a library left when it was killed: one page
// with no table, and a hot journal of the schema being written.
bool writeHalfCreatedLibrary(const QString& path)
{
    // Setting user_version forces the header page to be written, which gives a database of one
    // page without any table. With nothing committed, the copied file would be empty.
    return writeKilledMidTransaction(path, "PRAGMA user_version = 1",
        "CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER)");
}

// Uses lstat, so a symbolic link reports its own mode and not its target's. Failure yields 0,
// which matches neither 0600 nor 0700 and so fails the permission checks.
unsigned modeOf(const QString& path)
{
    struct stat info {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class LocalNotesLibraryFilesTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so this must stay above `library`, whose
    // initialiser asks Paths for the location.
    test::TemporaryXdg xdg;
    const QString library = Paths::notesLibraryFile();

    void SetUp() override { ASSERT_TRUE(Paths::ensureDirectory(Paths::notesLibraryDir(), 0700)); }

    // Creates a note, reads it back, and says whether both worked.
    static void expectUsable(LocalNotesStore& store)
    {
        // ASSERT_ macros need a void function and leave only this one, so the calling test
        // continues after a failure here.
        ASSERT_TRUE(store.isWritable());
        const QString id = store.createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("after the crash")));
        // A separate reader on the same path checks the stored note instead of trusting what the
        // store reports about itself.
        NoteStoreReader reader(store.path());
        reader.verifySchema();
        const auto notes = reader.notes(std::nullopt);
        ASSERT_EQ(notes.size(), 1);
        EXPECT_EQ(notes[0].id.appleScriptID, id);
        EXPECT_EQ(notes[0].title, QStringLiteral("after the crash"));
    }

    QString imageFile(const QString& name)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = xdg.path(name);
        // EXPECT_ is used because ASSERT_ cannot appear in a function that returns a value. The
        // suffix in `name` selects the image format.
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Builds one body paragraph with two runs, the text "pic" and then the image, which is
    // attached as a pending file for the store to import.
    static NoteDocument documentWithFile(const QString& path)
    {
        NoteAttachment file;
        file.kind = NoteAttachment::Kind::image;
        file.pending = NoteAttachment::Pending::file(QUrl::fromLocalFile(path));
        NoteRun run;
        run.attachment = file;
        return NoteDocument { { NoteParagraph {
            NoteParagraph::Style::body(), 0, false, { NoteRun::plain(QStringLiteral("pic")), run } } } };
    }

    // Lists everything below the library folder as relative paths, hidden entries included, but
    // not the folder itself. Linked directories are listed without being entered. Sorting makes
    // two listings comparable with ==, since the iterator promises no order.
    QStringList entries() const
    {
        QStringList found;
        QDirIterator it(
            Paths::notesLibraryDir(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(Paths::notesLibraryDir()).relativeFilePath(it.next());
        found.sort();
        return found;
    }
};

TEST_F(LocalNotesLibraryFilesTest, AnInterruptedFirstCreationOpensAsANewUsableLibrary)
{
    struct Case {
        const char* name;
        QString leftover; // what the kill left; the library path itself, or a temporary file beside it
    };
    const Case cases[] = {
        { "an unfinished file with a hot journal at the library's path", library },
        { "an interrupted build under a temporary name", library + QStringLiteral(".tmp-0badf00d") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the folder is emptied to keep the first case's library
        // out of the second.
        QDir(Paths::notesLibraryDir()).removeRecursively();
        ASSERT_TRUE(Paths::ensureDirectory(Paths::notesLibraryDir(), 0700));
        ASSERT_TRUE(writeHalfCreatedLibrary(c.leftover));
        ASSERT_EQ(QFileInfo(c.leftover).size(), 4096);
        {
            // The inner scope destroys this store before the folder is listed and the library is
            // opened a second time.
            LocalNotesStore store(library);
            expectUsable(store);
        }
        // Nothing of the interrupted attempt is left, and the library opens again.
        for (const QString& entry : entries())
            EXPECT_TRUE(entry.startsWith(QStringLiteral("NoteStore.sqlite")) && !entry.contains(QStringLiteral(".tmp-"))
                && !entry.endsWith(QStringLiteral("-journal")))
                << qPrintable(entry);
        LocalNotesStore again(library);
        EXPECT_TRUE(again.isWritable());
        // Still exactly one note: reopening neither started a fresh library nor lost the first
        // one.
        EXPECT_EQ(NoteStoreReader(library).notes(std::nullopt).size(), 1);
    }
}

TEST_F(LocalNotesLibraryFilesTest, AForeignLibraryWithAHotJournalIsNeitherRolledBackNorReplaced)
{
    ASSERT_TRUE(writeKilledMidTransaction(library,
        "CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER);"
        "CREATE TABLE Z_METADATA (Z_VERSION INTEGER PRIMARY KEY, Z_UUID VARCHAR(255), Z_PLIST BLOB);"
        "INSERT INTO Z_PRIMARYKEY VALUES (12, 'ICNote', 0, 0), (14, 'ICAccount', 0, 0), (15, 'ICFolder', 0, 0);"
        "INSERT INTO Z_METADATA VALUES (1, 'FOREIGN', NULL);",
        "INSERT INTO Z_METADATA VALUES (2, 'SECOND', NULL)"));
    // Snapshots are taken after the fixture's own probe, so later differences come from opening
    // the store.
    const QByteArray database = contents(library);
    const QByteArray journal = contents(library + QStringLiteral("-journal"));
    const QStringList before = entries();

    // Two outcomes are accepted: a store that opens but is not writable, or an error of kind
    // unavailable. Another exception type would escape and fail the test.
    try {
        LocalNotesStore store(library);
        EXPECT_FALSE(store.isWritable());
    } catch (const NotesLibraryError& error) {
        EXPECT_EQ(error.kind(), NotesKitError::Kind::unavailable);
    }
    // A rollback would remove the journal, a replacement would change the database bytes, and a
    // stray temporary file would change the listing.
    EXPECT_EQ(contents(library), database);
    EXPECT_EQ(contents(library + QStringLiteral("-journal")), journal);
    EXPECT_EQ(entries(), before);
}

TEST_F(LocalNotesLibraryFilesTest, EveryFolderIsPrivateAndEveryFileOwnerOnly)
{
    // With umask 022 new files would default to 0644 and folders to 0755, and the source image is
    // 0644 too. Private modes therefore have to come from the store. The mask is process-wide, so
    // it is restored once the listing is taken.
    const mode_t previous = ::umask(022);
    const QString source = imageFile(QStringLiteral("shared.png"));
    ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        LocalNotesStore store(library);
        (void)store.createNote(std::nullopt, documentWithFile(source));
        const QStringList all = entries();
        ::umask(previous);
        // These three checks keep the loop below from passing without having met a write-ahead
        // log, an imported image and a preview. The store is still open here because SQLite
        // normally deletes the log when the last connection closes.
        EXPECT_TRUE(all.contains(QStringLiteral("NoteStore.sqlite-wal")));
        EXPECT_TRUE(std::any_of(all.cbegin(), all.cend(), [](const QString& e) { return e.endsWith(QStringLiteral("/shared.png")); }));
        EXPECT_TRUE(std::any_of(all.cbegin(), all.cend(), [](const QString& e) { return e.contains(QStringLiteral("/Previews/")); }));
        for (const QString& entry : all) {
            const QString path = QDir(Paths::notesLibraryDir()).filePath(entry);
            EXPECT_EQ(modeOf(path), QFileInfo(path).isDir() ? 0700u : 0600u) << qPrintable(entry);
        }
    }
    EXPECT_EQ(modeOf(Paths::notesLibraryDir()), 0700u);
}

TEST_F(LocalNotesLibraryFilesTest, OpeningSweepsOnlyOurOwnUnreferencedLeftovers)
{
    QString account;
    {
        LocalNotesStore store(library);
        (void)store.createNote(std::nullopt, documentWithFile(imageFile(QStringLiteral("kept.png"))));
        account = QDir(Paths::notesLibraryDir() + QStringLiteral("/Accounts")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    }
    // value(0) gives an empty string when there is no account folder, and the paths below would
    // then point at the wrong place.
    ASSERT_FALSE(account.isEmpty());
    const QDir root(Paths::notesLibraryDir());
    const QString media = QStringLiteral("Accounts/%1/Media/").arg(account);
    const QString previews = QStringLiteral("Accounts/%1/Previews/").arg(account);
    // Taken after the first store is gone and before any decoy is written, so it holds just what
    // that store left on disk.
    const QStringList referenced = entries();

    const QString orphan = QStringLiteral("0F0F0F0F-1111-2222-3333-444455556666");
    const QStringList swept {
        media + orphan,
        media + orphan + QStringLiteral("/photo.jpg"),
        previews + orphan + QStringLiteral("-1-40x20-0.png"),
        QStringLiteral("NoteStore.sqlite.tmp-0000beef"),
        QStringLiteral("NoteStore.sqlite.tmp-0000beef-journal"),
    };
    const QString outside = xdg.path(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    // Near misses of the swept names, such as the same identifier in lower case, "-large" in place
    // of "-1-40x20-0", or a temporary suffix that is not hexadecimal. They pin down how narrow the
    // match has to be.
    const QStringList foreign {
        media + QStringLiteral("notes-backup/photo.jpg"),
        media + orphan.toLower() + QStringLiteral("/photo.jpg"),
        previews + QStringLiteral("readme.txt"),
        previews + orphan + QStringLiteral("-large.png"),
        QStringLiteral("NoteStore.sqlite.tmp-notours"),
        QStringLiteral("other.sqlite.tmp-0000beef"),
    };
    for (const QString& file : QStringList(swept) + foreign) {
        // This entry is a directory, created by mkpath for the photo.jpg inside it. Writing a file
        // at this path would block that.
        if (file == media + orphan)
            continue;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root.filePath(file)).path()));
        QFile out(root.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    // The link's name has the same form as the orphan folder's, but it leads outside the library.
    // A sweep that deleted through it would take `precious` along; whether the link itself
    // survives is not checked.
    ASSERT_TRUE(QFile::link(outside, root.filePath(media + QStringLiteral("AAAAAAAA-1111-2222-3333-444455556666"))));
    QFile precious(outside + QStringLiteral("/precious"));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.close();
    // A temporary file someone still holds is theirs, however it is named.
    const QString held = root.filePath(QStringLiteral("NoteStore.sqlite.tmp-0000cafe"));
    // flock locks belong to the open file description, so this descriptor conflicts with another
    // open of the file even within one process. It must stay open until the store has been
    // constructed. The name differs from the swept "0000beef" file only in its digits, so the lock
    // is what decides.
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    LocalNotesStore reopened(library);
    ::close(holder);
    const QStringList after = entries();
    for (const QString& entry : referenced)
        EXPECT_TRUE(after.contains(entry)) << "referenced: " << qPrintable(entry);
    for (const QString& entry : swept)
        EXPECT_FALSE(after.contains(entry)) << "left over: " << qPrintable(entry);
    for (const QString& entry : foreign)
        EXPECT_TRUE(after.contains(entry)) << "not ours: " << qPrintable(entry);
    EXPECT_TRUE(after.contains(QStringLiteral("NoteStore.sqlite.tmp-0000cafe")));
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious")));
    // The surviving note must still have its thumbnail. Without any note, value(0) yields a
    // default-constructed one.
    EXPECT_TRUE(NoteStoreReader(library).notes(std::nullopt).value(0).thumbnailURL.has_value());
}

} // namespace
