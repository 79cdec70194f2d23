#include "Platform/Audio/PCMAudio.h"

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
    if (std::isnan(value))
        return 0;
    return static_cast<qint16>(std::clamp(value, -1.0, 1.0) * 32767.0);
}

} // namespace

QByteArray PCMAudio::wav(const std::vector<std::vector<double>>& channels, double sampleRate)
{
    const quint32 rate = std::isfinite(sampleRate) && sampleRate > 0 && sampleRate < 4294967296.0 ? static_cast<quint32>(sampleRate) : 0;
    const quint16 channelCount = channels.empty() ? 1 : static_cast<quint16>(channels.size());
    const std::size_t frames = channels.empty() ? 0 : channels.front().size();
    const quint32 dataSize = static_cast<quint32>(frames * channelCount * 2);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataSize));
    out.append("RIFF", 4);
    appendU32(out, 36 + dataSize);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendU32(out, 16);
    appendU16(out, 1);
    appendU16(out, channelCount);
    appendU32(out, rate);
    appendU32(out, rate * channelCount * 2);
    appendU16(out, static_cast<quint16>(channelCount * 2));
    appendU16(out, 16);
    out.append("data", 4);
    appendU32(out, dataSize);

    const qsizetype header = out.size();
    out.resize(header + static_cast<qsizetype>(dataSize));
    char* cursor = out.data() + header;
    for (std::size_t frame = 0; frame < frames; ++frame) {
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
            if (encoding != 1 || bits != 16 || channels == 0 || rate == 0)
                return std::nullopt;
            format = Decoded { channels, rate, {} };
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format)
                return std::nullopt;
            const qsizetype frameBytes = qsizetype(format->channels) * 2;
            const qsizetype usable = available - available % frameBytes;
            format->samples.resize(static_cast<std::size_t>(usable / 2));
            for (qsizetype i = 0; i < usable / 2; ++i)
                format->samples[static_cast<std::size_t>(i)] = qFromLittleEndian<qint16>(chunk + 8 + i * 2);
            return format;
        }
        // Chunks are padded to an even length.
        const qint64 next = qint64(body) + qint64(size) + (size & 1);
        if (next > bytes.size())
            break;
        at = static_cast<qsizetype>(next);
    }
    return std::nullopt;
}

} // namespace vantle
