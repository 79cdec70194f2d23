#include "Platform/Audio/SoundEngine.h"

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundMixer.h"
#include "Platform/Logging.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

// Mono float samples at the output rate: channels averaged, other rates
// resampled linearly, the volume applied.
std::vector<float> voiceSamples(const PCMAudio::Decoded& sound, float volume)
{
    const auto channels = static_cast<std::size_t>(sound.channels);
    const std::size_t frames = sound.samples.size() / channels;
    std::vector<float> mono(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (std::size_t channel = 0; channel < channels; ++channel)
            sum += sound.samples[frame * channels + channel];
        mono[frame] = sum / static_cast<float>(channels) / 32767.0F * volume;
    }
    if (sound.sampleRate == SoundEngine::kSampleRate || frames == 0)
        return mono;
    const double step = double(sound.sampleRate) / SoundEngine::kSampleRate;
    const auto outFrames = static_cast<std::size_t>(double(frames) / step);
    std::vector<float> out(outFrames);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const auto lower = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t upper = std::min(lower + 1, frames - 1);
        const auto weight = static_cast<float>(at - double(lower));
        out[i] = mono[lower] * (1.0F - weight) + mono[upper] * weight;
    }
    return out;
}

} // namespace

SoundEngine::SoundEngine(std::unique_ptr<AudioOutput> output, QObject* parent)
    : QObject(parent)
    , m_output(std::move(output))
    , m_mixer(std::make_unique<SoundMixer>())
{
    connect(m_output.get(), &AudioOutput::devicesChanged, this, &SoundEngine::reopen);
    connect(m_mixer.get(), &SoundMixer::fellSilent, this, &SoundEngine::fellSilent, Qt::QueuedConnection);
}

SoundEngine::~SoundEngine()
{
    m_output->close();
}

SoundEngine& SoundEngine::shared()
{
    static SoundEngine* engine = new SoundEngine(AudioOutput::createDefault());
    return *engine;
}

quint64 SoundEngine::play(const QByteArray& wav, double volume)
{
    const double level = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    if (level <= 0)
        return 0;
    const auto sound = PCMAudio::decode(wav);
    if (!sound || sound->samples.empty())
        return 0;
    if (!ensureOpen())
        return 0;
    const quint64 voice = m_nextVoice++;
    std::vector<float> samples = voiceSamples(*sound, static_cast<float>(level));
    const auto frames = static_cast<qint64>(samples.size());
    m_mixer->add(voice, std::move(samples));
    m_mixer->limit(kMaxVoices);
    if (m_suspended) {
        m_suspended = false;
        m_output->resume();
    }
    emit voiceStarted(voice, frames);
    return voice;
}

void SoundEngine::stop(quint64 voice)
{
    m_mixer->remove(voice);
}

bool SoundEngine::isPlaying(quint64 voice) const
{
    return voice != 0 && m_mixer->contains(voice);
}

std::size_t SoundEngine::voiceCount() const
{
    return m_mixer->voiceCount();
}

bool SoundEngine::ensureOpen()
{
    if (m_output->isOpen())
        return true;
    if (m_output->open(m_mixer.get())) {
        m_loggedNoDevice = false;
        m_suspended = false;
        return true;
    }
    if (!m_loggedNoDevice)
        qCInfo(lcPlatform) << "No audio output device; sounds stay silent";
    m_loggedNoDevice = true;
    return false;
}

void SoundEngine::reopen()
{
    if (!m_output->isOpen())
        return;
    m_output->close();
    if (ensureOpen() && m_mixer->voiceCount() == 0) {
        m_suspended = true;
        m_output->suspend();
    }
}

void SoundEngine::fellSilent()
{
    // A voice may have started between the read and this notice.
    if (m_mixer->voiceCount() > 0 || !m_output->isOpen() || m_suspended)
        return;
    m_suspended = true;
    m_output->suspend();
}

} // namespace vantle

#include "moc_SoundEngine.cpp"
