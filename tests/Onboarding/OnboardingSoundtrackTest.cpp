/*
 * Tests the soundtrack by itself: how music starts, fades, pauses and resumes, how effects end,
 * and how players behave on the real sound engine over a fake output. Except in that last test,
 * players only record what they are told. A render finishes some time after startMusic() returns,
 * so tests spin until the player exists, while the pause or stop that follows a fade waits for the
 * wakes.
 */
#include "OnboardingFakes.h"

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// The order of the members matters: the wakes take the clock, and the soundtrack takes the audio,
// the render counter and the wakes, so it has to come last.
struct SoundtrackRig {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    std::shared_ptr<OnboardingWakes> wakes = std::make_shared<OnboardingWakes>(clock);
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<std::atomic<int>> renders = std::make_shared<std::atomic<int>>(0);
    OnboardingSoundtrack soundtrack { audio, labelledRenders(renders), wakes };

    std::shared_ptr<RecordedPlayer> music()
    {
        EXPECT_TRUE(spinUntil([&] { return soundtrack.music() != nullptr; }));
        // The first player made is the music as long as no effect has been played before this
        // call.
        return audio->players.front();
    }
};

} // namespace

TEST(OnboardingSoundtrack, OneRenderFadesInToTheFirstTarget)
{
    SoundtrackRig rig;
    rig.soundtrack.startMusic(0.6);
    // Comes while the first render is still due, so it joins that one and its volume is ignored:
    // the target is 0.6 × 0.42 = 0.252, where 1.0 would give 0.42.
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
    // The render still completes and its player is kept, but silent and not started. The later
    // startMusic() plays this same player, with a 2 s fade in place of the 3 s of a first start.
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
    // Goes well past the 800 ms at which the pause was due. Zero pauses shows that it was
    // cancelled, not run and then undone.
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
    // The music player was made first, so the last one is the effect.
    const auto effect = rig.audio->players.back();
    EXPECT_FLOAT_EQ(effect->volume, 0.6f);
    rig.soundtrack.fadeOutAndStop();
    // At 700 ms the effect is stopped and dropped, while the music player is only halted and stays
    // ready for another start.
    rig.wakes->advance(700);
    EXPECT_FALSE(effect->playing);
    EXPECT_EQ(rig.soundtrack.soundingEffects(), 0u);
    EXPECT_NE(rig.soundtrack.music(), nullptr);
    EXPECT_FALSE(music->playing);
    EXPECT_EQ(rig.audio->made.size(), 2u); // music and one effect: volume 0 renders nothing
}

TEST(OnboardingSoundtrack, EnginePlayersKeepOneVoiceAndTakeItWithThem)
{
    auto fake = std::make_unique<FakeAudioOutput>();
    // The engine takes ownership of the fake output; this raw pointer serves to pull samples and
    // is valid only while the engine lives.
    FakeAudioOutput* output = fake.get();
    SoundEngine engine(std::move(fake));
    SoundEngineAudio audio(engine);
    const QByteArray wav = PCMAudio::wav({ std::vector<double>(100, 0.5), std::vector<double>(100, -0.5) }, 44100);
    EXPECT_EQ(audio.makePlayer({ QByteArray("not a sound"), audio.prepare(QByteArray("not a sound")) }), nullptr);

    auto music = audio.makePlayer({ wav, audio.prepare(wav) });
    ASSERT_TRUE(music);
    music->setLooping(true);
    music->setVolume(0);
    music->play();
    // The ramp lasts 10 frames and the sound 100, so frame 9 is already near full volume.
    music->rampVolume(1.0f, 10.0 / 44100);
    auto samples = output->pullStereo(300); // three times round the loop
    ASSERT_EQ(samples.size(), 600u);
    // Samples alternate left and right, so frame n sits at 2n and 2n + 1. Index 18 is the left
    // side of frame 9; index 501 is the right side of frame 250, in the third pass, which would be
    // silent if the loop had not held.
    EXPECT_NEAR(samples[9 * 2] / 32767.0, 0.5, 1e-3);
    EXPECT_NEAR(samples[250 * 2 + 1] / 32767.0, -0.5, 1e-3);
    EXPECT_TRUE(music->isPlaying());

    music->pause();
    EXPECT_FALSE(music->isPlaying());
    music->play(); // resumes the same voice
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(engine.voiceCount(), 1u);
    music->stop();
    music->play(); // a stopped player starts over
    // Starting over must replace the old voice, not add a second; destroying the player then takes
    // the last one out of the engine.
    EXPECT_EQ(engine.voiceCount(), 1u);
    music.reset();
    EXPECT_EQ(engine.voiceCount(), 0u);
}
