#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/NoteSummary.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Home/HomeDeck.h"
#include "FeatureUI/Home/HomeReminderLists.h"
#include "FeatureUI/Reminders/ReminderRowReorder.h"
#include "FeatureUI/Services/HomeRange.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AppServices;
class Clock;
class HomeAgendaModel;
class NavigationModel;
class UserDefaults;

// The home page's state and what it does: the four preferences, the content
// filter, the day the strip is scrolled to, the period handed to the agenda
// model, the recent notes, the two reminder lists at this minute, the day
// strip's days, the texts of the band, toolbar and cards, and the live
// clock. The range, focused date and first weekday make the period key;
// writes within one event-loop turn (a day tile writes the date, then the
// range) are checked once, so each action shows the agenda once. The filter
// never reaches the agenda. Main thread only; data changes go through the
// service container's perform.
class HomePageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::HomeAgendaModel* agenda READ agenda CONSTANT FINAL)
    Q_PROPERTY(QString range READ rangeText WRITE setRangeText NOTIFY rangeChanged FINAL)
    Q_PROPERTY(int weekStart READ weekStart NOTIFY weekStartChanged FINAL)
    Q_PROPERTY(bool showsOverdue READ showsOverdue WRITE setShowsOverdue NOTIFY showsOverdueChanged FINAL)
    Q_PROPERTY(bool playsCompletionSound READ playsCompletionSound NOTIFY playsCompletionSoundChanged FINAL)
    Q_PROPERTY(QString filter READ filterText WRITE setFilterText NOTIFY filterChanged FINAL)
    // Invalid while the strip has reported no day.
    Q_PROPERTY(QDateTime visibleDay READ visibleDay WRITE setVisibleDay NOTIFY visibleDayChanged FINAL)
    Q_PROPERTY(QDateTime focusedDate READ focusedDate NOTIFY focusedDateChanged FINAL)
    // The start of the current minute.
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged FINAL)

    Q_PROPERTY(QStringList cards READ cards NOTIFY filterChanged FINAL)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList rangeOptions READ rangeOptions CONSTANT FINAL)

    Q_PROPERTY(QString periodTitle READ periodTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString periodPhrase READ periodPhrase NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString eventsTitle READ eventsTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString remindersTitle READ remindersTitle NOTIFY textsChanged FINAL)
    // Empty in the current period.
    Q_PROPERTY(QString caption READ caption NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString eventsEmptyMessage READ eventsEmptyMessage NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString remindersEmptyMessage READ remindersEmptyMessage NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString dueHeader READ dueHeader NOTIFY remindersChanged FINAL)
    Q_PROPERTY(QString overdueHeader READ overdueHeader NOTIFY remindersChanged FINAL)
    Q_PROPERTY(bool showsDayHeaders READ showsDayHeaders NOTIFY rangeChanged FINAL)
    Q_PROPERTY(bool usesCalendarColors READ usesCalendarColors NOTIFY usesCalendarColorsChanged FINAL)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY monthLabelChanged FINAL)

    Q_PROPERTY(QString greeting READ greeting NOTIFY nowChanged FINAL)
    Q_PROPERTY(QString quote READ quote NOTIFY nowChanged FINAL)
    Q_PROPERTY(QString timeOfDaySymbol READ timeOfDaySymbol NOTIFY nowChanged FINAL)
    Q_PROPERTY(QString dateChip READ dateChip NOTIFY nowChanged FINAL)
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockChanged FINAL)
    Q_PROPERTY(QString clockAccessibleValue READ clockAccessibleValue NOTIFY clockChanged FINAL)
    // Whether the clock is on screen: the seconds tick only then (the view
    // says so; a hidden, minimised or covered window draws nothing).
    Q_PROPERTY(bool clockShown READ clockShown WRITE setClockShown NOTIFY clockShownChanged FINAL)

    // HomeRowText's reminder values plus "isOverdue", keyed by reminder.
    Q_PROPERTY(vantle::KeyedListModel* dueRows READ dueRows CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* overdueRows READ overdueRows CONSTANT FINAL)
    // Both sections in one list for the card, overdue first, each row with
    // "firstOfSection" and "lastOfSection": one flat list lets the card make
    // only the rows it shows.
    Q_PROPERTY(vantle::KeyedListModel* reminderRows READ reminderRows CONSTANT FINAL)
    // The card's row drag: both sections' rows in one frame registry, each
    // date-only row dragged among its section's same-day, same-state rows;
    // a drop stores the day's order.
    Q_PROPERTY(vantle::ReminderRowReorder* reminderReorder READ reminderReorder CONSTANT FINAL)
    Q_PROPERTY(vantle::ReminderRowFrames* reminderFrames READ reminderFrames CONSTANT FINAL)
    // HomeRowText's note values, keyed by note.
    Q_PROPERTY(vantle::KeyedListModel* notes READ notes CONSTANT FINAL)
    // The strip's tiles keyed by day: "day", "weekday", "number" and "isToday".
    Q_PROPERTY(vantle::KeyedListModel* days READ days CONSTANT FINAL)
    Q_PROPERTY(int selectedDayIndex READ selectedDayIndex NOTIFY selectedDayIndexChanged FINAL)

