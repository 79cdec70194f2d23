#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <variant>
#include <vector>

namespace vantle {

// A value that crosses the script bridge, in either direction: text, a whole
// number, a truth value, a list (nested to any depth) or nothing.
//
// Two values are equal when they are the same case with equal payloads (lists
// element by element, in order); `int(1)` and `bool(true)` differ.
class AppleScriptValue
{
public:
    using List = std::vector<AppleScriptValue>;
    // In case order; the position of a case is part of its hash.
    enum class Kind { string, integer, boolean, list, null };

    AppleScriptValue() = default; // null

    static AppleScriptValue string(QString text) { return AppleScriptValue(Storage(std::in_place_index<0>, std::move(text))); }
    static AppleScriptValue integer(qint64 number) { return AppleScriptValue(Storage(std::in_place_index<1>, number)); }
    static AppleScriptValue boolean(bool flag) { return AppleScriptValue(Storage(std::in_place_index<2>, flag)); }
    static AppleScriptValue list(List items) { return AppleScriptValue(Storage(std::in_place_index<3>, std::move(items))); }
    static AppleScriptValue null() { return {}; }

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(m_value.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::null; }
    [[nodiscard]] const QString* stringValue() const { return std::get_if<0>(&m_value); }
    [[nodiscard]] std::optional<qint64> intValue() const;
    [[nodiscard]] std::optional<bool> boolValue() const;
    [[nodiscard]] const List* listValue() const { return std::get_if<3>(&m_value); }

    // The value as the script host carries it: QString, qint32 (the low 32
    // bits of the number: a value outside that range wraps), bool,
    // QVariantList, or an invalid QVariant for null.
    [[nodiscard]] QVariant toVariant() const;

    // The value a host value stands for; never fails. Text (QString, UTF-8
    // QByteArray) becomes `string`, bool `boolean`, every integer type
    // `integer` of its low 32 bits, sign-extended, lists (QVariantList,
    // QStringList) `list` item by item, an invalid or null-pointer value
    // `null`; anything else is `string` of its text form when it has one
    // (a real number reads "2.5"), otherwise `null`.
    static AppleScriptValue fromVariant(const QVariant& value);

    friend bool operator==(const AppleScriptValue&, const AppleScriptValue&) = default;

    // For test failure messages and logs, e.g. {"a", 1, true, null}.
    [[nodiscard]] QString debugText() const;

private:
    using Storage = std::variant<QString, qint64, bool, List, std::monostate>;
    explicit AppleScriptValue(Storage value)
        : m_value(std::move(value))
    { }

    Storage m_value { std::in_place_index<4> };
};

size_t qHash(const AppleScriptValue& value, size_t seed = 0);

} // namespace vantle
