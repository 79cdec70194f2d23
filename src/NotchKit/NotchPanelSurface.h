#pragma once

#include "NotchKit/NotchLayout.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

struct NotchContext;

// The window the panel controller drives: the real NotchPanel, or a fake in
// tests. Frames are in global logical coordinates.
class NotchPanelSurface
{
public:
    struct Handlers {
        std::function<void()> entered, exited, clicked, swipedDown;
        // The input focus went from the panel to another window, of another
        // client (a click elsewhere) or of ours (the main window); a popup
        // of the panel's own does not count.
        std::function<void()> focusLeft;
        // The content made while the panel opens is complete and has been drawn once.
        std::function<void()> contentPrepared;
    };

    virtual ~NotchPanelSurface() = default;
    virtual void setHandlers(Handlers handlers) = 0;
    [[nodiscard]] virtual QRect frame() const = 0;
    // Moves and resizes at once and raises the panel above other windows.
    virtual void setFrame(const QRect& frame) = 0;
    // Only this part of the window (window coordinates) takes pointer input;
    // none: all of it.
    virtual void setInputRect(const std::optional<QRect>& rect) = 0;
    virtual void setShown(bool shown) = 0;
    [[nodiscard]] virtual bool isShown() const = 0;
    virtual void takeKeyFocus() = 0;
    // Gives the focus back to the window that had it before takeKeyFocus().
    virtual void returnFocus() = 0;
    virtual void setShowInFullScreen(bool show) = 0;
    virtual void setHidesFromScreenCapture(bool hides) = 0;
    virtual void setContext(const NotchContext& context) = 0;
    // Whether `object` is this surface's own window (or a popup of it).
    [[nodiscard]] virtual bool ownsWindow(const QObject* object) const
    {
        Q_UNUSED(object);
        return false;
    }
};

// The screen the panel belongs on, and a notice when that changes.
class NotchScreenSource
{
public:
    virtual ~NotchScreenSource() = default;
    [[nodiscard]] virtual std::optional<NotchScreen> activeScreen() const = 0;
    virtual void setOnChange(std::function<void()> onChange) = 0;
};

// A one-shot timer; restarting replaces the pending shot.
class NotchTimer
{
public:
    virtual ~NotchTimer() = default;
    virtual void start(NotchDuration delay, std::function<void()> fire) = 0;
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

using NotchTimerFactory = std::function<std::unique_ptr<NotchTimer>()>;

// Precise QTimer shots on the thread that starts them.
[[nodiscard]] std::unique_ptr<NotchTimer> makePreciseNotchTimer();

} // namespace vantle
