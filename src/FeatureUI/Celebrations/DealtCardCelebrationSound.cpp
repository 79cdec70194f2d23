/*
 * Builds each cue by adding short synthesized voices into a sample buffer, then encodes it as WAV.
 * The render functions touch no shared state, so they can run on workers; their results come back
 * through the context of CelebrationVoices, where the shared state is updated. Swish, retreat and
 * reduced cues are rendered on demand and played when ready, while the entrance has to be rendered
 * by prepare() beforehand, since playEntrance() does nothing without it.
 */
#include "FeatureUI/Celebrations/DealtCardCelebrationSound.h"

#include "FeatureUI/Celebrations/CelebrationNoise.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundEngine.h"

#include <QFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vantle {

using namespace celebration;

namespace {

using Channel = DealtCardCelebrationSound::Channel;

// One cue in the making: the add functions sum into both channels, which stay equal in length, so
// size() needs only the left one.
struct Stereo {
    Channel left;
    Channel right;
    explicit Stereo(std::size_t n)
        : left(n, 0.0)
        , right(n, 0.0)
    { }
    [[nodiscard]] std::int64_t size() const { return std::int64_t(left.size()); }
    // How many of `length` samples from `start` fit.
    [[nodiscard]] std::int64_t fit(std::int64_t start, std::int64_t length) const
    {
        // A voice that runs past the end is cut, and one that starts past it gets 0. In the
        // entrance the second hum note starts near sample 52,920 of 70,560, so 17,640 of its
        // 22,050 samples fit.
        return std::max<std::int64_t>(0, std::min(length, size() - start));
    }
};

constexpr double kPi = std::numbers::pi;

void addAirySwish(Stereo& out, double start, double duration, double gain)
{
    const std::int64_t s = startIndex(start);
    const std::int64_t n = out.fit(s, startIndex(duration));
    if (n <= 0)
        return;
    // The seed comes from the start position, so the same cue renders to the same samples each
    // time.
    XorshiftNoise noise(std::uint64_t(s + 47));
    double low = 0;
    double high = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        // The band's upper edge glides from 1,400 Hz to 2,300 Hz at the middle and back, so the
        // filter coefficients are worked out anew for each sample.
        const double f = 1400 + 900 * std::sin(kPi * double(i) / double(n));
        const double r = noise.next();
        low = low + (r - low) * onePole(0.45 * f);
        high = high + (r - high) * onePole(f);
        const double w = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(n));
        // Subtracting the duller copy of the noise from the brighter one leaves the band between
        // 0.45 f and f. The window w is 0 at the start and 1 in the middle, so the swish swells
        // and fades without a click.
        const double v = (high - low) * w * gain;
        out.left[s + i] += v;
        out.right[s + i] += v;
    }
}

// The three decaying noise bursts: snap, tick and tuck.
void addNoiseBurst(Stereo& out, double at, double gain, std::int64_t length, std::uint64_t seedOffset, double attack, double decay,
    double cutoff, double rightShare)
{
    const std::int64_t s = startIndex(at);
    const std::int64_t n = out.fit(s, length);
    XorshiftNoise noise(std::uint64_t(s) + seedOffset);
    LowPass filter(cutoff);
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // The attack counts samples but the decay is in seconds: the snap reaches full level after
        // 132 samples, about 3 ms, then falls by a factor of e every 45 ms.
        const double v = std::min(double(i) / attack, 1.0) * std::exp(-t / decay) * filter(noise.next()) * gain;
        out.left[s + i] += v;
        out.right[s + i] += rightShare * v;
    }
}

void addFlipSnap(Stereo& out, double at, double gain)
{
    // The length is three decays (5,953 samples are 0.135 s), so the burst has sunk to about 5%
    // where it stops. The tick and the tuck keep the same ratio; a longer decay needs a longer
    // length.
    addNoiseBurst(out, at, gain, 5953, 211, 132, 0.045, 2200, 0.96);
}

void addSoftTick(Stereo& out, double at, double gain)
{
    addNoiseBurst(out, at, gain, 6615, 331, 220, 0.05, 1100, 1);
}

void addTuck(Stereo& out, double at, double gain)
{
    addNoiseBurst(out, at, gain, 11907, 503, 264, 0.09, 350, 1);
}

