#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The themed date picker's month: six weeks of day cells around the month
// on show with their marks, the weekday row, the title, paging, picking a
// day (keeping the selection's time of day) and following the host's
// selection to its month. The host owns the selection: a pick is reported
// through selectionEdited and comes back as a new `selection`. "Now" comes
// from a MinuteClock, so today's mark moves at midnight.
class DatePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The zone whose clock shows the times (a system identifier); empty
    // for the user's own.
    Q_PROPERTY(QString timeZone READ timeZone WRITE setTimeZone NOTIFY timeZoneChanged FINAL)
    Q_PROPERTY(QDateTime selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
    // Only its day counts; invalid means no limit.
    Q_PROPERTY(QDateTime minimumDate READ minimumDate WRITE setMinimumDate NOTIFY cellsChanged FINAL)
    Q_PROPERTY(bool showsSelection READ showsSelection WRITE setShowsSelection NOTIFY cellsChanged FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY cellsChanged FINAL)
    Q_PROPERTY(QDateTime displayedMonth READ displayedMonth NOTIFY monthChanged FINAL)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged FINAL)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols NOTIFY monthChanged FINAL)
    Q_PROPERTY(bool hasUserSelected READ hasUserSelected NOTIFY cellsChanged FINAL)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged FINAL)

public:
    explicit DatePickerModel(QObject* parent = nullptr);

    // Tests pin the calendar; otherwise the user's, read at each use.
    void setCalendar(std::optional<CalendarHelper> calendar);
    [[nodiscard]] QString timeZone() const { return m_timeZone; }
    void setTimeZone(const QString& timeZone);

    [[nodiscard]] QDateTime selection() const { return m_selection; }
    void setSelection(const QDateTime& selection);
    [[nodiscard]] QDateTime minimumDate() const { return m_minimumDate; }
    void setMinimumDate(const QDateTime& minimum);
    [[nodiscard]] bool showsSelection() const { return m_showsSelection; }
    void setShowsSelection(bool shows);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);
    [[nodiscard]] QDateTime displayedMonth() const { return m_displayedMonth; }
    [[nodiscard]] QString monthTitle() const;
    // Very short stand-alone names, upper-cased, from the calendar's first weekday.
    [[nodiscard]] QStringList weekdaySymbols() const;
    [[nodiscard]] bool hasUserSelected() const { return m_hasUserSelected; }

    struct Cell {
        QDateTime day;
        bool isSelected = false;
        bool isToday = false;
        bool isInDisplayedMonth = false;
        bool isDisabled = false;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    [[nodiscard]] QList<Cell> gridCells() const;
    // Per cell: date, number, accessibleName and the four marks.
    [[nodiscard]] QVariantList cells() const;

    // Pages by whole months; no bound.
    Q_INVOKABLE void changeMonth(int months);
    // A click on a cell: nothing for a disabled day.
    Q_INVOKABLE void pick(int index);
    // The Today pill: today at the selection's time, whatever the minimum.
    Q_INVOKABLE void pickToday();

signals:
    void timeZoneChanged();
    void selectionChanged();
    void cellsChanged();
    void monthChanged();
    // The picked day at the selection's time of day, for the host to store.
    void selectionEdited(const QDateTime& selection);

private:
    [[nodiscard]] CalendarHelper calendar() const;
    [[nodiscard]] QDateTime monthStart(const QDateTime& instant) const;
    void selectDay(const QDateTime& day);

    std::optional<CalendarHelper> m_calendar;
    QString m_timeZone;
    QDateTime m_selection;
    QDateTime m_minimumDate;
    QDateTime m_now;
    QDateTime m_displayedMonth;
    bool m_showsSelection = false;
    bool m_showsSelectionSet = false;
    bool m_hasUserSelected = false;
};

} // namespace vantle
