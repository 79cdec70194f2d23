#include "Platform/Audio/SoundMixer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace vantle;

// One second of stereo output (44,100 frames) with eight voices sounding,
// one of them ramping: the device's thread must mix it in well under 1 % of
// that second (10 ms).
void BM_MixEightVoicesOneSecond(benchmark::State& state)
{
    SoundMixer mixer;
    const auto second = std::make_shared<const std::vector<float>>(44100 * 2, 0.1F);
    std::vector<char> block(8192);
    for (auto _ : state) {
        state.PauseTiming();
        for (quint64 voice = 1; voice <= 8; ++voice)
            mixer.add(voice, second, 0.5F);
        mixer.rampGain(1, 1.0F, 44100);
        state.ResumeTiming();
        qint64 frames = 0;
        while (frames < 44100)
            frames += mixer.read(block.data(), qint64(block.size())) / 4;
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixEightVoicesOneSecond)->Unit(benchmark::kMillisecond);

} // namespace
