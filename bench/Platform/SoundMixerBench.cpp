#include "Platform/Audio/SoundMixer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace vantle;

// One second of output (44,100 frames) with eight voices sounding: the
// device's thread must mix it in well under 1 % of that second (10 ms).
void BM_MixEightVoicesOneSecond(benchmark::State& state)
{
    SoundMixer mixer;
    std::vector<char> block(4096);
    for (auto _ : state) {
        state.PauseTiming();
        for (quint64 voice = 1; voice <= 8; ++voice)
            mixer.add(voice, std::vector<float>(44100, 0.1F));
        state.ResumeTiming();
        qint64 frames = 0;
        while (frames < 44100)
            frames += mixer.read(block.data(), qint64(block.size())) / 2;
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixEightVoicesOneSecond)->Unit(benchmark::kMillisecond);

} // namespace
