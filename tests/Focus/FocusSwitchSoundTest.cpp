/*
 * Renders the switch sound to plain samples and measures them, then plays it through a sound
 * engine with a fake output. The render tests find pitch by comparing the power at two notes in a
 * short window, and loudness by the peak. The play tests wait for the started signal, whose first
 * argument is the voice's identifier, before they pull samples or ask the engine what is playing.
 */
#include "FeatureUI/Focus/FocusSwitchSound.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundEngine.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace vantle;
using Direction = FocusSwitchSound::Direction;

namespace {

constexpr int kRate = FocusSwitchSound::kSampleRate;

// The power of `frequency` in samples [from, from + length).
double goertzel(const std::vector<double>& samples, std::size_t from, std::size_t length, double frequency)
{
    // Goertzel's recurrence gives the power at one frequency from two state values, without a full
    // transform. The result isn't scaled by the length, so compare only windows of the same
    // length.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / kRate);
    double previous = 0;
    double before = 0;
    for (std::size_t i = from; i < from + length && i < samples.size(); ++i) {
        const double current = samples[i] + coefficient * previous - before;
        before = previous;
        previous = current;
    }
    return previous * previous + before * before - coefficient * previous * before;
}

double peak(const std::vector<double>& samples, std::size_t from, std::size_t length)
{
    double result = 0;
    for (std::size_t i = from; i < from + length && i < samples.size(); ++i)
        result = std::max(result, std::abs(samples[i]));
    return result;
}

// Which of the scale's ends dominates a window.
bool dominatedBy(const std::vector<double>& samples, std::size_t from, double frequency, double other, double ratio = 20)
{
    // 50 ms, or 2205 samples at 44,100 Hz. The notes 220, 440 and 880 Hz make 11, 22 and 44 whole
    // cycles in it, so a steady tone at one adds almost nothing to the power at the others.
    const std::size_t window = kRate / 20;
    return goertzel(samples, from, window, frequency) > ratio * goertzel(samples, from, window, other);
}

} // namespace

TEST(FocusSwitchSoundRender, OnePluckLengthLeadInAndPitch)
{
    const std::vector<double> up = FocusSwitchSound::renderSamples({ 0.2 }, Direction::Up, 1.0);
    // 0.2 s of lead-in plus a pluck of 1.1 s makes 1.3 s.
    EXPECT_EQ(up.size(), static_cast<std::size_t>(kRate * 1.3));
    EXPECT_EQ(peak(up, 0, static_cast<std::size_t>(0.2 * kRate)), 0.0);
    const auto start = static_cast<std::size_t>(0.2 * kRate);
    EXPECT_TRUE(dominatedBy(up, start, 220, 880));
    const std::vector<double> down = FocusSwitchSound::renderSamples({ 0.2 }, Direction::Down, 1.0);
    EXPECT_TRUE(dominatedBy(down, start, 880, 220));

    // The bytes are that one channel as 16-bit WAV at 44,100 Hz.
    const QByteArray wav = FocusSwitchSound::render({ 0.2 }, Direction::Up, 1.0);
    const auto decoded = PCMAudio::decode(wav);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_EQ(decoded->sampleRate, 44100u);
    EXPECT_EQ(decoded->samples.size(), up.size());
}

TEST(FocusSwitchSoundRender, OrderRunsThroughTheScaleByRank)
{
    // Going up, the three delays sound 220, 440 and 880 Hz in turn; going down, the two ends swap.
    const std::vector<double> delays { 0.0, 0.5, 1.0 };
    const std::vector<double> up = FocusSwitchSound::renderSamples(delays, Direction::Up, 1.0);
    EXPECT_TRUE(dominatedBy(up, 0, 220, 880));
    EXPECT_TRUE(dominatedBy(up, static_cast<std::size_t>(1.0 * kRate), 880, 220));
    // The middle pluck is the scale's middle note (440 Hz); the first one has faded by then.
    EXPECT_TRUE(dominatedBy(up, static_cast<std::size_t>(0.5 * kRate), 440, 220, 4));
    const std::vector<double> down = FocusSwitchSound::renderSamples(delays, Direction::Down, 1.0);
    EXPECT_TRUE(dominatedBy(down, 0, 880, 220));
    EXPECT_TRUE(dominatedBy(down, static_cast<std::size_t>(1.0 * kRate), 220, 880));
}

