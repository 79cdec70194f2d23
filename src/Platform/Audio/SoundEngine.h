#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

namespace vantle {

class AudioOutput;
class SoundMixer;

// Plays sounds held in memory: 16-bit PCM WAV bytes become voices that one
// output mixes, at most kMaxVoices at a time (a further voice ends the
// oldest). The output is opened on the first play, suspended while nothing
// sounds and reopened when the system's devices change. Without a device
// nothing sounds and one line is logged. Main thread only.
class SoundEngine : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleRate = 44100;
    static constexpr std::size_t kMaxVoices = 8;

    explicit SoundEngine(std::unique_ptr<AudioOutput> output, QObject* parent = nullptr);
    ~SoundEngine() override;

    // The process-wide engine on the default output.
    static SoundEngine& shared();

    // Starts `wav` at `volume` (clamped to 0…1). Returns the voice, or 0
    // when nothing plays: a volume of 0, bytes that are not 16-bit PCM WAV,
    // an empty sound, or no device.
    quint64 play(const QByteArray& wav, double volume);
    void stop(quint64 voice);
    [[nodiscard]] bool isPlaying(quint64 voice) const;
    [[nodiscard]] std::size_t voiceCount() const;

signals:
    // A voice began: its id and its length in frames at the output rate.
    void voiceStarted(quint64 voice, qint64 frames);

private:
    bool ensureOpen();
    void reopen();
    void fellSilent();

    std::unique_ptr<AudioOutput> m_output;
    std::unique_ptr<SoundMixer> m_mixer;
    quint64 m_nextVoice = 1;
    bool m_suspended = false;
    bool m_loggedNoDevice = false;
};

} // namespace vantle
