#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vantle {

class SoundEngine;

// The cascade of plucked notes that accompanies the switch into and out of
// focus mode: one pluck per staged view, at the moment that view starts to
// move, falling through the scale while views leave and rising while they
// arrive. Rendered off the main thread for every call; the two latest
// sounds are kept, a third ends the oldest. Main thread only.
class FocusSwitchSound : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the application's switch sound")

public:
    enum class Direction { Down, Up };
    Q_ENUM(Direction)

    static constexpr int kSampleRate = 44100;

    explicit FocusSwitchSound(SoundEngine& engine, QObject* parent = nullptr);

    // Plucks at `delays` seconds from now, in any order, at linear gain
    // `volume`. Nothing plays for a volume that is not above 0, no delays,
    // or a delay or volume that is not finite; negative delays count as 0.
    Q_INVOKABLE void play(const QList<double>& delays, vantle::FocusSwitchSound::Direction direction, double volume);
    // Twelve falling plucks 80 ms apart, then 1.3 s later twelve rising ones 112 ms apart.
    Q_INVOKABLE void preview(double volume);

    // The samples of a sound (before the 16-bit conversion): `delays` ascending.
    [[nodiscard]] static std::vector<double> renderSamples(const std::vector<double>& delays, Direction direction, double volume);
    // The WAV bytes of a sound.
    [[nodiscard]] static QByteArray render(const std::vector<double>& delays, Direction direction, double volume);

    // The voices held, oldest first.
    [[nodiscard]] const QList<quint64>& voices() const { return m_voices; }

signals:
    // A rendered sound started (or could not: voice 0).
    void started(quint64 voice);

private:
    void startRendered(const QByteArray& wav);

    SoundEngine& m_engine;
    QList<quint64> m_voices;
};

} // namespace vantle
