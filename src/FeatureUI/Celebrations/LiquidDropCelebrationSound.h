#pragma once

#include <QByteArray>
#include <QString>

#include <map>

class QRandomGenerator;

namespace vantle {

class CelebrationVoices;

// The liquid drop's four cues, synthesized at 44,100 Hz: the bloop of the
// drop pinching off, the rising glide of its fall, the splash chord of its
// landing and the gulp of the card swallowed on exit. The volume goes on the
// voice (clamped to 0…1), never into the samples, so the three fixed cues
// are rendered once ahead and kept; the glide is rendered for each fall. At
// most three cues sound at once, a fourth stopping the oldest. Renders are
// pure and run on workers; the rest is main thread only.
class LiquidDropCelebrationSound
{
public:
    LiquidDropCelebrationSound() = delete;
    static constexpr std::size_t kMaxVoices = 3;

    [[nodiscard]] static QByteArray renderBloop();
    // The noise burst draws from `random`, so each rendering differs.
    [[nodiscard]] static QByteArray renderSplash(QRandomGenerator& random);
    [[nodiscard]] static QByteArray renderGulp();
    [[nodiscard]] static QByteArray renderFallGlide(double duration);

    // Renders the three fixed cues off the main thread and keeps them; a later
    // rendering replaces what an earlier one kept.
    static void prepare();
    static void pinchOff(double volume);
    static void splash(double volume);
    static void gulp(double volume);
    // Renders a glide of `duration` seconds and plays it once ready.
    static void fall(double duration, double volume);

    // The splash noise's source: the system's by default.
    static void setRandomSource(QRandomGenerator* random);

    // What tests look at.
    [[nodiscard]] static const std::map<QString, QByteArray>& prepared();
    [[nodiscard]] static int rendersRunning();
    [[nodiscard]] static CelebrationVoices& voices();
    static void resetForTesting();
};

} // namespace vantle
