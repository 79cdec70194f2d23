/*
 * Computes the onboarding's music and effects as stereo samples and encodes them as WAV bytes. The
 * music lays pads and bells into a 32-second ring: whatever runs past the end is added at the
 * start, so the loop has no seam. An echo follows, then scaling to a common peak. Effects are
 * built from the same bell tone, without echo or scaling, in a buffer long enough that they do not
 * wrap. Both end in tanh, which keeps samples within -1 and 1.
 */
#include "FeatureUI/Onboarding/OnboardingSynthesis.h"

#include "Platform/Audio/PCMAudio.h"

#include <algorithm>
#include <cmath>

namespace vantle::onboarding_synthesis {

// Low to high, five notes to the octave: index 0 is 587.33 and index 5 is 1174.66. kBells and
// effect pitches are indexes into this list, so a change of order or length alters both.
const std::array<double, 11> kPentatonic = { 587.33, 659.25, 739.99, 880.0, 987.77, 1174.66, 1318.51, 1479.98, 1760.0, 1975.53, 2349.32 };

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kQuarterTurn = kTwoPi / 4;

// Drops any fraction of a frame.
std::size_t samples(double seconds)
{
    return static_cast<std::size_t>(seconds * kSampleRate);
}

Stereo silence(std::size_t frames)
{
    return Stereo { std::vector<double>(frames, 0.0), std::vector<double>(frames, 0.0) };
}

struct Chord {
    std::array<double, 5> frequencies; // the bass first
};

constexpr std::array<Chord, 8> kChords = { {
    { { 73.42, 220.0, 277.18, 329.63, 369.99 } },
    { { 61.74, 185.0, 220.0, 293.66, 329.63 } },
    { { 49.0, 146.83, 185.0, 220.0, 246.94 } },
    { { 55.0, 164.81, 246.94, 277.18, 329.63 } },
    { { 46.25, 146.83, 220.0, 277.18, 329.63 } },
    { { 41.2, 146.83, 185.0, 246.94, 293.66 } },
    { { 49.0, 146.83, 185.0, 246.94, 277.18 } },
    { { 55.0, 146.83, 164.81, 246.94, 369.99 } },
} };
// Pans for tones 1 to 4 of a chord, read at tone - 1; the bass has none.
constexpr std::array<double, 4> kTonePans = { -0.55, 0.35, -0.25, 0.6 };

struct Bell {
    double offset; // seconds from the bar's start
    int index; // into kPentatonic
};
const std::array<std::vector<Bell>, 8> kBells = { {
    { { 0.5, 4 }, { 1.75, 2 } },
    { { 1.0, 3 }, { 2.5, 1 }, { 3.25, 2 } },
    { { 0.75, 0 }, { 2.0, 2 } },
    { { 1.5, 4 }, { 3.0, 3 } },
    { { 0.5, 5 }, { 1.25, 4 }, { 2.75, 2 } },
    { { 1.0, 1 }, { 2.25, 3 } },
    { { 0.25, 2 }, { 1.75, 4 }, { 3.5, 5 } },
    { { 1.25, 3 }, { 2.5, 2 } },
} };

// Must stay the number of chords times kBarFrames (8 * 176,400), or the loop would end in a gap or
// fold bars over each other.
constexpr std::size_t kMusicFrames = 1'411'200; // 32 s
constexpr std::size_t kBarFrames = 176'400; // 4 s
constexpr std::size_t kPadFrames = 264'600; // 6 s: each chord rings into the next bar
constexpr std::size_t kBellFrames = 132'300; // 3 s

// Two detuned oscillators under a swell, a release and a slow wobble; the
// bass spreads less and sits in the middle, each tone leans to its pan.
void addPad(Stereo& buffers, std::size_t start, double frequency, int tone)
{
    const bool bass = tone == 0;
    const double harmonic = bass ? 0.5 : 0.16;
    const double amplitude = bass ? 0.085 : 0.05;
    // The two oscillators lie 0.14% below and above the note: 220 Hz becomes 219.692 and 220.308,
    // which beat against each other about 0.6 times a second.
    const double low = kTwoPi * frequency * 0.9986;
    const double high = kTwoPi * frequency * 1.0014;
    const double phase = std::fmod(frequency, 6.28);
    // The bass weights equal what the formula below gives for pan 0. With pan -0.55, l is 0.775
    // and r is 0.225, so the left weights are 0.854 and 0.271 and the right ones 0.079 and 0.496.
    double lowLeft = 0.675, highLeft = 0.175, lowRight = 0.175, highRight = 0.675;
    if (!bass) {
        const double pan = kTonePans[static_cast<std::size_t>(tone - 1)];
        const double l = (1 - pan) / 2;
        const double r = (1 + pan) / 2;
        lowLeft = 0.35 + 0.65 * l;
        highLeft = 0.35 * l;
        lowRight = 0.35 * r;
        highRight = 0.35 + 0.65 * r;
    }
    const std::size_t n = buffers.left.size();
    for (std::size_t i = 0; i < kPadFrames; ++i) {
        const double t = double(i) / kSampleRate;
        // sin x * (1 + h * cos x) equals sin x + h/2 * sin 2x, so this adds the octave above at
        // half of harmonic: 0.25 for the bass, 0.08 for the others.
        const double oscLow = std::sin(low * t) * (1 + harmonic * std::cos(low * t));
        const double oscHigh = std::sin(high * t) * (1 + harmonic * std::cos(high * t));
        // Rises over the first 1.6 s and falls over the last 2.2 s, reaching zero at both ends so
        // the pad does not click. The fall begins at 3.8 s, just before the next bar's chord
        // enters at 4 s.
        const double envelope
            = std::sin(kQuarterTurn * std::min(t / 1.6, 1.0)) * std::sin(kQuarterTurn * std::clamp((6 - t) / 2.2, 0.0, 1.0));
        const double wobble = 1 + 0.07 * std::sin(0.8168140899333463 * t + phase);
        const double a = amplitude * envelope * wobble;
        // The last bar starts at 28 s and its pads last 6 s, so their final 2 s land on the start
        // of the loop.
        const std::size_t at = (start + i) % n;
        buffers.left[at] += a * (lowLeft * oscLow + highLeft * oscHigh);
        buffers.right[at] += a * (lowRight * oscLow + highRight * oscHigh);
    }
}

struct Partial {
    double time;
    double frequency;
    double gain;
    double pan;
    double decay;
};

} // namespace

