#pragma once

#include <sys/inotify.h>
#include <unistd.h>

namespace vantle {

// Reads every notice queued on a non-blocking inotify descriptor, handing
// each to `each`, until the queue is empty.
template<class F> void readInotifyEvents(int fd, F&& each)
{
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(fd, buffer, sizeof buffer);
        if (length <= 0)
            return;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            each(*event);
        }
    }
}

} // namespace vantle
