/*
 * Runs the live notes provider against a notes library in a temporary folder and a scripting host
 * whose "Notes" backend works on the same library. Feature switches, a missing database path and
 * replaced script handlers steer each test into one of the provider's ways of working: native
 * reads and writes, script writes, or a limited snapshot taken from the "listAll" handler. The
 * tests then compare what the provider returns with what the library holds, check which
 * ProviderError a failure becomes, and count the signals waiting in change streams. Backends and
 * switches are set up before the calls that depend on them.
 */
#include "Providers/LiveNotesProvider.h"

#include "../NotesKitBridge/ForeignLibraryFixture.h"

#include "AppleScriptBridge/AppleScriptError.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesKitError.h"
#include "NotesKitBridge/NotesScriptBackend.h"
#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptCall.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptHost.h"
#include "Providers/FeatureSwitches.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

using namespace vantle;

namespace {

NotesObjectID id(const QString& text)
{
    return NotesObjectID { text, std::nullopt, std::nullopt };
}

NoteParagraph paragraph(NoteParagraph::Style style, const QString& text)
{
    return NoteParagraph { style, 0, false, { NoteRun::plain(text) } };
}

// Awaits the task and returns the kind of the ProviderError it threw; an exception of another type
// passes through to the test. If nothing is thrown, ADD_FAILURE has already failed the test, so
// the returned `underlying` cannot make a comparison with that kind pass unnoticed.
ProviderError::Kind failureOf(QCoro::Task<void> task)
{
    try {
        test::await(std::move(task));
    } catch (const ProviderError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no ProviderError";
    return ProviderError::Kind::underlying;
}

// Like failureOf, but for tasks with a result, which is thrown away, and it hands back the whole
// error so that a test can look beyond the kind.
template<class T> ProviderError failure(QCoro::Task<T> task)
{
    try {
        test::await(std::move(task));
    } catch (const ProviderError& error) {
        return error;
    }
    ADD_FAILURE() << "no ProviderError";
    return ProviderError::underlying({});
}

// A "Notes" backend whose "listAll" answers what the test sets and counts
// its calls; every other handler is the library's own.
struct FakeListing {
    // Guards `answer`, which a test replaces while the handler may be reading it for a script
    // call. `calls` is atomic and needs no lock.
    std::mutex mutex;
    QVariant answer;
    std::atomic<int> calls { 0 };

    void set(QVariant value)
    {
        std::lock_guard lock(mutex);
        answer = std::move(value);
    }
};

class LiveNotesProviderTest : public ::testing::Test
{
protected:
    // Declared first so that it exists before the next member's initializer asks Paths for the
    // library file, and so that it is destroyed after the store and the host that use it.
    test::TemporaryXdg xdg;
    std::shared_ptr<LocalNotesStore> store = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    ScriptHost host;
    // Providers are built on this one object, so a test can flip a switch before making a provider
    // or while one is in use.
    FeatureSwitches switches { {} };
    // Time stands still unless a test calls advance, which makes the age of the limited snapshot
    // exact.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()));

    void SetUp() override { NotesScriptBackend::registerWith(host, store); }

    // The path the provider reads and the store behind the script backend are separate options.
    // Passing missingStore() takes the database away from the provider while scripts still answer
    // from the real library.
    std::unique_ptr<LiveNotesProvider> provider(QString storePath = Paths::notesLibraryFile())
    {
        return std::make_unique<LiveNotesProvider>(LiveNotesProvider::Options { storePath, store, &host, nullptr, clock }, switches);
    }

    // Nothing creates this path, so a provider given it finds no database and has to fall back on
    // limited reads.
    QString missingStore() const { return xdg.path("absent/NoteStore.sqlite"); }

    // The library's backend with `name` replaced.
    void replaceHandler(const QString& name, ScriptBackend::Handler handler)
    {
        // Works on a copy of a newly made backend, then registers it in place of the one from
        // SetUp. Because it starts from a new backend each time, a second call does not keep the
        // handler replaced by the first.
        auto backend = std::make_shared<ScriptBackend>(*NotesScriptBackend::make(store));
        backend->addHandler(name, std::move(handler));
        host.registerBackend(backend);
    }

    std::shared_ptr<FakeListing> fakeListing()
    {
        auto listing = std::make_shared<FakeListing>();
        // The handler holds its own shared_ptr, so the listing lives as long as the host keeps the
        // backend, even if the test lets go of its copy. The call is counted before the answer is
        // read.
        replaceHandler(QStringLiteral("listAll"), [listing](const QVariantList&, ScriptCall&) {
            ++listing->calls;
            std::lock_guard lock(listing->mutex);
            return listing->answer;
        });
        return listing;
    }

    QString account() { return store->defaultAccount().appleScriptID; }
};

// One "listAll" note row of eight fields. The title is the identifier in capitals, so "long" is
// listed as "LONG" and a test can tell the two fields apart. The creation time is fixed at 86400
// seconds, one day, and `locked` is sent as 0 or 1.
QVariant noteRow(const QString& identifier, const QString& folder, qint32 modified, const QString& body, qint32 locked = 0)
{
    return QVariantList { identifier, identifier.toUpper(), folder, QStringLiteral("acc"), qint32(86400), modified, body, locked };
}

QVariant listing(const QVariantList& folders, const QVariantList& notes)
{
    // The second account row has one field instead of two. It is there to be dropped: the snapshot
    // test expects "Local" as the only account.
    const QVariantList accounts { QVariantList { QStringLiteral("acc"), QStringLiteral("Local") },
        QVariantList { QStringLiteral("short") } };
    return QVariantList { QVariant(accounts), QVariant(folders), QVariant(notes) };
}

} // namespace

TEST_F(LiveNotesProviderTest, FullAccessReadsAndWritesTheLibraryNatively)
{
    auto notes = provider();
    EXPECT_EQ(test::await(notes->accessMode()), NotesAccessMode::full());

    const NoteDocument document { {
        paragraph(NoteParagraph::Style::title(), QStringLiteral("Trip")),
        paragraph(NoteParagraph::Style::checklist(false), QStringLiteral("tickets")),
    } };
    const NotesObjectID note = test::await(notes->createNote(NoteDraft { document, std::nullopt }));
    const NoteContent read = test::await(notes->content(note));
    // The source matters as much as the text: noteStore shows that the body was read from the
    // database and not through a script.
    EXPECT_EQ(read, (NoteContent { document, false, NoteContent::Source::noteStore }));
    const QList<NoteSummary> all = test::await(notes->notes(std::nullopt));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].id, note);
    EXPECT_EQ(all[0].title, QStringLiteral("Trip"));
    EXPECT_EQ(all[0].folderID, store->defaultFolder());

    // A checklist body is replaced natively; an append adds one plain paragraph.
    NoteDocument replaced = document;
    replaced.paragraphs.append(paragraph(NoteParagraph::Style::checklist(true), QStringLiteral("passport")));
    test::await(notes->replaceBody(note, replaced));
    EXPECT_EQ(test::await(notes->content(note)).document, replaced);
    test::await(notes->appendText(note, QStringLiteral("two\nlines")));
    // The line break inside the appended text stays in that one paragraph, but noteText prints it
    // like a paragraph end, so the single append shows up as two lines.
    EXPECT_EQ(store->noteText(note.appleScriptID), QStringLiteral("Trip\ntickets\npassport\ntwo\nlines\n"));

    const NoteFolder work = test::await(notes->createFolder(QStringLiteral("Work"), id(account())));
    EXPECT_EQ(work.name, QStringLiteral("Work"));
    EXPECT_EQ(work.accountID, id(account()));
    EXPECT_TRUE(test::await(notes->folders()).contains(work));
    test::await(notes->moveNote(note, work.id));
    EXPECT_EQ(test::await(notes->notes(work.id)).size(), 1);
    test::await(notes->setPinned(note, true));
    EXPECT_TRUE(test::await(notes->notes(work.id))[0].isPinned);

    // Showing a note returns nothing to check, so the spy watches the store for the request. It is
    // attached before the call because it records only signals sent after its creation.
    QSignalSpy shown(store.get(), &LocalNotesStore::showRequested);
    test::await(notes->showInNotes(note));
    EXPECT_EQ(shown.count(), 1);

    test::await(notes->deleteNote(note));
    EXPECT_TRUE(test::await(notes->notes(work.id)).isEmpty());
    ASSERT_EQ(test::await(notes->notes(std::nullopt)).size(), 1) << "kept in Recently Deleted";
}

