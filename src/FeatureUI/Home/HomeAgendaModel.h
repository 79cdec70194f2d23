#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ProviderAuthorization.h"
#include "FeatureUI/Agenda/JoinRule.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/Home/HomeAgenda.h"
#include "FeatureUI/Services/HomeRange.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace vantle {

class CalendarProviding;
class Clock;
class RemindersProviding;

// The home page's data for one period: the events by day, the period's
// reminders and the overdue ones, the calendars' colours and both access
// states. `show` names the period; from the first call on the model follows
// both providers' changes and loads again after each, and once more when
// the local day changes (a date-only reminder due yesterday turns overdue at
// midnight). Only the most recently started load publishes, in one stretch,
// and a field notifies only when its value changed. Provider failures and
// missing access contribute nothing. Main thread only; it writes no data.
class HomeAgendaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page over the service container")

    // One row per event and listed day, in day order: HomeRowText's event
    // values plus "colorHex", "day" (the day's first moment), "firstOfDay"
    // (the row that heads its day) and "eventKey". A row's key is the day's
    // and the event's, so an event over several days has a row in each. One
    // flat list lets a view make only the rows it shows.
    Q_PROPERTY(vantle::KeyedListModel* eventRows READ eventRows CONSTANT FINAL)
    // HomeRowText's reminder values plus "isOverdue", keyed by reminder.
    Q_PROPERTY(vantle::KeyedListModel* reminders READ reminders CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* overdue READ overdue CONSTANT FINAL)
    Q_PROPERTY(QVariantMap calendarColorHex READ calendarColorHexMap NOTIFY calendarColorHexChanged FINAL)
    Q_PROPERTY(QString calendarAccess READ calendarAccessText NOTIFY calendarAccessChanged FINAL)
    Q_PROPERTY(QString remindersAccess READ remindersAccessText NOTIFY remindersAccessChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)

public:
    // `handled` says which link schemes the desktop can open (join buttons).
    HomeAgendaModel(std::shared_ptr<CalendarProviding> calendarProvider, std::shared_ptr<RemindersProviding> remindersProvider,
        std::shared_ptr<Clock> now, JoinRule::SchemeHandled handled, QObject* parent = nullptr);
    ~HomeAgendaModel() override;

    // Names the period and loads it, without waiting for the load.
    void show(HomeRange range, const QDateTime& date, const CalendarHelper& calendar);
    // Loads the last period shown and publishes; nothing before the first `show`.
    QCoro::Task<void> reload();
    // Loads again when the clock's local day is no longer that of the last
    // publication. The model calls it from a timer; tests after moving the clock.
    void checkDay();

    [[nodiscard]] const HomeAgenda& agenda() const { return m_agenda; }
    [[nodiscard]] const QHash<QString, QString>& calendarColorHex() const { return m_calendarColorHex; }
    [[nodiscard]] ProviderAuthorization calendarAccess() const { return m_calendarAccess; }
    [[nodiscard]] ProviderAuthorization remindersAccess() const { return m_remindersAccess; }
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] KeyedListModel* eventRows() const { return m_eventRows.get(); }
    [[nodiscard]] KeyedListModel* reminders() const { return m_reminders.get(); }
    [[nodiscard]] KeyedListModel* overdue() const { return m_overdue.get(); }
    // The number of change-stream followers (two from the first `show` on).
    [[nodiscard]] int followerCount() const { return int(m_calendarFollower.isStarted()) + int(m_remindersFollower.isStarted()); }

signals:
    void agendaChanged();
    void calendarColorHexChanged();
    void calendarAccessChanged();
    void remindersAccessChanged();
    void hasLoadedChanged();

private:
    struct Period {
        HomeRange range;
        QDateTime date;
        CalendarHelper calendar;
    };

    template<class T, class Signal> void assign(T& member, T value, Signal changed);
    void publishRows(const CalendarHelper& calendar, const QDateTime& now);
    void scheduleDayCheck();
    [[nodiscard]] QVariantMap calendarColorHexMap() const;
    [[nodiscard]] QString calendarAccessText() const;
    [[nodiscard]] QString remindersAccessText() const;

    HomeAgenda m_agenda;
    QHash<QString, QString> m_calendarColorHex;
    ProviderAuthorization m_calendarAccess = ProviderAuthorization::notDetermined;
    ProviderAuthorization m_remindersAccess = ProviderAuthorization::notDetermined;
    bool m_hasLoaded = false;

    std::shared_ptr<CalendarProviding> m_calendarProvider;
    std::shared_ptr<RemindersProviding> m_remindersProvider;
    std::shared_ptr<Clock> m_now;
    JoinRule::SchemeHandled m_handled;
    std::optional<Period> m_period;
    ReloadGeneration m_generation;
    ChangeFollower m_calendarFollower;
    ChangeFollower m_remindersFollower;
    std::optional<QDate> m_publishedDay;
    QTimer m_dayTimer;

    std::unique_ptr<KeyedListModel> m_eventRows;
    std::unique_ptr<KeyedListModel> m_reminders;
    std::unique_ptr<KeyedListModel> m_overdue;
};

} // namespace vantle
