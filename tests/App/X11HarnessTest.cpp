/*
 * Checks that pointer moves made by xdotool reach a QML window on an X11 display as hover, by
 * moving the pointer outside the window, to its centre and out again while reading the root
 * object's hovered property.
 */
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // False as well when the program can't be started or runs past five seconds; the exit code is
    // read only once it has finished.
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

} // namespace

TEST(X11Harness, PointerMovedByXdotoolHoversAQmlWindow)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            x: 100; y: 100; width: 240; height: 120
            visible: true
            flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.BypassWindowManagerHint
            property bool hovered: area.containsMouse
            Rectangle { anchors.fill: parent; color: "#223" }
            MouseArea { id: area; anchors.fill: parent; hoverEnabled: true }
        }
    )",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(vantle::test::spinUntil([&] { return window->isExposed(); }));

    // The window asks for x 100 to 339 and y 100 to 219, so (10, 500) is outside it. Delivery is
    // awaited because hovered starts out false, and waiting for false would pass before the move
    // had arrived.
    ASSERT_TRUE(xdotool({ QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("500") }) && vantle::test::inputDelivered());
    EXPECT_FALSE(root->property("hovered").toBool());

    const QPoint centre = window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2));
    ASSERT_TRUE(xdotool({ QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()) }));
    EXPECT_TRUE(vantle::test::spinUntil([&] { return root->property("hovered").toBool(); }));

    ASSERT_TRUE(xdotool({ QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("500") }));
    EXPECT_TRUE(vantle::test::spinUntil([&] { return !root->property("hovered").toBool(); }));
}
