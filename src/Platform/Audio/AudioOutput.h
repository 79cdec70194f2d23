#pragma once

#include <QObject>

#include <memory>

class QIODevice;

namespace vantle {

// Where mixed sound goes: a device that pulls interleaved stereo 16-bit
// samples at 44,100 Hz from a source. The engine opens it on first use, suspends it
// while nothing sounds and reopens it when the set of devices changes.
class AudioOutput : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts pulling from `source`; false when there is no device to play on.
    virtual bool open(QIODevice* source) = 0;
    virtual void close() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;

    // The system's default output through Qt Multimedia.
    static std::unique_ptr<AudioOutput> createDefault();

signals:
    // The system's outputs were added, removed or switched.
    void devicesChanged();
};

// An output for tests: opens while `available` is set and plays only when a
// test pulls frames from it.
class FakeAudioOutput final : public AudioOutput
{
    Q_OBJECT

public:
    using AudioOutput::AudioOutput;

    bool available = true;
    int opens = 0;
    int suspends = 0;
    int resumes = 0;
    bool suspended = false;

    bool open(QIODevice* source) override;
    void close() override;
    void suspend() override;
    void resume() override;
    [[nodiscard]] bool isOpen() const override { return m_source != nullptr; }

    // Reads up to `frames` frames in one read, as the device would (the
    // mixer gives at most 2,048 a read; nothing while closed): left and right
    // interleaved.
    std::vector<qint16> pullStereo(int frames);
    // The same read heard in mono: each frame's two sides averaged.
    std::vector<qint16> pull(int frames);
    // Pretends the system's devices changed.
    void changeDevices() { emit devicesChanged(); }

private:
    QIODevice* m_source = nullptr;
};

} // namespace vantle
