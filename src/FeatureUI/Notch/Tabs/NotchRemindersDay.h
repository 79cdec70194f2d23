#pragma once

#include "FeatureUI/Notch/Tabs/NotchRemindersTabModel.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/Services/AppServices.h"
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class KeyedListModel;

// What the reminders tab shows for the selected day: which of progress,
// access prompt, empty message or list; the day's rows (due on the day,
// date-only before timed, in the user's all-day order); the days the strip
// marks; the day phrase. The rows' checkbox completes through an action
// performed by the service container. Rebuilt whenever an input changes.
class NotchRemindersDay : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::NotchRemindersTabModel* tabModel READ tabModel WRITE setTabModel NOTIFY tabModelChanged FINAL)
    // A QDate, a date-time (its local day) or a "yyyy-MM-dd" key.
    Q_PROPERTY(QVariant selectedDay READ selectedDayValue WRITE setSelectedDayValue NOTIFY selectedDayChanged FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged FINAL)
    // "loading", "access", "empty" or "list".
    Q_PROPERTY(QString state READ state NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString access READ access NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY contentChanged FINAL)
    Q_PROPERTY(QStringList markedDays READ markedDays NOTIFY contentChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)

public:
    explicit NotchRemindersDay(QObject* parent = nullptr);
    ~NotchRemindersDay() override;

    [[nodiscard]] NotchRemindersTabModel* tabModel() const { return m_tabModel; }
    void setTabModel(NotchRemindersTabModel* model);
    [[nodiscard]] QDate selectedDay() const { return m_day; }
    void setSelectedDay(const QDate& day);
    [[nodiscard]] QVariant selectedDayValue() const { return m_day; }
    void setSelectedDayValue(const QVariant& day);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);
    // Defaults to the installed service container and its order.
    void setServices(AppServices* services);
    void setOrder(AllDayReminderOrder* order);

    [[nodiscard]] QString state() const;
    [[nodiscard]] QString access() const;
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] QStringList markedDays() const { return m_marked; }
    [[nodiscard]] KeyedListModel* rows() const { return m_rows; }

    // Performs "set completed" for the row's reminder; returns at once.
    Q_INVOKABLE void setCompleted(const QString& key, bool completed);
    // Asks the store for access, then reloads the tab model.
    Q_INVOKABLE void requestAccess();
    // The main window's selection of the row's reminder as its stored text
    // (empty when the key is no longer loaded).
    Q_INVOKABLE QString selection(const QString& key) const;

signals:
    void tabModelChanged();
    void selectedDayChanged();
    void nowChanged();
    void contentChanged();

private:
    void rebuild();
    [[nodiscard]] AppServices* services() const;
    [[nodiscard]] AllDayReminderOrder* order() const;

    QPointer<NotchRemindersTabModel> m_tabModel;
    QPointer<AppServices> m_services;
    QPointer<AllDayReminderOrder> m_order;
    QMetaObject::Connection m_orderConnection;
    QDate m_day;
    QDateTime m_now;
    QString m_phrase;
    QStringList m_marked;
    KeyedListModel* m_rows;
};

} // namespace vantle
