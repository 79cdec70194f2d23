/*
 * Exercises the thumbnail cache against real files in a temporary directory, and its decoder on
 * its own. A request for an uncached image returns a null image and starts a load; the loaded
 * signal marks its end, and a second request then fetches the result. The fixture wraps the
 * decoder in a counting callback, so the tests can tell a cache hit, a shared load and a
 * remembered failure from a fresh read. Entries are asked for by URL together with the side length
 * in pixels.
 */
#include "FeatureUI/Design/NoteThumbnailCache.h"

#include "support/TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

using namespace vantle;

namespace {

// Encodes in memory, so a test can write the bytes under a name of its choice and later replace
// them.
QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage solid(int width, int height, QColor colour)
{
    // A new QImage has uninitialised pixels, so the fill is what makes its content defined.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A cache over the real decoder that counts the reads it starts.
class ThumbnailCacheTest : public ::testing::Test
{
protected:
    ThumbnailCacheTest()
        : cache(
            [this](const QString& path, int side) {
                ++reads;
                return NoteThumbnailCache::decode(path, side);
            },
            NoteThumbnailCache::defaultMaxBytes)
    { }

    // Writing to a name again replaces that file's content, which the retry test uses to turn a
    // broken image into a good one.
    QUrl write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        test::writeFile(path, bytes);
        return QUrl::fromLocalFile(path);
    }

    // Asks once, then waits for the load that started to end.
    QImage load(NoteThumbnailCache& target, const QUrl& url, int side)
    {
        // The spy is connected before the request, so the end of the load cannot be missed.
        QSignalSpy ended(&target, &NoteThumbnailCache::loaded);
        QImage image = target.image(url, side);
        // Returns at once on a hit and also when nothing was started, as for a remote URL or a
        // remembered failure. Waiting in those cases would run into the five-second timeout and
        // fail the test.
        if (!image.isNull() || !target.isLoading(url, side))
            return image;
        EXPECT_TRUE(ended.wait(5000));
        // Still null if the decoding failed, so callers can test failures through this helper too.
        return target.image(url, side);
    }

    QTemporaryDir dir;
    // Atomic so that the count holds even when the cache runs its loader away from the test's
    // thread.
    std::atomic<int> reads = 0;
    // Must stay the last member: members are destroyed in reverse order, so the cache goes first,
    // while the counter its callback uses and the directory still exist.
    NoteThumbnailCache cache;
};

} // namespace

