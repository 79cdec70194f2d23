/*
 * Synthesizes the bloom's cues as WAV data, keeps them in one static state and plays them through
 * a shared set of voices. prepare() renders on a worker that only returns its result; a
 * continuation in the render context then fills the cache, so the worker never touches the state.
 * The play functions check the stage first, use the cached cue if there is one and otherwise
 * render it on the spot without storing it.
 */
#include "FeatureUI/Celebrations/IslandBloomCelebrationSound.h"

#include "FeatureUI/Celebrations/CelebrationNoise.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "Platform/Audio/PCMAudio.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace vantle {

using namespace celebration;

namespace {

constexpr double kPi = std::numbers::pi;
// Cue lengths in samples: at 44,100 Hz these are 0.5 s, 1.3 s and 0.22 s.
constexpr std::int64_t kDetachSamples = 22050;
constexpr std::int64_t kArrivalSamples = 57330;
constexpr std::int64_t kPopSamples = 9702;

// `start` is a sample index and must not be negative; `attack` and `decay` are in seconds and are
// divisors, so neither may be zero.
struct Bell {
    std::int64_t start;
    double frequency;
    double attack;
    double decay;
    double gain;
};

// A bell note added into `channel`: an attack, an exponential decay and a
// second harmonic at a quarter of the level that dies 2.5 times faster.
void addBell(std::vector<double>& channel, const Bell& b)
{
    const auto size = std::int64_t(channel.size());
    // The note is cut after four decay times, where its envelope is below 2 percent, or at the end
    // of the buffer. A decay of 0.22 would need 38,984 samples, so the detach buffer ends it at
    // 22,050; a start beyond the buffer gives a negative length and adds nothing.
    const std::int64_t length = std::min(size - b.start, std::int64_t(std::floor((b.attack + 4 * b.decay) * kSampleRate)));
    for (std::int64_t j = 0; j < length; ++j) {
        const double tau = double(j) / kSampleRate;
        const double e = std::min(tau / b.attack, 1.0) * std::exp(-tau / b.decay);
        const double v = b.gain * e
            * (std::sin(2 * kPi * b.frequency * tau) + 0.25 * std::exp(-tau / (0.4 * b.decay)) * std::sin(4 * kPi * b.frequency * tau));
        channel[std::size_t(b.start + j)] += v;
    }
}

void saturate(std::vector<double>& channel)
{
    for (double& x : channel)
        x = std::tanh(x);
}

struct State {
    std::optional<QByteArray> detach;
    std::optional<QByteArray> arrival;
    std::vector<QByteArray> pops;
    bool preparing = false;
    int started = 0;
    CelebrationVoices voices { IslandBloomCelebrationSound::kMaxVoices };
};

State& state()
{
    static State value;
    return value;
}

// Asked before a cue is fetched, so a muted stage never triggers a fallback render.
bool audible(const FocusCelebrationStage& stage)
{
    return stage.playsSound() && stage.volume() > 0;
}

void play(const QByteArray& wav, double volume)
{
    state().voices.play(wav, std::clamp(volume, 0.0, 1.0));
}

// Carries the finished cues from the worker to the continuation.
struct Rendered {
    QByteArray detach;
    QByteArray arrival;
    std::vector<QByteArray> pops;
};

std::vector<QByteArray> renderPops()
{
    std::vector<QByteArray> pops;
    pops.reserve(IslandBloomCelebrationSound::kPopVariants);
    for (int v = 0; v < IslandBloomCelebrationSound::kPopVariants; ++v)
        pops.push_back(IslandBloomCelebrationSound::renderPop(v));
    return pops;
}

} // namespace

QByteArray IslandBloomCelebrationSound::renderDetach()
{
    std::vector<double> mono(kDetachSamples, 0.0);
    addBell(mono, { 0, 1108.73, 0.004, 0.22, 0.24 });
    // Twice the first note's frequency, softer and with a shorter decay, so it only brightens the
    // strike.
    addBell(mono, { 0, 2217.46, 0.004, 0.1, 0.05 });
    saturate(mono);
    return PCMAudio::wav({ std::move(mono) }, kSampleRate);
}

