/*
 * Synthesizes a run of decaying plucks, one per delay, and plays them as a single WAV. play checks
 * and sorts the delays and hands them to a pool thread, where render mixes the samples and wraps
 * them as bytes. A future watcher brings the result back to startRendered, which passes it to the
 * sound engine and keeps the voice. The render functions are static and work from their arguments
 * alone, so the pool thread touches no member.
 */
#include "FeatureUI/Focus/FocusSwitchSound.h"

#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundEngine.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantle {

namespace {

// The A major pentatonic scale from A3 to A5.
constexpr std::array<double, 11> kScale { 220, 246.94, 277.18, 329.63, 369.99, 440, 493.88, 554.37, 659.25, 739.99, 880 };
constexpr double kPluckSeconds = 1.1;
constexpr std::ptrdiff_t kMaxPluckSamples = 48510;
constexpr double kBaseGain = 0.22;
constexpr double kAttack = 0.006;
constexpr double kTwoPi = 6.283185307179586;

} // namespace

FocusSwitchSound::FocusSwitchSound(SoundEngine& engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{ }

std::vector<double> FocusSwitchSound::renderSamples(const std::vector<double>& delays, Direction direction, double volume)
{
    // The last delay is taken as the longest, hence the ascending order, and the buffer runs one
    // pluck beyond it: delays ending at 0.88 s give 1.98 s.
    const double duration = (delays.empty() ? 0.0 : delays.back()) + kPluckSeconds;
    const auto frames = static_cast<std::ptrdiff_t>(kSampleRate * duration);
    std::vector<double> samples(static_cast<std::size_t>(std::max<std::ptrdiff_t>(frames, 0)), 0.0);
    const auto n = static_cast<double>(delays.size());
    if (!delays.empty()) {
        // Tames the sum of overlapping plucks: twelve over 1.98 s give sqrt(12 * 1.1 / 1.98),
        // about 2.58, and each pluck's gain is divided by that. The floor of 1 below keeps a
        // sparse run from being boosted.
        const double density = std::sqrt(n * kPluckSeconds / std::max(kPluckSeconds, duration));
        const double gain = volume * kBaseGain / std::max(density, 1.0);
        // At least 1, so a single pluck does not divide zero by zero; it takes the lowest note
        // going up and the highest going down.
        const double steps = std::max(n - 1, 1.0);
        for (std::size_t i = 0; i < delays.size(); ++i) {
            const auto start = static_cast<std::ptrdiff_t>(delays[i] * kSampleRate);
            std::ptrdiff_t length = frames - start;
            if (length > kMaxPluckSamples - 1)
                length = kMaxPluckSamples;
            if (length <= 0)
                continue;
            const double step = double(i) / steps;
            const double position = direction == Direction::Down ? 1.0 - step : step;
            // Spreads any number of plucks over the eleven notes. With twelve, the positions 5/11
            // and 6/11 become 4.55 and 5.45, so both play note 5, 440 Hz.
            const auto k = static_cast<std::size_t>(std::lround(position * 10));
            const double omega = kTwoPi * kScale[std::min<std::size_t>(k, kScale.size() - 1)];
            double* out = samples.data() + start;
            for (std::ptrdiff_t j = 0; j < length; ++j) {
                const double t = double(j) / kSampleRate;
                const double tone = std::sin(omega * t) + 0.28 * std::sin(2 * omega * t) * std::exp(-t / 0.12)
                    + 0.08 * std::sin(3 * omega * t) * std::exp(-t / 0.06);
                // The ramp from zero over the first 6 ms avoids a click at the start of the pluck.
                const double envelope = std::exp(-t / 0.32) * std::min(t / kAttack, 1.0);
                out[j] += envelope * gain * tone;
            }
        }
    }
    // Overlapping plucks can add up past full scale; tanh bends the sum smoothly into -1 to 1.
    for (double& sample : samples)
        sample = std::tanh(sample);
    return samples;
}

QByteArray FocusSwitchSound::render(const std::vector<double>& delays, Direction direction, double volume)
{
    return PCMAudio::wav({ renderSamples(delays, direction, volume) }, kSampleRate);
}

void FocusSwitchSound::play(const QList<double>& delays, Direction direction, double volume)
{
    if (!(volume > 0) || !std::isfinite(volume) || delays.isEmpty())
        return;
    std::vector<double> sorted;
    sorted.reserve(static_cast<std::size_t>(delays.size()));
    for (const double delay : delays) {
        if (!std::isfinite(delay))
            return;
        sorted.push_back(std::max(delay, 0.0));
    }
    std::sort(sorted.begin(), sorted.end());

    auto* watcher = new QFutureWatcher<QByteArray>(this);
    // Connected before setFuture, so that even a render that ends at once is noticed.
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher] {
        watcher->deleteLater();
        startRendered(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([sorted = std::move(sorted), direction, volume] { return render(sorted, direction, volume); }));
}

void FocusSwitchSound::preview(double volume)
{
    QList<double> delays;
    for (int i = 0; i < 12; ++i)
        delays << i * 0.08;
    play(delays, Direction::Down, volume);
    // The first sound lasts 1.98 s, so the second is requested while it still rings.
    QTimer::singleShot(1300, this, [this, delays, volume] {
        QList<double> slower;
        for (const double delay : delays)
            slower << delay * 1.4;
        play(slower, Direction::Up, volume);
    });
}

void FocusSwitchSound::startRendered(const QByteArray& wav)
{
    // The gain is in the samples already.
    const quint64 voice = m_engine.play(wav, 1.0);
    // Voice 0 is not held and ends no older sound, but it is still reported below.
    if (voice != 0) {
        if (m_voices.size() > 1)
            m_engine.stop(m_voices.takeFirst());
        m_voices << voice;
    }
    emit started(voice);
}

} // namespace vantle

#include "moc_FocusSwitchSound.cpp"
