/*
 * Calls the script handlers by name, with variant lists as arguments, the way a script would, and
 * compares their results with the LocalNotesStore behind them. The fixture's store is shared by
 * the backend and the test, so what a handler writes can be checked directly on the store, through
 * NoteStoreReader or through listAll. Failures surface as ScriptError numbers. The remaining tests
 * compile the notes script against a registered backend and check the conversion of dates to
 * seconds.
 */
#include "NotesKitBridge/NotesScriptBackend.h"

#include "AppleScriptBridge/ProviderScripts.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptCall.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptHost.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

class NotesScriptBackendTest : public ::testing::Test
{
protected:
    // Must stay the first member: members are built in declaration order and destroyed in reverse,
    // so it is in place before the store's path is worked out and goes away after the store and
    // backend.
    test::TemporaryXdg xdg;
    std::shared_ptr<LocalNotesStore> store = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    std::shared_ptr<ScriptBackend> backend = NotesScriptBackend::make(store);

    // Each invocation gets a fresh ScriptCall, and a ScriptError passes through to the test.
    QVariant call(const QString& name, const QVariantList& arguments = {})
    {
        ScriptCall scriptCall;
        return backend->invoke(name, arguments, scriptCall);
    }

    // Returns 0 when the handler succeeds, so an expected failure must be compared with a nonzero
    // number. Only ScriptError is caught; an exception of another type escapes and fails the test.
    int errorNumber(const QString& name, const QVariantList& arguments)
    {
        try {
            call(name, arguments);
        } catch (const ScriptError& error) {
            return error.number();
        }
        return 0;
    }
};

TEST_F(NotesScriptBackendTest, HandlersWriteWhatListAllReads)
{
    EXPECT_EQ(call(QStringLiteral("ping")), QVariant(true));
    const QString folder = call(QStringLiteral("defaultFolder")).toString();
    EXPECT_EQ(folder, store->defaultFolder().appleScriptID);

    const NoteDocument document { {
        NoteParagraph { NoteParagraph::Style::title(), 0, false, { NoteRun::plain(QStringLiteral("Plan & <go>")) } },
        NoteParagraph { NoteParagraph::Style::bulleted(), 0, false, { NoteRun::plain(QStringLiteral("one")) } },
    } };
    const QString note = call(QStringLiteral("createNote"), { folder, document.notesHTML() }).toString();
    // The reader opens the store by its path, so the note has to be readable there as soon as
    // createNote returns.
    EXPECT_EQ(NoteStoreReader(store->path()).document(NotesObjectID { note, std::nullopt, std::nullopt }), document);

    const QVariantList all = call(QStringLiteral("listAll")).toList();
    // The result is three lists in fixed order: accounts, folders, notes. Rows refer to each other
    // by identifier: a folder row ends with its account, and a note row names its folder and then
    // its account.
    ASSERT_EQ(all.size(), 3);
    const QVariantList accounts = all[0].toList();
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts[0].toList()[1], QVariant(QStringLiteral("Local")));
    const QString account = accounts[0].toList()[0].toString();
    const QVariantList folders = all[1].toList();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0].toList(), (QVariantList { folder, QStringLiteral("Notes"), account }));
    const QVariantList notes = all[2].toList();
    ASSERT_EQ(notes.size(), 1);
    const QVariantList entry = notes[0].toList();
    ASSERT_EQ(entry.size(), 8);
    EXPECT_EQ(entry[0], QVariant(note));
    EXPECT_EQ(entry[1], QVariant(QStringLiteral("Plan & <go>")));
    EXPECT_EQ(entry[2], QVariant(folder));
    EXPECT_EQ(entry[3], QVariant(account));
    // The type matters as well as the value: the seconds must arrive as a 32-bit int, not as a
    // 64-bit number.
    EXPECT_EQ(entry[4].typeId(), QMetaType::Int);
    EXPECT_GT(entry[4].toInt(), 0);
    // Paragraphs are joined by line feeds with none at the end, whereas noteText() below does end
    // with one.
    EXPECT_EQ(entry[6], QVariant(QStringLiteral("Plan & <go>\none")));
    EXPECT_EQ(entry[7], QVariant(qint32(0)));

    EXPECT_EQ(call(QStringLiteral("setBody"), { note, QStringLiteral("<div><b>New</b> text</div>") }), QVariant(QStringLiteral("ok")));
    EXPECT_EQ(store->noteText(note), QStringLiteral("New text\n"));

    const QString created = call(QStringLiteral("createFolder"), { QStringLiteral("Work"), account }).toString();
    EXPECT_EQ(call(QStringLiteral("moveNote"), { note, created }), QVariant(QStringLiteral("ok")));
    // Indexes read from the left: the notes list, its first note, that note's folder.
    EXPECT_EQ(call(QStringLiteral("listAll")).toList()[2].toList()[0].toList()[2], QVariant(created));

    QSignalSpy shown(store.get(), &LocalNotesStore::showRequested);
    // The handler does not need the note to exist: an identifier from elsewhere still answers "ok"
    // and emits the signal once.
    EXPECT_EQ(call(QStringLiteral("showInNotes"), { QStringLiteral("x-coredata://nothing/ICNote/p1") }), QVariant(QStringLiteral("ok")));
    EXPECT_EQ(shown.count(), 1);

    EXPECT_EQ(call(QStringLiteral("deleteNote"), { note }), QVariant(QStringLiteral("ok")));
    // Deleting moves the note to the second folder of the first listing; it stays in listAll. The
    // identifier was read before "Work" was created, so the new folder cannot shift it.
    EXPECT_EQ(call(QStringLiteral("listAll")).toList()[2].toList()[0].toList()[2], folders[1].toList()[0]);
}

