/*
 * Sends document edits through NotesSharedClient and inspects the stored protobuf body, where
 * fields that NoteDocument cannot express are visible. A typical test creates a note, takes its
 * body with stored(), adds such fields, writes it back with plant() and then calls replaceDocument
 * with a base and a target. The base has to match what the library holds at that moment, or the
 * edit is refused as a conflict. Store, client and the raw SQLite helpers share one library file,
 * and the helpers open a connection of their own for each call.
 */
#include "NoteBuilders.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NoteBodyEncoder.h"
#include "NotesKitBridge/NotesKitError.h"
#include "NotesKitBridge/NotesSharedClient.h"
#include "NotesStoreReader/GzipCodec.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "Platform/Paths.h"

#include "NoteStoreProto.pb.h"
#include "NotesKitFailure.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace vantle;
using vantle::test::attachmentRun;
using vantle::test::paragraph;

namespace {

NoteRun plain(const char* text)
{
    return NoteRun::plain(QString::fromUtf8(text));
}

// Edits go through the native client; the stored body is read and planted
// directly, so the tests see every field the edit keeps or changes.
class NoteBodyEditTest : public ::testing::Test
{
protected:
    test::TemporaryXdg xdg;
    std::shared_ptr<LocalNotesStore> store = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    // Built on the same store and therefore declared after it. A test can change a note through
    // the store directly and so make a base that the client's caller holds out of date.
    NotesSharedClient client { store };

    // The client's calls are coroutines; waiting here lets the tests go on with a plain
    // identifier.
    QString create(const NoteDocument& document) { return test::await(client.createNote(std::nullopt, document)); }

    NoteDocument document(const QString& id)
    {
        const NotesObjectID object { id, std::nullopt, std::nullopt };
        return NoteStoreReader(store->path()).document(object);
    }

    // Returns the body still compressed, just as the column holds it. The primary key in the
    // identifier selects the note's row, and ZNOTEDATA leads from there to the row with the data.
    // If no row matches, the result is empty. Comparing these bytes before and after shows whether
    // a failed edit wrote to the body.
    QByteArray storedBytes(const QString& id)
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(store->path().toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT d.ZDATA FROM ZICNOTEDATA d JOIN ZICCLOUDSYNCINGOBJECT n ON n.ZNOTEDATA = d.Z_PK WHERE n.Z_PK = ?",
            -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, NoteStoreReader::parsePrimaryKey(id).value_or(0));
        QByteArray bytes;
        // The blob's memory belongs to the statement and is gone after finalize, so the bytes are
        // copied into the QByteArray first.
        if (sqlite3_step(statement) == SQLITE_ROW)
            bytes = QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 0)), sqlite3_column_bytes(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return bytes;
    }

    // Unpacks the body in two steps, gunzip and then the NoteStoreProto envelope, and returns a
    // copy of the note inside. Tests can change that copy freely; nothing reaches the library
    // until it is passed to plant().
    Note stored(const QString& id)
    {
        NoteStoreProto body;
        const QByteArray bytes = GzipCodec::gunzip(storedBytes(id));
        EXPECT_TRUE(body.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())));
        return body.document().note();
    }

    // The way back from stored(): wraps the note in a new envelope and overwrites the data row
    // behind the store's back. Only ZDATA is set, so it suits changes that leave the text alone. A
    // failed ASSERT ends this helper, not the test that called it.
    void plant(const QString& id, const Note& note)
    {
        NoteStoreProto body;
        body.mutable_document()->set_version(1);
        *body.mutable_document()->mutable_note() = note;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store->path().toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "UPDATE ZICNOTEDATA SET ZDATA = ? WHERE Z_PK = (SELECT ZNOTEDATA FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ?)",
            -1, &statement, nullptr);
        const QByteArray bytes = NoteBodyEncoder::storedBody(body);
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on the
        // lifetime of the array.
        sqlite3_bind_blob(statement, 1, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 2, NoteStoreReader::parsePrimaryKey(id).value_or(0));
        // An UPDATE returns no rows, so a single step carries it out and reports SQLITE_DONE.
        ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    // Takes over a task that is expected to fail and hands back its error, so that a test can
    // compare the error itself or just its kind.
    template<class T> NotesKitError failure(QCoro::Task<T>&& task) { return test::notesKitFailure(std::move(task)); }
};

