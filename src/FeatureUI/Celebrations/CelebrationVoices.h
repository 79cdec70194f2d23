#pragma once

#include <QByteArray>
#include <QObject>

#include <deque>

namespace vantle {

class SoundEngine;

// The voices one celebration style keeps on the application's sound engine:
// at most `capacity` of them (0: only the engine's own bound), a further one
// stopping the oldest. Most styles write their gain into the samples and play
// at full volume; others give the voice its volume. Until an engine is set
// every cue is silent. Main thread.
class CelebrationVoices
{
public:
    explicit CelebrationVoices(std::size_t capacity)
        : m_capacity(capacity)
    { }

    static void setEngine(SoundEngine* engine);
    [[nodiscard]] static SoundEngine* engine();

    // Starts `wav` at `volume` (clamped to 0…1); the voice, or 0 when nothing plays.
    quint64 play(const QByteArray& wav, double volume = 1.0);
    // Voices held, oldest first (a finished one stays until pushed out).
    [[nodiscard]] const std::deque<quint64>& voices() const { return m_voices; }
    void stopAll();

    // The continuations of the styles' renders run against this object; it
    // goes with the application, so a render finishing at quit is dropped.
    [[nodiscard]] static QObject* renderContext();

private:
    std::size_t m_capacity;
    std::deque<quint64> m_voices;
};

} // namespace vantle