TEST_F(ThumbnailCacheTest, ConcurrentRequestsShareOneReadAndHitsReadNothing)
{
    const QUrl url = write(QStringLiteral("a.png"), pngBytes(solid(64, 64, Qt::red)));
    EXPECT_TRUE(cache.image(url, 32).isNull());
    // The first load has not been waited for, so this request and the one inside load() must join
    // it; otherwise the count at the end would be above 1.
    EXPECT_TRUE(cache.image(url, 32).isNull());
    const QImage image = load(cache, url, 32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_FALSE(cache.image(url, 32).isNull());
    EXPECT_EQ(reads.load(), 1);
}

TEST_F(ThumbnailCacheTest, OnlyRegularLocalFilesAreRead)
{
    // Written for the sake of its parent: "folder" has to exist as a directory for the third URL
    // below.
    write(QStringLiteral("folder/inside.png"), pngBytes(solid(8, 8, Qt::red)));
    for (const QUrl& url : { QUrl(QStringLiteral("https://example.com/a.png")), QUrl(QStringLiteral("qrc:/a.png")),
             QUrl::fromLocalFile(dir.filePath(QStringLiteral("folder"))),
             QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.png"))) }) {
        EXPECT_TRUE(load(cache, url, 32).isNull()) << url.toString().toStdString();
        EXPECT_FALSE(cache.isLoading(url, 32));
    }
    // The callback was not even entered: the cache turns these URLs down itself and does not leave
    // it to the decoder to fail.
    EXPECT_EQ(reads.load(), 0);
}

TEST_F(ThumbnailCacheTest, DeletedFileStaysCached)
{
    const QUrl url = write(QStringLiteral("a.png"), pngBytes(solid(40, 40, Qt::blue)));
    ASSERT_FALSE(load(cache, url, 20).isNull());
    ASSERT_TRUE(QFile::remove(url.toLocalFile()));
    // A missing file does not count as a changed one, so the tile stays and no new read starts.
    EXPECT_FALSE(cache.image(url, 20).isNull());
    EXPECT_EQ(reads.load(), 1);
}

TEST_F(ThumbnailCacheTest, FailureIsRetriedOnlyAfterTheFileChanges)
{
    const QUrl url = write(QStringLiteral("broken.png"), QByteArrayLiteral("not an image"));
    EXPECT_TRUE(load(cache, url, 24).isNull());
    // Redraws of the broken preview read nothing.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(cache.image(url, 24).isNull());
    EXPECT_FALSE(cache.isLoading(url, 24));
    EXPECT_EQ(reads.load(), 1);

    // A real image under the same URL and side; the cache has to notice the change by itself, as
    // nothing here tells it to forget the failure.
    write(QStringLiteral("broken.png"), pngBytes(solid(30, 30, Qt::green)));
    EXPECT_FALSE(load(cache, url, 24).isNull());
    EXPECT_EQ(reads.load(), 2);
}

TEST_F(ThumbnailCacheTest, LeastRecentlyUsedImageLeavesFirst)
{
    // Room for two 16-pixel tiles (1 KiB each), not three.
    NoteThumbnailCache small(
        [this](const QString& path, int side) {
            ++reads;
            return NoteThumbnailCache::decode(path, side);
        },
        2 * 16 * 16 * 4 + 100);
    const QUrl a = write(QStringLiteral("a.png"), pngBytes(solid(16, 16, Qt::red)));
    const QUrl b = write(QStringLiteral("b.png"), pngBytes(solid(16, 16, Qt::green)));
    const QUrl c = write(QStringLiteral("c.png"), pngBytes(solid(16, 16, Qt::blue)));
    ASSERT_FALSE(load(small, a, 16).isNull());
    ASSERT_FALSE(load(small, b, 16).isNull());
    // A hit has to renew the entry's age. Without that, a would be the oldest and would be dropped
    // in place of b when c arrives.
    EXPECT_FALSE(small.image(a, 16).isNull()); // a is now the most recent
    ASSERT_FALSE(load(small, c, 16).isNull());
    EXPECT_LE(small.totalBytes(), 2 * 16 * 16 * 4 + 100);
    EXPECT_FALSE(small.image(a, 16).isNull());
    EXPECT_FALSE(small.image(c, 16).isNull());
    EXPECT_EQ(reads.load(), 3);
    // b left: asking for it again starts a new read.
    EXPECT_TRUE(small.image(b, 16).isNull());
    EXPECT_TRUE(small.isLoading(b, 16));
}

TEST(NoteThumbnailDecode, FillsTheSquareCroppingTheLongSideWithRoundedCorners)
{
    // Green | red | blue thirds along the long side: the crop keeps the red
    // middle only, whichever way round the image stands.
    for (const bool portrait : { false, true }) {
        QImage image(portrait ? 40 : 120, portrait ? 120 : 40, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 40; ++j) {
                // In landscape, x 0–39 is green, 40–79 stays red and 80–119 is blue; portrait
                // swaps the axes. Scaled to a height of 20 the image is 60 wide, and the centre
                // crop keeps 20–39, exactly the red third.
                image.setPixelColor(portrait ? j : i, portrait ? i : j, Qt::green);
                image.setPixelColor(portrait ? j : 80 + i, portrait ? 80 + i : j, Qt::blue);
            }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        ASSERT_TRUE(image.save(path));

        const QImage tile = NoteThumbnailCache::decode(path, 20);
        ASSERT_EQ(tile.size(), QSize(20, 20)) << portrait;
        // The centre and a point one pixel in from the middle of each side, where an off-centre
        // crop would show green or blue first. The colour limits leave room for blending during
        // scaling.
        for (const QPoint point : { QPoint(10, 10), QPoint(1, 10), QPoint(18, 10), QPoint(10, 1), QPoint(10, 18) }) {
            const QColor colour = tile.pixelColor(point);
            EXPECT_GT(colour.red(), 200) << portrait << " " << point.x() << "," << point.y();
            EXPECT_LT(colour.green() + colour.blue(), 60) << portrait << " " << point.x() << "," << point.y();
        }
        // The 6-pixel corner radius leaves the very corner transparent.
        EXPECT_EQ(tile.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(tile.pixelColor(19, 19).alpha(), 0);
    }
}

TEST(NoteThumbnailDecode, GarbageAndEmptyFilesGiveNoImage)
{
    QTemporaryDir dir;
    // The second case begins with a valid PNG signature, so it looks like an image by its first
    // bytes and fails only when decoded. The path can be reused because decode() is called
    // directly, with no cache between.
    for (const QByteArray& bytes : { QByteArray(), QByteArrayLiteral("\x89PNG\r\n\x1a\n truncated") }) {
        const QString path = dir.filePath(QStringLiteral("x.png"));
        test::writeFile(path, bytes);
        EXPECT_TRUE(NoteThumbnailCache::decode(path, 16).isNull());
    }
}
