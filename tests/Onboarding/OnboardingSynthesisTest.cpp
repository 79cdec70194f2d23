#include "FeatureUI/Onboarding/OnboardingSynthesis.h"
#include "Platform/Audio/PCMAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vantle;
using namespace vantle::onboarding_synthesis;
using Effect = OnboardingSoundtrack::Effect;

namespace {

// The loop takes about a second to make: every test here shares one.
const Stereo& music()
{
    static const Stereo rendered = musicChannels();
    return rendered;
}

double peak(const Stereo& sound)
{
    double loudest = 0;
    for (const auto* side : { &sound.left, &sound.right })
        for (const double x : *side)
            loudest = std::max(loudest, std::abs(x));
    return loudest;
}

} // namespace

TEST(OnboardingSynthesis, EverySoundIsStereoOfItsLength)
{
    const struct {
        Effect effect;
        qsizetype bytes;
    } cases[] = {
        { Effect::step(3), 317'564 },
        { Effect::back(3), 229'364 },
        { Effect::pick(3), 158'804 },
        { Effect::success(), 388'124 },
    };
    for (const auto& c : cases) {
        const QByteArray wav = renderEffect(c.effect);
        EXPECT_EQ(wav.size(), c.bytes) << int(c.effect.kind);
        const auto decoded = PCMAudio::decode(wav);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->channels, 2);
        EXPECT_EQ(decoded->sampleRate, 44100u);
    }
    const QByteArray loop = PCMAudio::wav({ music().left, music().right }, 44100);
    EXPECT_EQ(loop.size(), 5'644'844);
    EXPECT_EQ(music().left.size(), 1'411'200u);
}

TEST(OnboardingSynthesis, PitchIndicesClampOrWrapIntoTheScale)
{
    EXPECT_EQ(renderEffect(Effect::step(-3)), renderEffect(Effect::step(0)));
    EXPECT_EQ(renderEffect(Effect::step(42)), renderEffect(Effect::step(10)));
    EXPECT_EQ(renderEffect(Effect::back(-1)), renderEffect(Effect::back(0)));
    EXPECT_EQ(renderEffect(Effect::pick(7)), renderEffect(Effect::pick(0)));
    EXPECT_EQ(renderEffect(Effect::pick(-1)), renderEffect(Effect::pick(6)));
    EXPECT_EQ(renderEffect(Effect::pick(15)), renderEffect(Effect::pick(1)));
    EXPECT_NE(renderEffect(Effect::pick(7)), renderEffect(Effect::pick(8)));
    EXPECT_NE(renderEffect(Effect::step(7)), renderEffect(Effect::step(0))); // steps clamp, they do not wrap
    EXPECT_NE(Effect::pick(7), Effect::pick(0)); // alike in sound, apart in the cache
}

TEST(OnboardingSynthesis, EffectsStaySoftAndEndInSilence)
{
    for (const Effect effect : { Effect::step(0), Effect::step(10), Effect::back(4), Effect::pick(6), Effect::success() }) {
        const Stereo sound = effectChannels(effect);
        EXPECT_LT(peak(sound), 1.0);
        EXPECT_GT(peak(sound), 0.05);
        for (const auto* side : { &sound.left, &sound.right }) {
            ASSERT_GT(side->size(), 441u);
            EXPECT_TRUE(std::all_of(side->end() - 441, side->end(), [](double x) { return x == 0.0; })) << int(effect.kind);
            EXPECT_NE(*(side->end() - 442), 0.0);
        }
    }
}

TEST(OnboardingSynthesis, TheLoopPeaksAtTanhOfItsGainAndHasNoSeam)
{
    EXPECT_NEAR(peak(music()), std::tanh(0.72), 1e-12);
    EXPECT_NEAR(peak(music()), 0.6169, 1e-4);

    // Bar 7's chords, the late bells and the echo of the end are already
    // sounding at the first sample, and the step across the wrap is no
    // larger than the steps inside the loop.
    for (const auto* side : { &music().left, &music().right }) {
        double largestStep = 0;
        for (std::size_t i = 1; i < side->size(); ++i)
            largestStep = std::max(largestStep, std::abs((*side)[i] - (*side)[i - 1]));
        EXPECT_GT(std::abs(side->front()) + std::abs((*side)[1]), 1e-3);
        EXPECT_LE(std::abs(side->front() - side->back()), largestStep);
        EXPECT_LT(std::abs(side->front() - side->back()), 0.05);
    }
}

TEST(OnboardingSynthesis, EchoRepeatsCrossSidesAndWrapRound)
{
    // An impulse on the left at 0, 8 samples, a delay of 3: worked by hand,
    // each repeat crosses sides and gains the feedback once more, and the
    // repeats past the end come back at the start.
    const double f = 0.5;
    const double mix = 0.25;
    Stereo buffers { std::vector<double>(8, 0.0), std::vector<double>(8, 0.0) };
    buffers.left[0] = 1;
    echo(buffers, 3, f, mix);
    const std::vector<double> left = { 1, 0, 0, 0, f * f * f * f * mix, 0, f * f * mix, 0 };
    const std::vector<double> right = { 0, f * f * f * mix, 0, f * mix, 0, 0, 0, f * f * f * f * f * mix };
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(buffers.left[i], left[i]) << i;
        EXPECT_DOUBLE_EQ(buffers.right[i], right[i]) << i;
    }
}
