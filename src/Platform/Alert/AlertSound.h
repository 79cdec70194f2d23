#pragma once

#include <functional>

namespace vantle::AlertSound {

// The desktop's alert for a refused command: the X bell, the sound an X
// desktop plays (or flashes) for it. Does nothing without an X connection.
void beep();

// Replaces what beep() does (tests count the beeps); an empty function
// restores the X bell.
void setHandler(std::function<void()> handler);

} // namespace vantle::AlertSound
