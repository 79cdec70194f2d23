/*
 * Fits the focus frames and the switch sound to the interfaces the focus switch controller works
 * with. FocusSwitchBridges makes one of each and registers them as the controller's default seams
 * until it is destroyed. Most calls pass straight through; fit() instead turns a completion
 * callback into something a coroutine can await, using a small state shared by both sides.
 */
#include "App/FocusSwitchBridges.h"

#include "FeatureUI/Focus/FocusSwitchSound.h"
#include "FeatureUI/Focus/FocusWindowFrames.h"
#include "FeatureUI/Focus/WindowFocusHost.h"
#include "FeatureUI/MainWindow/FocusSwitchController.h"
#include "Platform/Audio/SoundEngine.h"

#include <coroutine>

namespace vantle {

namespace {

// Resumes the awaiting coroutine when the frames call back, also when they
// already did before the await.
struct FitDone {
    bool done = false;
    std::coroutine_handle<> waiting;

    void finish()
    {
        // Set before resuming, so an await that starts later sees the work as done.
        done = true;
        // The handle is cleared before it is resumed, so a second call finds nothing to resume.
        if (auto handle = std::exchange(waiting, nullptr))
            handle.resume();
    }
};

struct FitAwaiter {
    std::shared_ptr<FitDone> state;

    // When the callback ran inside fit() itself, suspending would wait for a call that has already
    // come.
    [[nodiscard]] bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiting = handle; }
    void await_resume() const noexcept { }
};

} // namespace

FocusWindowFramesBridge::FocusWindowFramesBridge(std::shared_ptr<FocusWindowFrames> frames)
    : m_frames(std::move(frames))
{ }

void FocusWindowFramesBridge::setWindow(QWindow* window)
{
    m_frames->setWindow(window ? std::make_shared<WindowFocusHost>(window) : nullptr);
}

QCoro::Task<void> FocusWindowFramesBridge::fit(bool focus, bool animated)
{
    // Shared by the callback and the awaiter, so it lives until the later of them is done.
    auto state = std::make_shared<FitDone>();
    // This copy lives in the coroutine frame and keeps the frames alive across the wait, even if
    // the bridge goes meanwhile.
    std::shared_ptr<FocusWindowFrames> frames = m_frames;
    frames->fit(focus, animated, [state] { state->finish(); });
    FitAwaiter applied { state };
    co_await applied;
}

void FocusWindowFramesBridge::setPinned(bool pinned)
{
    m_frames->setPinned(pinned);
}

void FocusWindowFramesBridge::setHidesFromScreenCapture(bool hides)
{
    m_frames->setHidesFromScreenCapture(hides);
}

void FocusWindowFramesBridge::prepareForTermination()
{
    m_frames->prepareForTermination();
}

FocusSwitchSoundBridge::FocusSwitchSoundBridge(std::shared_ptr<FocusSwitchSound> sound)
    : m_sound(std::move(sound))
{ }

void FocusSwitchSoundBridge::play(const QList<double>& delays, FocusSwitchDirection direction, double volume)
{
    m_sound->play(
        delays, direction == FocusSwitchDirection::up ? FocusSwitchSound::Direction::Up : FocusSwitchSound::Direction::Down, volume);
}

void FocusSwitchSoundBridge::preview(double volume)
{
    m_sound->preview(volume);
}

FocusSwitchBridges::FocusSwitchBridges(UserDefaults& defaults)
    : m_frames(std::make_shared<FocusWindowFramesBridge>(std::make_shared<FocusWindowFrames>(defaults)))
    , m_sound(std::make_shared<FocusSwitchSoundBridge>(std::make_shared<FocusSwitchSound>(SoundEngine::shared())))
{
    // The callback captures this object, so the destructor has to take it back.
    FocusSwitchController::setDefaultSeams([this] { return seams(); });
}

FocusSwitchBridges::~FocusSwitchBridges()
{
    FocusSwitchController::setDefaultSeams({});
}

// Each call hands out the same two bridges, so switches share one set of frames and one sound.
FocusSwitchController::Seams FocusSwitchBridges::seams() const
{
    FocusSwitchController::Seams seams;
    seams.frames = m_frames;
    seams.sound = m_sound;
    return seams;
}

void FocusSwitchBridges::previewSound(double volume) const
{
    m_sound->preview(volume);
}

} // namespace vantle
