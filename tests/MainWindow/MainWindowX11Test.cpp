/*
 * Drives the real main window under X11 with xdotool and checks what resizing, hovering and
 * clicking do to it. The fixture installs theme, services and navigation, creates the window from
 * inline QML and waits until it is exposed and settled. Tests then find items by object name, send
 * input through the external process and poll the scene, because input arrives asynchronously
 * through the X server.
 */
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The plugins are linked statically, and without these references the QML imports would not
// resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)

using namespace vantle;

namespace {

// True means that xdotool ran and exited with 0 within five seconds, not that the window has
// handled the input. Callers therefore follow it with inputDelivered() or spinUntil().
bool runXdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

// A negative x in local stands for the centre of the item: a 200 by 30 row is pointed at (100,
// 15). The point is mapped to screen coordinates because mousemove without a window takes those.
bool pointAt(const QQuickItem* item, QPointF local = QPointF(-1, -1))
{
    if (local.x() < 0)
        local = QPointF(item->width() / 2, item->height() / 2);
    const QPoint global = item->mapToGlobal(local).toPoint();
    return runXdotool({ QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) });
}

// A visible popup of the window whose text is `text` (tooltips, menus).
bool showsPopupText(QQuickItem* item, const QString& text, bool insidePopup = false)
{
    // Once an ancestor is a popup item, everything below it counts as inside the popup. Text
    // elsewhere in the window, such as a sidebar label, does not match.
    const bool popup = insidePopup || QString::fromLatin1(item->metaObject()->className()).contains(QLatin1String("PopupItem"));
    if (!item->isVisible())
        return false;
    if (popup && item->property("text").toString() == text)
        return true;
    for (QQuickItem* child : item->childItems())
        if (showsPopupText(child, text, popup))
            return true;
    return false;
}

class MainWindowX11Test : public ::testing::Test
{
protected:
    // Theme and singletons are installed before the component is created, since the views may read
    // them while they are being built. TearDown() runs even when an assertion here fails, so it
    // has to cope with a root that is still null.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Vantle.MainWindow
            Window {
                x: 40; y: 40; width: 1100; height: 720
                visible: true
                MainWindowView { anchors.fill: parent }
            }
        )",
            QUrl(QStringLiteral("qrc:/test/MainWindowX11Test.qml")));
        root.reset(component.create());
        // create() returns null when the QML has errors, and their text then becomes the failure
        // message.
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(test::spinUntil([this] { return window->isExposed(); }));
        ASSERT_TRUE(test::waitUntilSettled(window, { .active = false }));
    }
    void TearDown() override
    {
        // The window goes first, while the objects its bindings use are still installed. The
        // singletons are then cleared before the fixture's members, to which they point, are
        // destroyed.
        root.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    // The overlay of popups lies beside the content, under the root item.
    QQuickItem* rootItem() const
    {
        QQuickItem* content = window->contentItem();
        return content->parentItem() ? content->parentItem() : content;
    }
    QQuickItem* item(const char* name) const { return findItem(window->contentItem(), QString::fromLatin1(name)); }
    // Searches depth first through visual children, which also reaches items whose QObject parent
    // lies elsewhere. Returns the first match, or null if there is none, so callers assert the
    // result before using it.
    static QQuickItem* findItem(QQuickItem* from, const QString& name)
    {
        if (from->objectName() == name)
            return from;
        for (QQuickItem* child : from->childItems())
            if (QQuickItem* found = findItem(child, name))
                return found;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the engine goes before navigation and the
    // harness, and the temporary XDG directories outlast them all.
    test::TemporaryXdg xdg;
    test::ServicesHarness harness;
    NavigationModel navigation;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    // Not owned: it points to the object held by root and is invalid once root is reset.
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(MainWindowX11Test, WindowManagerRefusesASizeBelowTheMinimum)
{
    const QString id = QString::number(window->winId());
    ASSERT_TRUE(runXdotool({ QStringLiteral("windowsize"), id, QStringLiteral("500"), QStringLiteral("300") }));
    // The window manager answers the request in its own time, and what is
    // proved is that the window does not shrink: this one waits a time.
    test::spinFor(500);
    EXPECT_GE(window->width(), 900);
    EXPECT_GE(window->height(), 600);
}

TEST_F(MainWindowX11Test, HoveringARowShowsItsFillAndTooltipAndAClickSwitchesThePage)
{
    QQuickItem* row = item("sidebarRow_calendar");
    ASSERT_TRUE(row);
    // Parks the pointer away from the sidebar, so that the row starts without hover wherever the
    // pointer was before.
    ASSERT_TRUE(runXdotool({ QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("600") }) && test::inputDelivered());
    EXPECT_FALSE(row->property("hovered").toBool());
    ASSERT_TRUE(pointAt(row));
    EXPECT_TRUE(test::spinUntil([row] { return row->property("hovered").toBool(); }));
    // The sidebar's one hover fill moves into the row under the pointer.
    QQuickItem* fill = item("rowHoverFill");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->parentItem(), row);
    EXPECT_GT(fill->property("color").value<QColor>().alphaF(), 0);
    EXPECT_TRUE(test::spinUntil([this] { return showsPopupText(rootItem(), QStringLiteral("Calendar")); }, 3000));

    // The pointer still rests on the row, so the click needs no position.
    ASSERT_TRUE(runXdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    EXPECT_TRUE(test::spinUntil([this] { return navigation.section() == SidebarSection::calendar; }));
    ASSERT_TRUE(runXdotool({ QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("600") }));
    EXPECT_TRUE(test::spinUntil([row] { return !row->property("hovered").toBool(); }));
}

TEST_F(MainWindowX11Test, RightClickOnTheAppearanceToggleOpensItsMenu)
{
    QQuickItem* toggle = item("appearanceToggleButton");
    ASSERT_TRUE(toggle);
    // Remembered before the click, to show afterwards that the right button left the mode alone.
    const QString mode = harness.theme->modeText();
    ASSERT_TRUE(pointAt(toggle) && test::inputDelivered());
    ASSERT_TRUE(runXdotool({ QStringLiteral("click"), QStringLiteral("3") }));
    QObject* menu = nullptr;
    // The menu may not exist until it is asked for, so its creation is polled first and its
    // opening after that.
    ASSERT_TRUE(
        test::spinUntil([&menu, toggle] { return (menu = toggle->findChild<QObject*>(QStringLiteral("appearanceMenu"))) != nullptr; }));
    EXPECT_TRUE(test::spinUntil([menu] { return menu->property("opened").toBool(); }));
    EXPECT_EQ(harness.theme->modeText(), mode) << "a right click toggles nothing";
    EXPECT_TRUE(showsPopupText(rootItem(), QStringLiteral("System")));
    ASSERT_TRUE(runXdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
}
