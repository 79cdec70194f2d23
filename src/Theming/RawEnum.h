#pragma once

#include <QHashFunctions>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace vantle {

// Closed sets with text raw values. An enumeration opts in by specialising
// RawEnumTraits with `raw`, its raw texts in declaration order (the enumerators
// count from 0 in that order). Matching is exact and case-sensitive.
template<class E> struct RawEnumTraits;

// Only enumerations that opted in: other enumerations (those of CoreModels'
// EnumTraits) must not find these templates where both sets of headers meet.
template<class E>
concept RawTextEnum = requires
{
    RawEnumTraits<E>::raw;
};

template<RawTextEnum E> [[nodiscard]] QString rawValue(E value)
{
    return QString::fromLatin1(RawEnumTraits<E>::raw[static_cast<std::size_t>(value)]);
}

template<RawTextEnum E> [[nodiscard]] std::optional<E> fromRawValue(const QString& text)
{
    const auto& raw = RawEnumTraits<E>::raw;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (text == QLatin1String(raw[i]))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

template<RawTextEnum E> [[nodiscard]] constexpr auto allCases()
{
    constexpr std::size_t count = RawEnumTraits<E>::raw.size();
    std::array<E, count> cases {};
    for (std::size_t i = 0; i < count; ++i)
        cases[i] = static_cast<E>(i);
    return cases;
}

// Enumerations with raw values hash by their text.
template<class E, std::size_t = RawEnumTraits<E>::raw.size()> [[nodiscard]] size_t qHash(E value, size_t seed = 0) noexcept
{
    return ::qHash(rawValue(value), seed);
}

} // namespace vantle
