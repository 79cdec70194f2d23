// The bulk bar in a window under a real X server: the pointer's hover and
// clicks and the keys arrive through XTEST as a user's do.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkMenus.h"
#include "Platform/Clock.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimeZone>

#include <gtest/gtest.h>

// Puts the bulk bar's QML in a live window and checks what reaches the host's callbacks. The
// fixture fills one ReminderBulkMenus, gives it to a window built from the QML text below, and
// records edits in `applied` and clear requests in `clears`. The tests look items up by
// objectName, send input with xdotool and then wait with spinUntil, because the input comes back
// through the X server some time after the command ends. Both records grow through a test, so the
// expected counts are running totals.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReminderBulkBarPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// The page's part around the bar: its one Escape shortcut clears the selection.
const char* const kBulkBarWindow = R"(
import QtQuick
import Vantle.Design
import Vantle.ReminderBulkBar

Window {
    id: window
    required property ReminderBulkMenus menus
    x: 40; y: 40; width: 1200; height: 600; visible: true

    Shortcut {
        sequence: "Escape"
        onActivated: window.menus.clearSelection()
    }
    ReminderBulkBar {
        objectName: "bar"
        y: 20
        width: window.width
        menus: window.menus
    }
}
)";

class BulkBarX11 : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body but still runs TearDown, so TearDown has to cope
    // with an engine and a root that were never made.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // The clock stands at noon on Wednesday 11 June 2025 and shares its zone with the calendar
        // below, so choices such as Today do not depend on the machine's date or zone.
        menus.setClock(std::make_shared<FixedClock>(QDateTime(QDate(2025, 6, 11), QTime(12, 0), QTimeZone("Europe/Berlin"))));
        menus.setCalendar([] { return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday); });
        menus.setApply([this](const ReminderBulkEdit& edit) { applied.append(edit); });
        // Only counts: it does not set the selection count back from 3, so the bar can be used
        // again after a clear.
        menus.setClear([this] { ++clears; });
        menus.setCount(3);
        QList<Reminder> candidates;
        for (const char* title : { "Groceries", "Garden" }) {
            Reminder reminder;
            // The identifier is the title in lower case, so "Garden" becomes "garden", the parent
            // the picker test expects.
            reminder.id = { QString::fromLatin1(title).toLower(), std::nullopt };
            reminder.title = QString::fromLatin1(title);
            candidates.append(reminder);
        }
        menus.setParentCandidates(candidates);

        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The provider has to be on the engine before the component is created, as the bar's
        // images may ask for it while they load.
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        QQmlComponent component(engine.get());
        component.setData(kBulkBarWindow, QUrl());
        // `menus` is a required property, so it must be given at creation; setting it afterwards
        // would be too late. Only a pointer is passed, so the fixture's object must outlive the
        // window.
        root.reset(component.createWithInitialProperties({ { QStringLiteral("menus"), QVariant::fromValue(&menus) } }));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        // xdotool sends keys to whichever window has the focus, so no test may start before this
        // one is active.
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
    }

    void TearDown() override
    {
        // The button's state belongs to the X server and outlives a test, so a press left over
        // from a failed one is let go here.
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        // The QML objects go before the engine they run in. `window` points into `root` and must
        // not be used after this.
        root.reset();
        engine.reset();
    }

    [[nodiscard]] QQuickItem* named(const QString& name) const { return findItemNamed(window->contentItem(), name); }
    // The control's button in the row that shows.
    [[nodiscard]] QQuickItem* button(const char* control) const
    {
        QQuickItem* titled = named(QStringLiteral("bulkControl_") + QLatin1String(control));
        // The titled control wins while it is visible, otherwise the symbol one is taken. For
        // "flag" that means bulkControl_flag, then bulkControl_flag_symbol, and inside the one
        // found, bulkButton_flag.
        QQuickItem* item
            = titled && titled->isVisible() ? titled : named(QStringLiteral("bulkControl_%1_symbol").arg(QLatin1String(control)));
        return item ? findItemNamed(item, QStringLiteral("bulkButton_") + QLatin1String(control)) : nullptr;
    }
    [[nodiscard]] QPointF centreOf(QQuickItem* item) const
    {
        // The pointer moves in screen coordinates, so the middle goes from item to scene to
        // screen. The item must not be null.
        return window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    bool clickAt(QQuickItem* item)
    {
        // Each step runs only if the one before succeeded: a missing item gives false, and the
        // click waits until the pointer's move has been delivered.
        return item && pointerTo(centreOf(item)) && inputDelivered() && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }
    bool key(const char* name) { return xdotool({ QStringLiteral("key"), QString::fromLatin1(name) }); }
    // The first shown menu row titled so.
    [[nodiscard]] QQuickItem* menuRow(const QString& title) const
    {
        return findItem(window->contentItem(), [&title](QQuickItem* item) {
            // Null until such a row is visible, which lets the tests poll this while a menu opens.
            return item->objectName() == QLatin1String("bulkMenuRow") && item->isVisible() && item->property("text").toString() == title;
        });
    }

    // Declared before the engine and the root, so it is destroyed after them.
    ReminderBulkMenus menus;
    QList<ReminderBulkEdit> applied;
    int clears = 0;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(BulkBarX11, AMenuChoiceAndThePickerReachTheHost)
{
    // Hovering a control shows its title as the tooltip.
    ASSERT_TRUE(pointerTo(centreOf(button("flag"))));
    ASSERT_TRUE(spinUntil([&] { return button("flag")->property("hovered").toBool(); }));
    ASSERT_TRUE(clickAt(button("flag")));
    ASSERT_TRUE(spinUntil([&] { return menuRow(QStringLiteral("Unflag")) != nullptr; }));
    ASSERT_TRUE(waitUntilSettled(window)); // the menu opened where it is drawn
    ASSERT_TRUE(clickAt(menuRow(QStringLiteral("Unflag"))));
    // The size is checked first because at(0) needs an element.
    ASSERT_TRUE(spinUntil([&] { return applied.size() == 1; }));
    EXPECT_EQ(applied.at(0), ReminderBulkEdit::flagged(false));

    // Move Into: the field has the keys at once; Return takes the first match.
    ASSERT_TRUE(clickAt(button("parent")));
    // Typed keys go to the item with the focus, so typing waits until the field has it.
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* field = named(QStringLiteral("parentSearchField"));
        return field && field->hasActiveFocus();
    }));
    // The leading spaces and the small letter must not spoil the match. "gar" fits Garden, the
    // second candidate, so merely taking the first in the list would fail the test.
    ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("  gar") }));
    // Return must wait for the whole text: after only "  g" both titles would still fit, and
    // Groceries comes first.
    ASSERT_TRUE(
        spinUntil([&] { return named(QStringLiteral("parentSearchField"))->property("text").toString() == QLatin1String("  gar"); }));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(spinUntil([&] { return applied.size() == 2 && !named(QStringLiteral("parentSearchField")); }));
    EXPECT_EQ(applied.at(1), ReminderBulkEdit::parent({ QStringLiteral("garden"), std::nullopt }));
}

