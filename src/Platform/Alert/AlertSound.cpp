/*
 * Sounds the alert through a replaceable handler kept in a function-local static, falling back to
 * the X bell while that handler is empty.
 */
#include "Platform/Alert/AlertSound.h"

#include "Platform/X11Desktop/X11Desktop.h"

namespace vantle::AlertSound {

namespace {

std::function<void()>& handler()
{
    static std::function<void()> current;
    return current;
}

} // namespace

void beep()
{
    if (handler())
        handler()();
    else
        X11Desktop::instance().ringBell();
}

void setHandler(std::function<void()> replacement)
{
    handler() = std::move(replacement);
}

} // namespace vantle::AlertSound