TEST(FocusSwitchSoundRender, CrowdedPlucksAreSofterAndNeverLeaveUnitRange)
{
    // The last of twelve plucks starts at 11 × 0.08 = 0.88 s and rings for 1.1 s, which gives the
    // 1.98 s in the ratio below.
    std::vector<double> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back(i * 0.08);
    const auto single = FocusSwitchSound::renderSamples({ 0.0 }, Direction::Down, 1.0);
    const auto cascade = FocusSwitchSound::renderSamples(twelve, Direction::Down, 1.0);
    // Before the second pluck only the first sounds: the gain ratio is √(12 × 1.1 / 1.98).
    const std::size_t firstWindow = static_cast<std::size_t>(0.07 * kRate);
    // atanh undoes the soft limit on the output, so the quotient compares the gains themselves.
    // The expected value is 1 / √6.67, about 0.387.
    const double ratio = std::atanh(peak(cascade, 0, firstWindow)) / std::atanh(peak(single, 0, firstWindow));
    EXPECT_NEAR(ratio, 1 / std::sqrt(12 * 1.1 / 1.98), 0.005);

    // 64 plucks at one instant with a volume of 40 push far into the limit: the peak must come
    // near 1 without passing it.
    std::vector<double> pileUp(64, 0.01);
    const auto loud = FocusSwitchSound::renderSamples(pileUp, Direction::Up, 40.0);
    EXPECT_LE(peak(loud, 0, loud.size()), 1.0);
    EXPECT_GT(peak(loud, 0, loud.size()), 0.9);
}

TEST(FocusSwitchSoundPlay, OrderDoesNotMatterAndBadInputPlaysNothing)
{
    auto fake = std::make_unique<FakeAudioOutput>();
    // The engine takes ownership of the fake, so this plain pointer is kept for pulling samples;
    // it is valid while the engine lives.
    FakeAudioOutput* output = fake.get();
    SoundEngine engine(std::move(fake));
    FocusSwitchSound sound(engine);
    QSignalSpy started(&sound, &FocusSwitchSound::started);

    sound.play({ 0.3, 0.0, 0.1 }, Direction::Up, 0.5);
    ASSERT_TRUE(started.wait(5000));
    const auto shuffled = output->pull(kRate);
    // Without this stop the first sound could still be mixed into the second pull, and the two
    // buffers would differ.
    engine.stop(sound.voices().back());
    sound.play({ 0.0, 0.1, 0.3 }, Direction::Up, 0.5);
    ASSERT_TRUE(started.wait(5000));
    EXPECT_EQ(output->pull(kRate), shuffled);

    const int before = static_cast<int>(started.count());
    sound.play({ 0.1 }, Direction::Up, 0.0);
    sound.play({ 0.1 }, Direction::Up, std::nan(""));
    sound.play({}, Direction::Up, 1.0);
    sound.play({ 0.1, std::numeric_limits<double>::infinity() }, Direction::Up, 1.0);
    sound.play({ 0.1 }, Direction::Up, std::numeric_limits<double>::infinity());
    // None of the five calls may start a sound, not even the one with a good delay beside the
    // infinite one. A start is reported later through the event loop, so the test has to wait to
    // see that nothing arrives.
    EXPECT_FALSE(started.wait(300));
    EXPECT_EQ(started.count(), before);
}

TEST(FocusSwitchSoundPlay, AThirdSoundEndsTheOldest)
{
    SoundEngine engine(std::make_unique<FakeAudioOutput>());
    FocusSwitchSound sound(engine);
    QSignalSpy started(&sound, &FocusSwitchSound::started);
    for (int i = 0; i < 3; ++i) {
        sound.play({ 0.0 }, Direction::Down, 0.5);
        ASSERT_TRUE(started.wait(5000));
    }
    const quint64 first = started.at(0).at(0).value<quint64>();
    const quint64 second = started.at(1).at(0).value<quint64>();
    const quint64 third = started.at(2).at(0).value<quint64>();
    EXPECT_FALSE(engine.isPlaying(first));
    EXPECT_TRUE(engine.isPlaying(second));
    EXPECT_TRUE(engine.isPlaying(third));
    EXPECT_EQ(sound.voices(), (QList<quint64> { second, third }));
}