TEST_F(LiveNotesProviderTest, WithNativeWritesOffTheScriptWayWritesSimpleBodiesOnly)
{
    // Only native writes are off. The database can still be read, so the provider can create,
    // append and read back plain text while the writes go through the script backend.
    switches.setSwitchedOff({ FeatureSwitch::notesNativeWrites });
    auto notes = provider();
    const NoteDocument plain = NoteDocument::fromPlainText(QStringLiteral("Shopping\nmilk"));
    const NotesObjectID note = test::await(notes->createNote(NoteDraft { plain, std::nullopt }));
    EXPECT_EQ(test::await(notes->content(note)).document, plain);
    EXPECT_EQ(test::await(notes->notes(store->defaultFolder())).size(), 1) << "the default folder when the draft has none";

    test::await(notes->appendText(note, QStringLiteral("eggs")));
    EXPECT_EQ(store->noteText(note.appleScriptID), QStringLiteral("Shopping\nmilk\neggs\n"));

    const NoteDocument checklist { { paragraph(NoteParagraph::Style::checklist(false), QStringLiteral("milk")) } };
    // The same checklist is refused with two different kinds: notEditable when it would replace
    // the body of an existing note, invalidDraft when it comes as a new note.
    EXPECT_EQ(failureOf(notes->replaceBody(note, checklist)), ProviderError::Kind::notEditable);
    EXPECT_EQ(failure(notes->createNote(NoteDraft { checklist, std::nullopt })).kind(), ProviderError::Kind::invalidDraft);
    EXPECT_EQ(test::await(notes->notes(std::nullopt)).size(), 1) << "a refused draft makes no note";
    EXPECT_EQ(failureOf(notes->setPinned(note, true)), ProviderError::Kind::notAuthorized) << "pinning has no script way";
    // The identifier carries this store's own UUID, so it is well formed and belongs to this
    // library; only the note number matches nothing.
    EXPECT_EQ(failureOf(notes->deleteNote(id(QStringLiteral("x-coredata://%1/ICNote/p999").arg(store->storeUUID())))),
        ProviderError::Kind::notFound);
}

