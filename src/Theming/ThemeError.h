#pragma once

#include <QString>

#include <exception>
#include <string>

namespace vantle {

// Base of every failure the theme engine throws: errorDescription() is the
// text shown or logged; what() carries the same text for generic handlers.
class ThemeError : public std::exception
{
public:
    [[nodiscard]] virtual QString errorDescription() const = 0;

    [[nodiscard]] const char* what() const noexcept override
    {
        m_what = errorDescription().toStdString();
        return m_what.c_str();
    }

private:
    mutable std::string m_what;
};

} // namespace vantle
