// Presses inside a popup stay with it: real clicks (xdotool) on the blank
// parts of each shared popup kind, over a control that counts every press
// it gets, under the app's own control style.
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

// The Design and Theming plugins are imported once for this binary, in
// ContextMenuX11Test.cpp; the style plugin here.
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// Each popup opens over `beneath`, a button filling the window that counts
// presses, releases and clicks; each holds a label and blank room.
constexpr const char* popoverClicksScene = R"(
import QtQuick
import QtQuick.Controls
import Vantle.Design
Window {
    id: window
    x: 80; y: 60; width: 640; height: 480; visible: true; color: "white"
    property int acted: 0
    MouseArea {
        objectName: "beneath"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: window.acted += 1
        onReleased: window.acted += 1
        onWheel: window.acted += 1
    }
    Item { id: anchorPoint; x: 300; y: 120; width: 40; height: 20 }
    Popover {
        objectName: "plainPopover"
        anchorItem: anchorPoint
        Column {
            spacing: 12
            Text { objectName: "plainLabel"; text: "Suggestions" }
            Item { width: 220; height: 60 }
        }
    }
    Item {
        x: 300; y: 120; width: 40; height: 20
        StablePopover {
            objectName: "stableHost"
            content: Component {
                EditorPopoverSurface {
                    Column {
                        padding: 12
                        spacing: 12
                        Text { objectName: "stableLabel"; text: "Highlight" }
                        Item { width: 220; height: 60 }
                    }
                }
            }
        }
    }
    Menu {
        objectName: "menu"
        x: 300; y: 120
        MenuItem { text: "First" }
        MenuSeparator {}
        MenuItem { text: "Second" }
    }
    ComboBox {
        objectName: "combo"
        x: 300; y: 100; width: 200
        model: ["One", "Two", "Three"]
    }
}
)";

