/*
 * Computes each cue sample by sample, encodes it as WAV data and hands it to a shared voice pool.
 * prepare() renders the fixed cues on a worker and stores them in the process-wide State; a cue
 * asked for before that is done is rendered on the spot instead. A fall's glide depends on its
 * duration, so it goes to a worker for each call and sounds when the result returns. Workers never
 * touch State: the counter, the stored cues and the voices are reached from the calling side and
 * from continuations run in renderContext().
 */
#include "FeatureUI/Celebrations/LiquidDropCelebrationSound.h"

#include "FeatureUI/Celebrations/CelebrationNoise.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "Platform/Audio/PCMAudio.h"

#include <QFuture>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace vantle {

using namespace celebration;

namespace {

constexpr double kPi = std::numbers::pi;
// Lengths in samples at 44,100 a second: 0.32 s here, then 1.1 s for the splash and 0.22 s for the
// gulp.
constexpr std::int64_t kBloopSamples = 14112;
constexpr std::int64_t kSplashSamples = 48510;
constexpr std::int64_t kGulpSamples = 9702;

const QString kBloop = QStringLiteral("bloop");
const QString kSplash = QStringLiteral("splash");
const QString kGulp = QStringLiteral("gulp");

// A draw uniform over −1…1 with both ends included.
double closedUnit(QRandomGenerator& random)
{
    std::uint64_t k = 0;
    while (!XorshiftNoise::outcome(random.generate64(), k)) { }
    return XorshiftNoise::fromOutcome(k);
}

// Puts the same signal on both channels. The copy has to be taken before `mono` is moved away.
QByteArray twin(std::vector<double> mono)
{
    std::vector<double> copy = mono;
    return PCMAudio::wav({ std::move(mono), std::move(copy) }, kSampleRate);
}

// `running` counts jobs rather than cues: one for each prepare() and one for each fall() until its
// continuation runs. `random` is borrowed, and null means the system's generator.
struct State {
    std::map<QString, QByteArray> prepared;
    int running = 0;
    QRandomGenerator* random = nullptr;
    CelebrationVoices voices { LiquidDropCelebrationSound::kMaxVoices };
};

// Built on first use, so nothing here depends on the order in which static objects of other files
// are set up.
State& state()
{
    static State value;
    return value;
}

QRandomGenerator& source()
{
    QRandomGenerator* random = state().random;
    return random ? *random : *QRandomGenerator::global();
}

// A generator for a worker, seeded from the source on the main thread: an
// injected generator is not safe to share across threads.
QRandomGenerator workerGenerator()
{
    std::array<quint32, 4> seed {};
    source().fillRange(seed.data(), qsizetype(seed.size()));
    return QRandomGenerator(seed.data(), qsizetype(seed.size()));
}

void play(const QByteArray& wav, double volume)
{
    state().voices.play(wav, std::clamp(volume, 0.0, 1.0));
}

// Plays the stored cue, or renders it on the calling thread when prepare() has not delivered yet.
// Such a rendering is not stored, so the next early call renders again. The negated test turns
// away a NaN volume along with zero and below.
void playFixed(const QString& key, double volume, const std::function<QByteArray()>& render)
{
    if (!(volume > 0))
        return;
    const auto found = state().prepared.find(key);
    play(found != state().prepared.end() ? found->second : render(), volume);
}

} // namespace

QByteArray LiquidDropCelebrationSound::renderBloop()
{
    std::vector<double> out(kBloopSamples);
    for (std::int64_t n = 0; n < kBloopSamples; ++n) {
        const double t = double(n) / kSampleRate;
        // A linear attack of 4 ms avoids a click at the start, then the level decays.
        const double e = std::min(t / 0.004, 1.0) * std::exp(-t / 0.18);
        // The bracket multiplies t directly instead of being summed into a phase, so the pitch
        // heard is the derivative of the product: it starts at 430 Hz and has already reached 90
        // Hz at 0.08 s. Summing a phase here would give a slower drop.
        const double b = std::sin(2 * kPi * (90 + 340 * std::exp(-t / 0.08)) * t);
        const double c = 0.22 * std::exp(-t / 0.06) * std::sin(2 * kPi * (160 + 620 * std::exp(-t / 0.05)) * t);
        // The two partials reach at most 1.22 together, so the output stays within 0.61 and needs
        // no limiter.
        out[n] = 0.5 * e * (b + c);
    }
    return twin(std::move(out));
}

QByteArray LiquidDropCelebrationSound::renderSplash(QRandomGenerator& random)
{
    std::vector<double> left(kSplashSamples, 0.0);
    std::vector<double> right(kSplashSamples, 0.0);
    const double frequencies[] = { 329.63, 440.0, 587.33 };
    for (int i = 0; i < 3; ++i) {
        const double p = i - 1;
        // The chord is spread by turning one side down: p is -1, 0 and 1, so the lowest tone plays
        // at 0.6 on the right, the middle one is equal and the highest is at 0.6 on the left.
        const double gL = 1 - 0.4 * std::max(p, 0.0);
        const double gR = 1 + 0.4 * std::min(p, 0.0);
        const double omega = 2 * kPi * frequencies[i];
        for (std::int64_t n = 0; n < kSplashSamples; ++n) {
            const double t = double(n) / kSampleRate;
            const double e = std::min(t / 0.008, 1.0) * std::exp(-t / 0.55);
            // The octave above starts at a quarter of the tone's strength and fades sooner, so the
            // chord is brightest at the strike.
            const double v = 0.15 * e * (std::sin(omega * t) + 0.25 * std::exp(-t / 0.2) * std::sin(2 * omega * t));
            left[n] += gL * v;
            right[n] += gR * v;
        }
    }
    const std::int64_t noiseSamples = startIndex(0.35); // 15434: the product lies just below 15,435
    double a = 0;
    for (std::int64_t n = 0; n < noiseSamples; ++n) {
        const double t = double(n) / kSampleRate;
        // A one-pole low-pass softens the noise. The weights add up to 1, so `a` stays within -1
        // to 1. Both channels get the same value, which puts the burst in the middle.
        a = 0.72 * a + 0.28 * closedUnit(random);
        const double v = 0.2 * std::exp(-t / 0.08) * a;
        left[n] += v;
        right[n] += v;
    }
    // tanh rounds off the peaks where chord and noise add up and keeps each sample inside -1 to 1;
    // 0.7 becomes about 0.604.
    for (double& x : left)
        x = std::tanh(x);
    for (double& x : right)
        x = std::tanh(x);
    return PCMAudio::wav({ std::move(left), std::move(right) }, kSampleRate);
}

