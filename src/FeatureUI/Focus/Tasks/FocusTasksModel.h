#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ProviderAuthorization.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/RemindersOrdering.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Providers/ChangeFollower.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantle {

class Clock;
class KeyedListModel;
class MinuteClock;
class RemindersProviding;
class SettingsStore;

// Today's tasks for the focus page: the open reminders due today in the
// order the user chose for the reminders screen's Today view (subtasks
// right after their parents), then the ones due and completed today, the
// latest completion first. It writes nothing: changes come back through the
// provider's change stream and reload the list, and so does a new day.
// Main thread.
class FocusTasksModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The focus page's owner makes the tasks model")

    Q_PROPERTY(vantle::KeyedListModel* tasks READ taskRows CONSTANT FINAL)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY tasksChanged FINAL)
    Q_PROPERTY(vantle::FocusTasksModel::Access access READ accessState NOTIFY accessChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)

public:
    enum class Access { NotDetermined, Denied, Restricted, FullAccess, WriteOnly };
    Q_ENUM(Access)

    static const QString kSortKey; // "reminders.sort.smart.today"
    static const QString kManualOrderKey; // "reminders.manualOrder.smart.today"

    // `clock` (default: the system's) says what "today" is; the model also
    // reloads when its minute ticks show that the day has changed.
    FocusTasksModel(std::shared_ptr<RemindersProviding> provider, std::shared_ptr<SettingsStore> settings, CalendarHelper calendar,
        std::shared_ptr<Clock> clock = {}, QObject* parent = nullptr);
    ~FocusTasksModel() override;

    [[nodiscard]] const QList<Reminder>& tasks() const { return m_tasks; }
    [[nodiscard]] KeyedListModel* taskRows() const { return m_rows.get(); }
    [[nodiscard]] const QHash<QString, QString>& listColorHex() const { return m_listColorHex; }
    [[nodiscard]] ProviderAuthorization access() const { return m_access; }
    [[nodiscard]] Access accessState() const { return Access(int(m_access)); }
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] int completedCount() const;

    // Starts the change observation and the first reload; only the first call counts.
    Q_INVOKABLE void start();
    [[nodiscard]] QCoro::Task<void> reload();
    [[nodiscard]] QCoro::Task<void> requestAccess();
    Q_INVOKABLE void askForAccess();
    // The reminder of a row's key; absent when it is not listed.
    [[nodiscard]] std::optional<Reminder> task(const QString& key) const;

    [[nodiscard]] static QList<Reminder> dueToday(const QList<Reminder>& reminders, const QDateTime& now, const CalendarHelper& calendar,
        ReminderSortOption order, const QStringList& manualOrder);
    // The Today view's stored sort and manual order; dueDate and none when
    // absent, unreadable or undecodable.
    [[nodiscard]] static std::pair<ReminderSortOption, QStringList> storedOrder(const SettingsStore& settings);

signals:
    void tasksChanged();
    void accessChanged();
    void hasLoadedChanged();
    void listColorHexChanged();

private:
    void setTasks(QList<Reminder> tasks);
    void reloadIfNewDay();

    std::shared_ptr<RemindersProviding> m_provider;
    std::shared_ptr<SettingsStore> m_settings;
    CalendarHelper m_calendar;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<KeyedListModel> m_rows;
    std::unique_ptr<MinuteClock> m_minutes;
    ChangeFollower m_follower;
    QList<Reminder> m_tasks;
    QHash<QString, QString> m_listColorHex;
    ProviderAuthorization m_access = ProviderAuthorization::notDetermined;
    bool m_hasLoaded = false;
    bool m_started = false;
    bool m_observing = false;
    ReloadGeneration m_generation;
    QDate m_loadedDay;
};

} // namespace vantle
