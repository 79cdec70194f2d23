#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace vantle {

// 16-bit integer PCM in the RIFF/WAVE container.
class PCMAudio
{
public:
    // The bytes of a WAV file holding `channels` interleaved frame by frame.
    // Every channel is read for as many frames as the first holds; the rate
    // is truncated to an unsigned 32-bit integer. Samples are clamped to
    // -1…1, scaled by 32767 and truncated toward zero; NaN becomes silence.
    // A channel shorter than the first is padded with silence. Outside the
    // format — more than 32,767 channels, a rate that is not finite or lies
    // outside 0…2^32 − 1 once truncated, a byte rate or size beyond 32
    // bits — the result is empty and a warning is logged.
    [[nodiscard]] static QByteArray wav(const std::vector<std::vector<double>>& channels, double sampleRate);

    // A decoded 16-bit PCM file: samples interleaved, as stored.
    struct Decoded {
        int channels = 0;
        quint32 sampleRate = 0;
        std::vector<qint16> samples;
    };
    // Reads a WAV of 16-bit integer PCM; none for anything else or a damaged
    // file. A data chunk longer than the file is cut to what is there.
    [[nodiscard]] static std::optional<Decoded> decode(const QByteArray& bytes);
};

} // namespace vantle
