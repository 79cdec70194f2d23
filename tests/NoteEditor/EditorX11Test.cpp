/*
 * Drives the note editor in a real X11 window with xdotool key presses and clicks, then checks the
 * session, the focus and the saved document. Each test builds an X11Editor, which fills the model,
 * loads the note through the controller and shows the view. Input leaves through a separate
 * process and comes back as X events, so results are polled with test::spinUntil rather than read
 * at once. Saves reach the perform callback, which records the document and stores it in the
 * model. Pointer, focus and clipboard belong to the X server, so other clients can disturb a run.
 */
#include "Actions/Action.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"
#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "NoteEditorTestSupport.h"
#include "OneNoteModel.h"
#include "Theming/Theme.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

// The theming and editor plugins are imported by the folder's text-layer support.
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)

using namespace vantle;
using namespace vantle::notetest;

namespace {

// Blocks until xdotool ends; false when it cannot start, runs past five seconds or exits with an
// error. Waiting here does not run the window's event loop, so the events it causes are still
// unhandled on return and callers follow up with test::inputDelivered.
bool xdo(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

bool keys(const QString& sequence)
{
    // Each word is one press: "Tab Tab" gives two, "shift+Left" a single chord. Separate words
    // with one space, since split keeps empty parts and would pass them on as key names.
    QStringList arguments { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40") };
    arguments += sequence.split(QLatin1Char(' '));
    return xdo(arguments) && test::inputDelivered();
}

// The main window's editor in a real window, over a model that stores what
// each write performs.
struct X11Editor {
    // The order matters: the body and the callbacks are in place before the controller exists, and
    // the note is loaded before the view is built on it.
    X11Editor()
    {
        static_cast<void>(Theme::instance());
        NoteAttachment table;
        table.kind = NoteAttachment::Kind::table;
        table.typeUTI = QStringLiteral("com.apple.notes.table");
        table.identifier = QStringLiteral("T1");
        // Two rows by two columns; the tests count on this when they expect cell_1_1 to be the
        // last cell and a third row after Tab.
        table.table = NoteTable({ { "a", "b" }, { "c", "d" } }, std::nullopt, std::nullopt);
        NoteRun tableRun;
        tableRun.attachment = table;
        // Tests address these by index: 0 is "Hello", 1 the table, 2 "after". A paragraph added
        // before the table shifts the later indexes by one.
        model.body = NoteDocument { {
            NoteParagraph { Style::body(), 0, false, { plain("Hello") } },
            NoteParagraph { Style::body(), 0, false, { tableRun } },
            NoteParagraph { Style::body(), 0, false, { plain("after") } },
        } };
        NoteContentController::Writes writes;
        // The action is taken by value so that it lives in the coroutine's own frame. Actions
        // other than a body update get a default outcome and leave the model alone.
        writes.perform = [this](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
            if (const auto* update = std::get_if<Action::UpdateNoteBody>(&action.payload)) {
                written.append(update->document);
                model.body = update->document;
            }
            co_return ActionOutcome {};
        };
        writes.flushCloudSync = []() -> QCoro::Task<void> { co_return; };
        controller = std::make_unique<NoteContentController>(writes, model);
        NoteSummary note;
        note.id.appleScriptID = QStringLiteral("x-coredata://S/ICNote/p1");
        note.title = QStringLiteral("Hello");
        controller->setNote(note);
        // Content alone is not enough: with tasks still pending, the load could change the note
        // under the view.
        test::spinUntil([this] { return controller->hasContent() && controller->pendingTasks() == 0; });

        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        window = std::make_unique<QQuickWindow>();
        window->resize(720, 560);
        window->setPosition(60, 60);
        // Bypassing the window manager keeps the window undecorated and where setPosition put it,
        // which the global click coordinates depend on.
        window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vantle.NoteEditor\nNoteContentView { }\n", QUrl());
        // Initial properties are set before the component completes, so the view does not start
        // out without its controller.
        auto* object = component.createWithInitialProperties({ { QStringLiteral("controller"), QVariant::fromValue(controller.get()) } });
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        view = qobject_cast<QQuickItem*>(object);
        // This sets the visual parent only; ownership stays here, hence the delete in the
        // destructor.
        view->setParentItem(window->contentItem());
        view->setSize(QSizeF(720, 560));
        window->show();
        window->requestActivate();
        // A warning does not stop the test, whose own assertions then report what failed.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the editor window was not exposed");
        if (!test::waitUntilSettled(window.get()))
            qWarning("the editor window did not settle");
    }
    // The destructor body runs before the members are destroyed, so the view goes while its
    // window, engine and controller still exist.
    ~X11Editor() { delete view; }

    NoteEditorSession& session() { return *controller->session(); }
    [[nodiscard]] QStringList texts() { return plainTexts(session().paragraphs()); }
    QQuickItem* named(const char* name) { return itemIn(view, QString::fromLatin1(name)); }
    // Clicks the item at its point (x, y) through the X server.
    bool click(QQuickItem* item, QPointF at)
    {
        // xdotool works in screen coordinates, so the point goes from item to scene to screen.
        const QPoint global = window->mapToGlobal(item->mapToScene(at).toPoint());
        // The move is delivered before the button is pressed, so the item has seen the pointer
        // arrive when the click comes.
        return xdo({ QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) }) && test::inputDelivered()
            && xdo({ QStringLiteral("click"), QStringLiteral("1") }) && test::inputDelivered();
    }
    // Searches depth first for a visible item that has the text view as a direct QObject child.
    // The id check picks the paragraph and the visibility check passes over hidden items. Null
    // when the paragraph has no such item, as can happen when a list has not created one for it.
    static AutoGrowingTextView* growerIn(QQuickItem* item, const QUuid& id)
    {
        if (auto* grower = item->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly);
            grower && grower->paragraphId() == id && item->isVisible())
            return grower;
        for (QQuickItem* child : item->childItems())
            if (AutoGrowingTextView* found = growerIn(child, id))
                return found;
        return nullptr;
    }
    AutoGrowingTextView* textView(qsizetype index) { return growerIn(view, session().paragraphs().at(index).id); }
    // Clicks near the end of that paragraph's text; its text edit once it has the focus.
    QQuickItem* clickIntoParagraph(qsizetype index)
    {
        AutoGrowingTextView* grower = textView(index);
        QQuickItem* edit = grower ? grower->textEdit() : nullptr;
        // Four pixels from the right edge puts the caret after the last character of a short line.
        // Null comes back if the lookup, the click or the focus fails, so one ASSERT_TRUE covers
        // the three.
        if (!edit || !click(edit, QPointF(edit->width() - 4, edit->height() / 2))
            || !test::spinUntil([&] { return edit->hasActiveFocus(); }))
            return nullptr;
        return edit;
    }
    // Follows visual children, not QObject ownership, and returns the first match depth first, the
    // starting item included.
    static QQuickItem* itemIn(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = itemIn(child, name))
                return found;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the controller, whose callback writes to both
    // written and model, must stay declared after them.
    OneNoteModel model;
    QList<NoteDocument> written;
    std::unique_ptr<NoteContentController> controller;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* view = nullptr;
};

} // namespace