std::array<std::vector<double>, 2> IslandBloomCelebrationSound::arrivalChannels()
{
    std::vector<double> left(kArrivalSamples, 0.0);
    std::vector<double> right(kArrivalSamples, 0.0);
    // Nine semitones above 440 Hz, about 740 Hz.
    const double high = 440 * std::pow(2.0, 9.0 / 12.0);
    const std::int64_t later = startIndex(0.09); // 3969
    // Each note is in both channels at unequal gains, 0.2 against 0.16: the first leans left, the
    // later one right.
    addBell(left, { 0, 440, 0.01, 0.9, 0.2 });
    addBell(right, { 0, 440, 0.01, 0.9, 0.16 });
    addBell(right, { later, high, 0.012, 0.85, 0.2 });
    addBell(left, { later, high, 0.012, 0.85, 0.16 });
    return { std::move(left), std::move(right) };
}

QByteArray IslandBloomCelebrationSound::renderArrival()
{
    auto [left, right] = arrivalChannels();
    saturate(left);
    saturate(right);
    return PCMAudio::wav({ std::move(left), std::move(right) }, kSampleRate);
}

QByteArray IslandBloomCelebrationSound::renderPop(int variant)
{
    // The index wraps and drops its sign, so variant -7 gives -2 and then entry 2.
    const double f0 = kPopScale[std::size_t(std::abs(variant % int(kPopScale.size())))];
    std::vector<double> mono(kPopSamples);
    for (std::int64_t n = 0; n < kPopSamples; ++n) {
        const double t = double(n) / kSampleRate;
        // The pitch factor begins at 1.6 and falls towards 1, which makes the chirp of a pop: for
        // variant 0, f starts at 837.2 Hz and heads for 523.25 Hz.
        const double f = f0 * (1 + 0.6 * std::exp(-t / 0.02));
        const double e = std::min(t / 0.003, 1.0) * std::exp(-t / 0.05);
        mono[std::size_t(n)] = std::tanh(0.16 * e * std::sin(2 * kPi * f * t));
    }
    return PCMAudio::wav({ std::move(mono) }, kSampleRate);
}

void IslandBloomCelebrationSound::prepare()
{
    State& s = state();
    // `detach` stands for the whole cache, because the continuation stores all the cues together.
    if (s.detach || s.preparing)
        return;
    s.preparing = true;
    ++s.started;
    // One worker renders the cues one after another; the cache is filled in
    // one step once all of them exist.
    QtConcurrent::run([] {
        return Rendered { renderDetach(), renderArrival(), renderPops() };
    }).then(CelebrationVoices::renderContext(), [](const Rendered& cues) {
        State& s = state();
        s.detach = cues.detach;
        s.arrival = cues.arrival;
        s.pops = cues.pops;
        s.preparing = false;
    });
}

void IslandBloomCelebrationSound::playDetach(const FocusCelebrationStage& stage, double gain)
{
    if (!audible(stage))
        return;
    play(state().detach ? *state().detach : renderDetach(), stage.volume() * gain);
}

void IslandBloomCelebrationSound::playArrival(const FocusCelebrationStage& stage, double gain)
{
    if (!audible(stage))
        return;
    play(state().arrival ? *state().arrival : renderArrival(), stage.volume() * gain);
}

void IslandBloomCelebrationSound::playPop(int seed, const FocusCelebrationStage& stage)
{
    if (!audible(stage))
        return;
    // With an empty cache all four variants are rendered to play one. popIndex() stays within 0…3,
    // which matches the four entries either way.
    const std::vector<QByteArray> pops = state().pops.empty() ? renderPops() : state().pops;
    play(pops[popIndex(seed)], stage.volume() * 0.5);
}

bool IslandBloomCelebrationSound::isPreparing()
{
    return state().preparing;
}

const std::optional<QByteArray>& IslandBloomCelebrationSound::detachData()
{
    return state().detach;
}

const std::optional<QByteArray>& IslandBloomCelebrationSound::arrivalData()
{
    return state().arrival;
}

const std::vector<QByteArray>& IslandBloomCelebrationSound::popData()
{
    return state().pops;
}

int IslandBloomCelebrationSound::rendersStarted()
{
    return state().started;
}

CelebrationVoices& IslandBloomCelebrationSound::voices()
{
    return state().voices;
}

// `preparing` is left alone: a render under way still reports back, fills the cache and clears the
// flag, and until then prepare() won't start a second one.
void IslandBloomCelebrationSound::resetForTesting()
{
    State& s = state();
    s.voices.stopAll();
    s.detach.reset();
    s.arrival.reset();
    s.pops.clear();
    s.started = 0;
}

} // namespace vantle
