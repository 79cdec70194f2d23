#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "FeatureUI/Services/AppServices.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "Platform/Paths.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveNotesProvider.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace vantle;

namespace {

using EndStyle = NoteParagraph::Style;

NoteSummary listedNote(LiveNotesProvider& notes, const NotesObjectID& id)
{
    for (const NoteSummary& summary : test::await(notes.notes(std::nullopt)))
        if (summary.id == id)
            return summary;
    return {};
}

} // namespace

// The main window's editor over the notes library, through the services'
// executor: typing, a cell edit, a new row, an inserted image and divider,
// then Save; the body reads back intact with the image stored, and Undo on
// the activity entry restores the body and the editor reloads it.
TEST(NoteEditorEndToEnd, SavedEditsReadBackAndUndoRestoresTheBody)
{
    test::TemporaryXdg xdg;
    FeatureSwitches switches({});
    auto store = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    auto notes = std::make_shared<LiveNotesProvider>(
        LiveNotesProvider::Options { Paths::notesLibraryFile(), store, nullptr, nullptr, nullptr }, switches);
    test::ServicesHarness::Options options;
    options.liveNotes = notes;
    test::ServicesHarness h(std::move(options));

    NoteAttachment table;
    table.kind = NoteAttachment::Kind::table;
    table.typeUTI = QStringLiteral("com.apple.notes.table");
    table.pending = NoteAttachment::Pending::table();
    table.table = NoteTable({ { "Item", "Qty" }, { "Milk", "1" } }, std::nullopt, std::nullopt);
    NoteRun tableRun;
    tableRun.attachment = table;
    const NoteDocument original { {
        NoteParagraph { EndStyle::title(), 0, false, { NoteRun::plain("Shopping") } },
        NoteParagraph { EndStyle::body(), 0, false, { NoteRun::plain("Before Friday") } },
        NoteParagraph { EndStyle::body(), 0, false, { tableRun } },
    } };
    const NotesObjectID id = test::await(notes->createNote(NoteDraft { original, std::nullopt }));
    const NoteDocument stored = test::await(notes->content(id)).document;

    ProviderNotesModelAccess access(*h.services);
    NoteContentController editor(NoteContentController::writesOf(*h.services), access);
    editor.setNote(listedNote(*notes, id));
    ASSERT_TRUE(test::spinUntil([&] { return editor.hasContent() && editor.pendingTasks() == 0; }));
    ASSERT_TRUE(editor.isEditable());
    NoteEditorSession& session = *editor.session();

    // Typing, as the second paragraph's text view hands its runs back.
    session.onFocus(session.paragraphs().at(1).id);
    session.setRuns(session.paragraphs().at(1).id, { NoteRun::plain("Before Friday noon") });
    // A cell edit and a new row, each one value from the grid.
    const QString tableID = session.paragraphs().at(2).id.toString(QUuid::WithoutBraces);
    NoteTable grid = *session.paragraphs().at(2).table();
    grid.setCell(1, 1, QStringLiteral("2"));
    session.setTable(tableID, QVariant::fromValue(grid));
    grid.insertRow(2);
    grid.setCell(2, 0, QStringLiteral("Eggs"));
    grid.setCell(2, 1, QStringLiteral("12"));
    session.setTable(tableID, QVariant::fromValue(grid));
    // An image picked from disk and a divider after the typed paragraph.
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString picture = xdg.path(QStringLiteral("receipt.png"));
    ASSERT_TRUE(image.save(picture));
    editor.insertFileAttachment(QUrl::fromLocalFile(picture));
    editor.insertDivider();
    ASSERT_TRUE(editor.isDirty());

    editor.requestSave();
    ASSERT_TRUE(test::spinUntil([&] { return !editor.isDirty() && editor.pendingTasks() == 0; }));

    const NoteDocument saved = test::await(notes->content(id)).document;
    ASSERT_EQ(saved.paragraphs.size(), 6) << saved.plainText().toStdString();
    EXPECT_EQ(saved.paragraphs.at(0), stored.paragraphs.at(0)) << "untouched paragraphs come back as stored";
    EXPECT_EQ(saved.paragraphs.at(1).runs.first().text, QStringLiteral("Before Friday noon"));
    EXPECT_TRUE(NoteParagraph::isDivider(saved.paragraphs.at(2).runs));
    const NoteAttachment& savedImage = *saved.paragraphs.at(4).runs.first().attachment;
    EXPECT_EQ(savedImage.kind, NoteAttachment::Kind::image);
    EXPECT_TRUE(savedImage.identifier.has_value()) << "the picked file is stored in the note";
    EXPECT_FALSE(savedImage.pending.has_value());
    const NoteTable savedTable = *saved.paragraphs.at(5).runs.first().attachment->table;
    EXPECT_EQ(savedTable.rows(), (QList<QStringList> { { "Item", "Qty" }, { "Milk", "2" }, { "Eggs", "12" } }));
    // The editor reloaded what it wrote (an empty paragraph holds one empty run there).
    EXPECT_EQ(session.paragraphs().size(), saved.paragraphs.size());
    EXPECT_EQ(session.document().plainText(), saved.plainText());
    EXPECT_EQ(session.paragraphs().at(4).image(), savedImage);

    // Undo on the activity entry puts the old body back; the editor follows
    // the list row's new date.
    test::await(h.services->undoLast());
    EXPECT_EQ(test::await(notes->content(id)).document, stored);
    editor.setNote(listedNote(*notes, id));
    ASSERT_TRUE(test::spinUntil([&] { return editor.pendingTasks() == 0 && session.document().plainText() == stored.plainText(); }));
    EXPECT_EQ(session.paragraphs().size(), stored.paragraphs.size());
    EXPECT_FALSE(editor.externalChangeAvailable());
    EXPECT_FALSE(editor.isDirty());
}
