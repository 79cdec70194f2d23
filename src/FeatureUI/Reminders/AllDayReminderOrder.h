#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/Reminder.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vantle {

class SettingsStore;

// The user's own order of the date-only reminders of each day, and for the
// per-day lists that mix them with timed reminders, the timed reminder each
// one was dropped under (its anchor). Views pass their lists through
// arranged() and listed() while they build them; a reorder drag ends in one
// of the two moves, which store the day's order, drop the days older than 60
// days and write both maps to the settings store. Reminders are matched by
// their calendar item identifier alone. Main thread only.
class AllDayReminderOrder : public QObject
{
    Q_OBJECT

public:
    using OrderMap = QMap<QString, QStringList>;
    using AnchorMap = QMap<QString, QMap<QString, QString>>;

    static constexpr const char* kOrderKey = "reminders.allDayOrder";
    static constexpr const char* kAnchorsKey = "reminders.allDayAnchors";

    // Reads both maps; an absent or unreadable value gives an empty map. The
    // calendar forms the pruning cutoff (the user's current one by default).
    AllDayReminderOrder(std::shared_ptr<SettingsStore> settings, std::function<QDateTime()> now, QObject* parent = nullptr);
    AllDayReminderOrder(
        std::shared_ptr<SettingsStore> settings, std::function<QDateTime()> now, CalendarHelper calendar, QObject* parent = nullptr);

    [[nodiscard]] const OrderMap& orderByDay() const { return m_orderByDay; }
    [[nodiscard]] const AnchorMap& anchorsByDay() const { return m_anchorsByDay; }
    // An equal map changes nothing and notifies nobody.
    void setOrderByDay(OrderMap order);
    void setAnchorsByDay(AnchorMap anchors);

    // The reminders with every run of two or more neighbouring date-only
    // reminders of one day and one completion state put in that day's
    // stored order; everything else keeps its place.
    [[nodiscard]] QList<Reminder> arranged(const QList<Reminder>& reminders) const;
    // One day's arranged reminders: the open ones, then the completed ones,
    // each group with its date-only reminders placed under their anchors.
    [[nodiscard]] QList<Reminder> listed(const QList<Reminder>& reminders, const LocalDate& day) const;

    // Moves `id` to `index` (counted once it is out of the list) among
    // `siblings` (the displayed ids, itself included) and stores that order
    // for the day, keeping stored ids the drag did not show behind them.
    void move(const ReminderID& id, int index, const QList<ReminderID>& siblings, const LocalDate& day);
    // The same for a list mixing timed and date-only reminders: also records
    // the timed reminder the moved one now stands under.
    void moveListed(const ReminderID& id, int index, const QList<Reminder>& listed, const LocalDate& day);

    [[nodiscard]] static QString dayKey(const LocalDate& day);

signals:
    void orderByDayChanged();
    void anchorsByDayChanged();

private:
    [[nodiscard]] static QList<Reminder> ordered(const QList<Reminder>& run, const QStringList& order);
    [[nodiscard]] static QList<Reminder> interleaved(const QList<Reminder>& group, const QMap<QString, QString>& anchors);
    void pruneOldDays();
    void write();

    std::shared_ptr<SettingsStore> m_settings;
    std::function<QDateTime()> m_now;
    CalendarHelper m_calendar;
    OrderMap m_orderByDay;
    AnchorMap m_anchorsByDay;
};

} // namespace vantle
