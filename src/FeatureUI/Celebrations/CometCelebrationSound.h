#pragma once

#include <QByteArray>

namespace vantle {

class CelebrationVoices;

// The comet's three cues, synthesized at 44,100 Hz in stereo: the entrance
// (a charge chirp, a whoosh drifting right, the burst's thump and a cascade
// of eleven glitter bells), the pop of a click on the resting card, and the
// exit's falling whoosh and thump. The volume is a gain in the samples
// (0.55 of it when softened for reduced motion); cues play at full volume
// and as many at once as the sound engine mixes. Renders are pure and run on
// workers; the rest is main thread only.
class CometCelebrationSound
{
public:
    CometCelebrationSound() = delete;

    static constexpr double kSoftened = 0.55;
    static constexpr double kGlitterScale[6] = { 880.0, 987.77, 1108.73, 1318.51, 1479.98, 1760.0 };

    [[nodiscard]] static QByteArray renderEntrance(double volume);
    [[nodiscard]] static QByteArray renderClickPop(double volume, int seed);
    [[nodiscard]] static QByteArray renderExit(double volume);

    // Renders the entrance at `volume` ahead of its play and keeps it, keyed
    // by the volume, so the play needs no render; a volume not above 0 does nothing.
    static void prepare(double volume);
    static void playEntrance(double volume, bool softened);
    static void playClickPop(double volume, int seed);
    static void playExit(double volume, bool softened);

    // What tests look at.
    [[nodiscard]] static bool hasPrepared(double volume);
    [[nodiscard]] static int rendersRunning();
    [[nodiscard]] static CelebrationVoices& voices();
    static void resetForTesting();
};

} // namespace vantle
