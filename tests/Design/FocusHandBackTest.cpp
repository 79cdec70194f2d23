/*
 * Checks the rule that decides where keyboard focus goes when it has been left on nothing useful.
 * The first test asks only whether a focused item counts as stray, the second which item should
 * get the keys after each kind of change, and the third runs the rule on a real active window to
 * see whether the button draws its focus ring. The first two call static functions on small QML
 * scenes and look items up by object name, so a name in a table must match one in the scene above
 * it.
 */
#include "FeatureUI/Design/FocusHandBack.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace vantle;

TEST(FocusHandBackTest, FocusLeftNowhereIsStrayAndAnyControlOrPopupKeepsIt)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            Item {
                objectName: "view"
                Item {
                    objectName: "shell"
                    Loader {
                        objectName: "page"
                        sourceComponent: Item { objectName: "content"; Item { objectName: "field" } }
                    }
                    Loader { objectName: "emptyPage" }
                    Loader { objectName: "emptySlot" }
                    Item { objectName: "control" }
                    Item { objectName: "hidden"; visible: false }
                }
            }
            Item { objectName: "overlay"; Item { objectName: "menu" } }
            Item { objectName: "elsewhere" }
        })",
        QUrl());
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    // A null name means no item and passes through quietly, while a name the scene lacks fails the
    // test, so a typing slip in the table can't pass for a deliberate null.
    const auto item = [&](const char* name) -> QQuickItem* {
        if (!name)
            return nullptr;
        auto* found = scene->findChild<QQuickItem*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };

    struct Case {
        const char* focused;
        const char* home;
        bool stray;
    };
    // A loader that is the keys' home may hold them while it has content, but an empty one may
    // not. Items that merely surround the home, such as the shell and the view, are stray, and so
    // is an invisible item. A control beside the page and anything in the overlay keep the keys,
    // but an item outside both view and overlay does not.
    const Case cases[] = {
        { nullptr, "page", true },
        { "hidden", "page", true },
        { "page", "page", false },
        { "emptyPage", "emptyPage", true },
        { "content", "page", false },
        { "field", "page", false },
        { "shell", "page", true },
        { "view", "page", true },
        { "emptySlot", "page", true },
        { "control", "page", false },
        { "menu", "page", false },
        { "elsewhere", "page", true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FocusHandBack::isStray(item(c.focused), item(c.home), item("view"), item("overlay")), c.stray)
            << (c.focused ? c.focused : "none") << " with the keys' home " << c.home;
    }
}