public:
    using SystemCalendar = std::function<CalendarHelper()>;
    using Sound = std::function<void()>;

    // Over the installed services and navigation, the standard defaults and
    // the views' clock.
    explicit HomePageModel(QObject* parent = nullptr);
    HomePageModel(AppServices& services, NavigationModel& navigation, UserDefaults& defaults, std::shared_ptr<Clock> clock,
        SystemCalendar systemCalendar, Sound completionSound, QObject* parent = nullptr);
    ~HomePageModel() override;

    [[nodiscard]] HomeAgendaModel* agenda() const { return m_agenda.get(); }
    [[nodiscard]] HomeRange range() const;
    [[nodiscard]] QString rangeText() const;
    void setRangeText(const QString& raw);
    [[nodiscard]] int weekStart() const;
    [[nodiscard]] bool showsOverdue() const;
    void setShowsOverdue(bool shows);
    [[nodiscard]] bool playsCompletionSound() const;
    [[nodiscard]] HomeContentFilter filter() const { return m_filter; }
    [[nodiscard]] QString filterText() const;
    // An unknown raw value is refused.
    void setFilterText(const QString& raw);
    [[nodiscard]] QDateTime visibleDay() const { return m_visibleDay; }
    void setVisibleDay(const QDateTime& day);
    [[nodiscard]] QDateTime focusedDate() const;
    [[nodiscard]] QDateTime now() const { return m_minute.now(); }

    // The home calendar, made afresh: the system's with the preferred first weekday.
    [[nodiscard]] CalendarHelper calendar() const;

    [[nodiscard]] QStringList cards() const;
    [[nodiscard]] static QVariantList filterOptions();
    [[nodiscard]] static QVariantList rangeOptions();
    [[nodiscard]] QString periodTitle() const;
    [[nodiscard]] QString periodPhrase() const;
    [[nodiscard]] QString eventsTitle() const;
    [[nodiscard]] QString remindersTitle() const;
    [[nodiscard]] QString caption() const;
    [[nodiscard]] QString eventsEmptyMessage() const;
    [[nodiscard]] QString remindersEmptyMessage() const;
    [[nodiscard]] QString dueHeader() const;
    [[nodiscard]] QString overdueHeader() const;
    [[nodiscard]] bool showsDayHeaders() const { return range() != HomeRange::day; }
    [[nodiscard]] bool usesCalendarColors() const;
    [[nodiscard]] QString monthLabel() const;
    [[nodiscard]] QString greeting() const;
    [[nodiscard]] QString quote() const;
    [[nodiscard]] QString timeOfDaySymbol() const;
    [[nodiscard]] QString dateChip() const;
    [[nodiscard]] QString clockText() const { return m_clockText; }
    [[nodiscard]] QString clockAccessibleValue() const { return m_clockAccessibleValue; }
    [[nodiscard]] bool clockShown() const { return m_clockShown; }
    void setClockShown(bool shown);
    // Whether the seconds timer is armed (tests).
    [[nodiscard]] bool clockTicking() const { return m_secondTimer.isActive(); }

    [[nodiscard]] KeyedListModel* dueRows() const { return m_dueRows.get(); }
    [[nodiscard]] KeyedListModel* overdueRows() const { return m_overdueRows.get(); }
    [[nodiscard]] KeyedListModel* reminderRows() const { return m_reminderRows.get(); }
    [[nodiscard]] KeyedListModel* notes() const { return m_notes.get(); }
    [[nodiscard]] KeyedListModel* days() const { return m_days.get(); }
    [[nodiscard]] int selectedDayIndex() const { return m_selectedDayIndex; }
    [[nodiscard]] const HomeReminderLists::Lists& reminderLists() const { return m_lists; }
    [[nodiscard]] ReminderRowReorder* reminderReorder() const { return m_reorder.get(); }
    [[nodiscard]] ReminderRowFrames* reminderFrames() const { return m_frames.get(); }
    [[nodiscard]] const QList<NoteSummary>& recentNotes() const { return m_recentNotes; }
    [[nodiscard]] int notesLoadCount() const { return m_notesLoads; }

    // The page came on screen: the period is shown, the notes task starts.
    Q_INVOKABLE void appear();
    // The page left the screen: the notes task ends.
    Q_INVOKABLE void disappear();
    // A day section's header: "Today", "Tomorrow", a weekday or a date.
    Q_INVOKABLE [[nodiscard]] QString dayTitle(const QDateTime& day) const;
    Q_INVOKABLE [[nodiscard]] bool isToday(const QDateTime& day) const;
    // A tile's tooltip (the full date) and its label for assistive
    // technologies (weekday in full, abbreviated month, day and year).
    Q_INVOKABLE [[nodiscard]] QString dayTooltip(const QDateTime& day) const;
    Q_INVOKABLE [[nodiscard]] QString dayAccessibleLabel(const QDateTime& day) const;
    // Whether `count` cards stand side by side in `width`.
    Q_INVOKABLE [[nodiscard]] static bool sideBySide(double width, int count);
    // Moves the focused date by whole periods; nothing when it cannot.
    Q_INVOKABLE void step(int periods);
    // The range menu: the range, then today.
    Q_INVOKABLE void chooseRange(const QString& raw);
    // A day tile: that day, then the day range.
    Q_INVOKABLE void selectDay(const QDateTime& day);
    // The strip reports the day at its centre.
    Q_INVOKABLE void reportScrolledDay(const QDateTime& day);
    // Completes or reopens; nothing while the same reminder's action runs.
    Q_INVOKABLE void toggleReminder(const QString& key);
    Q_INVOKABLE void editReminder(const QString& key);
    Q_INVOKABLE void showEvent(const QString& key);
    Q_INVOKABLE void newEvent();
    Q_INVOKABLE void newReminder();
    Q_INVOKABLE void createNote();
    Q_INVOKABLE void openNote(const QString& key);
    Q_INVOKABLE void openNoteInNotes(const QString& key);

    // Runs the pending period check now (tests; the event loop does it otherwise).
    void checkPeriod();
    // Reads the notes once (the notes task's step).
    QCoro::Task<void> loadNotes();

