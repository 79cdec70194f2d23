/*
 * Renders the celebration cues to WAV bytes and plays them through a sound engine with a fake
 * output. The render tests call pure functions of volume and seed or duration, so exact sizes and
 * equal bytes can be demanded. The playback tests go through static state shared by the whole
 * process, with renders that finish later, so they wait for the running count to reach zero before
 * looking at results. The noise source behind repeatable sound is tested at the limits of its
 * range.
 */
#include "FeatureUI/Celebrations/CelebrationNoise.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "FeatureUI/Celebrations/CometCelebrationSound.h"
#include "FeatureUI/Celebrations/DealtCardCelebrationSound.h"
#include "FeatureUI/Celebrations/FocusCelebrationView.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundEngine.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct EngineFixture : ::testing::Test {
    FakeAudioOutput* output = nullptr;
    std::unique_ptr<SoundEngine> engine;

    // The voices and the prepared cue are static and outlive a single test, so each test installs
    // its own engine and starts from a reset state.
    void SetUp() override
    {
        auto fake = std::make_unique<FakeAudioOutput>();
        output = fake.get();
        engine = std::make_unique<SoundEngine>(std::move(fake));
        CelebrationVoices::setEngine(engine.get());
        DealtCardCelebrationSound::resetForTesting();
    }
    void TearDown() override
    {
        // The order matters: running renders must end while the engine still exists, then the
        // state that refers to its voices is cleared, and last the shared pointer is removed
        // before the fixture destroys the engine.
        waitForRenders();
        DealtCardCelebrationSound::resetForTesting();
        CelebrationVoices::setEngine(nullptr);
    }
    // The macro keeps the event loop running while it polls, for up to 10 s, so results delivered
    // through the loop can arrive during the wait.
    static void waitForRenders() { QTRY_COMPARE_WITH_TIMEOUT(DealtCardCelebrationSound::rendersRunning(), 0, 10000); }
};

// Returns the loudest sample of any channel as a fraction of full scale, 0 for silence. The bytes
// must be a WAV that decodes, since the result is used without a check.
double peak(const QByteArray& wav)
{
    const std::optional<PCMAudio::Decoded> decoded = PCMAudio::decode(wav);
    double most = 0;
    for (const qint16 s : decoded->samples)
        most = std::max(most, std::abs(double(s)));
    return most / 32767;
}

} // namespace

TEST(DealtCardSoundRender, SizesChannelsAndSameBytesForSameArguments)
{
    struct Case {
        const char* name;
        QByteArray wav;
        qsizetype bytes;
        int channels;
    };
    // Sizes are a 44-byte header plus 4 bytes per stereo frame, or 2 for mono. The swishes of 0.25
    // s and 0.5 s hold 14,553 and 25,578 frames: 11,025 more for 0.25 s, or 44,100 per second.
    // That makes the shortest 0.33 s, a fixed 0.08 s longer than asked, and the longest 1.18 s, so
    // durations are held between 0.25 s and 1.1 s. NaN gets the longest length.
    const std::vector<Case> cases {
        { "entrance", DealtCardCelebrationSound::renderEntrance(1), 282284, 2 },
        { "retreat", DealtCardCelebrationSound::renderRetreat(1), 132344, 2 },
        { "reduced", DealtCardCelebrationSound::renderReduced(1), 52964, 1 },
        { "swish 0.1 s", DealtCardCelebrationSound::renderSwish(1, 0.1), 58256, 2 },
        { "swish 0.25 s", DealtCardCelebrationSound::renderSwish(1, 0.25), 58256, 2 },
        { "swish 0.5 s", DealtCardCelebrationSound::renderSwish(1, 0.5), 102356, 2 },
        { "swish 5 s", DealtCardCelebrationSound::renderSwish(1, 5), 208196, 2 },
        { "swish NaN", DealtCardCelebrationSound::renderSwish(1, std::nan("")), 208196, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wav.size(), c.bytes);
        const std::optional<PCMAudio::Decoded> decoded = PCMAudio::decode(c.wav);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->channels, c.channels);
        EXPECT_GT(peak(c.wav), 0.005) << "audible";
    }
    EXPECT_EQ(DealtCardCelebrationSound::renderSwish(1, 0.1), DealtCardCelebrationSound::renderSwish(1, 0.25));
    // A second render must match byte for byte, which holds only if the noise starts from the same
    // seed on every call.
    EXPECT_EQ(DealtCardCelebrationSound::renderEntrance(1), cases[0].wav);

    // The right channel carries the slide and snap a little softer.
    const std::optional<PCMAudio::Decoded> entrance = PCMAudio::decode(cases[0].wav);
    // Samples alternate left and right, so i is a left sample and i + 1 its right partner. One
    // differing pair is enough to end the search.
    bool differs = false;
    for (std::size_t i = 0; i + 1 < entrance->samples.size() && !differs; i += 2)
        differs = entrance->samples[i] != entrance->samples[i + 1];
    EXPECT_TRUE(differs);

    EXPECT_EQ(peak(DealtCardCelebrationSound::renderSwish(0, 0.5)), 0) << "volume 0 renders silence";
}

