// Settings › Permissions in the application's window over the mock
// services, with the permission center over real consent records: the way
// every "Open Settings" of the notch takes raises the window on the page,
// and Grant, Revoke and the dialog's Revoke are clicked through the X server
// (xdotool).
#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "PermissionCenter/LivePermissionProbe.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// The QML module is linked in statically; this reference keeps its plugin in the program so that
// the import can find the page's types.
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// The consent records the center reads, "denied" for calendars.
struct DeniedCalendars {
    // Each member is built from the one before it, so the order of declaration matters: the folder
    // must exist before the preferences file in it, and the preferences before the consent.
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    AccessConsent consent { defaults };

    // The record is written before any probe is made from this object, so the permission center
    // finds "denied" from its first look.
    DeniedCalendars() { defaults.setString(AccessConsent::key(ConsentEntity::events), QStringLiteral("denied")); }
    // The probe is the live one, over this object's consent. A click on the page therefore changes
    // what the test reads from the same consent, and the harness brings no permission states of
    // its own.
    [[nodiscard]] ServicesHarness::Options options()
    {
        ServicesHarness::Options options;
        options.permissionProbe = std::make_shared<LivePermissionProbe>(LivePermissionProbe::Environment::system(consent));
        return options;
    }
};

// Builds the main window's scene around the harness and puts the services, the navigation, the
// theme engine and the commands in their global places for the time of one test. The tests then
// find items by object name and act on them through the X server.
class PermissionsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test's body, but TearDown still runs, and it copes
        // with a window that was never made.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // The global places are filled before the component is created below, since the scene's
        // bindings are evaluated while it is being built.
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        opener.setNavigation(&navigation);
        // The window does not exist yet when this action is set, hence the check at the time of
        // the call.
        opener.setOpenWindowAction([this](const QString&) {
            if (window)
                window->show();
        });
        AppCommands::Actions actions;
        // The openWindow command and a section request both end in the opener, and so in the one
        // action above.
        actions.openWindow = [this] { opener.open(); };
        commands = std::make_unique<AppCommands>(*harness.services, navigation, opener, std::move(actions));
        AppCommands::install(commands.get());

        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine);
        // The scene is given as text, so it needs a URL of its own to serve as the base for
        // relative names and in error messages.
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                          "ApplicationWindow { width: 1200; height: 800\n  MainWindowScene { anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/permissions-window-test.qml")));
        // The cast gives null both when the creation failed and when the root is no window;
        // errorString() then tells of the first.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->setGeometry(60, 40, 1200, 800);
        // Closed until something asks for it, as when the notch is in use.
        window->hide();
    }
    void TearDown() override
    {
        // The window goes first, and the work it posted is delivered while the services are still
        // in place. Emptying the global places earlier would leave live bindings looking at
        // nothing.
        window.reset();
        deliverPostedWork();
        AppCommands::install(nullptr);
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* item(const QString& name) const { return findItemNamed(window->contentItem(), name); }
    // Rows are made anew when a state changes: each look finds them again.
    QQuickItem* rowPart(const QString& permission, const QString& part) const
    {
        // The row is looked up first because the parts have the same names in every row; a search
        // from the window could find another permission's button.
        QQuickItem* row = item(QStringLiteral("permissionRow_") + permission);
        return row ? findItemNamed(row, part) : nullptr;
    }
    // A missing row or chip gives an empty text and no failure, so a spinUntil on the text simply
    // goes on while the rows are being remade.
    QString chip(const QString& permission) const
    {
        QQuickItem* chip = rowPart(permission, QStringLiteral("permissionChip"));
        return chip ? chip->property("text").toString() : QString();
    }
    // A hidden button counts as no action, so its text cannot satisfy a check.
    QString action(const QString& permission) const
    {
        QQuickItem* button = rowPart(permission, QStringLiteral("permissionAction"));
        return button && button->isVisible() ? button->property("text").toString() : QString();
    }
    // ASSERT_TRUE returns from this function only: on a failure the caller goes on, with the
    // failure recorded.
    void settle() { ASSERT_TRUE(waitUntilSettled(window.get())); }
    // Settling comes before the centre is worked out, because an item still moving would be
    // clicked where it used to be. For example, a target of 80 by 30 at scene position 900, 200
    // has its centre at 940, 215; with the window's contents at 60, 40 on the screen, the pointer
    // goes to 1000, 255. The result is false for a missing target or when xdotool fails.
    bool click(QQuickItem* target)
    {
        if (!target)
            return false;
        settle();
        const QPointF centre = window->mapToGlobal(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
        return pointerTo(centre) && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }

    // The order of these members is the order of building: the harness takes its options from the
    // records, and the window is created by the engine. Destruction runs the other way, so the
    // window would go before its engine even without TearDown.
    TemporaryXdg xdg;
    DeniedCalendars records;
    ServicesHarness harness { records.options() };
    NavigationModel navigation;
    MainWindowOpener opener;
    std::unique_ptr<AppCommands> commands;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(PermissionsWindow, OpenSettingsGrantAndRevokeWithRealClicks)
{
    // Starting in another section makes the later check for settings prove a change.
    navigation.setSection(SidebarSection::calendar);
    // What the notch's prompts and focus tab call.
    opener.openSettingsSection(QStringLiteral("permissions"));
    // Showing and activating a window are answered by the X server in its own time, so each is
    // waited for. The clicks need an exposed window, the keys an active one.
    ASSERT_TRUE(spinUntil([&] { return window->isVisible() && window->isExposed(); }, 10000));
    window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return window->isActive(); }, 10000));
    EXPECT_EQ(navigation.section(), SidebarSection::settings);
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("permissionsSettingsView")) != nullptr; }, 10000));
    EXPECT_EQ(navigation.settingsSection(), QStringLiteral("permissions"));

    ASSERT_TRUE(spinUntil([&] { return chip(QStringLiteral("calendars")) == QStringLiteral("Denied"); }));
    EXPECT_EQ(action(QStringLiteral("calendars")), QStringLiteral("Grant"));
    EXPECT_TRUE(harness.permissions->isMonitoring());

    ASSERT_TRUE(click(rowPart(QStringLiteral("calendars"), QStringLiteral("permissionAction"))));
    ASSERT_TRUE(spinUntil([&] { return chip(QStringLiteral("calendars")) == QStringLiteral("Granted"); }));
    // This looks at the stored consent itself, not at what the page shows of it.
    EXPECT_TRUE(records.consent.isGranted(ConsentEntity::events));
    EXPECT_EQ(action(QStringLiteral("calendars")), QStringLiteral("Revoke"));

    // The first click on Revoke only asks: the model notes the permission in pendingRevoke, and
    // the dialog has to confirm it.
    ASSERT_TRUE(click(rowPart(QStringLiteral("calendars"), QStringLiteral("permissionAction"))));
    QQuickItem* view = item(QStringLiteral("permissionsSettingsView"));
    ASSERT_TRUE(view);
    // The model is reached through the view's property and read by property names, so the test
    // needs nothing of its class.
    QObject* model = qvariant_cast<QObject*>(view->property("model"));
    ASSERT_TRUE(model);
    EXPECT_TRUE(spinUntil([&] { return model->property("pendingRevoke").toString() == QStringLiteral("calendars"); }));
    // The dialog stands in the window's overlay.
    QQuickItem* confirm = nullptr;
    // The object name alone says only which place the button has in a dialog, so it must also be
    // visible and read "Revoke".
    ASSERT_TRUE(spinUntil([&] {
        confirm = findItem(window->contentItem(), [](QQuickItem* candidate) {
            return candidate->objectName() == QStringLiteral("dialogButton0") && candidate->isVisible()
                && candidate->property("text").toString() == QStringLiteral("Revoke");
        });
        return confirm != nullptr;
    }));
    ASSERT_TRUE(click(confirm));
    // A revoke does not lead back to "Denied", where the test began: the consent becomes
    // undetermined, and the page offers Grant again.
    ASSERT_TRUE(spinUntil([&] { return chip(QStringLiteral("calendars")) == QStringLiteral("Not requested"); }));
    EXPECT_EQ(records.consent.status(ConsentEntity::events), ConsentStatus::notDetermined);
    EXPECT_EQ(action(QStringLiteral("calendars")), QStringLiteral("Grant"));

    // Leaving the section stops the center's polling.
    QPointer<QObject> leaving = model;
    navigation.setSection(SidebarSection::calendar);
    // The old page goes at the event loop's next deferred deletion.
    EXPECT_TRUE(spinUntil([&] {
        // A nested event loop may leave objects given to deleteLater() waiting, so their deletion
        // is pushed through by hand. The QPointer turns null once the model is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return leaving == nullptr;
    }));
    // This is read only after the old model has gone, so that whatever its end does to the center
    // has been done.
    EXPECT_FALSE(harness.permissions->isMonitoring());
}

