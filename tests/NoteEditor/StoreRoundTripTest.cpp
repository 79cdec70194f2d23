/*
 * Takes one note through the whole path: created by the client, read from the store, edited in a
 * window, saved with the client and read again. The note mixes styles, a link, an emphasis, a
 * table and an image, and only two of its seven paragraphs are edited. The rest must be equal
 * before and after the save.
 */
#include "NoteTextLayerSupport.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesSharedClient.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "Platform/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace vantle;
using namespace vantle::notetest;

// A note written by the notes library, opened in the editor, edited through
// the paragraph views and saved back along the planned-edit route: what the
// edit did not touch comes back exactly as stored.
TEST(NoteEditorStoreRoundTrip, UntouchedRunsAttachmentsAndTablesSurvive)
{
    // Declared first, so it is destroyed after the store and the client that use files under it.
    test::TemporaryXdg xdg;
    auto store = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    NotesSharedClient client { store };

    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString imagePath = xdg.path(QStringLiteral("photo.png"));
    ASSERT_TRUE(image.save(imagePath));
    NoteAttachment table;
    table.kind = NoteAttachment::Kind::table;
    table.typeUTI = QStringLiteral("com.apple.notes.table");
    // Both attachments are marked pending, as content still to be added when the note is created.
    table.pending = NoteAttachment::Pending::table();
    table.table = NoteTable({ { "a", "b" }, { "c", "d" } }, std::nullopt, std::nullopt);
    NoteAttachment file;
    file.kind = NoteAttachment::Kind::image;
    file.pending = NoteAttachment::Pending::file(QUrl::fromLocalFile(imagePath));
    NoteRun link = plain("site");
    link.link = QStringLiteral("https://example.org/");
    NoteRun marked = plain("hot");
    marked.emphasis = NoteEmphasis::mint;
    const NoteDocument written { {
        NoteParagraph { Style::title(), 0, false, { plain("Trip #travel") } },
        NoteParagraph { Style::body(), 0, false, { bold("bold "), plain("and "), link } },
        NoteParagraph { Style::checklist(true), 0, false, { plain("passport") } },
        NoteParagraph { Style::checklist(false), 1, false, { marked } },
        NoteParagraph { Style::body(), 0, false, { attachmentRun(table) } },
        NoteParagraph { Style::body(), 0, false, { attachmentRun(file) } },
        NoteParagraph { Style::body(), 0, false, { plain("end") } },
    } };
    const QString id = test::await(client.createNote(std::nullopt, written));
    const NotesObjectID object { id, std::nullopt, std::nullopt };
    // The baseline is the note as read back and not the one written, so whatever the store filled
    // in on creation is part of the comparison.
    const NoteDocument stored = NoteStoreReader(store->path()).document(object);

    EditorWindow editor(stored);
    editor.focus(6, 3);
    editor.type(QStringLiteral(" now"));
    editor.focus(1, 0);
    // "bold " is 5 units long, so 5 to 8 covers "and" without the space after it.
    editor.view(1)->setSelectedRange({ 5, 8 });
    editor.key(Qt::Key_I, Qt::ControlModifier);
    const NoteDocument edited = editor.session.document();
    // Passes the document the edit started from together with the result.
    test::await(client.replaceDocument(id, stored, edited));

    const NoteDocument after = NoteStoreReader(store->path()).document(object);
    ASSERT_EQ(after.paragraphs.size(), stored.paragraphs.size());
    // Paragraphs 1 and 6 are the edited ones and are checked by their runs below.
    for (int i : { 0, 2, 3, 4, 5 })
        EXPECT_EQ(after.paragraphs[i], stored.paragraphs[i]) << i;
    EXPECT_EQ(after.paragraphs[6].runs, QList<NoteRun> { plain("end now") });
    NoteRun italic = plain("and");
    italic.italic = true;
    // The italic cuts "and " in two, leaving the space as a plain run, while the bold run and the
    // link beside it are unchanged.
    EXPECT_EQ(after.paragraphs[1].runs, (QList<NoteRun> { bold("bold "), italic, plain(" "), link }));
    ASSERT_TRUE(after.paragraphs[4].runs[0].attachment->table);
    // Compared with the table first handed to the client, so the cells are shown to survive
    // creation as well as the later save.
    EXPECT_EQ(after.paragraphs[4].runs[0].attachment->table->rows(), table.table->rows());
}
