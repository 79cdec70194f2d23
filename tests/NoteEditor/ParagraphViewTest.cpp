/*
 * Drives an editor window with keys and pastes, and checks both ends of the path: what the
 * paragraph views show and what the session's paragraphs hold. Tests address a paragraph by index
 * and a caret by unit offset, and the steps inside a test build on each other, so expected texts
 * and indices depend on the edits before them. The clipboard and the alert handler are shared by
 * every window in the process, not owned by one editor. HTML conversion is also checked directly,
 * without a window, before the same kind of markup is pasted through the keyboard.
 */
#include "FeatureUI/NoteEditor/NoteHtmlPaste.h"
#include "NoteTextLayerSupport.h"
#include "Platform/Alert/AlertSound.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

using namespace vantle;
using namespace vantle::notetest;

namespace {

// The offsets used below count in these strings: in "alpha beta" 5 is the end of the first word
// and 10 the end of the text, and in "gamma" 5 is the end. The middle paragraph takes the default
// style, which is body.
NoteDocument threeLines()
{
    return documentOf(
        { storedParagraph("Heading", Style::heading()), storedParagraph("alpha beta"), storedParagraph("gamma", Style::bulleted()) });
}

} // namespace

TEST(NoteParagraphViewTest, ShowsRunsAndTypingReachesTheSession)
{
    EditorWindow editor(threeLines());
    // Stops the test here if there is no view, because the next lines dereference it.
    ASSERT_TRUE(editor.view(1));
    EXPECT_EQ(editor.view(1)->text(), QStringLiteral("alpha beta"));
    // The sizes are compared with each other, so the check holds for any base size.
    EXPECT_GT(editor.view(0)->styleFont().pointSizeF(), editor.view(1)->styleFont().pointSizeF());

    editor.focus(1, 5);
    editor.type(QStringLiteral("!?"));
    EXPECT_EQ(editor.texts().at(1), QStringLiteral("alpha!? beta"));
    // Typing in one paragraph within the pause is one step.
    EXPECT_EQ(editor.session.history()->undoSnapshots().size(), 1);
    // The caret began at 5 and two units were typed, so it stands at 7; an empty range is a caret.
    EXPECT_EQ(editor.view(1)->selectedRange(), (T::UnitRange { 7, 7 }));

    // A list shortcut typed at the start converts the paragraph.
    editor.focus(1, 0);
    // The two typed characters are used up by the conversion, so only the style changes and the
    // text stays as it was.
    editor.type(QStringLiteral("- "));
    EXPECT_EQ(editor.session.paragraphs().at(1).style, Style::dashed());
    EXPECT_EQ(editor.texts().at(1), QStringLiteral("alpha!? beta"));
}

TEST(NoteParagraphViewTest, KeysThatCrossParagraphs)
{
    EditorWindow editor(threeLines());
    editor.focus(1, 5);
    // The split at 5 leaves the space with the second half, and focus moves to the new paragraph.
    // The Backspace below relies on that, since it acts on whichever view has focus.
    editor.key(Qt::Key_Return);
    EXPECT_EQ(editor.texts(), (QStringList { "Heading", "alpha", " beta", "gamma" }));
    EXPECT_EQ(editor.window->activeFocusItem(), editor.view(2)->textEdit());

    // At offset 0 this joins the paragraph to the one above. The caret lands on the seam, which is
    // 5, the length of "alpha", and not at the end of the joined text.
    editor.key(Qt::Key_Backspace);
    EXPECT_EQ(editor.texts(), (QStringList { "Heading", "alpha beta", "gamma" }));
    EXPECT_EQ(editor.view(1)->selectedRange(), (T::UnitRange { 5, 5 }));

    editor.focus(2, 0);
    editor.key(Qt::Key_Tab);
    EXPECT_EQ(editor.session.paragraphs().at(2).indent, 1);
    // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set.
    editor.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor.session.paragraphs().at(2).indent, 0);

    // The indent changes left the caret at 0 in "gamma", so Left crosses to the end of the
    // paragraph above, offset 10.
    editor.key(Qt::Key_Left);
    EXPECT_EQ(editor.window->activeFocusItem(), editor.view(1)->textEdit());
    EXPECT_EQ(editor.view(1)->selectedRange(), (T::UnitRange { 10, 10 }));

    // Return in an empty list item leaves the list.
    editor.focus(2, 5);
    // The first Return, at the end of "gamma", adds an empty item at index 3. The second finds
    // that item empty and turns it into body text in place, so the count stays at 4 instead of
    // reaching 5.
    editor.key(Qt::Key_Return);
    editor.key(Qt::Key_Return);
    EXPECT_EQ(editor.session.paragraphs().at(3).style, Style::body());
    EXPECT_EQ(editor.session.paragraphs().size(), 4);
}