// Where the keys go after each change, decided by the one rule: every case
// of the keys left nowhere lands on a visible control.
TEST(FocusHandBackTest, EachChangeHandsTheKeysToAVisibleControl)
{
    // Declared first so that it is destroyed last: the scene, owned by the pointer below, goes
    // while its window and engine still exist.
    QQuickWindow window;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            width: 400; height: 300
            Item {
                objectName: "view"
                anchors.fill: parent
                Item {
                    objectName: "shell"
                    anchors.fill: parent
                    Item { objectName: "sideButton"; width: 10; height: 10; activeFocusOnTab: true }
                    Loader {
                        objectName: "page"
                        sourceComponent: Item {
                            objectName: "content"
                            width: 10; height: 10
                            Item { objectName: "field"; width: 10; height: 10; activeFocusOnTab: true }
                            Item {
                                objectName: "pane"
                                width: 10; height: 10
                                Item { objectName: "rowAction"; width: 10; height: 10; activeFocusOnTab: true }
                            }
                            Item { objectName: "opener"; width: 10; height: 10; activeFocusOnTab: true }
                            Item { objectName: "hiddenOpener"; width: 10; height: 10; visible: false; activeFocusOnTab: true }
                            Item { objectName: "afterHidden"; width: 10; height: 10; activeFocusOnTab: true }
                        }
                    }
                    Loader {
                        objectName: "gridPage"
                        sourceComponent: FocusScope {
                            objectName: "gridRoot"
                            width: 10; height: 10
                            Item { objectName: "grid"; width: 10; height: 10; focus: true }
                        }
                    }
                }
            }
            Item {
                objectName: "overlay"
                anchors.fill: parent
                Item {
                    objectName: "sheet"
                    width: 10; height: 10
                    Item { objectName: "sheetField"; width: 10; height: 10; activeFocusOnTab: true }
                }
                Item { objectName: "menu"; width: 10; height: 10 }
            }
        })",
        QUrl());
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    // This places the scene in the window's visual tree only. Ownership stays with the unique
    // pointer.
    qobject_cast<QQuickItem*>(scene.get())->setParentItem(window.contentItem());
    const auto item = [&](const char* name) -> QQuickItem* {
        if (!name)
            return nullptr;
        auto* found = scene->findChild<QQuickItem*>(QString::fromUtf8(name));
        if (!found) {
            // A loader's content is no object child of the scene.
            for (QQuickItem* page :
                { scene->findChild<QQuickItem*>(QStringLiteral("page")), scene->findChild<QQuickItem*>(QStringLiteral("gridPage")) }) {
                auto* content = page->property("item").value<QQuickItem*>();
                // findChild looks at descendants and never at the object it is called on, so the
                // content's own name has to be compared before searching below it.
                if (content && content->objectName() == QLatin1String(name))
                    return content;
                if (content && (found = content->findChild<QQuickItem*>(QString::fromUtf8(name))))
                    return found;
            }
        }
        EXPECT_NE(found, nullptr) << name;
        return found;
    };

    using O = FocusHandBack::Occasion;
    // A null focused, modal, before or restored item means there is none. The text in the first
    // field is printed when a case fails, so it should tell the cases apart.
    struct Case {
        const char* what;
        O occasion;
        const char* focused;
        const char* home;
        const char* modal;
        const char* before;
        const char* expected; // null: the keys stay
        const char* restored = nullptr; // where the window put them as a popup closed
        bool byShortcut = false;
    };
    // Several cases differ in one field to pin down one condition. The sidebar's button keeps the
    // keys when a page shows, unless a shortcut showed it; a control inside the page keeps them
    // even then. After a popup closes, focus still on the item the window restored goes to the one
    // that had it before, but focus that has since moved elsewhere stays. When the earlier item is
    // invisible, the next tab stop takes over: hiddenOpener gives afterHidden. With a modal sheet,
    // focus in the page behind it is pulled into the sheet, yet a menu in the overlay keeps it.
    const Case cases[] = {
        { "a control keeps them", O::FocusMoved, "field", "page", nullptr, nullptr, nullptr },
        { "at start, left nowhere: the page's first control", O::WindowActivated, nullptr, "page", nullptr, nullptr, "field" },
        { "a focused field went with its page", O::FocusMoved, "hiddenOpener", "page", nullptr, nullptr, "field" },
        { "a page shows with them on its root", O::PageShown, "content", "page", nullptr, nullptr, "field" },
        { "a page shows with them on its slot", O::PageShown, "page", "page", nullptr, nullptr, "field" },
        { "a page shows while the sidebar's button has them", O::PageShown, "sideButton", "page", nullptr, nullptr, nullptr },
        { "a shortcut shows a page while a button of the shell has them", O::PageShown, "sideButton", "page", nullptr, nullptr, "field",
            nullptr, true },
        { "a shortcut shows a page whose control has them", O::PageShown, "opener", "page", nullptr, nullptr, nullptr, nullptr, true },
        { "a palette row ran and the palette went", O::RowRan, nullptr, "page", nullptr, nullptr, "field" },
        { "a page that names its own focus item keeps it", O::RowRan, nullptr, "gridPage", nullptr, nullptr, "gridPage" },
        { "a popup closed: back to its opener", O::PopupClosed, nullptr, "page", nullptr, "opener", "opener" },
        { "a popup's answer hid its opener: the next stop", O::PopupClosed, nullptr, "page", nullptr, "hiddenOpener", "afterHidden" },
        { "the keys fell to the row round the control that had them", O::PopupClosed, "pane", "page", nullptr, "rowAction", "rowAction" },
        { "a sheet closed after Ctrl+N from another page", O::PopupClosed, "shell", "gridPage", nullptr, nullptr, "gridPage" },
        { "a sheet closed, the window gave the sidebar's button the keys: back to its opener", O::PopupClosed, "sideButton", "page",
            nullptr, "opener", "opener", "sideButton" },
        { "the window gave them the sidebar's button and the opener went: the next stop", O::PopupClosed, "sideButton", "page", nullptr,
            "hiddenOpener", "afterHidden", "sideButton" },
        { "a sheet opened over a page just shown closed: the page's first control", O::PopupClosed, "page", "page", nullptr, "page",
            "field", "page" },
        { "a popup's answer moved them on after the window gave them back", O::PopupClosed, "field", "page", nullptr, "opener", nullptr,
            "sideButton" },
        { "a popover over a sheet closed, the window gave the sheet them: back to its opener", O::PopupClosed, "sheet", "page", "sheet",
            "sheetField", "sheetField", "sheet" },
        { "a modal sheet takes them back from the page: to its first control", O::WindowActivated, "field", "page", "sheet", nullptr,
            "sheetField" },
        { "a modal card whose content came after it opened: its first control", O::FocusMoved, "sheet", "page", "sheet", nullptr,
            "sheetField" },
        { "a menu over the sheet keeps them", O::FocusMoved, "menu", "page", "sheet", nullptr, nullptr },
        { "a sheet opens with them on its container", O::PopupOpened, "sheet", "page", "sheet", "sheet", "sheetField" },
        { "a sheet opens with them on the popup round its content", O::PopupOpened, "overlay", "page", "sheet", "sheet", "sheetField" },
        { "a sheet whose field took them keeps it", O::PopupOpened, "sheetField", "page", "sheet", "sheet", nullptr },
    };
    for (const Case& c : cases) {
        // Filled afresh for each case, so no case depends on the one before it.
        FocusHandBack::Scene given;
        given.focused = item(c.focused);
        given.home = item(c.home);
        given.view = item("view");
        given.overlay = item("overlay");
        given.modal = item(c.modal);
        given.before = item(c.before);
        given.restored = item(c.restored);
        given.byShortcut = c.byShortcut;
        QQuickItem* to = FocusHandBack::target(c.occasion, given);
        // An expected null becomes a null item, which is how the rule answers that the keys should
        // stay where they are.
        EXPECT_EQ(to, item(c.expected)) << c.what << ": " << (to ? qPrintable(to->objectName()) : "nothing");
    }
}

