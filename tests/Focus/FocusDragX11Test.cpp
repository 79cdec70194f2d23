/*
 * Drives real pointer input from xdotool at a QML window showing the focus page, and checks where
 * a dragged task row ends up. The fixture builds a board with two tasks over a fake reminders
 * provider, hands it to the view as a context property and waits until the page is still. A test
 * then drags one row by screen coordinates and spins the event loop until the session and the
 * board's drag model show the outcome. The waiting must come before the drag, because the
 * coordinates are measured once, just before the button goes down.
 */
#include "FeatureUI/Design/FocusTimeline.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/Tasks/FocusDragModel.h"
#include "FeatureUI/Focus/Tasks/FocusTaskActions.h"
#include "FeatureUI/Focus/Tasks/FocusTaskBoard.h"
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"
#include "FocusFakes.h"
#include "FocusMusicFakes.h"
#include "FocusTasksFakes.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Static QML plugins have to be named in the executable, or the linker may leave them out and the
// Vantle imports below would not resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// Lets the board run without a place to create reminders: create() finishes at once with a fixed
// answer whatever the draft, and toasts go nowhere.
class NoTaskActions final : public FocusTaskActions
{
public:
    QCoro::Task<FocusTaskCreation> create(ReminderDraft) override { co_return FocusTaskCreation { true, std::nullopt, {} }; }
    void showToast(const QString&, std::optional<qint64>, bool) override { }
    [[nodiscard]] QString defaultListID() const override { return {}; }
};