// The other writer changes the note just before the script's write begins:
// the text the edit was planned against is compared inside the write.
TEST_F(LiveNotesProviderTest, AChangeBeforeTheScriptWriteIsAConflict)
{
    const struct {
        const char* name;
        std::function<QCoro::Task<void>(LiveNotesProvider&, const NotesObjectID&)> write;
    } cases[] = {
        { "appendText", [](LiveNotesProvider& p, const NotesObjectID& n) { return p.appendText(n, QStringLiteral("mine")); } },
        { "replaceBody",
            [](LiveNotesProvider& p, const NotesObjectID& n) {
                return p.replaceBody(n, NoteDocument::fromPlainText(QStringLiteral("Mine\nonly")));
            } },
    };
    // Both writes must take the script way, since the conflict is staged inside the "setBody"
    // handler. appendText arrives there too, because a script append sends the whole new body.
    switches.setSwitchedOff({ FeatureSwitch::notesNativeWrites });
    // A second, unmodified backend over the same store. The replaced handler passes the call on to
    // it, so the real comparison and write still run after the interference.
    auto inner = NotesScriptBackend::make(store);
    std::atomic<bool> interfere { true };
    replaceHandler(QStringLiteral("setBody"), [&](const QVariantList& arguments, ScriptCall& call) {
        // The order is what makes the conflict. The provider has already planned its edit against
        // "Base"; the note becomes "Theirs" here, and the real handler then finds a text other
        // than the one planned against.
        if (interfere)
            store->replaceBody(arguments.at(0).toString(), NoteDocument::fromPlainText(QStringLiteral("Theirs")));
        return inner->invoke(QStringLiteral("setBody"), arguments, call);
    });
    auto notes = provider();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set again for each case, because the second half of the loop body leaves it
        // false. Each case also gets a note of its own, so the text left by one write cannot
        // affect the next.
        interfere = true;
        const QString note = store->createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("Base")));
        auto stream = notes->changes();
        EXPECT_EQ(failureOf(c.write(*notes, id(note))), ProviderError::Kind::conflict);
        EXPECT_EQ(store->noteText(note), QStringLiteral("Theirs\n")) << "their change is kept";
        EXPECT_EQ(stream.pendingCount(), 0) << "a failed write announces nothing";

        // Planned against the current text, the same write goes through.
        interfere = false;
        test::await(c.write(*notes, id(note)));
        // The two writes leave different texts, so the shared check only asks that "Theirs" is no
        // longer the whole note.
        EXPECT_NE(store->noteText(note), QStringLiteral("Theirs\n"));
    }
}

