/*
 * Checks the texts, looks, timings and page models of the setup tour by calling them directly.
 * Static factories turn plain state, or a moment in time, into values that the tests compare with
 * tables or worked-out numbers. The page model tests build a rig that supplies a probe, defaults,
 * a clock and wakes moved by hand. There a page is attached to the tour model first and then
 * driven, and time passes when the test advances the wakes.
 */
#include "../Onboarding/OnboardingFakes.h"

#include "FeatureUI/OnboardingSetup/AppearanceLooks.h"
#include "FeatureUI/OnboardingSetup/DiskAccessStatus.h"
#include "FeatureUI/OnboardingSetup/FinishSummary.h"
#include "FeatureUI/OnboardingSetup/PermissionStepTexts.h"
#include "FeatureUI/OnboardingSetup/SetupStepModels.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/DefaultsKey.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace vantle;
using namespace vantle::test;

// Note and chip text are chosen separately. The note follows the state, while an open request
// replaces the chip text, even for a state that is already granted.
TEST(PermissionStepTexts, NotesPerPermissionAndState)
{
    struct Case {
        Permission permission;
        PermissionState state;
        bool requesting;
        PermissionStepTexts::Note note;
        const char* noteTitle;
        const char* noteDetail;
        const char* chip;
    };
    const Case cases[] = {
        { Permission::calendars, PermissionState::denied, false, PermissionStepTexts::Note::off, "Calendar access is off",
            "Press Allow Access to turn it on now, or later in Settings › Permissions.", "Not allowed" },
        { Permission::reminders, PermissionState::restricted, false, PermissionStepTexts::Note::off, "Reminders access is off",
            "Press Allow Access to turn it on now, or later in Settings › Permissions.", "Restricted by this computer" },
        { Permission::calendars, PermissionState::granted, false, PermissionStepTexts::Note::connected, "Calendar is connected",
            "Everything stays in your calendar folders, on this computer.", "Connected" },
        // An answer that came while the request still shows as open.
        { Permission::reminders, PermissionState::granted, true, PermissionStepTexts::Note::connected, "Reminders is connected",
            "Everything stays in your calendar folders, on this computer.", "Waiting for your answer…" },
        { Permission::calendars, PermissionState::notDetermined, false, PermissionStepTexts::Note::hint, "",
            "Skip it if you like: Settings › Permissions can grant it later.", "Not connected yet" },
        { Permission::reminders, PermissionState::unknown, true, PermissionStepTexts::Note::hint, "",
            "Skip it if you like: Settings › Permissions can grant it later.", "Waiting for your answer…" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.permission).toUtf8()) + " " + rawValue(c.state).toStdString());
        const auto texts = PermissionStepTexts::make(c.permission, c.state, c.requesting);
        EXPECT_EQ(texts.note, c.note);
        EXPECT_EQ(texts.noteTitle, QString::fromUtf8(c.noteTitle));
        EXPECT_EQ(texts.noteDetail, QString::fromUtf8(c.noteDetail));
        EXPECT_EQ(texts.chipText, QString::fromUtf8(c.chip));
        // The chip's look follows the state, not the request.
        EXPECT_EQ(texts.chipSymbol,
            c.state == PermissionState::granted            ? "checkmark.circle.fill"
                : c.note == PermissionStepTexts::Note::off ? "xmark.circle.fill"
                                                           : "circle.dashed");
        // Settled means that an answer exists, not that it was yes: denied and restricted count as
        // settled, notDetermined and unknown do not.
        EXPECT_EQ(texts.isSettled, c.note != PermissionStepTexts::Note::hint);
    }
    const auto calendars = PermissionStepTexts::make(Permission::calendars, PermissionState::granted, false);
    EXPECT_EQ(calendars.eyebrow, "Access · 1 of 3");
    EXPECT_EQ(calendars.message,
        "Vantle shows and edits the events in your calendar folders, including calendars a sync tool keeps from CalDAV servers. Allow it "
        "here; Vantle remembers your answer.");
    EXPECT_EQ(calendars.bridgeLabel, "Calendar access: Connected");
    EXPECT_EQ(calendars.badgeSymbol, "checkmark");
    const auto reminders = PermissionStepTexts::make(Permission::reminders, PermissionState::denied, false);
    EXPECT_EQ(reminders.eyebrow, "Access · 2 of 3");
    EXPECT_EQ(reminders.message,
        "Vantle shows and edits your reminder lists, with their subtasks, tags and flags. Allow it here; Vantle remembers your answer.");
    EXPECT_EQ(reminders.badgeSymbol, "xmark");
    // A wrong count has to stop the test here, since bullets[1] below would read past the end of a
    // shorter list.
    ASSERT_EQ(reminders.bullets.size(), 2);
    EXPECT_EQ(reminders.bullets[1].detail, "Tick reminders off without opening anything.");
    // The microphone has no application: its tile is always the symbol.
    const auto microphone = PermissionStepTexts::make(Permission::microphone, PermissionState::notDetermined, false);
    EXPECT_EQ(microphone.appName, "Microphone");
    EXPECT_TRUE(microphone.bundleID.isEmpty());
    EXPECT_EQ(microphone.fallbackSymbol, "mic.fill");
    EXPECT_EQ(microphone.eyebrow, "Access · 3 of 3");
    EXPECT_EQ(microphone.title, "Bring in your reminders");
}

