/*
 * Pins the exact bytes that PCMAudio::wav writes and the input that PCMAudio::decode accepts. wav
 * takes one list of doubles per channel and returns a 44-byte header followed by interleaved
 * 16-bit samples, or nothing when the header's fields cannot hold the numbers. The helpers read
 * little-endian values at fixed offsets without a bounds check, so they need a buffer that is long
 * enough.
 */
#include "Platform/Audio/PCMAudio.h"

#include <QtEndian>

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

quint32 wavU32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 wavU16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
// The index counts samples over all channels: in stereo, index 3 is the second channel of the
// second frame, at byte 50.
qint16 wavSample(const QByteArray& bytes, int index)
{
    return qFromLittleEndian<qint16>(bytes.constData() + 44 + index * 2);
}

} // namespace

TEST(PCMAudioWav, HeaderDescribesChannelsRateAndData)
{
    const QByteArray bytes = PCMAudio::wav({ { 0.0, 0.5, -0.5 }, { 1.0, -1.0, 0.25 } }, 22050.9);
    ASSERT_EQ(bytes.size(), 44 + 12);
    EXPECT_EQ(bytes.left(4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 56 - 8 = 48.
    EXPECT_EQ(wavU32(bytes, 4), 36u + 12u);
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(wavU32(bytes, 16), 16u);
    EXPECT_EQ(wavU16(bytes, 20), 1);
    EXPECT_EQ(wavU16(bytes, 22), 2);
    EXPECT_EQ(wavU32(bytes, 24), 22050u); // truncated
    // Bytes per second are the rate times the frame size, here two channels of two bytes.
    EXPECT_EQ(wavU32(bytes, 28), 22050u * 4u);
    EXPECT_EQ(wavU16(bytes, 32), 4);
    EXPECT_EQ(wavU16(bytes, 34), 16);
    EXPECT_EQ(bytes.mid(36, 4), "data");
    EXPECT_EQ(wavU32(bytes, 40), 12u);
    // Interleaved frame by frame.
    const std::vector<qint16> expected { 0, 32767, 16383, -32767, -16383, 8191 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(wavSample(bytes, i), expected[static_cast<std::size_t>(i)]) << i;
}

TEST(PCMAudioWav, SamplesAreClampedTruncatedAndNaNIsSilent)
{
    struct Case {
        double in;
        qint16 out;
    };
    // The scale is 32767 on both sides, so -7.5 gives -32767 and not -32768. Fractions are cut
    // toward zero: 0.5 * 32767 is 16383.5 and becomes 16383.
    const std::vector<Case> cases { { 2.0, 32767 }, { -7.5, -32767 }, { 0.99999, 32766 }, { -0.00001, 0 }, { std::nan(""), 0 },
        { 0.5, 16383 }, { -0.5, -16383 }, { std::numeric_limits<double>::infinity(), 32767 } };
    for (const Case& c : cases) {
        const QByteArray bytes = PCMAudio::wav({ { c.in } }, 44100);
        EXPECT_EQ(wavSample(bytes, 0), c.out) << c.in;
    }
}

TEST(PCMAudioWav, EmptyListIsOneSilentChannel)
{
    const QByteArray bytes = PCMAudio::wav({}, 44100);
    ASSERT_EQ(bytes.size(), 44);
    EXPECT_EQ(wavU16(bytes, 22), 1);
    EXPECT_EQ(wavU32(bytes, 40), 0u);
}

TEST(PCMAudioWav, EmptyChannelsKeepTheirCountAndALongerSecondChannelIsCut)
{
    // Three channels without samples still make frames of 6 bytes in the header.
    const QByteArray empty = PCMAudio::wav({ {}, {}, {} }, 44100);
    ASSERT_EQ(empty.size(), 44);
    EXPECT_EQ(wavU16(empty, 22), 3);
    EXPECT_EQ(wavU16(empty, 32), 6);
    EXPECT_EQ(wavU32(empty, 28), 44100u * 6u);
    EXPECT_EQ(wavU32(empty, 40), 0u);

    // The first channel sets the frame count, so 0.75 and 1.0 are dropped.
    const QByteArray cut = PCMAudio::wav({ { 1.0, 0.0 }, { -1.0, 0.5, 0.75, 1.0 } }, 44100);
    ASSERT_EQ(cut.size(), 44 + 8);
    // Low byte first, frame by frame: ff7f is 32767, 0180 is -32767, 0000 is 0 and ff3f is 16383.
    EXPECT_EQ(cut.mid(44), QByteArray::fromHex("ff7f01800000ff3f"));
}

// Past the format's field widths nothing is written: a 16-bit channel count
// of 65,536 once wrapped to 0 and the samples ran past the buffer.
TEST(PCMAudioWav, CallsOutsideTheFormatGiveNothing)
{
    // The 16-bit frame size is the tighter limit: 32767 channels take 65534 bytes and fit, 32768
    // would take 65536.
    EXPECT_EQ(wavU16(PCMAudio::wav(std::vector<std::vector<double>>(32767), 1), 22), 32767);
    EXPECT_TRUE(PCMAudio::wav(std::vector<std::vector<double>>(32768), 44100).isEmpty());
    EXPECT_TRUE(PCMAudio::wav(std::vector<std::vector<double>>(65536, std::vector<double>(1, 0.5)), 44100).isEmpty());
    for (const double rate : { std::nan(""), 4294967296.0, -1.0, std::numeric_limits<double>::infinity() })
        EXPECT_TRUE(PCMAudio::wav({ { 0.5 } }, rate).isEmpty()) << rate;
    // Cut toward zero, -0.5 becomes a rate of 0 and passes, while -1.0 above is refused.
    EXPECT_EQ(wavU32(PCMAudio::wav({ { 0.5 } }, -0.5), 24), 0u);
    // A byte rate past 32 bits.
    EXPECT_TRUE(PCMAudio::wav({ { 0.5 } }, 4294967295.0).isEmpty());
    // 65,538 frames of 32,767 channels: the data would be 4,295,098,292 bytes.
    std::vector<std::vector<double>> wide(32767);
    // Filling the first channel is enough, since its length sets the frame count. 65538 * 65534 is
    // 4294967292, which just fits in 32 bits; the RIFF size adds 36 and does not.
    wide.front().assign(65538, 0.0);
    EXPECT_TRUE(PCMAudio::wav(wide, 44100).isEmpty());
}

TEST(PCMAudioDecode, ReadsWhatWavWritesAndRefusesOtherFormats)
{
    const QByteArray bytes = PCMAudio::wav({ { 0.5, -0.5 }, { 0.25, 1.0 } }, 8000);
    const auto decoded = PCMAudio::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->channels, 2);
    EXPECT_EQ(decoded->sampleRate, 8000u);
    EXPECT_EQ(decoded->samples, (std::vector<qint16> { 16383, 8191, -16383, 32767 }));

    QByteArray floatFormat = bytes;
    // Byte 20 starts the format tag, where 1 is integer PCM and 3 is floating point. Byte 34
    // starts the bits per sample.
    floatFormat[20] = 3;
    QByteArray eightBit = bytes;
    eightBit[34] = 8;
    for (const QByteArray& bad : { QByteArray(), QByteArray("RIFF"), bytes.left(30), floatFormat, eightBit })
        EXPECT_FALSE(PCMAudio::decode(bad)) << bad.size();

    // A data chunk that claims more than the file holds keeps whole frames.
    const auto cut = PCMAudio::decode(bytes.left(44 + 6));
    ASSERT_TRUE(cut);
    // Six bytes hold one stereo frame of four and half of another; the half is dropped.
    EXPECT_EQ(cut->samples.size(), 2u);
}