TEST_F(LiveNotesProviderTest, FailedNativeCallsMapToProviderErrors)
{
    auto notes = provider();
    NoteRun missingFile;
    // The attachment names a file in the temporary folder that is not there, so the draft itself
    // can be built and the failure comes only when the body is written.
    missingFile.attachment = NoteAttachment { NoteAttachment::Kind::file, QStringLiteral("public.data"), std::nullopt, std::nullopt,
        NoteAttachment::Pending::file(QUrl::fromLocalFile(xdg.path("gone.pdf"))), std::nullopt, std::nullopt, std::nullopt };
    const NoteDocument withAttachment { { paragraph(NoteParagraph::Style::title(), QStringLiteral("Scan")),
        NoteParagraph { NoteParagraph::Style::body(), 0, false, { missingFile } } } };
    EXPECT_EQ(failure(notes->createNote(NoteDraft { withAttachment, std::nullopt })).kind(), ProviderError::Kind::underlying);
    EXPECT_TRUE(test::await(notes->notes(std::nullopt)).isEmpty()) << "a body that failed leaves no empty note";

    const NotesObjectID missing = id(QStringLiteral("x-coredata://%1/ICNote/p999").arg(store->storeUUID()));
    EXPECT_EQ(failureOf(notes->setPinned(missing, true)), ProviderError::Kind::notFound);
    EXPECT_EQ(failureOf(notes->replaceBody(missing, NoteDocument {})), ProviderError::Kind::notFound);
    const QString other = QStringLiteral("x-coredata://%1/ICFolder/p999").arg(store->storeUUID());
    EXPECT_EQ(failure(notes->createNote(NoteDraft { NoteDocument {}, id(other) })).kind(), ProviderError::Kind::notFound);

    // Pairs each native error with the provider error it must become. The reason text is expected
    // to survive only for `failed`; the texts given to `unavailable` and `notEditable` have no
    // place in the expected value.
    const struct {
        NotesKitError error;
        ProviderError expected;
    } native[] = {
        { NotesKitError::unavailable(QStringLiteral("no framework")), ProviderError::notAuthorized() },
        { NotesKitError::notEditable(QStringLiteral("shared")), ProviderError::notEditable() },
        { NotesKitError::failed(QStringLiteral("disk full")), ProviderError::underlying(QStringLiteral("disk full")) },
        { NotesKitError::notFound(), ProviderError::notFound() },
        { NotesKitError::locked(), ProviderError::locked() },
        { NotesKitError::conflict(), ProviderError::conflict() },
    };
    for (const auto& c : native)
        EXPECT_EQ(LiveNotesProvider::mapped(c.error), c.expected) << c.error.message().toStdString();

    // For execution errors the code decides: -1728 becomes notFound and noteChangedError becomes
    // conflict, while -10003, which has no kind of its own, becomes underlying with its message. A
    // compile error also keeps its message, behind a prefix.
    const struct {
        AppleScriptError error;
        ProviderError expected;
    } script[] = {
        { AppleScriptError::compile(QStringLiteral("bad")), ProviderError::underlying(QStringLiteral("script compile error: bad")) },
        { AppleScriptError::execution(-1728, QStringLiteral("no note")), ProviderError::notFound() },
        { AppleScriptError::execution(NotesScriptBackend::noteChangedError, QStringLiteral("changed")), ProviderError::conflict() },
        { AppleScriptError::execution(-10003, QStringLiteral("read-only")), ProviderError::underlying(QStringLiteral("read-only")) },
        { AppleScriptError::timeout(), ProviderError::timedOut() },
        { AppleScriptError::notPermitted(), ProviderError::notAuthorized() },
        { AppleScriptError::appNotRunning(), ProviderError::underlying(QStringLiteral("Notes is not running")) },
    };
    for (const auto& c : script)
        EXPECT_EQ(LiveNotesProvider::mapped(c.error), c.expected) << c.error.errorDescription().toStdString();
}

