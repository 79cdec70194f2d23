// What's New in the app's own window (Main.qml over the mocks): the popup
// after a minor update, the banner after a patch, the way to the release
// notes page from the popup and from the menu, with real keys and clicks.
#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "App/OnboardingPresenter.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "FeatureUI/ReleaseNotes/WhatsNewPresenter.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/InMemoryKeyValueStore.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Main.qml pulls in modules from all of these statically linked plugins; each needs its import
// here to be found when the component loads.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReleaseNotesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

QByteArray releasesOf(const QByteArray& level)
{
    const QByteArray version = QCoreApplication::applicationVersion().toUtf8();
    return R"({"releases": [{"version": ")" + version + R"(", "date": "2026-11-30", "level": ")" + level
        + R"(", "headline": "The headline.", "changes": [{"type": "new", "text": "Something new"}]},
        {"version": "0.0.9", "date": "2026-11-12", "level": "patch", "changes": [{"type": "fixed", "text": "A fix"}]}]})";
}

// Wires the app's objects together around the real main window. The test server feeds one client,
// which serves both the presenter behind popup and banner and the services behind the release
// notes page. The singletons lead the QML to the objects owned here, so they are installed before
// the window is made and cleared after it is gone. Input comes from xdotool, which needs the
// window to be shown, active and at rest.
class WhatsNewWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        server.add(
            QStringLiteral("/changelog"), [this](const QHttpServerRequest&) { return QHttpServerResponse("application/json", body); });
        // Stands for the version seen before the update; without it the evaluation would have no
        // lower bound to compare with.
        harness.defaults->setString(PreferenceKey::whatsNewLastSeenVersion.name, QStringLiteral("0.0.9"));
        const ReleaseNotesClient client(server.url(QStringLiteral("/changelog")), std::make_shared<InMemoryKeyValueStore>());
        harness.services->setReleaseNotesClient(client);

        // The singletons must be in place before the component is created below, since QML
        // bindings are evaluated while it loads.
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        opener.setNavigation(&navigation);
        // Only shows the window that SetUp makes. The check is needed because `window` is null
        // until the component has been created.
        opener.setOpenWindowAction([this](const QString&) {
            if (window)
                window->show();
        });
        // Shared by the menu command and the popup's button, so both lead to the same page. The
        // section is set before the settings open, so that it is already waiting when they do.
        const auto showReleaseNotes = [this] {
            if (NavigationModel* model = opener.navigation())
                model->setPendingSettingsSection(QStringLiteral("releaseNotes"));
            opener.open(SidebarSection::settings);
        };
        AppCommands::Actions actions;
        actions.openWindow = [this] { opener.open(); };
        actions.showReleaseNotes = showReleaseNotes;
        commands = std::make_unique<AppCommands>(*harness.services, navigation, opener, std::move(actions));
        AppCommands::install(commands.get());

        WhatsNewPresenter::Actions presenterActions;
        presenterActions.openMainWindow = [this] { opener.open(); };
        presenterActions.openSettingsReleaseNotes = showReleaseNotes;
        // Onboarding is reported as not presented, so the presenter does not hold its checks back.
        presenterActions.isOnboardingPresented = [] { return false; };
        WhatsNewTracker tracker(
            *harness.defaults, { PreferenceKey::whatsNewLastSeenVersion.name, PreferenceKey::whatsNewPendingSince.name });
        // `false` marks an updated installation; a fresh one would record the version silently and
        // show neither popup nor banner.
        presenter = std::make_unique<WhatsNewPresenter>(false, std::move(tracker), client, harness.services->whatsNew(),
            std::move(presenterActions), QCoreApplication::applicationVersion());
        WhatsNew::install(presenter.get());
        // The window shows the tour over itself while the presenter holds one,
        // as the app's always does.
        OnboardingPresenter::install(&onboarding);

        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantle/App/Main.qml")));
        // The cast gives null both when the component fails to load and when its root is no
        // window; the assertion then prints the component's errors.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->setGeometry(60, 40, 1200, 800);
        window->show();
        window->requestActivate();
        // The window system exposes and activates the window in its own time, and keys sent before
        // that would go elsewhere. The long timeout allows for slow machines.
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        ASSERT_TRUE(waitUntilSettled(window.get()));
    }
    void TearDown() override
    {
        // The window goes first because its bindings still use the singletons. Work it has posted
        // is delivered next, while those objects exist, and only then are the singletons cleared;
        // the presenter is destroyed after WhatsNew has let go of it.
        window.reset();
        deliverPostedWork();
        WhatsNew::install(nullptr);
        OnboardingPresenter::install(nullptr);
        presenter.reset();
        AppCommands::install(nullptr);
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* item(const QString& name) const { return findItemNamed(window->contentItem(), name); }
    // An item can exist and be visible before layout has given it a size, so a width of zero does
    // not count as shown.
    bool shows(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found && found->isVisible() && found->width() > 0;
    }
    bool click(QQuickItem* target)
    {
        if (!target)
            return false;
        // The strip slides down into place: click where the button comes to
        // rest, not where it is on its way (a loaded machine draws the slide
        // in few, late frames).
        if (!waitUntilSettled(window.get()))
            return false;
        // xdotool is a separate program and knows only screen positions, so the centre is mapped
        // from the item to the scene and from there to the screen.
        const QPointF centre = window->mapToGlobal(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
        return pointerTo(centre) && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }
    // Waits for the page to show and for a release-notes card with the "Current" chip.
    bool showsReleaseNotesWithCurrent()
    {
        // Cards are named after their version, and the chip is looked up inside that card, so a
        // chip on another release does not count. Each round searches again because the page and
        // its cards may not exist yet.
        const QString card = QStringLiteral("releaseCard_") + QCoreApplication::applicationVersion();
        return spinUntil(
            [&] {
                QQuickItem* found = item(card);
                QQuickItem* chip = found ? findItemNamed(found, QStringLiteral("currentChip")) : nullptr;
                return shows(QStringLiteral("releaseNotesSettingsView")) && chip && chip->isVisible();
            },
            10000);
    }
    [[nodiscard]] std::optional<QString> lastSeen() const
    {
        return harness.defaults->stringValue(PreferenceKey::whatsNewLastSeenVersion.name).value;
    }

    // Destroyed in reverse order: the window before the engine that made it, and both before the
    // presenter, the server and the harness.
    TemporaryXdg xdg;
    ServicesHarness harness;
    NavigationModel navigation;
    MainWindowOpener opener;
    OnboardingPresenter onboarding { *harness.permissions, *harness.defaults, {} };
    TestHttpServer server;
    QByteArray body = releasesOf("minor");
    std::unique_ptr<AppCommands> commands;
    std::unique_ptr<WhatsNewPresenter> presenter;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(WhatsNewWindow, AMinorUpdateShowsThePopupAndReturnDismissesAndRecordsIt)
{
    // The served body is still the minor release set by the fixture, which makes the announcement
    // prominent and opens the popup without a click.
    presenter->recheckOnUpdate();
    ASSERT_TRUE(spinUntil([&] { return shows(QStringLiteral("whatsNewPopupView")); }, 10000));
    QQuickItem* title = item(QStringLiteral("whatsNewTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("What's New in Vantle ") + QCoreApplication::applicationVersion());
    ASSERT_TRUE(waitUntilSettled(window.get()));
    // A real key goes to whatever has the focus, so the popup must have come to rest first.
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(spinUntil([&] { return !presenter->hasCandidates(); }));
    EXPECT_EQ(lastSeen(), QCoreApplication::applicationVersion());
    // The presenter drops its candidates before the popup has left the screen, so the view gets a
    // wait of its own.
    EXPECT_TRUE(spinUntil([&] { return !shows(QStringLiteral("whatsNewPopupView")); }));
}

TEST_F(WhatsNewWindow, APatchShowsTheBannerWhoseButtonOpensThePopupThenAllReleaseNotes)
{
    // Changed before the check is started: the server reads the body when the request comes in.
    body = releasesOf("patch");
    presenter->recheckOnUpdate();
    ASSERT_TRUE(spinUntil([&] { return shows(QStringLiteral("seeWhatsNewButton")); }, 10000));
    EXPECT_EQ(item(QStringLiteral("whatsNewMessage"))->property("text").toString(),
        QStringLiteral("Updated to %1 \u00b7 See what's new").arg(QCoreApplication::applicationVersion()));
    // A patch must not interrupt: the banner shows alone until its button is clicked.
    EXPECT_FALSE(shows(QStringLiteral("whatsNewPopupView")));
    ASSERT_TRUE(click(item(QStringLiteral("seeWhatsNewButton"))));
    ASSERT_TRUE(spinUntil([&] { return shows(QStringLiteral("allReleaseNotesButton")); }, 10000));
    ASSERT_TRUE(click(item(QStringLiteral("allReleaseNotesButton"))));
    ASSERT_TRUE(showsReleaseNotesWithCurrent());
    EXPECT_EQ(navigation.section(), SidebarSection::settings);
    // Following the button to the page counts as having seen the notes, so the version is recorded
    // and the banner's notice is gone as well.
    EXPECT_EQ(lastSeen(), QCoreApplication::applicationVersion());
    EXPECT_FALSE(harness.services->whatsNew().quietVersion());
}

TEST_F(WhatsNewWindow, TheMenusWhatsNewOpensTheReleaseNotesPage)
{
    // The menu bar's item is found by its class name and text. The class belongs to Qt's private
    // part, hence the comparison by name instead of a cast.
    QQuickItem* menu = findItem(window->contentItem(), [](QQuickItem* candidate) {
        return candidate->inherits("QQuickMenuBarItem") && candidate->property("text").toString() == QLatin1String("Vantle");
    });
    ASSERT_TRUE(click(menu));
    QQuickItem* entry = nullptr;
    // The entry can turn up only once the menu has opened. The assignment inside the condition
    // keeps the item found for the click that follows.
    ASSERT_TRUE(spinUntil([&] { return (entry = item(QStringLiteral("command.whatsNew"))) && entry->isVisible(); }));
    ASSERT_TRUE(click(entry));
    // This test starts no presenter check, so the card and its chip must come from the page's own
    // use of the services' client.
    ASSERT_TRUE(showsReleaseNotesWithCurrent());
}

} // namespace
