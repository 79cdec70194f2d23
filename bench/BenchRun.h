#pragma once

#include <benchmark/benchmark.h>

namespace vantle::bench {

// The benchmark library's own main, for the bench programs that first make
// their application object (and what else a run needs) themselves.
inline int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vantle::bench
