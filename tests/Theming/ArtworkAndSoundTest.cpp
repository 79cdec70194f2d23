/*
 * Checks how images and sounds in a theme folder are found by bare name and then served or played.
 * Tests put files below the fixture's folder, ask for them without directory or extension, and
 * compare what comes back. The image provider is built on a cache the test also queries, so both
 * can be held against the same image. Playback runs on a SoundEngine over a fake output, from
 * which the test pulls the frames itself.
 */
#include "ThemeFixture.h"

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/SoundEngine.h"
#include "Theming/ArtworkCache.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/ThemeSoundPlayer.h"

#include <QImage>

#include <algorithm>
#include <cmath>

using namespace vantle;

using ArtworkAndSoundTest = test::ThemeFixture;

namespace {

void saveImage(const QString& path, QColor colour, const char* format)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, format));
}

} // namespace

TEST_F(ArtworkAndSoundTest, ArtworkPrefersPngAndFindsImagesAddedLater)
{
    ArtworkCache cache(folder());
    EXPECT_TRUE(cache.image(QStringLiteral("brand-mark")));
    // Asked before the file exists: the same name must succeed once it is saved, so a miss must
    // not be remembered the way a hit is.
    EXPECT_FALSE(cache.image(QStringLiteral("later")));
    saveImage(path(QStringLiteral("Artwork/later.jpg")), Qt::blue, "JPG");
    const auto jpeg = cache.image(QStringLiteral("later"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), QSize(4, 2));

    saveImage(path(QStringLiteral("Artwork/both.jpg")), Qt::blue, "JPG");
    saveImage(path(QStringLiteral("Artwork/both.png")), Qt::red, "PNG");
    // The colour tells which file was chosen, red for the PNG and blue for the JPEG. PNG is
    // lossless, so the pixel can be compared exactly.
    EXPECT_EQ(cache.image(QStringLiteral("both"))->pixelColor(0, 0), QColor(Qt::red));
    // Found images stay cached even when the file goes.
    QFile::remove(path(QStringLiteral("Artwork/both.png")));
    // both.jpg is still in the folder, so a fresh lookup would turn up blue.
    EXPECT_EQ(cache.image(QStringLiteral("both"))->pixelColor(0, 0), QColor(Qt::red));
    // A file whose content is not what its name says is read by its content.
    saveImage(path(QStringLiteral("Artwork/misnamed.png")), Qt::blue, "JPG");
    const auto misnamed = cache.image(QStringLiteral("misnamed"));
    ASSERT_TRUE(misnamed);
    EXPECT_EQ(misnamed->size(), QSize(4, 2));

    ArtworkImageProvider provider(&cache);
    QSize size;
    EXPECT_EQ(provider.requestImage(QStringLiteral("later"), &size, {}).size(), QSize(4, 2));
    EXPECT_EQ(size, QSize(4, 2));
    EXPECT_TRUE(provider.requestImage(QStringLiteral("missing"), &size, {}).isNull());
}

// A window's image shares the cache's pixels only when they are already in
// a texture's format; translucent artwork keeps its colours on the way.
TEST_F(ArtworkAndSoundTest, ArtworkIsKeptInTheFormatItIsDrawnFrom)
{
    QImage translucent(4, 2, QImage::Format_ARGB32);
    // Premultiplying rounds: red 200 at alpha 128 is stored as 200 * 128 / 255, about 100, and
    // reads back as about 199. Hence the tolerance of 2 on the colours below, while alpha must be
    // exact.
    translucent.fill(QColor(200, 100, 50, 128));
    ASSERT_TRUE(translucent.save(path(QStringLiteral("Artwork/veil.png")), "PNG"));
    saveImage(path(QStringLiteral("Artwork/solid.jpg")), Qt::blue, "JPG");
    ArtworkCache cache(folder());
    const auto veil = cache.image(QStringLiteral("veil"));
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->format(), QImage::Format_ARGB32_Premultiplied);
    const QColor seen = veil->pixelColor(1, 1);
    EXPECT_EQ(seen.alpha(), 128);
    EXPECT_NEAR(seen.red(), 200, 2);
    EXPECT_NEAR(seen.green(), 100, 2);
    EXPECT_NEAR(seen.blue(), 50, 2);
    EXPECT_EQ(cache.image(QStringLiteral("solid"))->format(), QImage::Format_RGB32);
    // What the provider hands the window is the cached image itself.
    ArtworkImageProvider provider(&cache);
    // Equal addresses mean that the QImage shares its pixels instead of copying them. constBits()
    // keeps it so, whereas bits() could detach and make a copy.
    EXPECT_EQ(provider.requestImage(QStringLiteral("veil"), nullptr, {}).constBits(), veil->constBits());
}

TEST_F(ArtworkAndSoundTest, NamesThatCouldLeaveTheFolderAreRefused)
{
    // These two files really exist, so their names must fail because they are refused and not
    // because nothing is there.
    saveImage(path(QStringLiteral("outside.png")), Qt::green, "PNG");
    saveImage(path(QStringLiteral("Artwork/.hidden.png")), Qt::green, "PNG");
    ArtworkCache cache(folder());
    for (const char* name : { "../outside", ".hidden", "", "sub/name", "..", "a\\b" })
        EXPECT_FALSE(cache.image(QString::fromLatin1(name))) << name;

    ThemeSoundPlayer player(folder());
    write(QStringLiteral("escape.wav"), "RIFF");
    EXPECT_FALSE(player.soundFile(QStringLiteral("../escape")));
    EXPECT_FALSE(player.soundFile(QStringLiteral(".complete")));
}

TEST_F(ArtworkAndSoundTest, NamedSounds)
{
    ThemeSoundPlayer player(folder());
    EXPECT_EQ(player.soundFile(QStringLiteral("complete")), path(QStringLiteral("Sounds/complete.wav")));
    // "none" in any case is answered like an unknown name: no file, and play() returns false.
    for (const char* name : { "none", "None", "NONE", "no-such-sound" }) {
        EXPECT_FALSE(player.soundFile(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(player.play(QString::fromLatin1(name), 1.0));
    }
}

TEST_F(ArtworkAndSoundTest, SoundsPlayOnTheEngineOnceDecoded)
{
    auto fake = std::make_unique<FakeAudioOutput>();
    // Taken before the move, since the engine owns the output afterwards; the pointer is good only
    // while the engine lives.
    FakeAudioOutput* output = fake.get();
    SoundEngine engine(std::move(fake));
    ThemeSoundPlayer player(folder(), engine);

    EXPECT_TRUE(player.play(QStringLiteral("complete"), 0.5));
    EXPECT_EQ(engine.voiceCount(), 1u);
    // The theme's mono 22,050 Hz cue reaches both sides of the output.
    const std::vector<qint16> frames = output->pullStereo(2048);
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](qint16 sample) { return sample != 0; }));

    // Silence counts as played yet starts no voice.
    EXPECT_TRUE(player.play(QStringLiteral("complete"), 0.0));
    // A NaN volume is treated like 0.0: play() returns true and the count stays at the one voice
    // started above.
    EXPECT_TRUE(player.play(QStringLiteral("complete"), std::nan("")));
    EXPECT_EQ(engine.voiceCount(), 1u);

    // A file that is not a sound plays nothing.
    write(QStringLiteral("Sounds/broken.wav"), "RIFF....WAVE");
    // The name resolves to a file with RIFF and WAVE tags but no format or data chunk, so the
    // failure comes from decoding and not from the lookup.
    EXPECT_FALSE(player.play(QStringLiteral("broken"), 1.0));
    EXPECT_EQ(engine.voiceCount(), 1u);
}
