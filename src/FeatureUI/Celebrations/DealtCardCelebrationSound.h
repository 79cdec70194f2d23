#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace vantle {

class CelebrationVoices;

// The dealt card's four cues, synthesized at 44,100 Hz: the entrance (slide,
// swish, flip snap, landing tap and a two-note hum; rendered ahead and kept
// ready), the swish of a toss, the retreat into the notch and the reduced
// entrance (hum and tap, mono). The volume is a gain in the samples; the
// cues play at full volume, at most four at once (the entrance on top).
// Renders are pure and run on workers; the rest is main thread only.
class DealtCardCelebrationSound
{
public:
    DealtCardCelebrationSound() = delete;
    static constexpr std::size_t kMaxVoices = 4;

    using Channel = std::vector<double>;

    [[nodiscard]] static QByteArray renderEntrance(double volume);
    [[nodiscard]] static QByteArray renderSwish(double volume, double duration);
    [[nodiscard]] static QByteArray renderRetreat(double volume);
    [[nodiscard]] static QByteArray renderReduced(double volume);
    // The reduced cue before encoding (tests: it exceeds 1 at high volumes).
    [[nodiscard]] static Channel reducedSamples(double volume);

    // Renders the entrance for the next celebration; a volume not above 0
    // drops the one kept. Only the latest call's render is kept.
    static void prepare(double volume);
    // Plays the kept entrance, if any; never renders.
    static void playEntrance();
    static void playSwish(double volume, double duration);
    static void playRetreat(double volume);
    static void playReduced(double volume);

    // What tests look at.
    [[nodiscard]] static const std::optional<QByteArray>& preparedEntrance();
    [[nodiscard]] static int rendersRunning();
    [[nodiscard]] static CelebrationVoices& voices();
    static void resetForTesting();
};

} // namespace vantle
