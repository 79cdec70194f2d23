/*
 * Synthesizes the cues as WAV bytes, caches them and hands them to the sound engine. The cache,
 * the voices and the engine live in one unlocked State: workers only compute bytes, and
 * continuations bound to context() store them on its thread. play() checks the preference and
 * preview() skips it, and both then go through playIgnoringPreference(), which either starts
 * cached bytes or renders first. An engine must be set before start() has anything to play on.
 */
#include "FeatureUI/Design/DragPianoSound.h"

#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundEngine.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <cmath>
#include <deque>
#include <map>

namespace vantle {

namespace {

constexpr double kRate = 44100;

struct State {
    std::map<DragPianoSound::Cue, QByteArray> rendered;
    std::deque<quint64> voices; // oldest first
    QPointer<SoundEngine> engine;
    bool preparing = false;
    // The continuations of the renders run against it; it goes with the
    // application, so a render finishing at quit is dropped.
    QPointer<QObject> context;
};

State& state()
{
    static State value;
    return value;
}

QObject* context()
{
    State& s = state();
    // The application owns the object and deletes it; the weak pointer then reads null, as it does
    // after resetForTesting(), and the next call makes a new one.
    if (!s.context)
        s.context = new QObject(QCoreApplication::instance());
    return s.context;
}

QByteArray render(DragPianoSound::Cue cue)
{
    const DragPianoSound::Note n = DragPianoSound::note(cue);
    return DragPianoSound::piano(n.frequency, n.length, n.gain);
}

void start(const QByteArray& wav, double volume)
{
    State& s = state();
    if (!s.engine)
        return;
    const quint64 voice = s.engine->play(wav, std::min(volume, 1.0));
    // Zero stands for no voice, so it is never held.
    if (voice == 0)
        return;
    // Finished voices go first, so that a sounding one is stopped only when six are really still
    // playing. The new voice is already running by then, and the oldest makes room for it.
    std::erase_if(s.voices, [&](quint64 held) { return !s.engine->isPlaying(held); });
    if (s.voices.size() >= DragPianoSound::kMaxVoices) {
        s.engine->stop(s.voices.front());
        s.voices.pop_front();
    }
    s.voices.push_back(voice);
}

void playIgnoringPreference(DragPianoSound::Cue cue, double volume)
{
    // Written as a negation so that NaN is turned away too.
    if (!(volume > 0))
        return;
    State& s = state();
    if (const auto found = s.rendered.find(cue); found != s.rendered.end()) {
        start(found->second, volume);
        return;
    }
    // Rendered alone and played once ready; a second miss renders again.
    QtConcurrent::run([cue] { return render(cue); }).then(context(), [cue, volume](const QByteArray& wav) {
        state().rendered[cue] = wav;
        start(wav, volume);
    });
}

} // namespace

DragPianoSound::Note DragPianoSound::note(Cue cue)
{
    switch (cue) {
    case Cue::pickUp:
        return { 659.26, 1.0, 0.3 };
    case Cue::moveDay:
        return { 783.99, 0.6, 0.2 };
    case Cue::drop:
        return { 523.25, 1.3, 0.34 };
    }
    return {};
}

QByteArray DragPianoSound::piano(double frequency, double length, double gain, std::optional<std::uint32_t> seed)
{
    const auto n = static_cast<std::size_t>(std::max(0.0, length * kRate));
    std::vector<double> s(n, 0.0);

    // Ten partials of a stiff string, each struck on two strings a hair apart.
    for (int k = 1; k <= 10; ++k) {
        // The root stretches the upper partials as stiffness does: the tenth lies about 2% above
        // ten times the fundamental.
        const double partial = frequency * k * std::sqrt(1 + 0.0004 * k * k);
        // Partials at or above half the sample rate would fold back as false tones. They rise with
        // k, so the rest can be skipped as well.
        if (partial >= kRate / 2)
            break;
        const double amplitude = std::abs(std::sin(0.12 * M_PI * k)) / std::pow(k, 1.1);
        const double fast = 0.18 / k;
        // Higher partials die away sooner: the time constants are 0.18 and 1.1 s for the first,
        // 0.06 and 0.55 s for the third.
        const double slow = 1.1 / (1 + 0.5 * (k - 1));
        const double omega = 2 * M_PI * partial / kRate;
        // The slight detuning makes the pair beat slowly: at 659.26 Hz the strings differ by about
        // 0.4 Hz, one beat in 2.5 s.
        const double omegaSharp = 2 * M_PI * partial * 1.0006 / kRate;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            const double envelope = amplitude * (0.65 * std::exp(-t / fast) + 0.35 * std::exp(-t / slow));
            s[i] += envelope * std::sin(double(i) * omega) + envelope * std::sin(double(i) * omegaSharp);
        }
    }

