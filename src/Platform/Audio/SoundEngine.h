#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

namespace vantle {

class AudioOutput;
class SoundMixer;

// Plays sounds held in memory: 16-bit PCM WAV bytes become voices that one
// stereo output mixes, at most kMaxVoices at a time (a further voice ends
// the oldest that does not loop). The output is opened on the first play,
// suspended while nothing sounds and reopened when the system's devices
// change. Without a device nothing sounds and one line is logged. Main
// thread only, except `prepare`.
class SoundEngine : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleRate = 44100;
    static constexpr std::size_t kMaxVoices = 8;

    // A sound decoded for the output: interleaved stereo floats at the
    // output rate (a mono file sounds the same on both sides).
    struct Sound {
        std::vector<float> samples;
        [[nodiscard]] qint64 frames() const { return qint64(samples.size() / 2); }
    };

    explicit SoundEngine(std::unique_ptr<AudioOutput> output, QObject* parent = nullptr);
    ~SoundEngine() override;

    // The process-wide engine on the default output.
    static SoundEngine& shared();

    // Decodes `wav` for play; safe on any thread, so long sounds are
    // decoded off the GUI thread and start at once. Null for bytes that are
    // not 16-bit PCM WAV or hold no frames.
    [[nodiscard]] static std::shared_ptr<const Sound> prepare(const QByteArray& wav);

    // Starts `wav` at `volume` (clamped to 0…1). Returns the voice, or 0
    // when nothing plays: a volume of 0, bytes that are not 16-bit PCM WAV,
    // an empty sound, or no device.
    quint64 play(const QByteArray& wav, double volume);
    // Starts a prepared sound. A looping voice plays from the start again at
    // its end and sounds until stopped; a volume of 0 is allowed here, since
    // a loop often fades in from silence.
    struct Voice {
        double volume = 1;
        bool looping = false;
    };
    quint64 play(const std::shared_ptr<const Sound>& sound, Voice voice);

    void stop(quint64 voice);
    void setVolume(quint64 voice, double volume);
    // Moves the volume linearly from where it is to `volume` over `seconds`,
    // ending on the sample `seconds` × 44,100 after the next one mixed.
    void rampVolume(quint64 voice, double volume, double seconds);
    // A paused voice keeps its place; resume goes on from there.
    void pause(quint64 voice);
    void resume(quint64 voice);
    // Sounding: started, not ended or stopped, and not paused.
    [[nodiscard]] bool isPlaying(quint64 voice) const;
    [[nodiscard]] bool isPaused(quint64 voice) const;
    [[nodiscard]] double volume(quint64 voice) const;
    [[nodiscard]] std::size_t voiceCount() const;

signals:
    // A voice began: its id and its length in frames at the output rate.
    void voiceStarted(quint64 voice, qint64 frames);

private:
    bool ensureOpen();
    void wake();
    void reopen();
    void fellSilent();

    std::unique_ptr<AudioOutput> m_output;
    std::unique_ptr<SoundMixer> m_mixer;
    quint64 m_nextVoice = 1;
    bool m_suspended = false;
    bool m_loggedNoDevice = false;
};

} // namespace vantle
