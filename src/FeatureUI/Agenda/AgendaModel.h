#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ProviderAuthorization.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantle {

class CalendarProviding;
class Clock;
class RemindersProviding;
class VisibleReads;

// The notch's view of the user's day: calendar and reminders access, today's
// events (all-day first, then by start), the events from the start of today
// to the end of the week, the open reminders due before the end of today
// (overdue ones included, earliest first) and every calendar's colour. It
// follows both providers' change streams and reloads once when the day
// changes. A field notifies only when its value changes. A reload that a
// newer one overtook publishes nothing further. Main thread only; it never
// writes calendar or reminder data.
class AgendaModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString calendarAccess READ calendarAccessText NOTIFY calendarAccessChanged FINAL)
    Q_PROPERTY(QString remindersAccess READ remindersAccessText NOTIFY remindersAccessChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)
    Q_PROPERTY(int eventCount READ eventCount NOTIFY eventsChanged FINAL)
    Q_PROPERTY(int dueReminderCount READ dueReminderCount NOTIFY dueRemindersChanged FINAL)

public:
    AgendaModel(std::shared_ptr<CalendarProviding> calendarProvider, std::shared_ptr<RemindersProviding> remindersProvider,
        CalendarHelper calendar, std::shared_ptr<Clock> now, QObject* parent = nullptr);
    // With the system clock.
    AgendaModel(std::shared_ptr<CalendarProviding> calendarProvider, std::shared_ptr<RemindersProviding> remindersProvider,
        CalendarHelper calendar, QObject* parent = nullptr);
    ~AgendaModel() override;

    [[nodiscard]] ProviderAuthorization calendarAccess() const { return m_calendarAccess; }
    [[nodiscard]] ProviderAuthorization remindersAccess() const { return m_remindersAccess; }
    [[nodiscard]] const QList<CalendarEvent>& events() const { return m_events; }
    [[nodiscard]] const QList<CalendarEvent>& weekEvents() const { return m_weekEvents; }
    [[nodiscard]] const QList<Reminder>& dueReminders() const { return m_dueReminders; }
    [[nodiscard]] const QHash<QString, QString>& calendarColorHex() const { return m_calendarColorHex; }
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] const CalendarHelper& calendar() const { return m_calendar; }

    // Follows both change streams and loads once; a second call does nothing.
    void start();
    // Re-reads access, events, colours and due reminders; never fails.
    QCoro::Task<void> reload();
    // Ask for access (answer and failure ignored), then reload.
    QCoro::Task<void> requestCalendarAccess();
    QCoro::Task<void> requestRemindersAccess();

    // The first timed event of today's list that has not ended at `date`.
    [[nodiscard]] std::optional<CalendarEvent> nextEvent(const QDateTime& date) const;
    // A timed due before `date`, or a day-only due on an earlier day.
    [[nodiscard]] bool isOverdue(const Reminder& reminder, const QDateTime& date) const;

    // The open reminders whose due moment lies before `endOfToday`, by due
    // moment (stable); day-only dues count from the first moment of their day.
    [[nodiscard]] static QList<Reminder> dueReminders(
        const QList<Reminder>& reminders, const QDateTime& endOfToday, const CalendarHelper& calendar);

    // Reloads when the clock's day is no longer the day of the last reload
    // (midnight passed, the clock or the zone changed). The model calls it
    // from a timer; tests call it after moving the clock.
    void checkDay();

    // Where the day check reads the user's time zone. Unset, the model keeps
    // the zone it was made with; the app hands it the system's, so moving the
    // computer to another zone moves "today" with it.
    void setZoneSource(std::function<QTimeZone()> zone) { m_zoneSource = std::move(zone); }

    // The reads a user waits to see: a reload holds them until its events
    // and due reminders are in, so the index passes read the stores after
    // it (see VisibleReads). None by default.
    void setVisibleReads(std::shared_ptr<VisibleReads> reads) { m_visibleReads = std::move(reads); }

signals:
    void calendarAccessChanged();
    void remindersAccessChanged();
    void eventsChanged();
    void weekEventsChanged();
    void dueRemindersChanged();
    void calendarColorHexChanged();
    void hasLoadedChanged();

private:
    template<class T, class Signal> void assign(T& member, T value, Signal changed);
    [[nodiscard]] QString calendarAccessText() const;
    [[nodiscard]] QString remindersAccessText() const;
    [[nodiscard]] int eventCount() const { return static_cast<int>(m_events.size()); }
    [[nodiscard]] int dueReminderCount() const { return static_cast<int>(m_dueReminders.size()); }
    void scheduleDayCheck();

    ProviderAuthorization m_calendarAccess = ProviderAuthorization::notDetermined;
    ProviderAuthorization m_remindersAccess = ProviderAuthorization::notDetermined;
    QList<CalendarEvent> m_events;
    QList<CalendarEvent> m_weekEvents;
    QList<Reminder> m_dueReminders;
    QHash<QString, QString> m_calendarColorHex;
    bool m_hasLoaded = false;

    std::shared_ptr<CalendarProviding> m_calendarProvider;
    std::shared_ptr<RemindersProviding> m_remindersProvider;
    std::shared_ptr<Clock> m_now;
    CalendarHelper m_calendar;
    std::function<QTimeZone()> m_zoneSource;
    std::shared_ptr<VisibleReads> m_visibleReads;
    ChangeFollower m_calendarFollower;
    ChangeFollower m_remindersFollower;
    bool m_started = false;
    ReloadGeneration m_generation;
    std::optional<QDate> m_loadedDay;
    QTimer m_dayTimer;
};

} // namespace vantle
