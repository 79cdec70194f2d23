#include "Platform/Audio/SoundMixer.h"

#include <algorithm>
#include <cstring>

namespace vantle {

namespace {
// One read mixes at most this many frames (about 46 ms), however much the device asks for.
constexpr qint64 kBlockFrames = 2048;
} // namespace

SoundMixer::SoundMixer(QObject* parent)
    : QIODevice(parent)
{
    // Unbuffered: a stopped voice must not sound on from what a read kept back.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundMixer::add(quint64 id, std::vector<float> samples)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [id](const Voice& voice) { return voice.id == id; });
    m_voices.push_back(Voice { id, std::move(samples), 0 });
}

void SoundMixer::remove(quint64 id)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [id](const Voice& voice) { return voice.id == id; });
}

void SoundMixer::limit(std::size_t maximum)
{
    const std::lock_guard lock(m_mutex);
    if (m_voices.size() > maximum)
        m_voices.erase(m_voices.begin(), m_voices.begin() + static_cast<std::ptrdiff_t>(m_voices.size() - maximum));
}

bool SoundMixer::contains(quint64 id) const
{
    const std::lock_guard lock(m_mutex);
    return std::any_of(m_voices.begin(), m_voices.end(), [id](const Voice& voice) { return voice.id == id; });
}

std::size_t SoundMixer::voiceCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_voices.size();
}

qint64 SoundMixer::bytesAvailable() const
{
    return kBlockFrames * 2 + QIODevice::bytesAvailable();
}

qint64 SoundMixer::readData(char* data, qint64 maxSize)
{
    const qint64 frames = std::min(maxSize / 2, kBlockFrames);
    if (frames <= 0)
        return 0;
    bool endedLast = false;
    {
        const std::lock_guard lock(m_mutex);
        m_sum.assign(static_cast<std::size_t>(frames), 0.0F);
        for (Voice& voice : m_voices) {
            const std::size_t count = std::min<std::size_t>(m_sum.size(), voice.samples.size() - voice.position);
            for (std::size_t i = 0; i < count; ++i)
                m_sum[i] += voice.samples[voice.position + i];
            voice.position += count;
        }
        const bool hadVoices = !m_voices.empty();
        std::erase_if(m_voices, [](const Voice& voice) { return voice.position >= voice.samples.size(); });
        endedLast = hadVoices && m_voices.empty();
    }
    for (qint64 i = 0; i < frames; ++i) {
        const auto sample = static_cast<qint16>(std::clamp(m_sum[static_cast<std::size_t>(i)], -1.0F, 1.0F) * 32767.0F);
        std::memcpy(data + i * 2, &sample, 2); // the device's buffer need not be aligned
    }
    if (endedLast)
        emit fellSilent();
    return frames * 2;
}

} // namespace vantle

#include "moc_SoundMixer.cpp"
