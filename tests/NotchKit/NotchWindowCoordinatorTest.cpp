/*
 * Tests how the coordinator turns theme tokens, notch settings and the selected tab into panel
 * metrics, and how it drives the panel controller. Two tests call the static calculations
 * directly. The others use a fixture whose factory assembles a real NotchPanelController from fake
 * parts, so every placement lands in a shared log that the tests read back. Tab and settings
 * changes are applied after the current event loop turn, which is why those tests call
 * processEvents() before checking the outcome. The focus timer's extra width and the first
 * setSettings() take effect within the call.
 */
#include "App/NotchWindowCoordinator.h"

#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "NotchKit/NotchFakes.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"
#include "Theming/ThemeTokens.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;
using namespace vantle;
using namespace vantle::test;

namespace {

// Tokens with round sizes, so a scaled result can be traced to its source. As the metrics test
// reads them, the heights after the leading 100 are calendar 420, reminders 380, notes and
// clipboard 460, and focus 300. Delays are in seconds: 0.2509 is 250.9 ms, and its odd fraction
// tells truncation (250) from rounding (251).
ThemeTokens coordinatorTokens()
{
    ThemeTokens t;
    t.notch.expandedWidth = 600;
    t.notch.expandedHeight = { 100, 420, 380, 460, 300 };
    t.notch.collapsedCornerRadius = 9;
    t.notch.expandedCornerRadius = 22;
    t.notch.virtualNotchWidth = 180;
    t.notch.virtualNotchHeight = 32;
    t.motion.hoverDelay = 0.2509;
    t.motion.collapseDuration = 0.3;
    return t;
}

class NotchCoordinatorFixture : public ::testing::Test
{
protected:
    // Stops short of creating the coordinator, because tests must be able to change the stored
    // preferences first and to rebuild it on the same store.
    void SetUp() override
    {
        defaults = std::make_unique<UserDefaults>(xdg.path(QStringLiteral("preferences.json")));
        theme = std::make_unique<ThemeEngine>(ThemeLoader(ThemeResources::folder()), *defaults, nullptr);
    }
    void build()
    {
        // The factory captures the fixture and hands out pointers to its members, so log, screen
        // and screenChanged must outlive the controller. They do, since coordinator is declared
        // last and is therefore destroyed first.
        coordinator = std::make_unique<NotchWindowCoordinator>(*theme, *defaults, [this](const NotchMetrics& metrics, NotchPanelModel&) {
            NotchPanelController::Parts parts;
            parts.surface = std::make_unique<FakeSurface>(log);
            auto screens = std::make_unique<FakeScreens>();
            screens->screen = &screen;
            screens->onChange = &screenChanged;
            parts.screens = std::move(screens);
            parts.makeTimer = [] { return std::make_unique<FakeTimer>(); };
            return std::make_unique<NotchPanelController>(metrics, false, std::move(parts));
        });
    }
    // Empty when nothing has been written under the key, which lets a test tell "never stored"
    // from "stored as calendar".
    [[nodiscard]] std::optional<QString> storedTab() const
    {
        return defaults->stringValue(QString::fromLatin1(NotchWindowCoordinator::lastTabKey)).value;
    }

    TemporaryXdg xdg;
    // Declared before theme and coordinator, which are both built on a reference to it and so must
    // be destroyed earlier.
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<ThemeEngine> theme;
    // The second rectangle leaves out the top 30 points of the screen: 1080 - 30 = 1050.
    std::optional<NotchScreen> screen = NotchScreen { QRectF(0, 0, 1920, 1080), QRectF(0, 30, 1920, 1050), false };
    std::function<void()> screenChanged;
    FakeSurfaceLog log;
    std::unique_ptr<NotchWindowCoordinator> coordinator;
};

} // namespace

