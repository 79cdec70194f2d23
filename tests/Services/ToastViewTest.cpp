/*
 * Runs the QML toast view inside a small item and checks it against the toast centre that feeds
 * it. The fixture installs a theme engine and the harness's services in their singletons, builds
 * the view from inline QML, and keeps a pointer to it. Tests put a toast into the centre, spin the
 * event loop until the view's "presence" reaches 1, then read properties of the named child items.
 * Clicks go the other way: they are invoked on the undo and dismiss items and checked in the
 * centre.
 */
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Platform/UserDefaults.h"
#include "Theming/SystemAppearanceSource.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQmlProperty>
#include <QQuickItem>

#include <gtest/gtest.h>

// A statically linked QML plugin registers its types only when it is imported in code. Without
// these three lines, the "import Vantle.Services" in the inline QML could not be resolved.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)

using namespace vantle;
using namespace std::chrono_literals;

namespace {

// A system appearance under the test's control. Setting reduceMotion alone tells nobody; the test
// must also emit changed() for the theme to read it again.
class Desktop final : public SystemAppearanceSource
{
public:
    bool reduceMotion = false;
    [[nodiscard]] bool prefersDark() const override { return false; }
    [[nodiscard]] AccessibilityOverrides accessibility() const override { return { reduceMotion, false, false }; }
};

class ToastViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both singletons are filled before component.create(), because bindings in the view are
        // evaluated during creation and already need a theme and a toast centre.
        theme = std::make_unique<ThemeEngine>(ThemeLoader(test::ServicesHarness::themeFolder()), *h.defaults, &desktop);
        Theme::instance()->setEngine(theme.get());
        ServicesSingleton::install(h.services.get());
        qml.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&qml);
        component.setData("import QtQuick\nimport Vantle.Services\nItem { width: 640; height: 200; ToastView { anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/test/ToastViewTest.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        view = root->findChild<QQuickItem*>(QStringLiteral("toastView"));
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        // The item tree goes first, while the theme and the services are still installed, so no
        // binding runs against an emptied singleton. The singletons are then cleared before the
        // fixture's members are destroyed.
        root.reset();
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    // The capsule is made while a toast shows: a delegate, found in the visual tree.
    QQuickItem* child(const char* name) const { return test::findItemNamed(view, QString::fromLatin1(name)); }
    void show(const QString& message, std::optional<ToastUndo> undo = std::nullopt, bool isError = false)
    {
        h.services->toasts().show(Toast(message, std::move(undo), isError), 5s);
    }
    // Presence is compared with exactly 1.0, so this turns true when the entrance has ended, not
    // when it is merely close.
    bool settled()
    {
        return test::spinUntil([this] { return view->property("presence").toDouble() == 1.0; }, 3000);
    }

    // Members are destroyed in reverse order: root before the QML engine that made it, and the
    // theme engine before the harness defaults and the desktop it was given.
    Desktop desktop;
    test::ServicesHarness h;
    std::unique_ptr<ThemeEngine> theme;
    QQmlEngine qml;
    std::unique_ptr<QQuickItem> root;
    QQuickItem* view = nullptr;
};

} // namespace

TEST_F(ToastViewTest, NothingShownTakesNoSpace)
{
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->implicitHeight(), 0);
    EXPECT_EQ(child("toastCapsule"), nullptr) << "nothing is made before a toast shows";
}

TEST_F(ToastViewTest, UndoOnlyWithAHandleAndDismissRemovesAtOnce)
{
    show(QStringLiteral("Saved"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(view->isVisible());
    EXPECT_GT(view->implicitHeight(), 0);
    EXPECT_FALSE(child("toastUndo")->isVisible());
    EXPECT_EQ(child("toastMessage")->property("text").toString(), QStringLiteral("Saved"));
    EXPECT_EQ(child("toastMessage")->property("color").value<QColor>(),
        Theme::instance()->colors()->value(QStringLiteral("textPrimary")).value<QColor>());

    bool undone = false;
    show(QStringLiteral("Completed"), ToastUndo::local([&undone] { undone = true; }));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(child("toastUndo")->isVisible());
    QMetaObject::invokeMethod(child("toastUndo"), "clicked");
    // The handle may run after the click has returned, so its flag is waited for. By then the
    // centre holds a follow-up toast in place of "Completed".
    ASSERT_TRUE(test::spinUntil([&] { return undone; }));
    EXPECT_EQ(h.services->toasts().current()->message, QStringLiteral("Undone"));

    QMetaObject::invokeMethod(child("toastDismiss"), "clicked");
    // The centre is empty as soon as the click returns, but the view may still be playing its
    // exit, hence the wait for it to hide.
    EXPECT_FALSE(h.services->toasts().current());
    ASSERT_TRUE(test::spinUntil([this] { return !view->isVisible(); }, 3000));
}

TEST_F(ToastViewTest, ErrorStyleAndTwoLinesAtMost)
{
    // Twelve repeats of the phrase are far too long for two lines in a 640 wide item, which forces
    // the limit and the truncation.
    show(QStringLiteral("Couldn't save: ") + QStringLiteral("the folder is not writable ").repeated(12), std::nullopt, true);
    ASSERT_TRUE(settled());
    QQuickItem* message = child("toastMessage");
    EXPECT_EQ(message->property("color").value<QColor>(), Theme::instance()->colors()->value(QStringLiteral("danger")).value<QColor>());
    EXPECT_EQ(message->property("lineCount").toInt(), 2);
    EXPECT_TRUE(message->property("truncated").toBool());
    const QColor danger = Theme::instance()->colors()->value(QStringLiteral("danger")).value<QColor>();
    const QColor border = QQmlProperty(child("toastBackground"), QStringLiteral("border.color")).read().value<QColor>();
    // Alpha is stored in integer steps, so 0.4 is checked with a tolerance. QColor::rgb() reports
    // an opaque colour, so the next check compares the hue without the alpha.
    EXPECT_NEAR(border.alphaF(), 0.4, 0.01);
    EXPECT_EQ(border.rgb(), danger.rgb());

    show(QStringLiteral("Saved"));
    EXPECT_EQ(QQmlProperty(child("toastBackground"), QStringLiteral("border.color")).read().value<QColor>(),
        Theme::instance()->colors()->value(QStringLiteral("cardBorder")).value<QColor>());
}

TEST_F(ToastViewTest, ANewIdEntersAgainAndWithoutMicroAnimationsNothingAnimates)
{
    show(QStringLiteral("Same text"));
    ASSERT_TRUE(settled());
    // The text is equal, so a presence back below 1 shows that the view reacts to the new toast
    // itself and not to a changed message.
    show(QStringLiteral("Same text"));
    EXPECT_LT(view->property("presence").toDouble(), 1.0);
    ASSERT_TRUE(settled());

    desktop.reduceMotion = true;
    emit desktop.changed();
    ASSERT_TRUE(test::spinUntil([] { return !Theme::instance()->motion()->value(QStringLiteral("enableMicroAnimations")).toBool(); }));
    show(QStringLiteral("Instant"));
    // There is no wait here on purpose: with micro animations off, presence must jump to 1 within
    // show(), and to 0 within dismiss() below.
    EXPECT_EQ(view->property("presence").toDouble(), 1.0);
    h.services->toasts().dismiss();
    EXPECT_EQ(view->property("presence").toDouble(), 0.0);
    EXPECT_FALSE(view->isVisible());
}
