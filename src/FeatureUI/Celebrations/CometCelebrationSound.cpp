/*
 * Synthesizes the cues sample by sample into a stereo buffer, fades the tail and packs it as WAV
 * bytes. A play request renders on a worker, and its continuation on the main thread hands the
 * bytes to the voices; the shared state is touched on that thread alone, which is why it has no
 * lock. An entrance rendered ahead for the same gain skips the worker. The noise seeds are fixed
 * or passed in, so equal arguments give equal samples.
 */
#include "FeatureUI/Celebrations/CometCelebrationSound.h"

#include "FeatureUI/Celebrations/CelebrationNoise.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "Platform/Audio/PCMAudio.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace vantle {

using namespace celebration;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::int64_t kBellLength = 114660; // 2.6 s

// Both channels have one length, fixed on construction. add() does no bounds check, so a caller
// must keep its indices inside the cue; bell() clips itself.
struct Cue {
    std::vector<double> left;
    std::vector<double> right;
    explicit Cue(double seconds)
        : left(std::size_t(startIndex(seconds)), 0.0)
        , right(left.size(), 0.0)
    { }
    [[nodiscard]] std::int64_t size() const { return std::int64_t(left.size()); }
    void add(std::int64_t i, double value, double pan = 0)
    {
        // Panning lowers the far side and leaves the near one at full: pan 0.35 gives left 0.65
        // and right 1, pan 0 gives both 1.
        left[std::size_t(i)] += (1 - std::max(pan, 0.0)) * value;
        right[std::size_t(i)] += (1 + std::min(pan, 0.0)) * value;
    }
    void bell(std::int64_t s, double frequency, double gain, double pan)
    {
        const std::int64_t n = size();
        if (s > n - 1)
            return;
        // A bell running past the cue's end is cut there; the fade in finished() softens the cut.
        const std::int64_t m = std::min(n - s, kBellLength);
        const double omega = 2 * kPi * frequency;
        for (std::int64_t j = 0; j < m; ++j) {
            const double t = double(j) / kSampleRate;
            const double e = std::exp(-t / 0.36) * std::min(t / 0.006, 1.0);
            const double y = std::sin(omega * t) + 0.26 * std::exp(-t / 0.14) * std::sin(2 * omega * t)
                + 0.07 * std::exp(-t / 0.07) * std::sin(3 * omega * t);
            add(s + j, gain * e * y, pan);
        }
    }
    // Fades the last 1323 samples (30 ms) along a half cosine from 1 towards 0. The channels are
    // moved out, so the cue can't be used afterwards.
    QByteArray finished()
    {
        const std::int64_t n = size();
        const std::int64_t k = std::min<std::int64_t>(1323, n);
        for (std::int64_t j = 0; j < k; ++j) {
            const double fade = 0.5 + 0.5 * std::cos(kPi * double(j) / double(k));
            left[std::size_t(n - k + j)] *= fade;
            right[std::size_t(n - k + j)] *= fade;
        }
        return PCMAudio::wav({ std::move(left), std::move(right) }, kSampleRate);
    }
};

struct State {
    std::optional<double> preparedVolume;
    QByteArray prepared;
    quint64 prepareGeneration = 0;
    // Counts the renders whose continuation hasn't run yet, prepared ones included.
    int running = 0;
    CelebrationVoices voices { 0 };
};

State& state()
{
    static State value;
    return value;
}

// Raises the count before the worker starts and lowers it in the continuation, so the two balance.
// The render must capture by value, as it outlives the caller.
void play(std::function<QByteArray()> render)
{
    ++state().running;
    QtConcurrent::run(std::move(render)).then(CelebrationVoices::renderContext(), [](const QByteArray& wav) {
        --state().running;
        state().voices.play(wav);
    });
}

} // namespace

QByteArray CometCelebrationSound::renderEntrance(double volume)
{
    const double v = volume;
    // The last bell starts at 2.215 s at the latest (1.58 + 0.62 + 0.015) and rings for 2.6 s,
    // which makes 4.815 s.
    Cue cue(4.815);
    // Charge chirp: the momentary frequency, not integrated.
    for (std::int64_t i = 0; i < 13230; ++i) {
        const double t = double(i) / kSampleRate;
        const double p = t / 0.3;
        const double f = 900 + 1500 * p;
        // The factor 1.15 ends the swell early: the sine reaches zero at p ≈ 0.87, about 0.26 s
        // in, and stays there.
        const double a = 0.75 * std::sin(kPi * std::min(1.15 * p, 1.0));
        cue.add(i, std::sin(2 * kPi * f * t) * a * 0.05 * v);
    }
    // Flight whoosh, leaning right as it swells.
    SplitMixNoise noise(0xC0FFEE);
    for (std::int64_t i = startIndex(0.22); i < startIndex(1.55); ++i) {
        const double t = double(i) / kSampleRate;
        const double d = std::sin(kPi * (t - 0.22) / 1.33);
        const double u = noise.uniform(-1, 1);
        cue.add(i, d * (0.07 * std::sin(2 * kPi * (420 + 1600 * d) * t) + 0.16 * u) * v, 0.35 * d);
    }
    // Impact thump.
    const std::int64_t thump = startIndex(1.55);
    for (std::int64_t j = 0; j < 2205; ++j) {
        const double t = double(j) / kSampleRate;
        cue.add(thump + j, std::sin(2 * kPi * 190 * t) * std::exp(-t / 0.012) * 0.32 * v);
    }
    // Glitter cascade: two descending runs, the second an octave up.
    for (int k = 0; k <= 10; ++k) {
        // These draws continue the whoosh's noise sequence, so changing the whoosh's length or the
        // order of draws shifts the bells' timing, pitch and pan.
        const double jitter = noise.uniform(0, 0.015);
        const double detune = noise.uniform(-0.018, 0.018);
        const double pan = noise.uniform(-0.85, 0.85);
        const int note = k < 5 ? 4 - k : 10 - k;
        cue.bell(startIndex(1.58 + 0.062 * k + jitter), kGlitterScale[note] * (1 + detune), 0.11 * v, pan);
    }
    return cue.finished();
}

