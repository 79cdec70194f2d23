#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/EventID.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Calendar/EventBlockLook.h"
#include "FeatureUI/Calendar/EventRescheduling.h"
#include "FeatureUI/Calendar/MonthDragPayload.h"
#include "FeatureUI/Calendar/PeriodRowKeys.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Design/KeyedListModel.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantle {

class CalendarModel;
class CalendarPageModel;
class Clock;
class MinuteClock;
class NavigationModel;
class UserDefaults;

// The optimistic new dates of a dropped event: the event with these
// original dates is drawn at `start`…`end` until the data catches up.
struct MonthLanding {
    EventID eventID;
    QDateTime originalStart;
    QDateTime originalEnd;
    QDateTime start;
    QDateTime end;
    friend bool operator==(const MonthLanding&, const MonthLanding&) = default;
};

// A chip's identity: the event and which of its days the chip stands for,
// so a moved event's chips keep their identity and glide to their new cells.
struct ChipKey {
    EventID eventID;
    int dayIndex = 0;
    [[nodiscard]] QString text() const { return eventID.storageKey() + u'#' + QString::number(dayIndex); }
    friend bool operator==(const ChipKey&, const ChipKey&) = default;
};

[[nodiscard]] size_t qHash(const ChipKey& key, size_t seed = 0);

// The month grid's state and rules: six weeks of day cells around the
// focused date, each cell's events (all-day first, at most three chips and
// a "+N more" line), clicks that focus a day, propose an event or open one,
// and moving an event by days through a drag: the text a chip carries, the
// drop target, the move through the rescheduling rules, the span choice of
// a repeating event and the landing that shows a dropped event on its new
// day until the data changes or three seconds pass. Writes go through the
// perform hook only. Main thread only.
class MonthViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantle::CalendarPageModel* page READ page WRITE setPage NOTIFY pageChanged FINAL)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames NOTIFY gridChanged FINAL)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY gridChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* cells READ cells CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* chips READ chips CONSTANT FINAL)
    Q_PROPERTY(int dropTargetCell READ dropTargetCell NOTIFY dropTargetChanged FINAL)
    Q_PROPERTY(bool hasPendingReschedule READ hasPendingReschedule NOTIFY pendingRescheduleChanged FINAL)
    Q_PROPERTY(double soundVolume READ soundVolume WRITE setSoundVolume NOTIFY soundVolumeChanged FINAL)
    Q_PROPERTY(QVariant landingAnimation READ landingAnimation WRITE setLandingAnimation NOTIFY landingAnimationChanged FINAL)
    // The cell whose "+N more" list is open; -1 for none.
    Q_PROPERTY(int expandedCell READ expandedCell NOTIFY expandedCellChanged FINAL)