// One continuous session: each step starts from the text, caret and focus the step before left, so
// steps cannot be reordered. Once Return has added "second" at index 1, the table is at index 2.
TEST(NoteEditorX11, TypingReturnBoldSaveTablesAndTheFormatPopover)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    X11Editor editor;
    ASSERT_TRUE(editor.clickIntoParagraph(0));

    // Typing and Return make paragraphs.
    ASSERT_TRUE(xdo({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral(" world") }));
    ASSERT_TRUE(keys(QStringLiteral("End")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(xdo({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("second") }));
    // value() yields an empty string while the paragraph does not exist yet, so polling early is
    // harmless.
    ASSERT_TRUE(test::spinUntil([&] { return editor.texts().value(1) == QStringLiteral("second"); }))
        << editor.texts().join('|').toStdString();
    EXPECT_EQ(editor.texts().first(), QStringLiteral("Hello world"));

    // Shift+arrows then Ctrl+B make a bold run.
    ASSERT_TRUE(keys(QStringLiteral("shift+Left shift+Left shift+Left")));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+b")));
    // Three steps left from the end of "second" select units 3 to 6, which splits the run into
    // "sec" and "ond".
    ASSERT_TRUE(test::spinUntil([&] { return editor.session().paragraphs().at(1).runs.size() == 2; }));
    EXPECT_EQ(texts(editor.session().paragraphs().at(1).runs), (QStringList { "sec", "ond" }));
    EXPECT_TRUE(editor.session().paragraphs().at(1).runs.at(1).bold);

    // The format popover opens from the toolbar and hands the caret back when it closes.
    QQuickItem* format = editor.named("formatButton");
    ASSERT_TRUE(format);
    ASSERT_TRUE(editor.click(format, QPointF(format->width() / 2, format->height() / 2)));
    // Found as a QObject, because named() walks visual items only.
    QObject* popover = editor.view->findChild<QObject*>(QStringLiteral("formatPopover"));
    ASSERT_TRUE(popover);
    ASSERT_TRUE(test::spinUntil([&] { return popover->property("opened").toBool(); }));
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    // Waits for visible rather than opened, so that a closing transition has ended before the
    // focus is checked.
    ASSERT_TRUE(test::spinUntil([&] { return !popover->property("visible").toBool(); }));
    AutoGrowingTextView* second = editor.textView(1);
    ASSERT_TRUE(second);
    ASSERT_TRUE(test::spinUntil([&] { return second->textEdit()->hasActiveFocus(); }));

    // Down from above the table lands in its first cell; Tab, Shift+Tab and
    // Return move between cells; Tab in the last cell adds a row.
    ASSERT_TRUE(keys(QStringLiteral("Down")));
    // Builds a name such as "cell_0_1" from the row and column of the focused editor's parent.
    // Outside a cell it is empty, which matches no expected name, so polling goes on.
    const auto focusedCell = [&] {
        QQuickItem* item = editor.window->activeFocusItem();
        if (!item || item->objectName() != QLatin1String("cellEditor") || !item->parentItem())
            return QString();
        return QStringLiteral("cell_%1_%2")
            .arg(item->parentItem()->property("row").toInt())
            .arg(item->parentItem()->property("column").toInt());
    };
    ASSERT_TRUE(test::spinUntil([&] { return focusedCell() == QStringLiteral("cell_0_0"); })) << focusedCell().toStdString();
    ASSERT_TRUE(keys(QStringLiteral("Tab")));
    ASSERT_TRUE(test::spinUntil([&] { return focusedCell() == QStringLiteral("cell_0_1"); })) << focusedCell().toStdString();
    ASSERT_TRUE(keys(QStringLiteral("shift+Tab")));
    ASSERT_TRUE(test::spinUntil([&] { return focusedCell() == QStringLiteral("cell_0_0"); })) << focusedCell().toStdString();
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(test::spinUntil([&] { return focusedCell() == QStringLiteral("cell_1_0"); })) << focusedCell().toStdString();
    // From cell_1_0 the first Tab reaches cell_1_1, the last cell, and the second adds the row:
    // two rows become three.
    ASSERT_TRUE(keys(QStringLiteral("Tab Tab")));
    ASSERT_TRUE(test::spinUntil([&] {
        const auto table = editor.session().paragraphs().at(2).table();
        return table && table->rowCount() == 3;
    }));

    // Ctrl+S writes the note.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+s")));
    ASSERT_TRUE(test::spinUntil([&] { return !editor.written.isEmpty(); }));
    // The newest write is the one checked, in case more than one has arrived.
    const NoteDocument saved = editor.written.last();
    EXPECT_EQ(saved.paragraphs.at(0).plainText(), QStringLiteral("Hello world"));
    EXPECT_TRUE(saved.paragraphs.at(1).runs.at(1).bold);
    EXPECT_EQ(saved.paragraphs.at(2).runs.first().attachment->table->rowCount(), 3);
}

// Inside the text Tab and Shift+Tab indent; Ctrl+Tab and Ctrl+Shift+Tab
// leave the text (from a paragraph or a table cell) for the next or the
// previous control, changing nothing.
TEST(NoteEditorX11, TabIndentsAndCtrlTabLeavesTheText)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    X11Editor editor;
    QQuickItem* list = editor.named("paragraphList");
    QQuickItem* toolbar = editor.named("editorToolbar");
    ASSERT_TRUE(list && toolbar);
    // Climbs from the focused item to the root, so the region itself counts as well as anything
    // inside it; no focus gives false.
    const auto focusIn = [&](QQuickItem* region) {
        for (QQuickItem* at = editor.window->activeFocusItem(); at; at = at->parentItem())
            if (at == region)
                return true;
        return false;
    };
    // Tells "none", where nothing has the focus, from an empty string, where the focused item has
    // no name.
    const auto focusName = [&] {
        QQuickItem* at = editor.window->activeFocusItem();
        return at ? at->objectName().toStdString() : std::string("none");
    };

    ASSERT_TRUE(editor.clickIntoParagraph(0));
    ASSERT_TRUE(keys(QStringLiteral("Tab")));
    ASSERT_TRUE(test::spinUntil([&] { return editor.session().paragraphs().at(0).indent == 1; }));
    ASSERT_TRUE(keys(QStringLiteral("shift+Tab")));
    ASSERT_TRUE(test::spinUntil([&] { return editor.session().paragraphs().at(0).indent == 0; }));

    ASSERT_TRUE(keys(QStringLiteral("ctrl+Tab")));
    ASSERT_TRUE(test::spinUntil([&] { return focusName() == "appendField"; })) << focusName();

    ASSERT_TRUE(editor.clickIntoParagraph(2));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+shift+Tab")));
    ASSERT_TRUE(test::spinUntil([&] { return focusIn(toolbar); })) << focusName();
    EXPECT_FALSE(focusIn(list));

    // From a table cell too.
    ASSERT_TRUE(editor.clickIntoParagraph(0));
    ASSERT_TRUE(keys(QStringLiteral("End Down")));
    ASSERT_TRUE(test::spinUntil([&] { return focusName() == "cellEditor"; })) << focusName();
    ASSERT_TRUE(keys(QStringLiteral("ctrl+Tab")));
    ASSERT_TRUE(test::spinUntil([&] { return focusName() == "appendField"; })) << focusName();

    // A table reads as cells joined by tabs and rows by newlines. Texts, indents and row count
    // together show that the Ctrl chords edited nothing and that the first Tab was undone by
    // Shift+Tab.
    EXPECT_EQ(editor.texts(), (QStringList { "Hello", "a\tb\nc\td", "after" }));
    for (const NoteEditorParagraph& paragraph : editor.session().paragraphs())
        EXPECT_EQ(paragraph.indent, 0);
    const auto table = editor.session().paragraphs().at(1).table();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowCount(), 2) << "Ctrl+Tab in the table's cell adds no row";
}

