#pragma once

#include <functional>

namespace vantle {

class UserDefaults;
template<class T> struct DefaultsKey;

// The three short cues of a calendar drag. The renderer behind them belongs
// to the sound effects; until one is installed every cue is silent, so the
// grids call the same entry points either way. Main thread only.
class DragPianoSound
{
public:
    DragPianoSound() = delete;

    enum class Cue { pickUp, moveDay, drop };

    // Plays a cue at a volume; installed by whoever renders the cues.
    using Player = std::function<void(Cue cue, double volume)>;
    // Renders the cues ahead of the first drag; installed with the player.
    using Preparer = std::function<void()>;

    // Replaces the player and preparer (empty ones make the cues silent again).
    static void install(Player player, Preparer preparer = {});

    // Asks the installed preparer to render the cues; returns at once.
    static void prepare();
    // The drag-sound switch, "calendar.dragPlaysSound": on unless it holds the
    // Boolean false (an absent key or another kind plays).
    [[nodiscard]] static const DefaultsKey<bool>& playsSoundKey();
    // False when the switch is off or the volume is not above 0.
    [[nodiscard]] static bool plays(double volume, const UserDefaults& defaults);
    // The cue at that volume when plays() allows it.
    static void play(Cue cue, double volume, const UserDefaults& defaults);
};

} // namespace vantle