// The run of `note` that holds the character at `offset`.
const AttributeRun* runAt(const Note& note, int offset)
{
    // Runs store lengths and no positions, so the start is summed up on the way. With lengths 5, 1
    // and 11, offset 9 lies in the third run, as 6 <= 9 < 17. An offset past the last run gives
    // null. The pointer returned leads into the note and is valid only as long as that is.
    int start = 0;
    for (const AttributeRun& run : note.attribute_run()) {
        if (start <= offset && offset < start + run.length())
            return &run;
        start += run.length();
    }
    return nullptr;
}

// Marks a run with values an edit has to carry along. A run rebuilt from the NoteDocument alone
// would lose them, which is how the tests tell an edit in place from a rewrite.
void plantForeignFields(AttributeRun& run)
{
    run.mutable_color()->set_red(0.5F);
    run.mutable_font()->set_font_name("Marker");
    // Leaves the lowest bit clear. Bold sets that bit later, so 8 turns into 9 if the hints are
    // combined and would turn into 1 if they were replaced.
    run.mutable_font()->set_font_hints(8);
    // Added as an unknown field, which protobuf carries through parsing and serialising. It
    // disappears only if the run is made anew.
    run.mutable_unknown_fields()->AddVarint(99, 7);
}

TEST_F(NoteBodyEditTest, AnEditChangesOnlyThePlannedStretches)
{
    const QString id = create(NoteDocument::fromPlainText(QStringLiteral("Title\nmiddle line\nlast line")));
    Note planted = stored(id);
    // "middle line" starts at 6; its run gets fields the document cannot express.
    AttributeRun* untouched = nullptr;
    int start = 0;
    for (AttributeRun& run : *planted.mutable_attribute_run()) {
        if (start == 6)
            untouched = &run;
        start += run.length();
    }
    // Fails here if no run begins exactly at 6, for instance because a run reached across the
    // first line feed.
    ASSERT_NE(untouched, nullptr);
    plantForeignFields(*untouched);
    // Kept in serialised form, so the later comparison covers all fields of the run, the unknown
    // one included.
    const std::string plantedRun = untouched->SerializeAsString();
    plant(id, planted);

    // Edits before and after it: the untouched run sits between two hunks.
    const NoteDocument base = document(id);
    NoteDocument target = base;
    target.paragraphs[0].runs[0].text = QStringLiteral("My title");
    target.paragraphs[2].runs[0].text = QStringLiteral("last line, edited");
    test::await(client.replaceDocument(id, base, target));

    const Note after = stored(id);
    EXPECT_EQ(QString::fromStdString(after.note_text()), QStringLiteral("My title\nmiddle line\nlast line, edited\n"));
    // "My title" and its line feed take up 0 to 8, so the middle line has moved from 6 to 9.
    const AttributeRun* kept = runAt(after, 9);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->SerializeAsString(), plantedRun);
    EXPECT_EQ(document(id), target);
    const auto summaries = NoteStoreReader(store->path()).notes(std::nullopt);
    ASSERT_EQ(summaries.size(), 1);
    // The title in the note list is stored apart from the body, so the edit has to bring it up to
    // date as well.
    EXPECT_EQ(summaries[0].title, QStringLiteral("My title"));
}

