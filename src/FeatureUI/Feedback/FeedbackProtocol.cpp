/*
 * Turns the service's JSON replies into records and a submission into JSON, keeping no state
 * between calls. Every decoder parses the body without exceptions, recases the top-level keys and
 * then reads fields by their camel-case names. The field readers report failure by value, and the
 * decoders pass it upwards, so one bad required field rejects the whole body. Choosing an error
 * for a refused request is separate: it gives an error for every status and reads the body only
 * for 429.
 */
#include "FeatureUI/Feedback/FeedbackProtocol.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <limits>

namespace vantle::FeedbackProtocol {

namespace {

using Json = nlohmann::json;

// Reads `count` decimal digits at `at`; nothing when any is not a digit.
std::optional<int> digits(QStringView text, qsizetype at, int count)
{
    // Checked before any indexing, because parseDate asks for fixed positions whatever the length
    // of the text.
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text[at + i];
        // Only ASCII digits pass; QChar::isDigit would also accept the digits of other scripts.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool hasAt(QStringView text, qsizetype at, char16_t c)
{
    return at < text.size() && text[at] == c;
}

// The object with its keys in camel case, or nothing when it is no object.
std::optional<Json> camelObject(const Json& value)
{
    if (!value.is_object())
        return std::nullopt;
    Json converted = Json::object();
    // Only this level is recased and nested values are copied unchanged, which is why entryFrom
    // calls this again for each entry.
    for (auto it = value.begin(); it != value.end(); ++it)
        converted[snakeToCamel(QString::fromStdString(it.key())).toStdString()] = it.value();
    return converted;
}

std::optional<Json> parsedObject(const QByteArray& body)
{
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
    const Json parsed = Json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return camelObject(parsed);
}

// A missing key, a null and a value of another type all give nothing; an empty string counts as
// present.
std::optional<QString> requiredText(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

std::optional<qint64> requiredInteger(const Json& object, const char* key)
{
    const auto found = object.find(key);
    // True for signed and unsigned integers but not for floating-point numbers, so 5 is accepted
    // and 5.0 is refused.
    if (found == object.end() || !found->is_number_integer())
        return std::nullopt;
    if (found->is_number_unsigned()) {
        // The parser stores non-negative integers as unsigned, so an ordinary 5 comes this way. A
        // value above the signed maximum is refused here, as the cast would otherwise turn it
        // negative.
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(value);
    }
    return found->get<qint64>();
}

std::optional<QDateTime> requiredDate(const Json& object, const char* key)
{
    const std::optional<QString> text = requiredText(object, key);
    return text ? parseDate(*text) : std::nullopt;
}

// Missing and null are absent; any other value must be what is asked for.
enum class Presence { absent, present, invalid };

// The caller must tell absent from invalid by the result, since `out` may be empty in both cases.
Presence optionalDate(const Json& object, const char* key, std::optional<QDateTime>& out)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return Presence::absent;
    if (!found->is_string())
        return Presence::invalid;
    out = parseDate(QString::fromStdString(found->get<std::string>()));
    return out ? Presence::present : Presence::invalid;
}

Presence optionalText(const Json& object, const char* key, std::optional<QString>& out)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return Presence::absent;
    if (!found->is_string())
        return Presence::invalid;
    out = QString::fromStdString(found->get<std::string>());
    return Presence::present;
}

std::optional<FeedbackEntry> entryFrom(const Json& value)
{
    const std::optional<Json> object = camelObject(value);
    if (!object)
        return std::nullopt;
    const auto id = requiredText(*object, "id");
    const auto kindText = requiredText(*object, "kind");
    // A kind this build does not know makes the entry unreadable, and with it the whole reply.
    const auto kind = kindText ? feedbackKindFromRaw(*kindText) : std::nullopt;
    const auto title = requiredText(*object, "title");
    const auto description = requiredText(*object, "description");
    const auto status = requiredText(*object, "status");
    const auto createdAt = requiredDate(*object, "createdAt");
    const auto screenshot = object->find("hasScreenshot");
    // The end test must come before is_boolean, and this whole check before the dereferences
    // below.
    if (!id || !kind || !title || !description || !status || !createdAt || screenshot == object->end() || !screenshot->is_boolean())
        return std::nullopt;
    return FeedbackEntry { *id, *kind, *title, *description, *status, *createdAt, screenshot->get<bool>() };
}

std::optional<FeedbackAllowance> allowanceFrom(const Json& object)
{
    const std::optional<qint64> remaining = requiredInteger(object, "remaining");
    FeedbackAllowance allowance;
    // A missing or null reset time is accepted and stays empty; only an unreadable one fails.
    if (!remaining || optionalDate(object, "resetsAt", allowance.resetsAt) == Presence::invalid)
        return std::nullopt;
    allowance.remaining = *remaining;
    return allowance;
}

} // namespace

QString snakeToCamel(const QString& key)
{
    qsizetype first = 0;
    while (first < key.size() && key[first] == u'_')
        ++first;
    // Covers the empty key and one made of underscores alone. Past this point a character other
    // than an underscore exists, so the backward scan has somewhere to stop.
    if (first == key.size())
        return key;
    qsizetype last = key.size() - 1;
    while (last > first && key[last] == u'_')
        --last;
    const QStringView core = QStringView(key).mid(first, last - first + 1);
    const QList<QStringView> words = core.split(u'_', Qt::SkipEmptyParts);
    // Returns before any lowercasing, so a key already written as "createdAt" keeps its capital.
    if (words.size() <= 1)
        return key;
    // For "_created__at_" the prefix is "_", the words are "created" and "at", and the result is
    // "_createdAt_".
    QString result = key.left(first) + words.first().toString().toLower();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString word = words[i].toString().toLower();
        result += word.left(1).toUpper() + word.mid(1);
    }
    return result + key.mid(last + 1);
}

