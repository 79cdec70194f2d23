#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vantle {

class UserDefaults;

// How a finished focus run is celebrated. A plain value: the raw value is
// what "focus.celebrationStyle" stores and equals the case's name.
class FocusCelebrationStyle
{
public:
    enum Value { liquidDrop, dealtCard, comet, islandBloom, off };

    constexpr FocusCelebrationStyle(Value value = liquidDrop) // NOLINT(google-explicit-constructor): a style is its value
        : m_value(value)
    { }

    [[nodiscard]] static constexpr FocusCelebrationStyle defaultStyle() { return liquidDrop; }
    // Every style in the settings list's order.
    [[nodiscard]] static QList<FocusCelebrationStyle> allCases();
    // The style of a raw value; none for a text naming no style.
    [[nodiscard]] static std::optional<FocusCelebrationStyle> fromRawValue(const QString& rawValue);
    // The stored style; the default when the key is missing, not a text or names no style.
    [[nodiscard]] static FocusCelebrationStyle stored(const UserDefaults& defaults);
    [[nodiscard]] static QString storageKey() { return QStringLiteral("focus.celebrationStyle"); }

    [[nodiscard]] constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; } // NOLINT(google-explicit-constructor): switch over styles
    [[nodiscard]] QString rawValue() const;
    [[nodiscard]] QString id() const { return rawValue(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString summary() const;

private:
    Value m_value;
};

} // namespace vantle
