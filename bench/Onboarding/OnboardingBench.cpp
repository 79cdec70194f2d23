/*
 * Measures the costly parts of the onboarding tour: rendering its music and effects, starting a
 * prepared player, and drawing a frame in the middle of a step change. The sound benchmarks call
 * the synthesis directly or play into a fake output. The frame benchmarks share transitionFrames,
 * which builds the real QML view around a model with a fixed clock and a fake permission probe,
 * then grabs the window once per pass. That function also puts its own engine into the shared
 * Theme and must take it out again before returning.
 */
#include "OnboardingFakes.h"

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Onboarding/OnboardingSynthesis.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/SoundEngine.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

// A statically linked QML plugin has to be named in the program, or the import of
// Vantle.Onboarding below would not resolve.
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingPlugin)

using namespace vantle;
using Effect = OnboardingSoundtrack::Effect;

// The 32-second loop, made once per tour off the GUI thread.
static void BM_OnboardingRenderMusic(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(onboarding_synthesis::renderMusic());
}
BENCHMARK(BM_OnboardingRenderMusic)->Unit(benchmark::kMillisecond)->Iterations(3);

// One effect each: step, back, pick, success.
static void BM_OnboardingRenderEffect(benchmark::State& state)
{
    const Effect effects[] = { Effect::step(3), Effect::back(3), Effect::pick(3), Effect::success() };
    // DenseRange includes both ends, so its arguments 0 to 3 must match the four entries of the
    // array.
    const Effect effect = effects[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(onboarding_synthesis::renderEffect(effect));
}
BENCHMARK(BM_OnboardingRenderEffect)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// What the GUI thread does once the loop is rendered and prepared: a
// player made, set looping and silent, started and set to fade in. The
// goal is well within one frame (16.7 ms).
static void BM_OnboardingStartPreparedMusic(benchmark::State& state)
{
    SoundEngine engine(std::make_unique<FakeAudioOutput>());
    SoundEngineAudio audio(engine);
    // Rendering and preparing happen once, outside the loop, so the passes time only the work on
    // the player.
    const QByteArray wav = onboarding_synthesis::renderMusic();
    const OnboardingSound sound { wav, audio.prepare(wav) };
    for (auto _ : state) {
        auto player = audio.makePlayer(sound);
        player->setLooping(true);
        player->setVolume(0);
        player->play();
        player->rampVolume(0.252f, 3.0);
        benchmark::DoNotOptimize(player->isPlaying());
        // Destroying the player is kept out of the time, and doing it here means each pass starts
        // with no player left from the last.
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OnboardingStartPreparedMusic)->Unit(benchmark::kMicrosecond);

namespace {

// Consent not asked yet, the notes library unreadable.
class UnaskedProbe final : public PermissionProbing
{
public:
    // The status answers are constants and no request stores anything: after requestCalendars
    // returns granted, calendarsStatus still says notDetermined. The permission state the tour
    // sees is therefore the same in every run.
    PermissionState calendarsStatus() override { return PermissionState::notDetermined; }
    PermissionState remindersStatus() override { return PermissionState::notDetermined; }
    PermissionState contactsStatus() override { return PermissionState::notDetermined; }
    PermissionState microphoneStatus() override { return PermissionState::notDetermined; }
    PermissionState fullDiskAccessStatus() override { return PermissionState::denied; }
    PermissionState notesAutomationStatus(PermissionState) override { return PermissionState::notDetermined; }
    QCoro::Task<PermissionState> requestCalendars() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestReminders() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestContacts() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestMicrophone() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestNotesAutomation() override { co_return PermissionState::granted; }
    QCoro::Task<bool> revoke(Permission) override { co_return false; }
};

// The tour's view in a 1040 × 700 window, held halfway through the step
// change from welcome to the notch step; each frame moves the hold a
// little so both pages draw anew. Under reduce motion the change is the
// plain fade, without the blur layers.
void transitionFrames(benchmark::State& state, bool reduceMotion)
{
    // Both settings files live in a temporary folder, so a run neither reads nor changes the
    // user's own settings. It is declared first and so removed last, after the objects that use
    // it.
    QTemporaryDir folder;
    UserDefaults themeDefaults(folder.filePath(QStringLiteral("theme.json")));
    ThemeEngine theme(ThemeLoader(ThemeResources::folder()), themeDefaults, nullptr);
    theme.setModeText(QStringLiteral("light"));
    // Theme is shared by the whole process and is given the address of a local here. Each way out
    // of this function sets it back to null, or the next benchmark would find a pointer to a
    // destroyed engine.
    Theme::instance()->setEngine(&theme);
    AccessibilityOverrides overrides;
    overrides.reduceMotion = reduceMotion;
    theme.applyAccessibilityOverridesForTesting(overrides);

    PermissionCenter permissions(std::make_shared<UnaskedProbe>());
    UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));
    const auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
    // The wakes and the model share one clock, so the tour's time moves by the advance call below
    // and not by real time.
    const auto wakes = std::make_shared<test::OnboardingWakes>(clock);
    const auto model = std::make_unique<OnboardingModel>(
        &permissions, OnboardingStep::welcome, true, &defaults, OnboardingModel::Environment { wakes, clock, nullptr });
    model->setPlaysSound(false);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(engine);
    QQmlComponent component(&engine);
    // The alias lets the code below reach the inner view through a property of the root window.
    component.setData("import QtQuick\nimport Vantle.Onboarding\n"
                      "Window { width: 1040; height: 700; visible: true\n"
                      "  property alias view: view\n  OnboardingView { id: view; anchors.fill: parent }\n}\n",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    // Null both when the component failed to build and when its root is no window, so one test
    // covers the two.
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        Theme::instance()->setEngine(nullptr);
        return;
    }
    auto* view = root->property("view").value<QObject*>();
    view->setProperty("model", QVariant::fromValue(static_cast<QObject*>(model.get())));
    // Draws the welcome page once before the step change, which keeps first-time set-up of the
    // scene out of the timed frames.
    window->grabWindow();
    model->goNext();
    wakes->advance(100);
    double at = 0.45;
    for (auto _ : state) {
        // The first pass holds at 0.46, the next at 0.45, and so on. Comparing doubles with ==
        // works because at is only ever set to these two literals. With an unchanged value the
        // pages would have no reason to draw anew.
        at = at == 0.45 ? 0.46 : 0.45;
        QMetaObject::invokeMethod(view, "holdMove", Q_ARG(double, at));
        // Renders the scene and reads it back into an image, so the time includes that copy as
        // well as the drawing.
        QImage frame = window->grabWindow();
        if (frame.isNull()) {
            state.SkipWithError("the window drew no frame");
            // Leaves the loop rather than the function, so that the clean-up below still runs.
            break;
        }
        benchmark::DoNotOptimize(frame);
    }
    // The window goes first, while the theme engine and the model its items use still exist; only
    // then is the theme detached.
    root.reset();
    Theme::instance()->setEngine(nullptr);
}

} // namespace

// Full motion, with the blur layers. Set beside the faded run, which differs only in the reduce
// motion flag, it shows what the fuller transition costs per frame.
static void BM_OnboardingTransitionFrameBlurred(benchmark::State& state)
{
    transitionFrames(state, false);
}
BENCHMARK(BM_OnboardingTransitionFrameBlurred)->Unit(benchmark::kMillisecond);

static void BM_OnboardingTransitionFrameFaded(benchmark::State& state)
{
    transitionFrames(state, true);
}
BENCHMARK(BM_OnboardingTransitionFrameFaded)->Unit(benchmark::kMillisecond);
