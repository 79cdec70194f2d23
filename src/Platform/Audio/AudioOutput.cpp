/*
 * Lets the default sound device pull samples from a QIODevice, or stands in for that device under
 * test. The real output builds a new sink at each open and counts as open while it holds one; the
 * fake counts as open while it holds a source and moves samples only when a test pulls. Neither
 * owns the source, so it must outlive the time the output is open.
 */
#include "Platform/Audio/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <vector>

namespace vantle {

namespace {

class QAudioSinkOutput final : public AudioOutput
{
public:
    bool open(QIODevice* source) override
    {
        close();
        // Watching the devices loads Qt Multimedia's backend (its plugin,
        // the sound server's client and their threads): made with the first
        // sound, not with the application, most of whose runs play none.
        if (!m_devices) {
            m_devices = std::make_unique<QMediaDevices>();
            connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, this, &AudioOutput::devicesChanged);
        }
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // The watcher is connected by now, so a device that appears after this failure still
        // raises devicesChanged.
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        // The buffer below holds 44100 / 20 = 2,205 frames, a twentieth of a second, at 4 bytes a
        // stereo frame: 8,820 bytes. Its size has to be set before start to take effect.
        m_sink = std::make_unique<QAudioSink>(device, format);
        // Short enough that a pluck starts with its view's movement.
        m_sink->setBufferSize(44100 / 20 * 4);
        m_sink->start(source);
        // start(source) returns nothing, so failure shows only in error(). Dropping the sink keeps
        // isOpen() false.
        if (m_sink->error() != QAudio::NoError) {
            m_sink.reset();
            return false;
        }
        return true;
    }

    void close() override
    {
        if (m_sink)
            m_sink->stop();
        m_sink.reset();
    }

    void suspend() override
    {
        if (m_sink)
            m_sink->suspend();
    }

    void resume() override
    {
        if (m_sink)
            m_sink->resume();
    }

    [[nodiscard]] bool isOpen() const override { return m_sink != nullptr; }

private:
    std::unique_ptr<QMediaDevices> m_devices;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::createDefault()
{
    return std::make_unique<QAudioSinkOutput>();
}

bool FakeAudioOutput::open(QIODevice* source)
{
    // Cleared first, so a failed open leaves the fake closed even if it was open before, as the
    // real output does.
    m_source = nullptr;
    if (!available)
        return false;
    ++opens;
    suspended = false;
    m_source = source;
    return true;
}

void FakeAudioOutput::close()
{
    m_source = nullptr;
}

void FakeAudioOutput::suspend()
{
    ++suspends;
    suspended = true;
}

void FakeAudioOutput::resume()
{
    ++resumes;
    suspended = false;
}

std::vector<qint16> FakeAudioOutput::pullStereo(int frames)
{
    std::vector<qint16> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0);
    if (!m_source || frames <= 0)
        return samples;
    const qint64 read = m_source->read(reinterpret_cast<char*>(samples.data()), qint64(samples.size()) * 2);
    // Only whole frames are kept: a read of 10 bytes gives 10 / 4 = 2 frames, so 4 samples. A
    // failed read returns -1 and counts as 0.
    samples.resize(static_cast<std::size_t>(std::max<qint64>(read, 0) / 4) * 2);
    return samples;
}

std::vector<qint16> FakeAudioOutput::pull(int frames)
{
    const std::vector<qint16> stereo = pullStereo(frames);
    std::vector<qint16> mono(stereo.size() / 2);
    // The sides are added as int, where 30000 + 30000 does not wrap as it would in 16 bits.
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<qint16>((int(stereo[i * 2]) + int(stereo[i * 2 + 1])) / 2);
    return mono;
}

} // namespace vantle

#include "moc_AudioOutput.cpp"
