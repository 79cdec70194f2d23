#include "Persistence/DatabaseDate.h"

#include <QTimeZone>

namespace vantle {

QString DatabaseDate::toText(const QDateTime& date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

std::optional<QDateTime> DatabaseDate::fromText(const QString& text)
{
    // Date and time are parsed apart and joined in UTC: parsing the whole
    // text at once would go through local time and trip over DST gaps.
    if (text.size() < 19 || text.at(10) != QLatin1Char(' '))
        return std::nullopt;
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QString clock = text.mid(11);
    QTime time = QTime::fromString(clock, QStringLiteral("HH:mm:ss.zzz"));
    if (!time.isValid())
        time = QTime::fromString(clock, QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time, QTimeZone::utc());
}

} // namespace vantle
