#include "ThemeFixture.h"

#include "Theming/ArtworkCache.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/ThemeSoundPlayer.h"

#include <QImage>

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
    EXPECT_FALSE(cache.image(QStringLiteral("later")));
    saveImage(path(QStringLiteral("Artwork/later.jpg")), Qt::blue, "JPG");
    const auto jpeg = cache.image(QStringLiteral("later"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), QSize(4, 2));

    saveImage(path(QStringLiteral("Artwork/both.jpg")), Qt::blue, "JPG");
    saveImage(path(QStringLiteral("Artwork/both.png")), Qt::red, "PNG");
    EXPECT_EQ(cache.image(QStringLiteral("both"))->pixelColor(0, 0), QColor(Qt::red));
    // Found images stay cached even when the file goes.
    QFile::remove(path(QStringLiteral("Artwork/both.png")));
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

TEST_F(ArtworkAndSoundTest, NamesThatCouldLeaveTheFolderAreRefused)
{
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
    for (const char* name : { "none", "None", "NONE", "no-such-sound" }) {
        EXPECT_FALSE(player.soundFile(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(player.play(QString::fromLatin1(name), 1.0));
    }
}
