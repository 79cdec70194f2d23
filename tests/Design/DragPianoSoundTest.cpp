/*
 * Checks the short piano cues of a drag, from the synthesized bytes to the voices started on a
 * sound engine. The first tests decode the notes directly; the rest go through a fixture that puts
 * an engine with a fake output behind the static cue player. Cues are rendered in the background
 * and cached, so a test either waits for all of them first or watches a single one arrive. Started
 * voices are counted through the engine's signal, and the preview's timing is driven by a stepped
 * animation clock instead of real time.
 */
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Design/SteppingAnimationDriver.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundEngine.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vantle;
using Cue = DragPianoSound::Cue;

namespace {

// The cues over an engine on a fake output, from an empty cache.
class DragPianoSoundTest : public ::testing::Test
{
protected:
    // The cue player's state is static and outlives a test, so it is reset before the new engine
    // is set.
    void SetUp() override
    {
        DragPianoSound::resetForTesting();
        auto fake = std::make_unique<FakeAudioOutput>();
        // Taken before the move below, since the engine then owns the output; the pointer is good
        // only as long as the engine lives.
        output = fake.get();
        engine = std::make_unique<SoundEngine>(std::move(fake));
        DragPianoSound::setEngine(engine.get());
    }
    void TearDown() override
    {
        // The engine is a fixture member and is destroyed after this, so the player must let go of
        // it here.
        DragPianoSound::setEngine(nullptr);
        DragPianoSound::resetForTesting();
    }

    // Each started voice's cue, told apart by its length.
    QList<Cue> started(const QSignalSpy& spy) const
    {
        QList<Cue> cues;
        for (const QList<QVariant>& call : spy) {
            // The signal's second argument is the voice's length in frames. The three cues last
            // 44100, 26460 and 57330 frames, so the length alone identifies one; a voice of
            // another length adds nothing to the list.
            const qint64 frames = call.at(1).toLongLong();
            for (const Cue cue : DragPianoSound::kCues)
                if (frames == qint64(DragPianoSound::note(cue).length * 44100))
                    cues << cue;
        }
        return cues;
    }
    void prepared()
    {
        // After this every cue is cached, so a later play starts its voice within the call.
        DragPianoSound::prepare();
        ASSERT_TRUE(test::spinUntil([] { return !DragPianoSound::isPreparing(); }, 10000));
    }

    // Must stay ahead of the preferences, whose path lies inside it.
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    FakeAudioOutput* output = nullptr;
    std::unique_ptr<SoundEngine> engine;
};

} // namespace

TEST(DragPianoNotes, EachCueIsAMonoFileOfItsLengthAndPeak)
{
    const struct {
        Cue cue;
        qsizetype bytes;
        // The sizes are a 44-byte WAV header plus two bytes per sample: 44 + 2 * 44100 = 88244 is
        // one second, 52964 is 0.6 s and 114704 is 1.3 s.
        int peak;
    } cases[] = { { Cue::pickUp, 88244, 9545 }, { Cue::moveDay, 52964, 6467 }, { Cue::drop, 114704, 10730 } };
    for (const auto& c : cases) {
        const DragPianoSound::Note note = DragPianoSound::note(c.cue);
        const QByteArray wav = DragPianoSound::piano(note.frequency, note.length, note.gain, 5);
        EXPECT_EQ(wav.size(), c.bytes);
        const auto decoded = PCMAudio::decode(wav);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->channels, 1);
        EXPECT_EQ(decoded->sampleRate, 44100u);
        EXPECT_EQ(decoded->samples.front(), 0);
        // The largest swing may be on either side of zero, so both extremes are compared.
        const auto [low, high] = std::minmax_element(decoded->samples.begin(), decoded->samples.end());
        EXPECT_EQ(std::max(-int(*low), int(*high)), c.peak) << c.bytes;
    }
}

