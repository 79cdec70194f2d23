/*
 * Exercises an in-memory notes store through its reads, its writes and the side effects of both.
 * Writes are checked through the summary read back afterwards, the number of pending change
 * signals and the list of recorded calls. The access mode shapes or refuses note content but
 * leaves lists and writes alone. Locks are held apart from the notes, so the order of the lock,
 * existence and access checks decides which error comes back. Each test gets its own store and a
 * clock that moves when the test advances it.
 */
#include "ProviderMocks/MockNotesProvider.h"

#include "MockTestSupport.h"

using namespace vantle;
using namespace vantle::test;

namespace {

// Fills in the AppleScript id alone; the mock finds its notes by it although the other two parts
// are absent.
NotesObjectID oid(const QString& appleScriptID)
{
    return NotesObjectID { appleScriptID, std::nullopt, std::nullopt };
}

const QString kFolder = QStringLiteral("x-coredata://mock/ICFolder/p1");
const QString kAccount = QStringLiteral("x-coredata://mock/ICAccount/p1");
const QString kGrocery = QStringLiteral("x-coredata://mock/ICNote/p1");
const QString kLocked = QStringLiteral("x-coredata://mock/ICNote/p2");

QStringList titles(const QList<NoteSummary>& summaries)
{
    QStringList result;
    for (const NoteSummary& s : summaries)
        result.append(s.title);
    return result;
}

// Builds a run the way an attachment sits in note text: U+FFFC, the object replacement character,
// holds its place. A set pending value marks an attachment that is still to be created when the
// body is written; one without it is stored as it is.
NoteRun attachmentRun(std::optional<NoteAttachment::Pending> pending, std::optional<QString> identifier, QString typeUTI)
{
    NoteAttachment attachment;
    attachment.kind = NoteAttachment::Kind::file;
    attachment.typeUTI = std::move(typeUTI);
    attachment.identifier = std::move(identifier);
    attachment.pending = std::move(pending);
    NoteRun run;
    run.text = QStringLiteral("\uFFFC");
    run.attachment = attachment;
    return run;
}

class MockNotesProviderTest : public ::testing::Test
{
protected:
    // Declared before the provider because members are initialised in declaration order and
    // sample() takes the clock. Sharing the pointer lets a test advance the time that the provider
    // stamps on notes.
    std::shared_ptr<FixedClock> clock = mockClock();
    std::unique_ptr<MockNotesProvider> provider = MockNotesProvider::sample(clock);

    // Looks the note up afresh on each call, so it shows the state after the latest write. It goes
    // through notes(), which adds an entry to the recorded calls. A miss uses ADD_FAILURE and
    // returns an empty summary, because the fatal ASSERT macros cannot be used in a function that
    // returns a value.
    NoteSummary summaryOf(const QString& id)
    {
        for (const NoteSummary& s : await(provider->notes(std::nullopt))) {
            if (s.id.appleScriptID == id)
                return s;
        }
        ADD_FAILURE() << "no summary " << id.toStdString();
        return {};
    }
};

} // namespace