TEST_F(BulkBarX11, EscapeClosesTheDatePopoverFirstThenClearsTheSelection)
{
    ASSERT_TRUE(clickAt(button("due")));
    ASSERT_TRUE(spinUntil([&] { return menuRow(QStringLiteral("Today")) != nullptr; }));
    ASSERT_TRUE(spinUntil([&] { return menuRow(QStringLiteral("Choose Date\u2026")) != nullptr; }));
    ASSERT_TRUE(waitUntilSettled(window)); // the menu opened where it is drawn
    ASSERT_TRUE(clickAt(menuRow(QStringLiteral("Choose Date\u2026"))));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("bulkDatePicker")) != nullptr; }));
    ASSERT_TRUE(waitUntilSettled(window));
    ASSERT_TRUE(key("Escape"));
    // The picker takes the first Escape, though the window has its own Escape shortcut.
    ASSERT_TRUE(spinUntil([&] { return !named(QStringLiteral("bulkDatePicker")); }));
    // The dismissal and all it set off done.
    ASSERT_TRUE(waitUntilSettled(window));
    // Checked only once the window has settled, so that a late edit or clear would be seen too.
    EXPECT_TRUE(applied.isEmpty()) << "a dismissal applies nothing";
    EXPECT_EQ(clears, 0);
    // With the picker gone, the same key reaches the window's shortcut and `clears` goes from 0 to
    // 1.
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(spinUntil([&] { return clears == 1; }));

    // A narrow window: the symbols alone, still clickable.
    window->setWidth(560);
    // The bar's width is bound to the window's, so shrinking from 1200 to 560 makes it swap its
    // rows.
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("bulkSymbolControls"))->isVisible(); }));
    ASSERT_TRUE(clickAt(named(QStringLiteral("bulkClear"))));
    // One clear came from Escape and the second from this click.
    ASSERT_TRUE(spinUntil([&] { return clears == 2; }));
}

} // namespace
