/*
 * Converts between samples and RIFF/WAVE bytes held in memory. Writing checks the sizes first,
 * then lays down a 44-byte header followed by the interleaved samples. Reading walks the chunks in
 * file order, remembers the format chunk and returns at the first data chunk after it. Numbers are
 * little-endian in the file whatever the host's byte order.
 */
#include "Platform/Audio/PCMAudio.h"

#include "Platform/Logging.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantle {

namespace {

void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

quint32 readU32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}
quint16 readU16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

qint16 toSample(double value)
{
    // Silence rather than a full-scale click for one broken sample.
    if (std::isnan(value))
        return 0;
    // clamp would let a NaN through, and converting one to an integer is undefined, hence the test
    // above. 0.5 gives 16383.5 and so 16383; -1 gives -32767, so -32768 is never written.
    return static_cast<qint16>(std::clamp(value, -1.0, 1.0) * 32767.0);
}

} // namespace

QByteArray PCMAudio::wav(const std::vector<std::vector<double>>& channels, double sampleRate)
{
    constexpr quint64 kMaxU32 = 0xFFFFFFFFULL;
    constexpr std::size_t kMaxChannels = 32767; // the block align, C × 2, fits 16 bits
    // Sizes are worked out in 64 bits: a 16- or 32-bit field must not wrap
    // into a file that claims fewer samples than it carries.
    const std::size_t channelCount = channels.empty() ? 1 : channels.size();
    if (channelCount > kMaxChannels) {
        qCWarning(lcPlatform) << "A WAV file holds at most 32,767 channels, not" << channelCount;
        return {};
    }
    // The bounds apply to the rate before truncation: -0.5 passes and becomes 0, while
    // 4294967296.0 is 2^32, one more than the field holds.
    if (!std::isfinite(sampleRate) || sampleRate <= -1 || sampleRate >= 4294967296.0) {
        qCWarning(lcPlatform) << "A WAV sample rate lies in 0…2^32 − 1, not" << sampleRate;
        return {};
    }
    const auto rate = static_cast<quint64>(std::max(0.0, std::trunc(sampleRate)));
    // Without channels the result is a mono header with no data, 44 bytes in all.
    const quint64 frames = channels.empty() ? 0 : channels.front().size();
    const quint64 blockAlign = quint64(channelCount) * 2;
    const quint64 byteRate = rate * blockAlign;
    // frames × blockAlign cannot overflow 64 bits: a vector holds fewer than 2^61 doubles.
    const quint64 dataSize = frames * blockAlign;
    // The RIFF size field holds dataSize + 36, so the data has to leave room for those 36 bytes
    // too.
    if (byteRate > kMaxU32 || dataSize > kMaxU32 - 36) {
        qCWarning(lcPlatform) << "A WAV file's sizes fit 32 bits: byte rate" << byteRate << "and data" << dataSize << "bytes do not";
        return {};
    }

    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataSize));
    out.append("RIFF", 4);
    // The field counts what follows it, the 44-byte header less its first 8 bytes, plus the data.
    // 100 stereo frames make 400 bytes of data, 436 here and a file of 444.
    appendU32(out, static_cast<quint32>(36 + dataSize));
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendU32(out, 16);
    // Encoding 1 is integer PCM, the only one decode accepts.
    appendU16(out, 1);
    appendU16(out, static_cast<quint16>(channelCount));
    appendU32(out, static_cast<quint32>(rate));
    appendU32(out, static_cast<quint32>(byteRate));
    appendU16(out, static_cast<quint16>(blockAlign));
    appendU16(out, 16);
    out.append("data", 4);
    appendU32(out, static_cast<quint32>(dataSize));

    const qsizetype header = out.size();
    out.resize(header + static_cast<qsizetype>(dataSize));
    // Taken after the resize, since growing the array may move its bytes.
    char* cursor = out.data() + header;
    for (quint64 frame = 0; frame < frames; ++frame) {
        for (const auto& channel : channels) {
            const double value = frame < channel.size() ? channel[frame] : 0.0;
            qToLittleEndian(toSample(value), cursor);
            cursor += 2;
        }
    }
    return out;
}

std::optional<PCMAudio::Decoded> PCMAudio::decode(const QByteArray& bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0 || std::memcmp(bytes.constData() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<Decoded> format;
    qsizetype at = 12;
    // A chunk starts with a 4-byte name and a 4-byte size; fewer than 8 bytes left cannot hold one
    // and end the walk.
    while (bytes.size() - at >= 8) {
        const char* chunk = bytes.constData() + at;
        const quint32 size = readU32(chunk + 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min<qsizetype>(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16)
                return std::nullopt;
            const char* fmt = chunk + 8;
            const quint16 encoding = readU16(fmt);
            const quint16 channels = readU16(fmt + 2);
            const quint32 rate = readU32(fmt + 4);
            const quint16 bits = readU16(fmt + 14);
            // Zero channels would make the frame size below 0 and the remainder a division by
            // zero; a zero rate would give resampling a step of 0.
            if (encoding != 1 || bits != 16 || channels == 0 || rate == 0)
                return std::nullopt;
            format = Decoded { channels, rate, {} };
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format)
                return std::nullopt;
            const qsizetype frameBytes = qsizetype(format->channels) * 2;
            // A trailing partial frame is dropped: 10 bytes of stereo keep 8, which is 4 samples.
            const qsizetype usable = available - available % frameBytes;
            format->samples.resize(static_cast<std::size_t>(usable / 2));
            for (qsizetype i = 0; i < usable / 2; ++i)
                format->samples[static_cast<std::size_t>(i)] = qFromLittleEndian<qint16>(chunk + 8 + i * 2);
            return format;
        }
        // Chunks are padded to an even length.
        const qint64 next = qint64(body) + qint64(size) + (size & 1);
        // A chunk of size 5 moves the walk on by 8 + 5 + 1 = 14 bytes. The sum is made in 64 bits,
        // so a huge size lands past the end and stops the walk instead of wrapping back into the
        // file.
        if (next > bytes.size())
            break;
        at = static_cast<qsizetype>(next);
    }
    return std::nullopt;
}

} // namespace vantle