TEST(DealtCardSoundRender, LoudVolumesStayInRange)
{
    // The stereo cues saturate; the reduced one is clamped by the encoder.
    for (const QByteArray& wav : { DealtCardCelebrationSound::renderEntrance(10), DealtCardCelebrationSound::renderRetreat(10),
             DealtCardCelebrationSound::renderSwish(10, 0.6) }) {
        const double p = peak(wav);
        EXPECT_GT(p, 0.3);
        EXPECT_LT(p, 1.0) << "tanh never reaches 1";
    }
    const DealtCardCelebrationSound::Channel reduced = DealtCardCelebrationSound::reducedSamples(10);
    // The samples are compared before encoding, where the loudest one goes beyond 1.0. The encoded
    // peak of exactly 1.0 below therefore shows the clamp at work, not a quieter render.
    EXPECT_GT(*std::max_element(reduced.begin(), reduced.end(), [](double a, double b) { return std::abs(a) < std::abs(b); }), 1.0);
    EXPECT_DOUBLE_EQ(peak(DealtCardCelebrationSound::renderReduced(10)), 1.0);
}

// A raw 64-bit draw is turned into one of 2^53 + 1 outcomes, 0 to 2^53. Since 2^64 is not a
// multiple of that number, some draws are rejected to keep the outcomes equally likely, and the
// count to reject is the remainder, 2^53 − 2047.
TEST(CelebrationNoiseDraw, RejectionEdgeAndEnds)
{
    using celebration::XorshiftNoise;
    std::uint64_t k = 0;
    // 2^64 − 2047 makes the low half exactly 2^53 − 2047: accepted, and its
    // high half is the top outcome 2^53, which draws exactly 1.
    ASSERT_TRUE(XorshiftNoise::outcome(18446744073709549569ULL, k));
    EXPECT_EQ(k, std::uint64_t(1) << 53);
    // 2^53 − 2048 makes it one less: rejected.
    EXPECT_FALSE(XorshiftNoise::outcome(9007199254738944ULL, k));
    EXPECT_FALSE(XorshiftNoise::outcome(0, k));
    // Multiplied by 2^53 + 1, the draw 1 has a low half of 2^53 + 1, just above the limit, and a
    // high half of 0, so it is accepted as the lowest outcome.
    ASSERT_TRUE(XorshiftNoise::outcome(1, k));
    EXPECT_EQ(k, 0u);
    EXPECT_EQ(XorshiftNoise::kRejectBelow, (std::uint64_t(1) << 53) - 2047);
    EXPECT_EQ(XorshiftNoise::fromOutcome(std::uint64_t(1) << 53), 1.0);
    EXPECT_EQ(XorshiftNoise::fromOutcome(0), -1.0);
    // The three values fit k / 2^52 − 1: the outcome 2^53 gives 2 − 1 = 1, zero gives −1, and the
    // middle one gives 0.
    EXPECT_DOUBLE_EQ(XorshiftNoise::fromOutcome(std::uint64_t(1) << 52), 0.0);
    // Equal seeds draw equal values, always within −1…1.
    XorshiftNoise a(4457), b(4457);
    for (int i = 0; i < 10000; ++i) {
        const double r = a.next();
        ASSERT_EQ(r, b.next());
        ASSERT_GE(r, -1.0);
        ASSERT_LE(r, 1.0);
    }
    // A plain xorshift state of 0 stays 0 for ever, and a draw of 0 is rejected above, so drawing
    // again would never end unless this seed is treated specially.
    XorshiftNoise zero(0);
    EXPECT_LE(std::abs(zero.next()), 1.0) << "a zero seed does not hang";
}