TEST(NoteParagraphViewTest, UndoGoesToTheHistoryAndBeepsWhenEmpty)
{
    int beeps = 0;
    // The handler holds a reference to a local, so it has to be replaced before this function
    // returns. The inner block destroys the editor while the handler can still be called.
    AlertSound::setHandler([&beeps] { ++beeps; });
    {
        EditorWindow editor(threeLines());
        editor.focus(1, 0);
        // Nothing has been edited yet, so there is no step to take back and the key beeps.
        editor.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(beeps, 1);
        editor.type(QStringLiteral("x"));
        editor.key(Qt::Key_Return);
        EXPECT_EQ(editor.session.paragraphs().size(), 4);
        // Typing "x" and pressing Return are two steps: the first undo rejoins the split paragraph
        // and the second removes the "x".
        editor.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor.texts(), (QStringList { "Heading", "xalpha beta", "gamma" }));
        editor.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor.texts(), (QStringList { "Heading", "alpha beta", "gamma" }));
        // One redo brings back one step, the "x" and not the split; neither undo nor redo adds a
        // beep while there is a step to use.
        editor.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(editor.texts().at(1), QStringLiteral("xalpha beta"));
        EXPECT_EQ(beeps, 1);
    }
    AlertSound::setHandler({});
}

TEST(NoteParagraphViewTest, BoldShortcutAndPastedLines)
{
    EditorWindow editor(threeLines());
    editor.focus(1, 0);
    editor.view(1)->setSelectedRange({ 0, 5 });
    editor.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(editor.session.paragraphs().at(1).runs, (QList<NoteRun> { bold("alpha"), plain(" beta") }));

    // Bold with nothing selected changes only what is typed next.
    editor.view(1)->setSelectedRange({ 10, 10 });
    editor.key(Qt::Key_B, Qt::ControlModifier);
    // The caret is at the end with nothing selected, so the shortcut must not add an empty run;
    // the two runs stay until "Z" arrives and forms a bold run of its own.
    EXPECT_EQ(editor.session.paragraphs().at(1).runs.size(), 2);
    editor.type(QStringLiteral("Z"));
    EXPECT_EQ(editor.session.paragraphs().at(1).runs.last(), bold("Z"));

    auto* data = new QMimeData;
    data->setText(QStringLiteral("one\ntwo"));
    // The clipboard takes ownership of the mime data, which is why it is allocated with new and
    // not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    editor.focus(2, 5);
    // The first line joins the text at the caret, "gamma" + "one". The second becomes a new
    // paragraph that takes the style of the line pasted into.
    editor.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.texts().mid(2), (QStringList { "gammaone", "two" }));
    EXPECT_EQ(editor.session.paragraphs().at(3).style, Style::bulleted());

    // HTML from elsewhere keeps the four flags only and never loads images.
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b>bo</b><i>it</i><img src=\"file:///etc/passwd\"><a href=\"x\">ln</a>"));
    QGuiApplication::clipboard()->setMimeData(html);
    editor.focus(0, 0);
    editor.key(Qt::Key_V, Qt::ControlModifier);
    const auto runs = editor.session.paragraphs().at(0).runs;
    // At least three, because "ln" may form its own run or share one with the plain "Heading"
    // after it; both fit the checks below.
    ASSERT_GE(runs.size(), 3);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[1].italic);
    EXPECT_FALSE(runs[2].link);
    EXPECT_EQ(editor.texts().at(0), QStringLiteral("boitlnHeading"));
}

