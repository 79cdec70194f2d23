// The intro steps in the tour's own view in a real window, over a tour on
// fakes, driven through the X server (xdotool): Return moves on from the
// welcome step, the demo notch opens under the pointer and takes tab clicks,
// and a click on "Share usage statistics" stores the choice.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Onboarding/OnboardingActions.h"
#include "FeatureUI/OnboardingIntro/NotchDemoController.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Onboarding/OnboardingFakes.h"
#include "Platform/UserDefaults.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingIntroPlugin)

namespace vantle {
namespace {

class IntroWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        themeDefaults = std::make_unique<UserDefaults>(xdg.path(QStringLiteral("theme.json")));
        theme = std::make_unique<ThemeEngine>(ThemeLoader(ThemeResources::folder()), *themeDefaults, nullptr);
        theme->setModeText(QStringLiteral("light"));
        // Reduce motion: the entrances show at once and nothing drifts under the pointer.
        AccessibilityOverrides overrides;
        overrides.reduceMotion = true;
        theme->applyAccessibilityOverridesForTesting(overrides);
        Theme::instance()->setEngine(theme.get());
        model = rig.model();
        model->setPlaysSound(false);
        OnboardingActions::Handlers handlers;
        handlers.canOpenNotch = [] { return true; };
        handlers.openNotch = [this] {
            if (openNotch)
                openNotch();
        };
        actions = std::make_unique<OnboardingActions>(std::move(handlers));

        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vantle.Onboarding\n"
                          "Window { width: 1040; height: 700\n"
                          "  OnboardingView { objectName: \"view\"; anchors.fill: parent\n"
                          "    pages: ({ \"welcome\": \"qrc:/Vantle/OnboardingIntro/WelcomeStepView.qml\",\n"
                          "      \"notch\": \"qrc:/Vantle/OnboardingIntro/NotchStepView.qml\",\n"
                          "      \"privacy\": \"qrc:/Vantle/OnboardingIntro/PrivacyStepView.qml\" }) } }",
            QUrl(QStringLiteral("qrc:/onboarding-intro-x11-test.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        QQuickItem* view = item(QStringLiteral("view"));
        view->setProperty("actions", QVariant::fromValue(actions.get()));
        view->setProperty("model", QVariant::fromValue(model.get()));
        window->setGeometry(40, 40, 1040, 700);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(test::spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        settle();
    }
    void TearDown() override
    {
        window.reset();
        test::deliverPostedWork();
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* item(const QString& name) const { return test::findItemNamed(window->contentItem(), name); }
    QPointF centreOf(QQuickItem* target) const
    {
        return window->mapToGlobal(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
    }
    bool click(QQuickItem* target)
    {
        return target && test::pointerTo(centreOf(target)) && test::waitUntilSettled(window.get())
            && test::xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }
    void settle() { ASSERT_TRUE(test::waitUntilSettled(window.get())); }
    // The step's page once the move to it has ended.
    QQuickItem* page(const QString& step)
    {
        test::spinUntil([&] { return item(QStringLiteral("stepPage_") + step) && item(step + QStringLiteral("Step")); }, 5000);
        settle();
        return item(step + QStringLiteral("Step"));
    }

    test::TemporaryXdg xdg;
    test::OnboardingRig rig;
    std::unique_ptr<UserDefaults> themeDefaults;
    std::unique_ptr<ThemeEngine> theme;
    std::unique_ptr<OnboardingModel> model;
    std::unique_ptr<OnboardingActions> actions;
    // What "Open it for me" does in the test.
    std::function<void()> openNotch;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(IntroWindow, ReturnReachesTheNotchStepWhoseDemoOpensUnderThePointerAndTakesTabClicks)
{
    ASSERT_NE(page(QStringLiteral("welcome")), nullptr);
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(test::spinUntil([&] { return model->step() == OnboardingStep::notch; }, 5000));
    ASSERT_NE(page(QStringLiteral("notch")), nullptr);

    auto* demo = qobject_cast<NotchDemoController*>(item(QStringLiteral("notchDemo"))->property("controller").value<QObject*>());
    ASSERT_NE(demo, nullptr);
    QQuickItem* notch = item(QStringLiteral("notchDemoNotch"));
    ASSERT_TRUE(test::pointerTo(centreOf(notch)));
    ASSERT_TRUE(test::spinUntil([&] { return demo->isOpen() && demo->userTookOver(); }, 5000));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("demoTab_Notes"))));
    ASSERT_TRUE(test::spinUntil([&] { return demo->tab() == 2; }, 5000));
    EXPECT_EQ(demo->slideDirection(), 1);
    // The pointer moved over the panel inside the notch: still open longer
    // than the 0.7 s a pointer away waits before it closes.
    settle();
    QTest::qWait(900);
    EXPECT_TRUE(demo->isOpen());

    // Away from the notch it closes 0.7 s later.
    ASSERT_TRUE(test::pointerTo(window->mapToGlobal(QPointF(80, 650))));
    ASSERT_TRUE(test::spinUntil([&] { return !demo->isOpen(); }, 5000));
}

// Keys only: Tab to "Open it for me" and Space. The notch opens in a window
// of its own, which takes the keys; the tour's check ticks and the button
// goes. Once the notch closes and the tour has the keys again, they must be
// on a control that shows, never on the hidden button.
TEST_F(IntroWindow, AfterTheNotchOpenedFromTheTourClosesTheFocusIsOnAShownControl)
{
    ASSERT_TRUE(model->go(QStringLiteral("notch")));
    ASSERT_NE(page(QStringLiteral("notch")), nullptr);
    QQuickItem* button = item(QStringLiteral("openNotchButton"));
    ASSERT_NE(button, nullptr);

    const auto focused = [&] { return window->activeFocusItem(); };
    for (int presses = 0; focused() != button && presses < 40; ++presses) {
        QQuickItem* was = focused();
        ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }));
        ASSERT_TRUE(test::spinUntil([&] { return focused() != was; }, 3000));
    }
    ASSERT_EQ(focused(), button) << "Tab never reached Open it for me";

