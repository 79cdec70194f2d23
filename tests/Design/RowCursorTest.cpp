#include "FeatureUI/Design/RowCursor.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;

namespace {

using Command = RowCursor::Command;

struct KeyCase {
    const char* what;
    int current;
    int count;
    int key;
    Qt::KeyboardModifiers modifiers;
    RowCursor::Outcome expected;
};

} // namespace

// What each key does to a list of 25 rows (pages of 10), at its ends and
// with no current row; a list with no rows leaves every key to others.
TEST(RowCursor, KeysMoveClampAndAskForTheRowsCommands)
{
    const KeyCase cases[] = {
        { "down", 3, 25, Qt::Key_Down, {}, { Command::Move, 4 } },
        { "down at the end stays", 24, 25, Qt::Key_Down, {}, { Command::Move, 24 } },
        { "up at the top stays", 0, 25, Qt::Key_Up, {}, { Command::Move, 0 } },
        { "down with none current takes the first", -1, 25, Qt::Key_Down, {}, { Command::Move, 0 } },
        { "up with none current takes the first", -1, 25, Qt::Key_Up, {}, { Command::Move, 0 } },
        { "home", 12, 25, Qt::Key_Home, {}, { Command::Move, 0 } },
        { "end", 2, 25, Qt::Key_End, {}, { Command::Move, 24 } },
        { "page down", 2, 25, Qt::Key_PageDown, {}, { Command::Move, 12 } },
        { "page down clamps", 20, 25, Qt::Key_PageDown, {}, { Command::Move, 24 } },
        { "page up clamps", 4, 25, Qt::Key_PageUp, {}, { Command::Move, 0 } },
        { "a current row past the end counts as the last", 40, 25, Qt::Key_Up, {}, { Command::Move, 23 } },
        { "keypad arrow", 3, 25, Qt::Key_Down, Qt::KeypadModifier, { Command::Move, 4 } },
        { "return opens", 5, 25, Qt::Key_Return, {}, { Command::Open, 5 } },
        { "enter opens", 5, 25, Qt::Key_Enter, Qt::KeypadModifier, { Command::Open, 5 } },
        { "space toggles", 5, 25, Qt::Key_Space, {}, { Command::Toggle, 5 } },
        { "delete deletes", 5, 25, Qt::Key_Delete, {}, { Command::Delete, 5 } },
        { "menu key", 5, 25, Qt::Key_Menu, {}, { Command::Menu, 5 } },
        { "shift f10", 5, 25, Qt::Key_F10, Qt::ShiftModifier, { Command::Menu, 5 } },
        { "plain f10 is not the menu", 5, 25, Qt::Key_F10, {}, {} },
        { "return with none current", -1, 25, Qt::Key_Return, {}, {} },
        { "delete with none current", -1, 25, Qt::Key_Delete, {}, {} },
        { "ctrl+down is another's", 3, 25, Qt::Key_Down, Qt::ControlModifier, {} },
        { "shift+space is another's", 3, 25, Qt::Key_Space, Qt::ShiftModifier, {} },
        { "no rows", -1, 0, Qt::Key_Down, {}, {} },
        { "a letter", 3, 25, Qt::Key_A, {}, {} },
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(RowCursor::outcome(c.current, c.count, 10, c.key, c.modifiers), c.expected) << c.what;
}

namespace {

// Focus events an assistive tool would be sent, by the object they name.
QList<QObject*> focusEvents;

void recordFocus(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        focusEvents << event->object();
}

class RowCursorList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        focusEvents.clear();
        QAccessible::installUpdateHandler(recordFocus);
        QAccessible::setActive(true);
        view = std::make_unique<QQuickView>();
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(view->engine());
        component.setData(R"(
            import QtQuick
            import Vantle.Design
            Item {
                id: root
                property alias before: before
                property alias list: list
                property alias cursor: cursor
                // Rows go from the end, as a delete or a filter takes them.
                function keepRows(kept) { rows.remove(kept, rows.count - kept); }
                width: 300; height: 220
                Item { id: before; width: 10; height: 10; activeFocusOnTab: true }
                ListView {
                    id: list
                    y: 20; width: 300; height: 200
                    activeFocusOnTab: true
                    model: ListModel {
                        id: rows
                        Component.onCompleted: { for (let i = 0; i < 30; ++i) rows.append({}); }
                    }
                    delegate: Rectangle {
                        required property int index
                        width: ListView.view.width; height: 20
                        RowCursor.cursor: cursor
                        RowCursor.index: index
                        Accessible.role: Accessible.ListItem
                        Accessible.name: "Row " + index
                    }
                    RowCursor {
                        id: cursor
                        view: list
                        count: list.count
                        pageRows: 10
                    }
                }
            })",
            QUrl(QStringLiteral("qrc:/test/RowCursorList.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(view->contentItem());
        view->resize(300, 220);
        view->show();
        view->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        cursor = root->property("cursor").value<RowCursor*>();
        root->property("before").value<QQuickItem*>()->forceActiveFocus(Qt::TabFocusReason);
    }

    void TearDown() override
    {
        root.reset();
        view.reset();
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    void key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(view.get(), Qt::Key(key), modifiers); }

    // What an assistive tool reads as the window's focused object.
    QAccessibleInterface* accessibleFocus() const
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view.get());
        return window ? window->focusChild() : nullptr;
    }

    // The row the keys are in is `row`: it has the keys, is what an
    // assistive tool reads as focused (named, a list item, focused), and
    // a focus event named it.
    void expectFocusedRow(int row)
    {
        EXPECT_EQ(cursor->current(), row);
        QQuickItem* item = cursor->currentItem();
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->hasActiveFocus());
        QAccessibleInterface* focus = accessibleFocus();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->object(), item);
        EXPECT_EQ(focus->text(QAccessible::Name), QStringLiteral("Row %1").arg(row));
        EXPECT_EQ(focus->role(), QAccessible::ListItem);
        EXPECT_TRUE(focus->state().focused);
        // Events reach a tool only where the platform has its bridge (not
        // offscreen).
        if (QAccessible::isActive()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !focusEvents.isEmpty() && focusEvents.last() == item; }));
        }
    }

    std::unique_ptr<QQuickView> view;
    std::unique_ptr<QQuickItem> root;
    RowCursor* cursor = nullptr;
};

} // namespace