QByteArray CometCelebrationSound::renderClickPop(double volume, int seed)
{
    const double v = volume;
    Cue cue(0.35);
    // Five pitches for seeds from 0 up: seed 7 gives 260 + 38 · 2 = 336 Hz. A negative seed has a
    // negative remainder, down to 108 Hz for -4.
    const double f = 260 + 38 * (seed % 5);
    for (std::int64_t i = 0; i < 1323; ++i) {
        const double t = double(i) / kSampleRate;
        cue.add(i, std::sin(2 * kPi * f * t) * std::exp(-t / 0.01) * 0.28 * v);
    }
    SplitMixNoise noise(std::uint64_t(std::int64_t(seed)) * 2654435761ULL + 1);
    for (int k = 0; k < 3; ++k) {
        const double jitter = noise.uniform(0, 0.01);
        const double pan = noise.uniform(-0.6, 0.6);
        // Takes notes 0, 2 and 4 of the scale. The bells outlast the 0.35 s cue, so its end cuts
        // them.
        cue.bell(startIndex(0.03 + 0.055 * k + jitter), kGlitterScale[2 * k], 0.09 * v, pan);
    }
    return cue.finished();
}

QByteArray CometCelebrationSound::renderExit(double volume)
{
    const double v = volume;
    Cue cue(0.85);
    SplitMixNoise noise(0xFACE);
    for (std::int64_t i = 0; i < 24255; ++i) {
        const double t = double(i) / kSampleRate;
        const double p = t / 0.55;
        const double f = 1600 - 1100 * p;
        const double u = noise.uniform(-1, 1);
        cue.add(i, std::sin(kPi * p) * (0.08 * std::sin(2 * kPi * f * t) + 0.14 * u) * v);
    }
    const std::int64_t thump = startIndex(0.5);
    for (std::int64_t j = 0; j < 8820; ++j) {
        const double t = double(j) / kSampleRate;
        cue.add(thump + j, std::sin(2 * kPi * 110 * t) * std::exp(-t / 0.05) * 0.4 * v);
    }
    return cue.finished();
}

void CometCelebrationSound::prepare(double volume)
{
    // Written as a negation so that NaN is refused too.
    if (!(volume > 0))
        return;
    State& s = state();
    if (s.preparedVolume == volume)
        return;
    // A later request outdates the renders still under way, whichever finishes first.
    const quint64 generation = ++s.prepareGeneration;
    ++s.running;
    QtConcurrent::run([volume] {
        return renderEntrance(volume);
    }).then(CelebrationVoices::renderContext(), [generation, volume](const QByteArray& wav) {
        State& now = state();
        --now.running;
        if (generation != now.prepareGeneration)
            return;
        now.prepared = wav;
        now.preparedVolume = volume;
    });
}

void CometCelebrationSound::playEntrance(double volume, bool softened)
{
    if (!(volume > 0))
        return;
    // Softening scales the gain before the lookup, so 0.8 softened looks for a render at 0.44.
    const double gain = softened ? kSoftened * volume : volume;
    State& s = state();
    // The render prepared for this very gain plays at once.
    if (s.preparedVolume == gain) {
        s.voices.play(s.prepared);
        return;
    }
    play([gain] { return renderEntrance(gain); });
}

void CometCelebrationSound::playClickPop(double volume, int seed)
{
    if (!(volume > 0))
        return;
    play([volume, seed] { return renderClickPop(volume, seed); });
}

void CometCelebrationSound::playExit(double volume, bool softened)
{
    if (!(volume > 0))
        return;
    const double gain = softened ? kSoftened * volume : volume;
    play([gain] { return renderExit(gain); });
}

bool CometCelebrationSound::hasPrepared(double volume)
{
    return state().preparedVolume == volume;
}

int CometCelebrationSound::rendersRunning()
{
    return state().running;
}

CelebrationVoices& CometCelebrationSound::voices()
{
    return state().voices;
}

void CometCelebrationSound::resetForTesting()
{
    State& s = state();
    s.voices.stopAll();
    s.preparedVolume.reset();
    s.prepared.clear();
    // Makes a preparation still under way drop its result. The running count stays, because those
    // continuations will still lower it.
    ++s.prepareGeneration;
}

} // namespace vantle
