/*
 * Mixes the playing voices into 16-bit stereo whenever the audio device reads. Callers add, fade,
 * pause and remove voices by id under m_mutex; readData takes the same lock, sums the unpaused
 * voices through mixInto into m_sum, drops those that have run out, and clips and writes the
 * samples once the lock is released. A sound that ends by itself therefore leaves the list only
 * during a read. An unknown id is ignored by the setters and answered with false or 0 by the
 * queries.
 */
#include "Platform/Audio/SoundMixer.h"

#include <algorithm>
#include <cstring>

namespace vantle {

namespace {
// One read mixes at most this many frames (about 46 ms), however much the device asks for.
constexpr qint64 kBlockFrames = 2048;
constexpr qint64 kFrameBytes = 4; // two 16-bit channels
} // namespace

SoundMixer::SoundMixer(QObject* parent)
    : QIODevice(parent)
{
    // Unbuffered: a stopped voice must not sound on from what a read kept back.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// The caller must hold m_mutex, and the pointer must not outlive the lock: adding or erasing a
// voice can move the others.
SoundMixer::Voice* SoundMixer::find(quint64 id)
{
    const auto at = std::find_if(m_voices.begin(), m_voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return at == m_voices.end() ? nullptr : &*at;
}

const SoundMixer::Voice* SoundMixer::find(quint64 id) const
{
    const auto at = std::find_if(m_voices.begin(), m_voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return at == m_voices.end() ? nullptr : &*at;
}

void SoundMixer::add(quint64 id, Samples samples, float gain, bool looping)
{
    // Fewer than two values hold no whole stereo frame. Returning before the erase leaves a voice
    // already under this id playing.
    if (!samples || samples->size() < 2)
        return;
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [id](const Voice& voice) { return voice.id == id; });
    Voice voice;
    voice.id = id;
    voice.samples = std::move(samples);
    voice.looping = looping;
    voice.gain = gain;
    voice.rampTarget = gain;
    // A replaced id goes to the back too, so it counts as the newest for limit().
    m_voices.push_back(std::move(voice));
}

void SoundMixer::remove(quint64 id)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [id](const Voice& voice) { return voice.id == id; });
}

void SoundMixer::setGain(quint64 id, float gain)
{
    rampGain(id, gain, 0);
}

void SoundMixer::rampGain(quint64 id, float target, qint64 frames)
{
    const std::lock_guard lock(m_mutex);
    Voice* voice = find(id);
    if (!voice)
        return;
    // The gain itself stays put here, so a new ramp starts from wherever an earlier one had got
    // to.
    voice->rampTarget = target;
    voice->rampLeft = std::max<qint64>(frames, 0);
    if (voice->rampLeft == 0)
        voice->gain = target;
}

void SoundMixer::setPaused(quint64 id, bool paused)
{
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = find(id))
        voice->paused = paused;
}

void SoundMixer::limit(std::size_t maximum)
{
    const std::lock_guard lock(m_mutex);
    while (m_voices.size() > maximum) {
        // A loop is music meant to go on: the short sounds give way first.
        auto oldest = std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& voice) { return !voice.looping; });
        // With only loops left, the oldest loop goes. The list cannot be empty here, as its size
        // exceeds maximum.
        m_voices.erase(oldest == m_voices.end() ? m_voices.begin() : oldest);
    }
}

bool SoundMixer::contains(quint64 id) const
{
    const std::lock_guard lock(m_mutex);
    return find(id) != nullptr;
}

bool SoundMixer::isPaused(quint64 id) const
{
    const std::lock_guard lock(m_mutex);
    const Voice* voice = find(id);
    return voice && voice->paused;
}

float SoundMixer::gain(quint64 id) const
{
    const std::lock_guard lock(m_mutex);
    const Voice* voice = find(id);
    return voice ? voice->gain : 0.0F;
}

std::size_t SoundMixer::voiceCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_voices.size();
}

std::size_t SoundMixer::audibleCount() const
{
    const std::lock_guard lock(m_mutex);
    // Goes by the paused flag alone: a voice faded to gain 0 still counts.
    return static_cast<std::size_t>(std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& voice) { return !voice.paused; }));
}

qint64 SoundMixer::bytesAvailable() const
{
    // Reports a full block, 2048 * 4 = 8192 bytes, whether or not a voice sounds.
    return kBlockFrames * kFrameBytes + QIODevice::bytesAvailable();
}

void SoundMixer::mixInto(Voice& voice, std::vector<float>& sum, std::size_t frames)
{
    const std::vector<float>& samples = *voice.samples;
    const std::size_t length = samples.size() / 2;
    std::size_t out = 0;
    while (out < frames && voice.frame < length) {
        // A run stops at the end of the output or of the sound. For 2048 frames from a loop of
        // 1500, starting at 0, the runs are 1500 and 548.
        const std::size_t run = std::min(frames - out, length - voice.frame);
        const float* in = samples.data() + voice.frame * 2;
        float* to = sum.data() + out * 2;
        for (std::size_t i = 0; i < run; ++i) {
            // From 0 to 1 over 4 frames the steps are 1/4, 0.75/3, 0.5/2 and 0.25/1.
            if (voice.rampLeft > 0) {
                // Stepping by what is left keeps the last frame on the target exactly.
                voice.gain += (voice.rampTarget - voice.gain) / static_cast<float>(voice.rampLeft);
                if (--voice.rampLeft == 0)
                    voice.gain = voice.rampTarget;
            }
            to[i * 2] += in[i * 2] * voice.gain;
            to[i * 2 + 1] += in[i * 2 + 1] * voice.gain;
        }
        out += run;
        voice.frame += run;
        // A sound that does not loop stays at its length, which is how readData knows to drop it.
        if (voice.looping && voice.frame >= length)
            voice.frame = 0;
    }
}

qint64 SoundMixer::readData(char* data, qint64 maxSize)
{
    // Whole frames only: a request for 10 bytes gives 2 frames, so 8 bytes.
    const qint64 frames = std::min(maxSize / kFrameBytes, kBlockFrames);
    if (frames <= 0)
        return 0;
    bool endedLast = false;
    {
        const std::lock_guard lock(m_mutex);
        m_sum.assign(static_cast<std::size_t>(frames) * 2, 0.0F);
        bool hadAudible = false;
        for (Voice& voice : m_voices) {
            if (voice.paused)
                continue;
            hadAudible = true;
            mixInto(voice, m_sum, static_cast<std::size_t>(frames));
        }
        std::erase_if(m_voices, [](const Voice& voice) { return !voice.looping && voice.frame >= voice.samples->size() / 2; });
        // Needs a voice that sounded in this read, so a mixer that is already silent does not
        // signal again on each read.
        endedLast = hadAudible && std::none_of(m_voices.begin(), m_voices.end(), [](const Voice& voice) { return !voice.paused; });
    }
    for (std::size_t i = 0; i < m_sum.size(); ++i) {
        // Clamped before the conversion: a sum of 1.4 would scale to about 45874, which a qint16
        // cannot hold.
        const auto sample = static_cast<qint16>(std::clamp(m_sum[i], -1.0F, 1.0F) * 32767.0F);
        std::memcpy(data + i * 2, &sample, 2); // the device's buffer need not be aligned
    }
    // Emitted after the lock is released, because a directly connected slot that calls add() would
    // otherwise wait for a mutex its own thread holds.
    if (endedLast)
        emit fellSilent();
    return frames * kFrameBytes;
}

} // namespace vantle

#include "moc_SoundMixer.cpp"