signals:
    void rangeChanged();
    void weekStartChanged();
    void showsOverdueChanged();
    void playsCompletionSoundChanged();
    void usesCalendarColorsChanged();
    void filterChanged();
    void visibleDayChanged();
    void focusedDateChanged();
    void nowChanged();
    void textsChanged();
    void remindersChanged();
    void monthLabelChanged();
    void clockChanged();
    void clockShownChanged();
    void selectedDayIndexChanged();

private:
    struct PeriodKey {
        HomeRange range;
        QDateTime date;
        qint64 weekStart;
        friend bool operator==(const PeriodKey&, const PeriodKey&) = default;
    };

    [[nodiscard]] PeriodKey periodKey() const;
    void schedulePeriodCheck();
    void rebuildReminders();
    [[nodiscard]] std::optional<ReminderReorderDrag> beginReminderDrag(const ReminderID& id) const;
    void commitReminderDrag(const ReminderReorderDrag& drag);
    void rebuildDays();
    void tickClock();
    void armClock();
    void defaultsChanged(const QString& key);
    [[nodiscard]] const Reminder* findReminder(const QString& key) const;
    [[nodiscard]] const NoteSummary* findNote(const QString& key) const;

    AppServices& m_services;
    NavigationModel& m_navigation;
    UserDefaults& m_defaults;
    std::shared_ptr<Clock> m_clock;
    SystemCalendar m_systemCalendar;
    Sound m_completionSound;
    std::unique_ptr<HomeAgendaModel> m_agenda;

    HomeContentFilter m_filter = HomeContentFilter::all;
    QDateTime m_visibleDay;
    std::optional<PeriodKey> m_shownKey;
    bool m_appeared = false;
    bool m_periodCheckQueued = false;
    QList<NoteSummary> m_recentNotes;
    int m_notesLoads = 0;
    HomeReminderLists::Lists m_lists;
    // Reminders whose completion is being performed, by key.
    QSet<QString> m_completing;
    QDate m_rowsDay;
    bool m_rowsFresh = false;
    QList<QDateTime> m_dayList;
    QDate m_daysToday;
    int m_selectedDayIndex = -1;

    MinuteClock m_minute;
    QTimer m_secondTimer;
    QString m_clockText;
    QString m_clockAccessibleValue;
    bool m_clockShown = true;
    ChangeFollower m_notesFollower;

    std::unique_ptr<KeyedListModel> m_dueRows;
    std::unique_ptr<KeyedListModel> m_overdueRows;
    std::unique_ptr<KeyedListModel> m_reminderRows;
    std::unique_ptr<KeyedListModel> m_notes;
    std::unique_ptr<KeyedListModel> m_days;
    std::unique_ptr<ReminderRowFrames> m_frames;
    std::unique_ptr<ReminderRowReorder> m_reorder;
};

} // namespace vantle