TEST_F(MockNotesProviderTest, SampleReadsAndRecordedCalls)
{
    EXPECT_TRUE(await(provider->accessMode()).isFull());
    const QList<NoteAccount> accounts = await(provider->accounts());
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts.first().name, QStringLiteral("iCloud"));
    const QList<NoteFolder> folders = await(provider->folders());
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(folders.first().id.appleScriptID, kFolder);

    const QList<NoteSummary> all = await(provider->notes(std::nullopt));
    EXPECT_EQ(titles(all), (QStringList { "Grocery list", "Locked note" }));
    EXPECT_EQ(all.first().snippet, QStringLiteral("Milk, eggs, bread"));
    EXPECT_EQ(all.first().modificationDate, mockNow());
    EXPECT_TRUE(all.last().isLocked);
    EXPECT_EQ(titles(await(provider->notes(oid(kFolder)))), (QStringList { "Grocery list", "Locked note" }));
    // An unknown folder gives an empty list, not an error.
    EXPECT_TRUE(await(provider->notes(oid(QStringLiteral("nowhere")))).isEmpty());

    EXPECT_EQ(errorOf(provider->content(oid(kLocked)))->kind(), ProviderError::Kind::locked);
    // A refused content() call is recorded as well, while accessMode() leaves no entry. The order
    // counts, so a read added above has to be added here too.
    EXPECT_EQ(provider->recordedCalls(),
        (QStringList { "accounts()", "folders()", "notes(inFolder:)", "notes(inFolder:)", "notes(inFolder:)", "content(for:)" }));

    // Cloud sync falls back to the interface's do-nothing default.
    NotesProviding& reader = *provider;
    // Neither sync call leaves an entry, so the count stays at six.
    await(reader.requestCloudSync());
    await(reader.flushCloudSync());
    EXPECT_EQ(provider->recordedCalls().size(), 6);
}

TEST_F(MockNotesProviderTest, ContentFollowsTheAccessMode)
{
    ChangeStream stream = provider->changes();
    const NoteContent full = await(provider->content(oid(kGrocery)));
    EXPECT_EQ(full.source, NoteContent::Source::noteStore);
    EXPECT_FALSE(full.isTruncated);
    ASSERT_EQ(full.document.paragraphs.size(), 2);
    EXPECT_EQ(full.document.paragraphs[0].style, NoteParagraph::Style::title());
    EXPECT_EQ(full.document.plainText(), QStringLiteral("Grocery list\nMilk, eggs, bread"));

    // Bold text makes the loss visible: limited mode returns paragraphs rebuilt from the plain
    // text, so the bold run does not survive.
    NoteDocument styled = full.document;
    styled.paragraphs[1].runs[0].bold = true;
    // The summary copied for the second note still carries isLocked, yet its content can be read
    // here: the flag in a summary does not lock a note by itself.
    MockNotesProvider rich({}, {}, { { summaryOf(kGrocery), styled }, { summaryOf(kLocked), NoteDocument {} } }, {},
        NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess), clock);
    const NoteContent limited = await(rich.content(oid(kGrocery)));
    EXPECT_EQ(limited.source, NoteContent::Source::appleScript);
    EXPECT_EQ(limited.document, NoteDocument::fromPlainText(QStringLiteral("Grocery list\nMilk, eggs, bread")));
    const NoteContent emptyLimited = await(rich.content(oid(kLocked))); // not locked in this provider
    // An empty document still becomes one paragraph, an empty title.
    ASSERT_EQ(emptyLimited.document.paragraphs.size(), 1);
    EXPECT_EQ(emptyLimited.document.paragraphs[0].style, NoteParagraph::Style::title());
    EXPECT_EQ(emptyLimited.document.paragraphs[0].plainText(), QString());

    provider->setAccessMode(NotesAccessMode::unavailable(QStringLiteral("No access")));
    // Setting the same mode again signals again; the old and new values are not compared.
    provider->setAccessMode(NotesAccessMode::unavailable(QStringLiteral("No access")));
    EXPECT_EQ(stream.pendingCount(), 2);
    EXPECT_EQ(provider->changes().pendingCount(), 0);
    // With access unavailable, a locked note and a missing note still report their own errors, so
    // both checks come before the access check. The lists stay readable.
    EXPECT_EQ(errorOf(provider->content(oid(kGrocery)))->kind(), ProviderError::Kind::notAuthorized);
    EXPECT_EQ(errorOf(provider->content(oid(kLocked)))->kind(), ProviderError::Kind::locked);
    EXPECT_EQ(errorOf(provider->content(oid(QStringLiteral("missing"))))->kind(), ProviderError::Kind::notFound);
    EXPECT_EQ(await(provider->notes(std::nullopt)).size(), 2);
    EXPECT_EQ(await(provider->folders()).size(), 1);
}

