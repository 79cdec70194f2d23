// Undo in the running window: the main window scene with its menu bar over a
// real event store in a temporary folder and the live executor, driven by
// real clicks and keys. A series renamed with "This and Future Events" is
// renamed back on every week by Ctrl+Z.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/XdoTool.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

QDateTime undoBerlin(int month, int day, int hour)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0), QTimeZone("Europe/Berlin")).toUTC();
}

class UndoSeriesX11 : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        grantBoth();
        home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
        // Wednesdays at 10:00 from the 16th, "today", on for four weeks.
        calendars.writeIcs(home.id, false, QStringLiteral("sync.ics"),
            QStringLiteral("BEGIN:VEVENT\nUID:sync\nDTSTAMP:20240101T000000Z\nDTSTART:20261216T090000Z\nDTEND:20261216T100000Z\n"
                           "SUMMARY:Sync\nRRULE:FREQ=WEEKLY;COUNT=4\nEND:VEVENT\n"));
        calendars.notice();

        clock = std::make_shared<FixedClock>(undoBerlin(12, 16, 9));
        MinuteClock::setDefaultClock(clock);
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock);
        ServicesSingleton::install(live->services.get());
        navigation = std::make_unique<NavigationModel>([c = clock] { return c->now(); });
        navigation->setSection(SidebarSection::calendar);
        NavigationSingleton::install(navigation.get());
        Theme::instance()->setEngine(live->themes.get());
        AppCommands::Actions actions;
        actions.openWindow = [] {};
        commands = std::make_unique<AppCommands>(*live->services, *navigation, opener, std::move(actions));
        AppCommands::install(commands.get());

        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                          "ApplicationWindow { x: 30; y: 20; width: 1400; height: 900; visible: true\n"
                          "  menuBar: AppMenuBar {}\n  MainWindowScene { anchors.fill: parent } }",
            QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
    }

    void TearDown() override
    {
        xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl") });
        window.reset();
        engine.reset();
        deliverPostedWork();
        AppCommands::install(nullptr);
        commands.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
        navigation.reset();
        live.reset();
        MinuteClock::setDefaultClock(nullptr);
        finishStoreReads();
    }

    QQuickItem* shown(const std::function<bool(QQuickItem*)>& matches) const
    {
        return findItem(window->contentItem(), [&](QQuickItem* item) { return item->isVisible() && item->width() > 0 && matches(item); });
    }
    QQuickItem* named(const QString& name) const
    {
        return shown([&](QQuickItem* item) { return item->objectName() == name; });
    }
    QQuickItem* dialogButton(const char* text) const
    {
        return shown([&](QQuickItem* item) {
            return item->objectName().startsWith(QLatin1String("dialogButton")) && item->property("text").toString() == QLatin1String(text);
        });
    }
    QQuickItem* block(const QString& title) const
    {
        return shown([&](QQuickItem* item) {
            return item->objectName() == QLatin1String("weekBlock")
                && item->property("look").toMap().value(QStringLiteral("title")).toString() == title;
        });
    }
    bool click(QQuickItem* item)
    {
        if (!item)
            return false;
        const QPointF centre = window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return pointerTo(centre) && spinFor(80) && xdotool({ QStringLiteral("click"), QStringLiteral("1") }) && spinFor(150);
    }
    static bool key(const char* keys) { return xdotool({ QStringLiteral("key"), QString::fromLatin1(keys) }) && spinFor(150); }
    static bool type(const char* text)
    {
        return xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QString::fromUtf8(text) })
            && spinFor(150);
    }
    QString folderText() const
    {
        QString text;
        const QDir folder(calendars.folderOf(home.id, false));
        for (const QString& name : folder.entryList({ QStringLiteral("*.ics") }, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }
    // The titles of the series' four weeks as the store yields them.
    QStringList weeks()
    {
        QStringList titles;
        for (const CalendarEvent& e : awaitTask(actor->events(undoBerlin(12, 14, 0), undoBerlin(12, 14, 0).addDays(31), std::nullopt)))
            titles << e.title;
        return titles;
    }

    CalendarSummary home;
    std::shared_ptr<FixedClock> clock;
    std::unique_ptr<LiveCalendarServices> live;
    std::unique_ptr<NavigationModel> navigation;
    MainWindowOpener opener;
    std::unique_ptr<AppCommands> commands;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace

TEST_F(UndoSeriesX11, CtrlZTakesBackARenameOfThisAndFutureEventsOnEveryWeek)
{
    QQuickItem* sync = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (sync = block(QStringLiteral("Sync"))) != nullptr; }, 10000));
    spinFor(200);
    ASSERT_TRUE(click(sync));
    ASSERT_TRUE(spinUntil([&] { return navigation->sheet() && navigation->sheet()->eventDetailsID(); }, 10000));
    spinFor(300);
    const EventID shownEvent = *navigation->sheet()->eventDetailsID();
    ASSERT_TRUE(key("ctrl+e"));
    ASSERT_TRUE(spinUntil([&] { return navigation->sheet() == SheetRequest::editEvent(shownEvent); }));
    QQuickItem* sheet = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (sheet = named(QStringLiteral("eventEditorSheet"))) != nullptr; }, 10000));
    QObject* editor = sheet->property("editor").value<QObject*>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(spinUntil([&] { return editor->property("hasOriginalEvent").toBool(); }, 10000));
    spinFor(300);
    ASSERT_TRUE(click(named(QStringLiteral("titleInput"))));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(type("Retro"));
    ASSERT_TRUE(key("ctrl+Return"));
    QQuickItem* future = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (future = dialogButton("This and Future Events")) != nullptr; }));
    spinFor(250);
    ASSERT_TRUE(click(future));
    ASSERT_TRUE(spinUntil([&] { return weeks() == QStringList(4, QStringLiteral("Retro")); }, 10000))
        << weeks().join(QLatin1Char(',')).toStdString() << "\n"
        << folderText().toStdString();
    ASSERT_TRUE(spinUntil([&] { return !navigation->sheet().has_value(); }, 10000));
    // The burst of file activity the folder watcher would report.
    calendars.notice();
    ASSERT_TRUE(spinUntil([&] { return block(QStringLiteral("Retro")) != nullptr; }, 10000));
    window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return window->isActive(); }, 5000));
    spinFor(200);

    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_TRUE(spinUntil([&] { return weeks() == QStringList(4, QStringLiteral("Sync")); }, 10000))
        << weeks().join(QLatin1Char(',')).toStdString() << "\n"
        << folderText().toStdString();
    // One series again, with no occurrence of its own.
    EXPECT_FALSE(folderText().contains(QLatin1String("RECURRENCE-ID"))) << folderText().toStdString();
    EXPECT_EQ(folderText().count(QLatin1String("BEGIN:VEVENT")), 1) << folderText().toStdString();
    calendars.notice();
    EXPECT_TRUE(spinUntil([&] { return block(QStringLiteral("Sync")) != nullptr && block(QStringLiteral("Retro")) == nullptr; }, 10000));
}
