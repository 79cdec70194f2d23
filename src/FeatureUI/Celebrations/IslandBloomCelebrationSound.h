#pragma once

#include <QByteArray>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace vantle {

class CelebrationVoices;
class FocusCelebrationStage;

// The island bloom's cues, synthesized at 44,100 Hz: the two-note bell of the
// silhouette letting go, the stereo chord of the island's arrival and four
// pitched pops for the bubbles. The volume goes on the voice (clamped to
// 0…1), never into the samples, so every cue is rendered once and kept. At
// most four cues sound at once, a fifth stopping the oldest. Renders are pure
// and run on a worker; the rest is main thread only.
class IslandBloomCelebrationSound
{
public:
    IslandBloomCelebrationSound() = delete;
    static constexpr std::size_t kMaxVoices = 4;
    static constexpr int kPopVariants = 4;
    // C5, D5, E5, G5, A5; only the first four are ever rendered.
    static constexpr std::array<double, 5> kPopScale { 523.25, 587.33, 659.25, 783.99, 880.0 };

    [[nodiscard]] static QByteArray renderDetach();
    [[nodiscard]] static QByteArray renderArrival();
    [[nodiscard]] static QByteArray renderPop(int variant);
    // The arrival's channels before the soft saturation (left, right).
    [[nodiscard]] static std::array<std::vector<double>, 2> arrivalChannels();

    // Renders every cue once, off the main thread, and keeps them all in one
    // step; a call while rendering or after it does nothing.
    static void prepare();
    static void playDetach(const FocusCelebrationStage& stage, double gain);
    static void playArrival(const FocusCelebrationStage& stage, double gain);
    // Plays variant `popIndex(seed)` at half the stage's volume.
    static void playPop(int seed, const FocusCelebrationStage& stage);
    // |seed| mod 4; the remainder's magnitude, so the most negative seed works too.
    [[nodiscard]] static std::size_t popIndex(int seed) { return std::size_t(std::abs(seed % kPopVariants)); }

    // What tests look at.
    [[nodiscard]] static bool isPreparing();
    [[nodiscard]] static const std::optional<QByteArray>& detachData();
    [[nodiscard]] static const std::optional<QByteArray>& arrivalData();
    [[nodiscard]] static const std::vector<QByteArray>& popData();
    [[nodiscard]] static int rendersStarted();
    [[nodiscard]] static CelebrationVoices& voices();
    static void resetForTesting();
};

} // namespace vantle