class PopoverClicksX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        QQuickStyle::setStyle(QStringLiteral("Vantle.Style"));
        engine.addImportPath(QStringLiteral("qrc:/"));
        static_cast<void>(Theme::instance());
        QQmlComponent component(&engine);
        component.setData(popoverClicksScene, QUrl(QStringLiteral("qrc:/test/PopoverClicks.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
    }
    void TearDown() override { root.reset(); }

    // Clicks (or turns the wheel at) a point of `item`, in its own coordinates.
    bool clickAt(QQuickItem* item, QPointF local, const QString& button = QStringLiteral("1"))
    {
        if (!pointerTo(window->mapToGlobal(item->mapToScene(local))) || !inputDelivered())
            return false;
        return xdotool({ QStringLiteral("click"), button }) && inputDelivered();
    }
    QQuickItem* named(const QString& name) const
    {
        return findItem(window->contentItem(), [&](QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
    }
    [[nodiscard]] int acted() const { return root->property("acted").toInt(); }
    // The blank points of a popup's body: its padding corners, the room
    // below its label, and the middle of its right edge.
    static QList<QPointF> blankPoints(const QQuickItem* body)
    {
        const qreal w = body->width();
        const qreal h = body->height();
        return { { 14, 14 }, { w - 14, 14 }, { w - 14, h - 14 }, { 14, h - 14 }, { w / 2, h - 24 }, { w - 6, h / 2 } };
    }
    void expectBlankClicksStay(const char* kind, QObject* popup, QQuickItem* body)
    {
        ASSERT_TRUE(body) << kind;
        for (const QPointF& point : blankPoints(body)) {
            for (const char* button : { "1", "3", "4" }) {
                ASSERT_TRUE(clickAt(body, point, QString::fromLatin1(button))) << kind;
                EXPECT_EQ(acted(), 0) << kind << ": button " << button << " at " << point.x() << "," << point.y()
                                      << " reached the control beneath";
                EXPECT_TRUE(popup->property("opened").toBool()) << kind << ": a click inside closed it";
                if (!popup->property("opened").toBool())
                    return;
            }
        }
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

QObject* popoverClicksPopup(QObject* root, const char* name)
{
    return root->findChild<QObject*>(QString::fromLatin1(name));
}

} // namespace

TEST_F(PopoverClicksX11, BlankPartsOfEveryPopupKindKeepTheirClicks)
{
    // The editor popover: its label and the room around it.
    QObject* plain = popoverClicksPopup(root.get(), "plainPopover");
    ASSERT_TRUE(plain);
    QMetaObject::invokeMethod(plain, "open");
    ASSERT_TRUE(spinUntil([&] { return plain->property("opened").toBool(); }));
    QQuickItem* body = findItemNamed(window->contentItem(), QStringLiteral("popoverBody"));
    ASSERT_TRUE(clickAt(named(QStringLiteral("plainLabel")), { 8, 6 }));
    EXPECT_EQ(acted(), 0) << "a click on the popover's label reached the control beneath";
    expectBlankClicksStay("popover", plain, body);
    QMetaObject::invokeMethod(plain, "close");
    ASSERT_TRUE(spinUntil([&] { return !plain->property("opened").toBool(); }));

    // A stable popover around an editor surface.
    QObject* stable = popoverClicksPopup(root.get(), "stableHost");
    ASSERT_TRUE(stable);
    QMetaObject::invokeMethod(stable, "open");
    ASSERT_TRUE(spinUntil([&] { return stable->property("opened").toBool(); }));
    QQuickItem* stableBody = findItem(
        window->contentItem(), [](QQuickItem* item) { return item->objectName() == QLatin1String("popoverBody") && item->isVisible(); });
    ASSERT_TRUE(clickAt(named(QStringLiteral("stableLabel")), { 8, 6 }));
    EXPECT_EQ(acted(), 0) << "a click on the stable popover's label reached the control beneath";
    expectBlankClicksStay("stable popover", stable->property("popover").value<QObject*>(), stableBody);
    QMetaObject::invokeMethod(stable, "close");
    ASSERT_TRUE(spinUntil([&] { return !stable->property("opened").toBool(); }));

    // A menu: the padding above its first row and beside its separator.
    QObject* menu = popoverClicksPopup(root.get(), "menu");
    ASSERT_TRUE(menu);
    QMetaObject::invokeMethod(menu, "open");
    ASSERT_TRUE(spinUntil([&] { return menu->property("opened").toBool(); }));
    QQuickItem* surface = named(QStringLiteral("menuSurface"));
    ASSERT_TRUE(surface);
    // A menu may close on a click of its own; what matters is that nothing beneath acts.
    for (const qreal y : { 2.0, surface->height() - 2 }) {
        if (!menu->property("opened").toBool()) {
            QMetaObject::invokeMethod(menu, "open");
            ASSERT_TRUE(spinUntil([&] { return menu->property("opened").toBool(); }));
        }
        ASSERT_TRUE(clickAt(surface, { surface->width() / 2, y }));
        EXPECT_EQ(acted(), 0) << "a click on the menu's padding at " << y << " reached the control beneath";
    }
    QMetaObject::invokeMethod(menu, "close");
    ASSERT_TRUE(spinUntil([&] { return !menu->property("opened").toBool(); }));
    ASSERT_TRUE(waitUntilSettled(window));

    // A combo box's list: its padding.
    QObject* combo = popoverClicksPopup(root.get(), "combo");
    ASSERT_TRUE(combo);
    auto* list = combo->property("popup").value<QObject*>();
    ASSERT_TRUE(list);
    QMetaObject::invokeMethod(list, "open");
    ASSERT_TRUE(spinUntil([&] { return list->property("opened").toBool(); }));
    auto* listBody = list->property("background").value<QQuickItem*>();
    ASSERT_TRUE(listBody);
    ASSERT_TRUE(clickAt(listBody, { listBody->width() / 2, listBody->height() - 2 }));
    EXPECT_EQ(acted(), 0) << "a click on the combo box list's padding reached the control beneath";

    // Outside every popup the control acts again.
    QMetaObject::invokeMethod(list, "close");
    ASSERT_TRUE(spinUntil([&] { return !list->property("opened").toBool(); }));
    ASSERT_TRUE(clickAt(window->contentItem(), { 40, 440 }));
    EXPECT_GT(acted(), 0) << "the control beneath takes clicks outside the popups";
}