class FocusDragX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked first, so a machine without the tool fails with a plain message. A fatal failure
        // here skips the test body, but TearDown() still runs, possibly with root still null.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // The theme is shared by the whole process while the engine belongs to this fixture, which
        // is why TearDown() takes it out again.
        Theme::instance()->setEngine(harness.theme.get());
        // Both tasks fall on the fixed clock's own day. The keys come back in the QML object
        // names, such as focusTaskRow_plain.
        provider->open = { task("plain", "Water plants", on(2026, 12, 17)), task("other", "Read a chapter", on(2026, 12, 17)) };
        auto model = std::make_unique<FocusTasksModel>(provider, settings, berlinCalendar(), clock);
        board = std::make_unique<FocusTaskBoard>(
            std::move(model), &session, std::make_shared<NoTaskActions>(), berlinCalendar(), clock, FocusTimeline::system());
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        // Set before the component is created, since the bindings on testBoard and testTimer are
        // evaluated during creation. The context does not take ownership of either object.
        engine.rootContext()->setContextProperty(QStringLiteral("testBoard"), board.get());
        engine.rootContext()->setContextProperty(QStringLiteral("testTimer"), session.timer());
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Vantle.Focus
            Window {
                x: 40; y: 40; width: 1100; height: 720
                visible: true
                color: "white"
                FocusModeView { anchors.fill: parent; timer: testTimer; board: testBoard }
            }
        )",
            QUrl(QStringLiteral("qrc:/test/FocusDragX11Test.qml")));
        // create() hands the object to the caller, so root owns the window and the plain window
        // pointer borrows it.
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(spinUntil([this] { return window->isExposed(); }));
        // The model's list and the row item are awaited together, as the delegate can appear later
        // than the data behind it.
        ASSERT_TRUE(spinUntil([this] { return board->tasks()->tasks().size() == 2 && item("focusTaskRow_plain"); }));
        // The tasks card slides in once the page has its size: a press
        // aimed at a row still on its way lands beside it.
        ASSERT_TRUE(settled(item(QStringLiteral("focusTaskRow_plain"))));
        // The zone is the far end of one drag, so it has to be at rest as well.
        ASSERT_TRUE(settled(item(QStringLiteral("focusOnZoneCard"))));
    }
    void TearDown() override
    {
        // The window goes while the board, session and engine are still alive, so no binding
        // outlives what it reads.
        root.reset();
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* item(const QString& name) const { return test::findItemNamed(window->contentItem(), name); }
    // Screen coordinates rather than window ones, because xdotool moves the pointer of the whole
    // display.
    static QPoint centreOf(QQuickItem* item) { return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

    // True once the window is at rest with the item inside it.
    bool settled(QQuickItem* target) const
    {
        // The null check and the wait come first, so the rectangle is measured at rest. The whole
        // item must fit: in the 1100 wide window, one spanning 1050 to 1150 does not count.
        return target && waitUntilSettled(window)
            && QRectF(QPointF(), window->size()).contains(target->mapRectToScene(QRectF(0, 0, target->width(), target->height())));
    }

    // Presses on the row, moves to `to` in steps and lets go there.
    void dragRow(const QString& key, QPoint to)
    {
        QQuickItem* row = item(QStringLiteral("focusTaskRow_") + key);
        // A failed assertion here leaves this helper, not the test that called it.
        ASSERT_TRUE(row);
        // Taken once before the press, so a row that moves during the drag cannot shift the path.
        const QPoint from = centreOf(row);
        // Each move handled before the next is sent, so none is merged with the next.
        ASSERT_TRUE(pointerTo(from) && inputDelivered());
        ASSERT_TRUE(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }) && inputDelivered());
        // Twelve even steps, with the last exactly on the target: a drag of 120 pixels down moves
        // 10 at a time.
        for (int step = 1; step <= 12; ++step)
            ASSERT_TRUE(pointerTo(from + (to - from) * step / 12) && inputDelivered());
        // The release is not waited for here; the caller spins until its effect shows.
        ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    }

    [[nodiscard]] QStringList focusedIDs() const
    {
        QStringList keys;
        for (const ReminderID& id : session.focusedTaskIDs())
            keys << id.calendarItemIdentifier;
        return keys;
    }

    // Members are destroyed in reverse order: root, engine, board, then the session the board
    // points to. The initialisers also depend on the order, as the session uses focus and
    // applications.
    TemporaryXdg xdg;
    ServicesHarness harness;
    std::shared_ptr<GatedRemindersProvider> provider = std::make_shared<GatedRemindersProvider>();
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlin(2026, 12, 17, 9));
    TimerRig focus;
    FakeApplications applications;
    FocusSession session { focus.make(), std::make_unique<FocusMusicController>(std::make_unique<FakeMusicBackend>(applications)) };
    std::unique_ptr<FocusTaskBoard> board;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(FocusDragX11, ARowDroppedOnTheZoneGoesIntoFocus)
{
    QQuickItem* zone = item(QStringLiteral("focusOnZoneCard"));
    ASSERT_TRUE(zone);
    // The zone's centre is computed before the drag starts, so it has to hold still until the
    // drop.
    dragRow(QStringLiteral("plain"), centreOf(zone));
    ASSERT_TRUE(spinUntil([this] { return focusedIDs() == QStringList { QStringLiteral("plain") }; }))
        << focusedIDs().join(',').toStdString();
    EXPECT_TRUE(spinUntil([this] { return !board->drag()->flying(); }, 3000)) << "the landed card goes";
    EXPECT_TRUE(spinUntil([this] { return item(QStringLiteral("focusOnZoneSlot_plain")) != nullptr; }));
}

TEST_F(FocusDragX11, ARowDroppedElsewhereFliesBack)
{
    QQuickItem* row = item(QStringLiteral("focusTaskRow_other"));
    ASSERT_TRUE(row);
    // The drop point is 120 pixels below the row's own centre, away from the zone.
    dragRow(QStringLiteral("other"), centreOf(row) + QPoint(0, 120));
    ASSERT_TRUE(spinUntil([this] { return board->drag()->released(); }, 2000));
    // The target is compared as soon as released() turns true, before the wait for the flight to
    // end.
    EXPECT_EQ(board->drag()->position(), board->drag()->rowFrame(ReminderID { QStringLiteral("other"), std::nullopt }).center());
    EXPECT_TRUE(spinUntil([this] { return !board->drag()->flying(); }, 3000));
    // Checked after the flight, so a task added late would show up too.
    EXPECT_TRUE(session.focusedTaskIDs().isEmpty());
}
