// The editor kit under a real X server: pointer hover, keys and the wheel
// arrive through XTEST as a user's do.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Static QML plugins have to be imported by class name, or the linker may drop them from the test
// binary. The imports of Vantle.Design and Vantle.EditorKit in the scene below would then fail
// when the window is created.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// The scene that the tests share; they find their items by objectName, so a renamed object breaks
// the lookup and not the build. The title's two handlers play the host: they store an edit back
// into the field's own properties, and without them a picked emoji would not reach title.text. The
// sheet is a Component, so its pill and popover don't exist until presentSheet() has run.
const char* const kEditorKitWindow = R"(
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EditorKit

Window {
    x: 40; y: 40; width: 900; height: 640; visible: true

    EditorPill { objectName: "pill"; x: 20; y: 20; width: 160; title: "Hover me" }
    TextField { objectName: "elsewhere"; x: 220; y: 20; width: 160 }
    EditorTitleField {
        id: title
        objectName: "title"
        x: 20; y: 80; width: 420
        text: "Hello world"
        onTextEdited: value => title.text = value
        onFocusEdited: focused => title.isFocused = focused
    }
    EditorDayStrip { objectName: "strip"; x: 20; y: 200; width: 460 }

    SheetHost { id: host; objectName: "host" }
    Component {
        id: sheet
        Item {
            implicitWidth: 300; implicitHeight: 120
            EditorPill {
                objectName: "sheetPill"
                title: "Date"
                onClicked: popover.open()
                StablePopover {
                    id: popover
                    objectName: "sheetPopover"
                    content: Component { Rectangle { implicitWidth: 120; implicitHeight: 60; color: "steelblue" } }
                }
            }
        }
    }
    function presentSheet() { host.present(sheet, {}); }
}
)";

// Builds a new engine and window for each test and tears them down afterwards, so focus, scroll
// position and open popups don't carry over. The tests send input through the X server and then
// poll properties with spinUntil, since the events come back through the event loop some time
// later.
class EditorKitX11 : public ::testing::Test
{
protected:
    // A failed assertion here makes GoogleTest skip the test body but still run TearDown, which
    // therefore has to cope with a null root and engine.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // The emoji list must exist before the palette looks for it. It holds a single entry so
        // that the grid has exactly one cell, which is what the emoji test waits for before it
        // clicks index 0.
        const QString emoji = xdg.path(QStringLiteral("data/unicode/emoji"));
        ASSERT_TRUE(QDir().mkpath(emoji));
        QFile list(emoji + QStringLiteral("/emoji-test.txt"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("1F600 ; fully-qualified # \xF0\x9F\x98\x80 E1.0 grinning face\n");
        list.close();

        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        QQmlComponent component(engine.get());
        component.setData(kEditorKitWindow, QUrl());
        // create() returns null when the QML has an error or an import is missing; the assertion
        // then prints the component's own error text.
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // A borrowed view of root, which owns the window; it must not be used once root is reset.
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        // Key presses go to the active window, and both exposure and activation are granted
        // asynchronously by the window system, so no input is sent until both have been seen.
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
    }

    void TearDown() override
    {
        // A test that stops halfway through a press would leave button 1 down on the X server,
        // which outlives this window, and the next test would start in the middle of a drag.
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        // Objects made by a QML engine have to go before the engine does.
        root.reset();
        engine.reset();
    }

    [[nodiscard]] QQuickItem* named(const char* name) const
    {
        // Popups live in the window's overlay, under its content item too.
        return test::findItemNamed(window->contentItem(), QString::fromLatin1(name));
    }
    // Goes from item to window to screen coordinates, since the pointer is moved in screen space.
    // With the window at x 40, the first pill (x 20, width 160) has its centre at 40 + 20 + 80 =
    // 140.
    [[nodiscard]] QPointF centreOf(QQuickItem* item) const
    {
        return window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    // The order matters: the move has to be delivered before the button goes down, so that hover
    // state is up to date when the press arrives. The chain stops at the first step that fails and
    // returns false.
    bool clickAt(QPointF global)
    {
        return pointerTo(global) && inputDelivered() && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }

    TemporaryXdg xdg;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(EditorKitX11, APillFollowsThePointer)
{
    QQuickItem* pill = named("pill");
    ASSERT_TRUE(pill);
    ASSERT_TRUE(pointerTo(centreOf(pill)));
    EXPECT_TRUE(spinUntil([&] { return pill->property("isHovered").toBool(); }));
    ASSERT_TRUE(pointerTo(centreOf(pill) + QPointF(0, 200)));
    EXPECT_TRUE(spinUntil([&] { return !pill->property("isHovered").toBool(); }));
}

TEST_F(EditorKitX11, EscapeClosesThePopoverFirstThenTheSheet)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "presentSheet"));
    QObject* host = root->findChild<QObject*>(QStringLiteral("host"));
    // invokeMethod reports just that the call was made, so the sheet's own state is polled.
    ASSERT_TRUE(spinUntil([&] { return host->property("presented").toBool(); }));
    QQuickItem* pill = nullptr;
    // The lookup is repeated on each poll because the pill appears with the sheet. A width of 0
    // would mean it has not been laid out yet, and centreOf would then give a point on its edge.
    ASSERT_TRUE(spinUntil([&] { return (pill = named("sheetPill")) != nullptr && pill->width() > 0; }));
    QObject* popover = pill->findChild<QObject*>(QStringLiteral("sheetPopover"));
    ASSERT_TRUE(popover);
    ASSERT_TRUE(clickAt(centreOf(pill)));
    ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); }));

    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    EXPECT_TRUE(spinUntil([&] { return !popover->property("opened").toBool(); }));
    // The next check expects that nothing changed, which would pass trivially if read too early.
    // Waiting for the window to settle gives a sheet that wrongly reacted to the same key time to
    // show it.
    ASSERT_TRUE(waitUntilSettled(window));
    EXPECT_TRUE(host->property("presented").toBool()) << "the first Escape is the popover's";
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    EXPECT_TRUE(spinUntil([&] { return !host->property("presented").toBool(); }));
}

