#include "Persistence/DatabaseDate.h"

#include <QTimeZone>

namespace vantle {

namespace {

constexpr qint64 kMsPerDay = 86'400'000;
constexpr qint64 kUnixEpochJulianDay = 2'440'588;

void putDigits(char16_t*& out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    out += width;
}

// The number in text[from, from + width) when every character there is an
// ASCII digit, otherwise -1.
int readDigits(const QString& text, qsizetype from, qsizetype width)
{
    int value = 0;
    for (qsizetype i = from; i < from + width; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

// The form toText writes, "yyyy-MM-dd HH:mm:ss" with or without ".zzz", read
// digit by digit: the pattern parser costs tens of microseconds a date, and
// a list reads a date per row. Anything else is left to the parser.
std::optional<QDateTime> readWrittenForm(const QString& text)
{
    if (text.size() != 19 && text.size() != 23)
        return std::nullopt;
    for (const auto& [at, separator] : { std::pair { 4, u'-' }, { 7, u'-' }, { 13, u':' }, { 16, u':' } }) {
        if (text.at(at).unicode() != separator)
            return std::nullopt;
    }
    if (text.size() == 23 && text.at(19) != u'.')
        return std::nullopt;
    const int year = readDigits(text, 0, 4);
    const int month = readDigits(text, 5, 2);
    const int day = readDigits(text, 8, 2);
    const int hour = readDigits(text, 11, 2);
    const int minute = readDigits(text, 14, 2);
    const int second = readDigits(text, 17, 2);
    const int ms = text.size() == 23 ? readDigits(text, 20, 3) : 0;
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || ms < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, QTimeZone::utc());
}

} // namespace

QString DatabaseDate::toText(const QDateTime& date)
{
    // Written digit by digit: formatting through a pattern parses the pattern
    // and goes through the locale on every call, and a full index pass writes
    // and compares tens of thousands of dates. Years outside 1–9999 and
    // invalid dates (a local time in a skipped hour) take the general path,
    // whose text they keep.
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    if (!date.isValid())
        return date.toUTC().toString(pattern);
    const qint64 ms = date.toMSecsSinceEpoch();
    const qint64 days = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
    const QDate day = QDate::fromJulianDay(days + kUnixEpochJulianDay);
    const int year = day.year();
    if (year < 1 || year > 9999)
        return date.toUTC().toString(pattern);
    int inDay = int(ms - days * kMsPerDay);
    QString text(23, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    putDigits(out, year, 4);
    *out++ = u'-';
    putDigits(out, day.month(), 2);
    *out++ = u'-';
    putDigits(out, day.day(), 2);
    *out++ = u' ';
    putDigits(out, inDay / 3'600'000, 2);
    inDay %= 3'600'000;
    *out++ = u':';
    putDigits(out, inDay / 60'000, 2);
    inDay %= 60'000;
    *out++ = u':';
    putDigits(out, inDay / 1000, 2);
    *out++ = u'.';
    putDigits(out, inDay % 1000, 3);
    return text;
}
std::optional<QDateTime> DatabaseDate::fromText(const QString& text)
{
    // Date and time are parsed apart and joined in UTC: parsing the whole
    // text at once would go through local time and trip over DST gaps.
    if (text.size() < 19 || text.at(10) != QLatin1Char(' '))
        return std::nullopt;
    if (auto written = readWrittenForm(text))
        return written;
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
