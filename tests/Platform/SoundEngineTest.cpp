#include "Platform/Audio/SoundEngine.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

QByteArray constantWav(double value, int frames, double rate = 44100)
{
    return PCMAudio::wav({ std::vector<double>(static_cast<std::size_t>(frames), value) }, rate);
}

struct EngineOnFake {
    FakeAudioOutput* output = nullptr;
    std::unique_ptr<SoundEngine> engine;

    EngineOnFake()
    {
        auto fake = std::make_unique<FakeAudioOutput>();
        output = fake.get();
        engine = std::make_unique<SoundEngine>(std::move(fake));
    }
};

} // namespace

TEST(SoundEngineMix, VoicesSumAndClipAndStopEndsOne)
{
    EngineOnFake fixture;
    const quint64 first = fixture.engine->play(constantWav(0.25, 100), 1.0);
    const quint64 second = fixture.engine->play(constantWav(0.5, 50), 0.5);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(fixture.output->opens, 1);

    auto samples = fixture.output->pull(60);
    ASSERT_EQ(samples.size(), 60u);
    EXPECT_NEAR(samples[0], 0.5 * 32767, 2); // 0.25 + 0.5 × 0.5
    EXPECT_NEAR(samples[55], 0.25 * 32767, 2); // the shorter voice has ended
    EXPECT_FALSE(fixture.engine->isPlaying(second));

    fixture.engine->stop(first);
    EXPECT_FALSE(fixture.engine->isPlaying(first));
    samples = fixture.output->pull(10);
    EXPECT_EQ(samples.front(), 0);

    for (int i = 0; i < 4; ++i)
        fixture.engine->play(constantWav(0.4, 10), 1.0);
    samples = fixture.output->pull(5);
    EXPECT_EQ(samples.front(), 32767);
    fixture.output->pull(10); // the rest of those voices
    const quint64 negative = fixture.engine->play(constantWav(-1.0, 10), 1.0);
    fixture.engine->play(constantWav(-1.0, 10), 1.0);
    ASSERT_NE(negative, 0u);
    EXPECT_EQ(fixture.output->pull(1).front(), -32767);
}

TEST(SoundEngineMix, NinthVoiceEndsTheOldest)
{
    EngineOnFake fixture;
    std::vector<quint64> voices;
    for (int i = 0; i < 9; ++i)
        voices.push_back(fixture.engine->play(constantWav(0.01, 1000), 1.0));
    EXPECT_EQ(fixture.engine->voiceCount(), SoundEngine::kMaxVoices);
    EXPECT_FALSE(fixture.engine->isPlaying(voices.front()));
    EXPECT_TRUE(fixture.engine->isPlaying(voices.back()));
}

TEST(SoundEngineMix, OtherRatesAreResampled)
{
    EngineOnFake fixture;
    const QByteArray stereoHalfRate = PCMAudio::wav({ std::vector<double>(100, 0.5), std::vector<double>(100, 0.0) }, 22050);
    ASSERT_NE(fixture.engine->play(stereoHalfRate, 1.0), 0u);
    const auto samples = fixture.output->pull(300);
    ASSERT_EQ(samples.size(), 300u);
    EXPECT_NEAR(samples[10], 0.25 * 32767, 2);
    EXPECT_NEAR(samples[190], 0.25 * 32767, 2);
    EXPECT_EQ(samples[210], 0);
}

TEST(SoundEngineMix, NothingPlaysForSilenceBadBytesOrNoDevice)
{
    EngineOnFake fixture;
    EXPECT_EQ(fixture.engine->play(constantWav(0.5, 10), 0.0), 0u);
    EXPECT_EQ(fixture.engine->play(constantWav(0.5, 10), std::nan("")), 0u);
    EXPECT_EQ(fixture.engine->play(QByteArray("not a sound"), 1.0), 0u);
    EXPECT_EQ(fixture.engine->play(constantWav(0.5, 0), 1.0), 0u);
    EXPECT_EQ(fixture.output->opens, 0); // opened on first real use only

    EngineOnFake silent;
    silent.output->available = false;
    EXPECT_EQ(silent.engine->play(constantWav(0.5, 10), 1.0), 0u);
    EXPECT_EQ(silent.engine->voiceCount(), 0u);
    silent.output->available = true;
    EXPECT_NE(silent.engine->play(constantWav(0.5, 10), 1.0), 0u);
}

TEST(SoundEngineLifecycle, SuspendsWhenSilentResumesOnPlayReopensOnDeviceChange)
{
    EngineOnFake fixture;
    fixture.engine->play(constantWav(0.5, 10), 1.0);
    fixture.output->pull(20);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fixture.output->suspended);

    fixture.engine->play(constantWav(0.5, 10), 1.0);
    EXPECT_FALSE(fixture.output->suspended);
    EXPECT_EQ(fixture.output->resumes, 1);

    fixture.output->changeDevices();
    EXPECT_EQ(fixture.output->opens, 2);
    EXPECT_TRUE(fixture.output->isOpen());
    EXPECT_NEAR(fixture.output->pull(1).front(), 0.5 * 32767, 2); // the voice survives the switch
}

namespace {

std::shared_ptr<const SoundEngine::Sound> constantSound(double left, double right, int frames)
{
    const auto n = static_cast<std::size_t>(frames);
    return SoundEngine::prepare(PCMAudio::wav({ std::vector<double>(n, left), std::vector<double>(n, right) }, 44100));
}

double at(const std::vector<qint16>& samples, std::size_t index)
{
    return samples[index] / 32767.0;
}

} // namespace

