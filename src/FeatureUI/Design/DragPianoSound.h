#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace vantle {

class SoundEngine;
class UserDefaults;
template<class T> struct DefaultsKey;

// The three short piano cues of a drag: pick up, move to another day (or
// row, or list) and drop. Each note is synthesized from a struck-string
// model on a worker thread, cached as WAV bytes for the rest of the run and
// played as a voice of the sound engine, at most six at once. Until an
// engine is set every cue is silent. Main thread only, but for piano().
class DragPianoSound
{
public:
    DragPianoSound() = delete;

    enum class Cue { pickUp, moveDay, drop };
    static constexpr Cue kCues[] = { Cue::pickUp, Cue::moveDay, Cue::drop };
    static constexpr std::size_t kMaxVoices = 6;

    // Each cue's fixed note.
    struct Note {
        double frequency = 0; // Hz
        double length = 0; // seconds
        double gain = 0; // peak before the soft clip
    };
    [[nodiscard]] static Note note(Cue cue);

    // The mono 16-bit WAV bytes of one struck note at 44,100 Hz. The hammer's
    // noise comes from `seed` when given (equal seeds, equal bytes), else from
    // the system's generator. Keeps no state; any thread.
    [[nodiscard]] static QByteArray piano(double frequency, double length, double gain, std::optional<std::uint32_t> seed = std::nullopt);

    // Where the cues sound; null silences them. Voices already started stay
    // with the engine they started on.
    static void setEngine(SoundEngine* engine);
    [[nodiscard]] static SoundEngine* engine();

    // Renders the three cues on a worker ahead of the first drag, unless all
    // are cached or a render runs; returns at once. A render that ends after
    // the application quit touches nothing.
    static void prepare();
    // The drag-sound switch, "calendar.dragPlaysSound": on unless it holds the
    // Boolean false (an absent key or another kind plays).
    [[nodiscard]] static const DefaultsKey<bool>& playsSoundKey();
    // The cue at min(volume, 1) unless the switch is off; a volume not above 0
    // plays and renders nothing. A cue not cached yet is rendered alone and
    // sounds when ready.
    static void play(Cue cue, double volume, const UserDefaults& defaults);
    // The four-note sample of the settings row, whatever the switch says:
    // pick up at 0 s, move at 0.35 and 0.6 s, drop at 1.0 s, on the
    // animation clock. Returns at once.
    static void preview(double volume);

    // What tests look at: the cached bytes of a cue, whether the render of
    // all three runs, the voices held (oldest first), and a fresh start.
    [[nodiscard]] static std::optional<QByteArray> rendered(Cue cue);
    [[nodiscard]] static bool isPreparing();
    [[nodiscard]] static std::vector<std::uint64_t> voices();
    static void resetForTesting();
};

} // namespace vantle