// The control the rule hands the keys to shows its ring (Tab's reason) only
// when the last press was a key's: after a click it takes them without one.
TEST(FocusHandBackTest, TheKeysComeWithARingOnlyAfterAKey)
{
    // Made before any press is sent and shared by both runs, so the second run also shows that a
    // key press replaces the click remembered from the first.
    FocusHandBack rule;
    // A fresh window's first control, given the keys as the window activates.
    const auto ringed = [&rule](QEvent& lastPress) -> std::optional<bool> {
        // The press goes to an object outside the window, so it can't focus or press the button
        // itself. The rule has to learn of it from the application's events.
        QObject elsewhere;
        QCoreApplication::sendEvent(&elsewhere, &lastPress);
        QQuickWindow window;
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            Item {
                width: 200; height: 100
                Button { objectName: "first"; text: "First" }
            })",
            QUrl());
        std::unique_ptr<QObject> scene(component.create());
        // An empty result equals neither expected value, so a run that could not be set up fails
        // instead of reading as a button without a ring.
        if (!scene)
            return std::nullopt;
        auto* root = qobject_cast<QQuickItem*>(scene.get());
        root->setParentItem(window.contentItem());
        auto* first = scene->findChild<QQuickItem*>(QStringLiteral("first"));
        window.resize(200, 100);
        window.show();
        window.requestActivate();
        // An item has active focus only while its window is active, so the focus check below would
        // fail without this wait.
        if (!first || !QTest::qWaitForWindowActive(&window)) {
            ADD_FAILURE() << "no window";
            return std::nullopt;
        }
        // The home must be set before settling, as it tells the rule where stray keys belong.
        // Nothing in the new scene asks for focus, so the button can get it only from the rule.
        rule.setHome(window.contentItem(), root);
        // Both halves matter: the rule must report that it handed the keys over, and the button
        // must really have them.
        if (!rule.settle(root, FocusHandBack::WindowActivated) || !first->hasActiveFocus()) {
            ADD_FAILURE() << "keys not handed: "
                          << (window.activeFocusItem() ? qPrintable(window.activeFocusItem()->metaObject()->className()) : "none");
            return std::nullopt;
        }
        // Qt Quick Controls sets visualFocus only when focus came for a keyboard reason such as
        // Tab, so it tells the reason the rule passed, not just that the button has focus.
        return first->property("visualFocus").toBool();
    };
    // The click comes first and the key second, each with a new window. Ctrl+K is not a Tab press,
    // which shows that the ring does not depend on Tab having been pressed.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(ringed(click), std::optional(false)) << "after a click";
    QKeyEvent key(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(ringed(key), std::optional(true)) << "after a key";
}
