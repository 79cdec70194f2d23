/*
 * Checks FocusHandBack::isStray() against a table of places where focus can rest in a small QML
 * scene. Each case names the focused item and the keys' home by objectName, and view and overlay
 * stay the same throughout. Focus is stray when there is none, or when it sits on a hidden item,
 * an empty loader, a container around the home, or outside both view and overlay.
 */
#include "FeatureUI/MainWindow/FocusHandBack.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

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
    const auto item = [&](const char* name) -> QQuickItem* {
        if (!name)
            return nullptr;
        auto* found = scene->findChild<QQuickItem*>(QString::fromUtf8(name));
        // Not an ASSERT, which returns without a value and so cannot stand in a lambda that
        // returns a pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    };

    struct Case {
        const char* focused;
        const char* home;
        bool stray;
    };
    // A filled page loader may hold the focus itself, but an empty one may not, even as the home.
    // "control" lies beside the page and "menu" in the overlay; both keep the focus.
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