TEST_F(NoteBodyEditTest, AttributeChangesRestyleInPlaceAndUndoToTheSameBody)
{
    const QString id = create(NoteDocument::fromPlainText(QStringLiteral("Hello world")));
    Note planted = stored(id);
    plantForeignFields(*planted.mutable_attribute_run(0));
    plant(id, planted);
    // Taken from the library after planting, so that both sides of the last comparison have been
    // through the same storing and parsing.
    const std::string original = stored(id).SerializeAsString();

    const NoteDocument base = document(id);
    NoteDocument bold = base;
    // The kept colour reads as styling the document cannot hold.
    ASSERT_TRUE(base.paragraphs[0].runs[0].hasUnsupportedStyling);
    NoteRun hello = base.paragraphs[0].runs[0];
    hello.text = QStringLiteral("Hello ");
    // Copied from the base run, so the mark for unsupported styling comes along; only the text,
    // bold and the link differ.
    NoteRun world = hello;
    world.text = QStringLiteral("world");
    world.bold = true;
    world.link = QStringLiteral("https://example.org/");
    bold.paragraphs[0].runs = { hello, world };
    test::await(client.replaceDocument(id, base, bold));

    const Note after = stored(id);
    EXPECT_EQ(after.note_text(), "Hello world\n");
    const AttributeRun* kept = runAt(after, 0);
    // "Hello " takes up 0 to 5, so 6 is the first unit of the restyled word.
    const AttributeRun* restyled = runAt(after, 6);
    ASSERT_TRUE(kept && restyled);
    // The planted run covered the whole of "Hello world"; a length of 6 shows that it was split
    // where the styling changes.
    EXPECT_EQ(kept->length(), 6);
    EXPECT_EQ(kept->color().red(), 0.5F);
    EXPECT_EQ(restyled->font_weight(), 1);
    // The planted 8 and the bold bit 1 together give 9.
    EXPECT_EQ(restyled->font().font_hints(), 9);
    EXPECT_EQ(restyled->font().font_name(), "Marker");
    EXPECT_EQ(restyled->link(), "https://example.org/");
    // The split-off run must have its own copy of the unknown field, not just the run that kept
    // its styling.
    EXPECT_EQ(restyled->unknown_fields().field_count(), 1);
    EXPECT_EQ(document(id), bold);

    // Made plain again, the stretch is what it was: the runs merge back.
    test::await(client.replaceDocument(id, bold, base));
    // Equal text and styling would not be enough here: two neighbouring runs with the same
    // attributes serialise differently from one, so the runs must really be joined again.
    EXPECT_EQ(stored(id).SerializeAsString(), original);
}

TEST_F(NoteBodyEditTest, ChecklistEditsKeepItemsAndTheirUUIDsDistinct)
{
    NoteDocument base;
    base.paragraphs = { paragraph(NoteParagraph::Style::checklist(false), { plain("milk") }),
        paragraph(NoteParagraph::Style::checklist(false), { plain("eggs") }) };
    const QString id = create(base);
    // An item copied elsewhere may share its UUID with another.
    Note planted = stored(id);
    const std::string shared = planted.attribute_run(0).paragraph_style().checklist().uuid();
    // Puts both items under one UUID, the state the edit below has to cope with.
    for (AttributeRun& run : *planted.mutable_attribute_run())
        run.mutable_paragraph_style()->mutable_checklist()->set_uuid(shared);
    plant(id, planted);

    // The base need not be read again: planting changed only UUIDs, and those are no part of the
    // document.
    NoteDocument target = base;
    target.paragraphs[0].style = NoteParagraph::Style::checklist(true);
    target.paragraphs.insert(1, paragraph(NoteParagraph::Style::checklist(false), { plain("bread") }));
    test::await(client.replaceDocument(id, base, target));

    const Note after = stored(id);
    QList<std::string> uuids;
    // The text is now "milk\nbread\neggs\n", with its line feeds at 4, 10 and 15. The line feed
    // identifies the item, as it carries the paragraph style of its line.
    for (int offset : { 4, 10, 15 }) {
        const AttributeRun* lineFeed = runAt(after, offset);
        ASSERT_NE(lineFeed, nullptr) << offset;
        ASSERT_TRUE(lineFeed->paragraph_style().has_checklist());
        uuids << lineFeed->paragraph_style().checklist().uuid();
    }
    // The first item keeps the shared UUID although it was ticked. The inserted "bread" gets a new
    // one, and "eggs", which had the same UUID as "milk", must end up with one that differs from
    // both.
    EXPECT_EQ(uuids[0], shared);
    EXPECT_NE(uuids[1], uuids[0]);
    EXPECT_NE(uuids[2], uuids[0]);
    EXPECT_NE(uuids[2], uuids[1]);
    EXPECT_EQ(document(id), target);
}