std::optional<QDateTime> parseDate(QStringView text)
{
    // yyyy-MM-ddTHH:mm:ss, then an optional fraction, then Z or an offset.
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !hasAt(text, 4, u'-') || !hasAt(text, 7, u'-') || !hasAt(text, 10, u'T')
        || !hasAt(text, 13, u':') || !hasAt(text, 16, u':'))
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    // Refuses what the digit checks let through, such as 30 February, hour 24 or second 60.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    // The length of the fixed part, so the next character starts the fraction or the zone.
    qsizetype at = 19;
    int milliseconds = 0;
    if (hasAt(text, at, u'.')) {
        ++at;
        const qsizetype start = at;
        // The scale runs 100, 10, 1, then 0: ".25" gives 250 ms, and digits after the third are
        // read but add nothing, so ".2509" gives 250 too.
        int scale = 100;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
            milliseconds += scale * (text[at].unicode() - u'0');
            scale /= 10;
            ++at;
        }
        if (at == start)
            return std::nullopt;
    }

    int offsetSeconds = 0;
    if (hasAt(text, at, u'Z')) {
        ++at;
    } else if (hasAt(text, at, u'+') || hasAt(text, at, u'-')) {
        const int sign = text[at] == u'-' ? -1 : 1;
        const auto offsetHours = digits(text, at + 1, 2);
        // With the sign at 19, "+01:00" has its minutes at 23 and "+0100" at 22.
        const qsizetype minutesAt = hasAt(text, at + 3, u':') ? at + 4 : at + 3;
        const auto offsetMinutes = digits(text, minutesAt, 2);
        if (!offsetHours || !offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        // The sign covers hours and minutes together: "-05:30" is -19800 seconds.
        offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
        at = minutesAt + 2;
    } else {
        // A time without a zone is refused, as it names no definite instant.
        return std::nullopt;
    }
    // Anything left after the zone makes the text invalid.
    if (at != text.size())
        return std::nullopt;
    // At most 999 ms are added to a whole second, so the time cannot pass midnight. 08:04:13+01:00
    // becomes 07:04:13 UTC.
    const QDateTime local(date, time.addMSecs(milliseconds), QTimeZone(offsetSeconds));
    return local.toUTC();
}

