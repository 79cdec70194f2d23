#pragma once

#include "Platform/UserDefaults.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vantle {

// One preference of the user defaults: its key, the type of its value, what
// every reader assumes when nothing usable is stored, and an optional clamp
// applied to a stored value. Callers read and write through readDefault and
// writeDefault, so no call site repeats a key's name or default.
//
// T is bool, qint64, double, QString, QStringList or nlohmann::json (an array
// or object kept as it is), or std::optional of one of the scalar kinds for
// the keys that are read as "absent" when nothing is stored.
template<class T> struct DefaultsKey {
    QString name;
    T absent {};
    std::function<T(T)> clamp {};
};

namespace defaultsdetail {

template<class T> struct IsOptional : std::false_type { };
template<class T> struct IsOptional<std::optional<T>> : std::true_type { };

// A stored number that is whole and fits a 64-bit signed integer (5 and 5.0
// count; 5.5, "5" and 1e30 do not).
std::optional<qint64> wholeNumber(const nlohmann::json& value);

template<class T> std::optional<T> stored(const UserDefaults& defaults, const QString& key)
{
    if constexpr (std::is_same_v<T, bool>) {
        return defaults.boolValue(key).value;
    } else if constexpr (std::is_same_v<T, qint64>) {
        return wholeNumber(defaults.value(key));
    } else if constexpr (std::is_same_v<T, double>) {
        return defaults.doubleValue(key).value;
    } else if constexpr (std::is_same_v<T, QString>) {
        return defaults.stringValue(key).value;
    } else if constexpr (std::is_same_v<T, QStringList>) {
        const auto array = defaults.arrayValue(key);
        if (!array.value)
            return std::nullopt;
        QStringList result;
        for (const auto& element : *array.value) {
            if (element.is_string())
                result << QString::fromStdString(element.template get<std::string>());
        }
        return result;
    } else {
        static_assert(std::is_same_v<T, nlohmann::json>, "unsupported preference type");
        const nlohmann::json value = defaults.value(key);
        if (value.is_null())
            return std::nullopt;
        return value;
    }
}

template<class T> void store(UserDefaults& defaults, const QString& key, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        defaults.setBool(key, value);
    } else if constexpr (std::is_same_v<T, qint64>) {
        defaults.setInteger(key, value);
    } else if constexpr (std::is_same_v<T, double>) {
        defaults.setDouble(key, value);
    } else if constexpr (std::is_same_v<T, QString>) {
        defaults.setString(key, value);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        nlohmann::json array = nlohmann::json::array();
        for (const QString& element : value)
            array.push_back(element.toStdString());
        defaults.setValue(key, array);
    } else {
        defaults.setValue(key, value);
    }
}

} // namespace defaultsdetail

// The stored value (clamped), or the key's `absent` value when nothing is
// stored or what is stored has another type.
template<class T> [[nodiscard]] T readDefault(const UserDefaults& defaults, const DefaultsKey<T>& key)
{
    if constexpr (defaultsdetail::IsOptional<T>::value) {
        auto value = defaultsdetail::stored<typename T::value_type>(defaults, key.name);
        if (!value)
            return key.absent;
        T result = std::move(*value);
        return key.clamp ? key.clamp(std::move(result)) : result;
    } else {
        auto value = defaultsdetail::stored<T>(defaults, key.name);
        if (!value)
            return key.absent;
        return key.clamp ? key.clamp(std::move(*value)) : std::move(*value);
    }
}

// Writes `value`; for an optional key, an absent value removes the key.
template<class T> void writeDefault(UserDefaults& defaults, const DefaultsKey<T>& key, const T& value)
{
    if constexpr (defaultsdetail::IsOptional<T>::value) {
        if (value)
            defaultsdetail::store(defaults, key.name, *value);
        else
            defaults.remove(key.name);
    } else {
        defaultsdetail::store(defaults, key.name, value);
    }
}

} // namespace vantle