TEST_F(MockNotesProviderTest, ListsSortByCodePointAndUnfiledNotesShowOnlyInAll)
{
    NoteSummary lower;
    lower.id = oid(QStringLiteral("a"));
    lower.title = QStringLiteral("apple");
    NoteSummary upper = lower;
    upper.id = oid(QStringLiteral("b"));
    upper.title = QStringLiteral("Banana");
    upper.folderID = oid(QStringLiteral("F"));
    MockNotesProvider notes({}, {}, { { lower, {} }, { upper, {} } }, {}, NotesAccessMode::full(), clock);
    // Uppercase B is U+0042 and lowercase a is U+0061, so Banana comes first; a case-insensitive
    // sort would reverse them.
    EXPECT_EQ(titles(await(notes.notes(std::nullopt))), (QStringList { "Banana", "apple" }));
    EXPECT_EQ(titles(await(notes.notes(oid(QStringLiteral("F"))))), QStringList { "Banana" });
}

TEST_F(MockNotesProviderTest, CreateNoteFilesIntoTheFirstRegularFolder)
{
    ChangeStream stream = provider->changes();
    const NotesObjectID created
        = await(provider->createNote(NoteDraft::fromTitle(QStringLiteral("Apple pie"), QStringLiteral("Flour"), std::nullopt)));
    EXPECT_EQ(stream.pendingCount(), 1);
    // The prefix checked below has 26 characters, which leaves 36 for the generated part: 26 + 36
    // = 62.
    EXPECT_EQ(created.appleScriptID.size(), 62);
    EXPECT_TRUE(created.appleScriptID.startsWith(QStringLiteral("x-coredata://mock/ICNote/p")));
    const NoteSummary summary = summaryOf(created.appleScriptID);
    EXPECT_EQ(summary.title, QStringLiteral("Apple pie"));
    // The snippet is the whole text, title line included, whereas the sample grocery note starts
    // with a snippet of its body line alone.
    EXPECT_EQ(summary.snippet, QStringLiteral("Apple pie\nFlour"));
    EXPECT_EQ(summary.folderID, oid(kFolder));
    EXPECT_EQ(summary.accountID, oid(kAccount));
    EXPECT_EQ(summary.creationDate, mockNow());
    EXPECT_EQ(titles(await(provider->notes(oid(kFolder)))), (QStringList { "Apple pie", "Grocery list", "Locked note" }));
    EXPECT_TRUE(provider->recordedCalls().contains(QStringLiteral("createNote(_:)")));

    // A folder id given in the draft is kept even if no such folder exists; the account is then
    // left empty, as there is no folder to take it from.
    NoteDraft elsewhere;
    elsewhere.folderID = oid(QStringLiteral("unknown-folder"));
    const NoteSummary unfiled = summaryOf(await(provider->createNote(elsewhere)).appleScriptID);
    EXPECT_EQ(unfiled.folderID, oid(QStringLiteral("unknown-folder")));
    EXPECT_EQ(unfiled.accountID, std::nullopt);
    EXPECT_EQ(unfiled.title, QString());
    EXPECT_EQ(unfiled.snippet, QString());

    // A smart folder is passed over when a default is picked, so with no regular folder the note
    // ends up without folder or account and still appears in the full list.
    MockNotesProvider onlySmart({},
        { NoteFolder { oid(QStringLiteral("S")), QStringLiteral("All"), oid(kAccount), std::nullopt, NoteFolder::Kind::smart } }, {}, {},
        NotesAccessMode::full(), clock);
    const NotesObjectID loose = await(onlySmart.createNote(NoteDraft {}));
    const QList<NoteSummary> listed = await(onlySmart.notes(std::nullopt));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().id, loose);
    EXPECT_EQ(listed.first().folderID, std::nullopt);
    EXPECT_EQ(listed.first().accountID, std::nullopt);
}

