#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Focus/FocusFakes.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

using namespace vantle;

namespace {

QQuickItem* named(QQuickItem* root, const char* name)
{
    return root->findChild<QQuickItem*>(QString::fromLatin1(name));
}

} // namespace

// Each case runs in its own process, so the standard preferences live in these folders.
TEST(AppFocusSlots, TheCalendarPageTheFocusPageAndTimerPillFillTheMainWindowsSlots)
{
    test::TemporaryXdg xdg;
    test::TimerRig rig;
    test::ServicesHarness harness;
    harness.services->adoptFocus(std::make_unique<FocusSession>(rig.make()));
    FocusTimer* timer = harness.services->focus()->timer();
    NavigationModel navigation;
    Theme::instance()->setEngine(harness.theme.get());
    ServicesSingleton::install(harness.services.get());
    NavigationSingleton::install(&navigation);
    // The plain switch: the page swaps without the staged wave.
    writeDefault(UserDefaults::standard(), PreferenceKey::focusSwitchAnimates, false);

    {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*view.engine());
        view.resize(1200, 800);
        view.setSource(QUrl(QStringLiteral("qrc:/Vantle/App/MainWindowScene.qml")));
        ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString());
        view.show();
        QQuickItem* root = view.rootObject();

        // The calendar section's page loads from its own file when shown.
        EXPECT_EQ(named(root, "calendarMainCard"), nullptr);
        navigation.setSection(SidebarSection::calendar);
        ASSERT_TRUE(test::spinUntil([&] { return named(named(root, "pageLoader"), "calendarMainCard") != nullptr; }));
        // Another section replaces it with its own page.
        navigation.setSection(SidebarSection::reminders);
        ASSERT_TRUE(test::spinUntil([&] { return named(named(root, "pageLoader"), "remindersRootView") != nullptr; }));

        // The pill shows only while a run is on, and opens focus mode.
        EXPECT_EQ(named(root, "focusTimerPill"), nullptr);
        harness.services->startRun(25);
        ASSERT_TRUE(test::spinUntil([&] { return named(root, "focusTimerPill") != nullptr; }));
        QMetaObject::invokeMethod(named(root, "focusTimerPill"), "opened");
        EXPECT_TRUE(navigation.isFocusModeActive());

        QQuickItem* page = nullptr;
        // Made in the background: the slot's item once it is whole.
        QObject* slot = named(root, "focusPageSlot");
        ASSERT_TRUE(
            test::spinUntil([&] { return (page = qobject_cast<QQuickItem*>(slot->property("item").value<QObject*>())) != nullptr; }));
        EXPECT_EQ(page->objectName(), QStringLiteral("focusPage"));
        EXPECT_EQ(page->property("timer").value<QObject*>(), timer);
        EXPECT_EQ(page->property("timerMinutes").toInt(), 25);
        // While shown, the page's window is the one a finished run asks about.
        EXPECT_EQ(harness.services->focusPageWindow(), &view);

        // A length chosen on the page is stored; Escape's exit leaves focus mode.
        QMetaObject::invokeMethod(page, "timerMinutesChosen", Q_ARG(int, 40));
        EXPECT_EQ(readDefault(UserDefaults::standard(), PreferenceKey::focusTimerMinutes), 40);
        QMetaObject::invokeMethod(page, "exitRequested");
        EXPECT_FALSE(navigation.isFocusModeActive());
        // The page the slot lets go of is deleted later, as the event loop
        // does it (a spin of processEvents does not).
        ASSERT_TRUE(test::spinUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return named(root, "focusPage") == nullptr;
        }));
        EXPECT_EQ(harness.services->focusPageWindow(), nullptr);

        // Once the run is over the focus button is back in the pill's place.
        timer->reset();
        ASSERT_TRUE(test::spinUntil([&] { return named(root, "focusButton")->isVisible(); }));
    }
    NavigationSingleton::install(nullptr);
    ServicesSingleton::install(nullptr);
    Theme::instance()->setEngine(nullptr);
}