public:
    static constexpr int kMaxChips = 3;
    static constexpr int kLandingCheckMilliseconds = 3000;
    static constexpr qint64 kPickUpQuietMilliseconds = 500;

    // Runs `work` after `milliseconds` on a monotonic timer.
    using After = std::function<void(int milliseconds, std::function<void()> work)>;
    using CuePlayer = std::function<void(DragPianoSound::Cue)>;

    struct Inputs {
        CalendarModel* model = nullptr;
        NavigationModel* navigation = nullptr;
        EventPerform perform;
        UserDefaults* defaults = nullptr;
        std::shared_ptr<Clock> clock;
        After after; // empty: a precise single-shot timer
        CuePlayer cue; // empty: the drag cues at soundVolume, gated by the defaults
    };

    explicit MonthViewModel(QObject* parent = nullptr);
    MonthViewModel(Inputs inputs, QObject* parent = nullptr);
    ~MonthViewModel() override;

    [[nodiscard]] CalendarPageModel* page() const { return m_page; }
    void setPage(CalendarPageModel* page);
    [[nodiscard]] QStringList weekdayNames() const { return m_weekdayNames; }
    [[nodiscard]] int rowCount() const { return static_cast<int>(m_grid.size()); }
    [[nodiscard]] KeyedListModel* cells() const { return m_cells.get(); }
    [[nodiscard]] KeyedListModel* chips() const { return m_chips.get(); }
    [[nodiscard]] int dropTargetCell() const;
    [[nodiscard]] bool hasPendingReschedule() const { return m_pending.has_value(); }
    [[nodiscard]] double soundVolume() const { return m_volume; }
    void setSoundVolume(double volume);
    [[nodiscard]] QVariant landingAnimation() const { return m_landingAnimation; }
    void setLandingAnimation(const QVariant& animation);

    // The grid's days, row by row.
    [[nodiscard]] const QList<QList<CalendarLayout::MonthCell>>& grid() const { return m_grid; }
    // The events a day's cell shows, in display order, before the three-chip cut.
    [[nodiscard]] QList<CalendarEvent> events(const QDateTime& day) const;
    // Whole days from the event's first day to the day (0 when none).
    [[nodiscard]] int dayIndex(const CalendarEvent& event, const QDateTime& day) const;
    // Proposes a new event on the day at the next whole hour (at most 23:00).
    void openNewEvent(const QDateTime& day);
    // The text a chip's drag carries; sounds the pick-up cue.
    QString pickUp(const CalendarEvent& event, const QDateTime& day);
    // A drag of text entering (true) or leaving (false) a day's cell.
    void dragTarget(const QDateTime& day, bool entered);
    // Dropped strings on a day's cell: true when a move started.
    bool drop(const QDateTime& day, const QStringList& strings);
    bool move(const MonthDragPayload& payload, const QDateTime& day);
    void releaseLanding();
    void releaseLandingIfUnsaved(const MonthLanding& landing);
    [[nodiscard]] const std::optional<MonthLanding>& landing() const { return m_landing; }
    [[nodiscard]] const std::optional<PendingReschedule>& pendingReschedule() const { return m_pending; }
    [[nodiscard]] const std::optional<QDateTime>& dropTargetDate() const { return m_dropTargetDate; }
    [[nodiscard]] const std::optional<QDateTime>& noteDay() const { return m_noteDay; }

    // For the view, by cell index (row-major) and chip key text.
    Q_INVOKABLE void clickCell(int cell);
    Q_INVOKABLE void doubleClickCell(int cell);
    Q_INVOKABLE void clickChip(const QString& chip);
    Q_INVOKABLE void doubleClickChip(const QString& chip);
    Q_INVOKABLE QString pickUpChip(const QString& chip);
    // The block look of a chip (the drag preview); empty for no chip.
    Q_INVOKABLE QVariantMap chipLook(const QString& chip) const;
    Q_INVOKABLE void dragTargetCell(int cell, bool entered);
    Q_INVOKABLE bool dropOnCell(int cell, const QStringList& strings);
    // A drag that ended anywhere but on a cell (Escape, another window, a
    // lost grab): the highlight goes, nothing moves.
    Q_INVOKABLE void cancelDrag();
    // The span dialog: 0 this event, 1 this and future events, 2 cancel.
    Q_INVOKABLE void chooseSpan(int choice);
    // The dialog closed without a choice.
    Q_INVOKABLE void dismissSpanDialog();
    // The day list of a cell's "+N more": every event of the day, each with
    // its storage key, block look and accessible name; closing names the day
    // it closes, so a list closed after another opened leaves that one.
    [[nodiscard]] int expandedCell() const;
    Q_INVOKABLE void openDayList(int cell);
    Q_INVOKABLE void closeDayList(int cell);
    Q_INVOKABLE QVariantList dayList(int cell) const;
    // The day list's title: the cell's day written out.
    Q_INVOKABLE QString dayListTitle(int cell) const;
    // A click and a double click on an event of the day list, by storage key.
    Q_INVOKABLE void clickListedEvent(const QString& storageKey);
    Q_INVOKABLE void doubleClickListedEvent(const QString& storageKey);
    // The cell a point of the grid falls in, given the cell size and gap; -1 outside.
    Q_INVOKABLE int cellAt(double x, double y, double cellWidth, double cellHeight, double gap) const;

signals:
    void pageChanged();
    void gridChanged();
    void dropTargetChanged();
    void pendingRescheduleChanged();
    void soundVolumeChanged();
    void landingAnimationChanged();
    void expandedCellChanged();

private:
    void attach();
    void rebuild();
    // The date whose period the grid shows: the focused one once the model holds its events.
    [[nodiscard]] QDateTime shownDate();
    void setDropTarget(std::optional<QDateTime> day);
    void setPending(std::optional<PendingReschedule> pending);
    void setLanding(std::optional<MonthLanding> landing);
    void playCue(DragPianoSound::Cue cue);
    [[nodiscard]] CalendarHelper calendar() const;
    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] std::optional<QDateTime> cellDate(int cell) const;

    struct Chip {
        CalendarEvent event;
        QDateTime day;
    };
    // The model's events on each cell's day, by their index in the model, as
    // events(day) orders them, the first kMaxChips of each in place.
    [[nodiscard]] std::vector<std::vector<qsizetype>> cellEvents(
        const QList<CalendarLayout::MonthCell>& cells, const CalendarHelper& cal) const;
    // The model's event at `index` as the grid shows it (at its landing place while it lands).
    [[nodiscard]] CalendarEvent shownEvent(qsizetype index) const;

    QPointer<CalendarPageModel> m_page;
    Inputs m_inputs;
    std::unique_ptr<MinuteClock> m_minute;
    QDate m_today;
    QList<QMetaObject::Connection> m_connections;

    QList<QList<CalendarLayout::MonthCell>> m_grid;
    QStringList m_weekdayNames;
    std::unique_ptr<KeyedListModel> m_cells;
    std::unique_ptr<KeyedListModel> m_chips;
    EventBlockLookCache m_looks;
    QHash<QString, Chip> m_chipEvents; // by the chips' keys
    PeriodRowKeys m_chipKeys; // a step to another month hands the old chips' keys on

    std::optional<QDateTime> m_dropTargetDate;
    std::optional<PendingReschedule> m_pending;
    RescheduleQueue m_reschedules;
    std::optional<MonthLanding> m_landing;
    std::optional<QDateTime> m_noteDay;
    std::optional<QDateTime> m_expandedDay;
    QDateTime m_pickUpTime;
    double m_volume = 1.0;
    QVariant m_landingAnimation;
    QDateTime m_shownDate;
};

} // namespace vantle