TEST_F(MockNotesProviderTest, ReplaceBodyChecksExistenceThenLockAndMaterialisesAttachments)
{
    ChangeStream stream = provider->changes();
    EXPECT_EQ(errorOf(provider->replaceBody(oid(kLocked), NoteDocument::fromPlainText(QStringLiteral("x"))))->kind(),
        ProviderError::Kind::locked);
    EXPECT_EQ(errorOf(provider->replaceBody(oid(QStringLiteral("missing")), {}))->kind(), ProviderError::Kind::notFound);
    // A refused write sends no signal.
    EXPECT_EQ(stream.pendingCount(), 0);

    // The clock counts in milliseconds: 1000 puts the new modification date one second after
    // mockNow().
    clock->advance(1000);
    NoteDocument body;
    NoteParagraph paragraph;
    // Four runs, read back by index below: text, a pending table with an old identifier, a pending
    // file without one, and an attachment that is not pending.
    paragraph.runs = {
        NoteRun::plain(QStringLiteral("Shopping ")),
        attachmentRun(NoteAttachment::Pending::table(), QStringLiteral("old"), QStringLiteral("public.data")),
        attachmentRun(
            NoteAttachment::Pending::file(QUrl(QStringLiteral("file:///tmp/a.pdf"))), std::nullopt, QStringLiteral("com.adobe.pdf")),
        attachmentRun(std::nullopt, std::nullopt, QStringLiteral("public.jpeg")),
    };
    body.paragraphs = { paragraph };
    await(provider->replaceBody(oid(kGrocery), body));
    EXPECT_EQ(stream.pendingCount(), 1);

    const NoteContent stored = await(provider->content(oid(kGrocery)));
    // This reference and the three after it point into stored, so it has to stay alive while they
    // are used.
    const QList<NoteRun>& runs = stored.document.paragraphs[0].runs;
    const NoteAttachment& table = *runs[1].attachment;
    const NoteAttachment& file = *runs[2].attachment;
    const NoteAttachment& kept = *runs[3].attachment;
    // Writing the body settles a pending table: the mark is cleared, the type public.data becomes
    // the table type and the old identifier gives way to a new one.
    EXPECT_EQ(table.pending, std::nullopt);
    EXPECT_EQ(table.typeUTI, QStringLiteral("com.apple.notes.table"));
    ASSERT_TRUE(table.identifier && file.identifier);
    EXPECT_EQ(table.identifier->size(), 36);
    EXPECT_NE(*table.identifier, QStringLiteral("old"));
    EXPECT_NE(*table.identifier, *file.identifier);
    // A pending file gets an identifier too but keeps its own type.
    EXPECT_EQ(file.typeUTI, QStringLiteral("com.adobe.pdf"));
    EXPECT_EQ(file.pending, std::nullopt);
    // Without a pending mark nothing is filled in, not even a missing identifier.
    EXPECT_EQ(kept.identifier, std::nullopt);

    const NoteSummary summary = summaryOf(kGrocery);
    EXPECT_EQ(summary.title, stored.document.paragraphs[0].plainText()); // a body paragraph gives the title too
    EXPECT_EQ(summary.snippet, stored.document.plainText());
    EXPECT_EQ(summary.modificationDate, mockNow().addSecs(1));

    await(provider->replaceBody(oid(kGrocery), NoteDocument {}));
    // With no paragraph to take a title from, the previous title stays, while the snippet becomes
    // empty.
    EXPECT_EQ(summaryOf(kGrocery).title, summary.title);
    EXPECT_EQ(summaryOf(kGrocery).snippet, QString());
}