TEST_F(NoteBodyEditTest, ConflictsAndFailuresWriteNothing)
{
    const QString id = create(NoteDocument::fromPlainText(QStringLiteral("Shopping\nmilk")));
    const NoteDocument base = document(id);
    // Makes the base out of date: it still says "milk" while the library now says "milk, eggs".
    // The bytes to compare with are taken after this write.
    store->replaceBody(id, NoteDocument::fromPlainText(QStringLiteral("Shopping\nmilk, eggs")));
    const QByteArray before = storedBytes(id);
    EXPECT_EQ(failure(client.replaceDocument(id, base, NoteDocument::fromPlainText(QStringLiteral("Shopping\nbread")))),
        NotesKitError::conflict());
    EXPECT_EQ(storedBytes(id), before);

    // An attachment the note has no row for cannot be written into the text.
    const NoteDocument current = document(id);
    NoteDocument withPhoto = current;
    NoteRun photo;
    NoteAttachment attachment;
    // An identifier without pending content claims that the attachment is already in the library,
    // unlike a pending one, which asks for it to be made.
    attachment.identifier = QStringLiteral("NOT-A-ROW");
    attachment.typeUTI = QStringLiteral("public.jpeg");
    photo.attachment = attachment;
    withPhoto.paragraphs[1].runs.append(photo);
    // The base is up to date this time, so the error must be of kind failed. With the older base
    // the edit would stop as a conflict and say nothing about the attachment.
    EXPECT_EQ(failure(client.replaceDocument(id, current, withPhoto)).kind(), NotesKitError::Kind::failed);
    EXPECT_EQ(storedBytes(id), before);
}

TEST_F(NoteBodyEditTest, TablesAreUpdatedInPlaceAndNewOnesAreMade)
{
    NoteAttachment table;
    table.kind = NoteAttachment::Kind::table;
    table.typeUTI = QStringLiteral("com.apple.notes.table");
    table.pending = NoteAttachment::Pending::table();
    table.table = NoteTable({ { QStringLiteral("a"), QStringLiteral("b") } }, std::nullopt, std::nullopt);
    NoteRun tableRun;
    tableRun.attachment = table;
    NoteDocument created;
    created.paragraphs
        = { paragraph(NoteParagraph::Style::body(), { plain("Plan") }), paragraph(NoteParagraph::Style::body(), { tableRun }) };
    const QString id = create(created);

    const NoteDocument base = document(id);
    // Refers into base, which stays unchanged; target is a copy, so replacing its table below
    // leaves this one as the old state to compare with.
    const NoteAttachment& existing = *base.paragraphs[1].runs[0].attachment;
    ASSERT_TRUE(existing.table);
    NoteDocument target = base;
    // Changes one cell and adds a row. The row IDs passed on have one entry for two rows, so the
    // first row keeps its identity and the second arrives without one.
    NoteTable grown({ { QStringLiteral("a"), QStringLiteral("B") }, { QStringLiteral("c"), QStringLiteral("d") } },
        existing.table->rowIDs(), existing.table->columnIDs());
    target.paragraphs[1].runs[0].attachment->table = grown;
    test::await(client.replaceDocument(id, base, target));

    const NoteDocument updated = document(id);
    const NoteAttachment& read = *updated.paragraphs[1].runs[0].attachment;
    // The same identifier shows that the table was changed within its attachment and not replaced
    // by a new one.
    EXPECT_EQ(read.identifier, existing.identifier);
    ASSERT_TRUE(read.table);
    EXPECT_EQ(read.table->rows(), grown.rows());
    EXPECT_EQ(read.table->rowIDs().value(0), existing.table->rowIDs().value(0));

    // A new table in the edit still becomes an attachment of its own.
    NoteDocument another = updated;
    // tableRun is still as it was built at the top, pending and without an identifier, so it asks
    // for a new table although the note already holds one made from it.
    another.paragraphs.append(paragraph(NoteParagraph::Style::body(), { tableRun }));
    test::await(client.replaceDocument(id, updated, another));
    const NoteDocument both = document(id);
    ASSERT_EQ(both.paragraphs.size(), 3);
    EXPECT_EQ(both.paragraphs[1].runs[0].attachment->identifier, existing.identifier);
    ASSERT_TRUE(both.paragraphs[2].runs[0].attachment && both.paragraphs[2].runs[0].attachment->table);
    EXPECT_NE(both.paragraphs[2].runs[0].attachment->identifier, existing.identifier);
    EXPECT_EQ(both.paragraphs[2].runs[0].attachment->table->rows(), table.table->rows());
}