TEST_F(LiveNotesProviderTest, AccessModeNamesWhyReadsAreLimited)
{
    using Reason = NotesAccessMode::LimitedReason;
    store->createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("Hello\nworld")));
    // Makes the "ping" handler throw notPermitted. The access mode then has to be `unavailable`,
    // whereas a backend that is merely absent leaves it `limited`.
    const auto refuse = [this] {
        replaceHandler(
            QStringLiteral("ping"), [](const QVariantList&, ScriptCall&) -> QVariant { throw ScriptError(ScriptError::notPermitted); });
    };
    // The flags choose the database path and the read switch, and `setUp` changes the host. An
    // empty `setUp` is skipped in the loop, because calling an empty std::function would throw.
    const struct {
        const char* name;
        bool missingDatabase;
        bool readsOff;
        std::function<void()> setUp;
        NotesAccessMode expected;
    } cases[] = {
        { "database readable", false, false, {}, NotesAccessMode::full() },
        { "no database", true, false, {}, NotesAccessMode::limited(Reason::noFullDiskAccess) },
        // A remote switch that is off is not a schema the reader refused.
        { "reads switched off", false, true, {}, NotesAccessMode::limited(Reason::switchedOff) },
        { "automation refused", true, false, refuse, NotesAccessMode::unavailable(LiveNotesProvider::kAutomationMessage) },
        { "notes not running", true, false, [this] { host.unregisterBackend(QStringLiteral("Notes")); },
            NotesAccessMode::limited(Reason::noFullDiskAccess) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous row did to the host, such as a refused ping or an unregistered
        // backend. It must come before the row's own setUp, and the provider is made only after
        // both.
        NotesScriptBackend::registerWith(host, store);
        switches.setSwitchedOff(c.readsOff ? QSet { FeatureSwitch::notesStoreReads } : QSet<FeatureSwitch> {});
        if (c.setUp)
            c.setUp();
        auto notes = provider(c.missingDatabase ? missingStore() : Paths::notesLibraryFile());
        EXPECT_EQ(test::await(notes->accessMode()), c.expected);
    }

    // Switched off, reads come from the snapshot even though the database opens;
    // switched on again, the same provider reads the database.
    NotesScriptBackend::registerWith(host, store);
    switches.setSwitchedOff({ FeatureSwitch::notesStoreReads });
    auto notes = provider();
    const QList<NoteSummary> listed = test::await(notes->notes(std::nullopt));
    ASSERT_EQ(listed.size(), 1);
    // The two content checks read the same note through the same provider. Only the switch changes
    // between them, and the source goes from appleScript to noteStore.
    EXPECT_EQ(test::await(notes->content(listed[0].id)).source, NoteContent::Source::appleScript);
    EXPECT_EQ(failureOf(notes->replaceBody(listed[0].id, NoteDocument {})), ProviderError::Kind::notEditable);
    switches.setSwitchedOff({});
    EXPECT_EQ(test::await(notes->content(listed[0].id)).source, NoteContent::Source::noteStore);

    // With Notes not running the snapshot stays as it was, without an error.
    host.unregisterBackend(QStringLiteral("Notes"));
    // A new provider starts with an empty snapshot. With neither a database nor a script backend
    // to fill it, the account list stays empty and the call still returns normally.
    auto closed = provider(missingStore());
    EXPECT_TRUE(test::await(closed->accounts()).isEmpty());
}

