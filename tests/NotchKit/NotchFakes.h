/*
 * Lets tests drive the notch panel's code without a window, a screen or a clock. Each fake keeps
 * its state outside itself, in a log, behind pointers or in a shared object, so a test can still
 * read it after handing the fake over. The test plays the outside world by calling the callbacks
 * stored there.
 */
#pragma once

#include "NotchKit/NotchContext.h"
#include "NotchKit/NotchPanelSurface.h"

#include <QList>

#include <memory>

// Stand-ins for the notch panel's window, screen and timers, shared by the
// controller and coordinator tests.
namespace vantle::test {

// Most fields hold the last value set, while contexts keeps every one in order and the focus calls
// are counted, so repeated calls show.
struct FakeSurfaceLog {
    NotchPanelSurface::Handlers handlers;
    QRect frame;
    std::optional<QRect> inputRect;
    bool shown = false;
    int focusTaken = 0;
    int focusReturned = 0;
    QList<NotchContext> contexts;
};

class FakeSurface final : public NotchPanelSurface
{
public:
    explicit FakeSurface(FakeSurfaceLog& log)
        : m_log(log)
    { }
    void setHandlers(Handlers handlers) override { m_log.handlers = std::move(handlers); }
    [[nodiscard]] QRect frame() const override { return m_log.frame; }
    void setFrame(const QRect& frame) override { m_log.frame = frame; }
    void setInputRect(const std::optional<QRect>& rect) override { m_log.inputRect = rect; }
    void setShown(bool shown) override { m_log.shown = shown; }
    [[nodiscard]] bool isShown() const override { return m_log.shown; }
    void takeKeyFocus() override { ++m_log.focusTaken; }
    void returnFocus() override { ++m_log.focusReturned; }
    void setShowInFullScreen(bool) override { }
    void setHidesFromScreenCapture(bool) override { }
    void setContext(const NotchContext& context) override { m_log.contexts.append(context); }

private:
    // Held by reference, so the log has to outlive the surface.
    FakeSurfaceLog& m_log;
};

struct FakeScreens final : NotchScreenSource {
    // Neither pointer has a default; both must be set before use. Changing the screen tells nobody
    // until the test calls the stored onChange.
    std::optional<NotchScreen>* screen;
    std::function<void()>* onChange;
    [[nodiscard]] std::optional<NotchScreen> activeScreen() const override { return *screen; }
    void setOnChange(std::function<void()> change) override { *onChange = std::move(change); }
};

struct FakeTimerState {
    bool active = false;
    NotchDuration delay {};
    std::function<void()> fire;
};

struct FakeTimer final : NotchTimer {
    std::shared_ptr<FakeTimerState> state = std::make_shared<FakeTimerState>();
    // Replaces any pending shot. A test should copy the callback before calling it, because a
    // start or cancel made inside would overwrite the function being run.
    void start(NotchDuration delay, std::function<void()> fire) override { *state = { true, delay, std::move(fire) }; }
    void cancel() override { *state = {}; }
    [[nodiscard]] bool isActive() const override { return state->active; }
};

} // namespace vantle::test
