#pragma once

#include "FeatureUI/Design/FocusStage.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <chrono>

class QWindow;

namespace vantle {

// What the main window's focus switch drives besides its own state. The
// focus-mode subsystem fills these in; until it does, the defaults below keep
// the switch working: no staged views, no sound, a window that is already
// where it should be.

// The staged views on screen, asked for a schedule before each hide and reveal.
class FocusStageScheduler
{
public:
    virtual ~FocusStageScheduler() = default;
    [[nodiscard]] virtual FocusStageSchedule schedule() = 0;
};

enum class FocusSwitchDirection { up, down };

// The run of plucked notes that goes with a hide (falling) or a reveal (rising).
class FocusSwitchSoundSeam
{
public:
    virtual ~FocusSwitchSoundSeam() = default;
    // Starts one note at each delay (seconds) and returns at once.
    virtual void play(const QList<double>& delays, FocusSwitchDirection direction, double volume) = 0;
};

// The main window's frames: the focus frame and the normal one, pinning on
// top, and hiding from screen capture. X11 has no way to keep a window out of
// screen captures: that flag is stored and has no effect on the window.
class FocusWindowFramesSeam
{
public:
    virtual ~FocusWindowFramesSeam() = default;
    // The window the content now lives in (nullptr: none).
    virtual void setWindow(QWindow* window) = 0;
    // Moves the window to its focus frame or back to its normal frame; waits
    // for a move an earlier call started, and returns once this one is applied.
    virtual QCoro::Task<void> fit(bool focus, bool animated) = 0;
    virtual void setPinned(bool pinned) = 0;
    virtual void setHidesFromScreenCapture(bool hides) = 0;
    // The application quits: keeps the focus frame and restores the normal one.
    virtual void prepareForTermination() = 0;
};

// The switch's pauses, so tests can hold and release them.
class FocusSwitchSleeper
{
public:
    virtual ~FocusSwitchSleeper() = default;
    virtual QCoro::Task<void> sleep(std::chrono::milliseconds duration) = 0;
    // The switch's owner goes away: every pause still running ends now. A
    // pause left on a timer that never fires again (the window closed, the
    // application quit) would keep its whole switch suspended for ever.
    virtual void wakeAll() { }
};

class EmptyFocusStageScheduler final : public FocusStageScheduler
{
public:
    [[nodiscard]] FocusStageSchedule schedule() override { return {}; }
};

class SilentFocusSwitchSound final : public FocusSwitchSoundSeam
{
public:
    void play(const QList<double>&, FocusSwitchDirection, double) override { }
};

class FixedFocusWindowFrames final : public FocusWindowFramesSeam
{
public:
    void setWindow(QWindow*) override { }
    QCoro::Task<void> fit(bool, bool) override { co_return; }
    void setPinned(bool) override { }
    void setHidesFromScreenCapture(bool) override { }
    void prepareForTermination() override { }
};

// Sleeps on a single-shot timer of the main thread's event loop.
class TimerFocusSwitchSleeper final : public FocusSwitchSleeper
{
public:
    QCoro::Task<void> sleep(std::chrono::milliseconds duration) override;
    void wakeAll() override;

    struct Pause;

private:
    QList<Pause*> m_pauses;
};

} // namespace vantle
