#include "FeatureUI/Focus/FocusCelebrationCenter.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Focus/FocusFakes.h"
#include "Platform/UserDefaults.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantle;

namespace {

// QSoundEffect::Loading, read without the multimedia headers.
constexpr int kSoundLoading = 1;

class ServicesFocusWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.services->adoptFocus(std::make_unique<FocusSession>(rig.make()));
        timer = harness.services->focus()->timer();
    }

    // Made before the container: it reads the process-wide preferences as it
    // is made, and the finish handler reads them later, so both must be this
    // test's own.
    test::TemporaryXdg xdg;
    // The rig outlives the container, whose timer uses the rig's preferences.
    test::TimerRig rig;
    test::ServicesHarness harness;
    FocusTimer* timer = nullptr;
};

} // namespace

TEST_F(ServicesFocusWiring, ActiveFollowsTheTimerAndStartRunSetsTheLength)
{
    QSignalSpy active(harness.services.get(), &AppServices::focusTimerActiveChanged);
    EXPECT_FALSE(harness.services->isFocusTimerActive());
    harness.services->startRun(40);
    EXPECT_EQ(timer->phase(), FocusTimer::Phase::Running);
    EXPECT_EQ(timer->duration(), 40 * 60);
    EXPECT_TRUE(harness.services->isFocusTimerActive());
    timer->pause();
    EXPECT_TRUE(harness.services->isFocusTimerActive());
    timer->reset();
    EXPECT_FALSE(harness.services->isFocusTimerActive());
    EXPECT_GE(active.count(), 3);
}

TEST_F(ServicesFocusWiring, AFinishedRunOutsideFocusModeEndsWithTheToast)
{
    // No celebration exists yet, so a run that ends anywhere shows the toast.
    harness.services->startRun(25);
    rig.clock->advance(25 * 60 * 1000);
    rig.wakes->fireAll();
    ASSERT_EQ(timer->phase(), FocusTimer::Phase::Finished);
    const auto& toast = harness.services->toasts().current();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message, QStringLiteral("Focus timer finished"));
    EXPECT_FALSE(toast->undo);
    EXPECT_FALSE(harness.services->isFocusTimerActive());
}

TEST_F(ServicesFocusWiring, TheFocusPageWindowIsHeldWeaklyAndCountsOnlyWhenInFront)
{
    auto window = std::make_unique<QWindow>();
    harness.services->setFocusPageWindow(window.get());
    EXPECT_EQ(harness.services->focusPageWindow(), window.get());
    // Not shown, not focused: not in front.
    EXPECT_FALSE(harness.services->isFocusModeInForeground());
    window.reset();
    EXPECT_EQ(harness.services->focusPageWindow(), nullptr);
    EXPECT_FALSE(harness.services->isFocusModeInForeground());
}

TEST_F(ServicesFocusWiring, QmlSeesTheSessionAndCompletesRemindersThroughTheContainer)
{
    const Reminder reminder = harness.addReminder(QStringLiteral("Write the report"));
    ServicesSingleton::install(harness.services.get());
    ServicesSingleton* qml = ServicesSingleton::instance();
    EXPECT_EQ(qml->focus(), harness.services->focus());
    QSignalSpy active(qml, &ServicesSingleton::focusTimerActiveChanged);
    harness.services->startRun(10);
    EXPECT_TRUE(qml->isFocusTimerActive());
    EXPECT_GE(active.count(), 1);

    qml->toggleCompleted(reminder.id.calendarItemIdentifier, true);
    ASSERT_TRUE(test::spinUntil([&] { return harness.services->toasts().current().has_value(); }));
    // The container's own toast, with Undo: the action went through it.
    EXPECT_TRUE(harness.services->toasts().current()->undo);
    const auto stored = test::await(harness.reminders->reminder(reminder.id));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isCompleted);

    qml->showToast(QStringLiteral("Copied to clipboard"), 2000);
    EXPECT_EQ(harness.services->toasts().current()->message, QStringLiteral("Copied to clipboard"));
    EXPECT_FALSE(harness.services->toasts().current()->undo);
    ServicesSingleton::install(nullptr);

    // The completion sound loads on Qt's own sample thread, which reads freed
    // memory inside Qt when the process ends first: let it finish loading.
    EXPECT_TRUE(test::spinUntil([] {
        const QList<QObject*> effects = QCoreApplication::instance()->findChildren<QObject*>();
        return std::none_of(effects.cbegin(), effects.cend(),
            [](const QObject* effect) { return effect->inherits("QSoundEffect") && effect->property("status").toInt() == kSoundLoading; });
    }));
}

TEST_F(ServicesFocusWiring, RunsAreCelebratedWhenAnOverlayShowsThemAndEveryRunEndsABreak)
{
    // The finish handler reads the process-wide store: it must be this test's.
    ASSERT_TRUE(UserDefaults::standard().filePath().startsWith(xdg.root()));
    FocusCelebrationCenter& center = harness.services->focusCelebration();
    const auto finishRun = [&](int minutes) {
        harness.services->startRun(minutes);
        rig.clock->advance(qint64(minutes) * 60 * 1000);
        rig.wakes->fireAll();
    };
    harness.services->setCelebrationOverlayAvailable(true);
    finishRun(25);
    ASSERT_TRUE(center.request());
    EXPECT_EQ(center.request()->kind, FocusCelebrationKind::focusRun(25));
    EXPECT_EQ(center.request()->style, FocusCelebrationStyle::liquidDrop);
    EXPECT_FALSE(harness.services->toasts().current()) << "celebrated, not toasted";

    // "5-min break" starts the break; it ends with celebrations off: toast, and the break is over.
    center.perform(FocusCelebrationAction::takeBreak);
    EXPECT_EQ(timer->phase(), FocusTimer::Phase::Running);
    EXPECT_EQ(timer->duration(), 5 * 60);
    center.finish(center.request()->id);
    UserDefaults::standard().setString(FocusCelebrationStyle::storageKey(), QStringLiteral("off"));
    rig.clock->advance(5 * 60 * 1000);
    rig.wakes->fireAll();
    EXPECT_FALSE(center.request());
    EXPECT_TRUE(harness.services->toasts().current());
    EXPECT_FALSE(center.isBreakRunning()) << "every finished run clears the break";

    // A later 5-minute run is a focus run, not "Break's over".
    UserDefaults::standard().setString(FocusCelebrationStyle::storageKey(), QStringLiteral("dealtCard"));
    finishRun(5);
    ASSERT_TRUE(center.request());
    EXPECT_EQ(center.request()->kind, FocusCelebrationKind::focusRun(5));
    EXPECT_EQ(center.request()->style, FocusCelebrationStyle::dealtCard);
}
