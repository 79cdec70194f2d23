#pragma once

// Backspace at the start and Delete at the end of a paragraph next to a
// block, one table of cases for both note editors: each editor's test opens
// the case's note in its own controller and hands over the session it edits
// through. Where tables take the caret (the main window's grid) a table is
// stepped into; elsewhere, and for every other block, the block goes.

#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "NoteEditor/NoteEditorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace vantle::blockkeys {

enum class Block { table, image, divider, file };
enum class Key { backspace, deleteForward };

struct BlockKeyCase {
    std::string name;
    Block block;
    // "#" is the block; every other entry a body paragraph of that text.
    QStringList layout;
    Key key;
    qsizetype at;
    // False where the key is not the editor's (Backspace in the first
    // paragraph, Delete in the last): the text view handles it.
    bool consumed = true;
};

inline void PrintTo(const BlockKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

inline std::string blockName(Block block)
{
    switch (block) {
    case Block::table:
        return "Table";
    case Block::image:
        return "Image";
    case Block::divider:
        return "Divider";
    case Block::file:
        break;
    }
    return "File";
}

inline std::vector<BlockKeyCase> blockKeyCases()
{
    std::vector<BlockKeyCase> cases;
    for (const Block block : { Block::table, Block::image, Block::divider, Block::file }) {
        const std::string kind = blockName(block);
        cases.push_back({ "BackspaceAfter" + kind + "AtTheStart", block, { "#", "Text", "More" }, Key::backspace, 1 });
        cases.push_back({ "BackspaceInTheLastParagraphAfter" + kind, block, { "Top", "#", "Text" }, Key::backspace, 2 });
        cases.push_back({ "DeleteInTheFirstParagraphBefore" + kind, block, { "Text", "#", "More" }, Key::deleteForward, 0 });
        cases.push_back({ "DeleteBefore" + kind + "AtTheEnd", block, { "Top", "Text", "#" }, Key::deleteForward, 1 });
        cases.push_back({ "BackspaceInTheFirstParagraphBefore" + kind, block, { "Text", "#" }, Key::backspace, 0, false });
        cases.push_back({ "DeleteInTheLastParagraphAfter" + kind, block, { "#", "Text" }, Key::deleteForward, 1, false });
    }
    return cases;
}

inline NoteParagraph blockParagraph(Block block)
{
    using notetest::attachmentOf;
    using notetest::attachmentRun;
    NoteParagraph paragraph;
    switch (block) {
    case Block::table: {
        NoteAttachment table = attachmentOf(NoteAttachment::Kind::table, QStringLiteral("T"));
        table.table = NoteTable({ { "a", "b" }, { "c", "d" } }, std::nullopt, std::nullopt);
        paragraph.runs = { attachmentRun(table) };
        break;
    }
    case Block::image:
        paragraph.runs = { attachmentRun(attachmentOf(NoteAttachment::Kind::image, QStringLiteral("I"))) };
        break;
    case Block::divider:
        paragraph.runs = { NoteRun::plain(QString(3, QChar(0x2500))) };
        break;
    case Block::file:
        paragraph.runs = { attachmentRun(attachmentOf(NoteAttachment::Kind::file, QStringLiteral("F"))) };
        break;
    }
    return paragraph;
}

inline NoteDocument documentOf(const BlockKeyCase& c)
{
    NoteDocument document;
    for (const QString& entry : c.layout)
        document.paragraphs.append(entry == QLatin1String("#")
                ? blockParagraph(c.block)
                : NoteParagraph { NoteParagraph::Style::body(), 0, false, { NoteRun::plain(entry) } });
    return document;
}

// One editor under test: the session of the note it opened and whether the
// editor holds unsaved edits.
struct OpenedEditor {
    NoteEditorSession& session;
    std::function<bool()> isDirty;
};

inline QStringList shown(const NoteEditorTransform::Paragraphs& paragraphs)
{
    QStringList result;
    for (const NoteEditorParagraph& paragraph : paragraphs)
        result.append(paragraph.isBlock() ? QStringLiteral("#") : paragraph.plainText());
    return result;
}

// Presses the case's key in an editor that has the note open, with the caret
// in the paragraph the key is pressed in, and checks what it did.
inline void expectBlockKeyRule(const BlockKeyCase& c, bool tablesTakeCaret, const OpenedEditor& editor)
{
    NoteEditorSession& session = editor.session;
    ASSERT_EQ(shown(session.paragraphs()), c.layout);
    const NoteEditorTransform::Paragraphs before = session.paragraphs();
    const QUuid pressedIn = before.at(c.at).id;
    session.onFocus(pressedIn);
    const bool consumed = c.key == Key::backspace ? session.onBackspaceAtStart(pressedIn) : session.onDeleteAtEnd(pressedIn);

    EXPECT_EQ(consumed, c.consumed);
    if (!c.consumed) {
        EXPECT_EQ(session.paragraphs(), before);
        EXPECT_FALSE(editor.isDirty());
        EXPECT_EQ(session.focusedParagraphID(), pressedIn);
        return;
    }
    const qsizetype blockAt = c.layout.indexOf(QStringLiteral("#"));
    if (c.block == Block::table && tablesTakeCaret) {
        // Into the last cell from below, the first from above; nothing changes.
        EXPECT_EQ(session.paragraphs(), before);
        EXPECT_FALSE(editor.isDirty());
        EXPECT_FALSE(session.focusedParagraphID().has_value()) << "no text paragraph holds the caret meanwhile";
        const QVariantMap request = session.tableFocus().toMap();
        EXPECT_EQ(request.value("paragraphId").toString(), before.at(blockAt).id.toString(QUuid::WithoutBraces));
        const int cell = c.key == Key::backspace ? std::numeric_limits<int>::max() : 0;
        EXPECT_EQ(request.value("row").toInt(), cell);
        EXPECT_EQ(request.value("column").toInt(), cell);
        return;
    }
    // The block goes; the text, its paragraphs and the caret stay.
    QStringList remaining = c.layout;
    remaining.removeAt(blockAt);
    NoteEditorTransform::Paragraphs expected = before;
    expected.removeAt(blockAt);
    EXPECT_EQ(shown(session.paragraphs()), remaining);
    EXPECT_EQ(session.paragraphs(), expected) << "the other paragraphs keep their ids and runs";
    EXPECT_TRUE(editor.isDirty());
    EXPECT_EQ(session.focusedParagraphID(), pressedIn);
    EXPECT_FALSE(session.pendingFocusRequest().has_value()) << "the caret is where it was";
    EXPECT_FALSE(session.tableFocus().isValid());
    // One undo step brings the block back.
    ASSERT_TRUE(session.history()->undo());
    EXPECT_EQ(session.paragraphs(), before);
}

inline std::string caseName(const ::testing::TestParamInfo<BlockKeyCase>& info)
{
    return info.param.name;
}

} // namespace vantle::blockkeys