std::optional<ListResult> decodeList(const QByteArray& body)
{
    const std::optional<Json> object = parsedObject(body);
    if (!object)
        return std::nullopt;
    const auto entries = object->find("entries");
    if (entries == object->end() || !entries->is_array())
        return std::nullopt;
    ListResult result;
    for (const Json& value : *entries) {
        std::optional<FeedbackEntry> entry = entryFrom(value);
        // One unreadable entry discards the whole list, never just that row; an empty array is a
        // valid list.
        if (!entry)
            return std::nullopt;
        result.entries.append(std::move(*entry));
    }
    // The allowance fields lie beside "entries" in the top-level object, not in an object of their
    // own.
    std::optional<FeedbackAllowance> allowance = allowanceFrom(*object);
    if (!allowance)
        return std::nullopt;
    result.allowance = std::move(*allowance);
    return result;
}

std::optional<SubmitResult> decodeSubmit(const QByteArray& body)
{
    const std::optional<Json> object = parsedObject(body);
    if (!object)
        return std::nullopt;
    const auto entryValue = object->find("entry");
    // Only presence is tested here; entryFrom refuses a null or any other value that is no object.
    if (entryValue == object->end())
        return std::nullopt;
    std::optional<FeedbackEntry> entry = entryFrom(*entryValue);
    std::optional<FeedbackAllowance> allowance = allowanceFrom(*object);
    if (!entry || !allowance)
        return std::nullopt;
    return SubmitResult { std::move(*entry), std::move(*allowance) };
}

std::optional<Refusal> decodeRefusal(const QByteArray& body)
{
    const std::optional<Json> object = parsedObject(body);
    if (!object)
        return std::nullopt;
    Refusal refusal;
    // Both fields may be missing, so "{}" gives a refusal with nothing set, while a code of the
    // wrong type or an unreadable date rejects the body.
    if (optionalText(*object, "code", refusal.code) == Presence::invalid
        || optionalDate(*object, "resetsAt", refusal.resetsAt) == Presence::invalid)
        return std::nullopt;
    return refusal;
}

FeedbackError refusalError(int status, const QByteArray& body)
{
    using Case = FeedbackError::Case;
    switch (status) {
    case 400:
        return FeedbackError(Case::invalidEntry);
    case 404:
        return FeedbackError(Case::notFound);
    case 413:
        return FeedbackError(Case::screenshotTooLarge);
    case 429: {
        const std::optional<Refusal> refusal = decodeRefusal(body);
        // Status 429 covers two cases that only the code tells apart. An unreadable body, a
        // missing code or a different one falls through to the general error, and the reset time
        // passed on may be empty.
        if (refusal && refusal->code == QStringLiteral("daily-limit"))
            return FeedbackError::dailyLimit(refusal->resetsAt);
        return FeedbackError(Case::tooManyRequests);
    }
    default:
        return FeedbackError::server(status);
    }
}

QByteArray encode(const SubmitBody& body)
{
    // An ordered object keeps the keys in the order the protocol lists them.
    nlohmann::ordered_json object;
    // Keys are written here exactly as sent; the recasing applies to replies only.
    object["kind"] = feedbackKindRaw(body.kind).toStdString();
    object["title"] = body.title.toStdString();
    object["description"] = body.description.toStdString();
    // JSON text cannot hold raw bytes. Base64 turns every 3 bytes into 4 characters, so a 3 MB
    // picture takes about 4 MB of the body.
    if (body.screenshot)
        object["screenshot"] = body.screenshot->toBase64().toStdString();
    if (body.appVersion)
        object["app_version"] = body.appVersion->toStdString();
    object["os_version"] = body.osVersion.toStdString();
    return QByteArray::fromStdString(object.dump());
}

} // namespace vantle::FeedbackProtocol
