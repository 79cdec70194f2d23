/*
 * Checks the rules that tie the main window to the rest of the app: when the dock entry shows,
 * which window counts as the main one, and what opening, closing and navigating change.
 * MainWindowOpener acts on a NavigationModel and a callback that are handed to it, while
 * MainWindowSceneModel links the same kind of model to stored defaults and to a host. The tests
 * replace that host with a recorder that passes usage events to a real UsageGate. Scene state must
 * be in the defaults before a window first appears, because it is restored only once per host.
 */
#include "App/DockPolicy.h"
#include "App/MainWindowOpener.h"
#include "App/MainWindowSceneModel.h"
#include "App/UsageGate.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QWindow>

#include <gtest/gtest.h>

using namespace vantle;

// The setting comes first: with it off, even 3 windows plus onboarding give `accessory`. With it
// on, one window or onboarding alone is enough for `regular`. A count of -1 is treated like 0.
TEST(DockRule, ShownOnlyWhileWantedAndSomethingIsOnScreen)
{
    struct Case {
        bool setting;
        qint64 count;
        bool onboarding;
        DockPolicy policy;
    };
    const Case cases[] = {
        { true, 0, false, DockPolicy::accessory },
        { true, 1, false, DockPolicy::regular },
        { true, 2, false, DockPolicy::regular },
        { true, 0, true, DockPolicy::regular },
        { true, 1, true, DockPolicy::regular },
        { false, 0, false, DockPolicy::accessory },
        { false, 1, false, DockPolicy::accessory },
        { false, 0, true, DockPolicy::accessory },
        { false, 3, true, DockPolicy::accessory },
        { true, -1, false, DockPolicy::accessory },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << " " << c.count << " " << c.onboarding);
        EXPECT_EQ(dockPolicy(c.setting, c.count, c.onboarding), c.policy);
    }
}

// A window matches by object name "main" or by title "Vantle", each compared in full, so
// "mainPanel" and "Vantle Settings" fail. Neither test outranks the other; the order of the list
// decides.
TEST(MainWindowOpenerTest, FindsTheMainWindowByExactNameOrTitle)
{
    QWindow named;
    named.setObjectName(QStringLiteral("main"));
    named.setTitle(QStringLiteral("Other"));
    QWindow titled;
    titled.setTitle(QStringLiteral("Vantle"));
    QWindow prefixed;
    prefixed.setObjectName(QStringLiteral("mainPanel"));
    QWindow longerTitle;
    longerTitle.setTitle(QStringLiteral("Vantle Settings"));

    EXPECT_EQ(MainWindowOpener::mainWindowIn({ &prefixed, &named }), &named);
    EXPECT_EQ(MainWindowOpener::mainWindowIn({ &prefixed, &titled }), &titled);
    EXPECT_EQ(MainWindowOpener::mainWindowIn({ &titled, &named }), &titled); // the first that matches either test
    EXPECT_EQ(MainWindowOpener::mainWindowIn({ &prefixed, &longerTitle }), nullptr);
    EXPECT_EQ(MainWindowOpener::mainWindowIn({}), nullptr);
}

// The opener has neither an action nor a navigation yet, so both calls must return without using
// them.
TEST(MainWindowOpenerTest, RequestsBeforeTheHandOverAreDropped)
{
    MainWindowOpener opener;
    NavigationModel navigation;
    navigation.setSection(SidebarSection::notes);
    opener.open(SidebarSection::settings);
    opener.openFocusMode();
    EXPECT_EQ(navigation.section(), SidebarSection::notes);
    EXPECT_FALSE(navigation.isFocusModeActive());
}