// Panel size and text size multiply into one factor. Large is 1.14 and extra large text 1.25,
// giving 1.425; compact is 0.88 and small text 0.9, giving 0.792. Corner radii and the virtual
// notch size keep their token values, and the 400 ms exit delay appears although no token here
// sets it.
TEST(NotchCoordinatorMetrics, FormulaScalesSizesOnlyAndTruncatesDelays)
{
    const ThemeTokens tokens = coordinatorTokens();
    const NotchMetrics large
        = NotchWindowCoordinator::metrics(tokens, NotchTab::Calendar, NotchPanelSize::Large, TextSizePreference::ExtraLarge);
    EXPECT_DOUBLE_EQ(large.expandedWidth, 600 * 1.425);
    EXPECT_DOUBLE_EQ(large.expandedHeight, 420 * 1.425);
    EXPECT_EQ(large.collapsedCornerRadius, 9);
    EXPECT_EQ(large.expandedCornerRadius, 22);
    EXPECT_EQ(large.virtualNotchSize, QSizeF(180, 32));
    EXPECT_EQ(large.hoverDelay, 250ms);
    EXPECT_EQ(large.exitDelay, 400ms);
    EXPECT_EQ(large.collapseDuration, 300ms);

    // With both preferences at standard the factor is 1, so the token heights come back unscaled
    // and exact comparison works.
    auto height = [&](NotchTab tab) {
        return NotchWindowCoordinator::metrics(tokens, tab, NotchPanelSize::Standard, TextSizePreference::Standard).expandedHeight;
    };
    EXPECT_EQ(height(NotchTab::Notes), 460);
    EXPECT_EQ(height(NotchTab::Clipboard), 460);
    EXPECT_EQ(height(NotchTab::Reminders), 380);
    EXPECT_EQ(height(NotchTab::Focus), 300);
    EXPECT_DOUBLE_EQ(
        NotchWindowCoordinator::metrics(tokens, NotchTab::Focus, NotchPanelSize::Compact, TextSizePreference::Small).expandedWidth,
        600 * 0.792);
}

// Hover and collapse share the truncation and the 10 s cap but fall back differently: an unusable
// value gives 150 ms for hover and 0 ms for collapse. Infinity counts as unusable, whereas 1e300
// is finite and is capped. The range has to be checked before conversion, since casting a double
// that does not fit the integer type is undefined in C++.
TEST(NotchCoordinatorMetrics, DelaysOutsideTheirRangeAreMadeSafe)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double ms;
        NotchDuration hover, collapse;
    };
    const QList<Row> rows {
        { 250.9, 250ms, 250ms },
        { 0, 0ms, 0ms },
        { -1, 150ms, 0ms },
        { nan, 150ms, 0ms },
        { inf, 150ms, 0ms },
        { -inf, 150ms, 0ms },
        { 12'000, 10s, 10s },
        { 1e300, 10s, 10s },
    };
    // The input is streamed into the failure message, as the loop would otherwise not show which
    // row failed.
    for (const Row& row : rows) {
        EXPECT_EQ(NotchWindowCoordinator::hoverDelay(row.ms), row.hover) << row.ms;
        EXPECT_EQ(NotchWindowCoordinator::collapseDuration(row.ms), row.collapse) << row.ms;
    }
}

// Covers the stored tab over three coordinators on one store: nothing stored, a valid value, and a
// value that does not parse.
TEST_F(NotchCoordinatorFixture, LastTabIsRestoredAndStoredOnlyAfterAChange)
{
    build();
    EXPECT_EQ(coordinator->panelModel().selectedTab(), NotchTab::Calendar);
    EXPECT_EQ(storedTab(), std::nullopt);

    coordinator->panelModel().selectTab(NotchTab::Notes);
    coordinator->panelModel().selectTab(NotchTab::Focus);
    // Taken after both selections but before the event loop runs, so the count below sees just the
    // deferred placement.
    const qsizetype before = log.contexts.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(storedTab(), QStringLiteral("focus"));
    // Two changes in one turn: one placement with the focus tab's height.
    EXPECT_EQ(log.contexts.size(), before + 1);
    EXPECT_EQ(coordinator->controller().metrics().expandedHeight, theme->tokens().notch.expandedHeight.focus);

    // Reset before rebuilding: assigning inside build() would construct the new coordinator while
    // the old one was still alive and attached to the same log and screen callback.
    coordinator.reset();
    build();
    EXPECT_EQ(coordinator->panelModel().selectedTab(), NotchTab::Focus);

    coordinator.reset();
    // Stored names are case-sensitive. "Focus" is not "focus", so the coordinator falls back to
    // the calendar tab.
    defaults->setString(QString::fromLatin1(NotchWindowCoordinator::lastTabKey), QStringLiteral("Focus"));
    build();
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator->panelModel().selectedTab(), NotchTab::Calendar);
    EXPECT_EQ(storedTab(), QStringLiteral("Focus")); // not rewritten until the tab changes
}

TEST_F(NotchCoordinatorFixture, ExpansionIsReportedAndFocusTimerWidensTheNotch)
{
    build();
    // The signal marks a transition into the expanded state, not a call: the second expand() adds
    // nothing, while the toggle() after a collapse does.
    QSignalSpy expanded(coordinator.get(), &NotchWindowCoordinator::expanded);
    coordinator->expand();
    coordinator->expand(); // already expanded
    EXPECT_EQ(expanded.count(), 1);
    EXPECT_TRUE(coordinator->controller().isEscapeWatched());
    // Nothing is open in the panel: Escape reaches the panel and collapses it.
    coordinator->collapse();
    coordinator->toggle();
    EXPECT_EQ(expanded.count(), 2);
    coordinator->toggle();

    coordinator->setFocusTimerActive(true);
    // Read without running the event loop, so the new width must be placed within the call itself.
    EXPECT_EQ(log.contexts.last().collapsedAccessoryWidth, NotchWindowCoordinator::focusAccessoryWidth);
    coordinator->setFocusTimerActive(false);
    EXPECT_EQ(log.contexts.last().collapsedAccessoryWidth, 0);

    QSignalSpy swiped(coordinator.get(), &NotchWindowCoordinator::tabSwiped);
    coordinator->panelModel().selectAdjacentTab(1);
    EXPECT_EQ(swiped.count(), 1);
}