// Lists in outside HTML become list paragraphs, one per item, nested ones
// indented; the text around them stays body text.
TEST(NoteParagraphViewTest, HtmlListsBecomeListParagraphs)
{
    struct Line {
        QString text;
        Style style;
        // Defaults to 0, so only rows for nested items need to give it.
        qint64 indent = 0;
    };
    struct Case {
        const char* name;
        QString html;
        QList<Line> lines;
    };
    const Case cases[] = {
        { "bullets", QStringLiteral("<ul><li>milk</li><li><b>eggs</b></li></ul>"),
            { { QStringLiteral("milk"), Style::bulleted() }, { QStringLiteral("eggs"), Style::bulleted() } } },
        { "numbers around text", QStringLiteral("<p>Steps</p><ol><li>one</li><li>two</li></ol><p>done</p>"),
            { { QStringLiteral("Steps"), Style::body() }, { QStringLiteral("one"), Style::numbered() },
                { QStringLiteral("two"), Style::numbered() }, { QStringLiteral("done"), Style::body() } } },
        { "nested", QStringLiteral("<ul><li>fruit<ul><li>apple</li></ul></li><li>bread</li></ul>"),
            { { QStringLiteral("fruit"), Style::bulleted() }, { QStringLiteral("apple"), Style::bulleted(), 1 },
                { QStringLiteral("bread"), Style::bulleted() } } },
    };
    for (const Case& c : cases) {
        const T::Paragraphs paragraphs = NoteHtmlPaste::paragraphs(c.html);
        // The loop indexes the expected lines by the position in the result, so the counts must
        // agree first. A mismatch ends the whole test, including the cases after it.
        ASSERT_EQ(paragraphs.size(), c.lines.size()) << c.name;
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            EXPECT_EQ(paragraphs.at(i).plainText(), c.lines.at(i).text) << c.name << " " << i;
            EXPECT_EQ(paragraphs.at(i).style, c.lines.at(i).style) << c.name << " " << i;
            EXPECT_EQ(paragraphs.at(i).indent, c.lines.at(i).indent) << c.name << " " << i;
        }
    }
    // The table compares plain text only, so the bold flag inside a list item is checked
    // separately.
    EXPECT_TRUE(NoteHtmlPaste::paragraphs(QStringLiteral("<ul><li><b>eggs</b></li></ul>")).front().runs.front().bold);

    // Pasted into a body line, the items keep their bullets and the text
    // after the caret follows the last item.
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<ul><li>milk</li><li>eggs</li></ul>"));
    // This content stays on the clipboard and serves both pastes below.
    QGuiApplication::clipboard()->setMimeData(html);
    {
        EditorWindow editor(threeLines());
        // Offset 6 is just after the space, so the result is "alpha " + "milk", then "eggs" +
        // "beta". The line pasted into already has text and keeps its body style, so only the
        // second item arrives as a bullet.
        editor.focus(1, 6);
        editor.key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor.texts(), (QStringList { "Heading", "alpha milk", "eggsbeta", "gamma" }));
        EXPECT_EQ(editor.session.paragraphs().at(1).style, Style::body());
        EXPECT_EQ(editor.session.paragraphs().at(2).style, Style::bulleted());
        // One paste, one undo step.
        editor.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor.texts(), (QStringList { "Heading", "alpha beta", "gamma" }));
    }

    // Into an empty line the first item takes its bullet too.
    EditorWindow editor(documentOf({ storedParagraph("") }));
    editor.focus(0, 0);
    editor.key(Qt::Key_V, Qt::ControlModifier);
    // Two items give exactly two paragraphs: the empty line is taken over by the first and no
    // blank one is left behind.
    EXPECT_EQ(editor.texts(), (QStringList { "milk", "eggs" }));
    EXPECT_EQ(editor.session.paragraphs().at(0).style, Style::bulleted());
    EXPECT_EQ(editor.session.paragraphs().at(1).style, Style::bulleted());
}
