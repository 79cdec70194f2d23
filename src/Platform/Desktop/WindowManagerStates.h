#pragma once

#include <QtGlobal>

class QWindow;

namespace vantle {

// The window manager's "above" and "sticky" (every desktop) states of a
// top-level window, through EWMH on X11. Elsewhere reads answer false and
// writes do nothing.
class WindowManagerStates
{
public:
    struct States {
        bool above = false;
        bool sticky = false;
    };

    [[nodiscard]] static bool available();
    [[nodiscard]] static States read(const QWindow& window);
    // Asks the window manager to add or remove each state.
    static void write(const QWindow& window, States states);
};

} // namespace vantle
