/*
 * Turns values into JSON and back, and reports unusable input as a DecodingError. A typed read
 * starts from a JSON value, such as one from parseJsonText, goes through JsonObjectReader or
 * readJsonCase when it is an object, and ends in the JsonCodec of each field. JsonCoding travels
 * along, and here it affects only dates. Errors pass back through withPath, which adds the key at
 * each level. JsonObjectReader and JsonCase hold references into the JSON, so it must outlive
 * them.
 */
#include "CoreModels/JsonCoding.h"

#include "CoreModels/TextRules.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <limits>

namespace vantle {

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMSecs = 978307200000LL;
// Seconds beyond this cannot be held as milliseconds of a QDateTime with room to spare.
constexpr double maximumReferenceSeconds = 9.0e12;

// Gives -1 as soon as a character is not an ASCII digit, so signs and spaces are refused too. The
// caller must ensure that the range lies inside text.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

QString formatIso8601(const QDateTime& instant)
{
    const QDateTime utc = instant.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    return QString::asprintf(
        "%04d-%02d-%02dT%02d:%02d:%02dZ", date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

std::optional<QDateTime> parseIso8601(QStringView text)
{
    // YYYY-MM-DDTHH:MM:SS is 19 characters; a zone designator follows.
    if (text.size() < 20 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;

    qsizetype at = 19;
    int milliseconds = 0;
    // The length check above guarantees a character at index 19, so this read is in range.
    if (text[at] == u'.') {
        ++at;
        const qsizetype fractionStart = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
            // Digits after the third are passed over but not kept, so .1239 gives 123 and a long
            // fraction cannot overflow the int.
            if (at - fractionStart < 3)
                milliseconds = milliseconds * 10 + (text[at].unicode() - u'0');
            ++at;
        }
        const qsizetype fractionDigits = at - fractionStart;
        if (fractionDigits == 0)
            return std::nullopt;
        // Scales a short fraction up to milliseconds: .5 is read as 5, then becomes 50 and 500.
        for (qsizetype i = fractionDigits; i < 3; ++i)
            milliseconds *= 10;
    }

    int offsetSeconds = 0;
    if (at < text.size() && text[at] == u'Z') {
        ++at;
    } else if (at + 6 == text.size() && (text[at] == u'+' || text[at] == u'-') && text[at + 3] == u':') {
        const int offsetHours = digitsAt(text, at + 1, 2);
        const int offsetMinutes = digitsAt(text, at + 4, 2);
        if (offsetHours < 0 || offsetMinutes < 0 || offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        // The sign covers hours and minutes together: -05:30 gives (5 * 60 + 30) * 60 * -1 =
        // -19800.
        offsetSeconds = (offsetHours * 60 + offsetMinutes) * 60 * (text[at] == u'-' ? -1 : 1);
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;

    const QDate date(year, month, day);
    const QTime time(hour, minute, second, milliseconds);
    // Digits alone prove little: month 13, 30 February or second 60 get this far and are refused
    // here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Local time is UTC plus the offset, so the offset is taken away: 09:30 at +02:00 has offset
    // 7200 and becomes 07:30 UTC.
    const QDateTime result = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    if (!result.isValid())
        return std::nullopt;
    return result;
}

QString jsonTypeDescription(const nlohmann::json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::null:
        return QStringLiteral("a null value");
    case nlohmann::json::value_t::object:
        return QStringLiteral("a dictionary");
    case nlohmann::json::value_t::array:
        return QStringLiteral("an array");
    case nlohmann::json::value_t::string:
        return QStringLiteral("a string");
    case nlohmann::json::value_t::boolean:
        return QStringLiteral("a boolean");
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return QStringLiteral("a number");
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
        break;
    }
    return QStringLiteral("an unknown value");
}

namespace JsonDetail {

void throwTypeMismatch(const char* expected, const nlohmann::json& found)
{
    throw DecodingError::typeMismatch(
        QStringLiteral("Expected to decode %1 but found %2 instead.").arg(QLatin1String(expected), jsonTypeDescription(found)));
}

} // namespace JsonDetail

nlohmann::json JsonCodec<QString>::encode(const QString& value, const JsonCoding&)
{
    // Nothing is normalised on writing; only decode composes text, so a value that is not in NFC
    // can come back with different code units.
    return value.toStdString();
}

void JsonCodec<QString>::decode(const nlohmann::json& json, QString& out, const JsonCoding&)
{
    if (!json.is_string())
        JsonDetail::throwTypeMismatch("String", json);
    out = TextRules::nfc(QString::fromStdString(json.get_ref<const std::string&>()));
}

void JsonCodec<bool>::decode(const nlohmann::json& json, bool& out, const JsonCoding&)
{
    if (!json.is_boolean())
        JsonDetail::throwTypeMismatch("Bool", json);
    out = json.get<bool>();
}

void JsonCodec<qint64>::decode(const nlohmann::json& json, qint64& out, const JsonCoding&)
{
    switch (json.type()) {
    case nlohmann::json::value_t::number_integer:
        out = json.get<std::int64_t>();
        return;
    // The parser stores whole numbers without a minus sign as unsigned, so a plain 5 arrives here;
    // only values above 9223372036854775807 are refused.
    case nlohmann::json::value_t::number_unsigned: {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            throw DecodingError::dataCorrupted(QStringLiteral("Parsed JSON number <%1> does not fit in Int64.").arg(value));
        out = static_cast<qint64>(value);
        return;
    }
    case nlohmann::json::value_t::number_float: {
        // A whole number written with a fraction or exponent ("2.0", "1e3") is
        // accepted; anything not exactly representable is refused, since the
        // conversion of an out-of-range double would be undefined.
        const double value = json.get<double>();
        // The largest qint64 has no exact double and would round up to 2^63, so the upper bound is
        // excluded, while -2^63 is exact and allowed.
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (!std::isfinite(value) || value < -limit || value >= limit || std::trunc(value) != value)
            throw DecodingError::dataCorrupted(QStringLiteral("Parsed JSON number <%1> does not fit in Int64.").arg(value));
        out = static_cast<qint64>(value);
        return;
    }
    default:
        JsonDetail::throwTypeMismatch("Int64", json);
    }
}

nlohmann::json JsonCodec<double>::encode(double value, const JsonCoding&)
{
    // The library would otherwise dump NaN or infinity as null, which reads back as an absent
    // value.
    if (!std::isfinite(value))
        throw EncodingError(QStringLiteral("Unable to encode Double.%1 directly in JSON.")
                                .arg(std::isnan(value) ? QStringLiteral("nan") : QStringLiteral("infinity")));
    return value;
}

void JsonCodec<double>::decode(const nlohmann::json& json, double& out, const JsonCoding&)
{
    if (!json.is_number())
        JsonDetail::throwTypeMismatch("Double", json);
    const double value = json.get<double>();
    if (!std::isfinite(value))
        throw DecodingError::dataCorrupted(QStringLiteral("Parsed JSON number does not fit in Double."));
    out = value;
}

nlohmann::json JsonCodec<QDateTime>::encode(const QDateTime& value, const JsonCoding& coding)
{
    switch (coding.dates) {
    case JsonDateForm::iso8601:
        return formatIso8601(value).toStdString();
    case JsonDateForm::secondsSinceReferenceDate:
        break;
    }
    // Subtracting as integers first keeps the milliseconds exact: 1500 ms after the reference date
    // gives 1.5, and earlier dates come out negative.
    return static_cast<double>(value.toMSecsSinceEpoch() - referenceDateMSecs) / 1000.0;
}

void JsonCodec<QDateTime>::decode(const nlohmann::json& json, QDateTime& out, const JsonCoding& coding)
{
    switch (coding.dates) {
    case JsonDateForm::iso8601: {
        if (!json.is_string())
            JsonDetail::throwTypeMismatch("String", json);
        const auto& text = json.get_ref<const std::string&>();
        const auto date = parseIso8601(QString::fromStdString(text));
        if (!date)
            throw DecodingError::dataCorrupted(QStringLiteral("Expected date string to be ISO8601-formatted."));
        out = *date;
        return;
    }
    case JsonDateForm::secondsSinceReferenceDate:
        break;
    }
    double seconds = 0;
    JsonCodec<double>::decode(json, seconds, coding);
    // Bounds the arithmetic below: 9.0e12 seconds is 9.0e15 milliseconds, well inside qint64, so
    // neither the rounding nor the addition can overflow. The double codec has already refused NaN
    // and infinity.
    if (std::fabs(seconds) > maximumReferenceSeconds)
        throw DecodingError::dataCorrupted(QStringLiteral("Date value %1 is out of range.").arg(seconds));
    // Rounds because the product can land just under a whole number: 1.005 * 1000.0 comes out
    // slightly below 1005, and truncation would lose a millisecond.
    out = QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0) + referenceDateMSecs, Qt::UTC);
}

nlohmann::json JsonCodec<QUrl>::encode(const QUrl& value, const JsonCoding&)
{
    return value.toString(QUrl::FullyEncoded).toStdString();
}

void JsonCodec<QUrl>::decode(const nlohmann::json& json, QUrl& out, const JsonCoding&)
{
    if (!json.is_string())
        JsonDetail::throwTypeMismatch("String", json);
    // Strict mode refuses malformed text that the default mode would try to repair. The text skips
    // the NFC step of the QString codec.
    const QUrl url(QString::fromStdString(json.get_ref<const std::string&>()), QUrl::StrictMode);
    if (url.isEmpty() || !url.isValid())
        throw DecodingError::dataCorrupted(QStringLiteral("Invalid URL string."));
    out = url;
}

JsonObjectReader::JsonObjectReader(const nlohmann::json& json, const JsonCoding& coding)
    : m_json(json)
    , m_coding(coding)
{
    // Without this check, find on an array or a string would report each key as missing and hide
    // the real mismatch.
    if (!json.is_object())
        JsonDetail::throwTypeMismatch("Dictionary<String, Any>", json);
}

const nlohmann::json* JsonObjectReader::find(std::string_view key) const
{
    const auto it = m_json.find(key);
    // A null value still gives a non-null pointer, which lets required tell null from a missing
    // key. The pointer leads into the caller's JSON.
    return it == m_json.end() ? nullptr : &*it;
}

DecodingError JsonObjectReader::keyNotFound(std::string_view key)
{
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return DecodingError::keyNotFound(QStringLiteral("No value associated with key \"%1\".").arg(name));
}

DecodingError JsonObjectReader::valueNotFound(std::string_view key)
{
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return DecodingError::valueNotFound(QStringLiteral("Expected a value for key \"%1\" but found null instead.").arg(name));
}

JsonCase readJsonCase(const nlohmann::json& json, std::initializer_list<std::string_view> caseNames)
{
    if (!json.is_object())
        JsonDetail::throwTypeMismatch("Dictionary<String, Any>", json);
    std::size_t found = caseNames.size();
    std::size_t count = 0;
    const nlohmann::json* payload = nullptr;
    std::size_t index = 0;
    // Walks the known names, not the object's keys, so unknown keys are not counted. With the
    // names symbol and emoji, an object holding only emoji misses at index 0 and matches at 1, so
    // found is 1 and count is 1; with both present, count is 2 and the read fails.
    for (const auto name : caseNames) {
        const auto it = json.find(name);
        if (it != json.end()) {
            ++count;
            found = index;
            payload = &*it;
        }
        ++index;
    }
    if (count != 1)
        throw DecodingError::typeMismatch(QStringLiteral("Invalid number of keys found, expected one."));
    // A count of one means that payload is set and found is a valid index, which the dereferences
    // from here on rely on.
    if (!payload->is_object()) {
        const std::string_view name = *(caseNames.begin() + found);
        JsonDetail::withPath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
            [&] { JsonDetail::throwTypeMismatch("Dictionary<String, Any>", *payload); });
    }
    // The payload is a reference into json, so a caller that passes a temporary must not use the
    // result after that statement.
    return { found, *payload };
}

nlohmann::json writeJsonCase(const char* caseName, nlohmann::json payload)
{
    nlohmann::json object = nlohmann::json::object();
    object[caseName] = std::move(payload);
    return object;
}

nlohmann::json parseJsonText(std::string_view text)
{
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // Library exceptions are translated here, so callers can catch DecodingError both for text
        // that is not JSON and for values that do not fit.
        throw DecodingError::dataCorrupted(QStringLiteral("The given data was not valid JSON. (%1)").arg(QString::fromUtf8(error.what())));
    }
}

} // namespace vantle
