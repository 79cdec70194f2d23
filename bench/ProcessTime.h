#pragma once

#include <ctime>

namespace vantle::bench {

// Processor seconds of the whole process, every thread (store queues, the
// database's readers, the GL driver's), so a loaded machine inflates it less
// than the wall: wall time waits for cores, this does not.
inline double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace vantle::bench
