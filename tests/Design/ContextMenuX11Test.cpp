// The context-menu highlight under an X server: real right clicks and keys
// (xdotool) on two rows of a window.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The plugin is linked statically, so the binary has to name it once, or the QML import in the
// window below would not resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)

using namespace vantle;
using namespace vantle::test;

TEST(ContextMenuX11, ARightClickLightsItsRowAloneUntilEscape)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(engine);
    static_cast<void>(Theme::instance());
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.Design\n"
                      "Window {\n  x: 80; y: 60; width: 400; height: 200; visible: true\n"
                      "  Column {\n    Repeater {\n      model: 2\n      delegate: ContextMenuArea {\n"
                      "        required property int index\n        objectName: \"row\" + index\n        width: 400; height: 48\n"
                      "        menu: Menu { MenuItem { text: \"Select\" } MenuItem { text: \"Delete\" } }\n"
                      "      }\n    }\n  }\n}\n",
        QUrl());
    // Declared after the engine, so the window is destroyed before the engine it was created by.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    window->requestActivate();
    // Being exposed is not enough: the Escape sent later goes to the window that has the keyboard
    // focus, so it must be active as well.
    ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
    const auto row = [&](int index) {
        return findItem(window->contentItem(), [&](QQuickItem* item) { return item->objectName() == QStringLiteral("row%1").arg(index); });
    };
    // Looks the row up again at each call and uses the result without a null check, so the
    // assertion that both rows exist has to come before its first call.
    const auto lit = [&](int index) { return row(index)->property("menuOpen").toBool(); };
    ASSERT_TRUE(row(0) && row(1));

    QQuickItem* second = row(1);
    // Each row is 48 high, so (60, 24) is mid-height in the second row, at y = 72 in the scene.
    // The click goes wherever the pointer is, hence the move first.
    ASSERT_TRUE(pointerTo(window->mapToGlobal(second->mapToScene(QPointF(60, 24)))) && inputDelivered());
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("3") }));
    EXPECT_TRUE(spinUntil([&] { return lit(1); }, 3000));
    // Checked only once row 1 is lit, when the click is known to have taken effect.
    EXPECT_FALSE(lit(0));
    // The search starts at the second row, so a highlight belonging to the first could not satisfy
    // it.
    auto* highlight = findItem(second, [](QQuickItem* item) { return item->objectName() == QLatin1String("contextMenuTargetHighlight"); });
    ASSERT_TRUE(highlight);
    EXPECT_TRUE(highlight->isVisible());

    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    EXPECT_TRUE(spinUntil([&] { return !lit(1); }, 3000));
    EXPECT_FALSE(highlight->isVisible());
    EXPECT_FALSE(lit(0));
}
