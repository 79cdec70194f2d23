#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

namespace vantle {

// The raw values of a closed set. Every enumeration with raw values specialises
// it next to its definition:
//
//   template<> struct EnumTraits<EventSpan> {
//       static constexpr const char* name = "EventSpan";
//       static constexpr std::array cases{std::pair{EventSpan::thisEvent, "thisEvent"}, ...};
//   };
//
// `cases` lists (case, raw value) in declaration order; a raw value is a text
// (const char*, ASCII) or an integer. `rawValue`, `fromRawValue`, `allCases`,
// hashing and the JSON form (see JsonCoding.h) all derive from the table.
template<class E> struct EnumTraits;

template<class E>
concept RawValueEnum = std::is_enum_v<E> && requires
{
    EnumTraits<E>::cases;
};

template<class E>
concept TextRawValueEnum = RawValueEnum<E> && std::is_same_v < std::remove_cvref_t<decltype(EnumTraits<E>::cases[0].second)>,
const char* > ;

template<class E>
concept IntegerRawValueEnum = RawValueEnum<E> && std::is_integral_v<std::remove_cvref_t<decltype(EnumTraits<E>::cases[0].second)>>;

// Every case in declaration order.
template<RawValueEnum E> constexpr auto allCases()
{
    constexpr auto& table = EnumTraits<E>::cases;
    std::array<E, table.size()> result {};
    for (std::size_t i = 0; i < table.size(); ++i)
        result[i] = table[i].first;
    return result;
}

template<TextRawValueEnum E> QString rawValue(E value)
{
    for (const auto& [c, raw] : EnumTraits<E>::cases) {
        if (c == value)
            return QString::fromLatin1(raw);
    }
    return {};
}

template<IntegerRawValueEnum E> constexpr qint64 rawValue(E value)
{
    for (const auto& [c, raw] : EnumTraits<E>::cases) {
        if (c == value)
            return static_cast<qint64>(raw);
    }
    return 0;
}

// The case whose raw text equals `text` exactly (letter case counts).
template<TextRawValueEnum E> std::optional<E> fromRawValue(QStringView text)
{
    for (const auto& [c, raw] : EnumTraits<E>::cases) {
        if (text == QLatin1String(raw))
            return c;
    }
    return std::nullopt;
}

template<IntegerRawValueEnum E> constexpr std::optional<E> fromRawValue(qint64 value)
{
    for (const auto& [c, raw] : EnumTraits<E>::cases) {
        if (static_cast<qint64>(raw) == value)
            return c;
    }
    return std::nullopt;
}

// Hashing by case, for QSet and QHash keys.
template<RawValueEnum E> constexpr size_t qHash(E value, size_t seed = 0) noexcept
{
    return static_cast<size_t>(static_cast<std::underlying_type_t<E>>(value)) ^ (seed * 0x9e3779b97f4a7c15ULL);
}

} // namespace vantle
