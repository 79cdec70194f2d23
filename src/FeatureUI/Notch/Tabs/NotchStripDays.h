#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The date strip's tiles for the day of `now`: 75 days from 14 before today,
// each { key: "yyyy-MM-dd", weekday, dayNumber, label } in the user's locale
// and calendar, plus today's key. Recomputed when `now` moves to another day,
// so the window follows midnight.
class NotchStripDays : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged FINAL)
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged FINAL)
    Q_PROPERTY(QString todayKey READ todayKey NOTIFY daysChanged FINAL)

public:
    explicit NotchStripDays(QObject* parent = nullptr);

    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);
    [[nodiscard]] QVariantList days() const { return m_days; }
    [[nodiscard]] QString todayKey() const { return m_todayKey; }

    // The day of a QDate, a date-time (its local day) or a "yyyy-MM-dd" key.
    [[nodiscard]] static QDate dateOf(const QVariant& value);
    Q_INVOKABLE static QString keyOf(const QVariant& day);
    // Makes `key` the panel's selected day unless it already is: through a
    // writable "selectedDay" property or a "selectDay(date)" method. False
    // when nothing was written.
    Q_INVOKABLE static bool select(QObject* panel, const QString& key);

    // The index of the tile of `key`, -1 when the window has none.
    Q_INVOKABLE int indexOf(const QString& key) const;
    // The key `direction` tiles from `key`'s, held within the window (today's
    // when `key` has no tile): where an arrow key moves the day.
    Q_INVOKABLE QString steppedKey(const QString& key, int direction) const;

signals:
    void nowChanged();
    void daysChanged();

private:
    void rebuild();

    QDateTime m_now;
    QVariantList m_days;
    QString m_todayKey;
};

} // namespace vantle