TEST(NoteEditorX11, PastedHtmlFromAnotherClientMakesParagraphsKeepsBoldAndFetchesNothing)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "xclip is not installed";
    // The pasted page names a picture and a style sheet on a server of ours
    // that counts connections: reading the paste must open none.
    QTcpServer server;
    // Without a port argument the system picks a free one, which serverPort() then puts into the
    // page.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        ++connections;
        delete server.nextPendingConnection();
    });
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    // Both %1 marks take the same origin, so a fetch of either the style sheet or the picture
    // would be counted.
    const QString html = QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1/style.css\"></head><body>"
                                        "<p>First <b>bold</b></p><p>Second <img src=\"%1/picture.png\"></p></body></html>")
                             .arg(origin);
    // Another process must own the selection, so that the paste crosses the X server instead of
    // using this application's own clipboard data. HTML is the only format named here.
    QProcess offer;
    offer.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("text/html") });
    ASSERT_TRUE(offer.waitForStarted(5000));
    offer.write(html.toUtf8());
    // End of input tells xclip that the data is complete; without it the wait below would run out.
    offer.closeWriteChannel();
    // xclip leaves a child that holds the selection until another client takes it.
    ASSERT_TRUE(offer.waitForFinished(5000));

    X11Editor editor;
    ASSERT_TRUE(editor.clickIntoParagraph(2));
    ASSERT_TRUE(keys(QStringLiteral("End Return ctrl+v")));
    // Three paragraphs, plus the empty one from Return, make four. The first pasted paragraph
    // fills the empty one and the second makes five.
    ASSERT_TRUE(test::spinUntil([&] { return editor.texts().size() == 5; })) << editor.texts().join('|').toStdString();
    EXPECT_EQ(editor.texts().value(2), QStringLiteral("after"));
    EXPECT_EQ(editor.texts().value(3), QStringLiteral("First bold"));
    EXPECT_EQ(editor.texts().value(4).trimmed(), QStringLiteral("Second")) << "the picture is left out";
    const QList<NoteRun> first = editor.session().paragraphs().at(3).runs;
    ASSERT_EQ(first.size(), 2);
    EXPECT_FALSE(first.at(0).bold);
    EXPECT_TRUE(first.at(1).bold);
    EXPECT_EQ(first.at(1).text, QStringLiteral("bold"));
    EXPECT_FALSE(editor.session().paragraphs().at(4).runs.first().attachment) << "no picture comes from the page";
    // No fetch starts later: what is proved is that nothing happens, so this one waits a time.
    test::spinFor(300);
    EXPECT_EQ(connections, 0) << "the paste fetched from the network";

    // Taking the clipboard back ends xclip's holder.
    QGuiApplication::clipboard()->setText(QStringLiteral("done"));
    // Pushes the new clipboard owner through to the X server before the test ends.
    QGuiApplication::sync();
}

