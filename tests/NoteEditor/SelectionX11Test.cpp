/*
 * Tests selection and copying against a running X server, with xdotool moving the pointer and
 * xclip reading the clipboard as a separate client. The tools run as child processes, so each step
 * waits for its effect in this process before the next one is checked. The drag test presses once
 * and holds the button through both moves, so its steps cannot be reordered.
 */
#include "FeatureUI/NoteEditor/NoteTextSelection.h"

#include "NoteTextLayerSupport.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

using namespace vantle;
using namespace vantle::notetest;

namespace {

// False if the tool cannot start, takes longer than five seconds or exits with an error, so
// callers can assert on the result.
bool runXdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

bool pointer(QPointF global)
{
    return runXdotool({ QStringLiteral("mousemove"), QString::number(qRound(global.x())), QString::number(qRound(global.y())) });
}

// Goes from text item to scene to screen, because xdotool moves the pointer in screen coordinates.
// The paragraph must have a view.
QPointF globalAt(EditorWindow& editor, qsizetype index, qint64 offset)
{
    AutoGrowingTextView* view = editor.view(index);
    const QPointF scene = view->textEdit()->mapToScene(view->caretRect(offset).center());
    return editor.window->mapToGlobal(scene.toPoint());
}

// Thirty paragraphs overflow the 240-pixel window used below, so there is something to scroll.
NoteDocument longNote()
{
    QList<NoteParagraph> paragraphs;
    for (int i = 0; i < 30; ++i)
        paragraphs.append(storedParagraph(QStringLiteral("paragraph number %1").arg(i)));
    return documentOf(paragraphs);
}

} // namespace

TEST(NoteSelectionX11, PointerDragSelectsAcrossParagraphsAndScrollsPastTheBottom)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    EditorWindow editor(longNote(), 320, 240);
    NoteTextSelection& selection = *editor.session.selection();

    ASSERT_TRUE(pointer(globalAt(editor, 0, 3)) && test::inputDelivered());
    // The button goes down only after the move is reported delivered, so the drag starts at the
    // anchor's position.
    ASSERT_TRUE(runXdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }) && test::inputDelivered());
    ASSERT_TRUE(pointer(globalAt(editor, 2, 5)));
    ASSERT_TRUE(test::spinUntil([&] { return selection.isActive(); }));
    EXPECT_EQ(selection.anchor()->paragraphID, editor.session.paragraphs().at(0).id);
    EXPECT_EQ(selection.focus()->paragraphID, editor.session.paragraphs().at(2).id);
    // Paragraphs 1 and 2; paragraph 0 holds the anchor and shows its part itself.
    EXPECT_EQ(selection.painted().size(), 2);

    // Resting below the list keeps scrolling.
    const QPoint below = editor.window->mapToGlobal(QPoint(100, editor.window->height() + 30));
    ASSERT_TRUE(pointer(below));
    EXPECT_TRUE(test::spinUntil([&] { return editor.list->property("contentY").toReal() > 0; }, 5000));
    ASSERT_TRUE(runXdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }) && test::inputDelivered());
    const qreal scrolled = editor.list->property("contentY").toReal();
    // Stays at -1 if no paragraph has the focus id, which then fails the check below.
    qsizetype focusIndex = -1;
    for (qsizetype i = 0; i < editor.session.paragraphs().size(); ++i)
        if (editor.session.paragraphs().at(i).id == selection.focus()->paragraphID)
            focusIndex = i;
    // The focus was at index 2 before the scroll; passing 5 shows that it follows the list as it
    // moves.
    EXPECT_GT(focusIndex, 5);
    // No scroll comes later: what is proved is that nothing happens, so this one waits a time.
    test::spinFor(200);
    EXPECT_EQ(editor.list->property("contentY").toReal(), scrolled) << "scrolling stops with the button";
}

TEST(NoteSelectionX11, CopyOffersPlainTextAndParagraphsToOtherClients)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "xclip is not installed";
    EditorWindow editor(documentOf({ storedParagraph("one"), storedParagraph("two", Style::bulleted()) }));
    editor.focus(0, 0);
    editor.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(editor.session.selection()->isActive());
    editor.key(Qt::Key_C, Qt::ControlModifier);

    const auto read = [](const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xclip"), arguments);
        // The event loop has to run while xclip waits, since this same process owns the clipboard
        // and must answer the request. A blocking wait would leave both sides waiting for each
        // other.
        test::spinUntil([&] { return process.state() == QProcess::NotRunning; }, 5000);
        return process.readAllStandardOutput();
    };
    // TARGETS asks the clipboard's owner which formats it offers.
    const QByteArray targets = read({ QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"), QStringLiteral("-t"),
        QStringLiteral("TARGETS") });
    EXPECT_TRUE(targets.contains("com.vantle.app.note-paragraphs")) << targets.toStdString();
    // Either name counts as plain text.
    EXPECT_TRUE(targets.contains("text/plain") || targets.contains("UTF8_STRING")) << targets.toStdString();
    const QByteArray text = read({ QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o") });
    // The bulleted paragraph is copied with a bullet and a space in front, and no tab because its
    // indent is 0.
    EXPECT_EQ(QString::fromUtf8(text), QStringLiteral("one\n\u2022 two"));
}