// Four dots share a lane 130 wide, each a quarter lap ahead of the one before. The offsets fit -65
// + 130 × phase: dot 1 at phase 0.25 gives -32.5, and dot 3 at 0.75 gives 32.5.
TEST(LaneDot, QuarterLapApartAndFadingAtTheEnds)
{
    // Under reduce motion the clock is ignored.
    const double offsets[] = { -65, -32.5, 0, 32.5 };
    const double opacities[] = { 0, 1, 1, 1 };
    for (int i = 0; i < 4; ++i) {
        // The large, uneven time would move the dots elsewhere if it were used, so the exact
        // matches show that the last argument pins them to their starting phases.
        const LaneDot dot = LaneDot::at(i, 8.2e8 + 0.37, false, true);
        EXPECT_DOUBLE_EQ(dot.offset, offsets[i]) << i;
        EXPECT_DOUBLE_EQ(dot.opacity, opacities[i]) << i;
    }
    // A lap takes 1/0.45 s, or 1/1.4 s while the request is open.
    EXPECT_NEAR(LaneDot::at(0, 1 / 0.45 / 12, false, false).opacity, 0.5, 1e-9);
    EXPECT_NEAR(LaneDot::at(0, 0.5 / 1.4, true, false).offset, 0, 1e-9);
    // Dot 3 starts at phase 0.75 and gains 0.25 in this time. The sum of 1 has to wrap round to 0,
    // or the dot would run past the end of the lane.
    EXPECT_NEAR(LaneDot::at(3, 0.25 / 1.4, true, false).phase, 0, 1e-9);
}

// The situation is picked by priority. A grant comes first; without one, a return without access
// beats plain polling, so the third row shows the restart area although polling is still on.
// openedFolder is true in each situation but idle, and a grant sets it even when no flag is set.
TEST(DiskAccessStatus, FiveSituations)
{
    using S = DiskAccessStatus::Situation;
    using A = DiskAccessStatus::Area;
    struct Case {
        PermissionState state;
        bool polling, timedOut, returned;
        S situation;
        A area;
        bool opened, granted;
    };
    const Case cases[] = {
        { PermissionState::denied, false, false, false, S::idle, A::hint, false, false },
        { PermissionState::denied, true, false, false, S::polling, A::countdown, true, false },
        { PermissionState::denied, true, false, true, S::returnedWithout, A::restart, true, false },
        { PermissionState::unknown, false, true, false, S::timedOut, A::restart, true, false },
        // A grant wins over every flag, also while the restart callout showed.
        { PermissionState::granted, true, false, true, S::granted, A::unlocked, true, true },
        { PermissionState::granted, false, false, false, S::granted, A::unlocked, true, true },
    };
    for (const Case& c : cases) {
        const DiskAccessStatus status = DiskAccessStatus::make(c.state, c.polling, c.timedOut, c.returned);
        EXPECT_EQ(status.situation, c.situation);
        EXPECT_EQ(status.area, c.area);
        EXPECT_EQ(status.openedFolder, c.opened);
        EXPECT_EQ(status.granted, c.granted);
        EXPECT_EQ(status.showsTile, !c.granted);
    }
}

