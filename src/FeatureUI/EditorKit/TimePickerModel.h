#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The themed time picker's rules: the hour and minute boxes' texts, typed
// text committed on Return, on focus loss or when the popover closes, the
// step buttons, AM/PM and the quick picks. Every change keeps the
// selection's day and seconds and is reported through selectionEdited; the
// host stores it and hands it back as `selection`, which rewrites the boxes.
class TimePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The zone whose clock shows the times (a system identifier); empty
    // for the user's own.
    Q_PROPERTY(QString timeZone READ timeZone WRITE setTimeZone NOTIFY timeZoneChanged FINAL)
    Q_PROPERTY(QDateTime selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
    Q_PROPERTY(int minuteStep READ minuteStep WRITE setMinuteStep NOTIFY minuteStepChanged FINAL)
    Q_PROPERTY(QString hourText READ hourText WRITE setHourText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString minuteText READ minuteText WRITE setMinuteText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool uses12Hour READ uses12Hour NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool isAfternoon READ isAfternoon NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QVariantList quickPicks READ quickPicks NOTIFY selectionChanged FINAL)

public:
    explicit TimePickerModel(QObject* parent = nullptr);

    // Tests pin the calendar; otherwise the user's, read at each use.
    void setCalendar(std::optional<CalendarHelper> calendar);
    [[nodiscard]] QString timeZone() const { return m_timeZone; }
    void setTimeZone(const QString& timeZone);

    [[nodiscard]] QDateTime selection() const { return m_selection; }
    void setSelection(const QDateTime& selection);
    [[nodiscard]] int minuteStep() const { return m_minuteStep; }
    void setMinuteStep(int step);
    [[nodiscard]] QString hourText() const { return m_hourText; }
    void setHourText(const QString& text);
    [[nodiscard]] QString minuteText() const { return m_minuteText; }
    void setMinuteText(const QString& text);

    [[nodiscard]] bool uses12Hour() const;
    // 1…12 on a 12-hour clock, 0…23 otherwise.
    [[nodiscard]] int displayHour() const;
    [[nodiscard]] bool isAfternoon() const { return hour() >= 12; }
    // Per pick of 9:00, 12:00, 15:00 and 18:00 on the selection's day: date, title, hint, isSelected.
    [[nodiscard]] QVariantList quickPicks() const;

    // A decimal integer with an optional sign, ASCII digits only, in 64 bits.
    [[nodiscard]] static std::optional<qint64> readInteger(const QString& text);

    Q_INVOKABLE void syncText();
    Q_INVOKABLE void commitHourText();
    Q_INVOKABLE void commitMinuteText();
    Q_INVOKABLE void incrementHour();
    Q_INVOKABLE void decrementHour();
    Q_INVOKABLE void incrementMinute();
    Q_INVOKABLE void decrementMinute();
    Q_INVOKABLE void pickMorning();
    Q_INVOKABLE void pickAfternoon();
    Q_INVOKABLE void pickQuick(int index);

signals:
    void timeZoneChanged();
    void selectionChanged();
    void minuteStepChanged();
    void textChanged();
    void selectionEdited(const QDateTime& selection);

private:
    [[nodiscard]] CalendarHelper calendar() const;
    [[nodiscard]] int hour() const;
    [[nodiscard]] int minute() const;
    void setTime(int hour, int minute);
    // A step that lands in a skipped hour moves on past it in its own
    // direction, keeping the minutes, instead of sticking at the change.
    void stepTo(int hour, int minute, int direction);

    std::optional<CalendarHelper> m_calendar;
    QString m_timeZone;
    QDateTime m_selection;
    int m_minuteStep = 5;
    QString m_hourText;
    QString m_minuteText;
};

} // namespace vantle