// A copy of a library we did not make, in a shape the reader does not know.
TEST_F(LiveNotesProviderTest, AForeignLibraryIsReadLimitedAndNeverWritten)
{
    const QString path = xdg.path("foreign/NoteStore.sqlite");
    // The parent folder has to exist before the library file can be written into it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(test::writeUnknownShapeLibrary(path));
    auto foreign = std::make_shared<LocalNotesStore>(path);
    ASSERT_FALSE(foreign->isWritable());
    // Puts the foreign store behind the scripts as well, replacing the library from SetUp.
    // Otherwise the createNote below could succeed by way of the fixture's writable library.
    NotesScriptBackend::registerWith(host, foreign);
    LiveNotesProvider notes(LiveNotesProvider::Options { path, foreign, &host, nullptr, clock }, switches);

    EXPECT_EQ(test::await(notes.accessMode()), NotesAccessMode::limited(NotesAccessMode::LimitedReason::schemaMismatch));
    EXPECT_EQ(failureOf(notes.setPinned(id(QStringLiteral("x-coredata://X/ICNote/p1")), true)), ProviderError::Kind::notAuthorized)
        << "no native client over a foreign library";
    auto stream = notes.changes();
    EXPECT_EQ(failure(notes.createNote(NoteDraft { NoteDocument::fromPlainText(QStringLiteral("New")), std::nullopt })).kind(),
        ProviderError::Kind::underlying);
    // The stream was opened before the refused createNote, so a signal sent for that attempt would
    // be waiting here.
    EXPECT_EQ(stream.pendingCount(), 0);
}

