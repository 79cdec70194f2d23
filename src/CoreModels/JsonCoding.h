#pragma once

#include "CoreModels/DecodingError.h"
#include "CoreModels/EncodingError.h"
#include "CoreModels/EnumTraits.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantle {

// How points in time are written. Both forms read back exactly what they wrote
// (the ISO-8601 form to whole seconds).
enum class JsonDateForm {
    // A JSON number: seconds since 2001-01-01 00:00:00 UTC, with the fraction.
    secondsSinceReferenceDate,
    // A JSON string: ISO-8601 in UTC to whole seconds, "2025-03-04T09:30:00Z".
    iso8601,
};

// The settings of one encoder or decoder; both sides of a stored form must
// use the same. URLs are always their fully encoded text.
struct JsonCoding {
    JsonDateForm dates = JsonDateForm::secondsSinceReferenceDate;

    // The activity log's form: ISO-8601 dates (keys are always written sorted).
    static JsonCoding iso8601() { return { JsonDateForm::iso8601 }; }

    friend bool operator==(const JsonCoding&, const JsonCoding&) = default;
};

// ISO-8601 extended form in UTC to whole seconds ("2025-03-04T09:30:00Z").
// The fraction of a second is dropped, never rounded.
[[nodiscard]] QString formatIso8601(const QDateTime& instant);
// Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction of a second and the
// zone "Z" or "+HH:MM"/"-HH:MM"; anything else (and impossible dates) is absent.
[[nodiscard]] std::optional<QDateTime> parseIso8601(QStringView text);

// The JSON type of a value in words, for error texts ("a string", "null").
[[nodiscard]] QString jsonTypeDescription(const nlohmann::json& json);

// ---------------------------------------------------------------------------
// Value coders. JsonCodec<T> knows how to write and read one T: the scalar
// kinds, lists, optionals (null), raw-value enumerations, and every other type
// through its free `toJson(const T&, const JsonCoding&)` and
// `fromJson(const nlohmann::json&, T&, const JsonCoding&)`, found by ADL.
// ---------------------------------------------------------------------------

template<class T> struct JsonCodec {
    static nlohmann::json encode(const T& value, const JsonCoding& coding) { return toJson(value, coding); }
    static void decode(const nlohmann::json& json, T& out, const JsonCoding& coding) { fromJson(json, out, coding); }
};

template<> struct JsonCodec<QString> {
    static nlohmann::json encode(const QString& value, const JsonCoding&);
    // Text that enters from a stored form is brought to NFC, so equality
    // compares canonically equivalent texts as equal.
    static void decode(const nlohmann::json& json, QString& out, const JsonCoding&);
};

template<> struct JsonCodec<bool> {
    static nlohmann::json encode(bool value, const JsonCoding&) { return value; }
    static void decode(const nlohmann::json& json, bool& out, const JsonCoding&);
};

// Signed 64-bit integers. A number that is not a whole number, or that does not
// fit in 64 bits, fails with a data-corrupted error.
template<> struct JsonCodec<qint64> {
    static nlohmann::json encode(qint64 value, const JsonCoding&) { return value; }
    static void decode(const nlohmann::json& json, qint64& out, const JsonCoding&);
};

// Finite doubles; integers read as doubles too. Writing a non-finite value
// throws EncodingError; reading one (possible only from a value built in code)
// fails with a data-corrupted error.
template<> struct JsonCodec<double> {
    static nlohmann::json encode(double value, const JsonCoding&);
    static void decode(const nlohmann::json& json, double& out, const JsonCoding&);
};

// Points in time in the coding's date form; decoded values are in UTC.
template<> struct JsonCodec<QDateTime> {
    static nlohmann::json encode(const QDateTime& value, const JsonCoding& coding);
    static void decode(const nlohmann::json& json, QDateTime& out, const JsonCoding& coding);
};

// URLs as their fully encoded text; an empty or invalid text fails.
template<> struct JsonCodec<QUrl> {
    static nlohmann::json encode(const QUrl& value, const JsonCoding&);
    static void decode(const nlohmann::json& json, QUrl& out, const JsonCoding&);
};