// The pasted lines are far taller than the 560 pixel window, so the caret's paragraph is out of
// sight at both ends unless the view scrolls to it.
TEST(NoteEditorX11, TheViewFollowsTheCaretAfterALongPasteAndOnCtrlHomeAndCtrlEnd)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    X11Editor editor;
    auto* list = editor.named("paragraphList");
    ASSERT_TRUE(list);
    // Whether the focused text's caret lies inside the list's viewport.
    const auto caretShown = [&] {
        QQuickItem* edit = editor.window->activeFocusItem();
        if (!edit || !edit->property("cursorRectangle").isValid())
            return false;
        // The list item stays put while its content scrolls, so list coordinates show what is
        // visible. The whole caret must fit: in a list 500 high, one from 490 to 510 does not
        // count.
        const QRectF caret = edit->mapRectToItem(list, edit->property("cursorRectangle").toRectF());
        return caret.top() >= 0 && caret.bottom() <= list->height();
    };
    // The value compared is a paragraph id in text form without braces, not the paragraph's words.
    const auto focusedText = [&] { return editor.session().focusedParagraphText(); };

    QStringList lines;
    for (int i = 1; i <= 800; ++i)
        lines << QStringLiteral("pasted line %1").arg(i);
    QGuiApplication::clipboard()->setText(lines.join(u'\n'));
    ASSERT_TRUE(editor.clickIntoParagraph(2));
    ASSERT_TRUE(keys(QStringLiteral("End ctrl+v")));
    // The first line joins "after" and the other 799 become paragraphs: 3 + 799 = 802.
    ASSERT_TRUE(test::spinUntil([&] { return editor.texts().size() == 802; })) << editor.texts().size();
    const QString last = editor.session().paragraphs().last().id.toString(QUuid::WithoutBraces);
    // Focus and scroll position are polled together, since the caret may reach the paragraph
    // before the view has followed.
    ASSERT_TRUE(test::spinUntil([&] { return focusedText() == last && caretShown(); }))
        << "contentY " << list->property("contentY").toReal() << " of " << list->property("contentHeight").toReal();

    // Typing goes on where the caret shows.
    ASSERT_TRUE(keys(QStringLiteral("space x")));
    ASSERT_TRUE(test::spinUntil([&] { return editor.texts().last() == QStringLiteral("pasted line 800 x"); }));
    EXPECT_TRUE(caretShown());

    ASSERT_TRUE(keys(QStringLiteral("ctrl+Home")));
    const QString first = editor.session().paragraphs().first().id.toString(QUuid::WithoutBraces);
    ASSERT_TRUE(test::spinUntil([&] { return focusedText() == first && caretShown(); }))
        << "contentY " << list->property("contentY").toReal();

    ASSERT_TRUE(keys(QStringLiteral("ctrl+End")));
    ASSERT_TRUE(test::spinUntil([&] { return focusedText() == last && caretShown(); }))
        << "contentY " << list->property("contentY").toReal();
    ASSERT_TRUE(keys(QStringLiteral("y")));
    // The y after the x shows that Ctrl+End put the caret at the end of the last paragraph, not
    // merely somewhere in it.
    ASSERT_TRUE(test::spinUntil([&] { return editor.texts().last() == QStringLiteral("pasted line 800 xy"); }));

    QGuiApplication::clipboard()->clear();
}
