/*
 * Checks how GzipCodec::gunzip reads a gzip member: which header fields it steps over, which bytes
 * it ignores, and which error it raises for bad input. Well-formed blobs come from gzip(), which
 * lets zlib write them; member() instead glues a hand-written header and a junk trailer around a
 * raw DEFLATE stream, for shapes that need exact control of each byte. Failing calls go through
 * failureOf, which turns the thrown Failure into a value that a table can compare.
 */
#include "NotesStoreReader/GzipCodec.h"

#include "GzipFixtures.h"

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::gzip;
using vantle::test::GzipHeader;
using vantle::test::rawDeflate;

namespace {

// Yields nullopt when gunzip succeeds, so comparing the result with an error also fails the test
// if nothing was thrown. Other exception types are not caught here and reach the test framework.
std::optional<GzipCodec::Error> failureOf(const QByteArray& blob, qsizetype cap = GzipCodec::defaultMaxInflatedSize)
{
    try {
        (void)GzipCodec::gunzip(blob, cap);
    } catch (const GzipCodec::Failure& failure) {
        return failure.error();
    }
    return std::nullopt;
}

const QByteArray sample = QByteArrayLiteral("The quick brown fox jumps over the lazy dog.\nAnd again, and again, and again.");

// A member assembled by hand around a raw DEFLATE stream.
QByteArray member(std::uint8_t flags, const QByteArray& headerTail, const QByteArray& deflated = rawDeflate(sample))
{
    // Magic and method (3 bytes), flags (1) and six zeros make the fixed 10-byte header, so
    // headerTail starts at offset 10, where the optional fields belong.
    QByteArray blob = QByteArray::fromHex("1f8b08");
    blob.append(static_cast<char>(flags));
    blob.append(QByteArray(6, '\0')); // MTIME, XFL, OS
    return blob + headerTail + deflated + QByteArray(8, '\x55'); // a trailer that matches nothing
}

} // namespace

