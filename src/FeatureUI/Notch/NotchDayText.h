#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class Clock;

// The day header's texts, read anew on every call with the current moment
// and the user's calendar, so the caller decides when midnight shows.
class NotchDayText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit NotchDayText(QObject* parent = nullptr);

    // "Today", "Tomorrow", a weekday name, else the short date.
    Q_INVOKABLE [[nodiscard]] static QString title(const QDateTime& day);
    // Abbreviated weekday, day of month and abbreviated month, shown beside
    // the title; empty where the title already is that date (yesterday,
    // earlier days, a week or more ahead), so no header reads it twice.
    Q_INVOKABLE [[nodiscard]] static QString dateBesideTitle(const QDateTime& day);
    Q_INVOKABLE [[nodiscard]] static bool isToday(const QDateTime& day);

    // Pins "now" (tests and scenes); null restores the system clock.
    static void setClock(std::shared_ptr<Clock> clock);
};

} // namespace vantle