    QQuickWindow notch;
    notch.setGeometry(300, 0, 400, 120);
    openNotch = [&] {
        notch.show();
        notch.requestActivate();
    };
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("space") }));
    ASSERT_TRUE(test::spinUntil([&] { return notch.isActive(); }, 5000));
    model->notchDidOpen();
    ASSERT_TRUE(test::spinUntil([&] { return !button->isVisible(); }, 5000));

    notch.hide();
    window->requestActivate();
    ASSERT_TRUE(test::spinUntil([&] { return window->isActive(); }, 5000));
    settle();
    QQuickItem* now = focused();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, button);
    EXPECT_TRUE(now->isVisible()) << "the focus is on the hidden " << qPrintable(now->objectName());
}

TEST_F(IntroWindow, AClickOnShareUsageStatisticsStoresTrue)
{
    ASSERT_TRUE(model->go(QStringLiteral("privacy")));
    ASSERT_NE(page(QStringLiteral("privacy")), nullptr);
    const QString key = PreferenceKey::sharesUsageStatistics.name;
    EXPECT_FALSE(UserDefaults::standard().contains(key));
    QQuickItem* toggle = item(QStringLiteral("usageStatisticsRowSwitch"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->property("checked").toBool());
    ASSERT_TRUE(click(toggle));
    ASSERT_TRUE(test::spinUntil([&] { return UserDefaults::standard().contains(key); }, 5000));
    EXPECT_EQ(UserDefaults::standard().value(key), nlohmann::json(true));
    EXPECT_TRUE(toggle->property("checked").toBool());
    EXPECT_FALSE(UserDefaults::standard().contains(PreferenceKey::sendsCrashReports.name));
}

} // namespace
} // namespace vantle

#include "Onboarding/moc_OnboardingFakes.cpp"