TEST_F(LiveNotesProviderTest, TheLimitedSnapshotComesFromListAll)
{
    auto listed = fakeListing();
    const QString longBody = QString(250, u'x');
    // Mixes good rows with rows that must be dropped one by one without failing the whole answer.
    // Folder "f2" has a number for its name, note "seven" has seven fields instead of eight, and
    // note "typed" gives its creation time as text. That leaves one folder and three of the five
    // notes.
    listed->set(listing({ QVariantList { QStringLiteral("f1"), QStringLiteral("Notes"), QStringLiteral("acc") },
                            QVariantList { QStringLiteral("f2"), qint32(5), QStringLiteral("acc") } },
        {
            noteRow(QStringLiteral("long"), QStringLiteral("f1"), 172800, longBody),
            noteRow(QStringLiteral("secret"), QStringLiteral("f1"), 0, QString(), 1),
            noteRow(QStringLiteral("loose"), QString(), 0, QStringLiteral("Loose\nend")),
            QVariantList { QStringLiteral("seven"), QStringLiteral("S"), QStringLiteral("f1"), QStringLiteral("acc"), 0, 0, QString() },
            QVariantList { QStringLiteral("typed"), QStringLiteral("T"), QStringLiteral("f1"), QStringLiteral("acc"), QStringLiteral("0"),
                0, QString(), 0 },
        }));
    auto notes = provider(missingStore());

    EXPECT_EQ(test::await(notes->accounts()), (QList { NoteAccount { id(QStringLiteral("acc")), QStringLiteral("Local") } }));
    EXPECT_EQ(test::await(notes->folders()),
        (QList { NoteFolder {
            id(QStringLiteral("f1")), QStringLiteral("Notes"), id(QStringLiteral("acc")), std::nullopt, NoteFolder::Kind::regular } }));
    EXPECT_EQ(test::await(notes->notes(std::nullopt)).size(), 3);
    const QList<NoteSummary> inFolder = test::await(notes->notes(id(QStringLiteral("f1"))));
    EXPECT_EQ(inFolder.size(), 2) << "the note without a folder is in no folder";

    const QList<NoteSummary> all = test::await(notes->notes(std::nullopt));
    // Dereferences the result without checking for the end, so it may only be asked for
    // identifiers known to be in `all`.
    const auto find
        = [&](const QString& key) { return *std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.id == id(key); }); };
    const NoteSummary longNote = find(QStringLiteral("long"));
    EXPECT_EQ(longNote.title, QStringLiteral("LONG"));
    // The body has 250 characters and the snippet is cut to the first 200; the content check below
    // shows that the full body is kept.
    EXPECT_EQ(longNote.snippet, QString(200, u'x'));
    EXPECT_EQ(longNote.creationDate, QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::LocalTime));
    // Times arrive as seconds of local wall-clock time counted from 1 January 1970. 172800 is two
    // days of 86400 seconds, so it gives 3 January at 00:00 local time, whatever the time zone of
    // the machine.
    EXPECT_EQ(longNote.modificationDate, QDateTime(QDate(1970, 1, 3), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(test::await(notes->content(id(QStringLiteral("long")))),
        (NoteContent { NoteDocument::fromPlainText(longBody), false, NoteContent::Source::appleScript }));
    const NoteSummary secret = find(QStringLiteral("secret"));
    EXPECT_TRUE(secret.isLocked);
    EXPECT_TRUE(secret.snippet.isEmpty());
    // A locked note is in the snapshot but its body is refused, while the dropped row "seven" is
    // unknown and gives notFound.
    EXPECT_EQ(failure(notes->content(id(QStringLiteral("secret")))).kind(), ProviderError::Kind::locked);
    EXPECT_EQ(failure(notes->content(id(QStringLiteral("seven")))).kind(), ProviderError::Kind::notFound);
    EXPECT_EQ(test::await(notes->content(id(QStringLiteral("loose")))).document.paragraphs.size(), 2);

    // Unforced reads ask Notes once per 300 seconds.
    EXPECT_EQ(listed->calls, 1);
    // The clock counts milliseconds. After 10 seconds the snapshot is still used; another 290 make
    // exactly 300 seconds, and at that age it already counts as old, so the next read asks again.
    clock->advance(10'000);
    (void)test::await(notes->accounts());
    EXPECT_EQ(listed->calls, 1);
    clock->advance(290'000);
    (void)test::await(notes->accounts());
    EXPECT_EQ(listed->calls, 2);

    // A refresh signals only when identifiers or modification dates changed.
    auto stream = notes->changes();
    // `true` forces a refresh whatever the age of the snapshot, so the third call comes although
    // no time has passed. The answer is the same as before and nothing is signalled.
    test::await(notes->refreshLimitedIfNeeded(true));
    EXPECT_EQ(listed->calls, 3);
    EXPECT_EQ(stream.pendingCount(), 0);
    // The rows that were dropped earlier are left out here. They were not part of the snapshot, so
    // the folder's name is the only difference, and it reaches folders() without a signal.
    listed->set(listing(QVariantList { QVariant(QVariantList { QStringLiteral("f1"), QStringLiteral("Renamed"), QStringLiteral("acc") }) },
        { noteRow(QStringLiteral("long"), QStringLiteral("f1"), 172800, longBody),
            noteRow(QStringLiteral("secret"), QStringLiteral("f1"), 0, QString(), 1),
            noteRow(QStringLiteral("loose"), QString(), 0, QStringLiteral("Loose\nend")) }));
    test::await(notes->refreshLimitedIfNeeded(true));
    EXPECT_EQ(stream.pendingCount(), 0) << "a renamed folder alone";
    const QList<NoteFolder> renamed = test::await(notes->folders());
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_EQ(renamed[0].name, QStringLiteral("Renamed"));
    // The modification time of "long" moves from 172800 to 172801 and two notes disappear. However
    // many notes differ, one refresh adds one signal.
    listed->set(listing(QVariantList { QVariant(QVariantList { QStringLiteral("f1"), QStringLiteral("Renamed"), QStringLiteral("acc") }) },
        QVariantList { noteRow(QStringLiteral("long"), QStringLiteral("f1"), 172801, longBody) }));
    test::await(notes->refreshLimitedIfNeeded(true));
    EXPECT_EQ(stream.pendingCount(), 1);

    // A malformed answer fails and leaves the snapshot as it was.
    listed->set(QVariantList { QVariantList {}, QVariantList {} });
    EXPECT_EQ(failureOf(notes->refreshLimitedIfNeeded(true)), ProviderError::Kind::underlying);
    EXPECT_EQ(test::await(notes->notes(std::nullopt)).size(), 1);
    // Being listed in the snapshot does not make a note writable: with no database to read, the
    // append is refused.
    EXPECT_EQ(failureOf(notes->appendText(id(QStringLiteral("long")), QStringLiteral("more"))), ProviderError::Kind::notEditable);
}

// The refresh timer's refresh runs on its own; a provider that goes while it
// waits for Notes must not be touched when the answer comes (ASan sees it).
TEST_F(LiveNotesProviderTest, ARefreshAnsweredAfterTheProviderWentTouchesNothing)
{
    // Both flags are shared between the test and the handler, which waits on another thread; on
    // the test's own thread its loop would keep the test from ever setting `answer`.
    std::atomic<bool> asked { false };
    std::atomic<bool> answer { false };
    replaceHandler(QStringLiteral("listAll"), [&](const QVariantList&, ScriptCall&) {
        asked = true;
        while (!answer)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return listing({ QVariantList { QStringLiteral("f1"), QStringLiteral("Notes"), QStringLiteral("acc") } },
            { noteRow(QStringLiteral("n"), QStringLiteral("f1"), 0, QStringLiteral("body")) });
    });
    auto notes = provider(missingStore());
    QCoro::Task<void> refresh = notes->refreshLimitedIfNeeded(true);
    // Waits until the handler has been entered, so the refresh is truly in progress when the
    // provider is destroyed. Only then is the answer released; any other order would miss the case
    // under test.
    ASSERT_TRUE(test::spinUntil([&] { return asked.load(); }, 5000));
    notes.reset();
    answer = true;
    // The test holds the task itself, so it outlives the provider and must still finish.
    EXPECT_TRUE(test::spinUntil([&] { return refresh.isReady(); }, 5000)) << "the refresh never finished";
}

TEST_F(LiveNotesProviderTest, ChangesAreSignalledAfterEverySuccessfulChange)
{
    auto notes = provider();
    const QString note = store->createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("Note")));
    // Two streams from one provider, to show that a change is delivered to both and not used up by
    // the first.
    auto first = notes->changes();
    auto second = notes->changes();

    test::await(notes->showInNotes(id(note)));
    EXPECT_EQ(first.pendingCount(), 0) << "showing changes nothing";
    // The note exists and only the target folder does not, so this is a change that was tried and
    // failed, and it must not signal.
    EXPECT_EQ(failureOf(notes->moveNote(id(note), id(QStringLiteral("x-coredata://%1/ICFolder/p999").arg(store->storeUUID())))),
        ProviderError::Kind::notFound);
    EXPECT_EQ(first.pendingCount(), 0);

    test::await(notes->appendText(id(note), QStringLiteral("more")));
    EXPECT_EQ(first.pendingCount(), 1);
    EXPECT_EQ(second.pendingCount(), 1);

    // The library's own commit reaches subscribers through the folder watcher too.
    store->replaceBody(note, NoteDocument::fromPlainText(QStringLiteral("Elsewhere")));
    // Polls because the watcher reports some time after the commit. The append above already left
    // one signal, so a second one shows that the outside change arrived; more than two are
    // accepted too.
    EXPECT_TRUE(test::spinUntil([&] { return first.pendingCount() >= 2; }));
}