void addLandingTap(Stereo& out, double at, double gain)
{
    const std::int64_t s = startIndex(at);
    const std::int64_t n = out.fit(s, 18522);
    XorshiftNoise noise(std::uint64_t(s + 71));
    LowPass dark(500);
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double a = std::min(double(i) / 176, 1.0);
        const double y = dark(noise.next());
        // A 95 Hz thump carries the tap, and muffled noise gives the contact; the noise dies over
        // three times faster, leaving the low tone to ring out.
        const double v = (std::sin(2 * kPi * 95 * t) * a * std::exp(-t / 0.14) + std::exp(-t / 0.042) * y * a * 0.35) * gain;
        out.left[s + i] += v;
        out.right[s + i] += v;
    }
}

void addWarmHum(Stereo& out, double at, double gain)
{
    const std::pair<double, std::int64_t> notes[] = { { 220.0, startIndex(at) }, { 277.18, startIndex(at + 0.12) } };
    for (const auto& [frequency, s] : notes) {
        const std::int64_t n = out.fit(s, 22050);
        const double omega = 2 * kPi * frequency;
        for (std::int64_t i = 0; i < n; ++i) {
            const double t = double(i) / kSampleRate;
            // The level rises over 20 ms to avoid a click. The octave above starts at 18% and has
            // an extra decay of its own, so the note mellows as it fades.
            const double v = std::exp(-t / 0.35) * std::min(t / 0.02, 1.0) * gain
                * (std::sin(omega * t) + std::exp(-t / 0.2) * 0.18 * std::sin(2 * omega * t));
            out.left[s + i] += v;
            out.right[s + i] += v;
        }
    }
}

void addSlideNoise(
    Stereo& out, std::int64_t p, std::int64_t n, std::uint64_t seed, double gain, const std::function<double(std::int64_t)>& ramp)
{
    const std::int64_t count = out.fit(p, n);
    // Long slides fade over 529 samples, about 12 ms. Below three samples n / 3 is 0, which is why
    // the fades are skipped there instead of dividing by it.
    const std::int64_t fade = std::min<std::int64_t>(n / 3, 529);
    XorshiftNoise noise(seed);
    LowPass grain(26);
    LowPass lo(700);
    LowPass hi(2600);
    for (std::int64_t i = 0; i < count; ++i) {
        const double fadeIn = n < 3 ? 1.0 : std::min(double(i) / double(fade), 1.0);
        // The fade-out is measured from n, not count, so a slide must fit the buffer whole to end
        // softly.
        const double fadeOut = n < 3 ? 1.0 : std::min(double(n - i) / double(fade), 1.0);
        const double r = noise.next();
        // Heavily smoothed noise level makes the loudness waver slowly, like a card rubbing over a
        // surface. The filters carry state, so each has to see every sample in order.
        const double e = grain(std::abs(r));
        const double l = lo(r);
        const double h = hi(r);
        const double v = (0.6 + 0.4 * e) * fadeIn * ramp(i) * (h - l) * fadeOut * gain;
        out.left[p + i] += v;
        out.right[p + i] += 0.94 * v;
    }
}

QByteArray saturated(Stereo& out)
{
    // tanh keeps summed voices within -1 to 1 and hardly alters quiet ones (0.2 becomes 0.197). It
    // must come after all voices are added, and the buffer is spent afterwards because its
    // channels are moved out.
    for (double& x : out.left)
        x = std::tanh(x);
    for (double& x : out.right)
        x = std::tanh(x);
    return PCMAudio::wav({ std::move(out.left), std::move(out.right) }, kSampleRate);
}

// Shared by all cues and used without a lock, so the render functions must stay away from it.
struct State {
    std::optional<QByteArray> entrance;
    quint64 entranceVoice = 0;
    quint64 prepareGeneration = 0;
    int running = 0;
    CelebrationVoices voices { DealtCardCelebrationSound::kMaxVoices };
};

State& state()
{
    static State value;
    return value;
}

void play(double volume, std::function<QByteArray()> render)
{
    // Written this way round, the test turns away NaN as well as zero and negative volumes.
    if (!(volume > 0))
        return;
    ++state().running;
    // The cue starts only once its render is done. The count drops in the continuation, not on the
    // worker, so it changes without a race.
    QtConcurrent::run(std::move(render)).then(CelebrationVoices::renderContext(), [](const QByteArray& wav) {
        --state().running;
        state().voices.play(wav);
    });
}

} // namespace

