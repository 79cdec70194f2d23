#pragma once

#include <QIODevice>

#include <mutex>
#include <vector>

namespace vantle {

// The source the audio device pulls: the voices that sound, summed and
// clipped to 16 bits. The device may read from another thread, so every
// access to the voices holds the lock. While no voice sounds it reads as
// silence, so a device that keeps pulling never starves.
class SoundMixer final : public QIODevice
{
    Q_OBJECT

public:
    explicit SoundMixer(QObject* parent = nullptr);

    // Adds a voice of mono samples at the output rate; a voice already
    // holding `id` is replaced.
    void add(quint64 id, std::vector<float> samples);
    void remove(quint64 id);
    // Drops the oldest voice when more than `maximum` sound.
    void limit(std::size_t maximum);
    [[nodiscard]] bool contains(quint64 id) const;
    [[nodiscard]] std::size_t voiceCount() const;

    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override;

signals:
    // The last voice ended during a read (emitted on the reading thread).
    void fellSilent();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice {
        quint64 id = 0;
        std::vector<float> samples;
        std::size_t position = 0;
    };
    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices; // oldest first
    std::vector<float> m_sum;
};

} // namespace vantle