TEST(SoundEngineStereo, SidesMixApartAndAMonoFileSoundsOnBoth)
{
    EngineOnFake fixture;
    fixture.engine->play(PCMAudio::wav({ std::vector<double>(100, 0.5), std::vector<double>(100, -0.25) }, 44100), 1.0);
    fixture.engine->play(constantWav(0.125, 100), 1.0);
    const auto samples = fixture.output->pullStereo(10);
    ASSERT_EQ(samples.size(), 20u);
    EXPECT_NEAR(at(samples, 0), 0.625, 1e-4);
    EXPECT_NEAR(at(samples, 1), -0.125, 1e-4);

    // A prepared sound is shared: two voices of it start without a copy and mix.
    const auto sound = constantSound(0.125, 0.0, 50);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frames(), 50);
    fixture.engine->play(sound, { 1.0, false });
    fixture.engine->play(sound, { 0.5, false });
    const auto both = fixture.output->pullStereo(200);
    EXPECT_NEAR(at(both, 20 * 2), 0.625 + 0.125 + 0.0625, 1e-3);
    EXPECT_NEAR(at(both, 20 * 2 + 1), -0.125, 1e-3);
    EXPECT_NEAR(at(both, 60 * 2), 0.625, 1e-3); // the prepared voices have ended
    EXPECT_NEAR(at(both, 150 * 2), 0.0, 1e-4); // every voice has ended
    EXPECT_EQ(fixture.engine->voiceCount(), 0u);
    EXPECT_EQ(SoundEngine::prepare(QByteArray("not a sound")), nullptr);
    EXPECT_EQ(SoundEngine::prepare(constantWav(0.5, 0)), nullptr);
}

TEST(SoundEngineVoices, ALoopStartsOverAndARampEndsOnItsSample)
{
    EngineOnFake fixture;
    const QByteArray ramp = PCMAudio::wav({ { 0.1, 0.2, 0.3 }, { 0.1, 0.2, 0.3 } }, 44100);
    const quint64 loop = fixture.engine->play(SoundEngine::prepare(ramp), { 1.0, true });
    auto samples = fixture.output->pull(8);
    ASSERT_EQ(samples.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(at(samples, i), 0.1 * double(i % 3 + 1), 1e-4) << i;
    EXPECT_TRUE(fixture.engine->isPlaying(loop));

    // From 1 to 0 over 100 frames, starting with the next frame read.
    const quint64 held = fixture.engine->play(constantSound(0.5, 0.5, 1000), { 1.0, false });
    fixture.engine->stop(loop);
    fixture.engine->rampVolume(held, 0.0, 100.0 / 44100);
    samples = fixture.output->pull(120);
    EXPECT_NEAR(at(samples, 0), 0.5 * 0.99, 1e-3);
    EXPECT_NEAR(at(samples, 49), 0.25, 1e-3);
    EXPECT_GT(samples[98], 0);
    EXPECT_EQ(samples[99], 0);
    EXPECT_EQ(samples[119], 0);
    EXPECT_DOUBLE_EQ(fixture.engine->volume(held), 0.0);

    fixture.engine->setVolume(held, 0.5);
    EXPECT_NEAR(at(fixture.output->pull(1), 0), 0.25, 1e-3);
    fixture.engine->rampVolume(held, 1.0, 0); // no time: at once
    EXPECT_NEAR(at(fixture.output->pull(1), 0), 0.5, 1e-3);
}

TEST(SoundEngineVoices, PauseKeepsThePlaceAndSuspendsWhenNothingElseSounds)
{
    EngineOnFake fixture;
    const QByteArray steps = PCMAudio::wav({ { 0.1, 0.2, 0.3, 0.4 } }, 44100);
    const quint64 voice = fixture.engine->play(SoundEngine::prepare(steps), { 1.0, true });
    fixture.output->pull(2);
    fixture.engine->pause(voice);
    EXPECT_FALSE(fixture.engine->isPlaying(voice));
    EXPECT_TRUE(fixture.engine->isPaused(voice));
    EXPECT_TRUE(fixture.output->suspended);
    EXPECT_EQ(fixture.output->pull(3), std::vector<qint16>(3, 0));

    fixture.engine->resume(voice);
    EXPECT_FALSE(fixture.output->suspended);
    EXPECT_TRUE(fixture.engine->isPlaying(voice));
    const auto samples = fixture.output->pull(2);
    EXPECT_NEAR(at(samples, 0), 0.3, 1e-4);
    EXPECT_NEAR(at(samples, 1), 0.4, 1e-4);
}

TEST(SoundEngineVoices, EvictionSparesTheLoop)
{
    EngineOnFake fixture;
    const quint64 music = fixture.engine->play(constantSound(0.01, 0.01, 1000), { 0.0, true });
    ASSERT_NE(music, 0u); // a loop may start silent, to fade in
    fixture.engine->pause(music);
    std::vector<quint64> voices;
    for (std::size_t i = 0; i < SoundEngine::kMaxVoices + 1; ++i)
        voices.push_back(fixture.engine->play(constantWav(0.01, 1000), 1.0));
    EXPECT_EQ(fixture.engine->voiceCount(), SoundEngine::kMaxVoices);
    EXPECT_TRUE(fixture.engine->isPaused(music));
    EXPECT_FALSE(fixture.engine->isPlaying(voices[0]));
    EXPECT_FALSE(fixture.engine->isPlaying(voices[1]));
    EXPECT_TRUE(fixture.engine->isPlaying(voices[2]));
    EXPECT_TRUE(fixture.engine->isPlaying(voices.back()));
}
