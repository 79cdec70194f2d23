/*
 * Runs the onboarding presenter against fake surroundings and checks which step it shows, what it
 * leaves in the defaults and which visibility changes it reports. A test stores a completion flag
 * or resume step, asks for a launch or a replay, then reads the outcome from the model and actions
 * the presenter hands out. Ending the tour records completion and takes the actions away, while
 * the old model lives on briefly. Every case builds its own rig, so nothing stored by one reaches
 * the next.
 */
#include "App/OnboardingPresenter.h"
#include "Onboarding/OnboardingFakes.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using S = OnboardingStep;

namespace {

// The presenter is declared last so that it is destroyed first, while the rig it refers to and the
// list its callback appends to still exist. Both lambdas hold this, so the object must stay where
// it was built.
struct PresenterRig {
    OnboardingRig rig;
    QList<bool> visibility;
    std::unique_ptr<OnboardingPresenter> presenter;

    PresenterRig()
    {
        OnboardingPresenter::Environment environment;
        environment.modelEnvironment = [this] { return OnboardingModel::Environment { rig.wakes, rig.clock, nullptr }; };
        presenter = std::make_unique<OnboardingPresenter>(*rig.permissions, *rig.defaults, std::move(environment));
        presenter->setOnVisibilityChange([this](bool visible) { visibility << visible; });
    }
    UserDefaults& defaults() { return *rig.defaults; }
};

const QString kCompleted = QStringLiteral("onboarding.completed");
const QString kResume = QStringLiteral("onboarding.resumeStep");

} // namespace

TEST(OnboardingPresenter, LaunchRules)
{
    struct Case {
        const char* resume; // null: absent
        bool completed;
        std::optional<S> shows;
        bool isReplay;
    };
    // A recognised resume step wins even over completion. An unrecognised one counts as absent:
    // "nowhere" falls back to welcome because the tour is not completed, while "Calendars", wrong
    // only in its capital, shows nothing because it is.
    const Case cases[] = {
        { nullptr, false, S::welcome, false },
        { nullptr, true, std::nullopt, false },
        { "fullDiskAccess", true, S::fullDiskAccess, true },
        { "calendars", false, S::calendars, false },
        { "Calendars", true, std::nullopt, false },
        { "nowhere", false, S::welcome, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resume ? c.resume : "(absent)");
        PresenterRig p;
        p.defaults().setBool(kCompleted, c.completed);
        if (c.resume)
            p.defaults().setString(kResume, QString::fromLatin1(c.resume));
        EXPECT_EQ(p.presenter->presentOnLaunchIfNeeded(), c.shows.has_value());
        EXPECT_FALSE(p.defaults().stringValue(kResume).value.has_value()); // read once, whatever it held
        ASSERT_EQ(p.presenter->isPresented(), c.shows.has_value());
        if (!c.shows)
            continue;
        EXPECT_EQ(p.presenter->model()->step(), *c.shows);
        // Only a replay has the furthest step at finish from the start: calendars without
        // completion gives false on both sides, fullDiskAccess with completion gives true on both.
        EXPECT_EQ(p.presenter->model()->furthest() == S::finish, c.isReplay || *c.shows == S::finish);
        EXPECT_EQ(p.visibility, QList<bool> { true });
    }
}

TEST(OnboardingPresenter, SkipAndFinishRecordCompletionOnce)
{
    for (const bool viaSkip : { true, false }) {
        PresenterRig p;
        ASSERT_TRUE(p.presenter->presentOnLaunchIfNeeded());
        // A restart the tour asked for that never came back left this behind.
        p.defaults().setString(kResume, QStringLiteral("reminders"));
        // QPointer turns null when its object is deleted, so the test can see the model outlive
        // the dismissal and go away later.
        QPointer<OnboardingModel> model = p.presenter->model();
        QPointer<OnboardingActions> actions = p.presenter->actions();
        viaSkip ? actions->skip() : actions->finish();
        EXPECT_FALSE(p.presenter->isPresented());
        EXPECT_EQ(p.presenter->actions(), nullptr);
        EXPECT_EQ(p.defaults().boolValue(kCompleted).value, true);
        EXPECT_FALSE(p.defaults().stringValue(kResume).value.has_value());
        EXPECT_EQ(p.visibility, (QList<bool> { true, false }));
        // The card fades with the dismissed model, which does nothing more.
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->isDismissed());
        actions->finish();
        EXPECT_EQ(p.visibility.size(), 2);
        EXPECT_TRUE(spinUntil([&] { return !model; }, 3000));
        EXPECT_FALSE(p.presenter->presentOnLaunchIfNeeded()); // a second start shows none
    }
}

TEST(OnboardingPresenter, ReplayOpensEveryChapterOnce)
{
    PresenterRig p;
    p.defaults().setBool(kCompleted, true);
    p.presenter->replay();
    ASSERT_TRUE(p.presenter->isPresented());
    OnboardingModel* first = p.presenter->model();
    EXPECT_EQ(first->step(), S::welcome);
    EXPECT_EQ(first->furthest(), S::finish);
    p.presenter->replay(); // already showing: no second model
    EXPECT_EQ(p.presenter->model(), first);
    EXPECT_EQ(p.visibility, QList<bool> { true });
}

TEST(OnboardingPresenter, RelaysAndActions)
{
    PresenterRig p;
    int opened = 0;
    p.presenter->setOpenNotch([&opened] { ++opened; });
    p.presenter->notchDidOpen(); // no model: nothing
    p.presenter->replay();
    p.presenter->model()->go(S::notch);
    p.presenter->notchDidSwipeTabs();
    EXPECT_TRUE(p.presenter->model()->hasSwipedNotchTabs());
    EXPECT_EQ(p.presenter->actions()->assignedHotkeyCount(), 0);
    // Set after the actions were already in use, and the new count must still reach them.
    p.presenter->setAssignedHotkeyCount([] { return 2; });
    EXPECT_EQ(p.presenter->actions()->assignedHotkeyCount(), 2);
    p.presenter->actions()->openNotch();
    EXPECT_EQ(opened, 1);
}

#include "Onboarding/moc_OnboardingFakes.cpp"