TEST_F(NotesScriptBackendTest, UnknownIdentifiersAndBadInputFail)
{
    const QString folder = call(QStringLiteral("defaultFolder")).toString();
    // This identifier names the right store but a number that is not in it, while the folder below
    // names another store. Both kinds must end in objectNotFound.
    const QString missingNote = QStringLiteral("x-coredata://%1/ICNote/p999").arg(store->storeUUID());
    const QString foreignFolder = QStringLiteral("x-coredata://OTHER/ICFolder/p2");
    EXPECT_EQ(errorNumber(QStringLiteral("createNote"), { foreignFolder, QStringLiteral("<div>x</div>") }), ScriptError::objectNotFound);
    EXPECT_EQ(errorNumber(QStringLiteral("setBody"), { missingNote, QStringLiteral("<div>x</div>") }), ScriptError::objectNotFound);
    EXPECT_EQ(errorNumber(QStringLiteral("moveNote"), { missingNote, folder }), ScriptError::objectNotFound);
    EXPECT_EQ(errorNumber(QStringLiteral("deleteNote"), { missingNote }), ScriptError::objectNotFound);
    EXPECT_EQ(errorNumber(QStringLiteral("createFolder"), { QStringLiteral("F"), QStringLiteral("x-coredata://x/ICAccount/p1") }),
        ScriptError::objectNotFound);
    EXPECT_EQ(errorNumber(QStringLiteral("deleteNote"), {}), ScriptError::wrongArgumentCount);
    // Only some nonzero number is required. Since the helper catches nothing but ScriptError, the
    // parse failure has to be turned into one before it leaves the backend.
    EXPECT_NE(errorNumber(QStringLiteral("createNote"), { folder, QStringLiteral("<div><b>unclosed</div>") }), 0);
    EXPECT_TRUE(call(QStringLiteral("listAll")).toList()[2].toList().isEmpty()) << "no note made by failed calls";
}

// The optional third argument of setBody is the text the caller last read, and the write happens
// only if the note still has it.
TEST_F(NotesScriptBackendTest, SetBodyWithTheTextItWasPlannedAgainst)
{
    const QString note = store->createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("Base\nline")));
    const QString html = QStringLiteral("<div>Next</div>");
    // The stored text differs from what the caller read: nothing is written.
    EXPECT_EQ(errorNumber(QStringLiteral("setBody"), { note, html, QStringLiteral("Base") }), NotesScriptBackend::noteChangedError);
    EXPECT_EQ(store->noteText(note), QStringLiteral("Base\nline\n"));
    // The comparison ignores the final line feed: "Base\nline" matches although the store returns
    // "Base\nline\n".
    EXPECT_EQ(call(QStringLiteral("setBody"), { note, html, QStringLiteral("Base\nline") }), QVariant(QStringLiteral("ok")));
    EXPECT_EQ(store->noteText(note), QStringLiteral("Next\n"));
    // Missing value compares nothing, as two arguments do.
    EXPECT_EQ(call(QStringLiteral("setBody"), { note, QStringLiteral("<div>Last</div>"), QVariant() }), QVariant(QStringLiteral("ok")));
    EXPECT_EQ(store->noteText(note), QStringLiteral("Last\n"));
    // Arguments are counted even when they are null, so a fourth one is refused.
    EXPECT_EQ(errorNumber(QStringLiteral("setBody"), { note, html, QString(), QString() }), ScriptError::wrongArgumentCount);
}

TEST_F(NotesScriptBackendTest, TheNotesScriptBindsToIt)
{
    ScriptHost host;
    // The backend is registered before compiling, because the script is to bind to it. The script
    // is compiled but not run.
    NotesScriptBackend::registerWith(host, store);
    EXPECT_NO_THROW((void)host.compile(ProviderScripts::notesScript()));
}

TEST(NotesScriptBackendDates, SecondsCountFromLocalMidnight1970)
{
    const QDateTime utc(QDate(1970, 1, 2), QTime(0, 0), QTimeZone::utc());
    const QDateTime local = utc.toLocalTime();
    // Takes the local wall clock reading and counts it as if it were UTC. At two hours ahead of
    // UTC, midnight on 2 January reads 02:00, giving 86400 + 7200 = 93600 instead of 86400.
    const qint64 expected = QDateTime(local.date(), local.time(), QTimeZone::utc()).toSecsSinceEpoch();
    EXPECT_EQ(NotesScriptBackend::localSeconds(utc), expected);
    // The start of 2100 is 4102444800 seconds, beyond the 2147483647 a 32-bit int can hold, so the
    // result is 0 instead of a wrapped number.
    EXPECT_EQ(NotesScriptBackend::localSeconds(QDateTime(QDate(2100, 1, 1), QTime(0, 0), QTimeZone::utc())), 0);
}

} // namespace
