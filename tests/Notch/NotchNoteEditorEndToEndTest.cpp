/*
 * Drives one note through the editor controller, the services and the notes store together. It
 * creates a rich note, edits its checklist item, saves, and then undoes the save through the
 * services. The document read back from the store after each step is compared with the one read
 * before the edit. The editor learns of store changes only when the test hands it a fresh summary,
 * so the order is load, edit, save, undo, new summary. Saving and loading finish later, so the
 * test spins before it checks them.
 */
#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"
#include "FeatureUI/Services/AppServices.h"
#include "NotchNotesTestSupport.h"
#include "support/ServicesHarness.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

using namespace notchnotes;
using Style = NoteParagraph::Style;

// A note with a checklist, a table, an image and styled runs.
NoteDocument richDocument()
{
    // Order matters, since the test addresses paragraphs by index: 0 title, 1 styled text, 2
    // checklist, 3 table, 4 image.
    NoteDocument document;
    document.paragraphs.append(paragraphOf(Style::title(), QStringLiteral("Trip")));
    NoteParagraph styled = paragraphOf(Style::body(), QStringLiteral("Pack "));
    NoteRun bold = NoteRun::plain(QStringLiteral("light"));
    bold.bold = true;
    bold.italic = true;
    styled.runs.append(bold);
    document.paragraphs.append(styled);
    document.paragraphs.append(paragraphOf(Style::checklist(true), QStringLiteral("Passport")));
    for (const NoteAttachment::Kind kind : { NoteAttachment::Kind::table, NoteAttachment::Kind::image }) {
        NoteAttachment attachment;
        attachment.kind = kind;
        attachment.identifier = kind == NoteAttachment::Kind::table ? QStringLiteral("T-1") : QStringLiteral("I-1");
        attachment.typeUTI = kind == NoteAttachment::Kind::table ? QStringLiteral("com.apple.notes.table") : QStringLiteral("public.jpeg");
        if (kind == NoteAttachment::Kind::table)
            attachment.table = NoteTable {};
        NoteRun run;
        run.attachment = attachment;
        NoteParagraph block;
        block.runs = { run };
        document.paragraphs.append(block);
    }
    return document;
}

TEST(NotchNoteEditorEndToEnd, ASavedEditKeepsTheBodyAndUndoReloadsTheEditor)
{
    test::ServicesHarness h;
    const NoteDraft draft { richDocument(), std::nullopt };
    const NotesObjectID id = test::await(h.notes->createNote(draft));
    // Asks the store again on every call, so it returns the summary as it stands after the latest
    // write or undo. An id that is not listed gives a default summary.
    const auto summaryNow = [&] {
        for (const NoteSummary& summary : test::await(h.notes->notes(std::nullopt))) {
            if (summary.id == id)
                return summary;
        }
        return NoteSummary {};
    };

    NotchNoteEditorController::Dependencies deps;
    deps.notes = h.services->notes();
    // The callback holds a plain pointer; the harness owns the services and is declared before the
    // editor, so it outlives it.
    AppServices* services = h.services.get();
    deps.perform = [services](Action action) { return services->perform(std::move(action)); };
    deps.clock = h.clock;
    deps.wakes = std::make_shared<NotesFakeWakes>();
    NotchNoteEditorController editor(deps);
    editor.setNote(summaryNow());
    ASSERT_TRUE(test::spinUntil([&] { return !editor.isLoading(); }));
    ASSERT_EQ(editor.appearance(), NotchNoteEditorController::Appearance::editable);
    // Read back from the store instead of reusing the draft, so later comparisons are between two
    // stored bodies.
    const NoteDocument stored = test::await(h.notes->content(id)).document;

    // Type in the checklist item and save (a second later, so the store's date moves).
    h.clock->advance(1000);
    // A copy: appending to the last run leaves the editor unchanged until setRuns hands the runs
    // over.
    QList<NoteRun> runs = editor.paragraphs().at(2).runs;
    runs.last().text += QStringLiteral(" and visa");
    editor.session()->setRuns(runs, 2);
    editor.save();
    // The write is not done when save returns, so wait for the store to record it, then spin a
    // little longer for follow-up work.
    ASSERT_TRUE(test::spinUntil([&] { return h.notes->recordedCalls().contains(QStringLiteral("replaceBody(_:document:)")); }));
    test::spinFor(20);

    const NoteDocument saved = test::await(h.notes->content(id)).document;
    EXPECT_EQ(saved.paragraphs.at(2).plainText(), "Passport and visa");
    ASSERT_EQ(saved.paragraphs.size(), stored.paragraphs.size());
    EXPECT_EQ(saved.paragraphs.at(2).style, Style::checklist(true));
    EXPECT_EQ(saved.paragraphs.at(1).runs, stored.paragraphs.at(1).runs) << "run styles survive";
    EXPECT_EQ(saved.paragraphs.at(3), stored.paragraphs.at(3)) << "the table survives";
    EXPECT_EQ(saved.paragraphs.at(4), stored.paragraphs.at(4)) << "the image survives";

    // The toast's Undo puts the old body back; the list reloads and the editor follows.
    h.clock->advance(1000);
    test::await(h.services->undoLast());
    EXPECT_EQ(test::await(h.notes->content(id)).document, stored);
    editor.setNote(summaryNow());
    // The size test comes first so that index 2 is not read while the list is shorter.
    ASSERT_TRUE(test::spinUntil([&] { return editor.paragraphs().size() == 5 && editor.paragraphs().at(2).plainText() == "Passport"; }));
    EXPECT_FALSE(editor.externalChangeAvailable());
    EXPECT_FALSE(editor.isDirty());
}

} // namespace
} // namespace vantle
