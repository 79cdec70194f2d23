#pragma once

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

namespace vantle::bench {

// Seconds of one of the kernel's CPU-time clocks.
inline double cpuClockSeconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Processor seconds of the whole process, every thread (store queues, the
// database's readers, the GL driver's), so a loaded machine inflates it less
// than the wall: wall time waits for cores, this does not.
inline double processCpuSeconds()
{
    return cpuClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The calling thread's CPU time: the part of a step the GUI thread does
// itself, apart from the renderer's threads and what the machine's load does
// to the wall clock.
inline double threadCpuSeconds()
{
    return cpuClockSeconds(CLOCK_THREAD_CPUTIME_ID);
}

// One side of a comparison taken in turns, each iteration both sides, so
// the machine's changing load falls on the two alike: the process CPU and
// wall seconds of every run, summed.
struct TimedSide {
    double cpu = 0;
    double wall = 0;

    // Runs `work` and adds its time; gives its wall seconds.
    template<class Work> double time(Work&& work)
    {
        const double cpuStart = processCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        work();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        wall += seconds;
        cpu += processCpuSeconds() - cpuStart;
        return seconds;
    }
};

// "cpu_ratio" and "ratio" (wall) of `ours` over `raw`, and each side's CPU
// per iteration in milliseconds as "<name>_cpu_ms".
inline void reportInTurns(benchmark::State& state, const std::string& oursName, const TimedSide& ours, const TimedSide& raw)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["cpu_ratio"] = raw.cpu > 0 ? ours.cpu / raw.cpu : 0;
    state.counters["ratio"] = raw.wall > 0 ? ours.wall / raw.wall : 0;
    state.counters[oursName + "_cpu_ms"] = 1000 * ours.cpu / runs;
    state.counters["raw_cpu_ms"] = 1000 * raw.cpu / runs;
}

} // namespace vantle::bench