TEST(GzipCodec, InflatesMembersOfAStandardWriter)
{
    // The repeated letter compresses to very little, so this output is far larger than its blob
    // and its size can't be judged from the input length.
    const QByteArray big = QByteArray(200000, 'a') + sample;
    struct Case {
        const char* label;
        QByteArray data;
        GzipHeader header;
    };
    const Case cases[] = {
        { "plain", sample, {} },
        { "empty content", QByteArray(), {} },
        { "file name", sample, { QByteArray("note.bin"), {}, {}, false } },
        { "every header field", sample, { QByteArray("note.bin"), QByteArray("a comment"), QByteArray("XYextra"), true } },
        { "large", big, { QByteArray("big"), {}, {}, false } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GzipCodec::gunzip(gzip(c.data, c.header)), c.data) << c.label;
}

// The explicit length 13 is name (4), comment (7) and their two zero bytes; without it QByteArray
// would stop at the first zero.
TEST(GzipCodec, HeaderFieldsAreSkippedInOrder)
{
    // FHCRC skips exactly two bytes after name and comment.
    EXPECT_EQ(GzipCodec::gunzip(member(0x02 | 0x08 | 0x10, QByteArray("name\0comment\0", 13) + "\xAB\xCD")), sample);
    // 0300 is the little-endian extra length 3, which covers exactly xyz; the DEFLATE data follows
    // at once.
    EXPECT_EQ(GzipCodec::gunzip(member(0x04, QByteArray::fromHex("0300") + "xyz")), sample);
    // FTEXT and the reserved bits are ignored.
    EXPECT_EQ(GzipCodec::gunzip(member(0x01 | 0xE0, {})), sample);
}

TEST(GzipCodec, WrongTrailerAndCompressionMethodAreNotChecked)
{
    QByteArray blob = gzip(sample);
    // The trailer is CRC-32 and then ISIZE, four bytes each, so size - 1 lies in ISIZE and size -
    // 8 in the CRC. XOR with 0xff changes the byte whatever it held.
    blob[blob.size() - 1] = static_cast<char>(blob[blob.size() - 1] ^ 0xff); // ISIZE
    blob[blob.size() - 8] = static_cast<char>(blob[blob.size() - 8] ^ 0xff); // CRC-32
    blob[2] = 0; // CM
    EXPECT_EQ(GzipCodec::gunzip(blob), sample);
}

TEST(GzipCodec, Failures)
{
    // With no optional header fields, byte 10 is the first DEFLATE byte. The low three bits of
    // 0xff are the final-block flag and block type 3, which DEFLATE reserves.
    QByteArray corrupt = gzip(sample);
    corrupt[10] = static_cast<char>(0xff); // an invalid block type
    QByteArray cutShort = gzip(QByteArray(5000, 'x') + sample);
    // Eight zeros take the trailer's place, so the blob still has a full header and trailer and
    // only the stream between them ends early.
    cutShort = cutShort.left(cutShort.size() / 2) + QByteArray(8, '\0');

    struct Case {
        const char* label;
        QByteArray blob;
        GzipCodec::Error error;
    };
    // The 17-byte case is one short of the smallest header plus trailer, 10 + 8. In the two cases
    // cut with left(28), 10 header bytes, 16 letters and two 0x55 bytes remain, so the search for
    // a zero byte runs off the end. The last case has exactly 18 bytes: long enough to count as
    // gzip, but with nothing to inflate.
    const Case cases[] = {
        { "empty", QByteArray(), GzipCodec::Error::notGzip },
        { "17 bytes with the magic", QByteArray::fromHex("1f8b08000000000000ff") + QByteArray(7, '\0'), GzipCodec::Error::notGzip },
        { "wrong magic", QByteArray::fromHex("1f8c") + QByteArray(30, '\0'), GzipCodec::Error::notGzip },
        { "name without its zero byte", member(0x08, QByteArray("abcdefghijklmnop"), QByteArray()).left(28), GzipCodec::Error::truncated },
        { "comment without its zero byte", member(0x10, QByteArray("abcdefghijklmnop"), QByteArray()).left(28),
            GzipCodec::Error::truncated },
        { "extra length 65535 on a short blob", member(0x04, QByteArray::fromHex("ffff")), GzipCodec::Error::truncated },
        { "corrupt deflate data", corrupt, GzipCodec::Error::decodeFailed },
        { "deflate stream cut short", cutShort, GzipCodec::Error::decodeFailed },
        { "no deflate data at all", member(0, {}, QByteArray()), GzipCodec::Error::decodeFailed },
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(c.blob), c.error) << c.label;
}

TEST(GzipCodec, HeaderWithNameRunningIntoTheTrailerIsTruncated)
{
    // The name's zero byte sits inside the last eight bytes: the header then
    // leaves no room for the trailer.
    const QByteArray blob = QByteArray::fromHex("1f8b0808000000000000") + QByteArray("abcd\0xyz", 8);
    // The blob has 18 bytes and the zero is at offset 14, so the header ends at 15 and leaves
    // three bytes where the trailer needs eight.
    EXPECT_EQ(failureOf(blob), GzipCodec::Error::truncated);
    // FHCRC adds two bytes after the name and comment.
    const QByteArray withCrc = QByteArray::fromHex("1f8b0802000000000000") + QByteArray(8, 'x');
    ASSERT_EQ(withCrc.size(), 18);
    // Here the header ends at 10 + 2 = 12, which leaves six bytes.
    EXPECT_EQ(failureOf(withCrc), GzipCodec::Error::truncated);
}

TEST(GzipCodec, DecompressedSizeIsCapped)
{
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray blob = gzip(zeros);
    // The cap is inclusive: 1,048,576 bytes fail with a cap of 1,048,575 and pass with a cap of
    // the same size. Going over it is reported as decodeFailed, not as an error of its own.
    EXPECT_EQ(failureOf(blob, (1 << 20) - 1), GzipCodec::Error::decodeFailed);
    EXPECT_EQ(GzipCodec::gunzip(blob, 1 << 20), zeros);

    // A member inflating past the default cap.
    const QByteArray bomb = gzip(QByteArray(GzipCodec::defaultMaxInflatedSize + 1, '\0'));
    // The blob stays small although its content exceeds the cap, so a check of the input size
    // alone could not catch it.
    EXPECT_LT(bomb.size(), 200 * 1024);
    EXPECT_EQ(failureOf(bomb), GzipCodec::Error::decodeFailed);
}

TEST(GzipCodec, OnlyTheFirstDeflateStreamCounts)
{
    // The garbage lies between the end of the stream and the trailer, so gunzip has to stop at the
    // final block instead of expecting the stream to fill the space.
    const QByteArray deflated = rawDeflate(sample) + QByteArray("garbage after the stream");
    EXPECT_EQ(GzipCodec::gunzip(member(0, {}, deflated)), sample);
    EXPECT_EQ(GzipCodec::name(GzipCodec::Error::notGzip), QStringLiteral("notGzip"));
    EXPECT_EQ(GzipCodec::name(GzipCodec::Error::truncated), QStringLiteral("truncated"));
    EXPECT_EQ(GzipCodec::name(GzipCodec::Error::decodeFailed), QStringLiteral("decodeFailed"));
}
