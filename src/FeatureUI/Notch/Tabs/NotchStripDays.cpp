/*
 * Builds the tiles of the date strip and carries a tapped or stepped day to the panel. Days travel
 * as ISO date strings: rebuild() writes them as tile keys, indexOf() searches for them, and
 * keyOf() and select() translate between them and whatever date type the other side holds.
 * setNow() drives the refresh, and a move within the same day leaves the tiles alone.
 */
#include "FeatureUI/Notch/Tabs/NotchStripDays.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Notch/Tabs/NotchTabRules.h"
#include "Platform/Clock.h"

#include <QMetaProperty>
#include <QVariantMap>

namespace vantle {

NotchStripDays::NotchStripDays(QObject* parent)
    : QObject(parent)
    , m_now(MinuteClock::defaultClock()->now())
{
    rebuild();
}

void NotchStripDays::setNow(const QDateTime& now)
{
    if (m_now == now)
        return;
    const CalendarHelper calendar = CalendarHelper::current();
    // Compared before m_now is overwritten. Going from 10:00 to 10:01 only reports the new time,
    // while 23:59 to 00:00 also rebuilds the tiles.
    const bool sameDay = calendar.isSameDay(m_now, now);
    m_now = now;
    emit nowChanged();
    if (!sameDay)
        rebuild();
}

QDate NotchStripDays::dateOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDate>())
        return value.toDate();
    // Converted to local time before the date is taken: 23:30 UTC is already the next day in a
    // zone one hour ahead.
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toLocalTime().date();
    if (value.metaType() == QMetaType::fromType<QString>())
        return QDate::fromString(value.toString(), Qt::ISODate);
    // Any other type yields an invalid date, which keyOf() turns into an empty key.
    return {};
}

QString NotchStripDays::keyOf(const QVariant& day)
{
    const QDate date = dateOf(day);
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

bool NotchStripDays::select(QObject* panel, const QString& key)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    if (!panel || !day.isValid())
        return false;
    // A panel without the property gives an invalid date here, which differs from the valid `day`,
    // so the method route below is still tried.
    if (dateOf(panel->property("selectedDay")) == day)
        return false;
    const QMetaObject* meta = panel->metaObject();
    const int property = meta->indexOfProperty("selectedDay");
    if (property >= 0 && meta->property(property).isWritable()) {
        const QMetaProperty target = meta->property(property);
        // A QML date property takes a date-time; the panel model a day.
        if (target.metaType() == QMetaType::fromType<QDate>())
            return target.write(panel, day);
        return target.write(panel, QDateTime(day, QTime(0, 0)));
    }
    // The panel model takes a moment of the day and finds the day in its own
    // calendar; noon stays on the same date in every zone within 11 hours.
    if (meta->indexOfMethod("selectDay(QDateTime)") >= 0)
        return QMetaObject::invokeMethod(panel, "selectDay", Q_ARG(QDateTime, QDateTime(day, QTime(12, 0))));
    return QMetaObject::invokeMethod(panel, "selectDay", Q_ARG(QDate, day));
}

int NotchStripDays::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < m_days.size(); ++i) {
        if (m_days[i].toMap().value(QStringLiteral("key")).toString() == key)
            return static_cast<int>(i);
    }
    return -1;
}

void NotchStripDays::rebuild()
{
    const CalendarHelper calendar = CalendarHelper::current();
    QVariantList days;
    for (const QDate& day : NotchTabRules::stripDays(m_now, calendar)) {
        // The fallback affects just the formatted texts; the key comes from `day` itself.
        const QDateTime start = calendar.startOfDay(day).value_or(m_now);
        QVariantMap tile;
        tile.insert(QStringLiteral("key"), day.toString(Qt::ISODate));
        tile.insert(QStringLiteral("weekday"), DateText::format(start, u"EEE", calendar));
        tile.insert(QStringLiteral("dayNumber"), DateText::format(start, u"d", calendar));
        tile.insert(QStringLiteral("label"), DateText::format(start, u"EEEEMMMd", calendar));
        days.append(tile);
    }
    // Tiles and today's key are both stored before the signal, because the two properties share
    // it.
    m_days = days;
    m_todayKey = calendar.localDay(m_now).toString(Qt::ISODate);
    emit daysChanged();
}

} // namespace vantle

#include "moc_NotchStripDays.cpp"
