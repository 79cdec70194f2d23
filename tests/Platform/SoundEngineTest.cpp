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

TEST(SoundEngineMix, OtherRatesAndChannelsAreResampledToMono)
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
