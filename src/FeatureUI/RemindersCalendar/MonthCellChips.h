#pragma once

#include "FeatureUI/Design/KeyedListModel.h"

#include <QHash>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class RemindersCalendarController;

// The chips one month cell shows: the rows of its day's model (the
// controller's dayModel) that fit `capacity`, in the order and with the
// flight and landings kept in view as the controller's visibleIDs gives
// them. A cell handed another day (the month stepped) hands its chips the
// new day's reminders in place, position by position, so a step makes only
// the chips a fuller day needs instead of every chip of the month again;
// within one day a chip stays its reminder's, so a regroup keeps the
// delegates of the reminders that stay, makes the arrivals and drops the
// leavers. The key role is the chip's own, not the reminder's id (that is
// the role "reminderID"). Main thread only.
class MonthCellChips : public KeyedListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(vantle::RemindersCalendarController* controller READ controller WRITE setController NOTIFY controllerChanged FINAL)
    // ISO date of the day; "" for none.
    Q_PROPERTY(QString day READ day WRITE setDay NOTIFY dayChanged FINAL)
    // How many chips the cell has room for (monthCellCapacity).
    Q_PROPERTY(int capacity READ capacity WRITE setCapacity NOTIFY capacityChanged FINAL)
    // The day's reminders, the chips made for them and those left to the overflow control.
    Q_PROPERTY(int total READ total NOTIFY totalChanged FINAL)
    Q_PROPERTY(int shown READ count NOTIFY totalChanged FINAL)
    Q_PROPERTY(int hidden READ hidden NOTIFY totalChanged FINAL)

public:
    explicit MonthCellChips(QObject* parent = nullptr);

    [[nodiscard]] RemindersCalendarController* controller() const { return m_controller; }
    void setController(RemindersCalendarController* controller);
    [[nodiscard]] QString day() const { return m_day; }
    void setDay(const QString& day);
    [[nodiscard]] int capacity() const { return m_capacity; }
    void setCapacity(int capacity);
    [[nodiscard]] int total() const { return m_total; }
    [[nodiscard]] int hidden() const { return m_total - count(); }

    // Made from QML, it fills in once all its properties are set.
    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void controllerChanged();
    void dayChanged();
    void capacityChanged();
    void totalChanged();

private:
    void refresh();

    QPointer<RemindersCalendarController> m_controller;
    QMetaObject::Connection m_connection;
    QString m_day;
    int m_capacity = 1;
    int m_total = 0;
    int m_shownCount = 0;
    // The day the rows are of, and each shown reminder's chip key.
    QString m_rowsDay;
    QHash<QString, QString> m_chipOf;
    quint64 m_nextChip = 0;
    bool m_complete = true;
};

} // namespace vantle