TEST_F(EngineFixture, PrepareKeepsOnlyTheLatestCall)
{
    DealtCardCelebrationSound::prepare(1);
    waitForRenders();
    ASSERT_TRUE(DealtCardCelebrationSound::preparedEntrance());
    EXPECT_EQ(DealtCardCelebrationSound::preparedEntrance()->size(), 282284);
    // A call with volume 0 also discards the entrance prepared earlier, at once and without
    // waiting for a render.
    DealtCardCelebrationSound::prepare(0);
    EXPECT_FALSE(DealtCardCelebrationSound::preparedEntrance());
    DealtCardCelebrationSound::playEntrance();
    EXPECT_EQ(engine->voiceCount(), 0u) << "nothing prepared, nothing plays";

    // A render still running when a later call drops the cue stays dropped.
    DealtCardCelebrationSound::prepare(1);
    // The second call comes while the first render may still be running. Its late result must not
    // be stored, or a cue that was switched off would play after all.
    DealtCardCelebrationSound::prepare(0);
    waitForRenders();
    EXPECT_FALSE(DealtCardCelebrationSound::preparedEntrance());

    DealtCardCelebrationSound::prepare(1);
    waitForRenders();
    DealtCardCelebrationSound::playEntrance();
    EXPECT_EQ(engine->voiceCount(), 1u);
    // Because the entrance is not in the pool, it takes none of the four places there and later
    // cues cannot push it out.
    EXPECT_TRUE(DealtCardCelebrationSound::voices().voices().empty()) << "the entrance plays outside the pool";
}

TEST_F(EngineFixture, FiveCuesKeepFourVoices)
{
    // Zero and negative volumes are both turned away before a render starts, so the count can be
    // checked without waiting.
    DealtCardCelebrationSound::playSwish(0, 0.5);
    DealtCardCelebrationSound::playRetreat(-1);
    EXPECT_EQ(DealtCardCelebrationSound::rendersRunning(), 0) << "no volume, nothing rendered";
    for (int i = 0; i < 4; ++i) {
        DealtCardCelebrationSound::playRetreat(1);
        // Waiting after each cue makes the voices join the pool in a known order, so the front one
        // is certain to be the oldest.
        waitForRenders();
    }
    const quint64 first = DealtCardCelebrationSound::voices().voices().front();
    ASSERT_TRUE(engine->isPlaying(first));
    DealtCardCelebrationSound::playSwish(1, 0.5);
    waitForRenders();
    EXPECT_EQ(DealtCardCelebrationSound::voices().voices().size(), 4u);
    EXPECT_FALSE(engine->isPlaying(first)) << "the oldest stopped";
    EXPECT_EQ(engine->voiceCount(), 4u);
}