TEST(MainWindowOpenerTest, OpenAppliesSectionAndSelectionAfterOpeningTheWindow)
{
    MainWindowOpener opener;
    NavigationModel navigation;
    QStringList opened;
    opener.setOpenWindowAction([&opened](const QString& id) { opened << id; });
    opener.setNavigation(&navigation);
    navigation.setSection(SidebarSection::notes);
    navigation.setSelection(ItemSelection::reminder(ReminderID { QStringLiteral("r-1"), std::nullopt }));

    // Nothing given: the section stays, the selection goes.
    opener.open();
    EXPECT_EQ(opened, QStringList { QStringLiteral("main") });
    EXPECT_EQ(navigation.section(), SidebarSection::notes);
    EXPECT_FALSE(navigation.selection().has_value());

    // A selection decides the section whatever was asked.
    navigation.setDetailColumnVisible(false);
    // Hidden first, so the check below proves that opening with a selection shows the detail
    // column again.
    EventID event;
    event.calendarItemIdentifier = QStringLiteral("e-1");
    // Home is asked for, but the selection is an event, so the section becomes calendar.
    opener.open(SidebarSection::home, ItemSelection::event(event));
    EXPECT_EQ(navigation.section(), SidebarSection::calendar);
    ASSERT_TRUE(navigation.selection().has_value());
    EXPECT_NE(navigation.selection()->asEvent(), nullptr);
    EXPECT_TRUE(navigation.isDetailColumnVisible());

    opener.open(SidebarSection::settings);
    EXPECT_EQ(navigation.section(), SidebarSection::settings);

    // Focus mode is only ever switched on.
    opener.openFocusMode();
    EXPECT_TRUE(navigation.isFocusModeActive());
    opener.openFocusMode();
    EXPECT_TRUE(navigation.isFocusModeActive());
    // Three calls of open() and two of openFocusMode(): each one runs the window action, even when
    // focus mode is already on.
    EXPECT_EQ(opened.size(), 5);
}

namespace {

// Keeps the host's state in plain members that tests can read. `counts` takes the current count at
// each policy update, so a test sees both how often the policy was updated and that the new count
// was set before it.
class RecordingSceneHost final : public MainWindowSceneHost
{
public:
    explicit RecordingSceneHost(UsageGate& gate)
        : m_gate(gate)
    { }
    bool didRestoreNavigation() const override { return restored; }
    void setDidRestoreNavigation(bool value) override { restored = value; }
    qint64 mainWindowOpenCount() const override { return count; }
    void setMainWindowOpenCount(qint64 value) override { count = value; }
    void updateActivationPolicy() override { counts << count; }
    // Goes through the real gate, so its rules on collecting and sharing decide what reaches
    // `sent`.
    void logUsage(const UsageEvent& event) override { m_gate.log(event); }

    bool restored = false;
    qint64 count = 0;
    QList<qint64> counts;

private:
    UsageGate& m_gate;
};

class MainWindowSceneTest : public ::testing::Test
{
protected:
    // Each of these is built on an earlier one: the defaults file lies under `xdg`, the gate reads
    // the defaults, and the host keeps a reference to the gate. Reordering them would use a member
    // before it exists.
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.root() + QStringLiteral("/preferences.json") };
    UsageGate gate { defaults };
    QStringList sent;
    RecordingSceneHost host { gate };
    NavigationModel navigation;
};

} // namespace

TEST_F(MainWindowSceneTest, RestoresOnceAndCountsWindows)
{
    defaults.setString(QStringLiteral("scene.main.nav.section"), QStringLiteral("reminders"));
    defaults.setBool(QStringLiteral("scene.main.nav.sidebarCollapsed"), true);
    MainWindowSceneModel scene(navigation, defaults, host);

    scene.windowAppeared();
    EXPECT_TRUE(host.restored);
    EXPECT_EQ(navigation.section(), SidebarSection::reminders);
    EXPECT_TRUE(navigation.isSidebarCollapsed());

    // Closing and opening again in the same run shows the state in memory.
    navigation.setSection(SidebarSection::notes);
    // Stored behind the model's back: if the second appearance restored again, the section would
    // turn to contacts instead of staying at notes.
    defaults.setString(QStringLiteral("scene.main.nav.section"), QStringLiteral("contacts"));
    scene.windowDisappeared();
    scene.windowAppeared();
    EXPECT_EQ(navigation.section(), SidebarSection::notes);
    EXPECT_EQ(host.counts, (QList<qint64> { 1, 0, 1 }));

    // More disappearances than appearances never go below 0.
    scene.windowDisappeared();
    scene.windowDisappeared();
    // The extra disappearance leaves the count at 0 but still updates the policy, hence the second
    // 0 at the end.
    EXPECT_EQ(host.counts, (QList<qint64> { 1, 0, 1, 0, 0 }));
}