// The window is 300 s, and the time left is cut down to whole seconds: after 290.4 s, 9.6 s remain
// and the clock reads 0:09. The result is also held between 0 and 300 s, so 312 s after the start
// reads 0:00 instead of going negative.
TEST(DiskAccessCountdown, TruncatesAndStaysWithinTheWindow)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    struct Case {
        qint64 elapsedMs;
        const char* clock;
    };
    const Case cases[] = {
        { 1, "4:59" },
        { 0, "5:00" },
        { 235'000, "1:05" },
        { 290'400, "0:09" },
        { 299'500, "0:00" },
        { 300'000, "0:00" },
        { 312'000, "0:00" },
        // The clock set back: never more than the window.
        { -90'000, "5:00" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiskAccessCountdown::clock(DiskAccessCountdown::secondsLeft(start, start.addMSecs(c.elapsedMs))), c.clock) << c.elapsedMs;
    EXPECT_EQ(DiskAccessCountdown::line(start, start.addSecs(235)), "Checking every 2 seconds · 1:05 left");
}

// The argument of at is the fraction of a cycle, φ. The pointer travels first, the press follows,
// and the switch comes on after the press has begun.
TEST(SettingsMockCycle, PointerPressAndSwitchThroughTheCycle)
{
    const SettingsMockCycle at02 = SettingsMockCycle::at(0.2);
    // Progress is the share of the way travelled, and it drives both axes. y goes from 290 to 150,
    // so here it is 290 - 140 × 0.6064 = 205.10.
    EXPECT_NEAR(at02.progress, 0.6064, 1e-4);
    EXPECT_NEAR(at02.x, 348.26, 0.01);
    EXPECT_NEAR(at02.y, 205.10, 0.01);
    EXPECT_FALSE(at02.pressed);
    EXPECT_FALSE(at02.switchOn);
    const SettingsMockCycle at04 = SettingsMockCycle::at(0.4);
    EXPECT_DOUBLE_EQ(at04.x, 438);
    EXPECT_DOUBLE_EQ(at04.y, 150);
    EXPECT_TRUE(at04.pressed);
    EXPECT_FALSE(at04.switchOn);
    EXPECT_TRUE(SettingsMockCycle::at(0.5).switchOn);
    EXPECT_FALSE(SettingsMockCycle::at(0.5).pressed);
    // Strict bounds.
    EXPECT_FALSE(SettingsMockCycle::at(0.37).pressed);
    EXPECT_FALSE(SettingsMockCycle::at(0.43).pressed);
    EXPECT_FALSE(SettingsMockCycle::at(0.42).switchOn);
    EXPECT_FALSE(SettingsMockCycle::at(0.95).switchOn);
    EXPECT_DOUBLE_EQ(SettingsMockCycle::at(0).y, 290);
    // By the clock: 0.84 s into a cycle is φ 0.2, also before 2001.
    EXPECT_NEAR(SettingsMockCycle::atTime(4.2 * 1000 + 0.84).x, 348.26, 0.01);
    // The time is -3.36 s, and -3.36 / 4.2 = -0.8. The remainder has to be lifted into the range
    // from 0 to 1, which gives 0.2; a plain remainder would keep the minus sign and miss the
    // expected x.
    EXPECT_NEAR(SettingsMockCycle::atTime(-4.2 + 0.84).x, 348.26, 0.01);
}

// Selection decides border, check and name weight, and hover decides the scale. The shadow depends
// on both, with selection winning: a selected card keeps opacity 0.35 and radius 12 whether it is
// hovered or not.
TEST(AppearanceLooks, CardsAndOrbsBySelectionAndHover)
{
    struct Card {
        bool selected, hovered;
        double scale;
        const char* border;
        double width;
        const char* shadow;
        double opacity, radius;
    };
    const Card cards[] = {
        { false, false, 1, "separator", 1, "black", 0.08, 4 },
        { false, true, 1.04, "separator", 1, "black", 0.18, 12 },
        { true, false, 1, "accent", 3, "accent", 0.35, 12 },
        { true, true, 1.04, "accent", 3, "accent", 0.35, 12 },
    };
    for (const Card& c : cards) {
        const ModeCardLook look = ModeCardLook::make(c.selected, c.hovered);
        EXPECT_DOUBLE_EQ(look.scale, c.scale);
        EXPECT_EQ(look.borderRole, c.border);
        EXPECT_DOUBLE_EQ(look.borderWidth, c.width);
        EXPECT_EQ(look.shadowRole, c.shadow);
        EXPECT_DOUBLE_EQ(look.shadowOpacity, c.opacity);
        EXPECT_DOUBLE_EQ(look.shadowRadius, c.radius);
        EXPECT_EQ(look.showsCheck, c.selected);
        EXPECT_EQ(look.nameSemibold, c.selected);
    }
    struct Orb {
        bool selected, hovered;
        double scale, opacity, radius;
    };
    const Orb orbs[]
        = { { false, false, 1, 0.25, 4 }, { false, true, 1.12, 0.6, 10 }, { true, false, 1, 0.6, 10 }, { true, true, 1.12, 0.6, 10 } };
    for (const Orb& o : orbs) {
        const OrbLook look = OrbLook::make(o.selected, o.hovered);
        EXPECT_DOUBLE_EQ(look.scale, o.scale);
        EXPECT_DOUBLE_EQ(look.shadowOpacity, o.opacity);
        EXPECT_DOUBLE_EQ(look.shadowRadius, o.radius);
        EXPECT_EQ(look.ringShown, o.selected);
        EXPECT_EQ(look.nameRole, o.selected ? "textPrimary" : "textSecondary");
    }
}

TEST(FinishSummary, RowsHotkeyAndLook)
{
    // Full disk access is the one permission granted here. That the Notes row comes out granted
    // therefore shows that it reads this permission and not notesAutomation, which the lambda
    // answers with denied.
    const auto onlyNotes
        = [](Permission p) { return p == Permission::fullDiskAccess ? PermissionState::granted : PermissionState::denied; };
    const FinishSummary summary = FinishSummary::make(onlyNotes, 0, QStringLiteral("Rose"), QStringLiteral("Dark"));
    ASSERT_EQ(summary.access.size(), 3);
    EXPECT_EQ(summary.access[0].name, "Calendars");
    EXPECT_FALSE(summary.access[0].granted);
    EXPECT_EQ(summary.access[1].name, "Reminders");
    EXPECT_EQ(summary.access[2].name, "Notes");
    EXPECT_TRUE(summary.access[2].granted);
    EXPECT_EQ(summary.lookLine, "Rose, Dark");
    // A count of zero or less means not set. A positive count shows the keys and falls back to Set
    // when the key string is empty: 3 with no keys gives Set, 1 with Ctrl+Alt+K gives those keys.
    struct Case {
        int count;
        const char* keys;
        const char* title;
        const char* detail;
    };
    // A set hotkey is named by its keys where they are known.
    const Case cases[] = { { 0, "", "Not set yet", "Add it in Settings › Notch." }, { 1, "", "Set", "Ready to use from any app." },
        { 1, "Ctrl+Alt+K", "Ctrl+Alt+K", "Ready to use from any app." }, { 3, "", "Set", "Ready to use from any app." },
        { -1, "", "Not set yet", "Add it in Settings › Notch." } };
    for (const Case& c : cases) {
        const FinishSummary s
            = FinishSummary::make(onlyNotes, c.count, QStringLiteral("Indigo"), QStringLiteral("System"), QString::fromUtf8(c.keys));
        EXPECT_EQ(s.hotkeyTitle, c.title) << c.count;
        EXPECT_EQ(s.hotkeyDetail, c.detail) << c.count;
    }
}

TEST(FinishStar, AtTimeZeroSixtyDegreesApart)
{
    for (int i = 0; i < 6; ++i) {
        const FinishStar star = FinishStar::at(i, 0);
        // p stays between 0 and 1, which keeps the scale between 10 / 16 = 0.625 and 1. For star 0
        // the sine is 0, so p = 0.5, the scale is 13 / 16 = 0.8125 and the opacity is 0.7.
        const double p = 0.5 + 0.5 * std::sin(1.7 * i);
        const double a = 2 * std::numbers::pi * i / 6;
        EXPECT_NEAR(star.x, 100 * std::cos(a), 1e-9);
        EXPECT_NEAR(star.y, 100 * std::sin(a), 1e-9);
        EXPECT_NEAR(star.scale, (10 + 6 * p) / 16, 1e-12);
        EXPECT_NEAR(star.opacity, 0.4 + 0.6 * p, 1e-12);
        EXPECT_GE(star.scale, 0.625);
        EXPECT_LE(star.scale, 1.0);
    }
    EXPECT_NEAR(FinishStar::at(0, 0).x, 100, 1e-9);
}

// The moment is 350 ms on the rig's wakes: nothing has happened at 349, and one more millisecond
// sets it off. A changed celebrationID is how the test sees the burst, while the effect arrives
// through the event loop and has to be waited for.
TEST(FinishStepModel, CelebratesOnceAMomentAfterAppearing)
{
    OnboardingRig rig;
    auto model = rig.model(OnboardingStep::finish, true);
    FinishStepModel finish;
    finish.setModel(model.get());
    const QString before = model->celebrationID();
    finish.appear();
    rig.wakes->advance(349);
    EXPECT_EQ(model->celebrationID(), before);
    rig.wakes->advance(1);
    EXPECT_NE(model->celebrationID(), before);
    EXPECT_TRUE(spinUntil([&] { return rig.effects() == QList<QByteArray> { "success" }; }));
    // Leaving after the moment adds nothing.
    const QString first = model->celebrationID();
    finish.disappear();
    EXPECT_EQ(model->celebrationID(), first);

    // Left sooner: at once.
    FinishStepModel early;
    // A second page on the same tour model has a celebration of its own pending. Leaving before
    // the 350 ms are up has to bring it forward rather than drop it, so the id must differ from
    // the one the first page caused.
    early.setModel(model.get());
    early.appear();
    early.disappear();
    EXPECT_NE(model->celebrationID(), first);
}

TEST(FinishStepModel, ADismissedTourNeitherBurstsNorChimes)
{
    OnboardingRig rig;
    auto model = rig.model(OnboardingStep::finish, true);
    // The tour is gone before the page appears, so the page's celebration must come to nothing.
    // The 400 ms below go past the usual 350, and the short spin gives a queued effect the chance
    // to show up before its absence is checked.
    model->didDisappear();
    FinishStepModel finish;
    finish.setModel(model.get());
    finish.appear();
    rig.wakes->advance(400);
    spinFor(50);
    EXPECT_TRUE(model->celebrationID().isEmpty());
    EXPECT_TRUE(rig.effects().isEmpty());
}

TEST(FinishStepModel, HotkeyCountAskedOnceAsThePageIsBuilt)
{
    OnboardingRig rig;
    auto model = rig.model(OnboardingStep::finish, true);
    int asked = 0;
    OnboardingActions::Handlers handlers;
    // The first answer is 1 and later ones are 0, so a second question would turn the title into
    // "Not set yet" as well as raise the counter.
    handlers.assignedHotkeyCount = [&asked] { return ++asked == 1 ? 1 : 0; };
    OnboardingActions actions(handlers);
    FinishStepModel finish;
    finish.setModel(model.get());
    finish.setActions(&actions);
    // Setting accent and mode changes the look line but must not ask for the hotkey count again.
    // The raw values rose and dark are shown as names, "Rose, Dark".
    finish.setAccent(QStringLiteral("rose"));
    finish.setMode(QStringLiteral("dark"));
    const QVariantMap summary = finish.summary();
    EXPECT_EQ(summary.value("hotkeyTitle").toString(), "Set");
    EXPECT_EQ(summary.value("lookLine").toString(), "Rose, Dark");
    EXPECT_EQ(asked, 1);
}

TEST(RestartHere, StoresTheStepBeforeRelaunching)
{
    OnboardingRig rig;
    QStringList order;
    PermissionCenter::Desktop desktop;
    desktop.openUrl = [](const QUrl&) { return true; };
    desktop.findExecutable = [](const QString&) { return QString(); };
    desktop.startDetached = [&](const QString&, const QStringList&) {
        // The key is read at the moment of the start. If the step were stored later, the new
        // process could read an old value and resume in the wrong place, and this entry would not
        // begin with fullDiskAccess.
        order << (readDefault(*rig.defaults, PreferenceKey::onboardingResumeStep).value_or(QString()) + " stored, relaunch");
        return true;
    };
    desktop.quit = [&] { order << QStringLiteral("quit"); };
    desktop.applicationPath = QStringLiteral("/usr/bin/vantle");
    desktop.processId = 42;
    PermissionCenter permissions(rig.probe, desktop);
    OnboardingModel model(&permissions, OnboardingStep::fullDiskAccess, false, rig.defaults.get(),
        OnboardingModel::Environment { rig.wakes, rig.clock, nullptr });
    model.restartHere();
    EXPECT_EQ(order, (QStringList { "fullDiskAccess stored, relaunch", "quit" }));

    // A relaunch that cannot start leaves the key for the next launch.
    desktop.startDetached = [](const QString&, const QStringList&) { return false; };
    PermissionCenter failing(rig.probe, desktop);
    OnboardingModel calendars(
        &failing, OnboardingStep::calendars, false, rig.defaults.get(), OnboardingModel::Environment { rig.wakes, rig.clock, nullptr });
    calendars.restartHere();
    // The first half wrote fullDiskAccess under this key in the same defaults. Reading calendars
    // therefore proves that the second call stored its own step and did not take it back when the
    // start failed.
    EXPECT_EQ(readDefault(*rig.defaults, PreferenceKey::onboardingResumeStep), std::optional<QString>("calendars"));
}

TEST(DiskAccessStepModel, CountdownTicksOnTheToursClock)
{
    OnboardingRig rig;
    auto model = rig.model(OnboardingStep::fullDiskAccess);
    DiskAccessStepModel step;
    step.setModel(model.get());
    EXPECT_EQ(step.status().value("area").toString(), "hint");
    EXPECT_TRUE(step.countdown().isEmpty());
    // This starts the polling, which moves the page from the hint to the countdown. The clock has
    // not moved since, so the full 5:00 is left.
    model->grant(Permission::fullDiskAccess);
    EXPECT_EQ(step.status().value("area").toString(), "countdown");
    EXPECT_EQ(step.countdown(), "Checking every 2 seconds · 5:00 left");
    EXPECT_TRUE(step.libraryUrl().isLocalFile());
    EXPECT_TRUE(step.libraryPath().endsWith("NoteStore.sqlite"));
    rig.probe->state(Permission::fullDiskAccess) = PermissionState::granted;
    // The changed answer is picked up by a poll, so the wakes are advanced by exactly one interval
    // before the page is read again.
    rig.wakes->advance(OnboardingModel::kPollInterval.count());
    EXPECT_EQ(step.status().value("area").toString(), "unlocked");
    EXPECT_FALSE(step.status().value("showsTile").toBool());
}

#include "Onboarding/moc_OnboardingFakes.cpp"