TEST_F(EngineFixture, PreparationFollowsTheSoundSwitchAndStyle)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("preferences.json")));
    FocusCelebrationView::prepare(FocusCelebrationStyle::off, 1, defaults);
    // Checking straight after the call is meaningful because a render counts as running from the
    // moment it is requested.
    EXPECT_EQ(DealtCardCelebrationSound::rendersRunning(), 0);
    defaults.setBool(FocusCelebrationView::playsSoundKey(), false);
    FocusCelebrationView::prepare(FocusCelebrationStyle::dealtCard, 1, defaults);
    EXPECT_EQ(DealtCardCelebrationSound::rendersRunning(), 0) << "sounds off: nothing prepared";
    // The stored text says no but is not a Boolean, so it is not read as a refusal and the cue is
    // prepared.
    defaults.setString(FocusCelebrationView::playsSoundKey(), QStringLiteral("no"));
    FocusCelebrationView::prepare(FocusCelebrationStyle::dealtCard, 1, defaults);
    waitForRenders();
    EXPECT_TRUE(DealtCardCelebrationSound::preparedEntrance()) << "a value that is not a Boolean counts as on";
    FocusCelebrationView::prepare(FocusCelebrationStyle::dealtCard, 0, defaults);
    EXPECT_FALSE(DealtCardCelebrationSound::preparedEntrance());
}

TEST(CometSoundRender, SizesSeedsAndSoftening)
{
    const QByteArray entrance = CometCelebrationSound::renderEntrance(1);
    EXPECT_EQ(entrance.size(), 849408);
    EXPECT_EQ(CometCelebrationSound::renderEntrance(1), entrance);
    EXPECT_EQ(CometCelebrationSound::renderClickPop(1, 3).size(), 61780);
    EXPECT_EQ(CometCelebrationSound::renderExit(1).size(), 149984);
    EXPECT_EQ(CometCelebrationSound::renderClickPop(1, 7), CometCelebrationSound::renderClickPop(1, 7));
    // Seeds 0 and 5 share the pop's pitch, not the bells' timing and pan.
    const QByteArray zero = CometCelebrationSound::renderClickPop(1, 0);
    const QByteArray five = CometCelebrationSound::renderClickPop(1, 5);
    EXPECT_NE(zero, five);
    // A 44-byte header and 1000 frames of 4 bytes make 4044 bytes. The comparison has to stop
    // inside the pop, since the bells that follow depend on the whole seed.
    const qsizetype popBytes = 44 + 4 * 1000; // within the 30 ms pop, before any bell
    EXPECT_EQ(zero.left(popBytes), five.left(popBytes));
    const double quiet = peak(CometCelebrationSound::renderExit(CometCelebrationSound::kSoftened));
    // The ratio of the peaks equals the ratio of the volumes, so volume acts on the exit as a
    // plain factor. The tolerance leaves room for rounding to 16 bits.
    EXPECT_NEAR(quiet / peak(CometCelebrationSound::renderExit(1)), CometCelebrationSound::kSoftened, 0.01);
}

TEST_F(EngineFixture, CometPrepareKeepsTheEntranceForItsVolume)
{
    // The fixture resets just the dealt card's sound, so this test clears the comet's static state
    // itself, here and again at the end.
    CometCelebrationSound::resetForTesting();
    CometCelebrationSound::prepare(0);
    EXPECT_EQ(CometCelebrationSound::rendersRunning(), 0);
    CometCelebrationSound::prepare(0.8);
    QTRY_COMPARE_WITH_TIMEOUT(CometCelebrationSound::rendersRunning(), 0, 10000);
    EXPECT_TRUE(CometCelebrationSound::hasPrepared(0.8));
    CometCelebrationSound::playEntrance(0.8, false);
    // A count of 0 directly after the call means that no new render was started. The prepared
    // entrance is tied to its volume, so playing at the same 0.8 matters.
    EXPECT_EQ(CometCelebrationSound::rendersRunning(), 0) << "played from the prepared render";
    EXPECT_EQ(CometCelebrationSound::voices().voices().size(), 1u);
    CometCelebrationSound::playExit(0.8, true);
    CometCelebrationSound::playClickPop(0.8, 2);
    QTRY_COMPARE_WITH_TIMEOUT(CometCelebrationSound::rendersRunning(), 0, 10000);
    // The entrance, the exit and the pop all count here, unlike the dealt card's entrance, which
    // stays out of its pool.
    EXPECT_EQ(CometCelebrationSound::voices().voices().size(), 3u) << "no bound of its own";
    CometCelebrationSound::resetForTesting();
}