// The window is hidden when attached, so attaching counts nothing; after that show() and hide() do
// the work of windowAppeared() and windowDisappeared().
TEST_F(MainWindowSceneTest, AttachedWindowDrivesTheCount)
{
    MainWindowSceneModel scene(navigation, defaults, host);
    QWindow window;
    scene.attach(&window);
    window.show();
    window.hide();
    window.show();
    EXPECT_EQ(host.counts, (QList<qint64> { 1, 0, 1 }));
}

// The window left maximized opens maximized in the next run; one left
// normal opens normal; minimizing keeps what lies under it.
TEST_F(MainWindowSceneTest, TheMaximizedStateLastsFromRunToRun)
{
    struct Step {
        Qt::WindowStates left;
        bool nextRunMaximized;
    };
    // The steps share one set of defaults, so order matters: the third starts with "maximized"
    // stored by the second and proves that a normal window clears it.
    const Step steps[] = {
        { Qt::WindowMaximized, true },
        { Qt::WindowMaximized | Qt::WindowMinimized, true },
        { Qt::WindowNoState, false },
        { Qt::WindowMinimized, false },
    };
    for (const Step& step : steps) {
        {
            MainWindowSceneModel run(navigation, defaults, host);
            QWindow window;
            run.attach(&window);
            // The state under the minimized one is set first, as happens when a user minimizes a
            // window. For Maximized with Minimized the window goes to Maximized, then to both; for
            // Minimized alone it goes to normal first.
            window.setWindowStates(step.left & ~Qt::WindowMinimized);
            window.setWindowStates(step.left);
        }
        // A new model with a new window stands in for the next run; the defaults carry the state
        // across.
        MainWindowSceneModel next(navigation, defaults, host);
        QWindow window;
        next.attach(&window);
        EXPECT_EQ(window.windowStates().testFlag(Qt::WindowMaximized), step.nextRunMaximized) << int(step.left);
    }
}

TEST_F(MainWindowSceneTest, UsageEventsOnlyOnChangeAndOnlyWhileCollectingAndShared)
{
    MainWindowSceneModel scene(navigation, defaults, host);
    scene.windowAppeared();

    // Not collecting: nothing goes out, though the section is still stored.
    navigation.setSection(SidebarSection::calendar);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("scene.main.nav.section")).value, QStringLiteral("calendar"));

    gate.startCollecting([this](const UsageEvent& event) {
        QString text = event.name();
        // A QMap iterates in key order, so the text built for an event is the same each time.
        const QMap<QString, QString> parameters = event.parameters();
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            text += QStringLiteral(" %1=%2").arg(it.key(), it.value());
        sent << text;
    });
    // Collecting, but the user does not share.
    navigation.setSection(SidebarSection::notes);
    EXPECT_TRUE(sent.isEmpty());

    writeDefault(defaults, PreferenceKey::sharesUsageStatistics, true);
    navigation.setSection(SidebarSection::notes); // no change
    navigation.setSection(SidebarSection::contacts);
    navigation.setFocusModeActive(true);
    navigation.setFocusModeActive(false);
    // The earlier changes to calendar and notes are missing: events held back by the gate are
    // dropped, not sent once sharing is on. Leaving focus mode sends nothing either.
    EXPECT_EQ(sent, (QStringList { QStringLiteral("page_viewed page=contacts"), QStringLiteral("focus_mode_opened") }));
}
