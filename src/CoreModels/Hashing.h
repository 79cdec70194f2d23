#pragma once

#include <QHashFunctions>
#include <QList>
#include <QSet>

#include <cmath>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <variant>

namespace vantle {

// Combines the fields of a value into one hash, in the order they are added,
// so every value type hashes exactly what its equality compares. Optionals add
// a presence marker before their value, lists their length before their
// elements, sets combine their elements independently of order, and a double
// hashes 0 and -0 alike. Hash values are never persisted.
class HashBuilder
{
public:
    explicit HashBuilder(size_t seed = 0)
        : m_value(seed)
    { }

    template<class T> HashBuilder& add(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            mix(value ? 1 : 2);
        } else if constexpr (std::is_same_v<T, double>) {
            mix(value == 0.0 ? 0 : ::qHash(value, 0));
        } else if constexpr (std::is_enum_v<T>) {
            mix(static_cast<size_t>(static_cast<std::underlying_type_t<T>>(value)));
        } else if constexpr (std::is_integral_v<T>) {
            mix(static_cast<size_t>(value));
        } else if constexpr (IsOptional<T>::value) {
            mix(value.has_value() ? 1 : 0);
            if (value)
                add(*value);
        } else if constexpr (IsList<T>::value) {
            mix(static_cast<size_t>(value.size()));
            for (const auto& element : value)
                add(element);
        } else if constexpr (IsSet<T>::value) {
            size_t sum = 0;
            for (const auto& element : value)
                sum += HashBuilder().add(element).value();
            mix(static_cast<size_t>(value.size()));
            mix(sum);
        } else if constexpr (IsVariant<T>::value) {
            mix(value.index());
            std::visit([&](const auto& alternative) { add(alternative); }, value);
        } else if constexpr (std::is_empty_v<T>) {
            // a case without payload: the variant index already said everything
        } else {
            using ::qHash;
            mix(qHash(value, 0));
        }
        return *this;
    }

    template<class... T> HashBuilder& addAll(const T&... values)
    {
        (add(values), ...);
        return *this;
    }

    [[nodiscard]] size_t value() const { return m_value; }

private:
    template<class T> struct IsOptional : std::false_type { };
    template<class T> struct IsOptional<std::optional<T>> : std::true_type { };
    template<class T> struct IsList : std::false_type { };
    template<class T> struct IsList<QList<T>> : std::true_type { };
    template<class T> struct IsSet : std::false_type { };
    template<class T> struct IsSet<QSet<T>> : std::true_type { };
    template<class T> struct IsVariant : std::false_type { };
    template<class... T> struct IsVariant<std::variant<T...>> : std::true_type { };

    void mix(size_t hash) { m_value ^= hash + 0x9e3779b97f4a7c15ULL + (m_value << 6) + (m_value >> 2); }

    size_t m_value;
};

// The hash of several fields in order, seeded.
template<class... T> size_t hashFields(size_t seed, const T&... values)
{
    return HashBuilder(seed).addAll(values...).value();
}

} // namespace vantle