// Adds a decaying tone with two overtones that die away faster than the note when tau is long.
// Both channels must have the same length, since the left one alone sets the wrap. Callers that
// want no wrap must keep start + length within the buffer.
void addBell(Stereo& buffers, std::size_t start, std::size_t length, double frequency, double tau, double gain, double pan)
{
    const std::size_t n = buffers.left.size();
    if (n == 0)
        return;
    const double omega = kTwoPi * frequency;
    // The 1.4 makes a centred bell 0.7 * gain on each side; pan 0.4 gives 0.42 on the left and
    // 0.98 on the right.
    const double leftGain = (1 - pan) * gain * 0.5 * 1.4;
    const double rightGain = (1 + pan) * gain * 0.5 * 1.4;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = double(i) / kSampleRate;
        const double tone = std::sin(omega * t) + 0.3 * std::sin(2 * omega * t) * std::exp(-4 * t)
            + 0.12 * std::sin(2.76 * omega * t) * std::exp(-t / 0.08);
        // The 4 ms ramp at the start avoids a click.
        const double b = tone * std::exp(-t / tau) * std::min(t / 0.004, 1.0);
        const std::size_t at = (start + i) % n;
        buffers.left[at] += b * leftGain;
        buffers.right[at] += b * rightGain;
    }
}

void echo(Stereo& buffers, std::size_t delaySamples, double feedback, double mix)
{
    std::vector<double>& left = buffers.left;
    std::vector<double>& right = buffers.right;
    const std::size_t n = left.size();
    if (n == 0 || right.size() < n)
        return;
    const std::size_t delay = delaySamples % n;
    std::vector<double> wetLeft(n, 0.0);
    std::vector<double> wetRight(n, 0.0);
    const auto tap = [&](std::size_t i) {
        // Adding n before subtracting keeps the unsigned index from going below zero.
        const std::size_t j = (i + n - delay) % n;
        // Each side is fed by the other, so repeats alternate. With feedback 0.38, a 1 on the left
        // comes back as 0.38 on the right, then as 0.1444 on the left, both before mix.
        wetLeft[i] = (right[j] + wetRight[j]) * feedback;
        wetRight[i] = (left[j] + wetLeft[j]) * feedback;
    };
    // The first pass starts where the delay has been filled; the second wraps,
    // so the end's echo reaches the start and the first pass feeds more repeats.
    for (std::size_t i = delay; i < n; ++i)
        tap(i);
    for (std::size_t i = 0; i < n; ++i)
        tap(i);
    // The dry signal is changed last, because both passes read it.
    for (std::size_t i = 0; i < n; ++i) {
        left[i] += wetLeft[i] * mix;
        right[i] += wetRight[i] * mix;
    }
}

