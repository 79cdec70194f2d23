/*
 * Turns WAV bytes into stereo floats, hands them to the mixer as numbered voices and suspends the
 * output when nothing sounds. Starting or resuming a voice opens the output with the mixer as its
 * source, changes the mixer, then wakes the output. Pausing the last audible voice, or the mixer's
 * fellSilent signal, suspends it again. m_suspended records that state so a change is not
 * requested twice, and has meaning only while the output is open. Voice ids start at 1, leaving 0
 * to mean that nothing plays.
 */
#include "Platform/Audio/SoundEngine.h"

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PCMAudio.h"
#include "Platform/Audio/SoundMixer.h"
#include "Platform/Logging.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

float level(double volume)
{
    // A NaN or infinite volume counts as silence; 1.5 becomes 1.
    return std::isfinite(volume) ? static_cast<float>(std::clamp(volume, 0.0, 1.0)) : 0.0F;
}

// Interleaved stereo float samples at the output rate: a mono file goes to
// both sides, further channels past the second are dropped, other rates are
// resampled linearly.
std::vector<float> stereoSamples(const PCMAudio::Decoded& sound)
{
    const auto channels = static_cast<std::size_t>(sound.channels);
    // The division relies on decode refusing files with zero channels.
    const std::size_t frames = sound.samples.size() / channels;
    std::vector<float> stereo(frames * 2);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const qint16* in = sound.samples.data() + frame * channels;
        stereo[frame * 2] = float(in[0]) / 32767.0F;
        stereo[frame * 2 + 1] = float(in[channels > 1 ? 1 : 0]) / 32767.0F;
    }
    if (sound.sampleRate == SoundEngine::kSampleRate || frames == 0)
        return stereo;
    // Input frames per output frame: at 22,050 Hz the step is 0.5, so 100 frames become 200.
    const double step = double(sound.sampleRate) / SoundEngine::kSampleRate;
    const auto outFrames = static_cast<std::size_t>(double(frames) / step);
    std::vector<float> out(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        // With a step of 0.5, output frame 3 lies at 1.5: halfway between input frames 1 and 2.
        // Near the end both neighbours are held to the last frame, so output frame 199 of 200, at
        // 99.5, reads frame 99 twice instead of running past the samples.
        const auto lower = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t upper = std::min(lower + 1, frames - 1);
        const auto weight = static_cast<float>(at - double(lower));
        for (std::size_t side = 0; side < 2; ++side)
            out[i * 2 + side] = stereo[lower * 2 + side] * (1.0F - weight) + stereo[upper * 2 + side] * weight;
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
    // Queued, so the output is suspended later from the event loop and not in the middle of the
    // mixer's own call.
    connect(m_mixer.get(), &SoundMixer::fellSilent, this, &SoundEngine::fellSilent, Qt::QueuedConnection);
}

SoundEngine::~SoundEngine()
{
    // Members are destroyed in reverse order, so the mixer goes before the output. Closing first
    // stops the output from pulling on a mixer that no longer exists.
    m_output->close();
}

SoundEngine& SoundEngine::shared()
{
    // Never deleted, so the engine's destructor does not run during static teardown at exit.
    static SoundEngine* engine = new SoundEngine(AudioOutput::createDefault());
    return *engine;
}

std::shared_ptr<const SoundEngine::Sound> SoundEngine::prepare(const QByteArray& wav)
{
    const auto decoded = PCMAudio::decode(wav);
    if (!decoded || decoded->samples.empty())
        return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->samples = stereoSamples(*decoded);
    // Resampling can leave nothing: one frame at 88,200 Hz has a step of 2 and gives half a frame,
    // truncated to 0.
    if (sound->samples.empty())
        return nullptr;
    return sound;
}

quint64 SoundEngine::play(const QByteArray& wav, double volume)
{
    // Tested before decoding, so a muted sound costs no work and opens no device.
    if (level(volume) <= 0)
        return 0;
    const auto sound = prepare(wav);
    if (!sound)
        return 0;
    return play(sound, Voice { volume, false });
}

quint64 SoundEngine::play(const std::shared_ptr<const Sound>& sound, Voice voice)
{
    if (!sound || sound->samples.empty() || !ensureOpen())
        return 0;
    const quint64 id = m_nextVoice++;
    // The voice shares the samples: a start costs no copy, however long the sound.
    m_mixer->add(id, SoundMixer::Samples(sound, &sound->samples), level(voice.volume), voice.looping);
    // Comes after the add, so the new voice is counted against the limit. The output is woken
    // last, when the mixer already has the voice to give it.
    m_mixer->limit(kMaxVoices);
    wake();
    emit voiceStarted(id, sound->frames());
    return id;
}

void SoundEngine::stop(quint64 voice)
{
    m_mixer->remove(voice);
}

void SoundEngine::setVolume(quint64 voice, double volume)
{
    m_mixer->setGain(voice, level(volume));
}

void SoundEngine::rampVolume(quint64 voice, double volume, double seconds)
{
    // Half a second is 22,050 frames; a negative or non-finite time gives 0. The cap of 1e12 below
    // keeps the rounded count within 64 bits.
    const double frames = std::isfinite(seconds) ? std::max(seconds, 0.0) * kSampleRate : 0.0;
    m_mixer->rampGain(voice, level(volume), static_cast<qint64>(std::llround(std::min(frames, 1e12))));
}

void SoundEngine::pause(quint64 voice)
{
    m_mixer->setPaused(voice, true);
    if (m_mixer->audibleCount() == 0 && m_output->isOpen() && !m_suspended) {
        m_suspended = true;
        m_output->suspend();
    }
}

void SoundEngine::resume(quint64 voice)
{
    // A voice that has ended is not revived, and no device is opened for it.
    if (!m_mixer->contains(voice) || !ensureOpen())
        return;
    m_mixer->setPaused(voice, false);
    wake();
}

bool SoundEngine::isPlaying(quint64 voice) const
{
    return voice != 0 && m_mixer->contains(voice) && !m_mixer->isPaused(voice);
}

bool SoundEngine::isPaused(quint64 voice) const
{
    return voice != 0 && m_mixer->isPaused(voice);
}

double SoundEngine::volume(quint64 voice) const
{
    return m_mixer->gain(voice);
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
    // Logged once per stretch without a device: a successful open clears the flag, so a later loss
    // is logged again.
    if (!m_loggedNoDevice)
        qCInfo(lcPlatform) << "No audio output device; sounds stay silent";
    m_loggedNoDevice = true;
    return false;
}

void SoundEngine::wake()
{
    if (m_suspended) {
        m_suspended = false;
        m_output->resume();
    }
}

void SoundEngine::reopen()
{
    // A closed output stays closed here; the next play or resume opens it on whichever device is
    // then the default.
    if (!m_output->isOpen())
        return;
    m_output->close();
    // The voices live in the mixer, not the output, so they outlast the change of device. A fresh
    // open starts running and clears m_suspended, so with only paused voices, or none, it has to
    // be suspended again.
    if (ensureOpen() && m_mixer->audibleCount() == 0) {
        m_suspended = true;
        m_output->suspend();
    }
}

void SoundEngine::fellSilent()
{
    // A voice may have started between the read and this notice.
    if (m_mixer->audibleCount() > 0 || !m_output->isOpen() || m_suspended)
        return;
    m_suspended = true;
    m_output->suspend();
}

} // namespace vantle

#include "moc_SoundEngine.cpp"