QByteArray LiquidDropCelebrationSound::renderGulp()
{
    std::vector<double> out(kGulpSamples);
    for (std::int64_t n = 0; n < kGulpSamples; ++n) {
        const double t = double(n) / kSampleRate;
        const double e = std::min(t / 0.005, 1.0) * std::exp(-t / 0.1);
        // f slides from 260 to 120 over the first 0.15 s and then holds; at 0.075 s it is 190.
        const double f = 260 - 140 * std::min(t / 0.15, 1.0);
        out[n] = 0.3 * e * std::sin(2 * kPi * f * t);
    }
    return twin(std::move(out));
}

QByteArray LiquidDropCelebrationSound::renderFallGlide(double duration)
{
    // Half a second gives 22,050 samples. At least one is made, even for a duration shorter than a
    // sample.
    const std::int64_t count = std::max<std::int64_t>(std::int64_t(std::floor(kSampleRate * duration)), 1);
    std::vector<double> out(static_cast<std::size_t>(count));
    double phase = 0;
    for (std::int64_t n = 0; n < count; ++n) {
        const double q = (double(n) / kSampleRate) / duration;
        const double f = 261.63 + 397.62 * q * q;
        // The phase is summed step by step, so the wave stays continuous while its pitch climbs
        // from 261.63 Hz towards 659.25 Hz. The climb is quadratic: halfway through it has reached
        // only about 361 Hz.
        phase += 2 * kPi * f / kSampleRate;
        // Half a sine over the whole glide, so it starts silent and has faded out again by the
        // end.
        const double swell = q >= 0 ? std::sin(kPi * std::min(q, 1.0)) : 0.0;
        out[n] = 0.15 * std::sin(phase) * swell;
    }
    return twin(std::move(out));
}

void LiquidDropCelebrationSound::prepare()
{
    // Counted before the job starts and taken off in the continuation, so rendersRunning() covers
    // the whole wait.
    ++state().running;
    // The worker owns its generator, seeded here at the call. The lambda is mutable because
    // drawing noise advances that generator.
    QtConcurrent::run([random = workerGenerator()]() mutable {
        return std::array<QByteArray, 3> { renderBloop(), renderSplash(random), renderGulp() };
    }).then(CelebrationVoices::renderContext(), [](const std::array<QByteArray, 3>& cues) {
        State& s = state();
        --s.running;
        // Whichever rendering finishes last is kept, all three in one step.
        s.prepared[kBloop] = cues[0];
        s.prepared[kSplash] = cues[1];
        s.prepared[kGulp] = cues[2];
    });
}

void LiquidDropCelebrationSound::pinchOff(double volume)
{
    playFixed(kBloop, volume, renderBloop);
}

void LiquidDropCelebrationSound::splash(double volume)
{
    // The fallback runs on the calling thread, so it may draw from the source itself without a
    // worker generator.
    playFixed(kSplash, volume, [] { return renderSplash(source()); });
}

void LiquidDropCelebrationSound::gulp(double volume)
{
    playFixed(kGulp, volume, renderGulp);
}

void LiquidDropCelebrationSound::fall(double duration, double volume)
{
    if (!(volume > 0) || !(duration > 0))
        return;
    // Beyond this the sample count would not fit; the view's fall is well under a second.
    if (!(kSampleRate * duration < double(std::numeric_limits<std::int32_t>::max())))
        return;
    ++state().running;
    QtConcurrent::run([duration] {
        // The volume travels with the continuation, so a later change of setting does not affect a
        // glide already asked for.
        return renderFallGlide(duration);
    }).then(CelebrationVoices::renderContext(), [volume](const QByteArray& wav) {
        --state().running;
        play(wav, volume);
    });
}

// The generator is not owned and must stay alive while it is set. It also supplies the seed of
// each prepare(); null goes back to the system's.
void LiquidDropCelebrationSound::setRandomSource(QRandomGenerator* random)
{
    state().random = random;
}

const std::map<QString, QByteArray>& LiquidDropCelebrationSound::prepared()
{
    return state().prepared;
}

int LiquidDropCelebrationSound::rendersRunning()
{
    return state().running;
}

CelebrationVoices& LiquidDropCelebrationSound::voices()
{
    return state().voices;
}

// `running` is left alone: a job still under way takes its own count off when it returns, and
// zeroing it here would send it below 0.
void LiquidDropCelebrationSound::resetForTesting()
{
    State& s = state();
    s.voices.stopAll();
    s.prepared.clear();
    s.random = nullptr;
}

} // namespace vantle