TEST(DragPianoNotes, TheHammerNoiseIsTheOnlyRandomPart)
{
    const DragPianoSound::Note note = DragPianoSound::note(Cue::pickUp);
    const QByteArray a = DragPianoSound::piano(note.frequency, note.length, note.gain, 1);
    EXPECT_EQ(DragPianoSound::piano(note.frequency, note.length, note.gain, 1), a);
    const auto first = PCMAudio::decode(a)->samples;
    const auto other = PCMAudio::decode(DragPianoSound::piano(note.frequency, note.length, note.gain, 2))->samples;
    ASSERT_EQ(first.size(), other.size());
    // 529 samples are 12 ms at 44100 Hz, the stretch where the noise sounds. The bound used after
    // it is 2 percent plus 2 for rounding: a sample of 1000 may differ by 22, a silent one by 2.
    EXPECT_FALSE(std::equal(first.begin(), first.begin() + 529, other.begin()));
    // The loudest sample lies within the thump, so past it the two differ
    // only by the normalization's scale: about a percent, never noise.
    for (std::size_t i = 529; i < first.size(); ++i)
        ASSERT_LE(std::abs(first[i] - other[i]), std::abs(first[i]) / 50 + 2) << i;
}

TEST_F(DragPianoSoundTest, TheSwitchAndTheVolumeGateEveryCue)
{
    prepared();
    QSignalSpy voices(engine.get(), &SoundEngine::voiceStarted);
    // Compares the count right after the call, which works only because the cues were prepared and
    // nothing is left to render.
    const auto plays = [&](double volume) {
        const qsizetype before = voices.count();
        DragPianoSound::play(Cue::moveDay, volume, defaults);
        return voices.count() > before;
    };
    EXPECT_TRUE(plays(0.5)) << "absent";
    // Only a stored false silences the cues; a missing value or one of another type counts as on.
    defaults.setString(QStringLiteral("calendar.dragPlaysSound"), QStringLiteral("no"));
    EXPECT_TRUE(plays(0.5)) << "a text";
    defaults.setBool(QStringLiteral("calendar.dragPlaysSound"), true);
    EXPECT_TRUE(plays(0.5));
    // The switch is on here, so the volume alone is what holds the cue back.
    EXPECT_FALSE(plays(0)) << "volume 0";
    EXPECT_FALSE(plays(std::nan(""))) << "volume NaN";
    defaults.setBool(QStringLiteral("calendar.dragPlaysSound"), false);
    EXPECT_FALSE(plays(0.5)) << "off";
    defaults.remove(QStringLiteral("calendar.dragPlaysSound"));

    // A volume above 1 plays at 1: the mixed peak is the note's own.
    for (const quint64 voice : DragPianoSound::voices())
        engine->stop(voice);
    // The earlier voices were stopped because they would add to the mix. Unlimited, a volume of
    // 2.5 would bring the peak to about 23860 instead of 9545.
    DragPianoSound::play(Cue::pickUp, 2.5, defaults);
    const std::vector<qint16> mixed = output->pull(44100);
    const auto loudest = std::max_element(mixed.begin(), mixed.end(), [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
    EXPECT_NEAR(std::abs(*loudest), 9545, 2);
}

TEST_F(DragPianoSoundTest, AMissRendersItsCueAloneAndPrepareKeepsIt)
{
    QSignalSpy voices(engine.get(), &SoundEngine::voiceStarted);
    // Off, or silent: nothing is rendered either.
    defaults.setBool(QStringLiteral("calendar.dragPlaysSound"), false);
    DragPianoSound::play(Cue::pickUp, 0.5, defaults);
    defaults.remove(QStringLiteral("calendar.dragPlaysSound"));
    DragPianoSound::play(Cue::pickUp, 0, defaults);
    // Gives a render started by mistake the time to finish and show up in the cache.
    test::spinFor(300);
    EXPECT_FALSE(DragPianoSound::rendered(Cue::pickUp));

    DragPianoSound::play(Cue::pickUp, 0.5, defaults);
    // The render's result arrives through the event loop, so nothing can have sounded before the
    // loop is spun.
    EXPECT_EQ(voices.count(), 0) << "sounds once rendered";
    ASSERT_TRUE(test::spinUntil([&] { return voices.count() == 1; }, 10000));
    EXPECT_EQ(started(voices), QList<Cue> { Cue::pickUp });
    const std::optional<QByteArray> pickUp = DragPianoSound::rendered(Cue::pickUp);
    ASSERT_TRUE(pickUp);
    EXPECT_FALSE(DragPianoSound::rendered(Cue::moveDay));

    DragPianoSound::prepare();
    // A second call while the first is still at work must do no harm.
    DragPianoSound::prepare();
    EXPECT_TRUE(DragPianoSound::isPreparing());
    ASSERT_TRUE(test::spinUntil([] { return !DragPianoSound::isPreparing(); }, 10000));
    EXPECT_TRUE(DragPianoSound::rendered(Cue::moveDay) && DragPianoSound::rendered(Cue::drop));
    // The thump is random: equal bytes mean the first render's entry stayed.
    EXPECT_EQ(DragPianoSound::rendered(Cue::pickUp), pickUp);
    // All three cached: prepare does nothing more.
    DragPianoSound::prepare();
    EXPECT_FALSE(DragPianoSound::isPreparing());
}

// The render's continuation runs against an object that goes with the
// application: one that ends after it is gone stores and plays nothing.
TEST_F(DragPianoSoundTest, ARenderEndingAfterQuitTouchesNothing)
{
    QSignalSpy voices(engine.get(), &SoundEngine::voiceStarted);
    DragPianoSound::prepare();
    DragPianoSound::play(Cue::drop, 0.5, defaults);
    // Nothing has spun the event loop since the two calls above, so both renders are still to
    // deliver their results.
    DragPianoSound::resetForTesting(); // as the application's end does
    test::spinFor(1500);
    for (const Cue cue : DragPianoSound::kCues)
        EXPECT_FALSE(DragPianoSound::rendered(cue));
    EXPECT_EQ(voices.count(), 0);
}

TEST_F(DragPianoSoundTest, TheSeventhOverlappingCueStopsTheOldest)
{
    prepared();
    QSignalSpy voices(engine.get(), &SoundEngine::voiceStarted);
    for (int i = 0; i < 7; ++i)
        DragPianoSound::play(Cue::drop, 0.2, defaults);
    ASSERT_EQ(voices.count(), 7);
    // The signal's first argument is the voice's id, the same number the engine and the player's
    // list use.
    const quint64 first = voices.first().at(0).toULongLong();
    EXPECT_FALSE(engine->isPlaying(first));
    const std::vector<std::uint64_t> held = DragPianoSound::voices();
    ASSERT_EQ(held.size(), 6u);
    // The list runs from oldest to newest: with the first of seven gone, it begins at the second
    // and ends at the seventh.
    EXPECT_EQ(held.front(), voices.at(1).at(0).toULongLong());
    EXPECT_EQ(held.back(), voices.last().at(0).toULongLong());

    // Ended voices are dropped before the next one joins.
    for (const quint64 voice : held)
        engine->stop(voice);
    DragPianoSound::play(Cue::moveDay, 0.2, defaults);
    EXPECT_EQ(DragPianoSound::voices().size(), 1u);
}

TEST_F(DragPianoSoundTest, ThePreviewPlaysItsFourNotesOnTimeWhateverTheSwitch)
{
    prepared();
    defaults.setBool(QStringLiteral("calendar.dragPlaysSound"), false);
    QSignalSpy voices(engine.get(), &SoundEngine::voiceStarted);
    {
        // The inner scope ends this driver before the next one is created.
        SteppingAnimationDriver silent;
        DragPianoSound::preview(0);
        // Runs past the last note, due at about 1000 ms, so a silent preview is seen to its end.
        silent.run(1200);
        EXPECT_EQ(voices.count(), 0) << "volume 0";
    }

    SteppingAnimationDriver clock;
    DragPianoSound::preview(0.5);
    // The first note sounds within the call, before the clock has moved.
    EXPECT_EQ(started(voices), QList<Cue> { Cue::pickUp });
    // Each pair of times brackets a note 10 ms to either side: 350, 600 and 1000 ms. The lists are
    // cumulative, so a note that is early, late or doubled fails its row.
    const struct {
        qint64 at;
        QList<Cue> cues;
    } steps[] = { { 340, { Cue::pickUp } }, { 360, { Cue::pickUp, Cue::moveDay } }, { 590, { Cue::pickUp, Cue::moveDay } },
        { 610, { Cue::pickUp, Cue::moveDay, Cue::moveDay } }, { 990, { Cue::pickUp, Cue::moveDay, Cue::moveDay } },
        { 1010, { Cue::pickUp, Cue::moveDay, Cue::moveDay, Cue::drop } } };
    qint64 now = 0;
    for (const auto& step : steps) {
        // The clock takes a duration, not a point in time, so it gets the difference: 340, then
        // 20, then 230 and so on.
        clock.run(step.at - now, 10);
        now = step.at;
        EXPECT_EQ(started(voices), step.cues) << step.at << " ms";
    }
    // Another half second shows that no fifth note follows.
    clock.run(500);
    EXPECT_EQ(voices.count(), 4);
}