// A raw-value enumeration is its raw value (a string or an integer); one that
// names no case fails with a data-corrupted error.
template<RawValueEnum E> struct JsonCodec<E> {
    static nlohmann::json encode(E value, const JsonCoding&)
    {
        if constexpr (TextRawValueEnum<E>)
            return rawValue(value).toStdString();
        else
            return rawValue(value);
    }
    static void decode(const nlohmann::json& json, E& out, const JsonCoding& coding)
    {
        if constexpr (TextRawValueEnum<E>) {
            QString text;
            JsonCodec<QString>::decode(json, text, coding);
            const auto value = fromRawValue<E>(text);
            if (!value)
                throw DecodingError::dataCorrupted(
                    QStringLiteral("Cannot initialize %1 from invalid String value %2").arg(QLatin1String(EnumTraits<E>::name), text));
            out = *value;
        } else {
            qint64 number = 0;
            JsonCodec<qint64>::decode(json, number, coding);
            const auto value = fromRawValue<E>(number);
            if (!value)
                throw DecodingError::dataCorrupted(
                    QStringLiteral("Cannot initialize %1 from invalid Int value %2").arg(QLatin1String(EnumTraits<E>::name)).arg(number));
            out = *value;
        }
    }
};

// A JSON array, element by element; a failing element names its index in the path.
template<class T> struct JsonCodec<QList<T>> {
    static nlohmann::json encode(const QList<T>& values, const JsonCoding& coding)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& value : values)
            array.push_back(JsonCodec<T>::encode(value, coding));
        return array;
    }
    static void decode(const nlohmann::json& json, QList<T>& out, const JsonCoding& coding);
};

// Inside arrays: null for an absent entry.
template<class T> struct JsonCodec<std::optional<T>> {
    static nlohmann::json encode(const std::optional<T>& value, const JsonCoding& coding)
    {
        return value ? JsonCodec<T>::encode(*value, coding) : nlohmann::json(nullptr);
    }
    static void decode(const nlohmann::json& json, std::optional<T>& out, const JsonCoding& coding)
    {
        if (json.is_null()) {
            out.reset();
            return;
        }
        T value {};
        JsonCodec<T>::decode(json, value, coding);
        out = std::move(value);
    }
};

// A set is written as an array (in no particular order).
template<class T> struct JsonCodec<QSet<T>> {
    static nlohmann::json encode(const QSet<T>& values, const JsonCoding& coding)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& value : values)
            array.push_back(JsonCodec<T>::encode(value, coding));
        return array;
    }
    static void decode(const nlohmann::json& json, QSet<T>& out, const JsonCoding& coding)
    {
        QList<T> list;
        JsonCodec<QList<T>>::decode(json, list, coding);
        out = QSet<T>(list.begin(), list.end());
    }
};

namespace JsonDetail {
[[noreturn]] void throwTypeMismatch(const char* expected, const nlohmann::json& found);
// Runs `decode`, adding `component` to the path of a DecodingError that escapes.
template<class F> void withPath(const QString& component, F&& decode)
{
    try {
        decode();
    } catch (DecodingError& error) {
        error.prependPath(component);
        throw;
    }
}
} // namespace JsonDetail

template<class T> void JsonCodec<QList<T>>::decode(const nlohmann::json& json, QList<T>& out, const JsonCoding& coding)
{
    if (!json.is_array())
        JsonDetail::throwTypeMismatch("Array", json);
    QList<T> result;
    result.reserve(static_cast<qsizetype>(json.size()));
    qsizetype index = 0;
    for (const auto& element : json) {
        JsonDetail::withPath(QStringLiteral("Index %1").arg(index), [&] {
            T value {};
            JsonCodec<T>::decode(element, value, coding);
            result.push_back(std::move(value));
        });
        ++index;
    }
    out = std::move(result);
}

// ---------------------------------------------------------------------------
// Objects: the optional-key rules in one place. An absent optional is left
// out (never written as null); on reading, a missing key and null both mean
// absent; every other key is required; unknown keys are ignored.
// ---------------------------------------------------------------------------

class JsonObjectReader
{
public:
    // Fails with a type-mismatch error unless `json` is an object. The reader
    // keeps references: both arguments must outlive it.
    JsonObjectReader(const nlohmann::json& json, const JsonCoding& coding);

    [[nodiscard]] const JsonCoding& coding() const { return m_coding; }
    // The value under `key`, or nullptr when the key is missing.
    [[nodiscard]] const nlohmann::json* find(std::string_view key) const;