Stereo musicChannels()
{
    Stereo buffers = silence(kMusicFrames);
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        const std::size_t start = bar * kBarFrames;
        for (std::size_t tone = 0; tone < 5; ++tone)
            addPad(buffers, start, kChords[bar].frequencies[tone], static_cast<int>(tone));
        for (const Bell& bell : kBells[bar]) {
            const double pan = bell.index % 2 == 1 ? 0.4 : -0.4;
            addBell(buffers, start + samples(bell.offset), std::min(kBellFrames, kMusicFrames),
                kPentatonic[static_cast<std::size_t>(bell.index)], 0.9, 0.07, pan);
        }
    }
    echo(buffers, samples(0.45), 0.38, 0.32);
    // The small floor avoids a division by zero on silence.
    double peak = 0.0001;
    for (const double x : buffers.left)
        peak = std::max(peak, std::abs(x));
    for (const double x : buffers.right)
        peak = std::max(peak, std::abs(x));
    // One scale for both channels keeps the stereo balance. It comes after the echo, which can
    // raise the peak; the loudest sample becomes 0.72, and tanh brings it to about 0.617.
    const double scale = 0.72 / peak;
    for (double& x : buffers.left)
        x = std::tanh(x * scale);
    for (double& x : buffers.right)
        x = std::tanh(x * scale);
    return buffers;
}

Stereo effectChannels(OnboardingSoundtrack::Effect effect)
{
    using Kind = OnboardingSoundtrack::Effect::Kind;
    // Out-of-range pitches stay at the nearest end: 12 plays index 10, -3 plays index 0.
    const double step = kPentatonic[static_cast<std::size_t>(std::clamp(effect.pitch, 0, 10))];
    // A pick stays in the lower seven notes, whatever index the page passes.
    const double pick = kPentatonic[static_cast<std::size_t>(((effect.pitch % 7) + 7) % 7)];
    double duration = 0;
    std::vector<Partial> partials;
    switch (effect.kind) {
    case Kind::step:
        duration = 1.8;
        partials = { { 0, step, 0.34, 0.15, 0.55 }, { 0.012, step * 0.5, 0.12, -0.15, 0.7 } };
        break;
    case Kind::back:
        duration = 1.3;
        partials = { { 0, step, 0.2, -0.2, 0.4 } };
        break;
    case Kind::pick:
        duration = 0.9;
        partials = { { 0, pick, 0.26, 0, 0.22 } };
        break;
    case Kind::success:
        duration = 2.2;
        // Five rising notes alternate between left and right, then a quiet high one rings in the
        // middle. The pitch is not used.
        partials = { { 0, 587.33, 0.26, -0.35, 0.6 }, { 0.065, 739.99, 0.26, 0.35, 0.6 }, { 0.13, 880.0, 0.26, -0.35, 0.6 },
            { 0.195, 1174.66, 0.26, 0.35, 0.6 }, { 0.26, 1479.98, 0.26, -0.35, 0.6 }, { 0.33, 2349.32, 0.08, 0, 0.9 } };
        break;
    }
    const std::size_t n = samples(duration);
    Stereo buffers = silence(n);
    for (const Partial& partial : partials) {
        // Every partial ends at least 10 ms before the sound does.
        const std::size_t length = std::min(n, samples(std::max(0.0, duration - partial.time - 0.01)));
        addBell(buffers, samples(partial.time), length, partial.frequency, partial.decay, partial.gain, partial.pan);
    }
    for (double& x : buffers.left)
        x = std::tanh(x);
    for (double& x : buffers.right)
        x = std::tanh(x);
    return buffers;
}

namespace {
QByteArray encode(const Stereo& buffers)
{
    return PCMAudio::wav({ buffers.left, buffers.right }, kSampleRate);
}
} // namespace

QByteArray renderMusic()
{
    return encode(musicChannels());
}

QByteArray renderEffect(OnboardingSoundtrack::Effect effect)
{
    return encode(effectChannels(effect));
}

// Both functions work on local buffers and constant tables, so they can run on worker threads at
// the same time.
OnboardingSoundtrack::Renders renders()
{
    return { &renderMusic, &renderEffect };
}

} // namespace vantle::onboarding_synthesis
