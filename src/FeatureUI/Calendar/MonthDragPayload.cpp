/*
 * Writes a dragged event's key and origin day as text and reads them back. encoded() joins the
 * three lines; decoded() checks them in the same order and gives up at the first that doesn't fit.
 * Both convert the day through the reference-seconds functions.
 */
#include "FeatureUI/Calendar/MonthDragPayload.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <system_error>

namespace vantle {

namespace {

constexpr qint64 kReferenceMSecs = 978307200000; // 2001-01-01T00:00:00Z
// QDateTime holds about ±292 million years; stay well inside so the
// millisecond arithmetic cannot overflow.
constexpr double kLimitSeconds = 1.0e14;

} // namespace

double MonthDragPayload::referenceSeconds(const QDateTime& instant)
{
    // Half past midnight on 2001-01-01 UTC gives 1800.0; earlier instants than the reference give
    // negative numbers.
    return static_cast<double>(instant.toMSecsSinceEpoch() - kReferenceMSecs) / 1000.0;
}

std::optional<QDateTime> MonthDragPayload::fromReferenceSeconds(double seconds)
{
    // Must come before the rounding: at the limit the product is 1e17 milliseconds, well within a
    // qint64, while llround() has no defined result for NaN or values out of range.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLimitSeconds)
        return std::nullopt;
    const auto msecs = static_cast<qint64>(std::llround(seconds * 1000.0)) + kReferenceMSecs;
    QDateTime instant = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    if (!instant.isValid())
        return std::nullopt;
    return instant;
}

QString MonthDragPayload::secondsText(double seconds)
{
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    // The shortest fixed text of a whole number has no point: 86400 is written "86400" and becomes
    // "86400.0".
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QString MonthDragPayload::encoded() const
{
    return QString::fromLatin1(kMarker) + u'\n' + eventID.storageKey() + u'\n' + secondsText(referenceSeconds(fromDay));
}

std::optional<MonthDragPayload> MonthDragPayload::decoded(const QString& text)
{
    // Empty pieces count: a trailing line feed makes a fourth line.
    const QStringList lines = text.split(u'\n', Qt::KeepEmptyParts);
    if (lines.size() != 3 || lines[0] != QLatin1String(kMarker))
        return std::nullopt;
    std::optional<EventID> id = EventID::fromStorageKey(lines[1], std::nullopt);
    if (!id)
        return std::nullopt;

    const QString& number = lines[2];
    // With only ASCII left, toLatin1() below maps each character to the same single byte.
    for (const QChar c : number) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    const QByteArray ascii = number.toLatin1();
    const char* first = ascii.constData();
    const char* last = first + ascii.size();
    // from_chars takes no plus sign; one is allowed, but not before another sign.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '+' || *first == '-'))
            return std::nullopt;
    }
    if (first == last)
        return std::nullopt;
    // Only decimal notation: from_chars would also read "inf" and "nan".
    const char lead = *first == '-' && first + 1 != last ? first[1] : *first;
    // The sign is skipped for this check: "-5" is judged by its 5, while a lone "-" is judged by
    // itself and refused.
    if (!((lead >= '0' && lead <= '9') || lead == '.'))
        return std::nullopt;
    double seconds = 0;
    const std::from_chars_result read = std::from_chars(first, last, seconds, std::chars_format::general);
    // Stopping before the end means trailing characters, so "5x" is refused although 5 was read.
    if (read.ec != std::errc() || read.ptr != last || !std::isfinite(seconds))
        return std::nullopt;
    std::optional<QDateTime> day = fromReferenceSeconds(seconds);
    if (!day)
        return std::nullopt;
    return MonthDragPayload { std::move(*id), std::move(*day) };
}

} // namespace vantle
