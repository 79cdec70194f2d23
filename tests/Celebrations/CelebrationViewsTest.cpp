/*
 * Builds the QML celebration view around a real stage and a fake clock, then looks into the item
 * tree to see which view was chosen and what its card says. Each test calls show() with a style
 * and a kind, and reads the result by object name or by model type. The clock is not advanced
 * here, so the checks see the view as it stands right after creation.
 */
#include "FeatureUI/Celebrations/CometChoreography.h"
#include "FeatureUI/Celebrations/DealtCardModel.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/LiquidDropModel.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"
#include "support/FakeFocusTimeline.h"
#include "support/QuickItems.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Statically linked QML modules have to be pulled in by name, or the imports in the component
// below would not resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CelebrationsPlugin)

using namespace vantle;

namespace {

// Members are destroyed in reverse order, so the view goes before the stage it points to, and the
// theme engine before the defaults it was built with.
struct ViewFixture : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    std::unique_ptr<ThemeEngine> theme;
    QQmlEngine qml;
    std::shared_ptr<test::FakeFocusTimeline> clock = std::make_shared<test::FakeFocusTimeline>();
    int finishes = 0;
    std::unique_ptr<FocusCelebrationStage> stage;
    std::unique_ptr<QQuickItem> root;

    void SetUp() override
    {
        theme = std::make_unique<ThemeEngine>(ThemeLoader(ThemeResources::folder()), defaults, nullptr);
        Theme::instance()->setEngine(theme.get());
        qml.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(qml);
    }
    void TearDown() override
    {
        // The view goes first, so none of its bindings are left to read the theme once the engine
        // is cleared.
        root.reset();
        Theme::instance()->setEngine(nullptr);
    }

    void show(FocusCelebrationStyle style, FocusCelebrationKind kind)
    {
        // The old view holds a plain pointer to the old stage, so it must be gone before a new
        // stage replaces that one further down.
        root.reset();
        FocusCelebrationStage::Setup setup;
        setup.request = { QUuid::createUuid(), style, kind, false };
        setup.notch = { 620, 0, 200, 32 };
        setup.canvasSize = { 1440, 900 };
        setup.playsSound = false;
        // The count is not reset between calls to show(), so a test that shows several cases sees
        // the total over all of them.
        setup.onFinish = [this] { ++finishes; };
        setup.timeline = clock;
        stage = std::make_unique<FocusCelebrationStage>(std::move(setup));
        QQmlComponent component(&qml);
        component.setData(
            "import QtQuick\nimport Vantle.Celebrations\nFocusCelebrationView { }", QUrl(QStringLiteral("qrc:/test/View.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        QObject* made = component.createWithInitialProperties({ { QStringLiteral("stage"), QVariant::fromValue(stage.get()) } });
        root.reset(qobject_cast<QQuickItem*>(made));
        // A failed ASSERT leaves only this helper and not the calling test. The root is also null
        // when the created object is not a QQuickItem.
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }
    [[nodiscard]] QString text(const char* name) const
    {
        QObject* item = root->findChild<QObject*>(QString::fromLatin1(name));
        // The marker keeps an item that was not found apart from one whose text is empty.
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
};

} // namespace

TEST_F(ViewFixture, OffEndsAtOnceAndDrawsNothing)
{
    show(FocusCelebrationStyle::off, FocusCelebrationKind::focusRun(25));
    // The finish callback has already run when show() returns, without the clock moving. The root
    // still takes the size of the whole canvas.
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(root->findChild<DealtCardModel*>());
    EXPECT_EQ(root->size(), QSizeF(1440, 900));
}

TEST_F(ViewFixture, CardFaceTexts)
{
    struct Case {
        FocusCelebrationStyle style;
        FocusCelebrationKind kind;
        QString title;
        QString subtitle;
        QStringList buttons;
    };
    // The minute counts cover the singular and the zero: 1 gives "1 minute" and 0 gives "0
    // minutes". A finished break offers two buttons instead of three.
    const std::vector<Case> cases {
        { FocusCelebrationStyle::dealtCard, FocusCelebrationKind::focusRun(1), "Focus complete", "1 minute focused. Nice work.",
            { "5-min break", "Again", "Done" } },
        { FocusCelebrationStyle::liquidDrop, FocusCelebrationKind::focusRun(0), "Focus complete", "0 minutes focused. Nice work.",
            { "5-min break", "Again", "Done" } },
        { FocusCelebrationStyle::comet, FocusCelebrationKind::breakEnded(5), "Break's over", "Ready for another round?",
            { "Focus again", "Done" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " " + c.subtitle.toStdString());
        show(c.style, c.kind);
        // The comet and the liquid drop have views of their own; island bloom deals the card until its lands.
        if (c.style == FocusCelebrationStyle::comet)
            ASSERT_TRUE(root->findChild<CometChoreography*>()) << "the comet plays its own view";
        else if (c.style == FocusCelebrationStyle::liquidDrop)
            ASSERT_TRUE(root->findChild<LiquidDropModel*>()) << "the liquid drop plays its own view";
        else
            ASSERT_TRUE(root->findChild<DealtCardModel*>());
        EXPECT_EQ(text("celebrationTitle"), c.title);
        EXPECT_EQ(text("celebrationSubtitle"), c.subtitle);
        QStringList buttons;
        qreal width = -1;
        // Slots without a button are skipped, so the break case collects two labels from three
        // lookups. A width of -1 means that there is no earlier button to compare with.
        for (int i = 0; i < 3; ++i) {
            if (QQuickItem* button = test::findItemNamed(root.get(), QStringLiteral("celebrationButton%1").arg(i))) {
                buttons.append(button->property("text").toString());
                if (width >= 0) {
                    EXPECT_DOUBLE_EQ(button->width(), width) << "equal shares";
                }
                width = button->width();
            }
        }
        EXPECT_EQ(buttons, c.buttons);
        // Showing a card must not end the celebration. As the count runs on through the loop, a
        // finish in an earlier case would show up here too.
        EXPECT_EQ(finishes, 0);
    }
}
