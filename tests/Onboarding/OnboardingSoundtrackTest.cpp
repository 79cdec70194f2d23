#include "OnboardingFakes.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

struct SoundtrackRig {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    std::shared_ptr<OnboardingWakes> wakes = std::make_shared<OnboardingWakes>(clock);
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<std::atomic<int>> renders = std::make_shared<std::atomic<int>>(0);
    OnboardingSoundtrack soundtrack { audio, labelledRenders(renders), wakes };

    std::shared_ptr<RecordedPlayer> music()
    {
        EXPECT_TRUE(spinUntil([&] { return soundtrack.music() != nullptr; }));
        return audio->players.front();
    }
};

} // namespace

TEST(OnboardingSoundtrack, OneRenderFadesInToTheFirstTarget)
{
    SoundtrackRig rig;
    rig.soundtrack.startMusic(0.6);
    rig.soundtrack.startMusic(1.0);
    const auto music = rig.music();
    EXPECT_EQ(rig.renders->load(), 1);
    EXPECT_TRUE(music->looping);
    EXPECT_TRUE(music->playing);
    EXPECT_FLOAT_EQ(music->rampTarget, 0.252f);
    EXPECT_DOUBLE_EQ(music->rampSeconds, 3.0);
}

TEST(OnboardingSoundtrack, StopDuringRenderLeavesItSilent)
{
    SoundtrackRig rig;
    rig.soundtrack.startMusic(0.6);
    rig.soundtrack.stopMusic(0.8);
    const auto music = rig.music();
    EXPECT_FALSE(music->playing);
    EXPECT_FLOAT_EQ(music->volume, 0);
    rig.soundtrack.startMusic(0.6);
    EXPECT_TRUE(music->playing);
    EXPECT_DOUBLE_EQ(music->rampSeconds, 2.0);
}

TEST(OnboardingSoundtrack, StartCancelsThePendingPauseAndTheFullStop)
{
    SoundtrackRig rig;
    rig.soundtrack.startMusic(0.6);
    const auto music = rig.music();
    rig.soundtrack.stopMusic(0.8);
    rig.wakes->advance(500);
    rig.soundtrack.startMusic(0.6);
    rig.wakes->advance(2'000);
    EXPECT_TRUE(music->playing);
    EXPECT_EQ(music->pauses, 0);

    // Hidden and shown again within 0.7 s: the music keeps going.
    rig.soundtrack.fadeOutAndStop();
    rig.wakes->advance(300);
    rig.soundtrack.startMusic(0.6);
    rig.wakes->advance(1'000);
    EXPECT_TRUE(music->playing);
    EXPECT_EQ(music->stops, 0);
}

TEST(OnboardingSoundtrack, FadeOutStopsEffectsAndKeepsTheMusicPlayer)
{
    SoundtrackRig rig;
    rig.soundtrack.startMusic(0.6);
    const auto music = rig.music();
    rig.soundtrack.play(OnboardingSoundtrack::Effect::success(), 0.6);
    rig.soundtrack.play(OnboardingSoundtrack::Effect::pick(2), 0);
    EXPECT_TRUE(spinUntil([&] { return rig.soundtrack.soundingEffects() == 1; }));
    const auto effect = rig.audio->players.back();
    EXPECT_FLOAT_EQ(effect->volume, 0.6f);
    rig.soundtrack.fadeOutAndStop();
    rig.wakes->advance(700);
    EXPECT_FALSE(effect->playing);
    EXPECT_EQ(rig.soundtrack.soundingEffects(), 0u);
    EXPECT_NE(rig.soundtrack.music(), nullptr);
    EXPECT_FALSE(music->playing);
    EXPECT_EQ(rig.audio->made.size(), 2u); // music and one effect: volume 0 renders nothing
}
