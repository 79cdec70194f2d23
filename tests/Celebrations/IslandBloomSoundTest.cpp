/*
 * Checks the island bloom cues, detach, arrival and pop, first as rendered WAV bytes and then as
 * played voices. The render tests need no engine. The others share static sound state: prepare()
 * fills a cache that is ready some time later, the play functions work with or without it, and the
 * voice pool stops its oldest entry when a fifth arrives. SetUp hands the engine over, and
 * TearDown waits for a running render before taking it back.
 */
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/IslandBloomCelebrationSound.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundEngine.h"

#include <QTest>

#include <gtest/gtest.h>

#include <climits>

using namespace vantle;
using IslandSound = IslandBloomCelebrationSound;

namespace {

struct IslandEngine : ::testing::Test {
    std::unique_ptr<SoundEngine> engine;

    void SetUp() override
    {
        engine = std::make_unique<SoundEngine>(std::make_unique<FakeAudioOutput>());
        CelebrationVoices::setEngine(engine.get());
        IslandSound::resetForTesting();
    }
    void TearDown() override
    {
        waitForPrepare();
        IslandSound::resetForTesting();
        CelebrationVoices::setEngine(nullptr);
    }
    // Processes events while it waits. The macro returns from the enclosing function on failure,
    // hence a void helper.
    static void waitForPrepare() { QTRY_VERIFY_WITH_TIMEOUT(!IslandSound::isPreparing(), 10000); }
    static std::unique_ptr<FocusCelebrationStage> stage(bool playsSound, double volume)
    {
        FocusCelebrationStage::Setup setup;
        setup.canvasSize = QSizeF(800, 600);
        setup.playsSound = playsSound;
        setup.volume = volume;
        return std::make_unique<FocusCelebrationStage>(std::move(setup));
    }
    [[nodiscard]] std::size_t pooled() const { return IslandSound::voices().voices().size(); }
    // Voices are pooled oldest first, so back() is the latest cue; the pool must not be empty.
    [[nodiscard]] double newestVolume() const { return engine->volume(IslandSound::voices().voices().back()); }
};

// ASSERT can't be used in a function that returns a value, so bytes that don't decode yield an
// empty Decoded. Check the sample count before indexing into it.
PCMAudio::Decoded islandDecoded(const QByteArray& wav)
{
    std::optional<PCMAudio::Decoded> d = PCMAudio::decode(wav);
    EXPECT_TRUE(d);
    return d.value_or(PCMAudio::Decoded {});
}

} // namespace

TEST(IslandBloomSoundRender, SizesChannelsAndSameBytesEachTime)
{
    struct Case {
        const char* name;
        QByteArray wav;
        qsizetype bytes;
        int channels;
    };
    // Each size is a 44 byte header plus 16 bit samples at 44100 Hz: the detach is 44 + 22050 × 2
    // = 44144 (0.5 s), the stereo arrival 44 + 57330 × 4 = 229364 (1.3 s), a pop 44 + 9702 × 2 =
    // 19448 (0.22 s).
    const std::vector<Case> cases {
        { "detach", IslandSound::renderDetach(), 44144, 1 },
        { "arrival", IslandSound::renderArrival(), 229364, 2 },
        { "pop 0", IslandSound::renderPop(0), 19448, 1 },
        { "pop 3", IslandSound::renderPop(3), 19448, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wav.size(), c.bytes);
        EXPECT_EQ(islandDecoded(c.wav).channels, c.channels);
    }
    EXPECT_EQ(IslandSound::renderDetach(), cases[0].wav);
    EXPECT_EQ(IslandSound::renderArrival(), cases[1].wav);
    EXPECT_NE(IslandSound::renderPop(0), IslandSound::renderPop(1)) << "each variant has its own pitch";
}

TEST(IslandBloomSoundRender, BellNotesEndAndLeanWhereTheyShould)
{
    // The detach's second note is written for 17816 samples: from there on
    // only the first note sounds, which a render of it alone shows.
    const PCMAudio::Decoded detach = islandDecoded(IslandSound::renderDetach());
    ASSERT_EQ(detach.samples.size(), 22050u);
    std::vector<double> alone(22050, 0.0);
    for (std::size_t n = 0; n < alone.size(); ++n) {
        const double tau = double(n) / 44100;
        // A 4 ms linear attack, then an exponential decay. The partial an octave up fades faster,
        // and tanh is applied to the sum, so a change to the first note's rendering has to be
        // repeated here.
        const double e = std::min(tau / 0.004, 1.0) * std::exp(-tau / 0.22);
        alone[n] = std::tanh(0.24 * e
            * (std::sin(2 * std::numbers::pi * 1108.73 * tau)
                + 0.25 * std::exp(-tau / 0.088) * std::sin(4 * std::numbers::pi * 1108.73 * tau)));
    }
    const auto pcm = [](double x) { return int(static_cast<qint16>(std::clamp(x, -1.0, 1.0) * 32767.0)); };
    // A difference of 1 is tolerated, as the last bit may round differently.
    int differing = 0;
    for (std::size_t n = 17816; n < alone.size(); ++n)
        differing += std::abs(int(detach.samples[n]) - pcm(alone[n])) > 1;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(std::abs(int(detach.samples[17000]) - pcm(alone[17000])) + std::abs(int(detach.samples[100]) - pcm(alone[100])), 0)
        << "before it both notes sound";

    // The low note leans left: the right is 0.8 of the left until the high note enters.
    const auto [left, right] = IslandSound::arrivalChannels();
    // 3969 samples are 0.09 s at 44100 Hz, where the high note enters. The values are not yet
    // reduced to 16 bits, so the ratio holds to 1e-12.
    for (std::size_t n = 0; n < 3969; ++n)
        ASSERT_NEAR(right[n], 0.8 * left[n], 1e-12) << n;
    EXPECT_GT(std::abs(right[3980] - 0.8 * left[3980]), 1e-4);
}

