#include "NotchNoteEditorFixture.h"
#include "NoteEditor/BlockKeyTable.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

class NotchEditorBlockKeys : public ::testing::TestWithParam<blockkeys::BlockKeyCase>
{
};

// The panel has no table grid: a table goes like any other block.
TEST_P(NotchEditorBlockKeys, BackspaceAndDeleteNextToABlock)
{
    notchnotes::NotchEditorFixture f(blockkeys::documentOf(GetParam()));
    f.open(1);
    blockkeys::expectBlockKeyRule(GetParam(), false, { *f.editor->session(), [&] { return f.editor->isDirty(); } });
}

INSTANTIATE_TEST_SUITE_P(Rules, NotchEditorBlockKeys, ::testing::ValuesIn(blockkeys::blockKeyCases()), blockkeys::caseName);

} // namespace
} // namespace vantle