TEST_F(MockNotesProviderTest, AppendMoveDeletePinShowAndFolders)
{
    ChangeStream stream = provider->changes();
    // Appending does not check the lock, unlike replaceBody, and the lock stays on afterwards.
    await(provider->appendText(oid(kLocked), QStringLiteral("line one\nline two")));
    EXPECT_EQ(summaryOf(kLocked).snippet, QStringLiteral("line one\nline two"));
    EXPECT_EQ(errorOf(provider->content(oid(kLocked)))->kind(), ProviderError::Kind::locked);
    // Empty text still adds a paragraph and a signal: two paragraphs become three.
    await(provider->appendText(oid(kGrocery), QString()));
    EXPECT_EQ(await(provider->content(oid(kGrocery))).document.paragraphs.size(), 3);
    EXPECT_EQ(stream.pendingCount(), 2);

    // The target folder does not exist, yet the move succeeds. The folder id is stored whole,
    // including the key 99, and the note keeps its earlier account.
    const NotesObjectID nowhere { QStringLiteral("x-coredata://mock/ICFolder/p99"), 99, QStringLiteral("U") };
    await(provider->moveNote(oid(kGrocery), nowhere));
    EXPECT_EQ(summaryOf(kGrocery).folderID->storePrimaryKey, 99);
    EXPECT_EQ(summaryOf(kGrocery).accountID, oid(kAccount));
    EXPECT_EQ(titles(await(provider->notes(nowhere))), QStringList { "Grocery list" });
    EXPECT_EQ(titles(await(provider->notes(oid(kFolder)))), QStringList { "Locked note" });

    const std::optional<QDateTime> modified = summaryOf(kGrocery).modificationDate;
    // Time moves on first, so a modification date touched by pinning would differ from the saved
    // one.
    clock->advance(5000);
    await(provider->setPinned(oid(kGrocery), false));
    await(provider->setPinned(oid(kGrocery), true));
    EXPECT_TRUE(summaryOf(kGrocery).isPinned);
    EXPECT_EQ(summaryOf(kGrocery).modificationDate, modified);
    // Two appends, one move and two pin calls make five.
    EXPECT_EQ(stream.pendingCount(), 5);

    await(provider->showInNotes(oid(kGrocery)));
    // Showing a note sends no signal, though it does check that the note exists.
    EXPECT_EQ(stream.pendingCount(), 5);
    EXPECT_EQ(errorOf(provider->showInNotes(oid(QStringLiteral("missing"))))->kind(), ProviderError::Kind::notFound);

    await(provider->deleteNote(oid(kLocked)));
    EXPECT_EQ(stream.pendingCount(), 6);
    EXPECT_EQ(errorOf(provider->content(oid(kLocked)))->kind(), ProviderError::Kind::locked); // the lock outlives the note
    // For a deleted note that was locked, replaceBody looks for the note first and reports
    // notFound, whereas content looks at the lock first.
    EXPECT_EQ(errorOf(provider->replaceBody(oid(kLocked), {}))->kind(), ProviderError::Kind::notFound);
    EXPECT_EQ(errorOf(provider->deleteNote(oid(kLocked)))->kind(), ProviderError::Kind::notFound);
    EXPECT_EQ(titles(await(provider->notes(std::nullopt))), QStringList { "Grocery list" });

    // Neither the empty name nor the unknown account is refused.
    const NoteFolder folder = await(provider->createFolder(QString(), oid(QStringLiteral("no-account"))));
    EXPECT_EQ(folder.kind, NoteFolder::Kind::regular);
    EXPECT_EQ(folder.parentID, std::nullopt);
    EXPECT_EQ(folder.accountID, oid(QStringLiteral("no-account")));
    EXPECT_TRUE(folder.id.appleScriptID.startsWith(QStringLiteral("x-coredata://mock/ICFolder/p")));
    EXPECT_EQ(await(provider->folders()).first().id, folder.id);
    EXPECT_EQ(stream.pendingCount(), 7);

    // Writes ignore the access mode; setting it signals once more.
    provider->setAccessMode(NotesAccessMode::unavailable(QStringLiteral("gone")));
    await(provider->setPinned(oid(kGrocery), false));
    // Seven signals so far, plus one for the mode and one for the pin, make nine.
    EXPECT_EQ(stream.pendingCount(), 9);
}
