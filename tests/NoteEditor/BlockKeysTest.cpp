/*
 * Runs the shared table of block key cases against NoteContentController, serving each case's
 * document from a one-note model.
 */
#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "NoteEditor/BlockKeyTable.h"
#include "OneNoteModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

class MainEditorBlockKeys : public ::testing::TestWithParam<blockkeys::BlockKeyCase>
{
};

TEST_P(MainEditorBlockKeys, BackspaceAndDeleteNextToABlock)
{
    notetest::OneNoteModel model;
    model.body = blockkeys::documentOf(GetParam());
    NoteContentController editor(NoteContentController::Writes {}, model);
    NoteSummary note;
    note.id = NotesObjectID { QStringLiteral("x-coredata://blocks/ICNote/p1"), std::nullopt, std::nullopt };
    editor.setNote(note);
    // The rule reads the session's paragraphs at once, so the load has to be over first.
    ASSERT_TRUE(test::spinUntil([&] { return editor.pendingTasks() == 0 && editor.isEditable(); }));
    // True because tables take the caret in this editor: keys beside one step into a cell.
    blockkeys::expectBlockKeyRule(GetParam(), true, { *editor.session(), [&] { return editor.isDirty(); } });
}

INSTANTIATE_TEST_SUITE_P(Rules, MainEditorBlockKeys, ::testing::ValuesIn(blockkeys::blockKeyCases()), blockkeys::caseName);

} // namespace
} // namespace vantle