TEST_F(NotchCoordinatorFixture, OpeningSettingsCollapsesThePanelFirst)
{
    build();
    coordinator->expand();
    // Left empty until the handler runs, so the assertions below also prove that the action
    // reached its handler.
    std::optional<NotchState> stateWhenOpened;
    std::optional<NotchState> stateWhenPermissions;
    // The handlers are positional: the third is openSettings and the fifth openPermissionSettings.
    // Each records the controller's state at the moment it is called, which is what shows that the
    // collapse came first.
    coordinator->setPanelActions(NotchPanelActions::Functions { {}, {}, [&] { stateWhenOpened = coordinator->controller().state(); }, {},
        [&] { stateWhenPermissions = coordinator->controller().state(); } });
    coordinator->panelActions().openSettings();
    ASSERT_TRUE(stateWhenOpened);
    // Excludes just the expanded state, so a panel that is still on its way to collapsed passes.
    EXPECT_NE(*stateWhenOpened, NotchState::Expanded);
    coordinator->expand();
    coordinator->panelActions().openPermissionSettings();
    ASSERT_TRUE(stateWhenPermissions);
    EXPECT_NE(*stateWhenPermissions, NotchState::Expanded);
}

TEST_F(NotchCoordinatorFixture, NotchSettingsReachThePanelAtOnceAndAfterEachChange)
{
    build();
    NotchSettingsStore settings(*defaults);
    // Stored before setSettings(), so the checks that follow can pass without the event loop
    // running. 320.7 is cut to 320 ms.
    settings.setHoverDelayMilliseconds(320.7);
    settings.setPanelSize(QStringLiteral("large"));
    settings.setVisibleTabs({ QStringLiteral("notes"), QStringLiteral("focus") });
    settings.setShowsQuote(false);
    coordinator->setSettings(&settings);
    // Applied at once: the stored hover delay replaces the theme's.
    EXPECT_EQ(coordinator->controller().metrics().hoverDelay, 320ms);
    EXPECT_DOUBLE_EQ(coordinator->controller().metrics().expandedWidth, theme->tokens().notch.expandedWidth * 1.14);
    EXPECT_EQ(coordinator->panelModel().visibleTabs(), (QList<NotchTab> { NotchTab::Notes, NotchTab::Focus }));
    // The calendar tab selected at start is no longer visible, so the selection moves to the first
    // visible tab.
    EXPECT_EQ(coordinator->panelModel().selectedTab(), NotchTab::Notes);
    EXPECT_FALSE(coordinator->panelModel().showsQuote());

    // Several changes in one turn: one application, after the turn.
    settings.setEnabled(false);
    // A negative delay falls back to 150 ms when it is applied, as in the range test above.
    settings.setHoverDelayMilliseconds(-5);
    settings.setPanelSize(QStringLiteral("compact"));
    EXPECT_TRUE(coordinator->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_FALSE(coordinator->isEnabled());
    EXPECT_FALSE(log.shown);
    EXPECT_EQ(coordinator->controller().metrics().hoverDelay, 150ms); // guarded
    EXPECT_DOUBLE_EQ(coordinator->controller().metrics().expandedWidth, theme->tokens().notch.expandedWidth * 0.88);

    // A theme change keeps the settings' delay.
    settings.setEnabled(true);
    settings.setHoverDelayMilliseconds(90);
    QCoreApplication::processEvents();
    EXPECT_TRUE(coordinator->isEnabled());
    EXPECT_EQ(coordinator->controller().metrics().hoverDelay, 90ms);
    // A theme change recomputes the metrics from the tokens, which carry a hover delay of their
    // own; the stored 90 ms has to win again.
    theme->setMode(AppearanceMode::Dark);
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator->controller().metrics().hoverDelay, 90ms);

    // Opening on hover follows the setting.
    settings.setOpensOnHover(false);
    // Without this turn the old setting would still be in force when the pointer enters.
    QCoreApplication::processEvents();
    log.handlers.entered();
    EXPECT_FALSE(coordinator->controller().isDwellPending());
    settings.setOpensOnHover(true);
    QCoreApplication::processEvents();
    log.handlers.entered();
    EXPECT_TRUE(coordinator->controller().isDwellPending());
}