// Tab reaches the list's first row; the arrows, Home, End and the pages move
// the keys from row to row (rows off screen are made and brought in); Tab
// and Shift+Tab leave the list whole, and coming back finds the same row.
TEST_F(RowCursorList, TheCurrentRowHoldsTheKeysAndIsTheAccessibleFocus)
{
    key(Qt::Key_Tab);
    expectFocusedRow(0);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    expectFocusedRow(2);
    key(Qt::Key_End);
    expectFocusedRow(29);
    key(Qt::Key_PageUp);
    expectFocusedRow(19);
    key(Qt::Key_Home);
    expectFocusedRow(0);
    key(Qt::Key_Down);

    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(root->property("before").value<QQuickItem*>()->hasActiveFocus());
    EXPECT_FALSE(cursor->active());
    key(Qt::Key_Tab);
    expectFocusedRow(1);
}

// Return, Space, Delete and the menu keys name the current row; when rows
// go, the current row stays within the list and keeps the keys.
TEST_F(RowCursorList, CommandsNameTheCurrentRowAndFewerRowsClampIt)
{
    QSignalSpy opened(cursor, &RowCursor::opened);
    QSignalSpy toggled(cursor, &RowCursor::toggled);
    QSignalSpy deleted(cursor, &RowCursor::deleted);
    QSignalSpy menu(cursor, &RowCursor::menuRequested);
    key(Qt::Key_Tab);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    key(Qt::Key_Delete);
    key(Qt::Key_Menu);
    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 1);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).toInt(), 1);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toInt(), 1);
    EXPECT_EQ(menu.count(), 2);

    key(Qt::Key_End);
    QMetaObject::invokeMethod(root.get(), "keepRows", Q_ARG(QVariant, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursor->currentItem() && cursor->currentItem()->hasActiveFocus(); }));
    expectFocusedRow(4);
}