TEST_F(NoteBodyEditTest, NewFilesBecomeAttachmentsOfTheEditOrFailIt)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString imagePath = xdg.path(QStringLiteral("photo.png"));
    ASSERT_TRUE(image.save(imagePath));

    const QString id = create(NoteDocument::fromPlainText(QStringLiteral("Trip\ncaption\nend")));
    Note planted = stored(id);
    plantForeignFields(*planted.mutable_attribute_run(2));
    // Run 2 is the word "caption" with its seven letters. The runs before it are "Trip" and the
    // line feed, which has a run of its own.
    ASSERT_EQ(planted.attribute_run(2).length(), 7);
    const std::string plantedRun = planted.attribute_run(2).SerializeAsString();
    plant(id, planted);

    const NoteDocument base = document(id);
    NoteDocument target = base;
    target.paragraphs[0].runs[0].text = QStringLiteral("Trip #holiday");
    NoteAttachment file;
    file.kind = NoteAttachment::Kind::image;
    file.pending = NoteAttachment::Pending::file(QUrl::fromLocalFile(imagePath));
    NoteRun photo;
    photo.attachment = file;
    target.paragraphs.append(paragraph(NoteParagraph::Style::body(), { photo }));

    // A file that is not there fails the whole edit.
    NoteDocument missing = target;
    missing.paragraphs.last().runs[0].attachment->pending
        = NoteAttachment::Pending::file(QUrl::fromLocalFile(xdg.path(QStringLiteral("gone.png"))));
    const QByteArray before = storedBytes(id);
    // The changed title in this edit is valid by itself; it must be held back along with the file
    // that cannot be read.
    EXPECT_EQ(failure(client.replaceDocument(id, base, missing)).kind(), NotesKitError::Kind::failed);
    EXPECT_EQ(storedBytes(id), before);

    // The same base is accepted now, as the failed edit has left the body as it was.
    test::await(client.replaceDocument(id, base, target));
    const Note after = stored(id);
    // "Trip #holiday" has 13 units and its line feed makes 14, so "caption" now starts at 14.
    const AttributeRun* kept = runAt(after, 14);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->SerializeAsString(), plantedRun);
    const NoteDocument read = document(id);
    ASSERT_EQ(read.paragraphs.size(), 4);
    const NoteAttachment& readImage = *read.paragraphs[3].runs[0].attachment;
    EXPECT_EQ(readImage.kind, NoteAttachment::Kind::image);
    EXPECT_EQ(readImage.typeUTI, QStringLiteral("public.png"));
    ASSERT_TRUE(readImage.previewURL);
    // The URL alone would not prove that the preview was made, so the file behind it is looked up
    // on disk.
    EXPECT_TRUE(QFileInfo::exists(readImage.previewURL->toLocalFile()));
    const auto summaries = NoteStoreReader(store->path()).notes(std::nullopt);
    ASSERT_EQ(summaries.size(), 1);
    // The tag came in with the edited title, so the list of hashtags has to follow edits and not
    // just creation.
    EXPECT_EQ(summaries[0].hashtags, QStringList { QStringLiteral("#holiday") });
}

} // namespace