    // The hammer's thump: low-passed noise over the first 12 ms.
    QRandomGenerator seeded(seed.value_or(0));
    QRandomGenerator* noise = seed ? &seeded : QRandomGenerator::system();
    const std::size_t thump = std::min<std::size_t>(n, 529);
    double y = 0;
    for (std::size_t i = 0; i < thump; ++i) {
        const double r = double(noise->generate()) / double(std::numeric_limits<quint32>::max()) * 2 - 1;
        // A one-pole low-pass: each sample moves a quarter of the way to the new noise value.
        y += 0.25 * (r - y);
        s[i] += 0.35 * y * std::exp(-(double(i) / kRate) / 0.003);
    }

    // A 2 ms fade-in and a 60 ms fade-out.
    for (std::size_t i = 0; i < n; ++i) {
        // The first sample becomes exactly 0, so the note starts without a click. In a very short
        // note both fades can act on the same sample.
        if (i <= 87)
            s[i] *= double(i) / 88;
        if (n - i <= 2645)
            s[i] *= double(n - i) / 2646;
    }

    double peak = 0;
    for (const double v : s)
        peak = std::max(peak, std::abs(v));
    // Scaling comes after the fades, so the loudest remaining sample reaches the gain before tanh
    // rounds it off: 0.3 ends near 0.291. An all-zero note has no peak to divide by and stays
    // silent.
    const double scale = peak > 0 ? gain / peak : 0;
    for (double& v : s)
        v = std::tanh(scale * v);
    return PCMAudio::wav({ std::move(s) }, kRate);
}

void DragPianoSound::setEngine(SoundEngine* engine)
{
    State& s = state();
    // Voice numbers mean something only to the engine that gave them; kept, they would be asked of
    // the new one.
    if (s.engine != engine)
        s.voices.clear();
    s.engine = engine;
}

SoundEngine* DragPianoSound::engine()
{
    return state().engine;
}

void DragPianoSound::prepare()
{
    State& s = state();
    if (s.rendered.size() >= std::size(kCues) || s.preparing)
        return;
    // Stays set until the continuation has stored the cues, so further calls start no second
    // render.
    s.preparing = true;
    QtConcurrent::run([] {
        std::map<Cue, QByteArray> all;
        for (const Cue cue : kCues)
            all.emplace(cue, render(cue));
        return all;
    }).then(context(), [](const std::map<Cue, QByteArray>& all) {
        State& now = state();
        // A cue a cache miss rendered meanwhile keeps its bytes.
        for (const auto& [cue, wav] : all)
            now.rendered.try_emplace(cue, wav);
        now.preparing = false;
    });
}

const DefaultsKey<bool>& DragPianoSound::playsSoundKey()
{
    static const DefaultsKey<bool> key { QStringLiteral("calendar.dragPlaysSound"), true };
    return key;
}

void DragPianoSound::play(Cue cue, double volume, const UserDefaults& defaults)
{
    if (!readDefault(defaults, playsSoundKey()))
        return;
    playIgnoringPreference(cue, volume);
}

void DragPianoSound::preview(double volume)
{
    struct Step {
        Cue cue;
        int offset; // ms
    };
    static constexpr std::array<Step, 4> steps { { { Cue::pickUp, 0 }, { Cue::moveDay, 350 }, { Cue::moveDay, 600 },
        { Cue::drop, 1000 } } };
    auto* clock = new QVariantAnimation(context());
    clock->setStartValue(0);
    clock->setEndValue(steps.back().offset);
    // The duration equals the end value, so the animated value is the elapsed time in
    // milliseconds.
    clock->setDuration(steps.back().offset);
    // Both connections below hold their own copy of the lambda; the shared index keeps a step from
    // playing twice.
    auto next = std::make_shared<std::size_t>(0);
    // Plays each step now due, so a late frame loses none: a jump from 340 to 620 ms plays both
    // moves at once.
    const auto reach = [volume, next](int ms) {
        while (*next < steps.size() && steps[*next].offset <= ms)
            playIgnoringPreference(steps[(*next)++].cue, volume);
    };
    QObject::connect(clock, &QVariantAnimation::valueChanged, clock, [reach](const QVariant& value) { reach(value.toInt()); });
    QObject::connect(clock, &QVariantAnimation::finished, clock, [reach, clock] {
        reach(steps.back().offset);
        clock->deleteLater();
    });
    // The pick-up sounds here at once and advances the index, so the animation's own 0 does not
    // repeat it.
    reach(0);
    clock->start();
}

std::optional<QByteArray> DragPianoSound::rendered(Cue cue)
{
    const auto& rendered = state().rendered;
    const auto found = rendered.find(cue);
    return found == rendered.end() ? std::nullopt : std::optional<QByteArray>(found->second);
}

bool DragPianoSound::isPreparing()
{
    return state().preparing;
}

std::vector<std::uint64_t> DragPianoSound::voices()
{
    const auto& held = state().voices;
    return { held.begin(), held.end() };
}

void DragPianoSound::resetForTesting()
{
    State& s = state();
    // Continuations still waiting are dropped with their context, so none fills the cache after
    // the reset; the flag they would have cleared is cleared below. The engine stays set.
    delete s.context;
    s.rendered.clear();
    s.voices.clear();
    s.preparing = false;
}

} // namespace vantle