    // Missing: key-not-found error; null: value-not-found error.
    template<class T> [[nodiscard]] T required(std::string_view key) const
    {
        const nlohmann::json* value = find(key);
        if (!value)
            throw keyNotFound(key);
        if (value->is_null())
            throw valueNotFound(key);
        T result {};
        JsonDetail::withPath(
            QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), [&] { JsonCodec<T>::decode(*value, result, m_coding); });
        return result;
    }

    // Missing or null: absent.
    template<class T> [[nodiscard]] std::optional<T> optional(std::string_view key) const
    {
        const nlohmann::json* value = find(key);
        if (!value || value->is_null())
            return std::nullopt;
        T result {};
        JsonDetail::withPath(
            QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), [&] { JsonCodec<T>::decode(*value, result, m_coding); });
        return result;
    }

    // Missing or null: `fallback` (for the few hand-written decoders with defaults).
    template<class T> [[nodiscard]] T optionalOr(std::string_view key, T fallback) const
    {
        auto value = optional<T>(key);
        return value ? std::move(*value) : std::move(fallback);
    }

private:
    static DecodingError keyNotFound(std::string_view key);
    static DecodingError valueNotFound(std::string_view key);

    const nlohmann::json& m_json;
    const JsonCoding& m_coding;
};

class JsonObjectWriter
{
public:
    explicit JsonObjectWriter(const JsonCoding& coding)
        : m_coding(coding)
    { }

    template<class T> JsonObjectWriter& set(const char* key, const T& value)
    {
        m_object[key] = JsonCodec<T>::encode(value, m_coding);
        return *this;
    }

    // Writes nothing when absent.
    template<class T> JsonObjectWriter& setIfPresent(const char* key, const std::optional<T>& value)
    {
        if (value)
            m_object[key] = JsonCodec<T>::encode(*value, m_coding);
        return *this;
    }

    [[nodiscard]] const JsonCoding& coding() const { return m_coding; }
    [[nodiscard]] nlohmann::json take() { return std::move(m_object); }

private:
    const JsonCoding& m_coding;
    nlohmann::json m_object = nlohmann::json::object();
};

// ---------------------------------------------------------------------------
// Tagged variants (enumerations whose cases carry values): an object with
// exactly one key, the case name, whose value is an object: {} for a case
// without value, the value under "_0" when it has no label, under its label
// otherwise.
// ---------------------------------------------------------------------------

struct JsonCase {
    std::size_t index; // position of the case in the list given to readJsonCase
    const nlohmann::json& payload; // the case's object
};

// Keeps only the keys that name a case; fails with a type-mismatch error
// described "Invalid number of keys found, expected one." unless exactly one
// is present, and with a type-mismatch error when its value is no object.
[[nodiscard]] JsonCase readJsonCase(const nlohmann::json& json, std::initializer_list<std::string_view> caseNames);

// {"<caseName>": payload}.
[[nodiscard]] nlohmann::json writeJsonCase(const char* caseName, nlohmann::json payload = nlohmann::json::object());

// The payload of a case with one unlabelled value: {"_0": value}.
template<class T> [[nodiscard]] nlohmann::json writeJsonCaseValue(const char* caseName, const T& value, const JsonCoding& coding)
{
    return writeJsonCase(caseName, JsonObjectWriter(coding).set("_0", value).take());
}

// ---------------------------------------------------------------------------
// Entry points.
// ---------------------------------------------------------------------------

template<class T> [[nodiscard]] nlohmann::json encodeJson(const T& value, const JsonCoding& coding = {})
{
    return JsonCodec<T>::encode(value, coding);
}

template<class T> [[nodiscard]] T decodeJson(const nlohmann::json& json, const JsonCoding& coding = {})
{
    T value {};
    JsonCodec<T>::decode(json, value, coding);
    return value;
}

// Parses UTF-8 JSON text; text that is not JSON fails with a data-corrupted
// error ("The given data was not valid JSON.").
[[nodiscard]] nlohmann::json parseJsonText(std::string_view text);

template<class T> [[nodiscard]] T decodeJsonText(std::string_view text, const JsonCoding& coding = {})
{
    return decodeJson<T>(parseJsonText(text), coding);
}

// Compact JSON text with sorted keys.
template<class T> [[nodiscard]] std::string encodeJsonText(const T& value, const JsonCoding& coding = {})
{
    return encodeJson(value, coding).dump();
}

} // namespace vantle
