#pragma once

#include <QIODevice>

#include <memory>
#include <mutex>
#include <vector>

namespace vantle {

// The source the audio device pulls: the voices that sound, summed into
// interleaved stereo and clipped to 16 bits. The device may read from another
// thread, so every access to the voices holds the lock. While no voice sounds
// it reads as silence, so a device that keeps pulling never starves.
class SoundMixer final : public QIODevice
{
    Q_OBJECT

public:
    // Interleaved stereo float samples at the output rate, shared by every
    // voice that plays them.
    using Samples = std::shared_ptr<const std::vector<float>>;

    explicit SoundMixer(QObject* parent = nullptr);

    // Adds a voice at `gain`; a voice already holding `id` is replaced. A
    // looping voice starts over at its end and sounds until removed.
    void add(quint64 id, Samples samples, float gain, bool looping = false);
    void remove(quint64 id);
    // Sets the gain at once, ending any ramp.
    void setGain(quint64 id, float gain);
    // Moves the gain linearly to `target` over `frames` output frames from the
    // next one read: the last of them is at `target` exactly. 0 frames sets it.
    void rampGain(quint64 id, float target, qint64 frames);
    // A paused voice keeps its place and its ramp, and sounds nothing.
    void setPaused(quint64 id, bool paused);
    // Over `maximum` voices, ends the oldest voices that do not loop first.
    void limit(std::size_t maximum);
    [[nodiscard]] bool contains(quint64 id) const;
    [[nodiscard]] bool isPaused(quint64 id) const;
    [[nodiscard]] float gain(quint64 id) const;
    [[nodiscard]] std::size_t voiceCount() const;
    // Voices that are not paused.
    [[nodiscard]] std::size_t audibleCount() const;

    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override;

signals:
    // The last audible voice ended during a read (emitted on the reading thread).
    void fellSilent();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice {
        quint64 id = 0;
        Samples samples;
        std::size_t frame = 0;
        bool looping = false;
        bool paused = false;
        float gain = 1;
        float rampTarget = 1;
        qint64 rampLeft = 0; // frames until the gain reaches rampTarget
    };
    Voice* find(quint64 id);
    [[nodiscard]] const Voice* find(quint64 id) const;
    static void mixInto(Voice& voice, std::vector<float>& sum, std::size_t frames);

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices; // oldest first
    std::vector<float> m_sum;
};

} // namespace vantle