TEST_F(IslandEngine, PrepareRendersOnceAndFillsTheCacheInOneStep)
{
    IslandSound::prepare();
    IslandSound::prepare();
    // No events are processed between prepare() and these checks, and the cache shows nothing
    // until the whole set is rendered.
    EXPECT_TRUE(IslandSound::isPreparing());
    EXPECT_FALSE(IslandSound::detachData());
    EXPECT_TRUE(IslandSound::popData().empty());
    waitForPrepare();
    EXPECT_EQ(IslandSound::rendersStarted(), 1);
    ASSERT_TRUE(IslandSound::detachData() && IslandSound::arrivalData());
    EXPECT_EQ(IslandSound::detachData()->size(), 44144);
    EXPECT_EQ(IslandSound::arrivalData()->size(), 229364);
    ASSERT_EQ(IslandSound::popData().size(), 4u);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(IslandSound::popData()[std::size_t(v)].size(), 19448);
        EXPECT_EQ(IslandSound::popData()[std::size_t(v)], IslandSound::renderPop(v));
    }
    IslandSound::prepare();
    EXPECT_FALSE(IslandSound::isPreparing());
    EXPECT_EQ(IslandSound::rendersStarted(), 1) << "after completion none starts";
}

TEST_F(IslandEngine, VolumesSeedsAndSilence)
{
    const auto loud = stage(true, 0.8);
    // A pop plays at half the stage volume, 0.8 × 0.5 = 0.4; the arrival below at its given level,
    // 0.8 × 0.65 = 0.52.
    IslandSound::playPop(6, *loud);
    EXPECT_NEAR(newestVolume(), 0.4, 1e-6);
    IslandSound::playArrival(*loud, 0.65);
    EXPECT_NEAR(newestVolume(), 0.52, 1e-6);
    IslandSound::playDetach(*stage(true, 1), 1.5);
    EXPECT_NEAR(newestVolume(), 1.0, 1e-6) << "clamped";
    EXPECT_TRUE(IslandSound::popData().empty()) << "rendered on the spot, not kept";

    struct Case {
        int seed;
        std::size_t variant;
    };
    // The seed's magnitude modulo 4 picks the variant, so -1 gives 1 and not 3. INT_MIN has no
    // positive int counterpart; its magnitude, 2 to the power 31, divides by 4 and gives 0.
    for (const Case c : { Case { 6, 2 }, Case { -1, 1 }, Case { 0, 0 }, Case { 7, 3 }, Case { INT_MIN, 0 } })
        EXPECT_EQ(IslandSound::popIndex(c.seed), c.variant) << c.seed;

    // Drops the cues played above, so the zeros below speak for the quiet stages alone.
    IslandSound::voices().stopAll();
    // NaN compares false with any number, so a plain check for volume <= 0 would not silence it.
    for (const auto& quiet : { stage(false, 1), stage(true, 0), stage(true, std::nan("")) }) {
        IslandSound::playDetach(*quiet, 1);
        IslandSound::playArrival(*quiet, 1);
        IslandSound::playPop(1, *quiet);
    }
    EXPECT_EQ(pooled(), 0u);
    EXPECT_EQ(engine->voiceCount(), 0u);
}

TEST_F(IslandEngine, AFifthCueStopsTheOldest)
{
    IslandSound::prepare();
    waitForPrepare();
    const auto s = stage(true, 1);
    IslandSound::playDetach(*s, 1);
    const quint64 first = IslandSound::voices().voices().front();
    IslandSound::playArrival(*s, 1);
    IslandSound::playPop(0, *s);
    IslandSound::playPop(1, *s);
    // Four voices fit, so the first still plays here; the next pop pushes it out.
    ASSERT_TRUE(engine->isPlaying(first));
    IslandSound::playPop(2, *s);
    EXPECT_EQ(pooled(), 4u);
    EXPECT_FALSE(engine->isPlaying(first));
}
