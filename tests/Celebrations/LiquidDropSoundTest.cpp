/*
 * Renders the liquid drop's sounds and plays them through a fake audio output, checking the WAV
 * data, the cache that prepare() fills and the pool of voices. The render tests call static
 * functions and need no engine. The playing tests use a fixture that lends its engine and random
 * source to the static sound class, and where a sound is rendered in the background they wait for
 * rendersRunning() to reach 0 before they look at the result.
 */
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "FeatureUI/Celebrations/LiquidDropCelebrationSound.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundEngine.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct LiquidEngine : ::testing::Test {
    std::unique_ptr<SoundEngine> engine;
    QRandomGenerator random { 4242u };

    void SetUp() override
    {
        engine = std::make_unique<SoundEngine>(std::make_unique<FakeAudioOutput>());
        CelebrationVoices::setEngine(engine.get());
        LiquidDropCelebrationSound::resetForTesting();
        LiquidDropCelebrationSound::setRandomSource(&random);
    }
    // No render may still be running when the state is reset and the engine goes away, so the wait
    // comes first.
    void TearDown() override
    {
        waitForRenders();
        LiquidDropCelebrationSound::resetForTesting();
        CelebrationVoices::setEngine(nullptr);
    }
    static void waitForRenders() { QTRY_COMPARE_WITH_TIMEOUT(LiquidDropCelebrationSound::rendersRunning(), 0, 10000); }
    [[nodiscard]] std::size_t pooled() const { return LiquidDropCelebrationSound::voices().voices().size(); }
};

// A failed decode is recorded as a test failure and gives empty audio instead of reading an empty
// optional.
PCMAudio::Decoded decoded(const QByteArray& wav)
{
    std::optional<PCMAudio::Decoded> d = PCMAudio::decode(wav);
    EXPECT_TRUE(d);
    return d.value_or(PCMAudio::Decoded {});
}

} // namespace

TEST(LiquidDropSoundRender, FixedCuesSizesAndChannels)
{
    QRandomGenerator random(7u);
    struct Case {
        const char* name;
        QByteArray wav;
        qsizetype bytes;
        bool twinChannels;
    };
    // Sizes are a 44 byte header plus 4 bytes per stereo frame at 44100 Hz. For the bloop, (56492
    // − 44) / 4 = 14112 frames, which is 0.32 s; the splash has 48510 frames, 1.1 s.
    const std::vector<Case> cases {
        { "bloop", LiquidDropCelebrationSound::renderBloop(), 56492, true },
        { "splash", LiquidDropCelebrationSound::renderSplash(random), 194084, false },
        { "gulp", LiquidDropCelebrationSound::renderGulp(), 38852, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wav.size(), c.bytes);
        const PCMAudio::Decoded d = decoded(c.wav);
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.sampleRate, 44100u);
        bool differs = false;
        int peak = 0;
        // Samples alternate left and right, so a step of two visits one frame; the peak is taken
        // from the left channel only.
        for (std::size_t i = 0; i + 1 < d.samples.size(); i += 2) {
            differs = differs || d.samples[i] != d.samples[i + 1];
            peak = std::max(peak, std::abs(int(d.samples[i])));
        }
        EXPECT_EQ(differs, !c.twinChannels);
        EXPECT_GT(peak, 1000) << "audible";
    }
    EXPECT_EQ(LiquidDropCelebrationSound::renderBloop(), cases[0].wav);
    EXPECT_EQ(LiquidDropCelebrationSound::renderGulp(), cases[2].wav);

    // Only the noise burst differs between renderings: its first 0.35 s.
    const PCMAudio::Decoded first = decoded(cases[1].wav);
    // The same generator has moved on since the first splash, so this one gets other noise.
    const PCMAudio::Decoded second = decoded(LiquidDropCelebrationSound::renderSplash(random));
    // Takes frame numbers and doubles them into sample positions, so frame 15434 begins at sample
    // 30868; the frame at to is left out.
    const auto frames = [](const PCMAudio::Decoded& d, std::size_t from, std::size_t to) {
        return std::vector<qint16>(d.samples.begin() + qsizetype(2 * from), d.samples.begin() + qsizetype(2 * to));
    };
    EXPECT_NE(frames(first, 0, 15434), frames(second, 0, 15434));
    EXPECT_EQ(frames(first, 15434, 48510), frames(second, 15434, 48510));
    // A seeded source renders the same noise.
    QRandomGenerator a(99u), b(99u);
    // Two generators with one seed are needed: a shared one would have advanced by the second
    // call.
    EXPECT_EQ(LiquidDropCelebrationSound::renderSplash(a), LiquidDropCelebrationSound::renderSplash(b));
}

