#pragma once

#include "Theming/ThemeError.h"

namespace vantle {

// A colour text that is not "#RRGGBB" or "#RRGGBBAA"; carries the input unchanged.
class ThemeColorError : public ThemeError
{
public:
    explicit ThemeColorError(QString input)
        : m_input(std::move(input))
    { }

    [[nodiscard]] QString input() const { return m_input; }
    [[nodiscard]] QString errorDescription() const override { return QStringLiteral("malformedHex(%1)").arg(m_input); }
    bool operator==(const ThemeColorError& other) const { return m_input == other.m_input; }

private:
    QString m_input;
};

} // namespace vantle
