#pragma once

#include "FeatureUI/Agenda/AgendaModel.h"
#include "FeatureUI/Notch/Tabs/NotchCalendarTabModel.h"
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class KeyedListModel;

// What the calendar tab shows for the selected day: the access prompt, the
// empty message or the rows of the day's events (all-day first, then by
// start), with the countdown only on today's list; the strip's marks; and
// the row today's list opens at. Access and colours come from the agenda
// model, the events from the tab model. Rebuilt whenever an input changes,
// `now` included (the view passes the start of every minute).
class NotchCalendarDay : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::NotchCalendarTabModel* tabModel READ tabModel WRITE setTabModel NOTIFY inputsChanged FINAL)
    // The agenda model (not a QML type of its own).
    Q_PROPERTY(QObject* agenda READ agendaObject WRITE setAgendaObject NOTIFY inputsChanged FINAL)
    // A QDate, a date-time (its local day) or a "yyyy-MM-dd" key.
    Q_PROPERTY(QVariant selectedDay READ selectedDayValue WRITE setSelectedDayValue NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY inputsChanged FINAL)
    // "access", "empty" or "list".
    Q_PROPERTY(QString state READ state NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString access READ access NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool isToday READ isToday NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY contentChanged FINAL)
    Q_PROPERTY(QStringList markedDays READ markedDays NOTIFY contentChanged FINAL)
    // The quote of the day for `now`.
    Q_PROPERTY(QString quote READ quote NOTIFY contentChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)

public:
    explicit NotchCalendarDay(QObject* parent = nullptr);
    ~NotchCalendarDay() override;

    [[nodiscard]] NotchCalendarTabModel* tabModel() const { return m_tabModel; }
    void setTabModel(NotchCalendarTabModel* model);
    [[nodiscard]] AgendaModel* agenda() const { return m_agenda; }
    void setAgenda(AgendaModel* agenda);
    [[nodiscard]] QObject* agendaObject() const { return m_agenda; }
    void setAgendaObject(QObject* agenda) { setAgenda(qobject_cast<AgendaModel*>(agenda)); }
    [[nodiscard]] QDate selectedDay() const { return m_day; }
    void setSelectedDay(const QDate& day);
    [[nodiscard]] QVariant selectedDayValue() const { return m_day; }
    void setSelectedDayValue(const QVariant& day);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);

    [[nodiscard]] QString state() const;
    [[nodiscard]] QString access() const;
    [[nodiscard]] bool isToday() const { return m_isToday; }
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] QStringList markedDays() const { return m_marked; }
    [[nodiscard]] QString quote() const;
    [[nodiscard]] KeyedListModel* rows() const { return m_rows; }

    // The row today's list opens at, -1 for none (another day, nothing ended
    // yet, or the target is not among the rows).
    Q_INVOKABLE int scrollTargetIndex() const;
    // Asks for calendar access through the agenda model, which then reloads.
    Q_INVOKABLE void requestAccess();
    // The main window's selection of the row's event as its stored text
    // (empty when the key is no longer loaded).
    Q_INVOKABLE QString selection(const QString& key) const;

signals:
    void inputsChanged();
    void contentChanged();

private:
    void rebuild();
    void follow(QObject* source);

    QPointer<NotchCalendarTabModel> m_tabModel;
    QPointer<AgendaModel> m_agenda;
    QDate m_day;
    QDateTime m_now;
    bool m_isToday = true;
    QString m_phrase;
    QStringList m_marked;
    KeyedListModel* m_rows;
};

} // namespace vantle