TEST(LiquidDropSoundRender, FallGlideLengthsAndSwell)
{
    struct Case {
        double duration;
        std::size_t samples;
    };
    // 0.5 s × 44100 = 22050 frames. 0.00001 s comes to 0.44 of a frame, yet one frame must still
    // be made.
    for (const Case c : { Case { 0.5, 22050 }, Case { 0.55, 24255 }, Case { 0.00001, 1 } }) {
        SCOPED_TRACE(c.duration);
        const PCMAudio::Decoded d = decoded(LiquidDropCelebrationSound::renderFallGlide(c.duration));
        ASSERT_EQ(d.channels, 2);
        ASSERT_EQ(d.samples.size(), 2 * c.samples);
        EXPECT_EQ(d.samples.front(), 0) << "the swell starts at zero";
        EXPECT_EQ(d.samples[0], d.samples[1]);
    }
    const PCMAudio::Decoded d = decoded(LiquidDropCelebrationSound::renderFallGlide(0.5));
    EXPECT_LT(std::abs(int(d.samples.back())), 40) << "and ends near zero";
    int peak = 0;
    for (const qint16 s : d.samples)
        peak = std::max(peak, std::abs(int(s)));
    // 0.15 of full scale is 4915, so the peak may lie between about 4855 and 4975.
    EXPECT_NEAR(peak, 0.15 * 32767, 60);
}

TEST_F(LiquidEngine, NoVolumePlaysAndRendersNothing)
{
    // NaN is tried as well because it compares false with 0, so a check for volume <= 0 alone
    // would let it through. fall() takes the duration first and the volume second.
    LiquidDropCelebrationSound::pinchOff(0);
    LiquidDropCelebrationSound::splash(-1);
    LiquidDropCelebrationSound::gulp(std::nan(""));
    LiquidDropCelebrationSound::fall(0, 1);
    LiquidDropCelebrationSound::fall(0.5, 0);
    LiquidDropCelebrationSound::fall(std::nan(""), 1);
    EXPECT_EQ(LiquidDropCelebrationSound::rendersRunning(), 0);
    EXPECT_EQ(engine->voiceCount(), 0u);
    EXPECT_EQ(pooled(), 0u);

    LiquidDropCelebrationSound::fall(0.00001, 1);
    waitForRenders();
    EXPECT_EQ(pooled(), 1u) << "a one-sample glide still plays";
}

TEST_F(LiquidEngine, PrepareKeepsTheThreeCuesAndPlayingBeforeItKeepsNothing)
{
    // Without a cache the cue is rendered inside the call, so its voice is there without waiting,
    // and the result is not kept.
    LiquidDropCelebrationSound::pinchOff(1);
    EXPECT_EQ(pooled(), 1u) << "rendered on the spot";
    EXPECT_TRUE(LiquidDropCelebrationSound::prepared().empty());

    LiquidDropCelebrationSound::prepare();
    LiquidDropCelebrationSound::prepare();
    waitForRenders();
    std::vector<QString> keys;
    for (const auto& [key, wav] : LiquidDropCelebrationSound::prepared())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<QString> { QStringLiteral("bloop"), QStringLiteral("gulp"), QStringLiteral("splash") }));
    EXPECT_EQ(LiquidDropCelebrationSound::prepared().at(QStringLiteral("splash")).size(), 194084);

    // A cached splash plays those very bytes, so no further noise is drawn.
    const QRandomGenerator before = random;
    LiquidDropCelebrationSound::splash(2);
    EXPECT_EQ(random, before);
    EXPECT_EQ(pooled(), 2u);
}

TEST_F(LiquidEngine, AFourthCueStopsTheOldest)
{
    LiquidDropCelebrationSound::prepare();
    waitForRenders();
    LiquidDropCelebrationSound::pinchOff(1);
    const quint64 first = LiquidDropCelebrationSound::voices().voices().front();
    LiquidDropCelebrationSound::splash(1);
    LiquidDropCelebrationSound::gulp(1);
    // Shows that three voices fit side by side, so the fourth is what stops the first.
    ASSERT_TRUE(engine->isPlaying(first));
    LiquidDropCelebrationSound::fall(0.5, 0.4);
    waitForRenders();
    EXPECT_EQ(pooled(), 3u);
    EXPECT_FALSE(engine->isPlaying(first));
}
