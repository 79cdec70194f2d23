#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Calendar/DragOperation.h"
#include "FeatureUI/Calendar/EventRescheduling.h"
#include "FeatureUI/Design/DragPianoSound.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace vantle {

class NavigationModel;
class UserDefaults;

// The week grid's one drag: each pointer movement hands a whole value to
// update(), which selects the event, plays the cues and stores it (with an
// animation token telling the view how to animate the change); finishDrag()
// computes the new times, saves through the rescheduling rules and leaves
// the block landed until the data changes, the span dialog is cancelled or
// three seconds pass. A cancelled drag (Escape, another window, a lost
// grab) is cleared without a save or a cue. Main thread only.
class WeekDragController : public QObject
{
    Q_OBJECT

public:
    enum class Animation { none, quick, expand };

    using After = std::function<void(int milliseconds, std::function<void()> work)>;
    using CuePlayer = std::function<void(DragPianoSound::Cue)>;

    struct Inputs {
        NavigationModel* navigation = nullptr;
        EventPerform perform;
        UserDefaults* defaults = nullptr;
        std::function<CalendarHelper()> calendar;
        std::function<QList<QDateTime>()> days;
        After after;
        CuePlayer cue;
    };

    static constexpr int kReleaseMilliseconds = 3000;

    explicit WeekDragController(Inputs inputs, QObject* parent = nullptr);

    [[nodiscard]] const std::optional<DragOperation>& drag() const { return m_drag; }
    [[nodiscard]] const std::optional<PendingReschedule>& pendingReschedule() const { return m_pending; }
    [[nodiscard]] const std::optional<EventID>& hoveredEventID() const { return m_hovered; }
    // How the last change of the drag should animate.
    [[nodiscard]] Animation lastAnimation() const { return m_animation; }
    [[nodiscard]] int changeCount() const { return m_changes; }

    void update(const DragOperation& operation);
    void finishDrag(const CalendarEvent& event);
    void releaseDrop();
    void releaseDropIfUnsaved(const DragOperation& operation);
    // Ends a drag under way without saving; a landed drop stays.
    void cancel();
    // The span dialog: this event, this and future events, or cancel; or dismissed.
    void chooseSpan(std::optional<EventSpan> span);
    void dismissSpanDialog();
    // The calendar data changed: a landed drop is released.
    void eventsChanged();
    void setHovered(const EventID& id, bool hovered);

signals:
    void dragChanged();
    void pendingRescheduleChanged();
    void hoveredChanged();

private:
    void store(std::optional<DragOperation> drag, Animation animation);
    void setPending(std::optional<PendingReschedule> pending);
    void play(DragPianoSound::Cue cue);

    Inputs m_inputs;
    std::optional<DragOperation> m_drag;
    std::optional<PendingReschedule> m_pending;
    RescheduleQueue m_reschedules;
    std::optional<EventID> m_hovered;
    Animation m_animation = Animation::none;
    int m_changes = 0;
};

} // namespace vantle