// Keys only: Tab to "Revoke Calendars", Space, Return on the dialog, which
// opens on Cancel and so cancels; again, Shift+Tab to "Revoke" and Return. The
// revoke makes the rows anew; the keys go to the row's new action ("Grant
// Calendars"), never to a hidden button or a container of the page.
TEST_F(PermissionsWindow, TheKeysAfterARevokeByKeysGoToTheRowsNewAction)
{
    opener.openSettingsSection(QStringLiteral("permissions"));
    ASSERT_TRUE(spinUntil([&] { return window->isVisible() && window->isExposed(); }, 10000));
    window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return window->isActive(); }, 10000));
    ASSERT_TRUE(spinUntil([&] { return chip(QStringLiteral("calendars")) == QStringLiteral("Denied"); }));
    // The consent starts as denied, so access is granted by mouse first; only then does the row
    // have a Revoke to reach by keys.
    ASSERT_TRUE(click(rowPart(QStringLiteral("calendars"), QStringLiteral("permissionAction"))));
    ASSERT_TRUE(spinUntil([&] { return action(QStringLiteral("calendars")) == QStringLiteral("Revoke"); }));

    const auto focused = [&] { return window->activeFocusItem(); };
    // The button is looked up at each call, since the rows are remade. The check for a focused
    // item keeps "no focus" and "no button" from counting as equal.
    const auto onRevoke
        = [&] { return focused() && focused() == rowPart(QStringLiteral("calendars"), QStringLiteral("permissionAction")); };
    // Each Tab waits until the focus has moved, so presses never pile up. The limit of 40 ends the
    // search if the focus runs round without meeting the button.
    for (int presses = 0; !onRevoke() && presses < 40; ++presses) {
        QQuickItem* was = focused();
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }));
        ASSERT_TRUE(spinUntil([&] { return focused() != was; }, 3000));
    }
    ASSERT_TRUE(onRevoke()) << "Tab never reached Revoke Calendars";
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("space") }));
    QQuickItem* view = item(QStringLiteral("permissionsSettingsView"));
    ASSERT_TRUE(view);
    QObject* model = qvariant_cast<QObject*>(view->property("model"));
    ASSERT_TRUE(model);
    ASSERT_TRUE(spinUntil([&] { return model->property("pendingRevoke").toString() == QStringLiteral("calendars"); }));
    // Return must reach the opened dialog, so the window has to come to rest before the key is
    // sent.
    settle();
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    // An emptied pendingRevoke says that the dialog was answered, not how; the chip below shows
    // that the answer was Cancel.
    ASSERT_TRUE(spinUntil([&] { return model->property("pendingRevoke").toString().isEmpty(); }));
    settle();
    EXPECT_EQ(chip(QStringLiteral("calendars")), QStringLiteral("Granted")) << "Return on the opened dialog revoked";
    ASSERT_TRUE(onRevoke()) << "the keys did not come back to Revoke Calendars";
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("space") }));
    ASSERT_TRUE(spinUntil([&] { return model->property("pendingRevoke").toString() == QStringLiteral("calendars"); }));
    settle();
    // The dialog opens on Cancel again, and one step back from there is its Revoke button.
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("shift+Tab") }));
    settle();
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(spinUntil([&] { return chip(QStringLiteral("calendars")) == QStringLiteral("Not requested"); }));
    settle();
    // The focus is read only once the row offers Grant, because until then it could still be the
    // old row's button.
    ASSERT_TRUE(spinUntil([&] { return action(QStringLiteral("calendars")) == QStringLiteral("Grant"); }));
    QQuickItem* now = focused();
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->isVisible()) << "the keys are on the hidden " << qPrintable(now->objectName());
    // Comparing the items themselves matters, as every row has a button with this object name.
    EXPECT_EQ(now, rowPart(QStringLiteral("calendars"), QStringLiteral("permissionAction")))
        << "the keys are on " << qPrintable(now->objectName());
    // And they work there: Space grants again.
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("space") }));
    EXPECT_TRUE(spinUntil([&] { return chip(QStringLiteral("calendars")) == QStringLiteral("Granted"); }));
}

} // namespace