TEST_F(EditorKitX11, TheEmojiButtonTakesTheFocusAndAPickLandsAtTheCaret)
{
    QQuickItem* elsewhere = named("elsewhere");
    QQuickItem* title = named("title");
    QQuickItem* input = named("titleInput");
    QQuickItem* button = named("emojiButton");
    ASSERT_TRUE(elsewhere && title && input && button);
    // Another field takes the focus first, so that the later check can tell whether the button
    // took it away.
    ASSERT_TRUE(clickAt(centreOf(elsewhere)));
    ASSERT_TRUE(spinUntil([&] { return elsewhere->hasActiveFocus(); }));
    QQuickItem* area = input->property("area").value<QQuickItem*>();
    ASSERT_TRUE(area);
    // Position 5 is just after "Hello", so the pick must give "Hello😀 world". The caret is set
    // while the input has no focus, and must survive the click on the button.
    area->setProperty("cursorPosition", 5);

    ASSERT_TRUE(clickAt(centreOf(button)));
    // The palette is made by the first click.
    QObject* palette = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (palette = named("emojiPalette")) != nullptr; }));
    ASSERT_TRUE(spinUntil([&] { return palette->property("opened").toBool(); }));
    EXPECT_FALSE(elsewhere->hasActiveFocus());
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (grid = named("emojiGrid")) != nullptr && grid->property("count").toInt() == 1; }));
    QQuickItem* cell = nullptr;
    // itemAtIndex gives null for a delegate that the view has not created, hence the assertion
    // before the cell is used.
    QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, 0));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(clickAt(centreOf(cell)));
    EXPECT_TRUE(spinUntil([&] { return title->property("text").toString() == QString::fromUtf8("Hello\xF0\x9F\x98\x80 world"); }))
        << title->property("text").toString().toStdString();
    EXPECT_TRUE(palette->property("opened").toBool()) << "open for the next pick";
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    EXPECT_TRUE(spinUntil([&] { return !palette->property("opened").toBool(); }));
    EXPECT_TRUE(spinUntil([&] { return area->hasActiveFocus(); })) << "closing hands the focus to the input, which had it first";
}

TEST_F(EditorKitX11, ChevronsAndTheWheelPageTheDayStrip)
{
    QQuickItem* strip = named("strip");
    QQuickItem* scroller = named("dayScroller");
    QQuickItem* forward = named("pageForward");
    QQuickItem* back = named("pageBack");
    ASSERT_TRUE(strip && scroller && forward && back);
    ASSERT_TRUE(spinUntil([&] { return scroller->width() > 0; }));
    EXPECT_EQ(scroller->property("contentX").toDouble(), 0);

    // Pages and wheel steps may animate: read where they come to rest.
    const auto settled = [&] {
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(waitUntilSettled(window));
        return scroller->property("contentX").toDouble();
    };
    ASSERT_TRUE(clickAt(centreOf(forward)));
    // Seeing the first movement before calling settled() matters: a window whose animation has not
    // started yet also looks at rest.
    EXPECT_TRUE(spinUntil([&] { return scroller->property("contentX").toDouble() > 0; }));
    const double paged = settled();
    ASSERT_TRUE(clickAt(centreOf(back)));
    EXPECT_TRUE(spinUntil([&] { return scroller->property("contentX").toDouble() == 0; }));

    // Wheel events go to whatever lies under the pointer, which the last click left on the back
    // chevron.
    ASSERT_TRUE(pointerTo(centreOf(scroller)));
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("5") })); // wheel down
    EXPECT_TRUE(spinUntil([&] { return scroller->property("contentX").toDouble() > 0; }));
    const double wheeled = settled();
    EXPECT_LT(wheeled, paged) << "a notch moves one tile, a page several";
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("4") })); // and back up
    EXPECT_TRUE(spinUntil([&] { return scroller->property("contentX").toDouble() == 0; }));
}

} // namespace