QByteArray DealtCardCelebrationSound::renderEntrance(double volume)
{
    const double v = volume;
    Stereo out(70560);
    const std::int64_t slide = 14994;
    // The slide grows from 35% to nearly full level as the card comes in; the retreat runs its
    // ramp the other way.
    addSlideNoise(out, 0, slide, 131, 0.2 * v, [&](std::int64_t i) { return 0.35 + 0.65 * double(i) / double(slide); });
    addAirySwish(out, 0.1, 0.82, 0.11 * v);
    addFlipSnap(out, 0.62, 0.22 * v);
    addSoftTick(out, 0.645, 0.06 * v);
    addLandingTap(out, 1.05, 0.24 * v);
    addWarmHum(out, 1.08, 0.05 * v);
    return saturated(out);
}

QByteArray DealtCardCelebrationSound::renderSwish(double volume, double duration)
{
    // Durations are held to 0.25 to 1.1 s, and NaN gets the longest. The buffer adds 0.08 s of
    // silence: a duration of 2 gives 1.18 s in all.
    const double d = std::isnan(duration) ? 1.1 : std::max(0.25, std::min(1.1, duration));
    Stereo out(std::size_t(startIndex(0.08 + d)));
    addAirySwish(out, 0, d, 0.16 * volume);
    return saturated(out);
}

QByteArray DealtCardCelebrationSound::renderRetreat(double volume)
{
    const double v = volume;
    Stereo out(33075);
    addFlipSnap(out, 0, 0.14 * v);
    const std::int64_t slide = 14994;
    addSlideNoise(out, 2646, slide, 2777, 0.15 * v, [&](std::int64_t i) { return 1 - 0.65 * double(i) / double(slide); });
    addTuck(out, 0.5, 0.16 * v);
    return saturated(out);
}

DealtCardCelebrationSound::Channel DealtCardCelebrationSound::reducedSamples(double volume)
{
    Stereo out(26460);
    addWarmHum(out, 0, 0.09 * volume);
    addLandingTap(out, 0.02, 0.14 * volume);
    // Hum and tap write the same values to both channels, so the left one is the whole cue.
    return std::move(out.left);
}

QByteArray DealtCardCelebrationSound::renderReduced(double volume)
{
    return PCMAudio::wav({ reducedSamples(volume) }, kSampleRate);
}

void DealtCardCelebrationSound::prepare(double volume)
{
    State& s = state();
    // Counted up even when the volume drops the entrance, so that a render still under way finds
    // itself outdated. Until a new render arrives, the previous entrance stays playable.
    const quint64 generation = ++s.prepareGeneration;
    if (!(volume > 0)) {
        s.entrance.reset();
        return;
    }
    ++s.running;
    QtConcurrent::run([volume] {
        return renderEntrance(volume);
    }).then(CelebrationVoices::renderContext(), [generation](const QByteArray& wav) {
        State& now = state();
        --now.running;
        // An older render finishing last must not bring back what a later call replaced or dropped.
        if (generation == now.prepareGeneration)
            now.entrance = wav;
    });
}

void DealtCardCelebrationSound::playEntrance()
{
    State& s = state();
    if (!s.entrance)
        return;
    SoundEngine* engine = CelebrationVoices::engine();
    if (!engine)
        return;
    // The kept entrance starts over, outside the pool.
    engine->stop(s.entranceVoice);
    // The voice is remembered so that the next call can stop it.
    s.entranceVoice = engine->play(*s.entrance, 1.0);
}

void DealtCardCelebrationSound::playSwish(double volume, double duration)
{
    play(volume, [volume, duration] { return renderSwish(volume, duration); });
}

void DealtCardCelebrationSound::playRetreat(double volume)
{
    play(volume, [volume] { return renderRetreat(volume); });
}

void DealtCardCelebrationSound::playReduced(double volume)
{
    play(volume, [volume] { return renderReduced(volume); });
}

const std::optional<QByteArray>& DealtCardCelebrationSound::preparedEntrance()
{
    return state().entrance;
}

int DealtCardCelebrationSound::rendersRunning()
{
    return state().running;
}

CelebrationVoices& DealtCardCelebrationSound::voices()
{
    return state().voices;
}

void DealtCardCelebrationSound::resetForTesting()
{
    State& s = state();
    s.voices.stopAll();
    s.entrance.reset();
    // Keeps a render still under way from refilling the entrance. The running count is left alone,
    // as that render will still lower it.
    ++s.prepareGeneration;
}

} // namespace vantle
