// The reminder sheet in the app's own main window (Main.qml: the menu bar
// over the command table, whose "New Reminder" holds Ctrl+Shift+R), over the
// mock providers and the live executor, driven by real keys and clicks.
#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;
using namespace vantle::test;

namespace {

class ReminderSheetInWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        commands = std::make_unique<AppCommands>(*harness.services, navigation, opener, AppCommands::Actions {});
        AppCommands::install(commands.get());
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantle/App/Main.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->setGeometry(60, 40, 1280, 900);
        navigation.setSection(SidebarSection::calendar);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        ASSERT_TRUE(spinUntil([&] { return window->findChild<QObject*>(QStringLiteral("command.newReminder")) != nullptr; }, 10000));
    }
    void TearDown() override
    {
        navigation.setSheet(std::nullopt);
        window.reset();
        deliverPostedWork();
        AppCommands::install(nullptr);
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* item(const QString& name) const { return findItemNamed(window->contentItem(), name); }
    bool click(QQuickItem* target) const
    {
        const QPointF centre = window->mapToGlobal(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
        return pointerTo(centre) && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }
    bool key(const QString& keys) const { return xdotool({ QStringLiteral("key"), keys }); }
    // Opens the sheet by its menu key and waits for the loaded, focused title.
    QQuickItem* openByShortcut()
    {
        if (!key(QStringLiteral("ctrl+shift+r")))
            return nullptr;
        const auto titleFocused = [&] {
            QQuickItem* input = item(QStringLiteral("titleInput"));
            QQuickItem* focused = window->activeFocusItem();
            return input && focused && (focused == input || input->isAncestorOf(focused));
        };
        spinUntil(titleFocused, 10000);
        if (!titleFocused()) {
            QQuickItem* focused = window->activeFocusItem();
            ADD_FAILURE() << "sheet request " << navigation.sheet().has_value() << ", sheet "
                          << (item(QStringLiteral("reminderEditorSheet")) != nullptr) << ", focus on "
                          << (focused ? qPrintable(
                                  focused->objectName() + QLatin1Char('/') + QString::fromUtf8(focused->metaObject()->className()))
                                      : "nothing");
        }
        return titleFocused() ? item(QStringLiteral("reminderEditorSheet")) : nullptr;
    }
    QList<Reminder> titled(const QString& title)
    {
        QList<Reminder> found;
        for (const Reminder& reminder : await(harness.reminders->reminders(ReminderQuery::all(std::nullopt)))) {
            if (reminder.title == title)
                found.append(reminder);
        }
        return found;
    }

    TemporaryXdg xdg;
    ServicesHarness harness;
    NavigationModel navigation;
    MainWindowOpener opener;
    std::unique_ptr<AppCommands> commands;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace

TEST_F(ReminderSheetInWindow, CtrlShiftRTypedLineApplyAndReturnTwiceSaveOneReminder)
{
    ASSERT_NE(openByShortcut(), nullptr);
    EXPECT_EQ(navigation.section(), SidebarSection::reminders) << "the command shows the reminders page under the sheet";
    ASSERT_TRUE(
        xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("Call mom tomorrow 9am !!") }));
    QObject* editor = item(QStringLiteral("reminderEditorSheet"))->property("editor").value<QObject*>();
    ASSERT_TRUE(spinUntil([&] { return editor->property("title").toString() == QStringLiteral("Call mom tomorrow 9am !!"); }))
        << qPrintable(editor->property("title").toString());
    QQuickItem* apply = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (apply = item(QStringLiteral("applyPreview"))) && apply->isVisible(); }));
    // The preview row lays out on the next frame: Apply moves to its end.
    spinUntil([&] { return apply->mapToScene(QPointF(0, 0)).x() > window->width() / 2; }, 3000);
    ASSERT_TRUE(click(apply));
    ASSERT_TRUE(spinUntil([&] { return editor->property("title").toString() == QStringLiteral("Call mom"); }))
        << qPrintable(editor->property("title").toString() + QStringLiteral(" / ") + editor->property("quickAddSummary").toString());
    ASSERT_TRUE(xdotool(
        { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Return"), QStringLiteral("Return") }));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }, 10000)) << "the save closes the sheet";
    deliverPostedWork();
    const QList<Reminder> saved = titled(QStringLiteral("Call mom"));
    ASSERT_EQ(saved.size(), 1) << "one reminder for two presses";
    EXPECT_EQ(saved.first().priority, ReminderPriority::medium);
    ASSERT_TRUE(saved.first().due.has_value());
    EXPECT_TRUE(saved.first().due->hasTime());
}

TEST_F(ReminderSheetInWindow, EscapeClosesTheDuePopoverThenTheSheet)
{
    ASSERT_NE(openByShortcut(), nullptr);
    ASSERT_TRUE(key(QStringLiteral("ctrl+2")));
    QQuickItem* picker = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (picker = item(QStringLiteral("dueDatePicker"))) && picker->isVisible(); }));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(
        spinUntil([&] { return item(QStringLiteral("dueDatePicker")) == nullptr || !item(QStringLiteral("dueDatePicker"))->isVisible(); }));
    EXPECT_TRUE(navigation.sheet().has_value()) << "only the popover closed";
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
}
