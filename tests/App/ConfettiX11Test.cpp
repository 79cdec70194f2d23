// A completed reminder's confetti over both windows that show it: the App's
// main window scene and the notch panel's content, over one set of
// services, driven by real clicks (xdotool).
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Design/ConfettiOverlay.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Notch/NotchTabModels.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// The App's, Design's and the other modules this binary shares are imported
// by the activity palette test beside this one.
Q_IMPORT_QML_PLUGIN(Vantle_NotchKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NotchPlugin)

using namespace vantle;
using namespace vantle::test;

// One reminder and one set of services feed two windows. The test ticks the reminder with a real
// click in the notch window, polls until each window's overlay has counted one burst, clicks a
// button in the main window under the falling pieces, then waits and reads both counts again.
TEST(ConfettiX11, TickingAReminderInTheNotchBurstsOverBothWindowsOnce)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
    TemporaryXdg xdg;
    ServicesHarness harness;
    NavigationModel navigation;
    // These process-wide singletons take raw pointers to objects local to this test. They are set
    // before any QML loads, so the scenes find them, and are cleared at the end before those
    // objects die.
    Theme::instance()->setEngine(harness.theme.get());
    ServicesSingleton::install(harness.services.get());
    NavigationSingleton::install(&navigation);
    navigation.setSection(SidebarSection::calendar);

    ReminderDraft draft;
    draft.title = QStringLiteral("Water the plants");
    draft.listID = QStringLiteral("list-1");
    draft.due = ReminderDue::date({ 2026, 12, 16 });
    await(harness.reminders->createReminder(draft));

    auto main = std::make_unique<QQuickView>();
    main->engine()->addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(*main->engine());
    // The engine takes ownership of the provider, so the bare new needs no delete here.
    main->engine()->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    main->setResizeMode(QQuickView::SizeRootObjectToView);
    // The main window spans x 40 to 1140 and the notch window starts at 1160, so neither covers
    // the other and each click reaches the window it is meant for.
    main->setGeometry(40, 40, 1100, 720);
    main->setSource(QUrl(QStringLiteral("qrc:/Vantle/App/MainWindowScene.qml")));
    ASSERT_EQ(main->status(), QQuickView::Ready);
    main->show();

    NotchPanelModel panel(
        NotchTab::Reminders, harness.clock, CalendarHelper(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::monday));
    panel.resetDayToToday(harness.clock->now());
    panel.tabModels(*harness.services).start();
    // Built on the main view's engine, the notch window shares its import path and image
    // providers. It must therefore be destroyed before the view that owns the engine.
    QQmlComponent component(main->engine());
    // Initial properties reach only the root object, so the alias passes the model from the Window
    // down to the content.
    component.setData("import QtQuick\nimport Vantle.Notch\nWindow {\n  x: 1160; y: 40; width: 640; height: 430; visible: true\n"
                      "  property alias model: content.model\n"
                      "  NotchPanelContent { id: content; anchors.fill: parent; model: null }\n}\n",
        QUrl());
    std::unique_ptr<QObject> notch(component.createWithInitialProperties({ { QStringLiteral("model"), QVariant::fromValue(&panel) } }));
    ASSERT_TRUE(notch) << component.errorString().toStdString();
    auto* notchWindow = qobject_cast<QQuickWindow*>(notch.get());
    ASSERT_TRUE(notchWindow);
    ASSERT_TRUE(spinUntil([&] { return main->isExposed() && notchWindow->isExposed(); }, 10000));

    // A missing item and an item of another type both come out as null, which the assertion below
    // catches.
    const auto overlay = [](QQuickItem* root, const QString& name) { return qobject_cast<ConfettiOverlay*>(findItemNamed(root, name)); };
    ConfettiOverlay* mainConfetti = overlay(main->rootObject(), QStringLiteral("mainWindowConfetti"));
    ConfettiOverlay* notchConfetti = overlay(notchWindow->contentItem(), QStringLiteral("notchConfetti"));
    ASSERT_TRUE(mainConfetti && notchConfetti);
    EXPECT_EQ(mainConfetti->colors().size(), 10);
    // The overlay covers the whole scene, so the later click on the settings button lands beneath
    // it.
    EXPECT_EQ(mainConfetti->size(), main->rootObject()->size());

    QQuickItem* checkbox = nullptr;
    // The search starts afresh on each pass, as the row may appear only after the list has loaded.
    ASSERT_TRUE(spinUntil(
        [&] {
            QQuickItem* row = findItem(notchWindow->contentItem(),
                [](QQuickItem* item) { return item->objectName().startsWith(QLatin1String("reminderRow-")) && item->isVisible(); });
            checkbox = row ? findItemNamed(row, QStringLiteral("reminderCheckbox")) : nullptr;
            return checkbox != nullptr;
        },
        10000));
    notchWindow->requestActivate();
    ASSERT_TRUE(test::waitUntilSettled(notchWindow, { .active = false }));
    // The checkbox's centre goes from item to scene to screen. With the window at (1160, 40), a 20
    // by 20 box at scene (30, 100) is clicked at (1200, 150).
    ASSERT_TRUE(test::pointerTo(notchWindow->mapToGlobal(checkbox->mapToScene(QPointF(checkbox->width() / 2, checkbox->height() / 2))))
        && test::inputDelivered());
    ASSERT_TRUE(test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    // Equality matters: a count that jumped past 1 would never match, and the wait would time out
    // and print both counts.
    ASSERT_TRUE(spinUntil([&] { return mainConfetti->burstCount() == 1 && notchConfetti->burstCount() == 1; }, 10000))
        << mainConfetti->burstCount() << " " << notchConfetti->burstCount();
    EXPECT_TRUE(mainConfetti->isActive());

    // Mid-burst the main window's top bar still takes a click.
    QQuickItem* settings = findItemNamed(main->rootObject(), QStringLiteral("settingsButton"));
    ASSERT_TRUE(settings);
    main->requestActivate();
    ASSERT_TRUE(test::pointerTo(main->mapToGlobal(settings->mapToScene(QPointF(settings->width() / 2, settings->height() / 2))))
        && test::inputDelivered());
    ASSERT_TRUE(test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    // The section began as calendar, so only a click that got through the overlay brings it to
    // settings.
    EXPECT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::settings; }, 3000));
    EXPECT_TRUE(mainConfetti->isActive()) << "clicked while the pieces fall";
    // No second burst comes later: what is proved is that nothing happens, so this one waits a time.
    test::spinFor(300);
    EXPECT_EQ(mainConfetti->burstCount(), 1);
    EXPECT_EQ(notchConfetti->burstCount(), 1);

    // The notch goes first because its engine belongs to the main view. Work posted while the
    // windows close then runs with the services still installed, and only after that are the
    // singletons cleared.
    notch.reset();
    main.reset();
    deliverPostedWork();
    NavigationSingleton::install(nullptr);
    ServicesSingleton::install(nullptr);
    Theme::instance()->setEngine(nullptr);
}
