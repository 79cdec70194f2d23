/*
 * Turns a JSON number into a qint64 when that loses nothing, and gives nullopt for everything
 * else.
 */
#include "Platform/DefaultsKey.h"

#include <cmath>

namespace vantle::defaultsdetail {

std::optional<qint64> wholeNumber(const nlohmann::json& value)
{
    if (value.is_number_integer()) {
        // get<qint64>() would wrap a larger unsigned value: 9223372036854775808 would come back as
        // -9223372036854775808.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            return std::nullopt;
        return value.get<qint64>();
    }
    if (!value.is_number_float())
        return std::nullopt;
    const double number = value.get<double>();
    // -2^63 is exact as a double; 2^63 is not representable as qint64.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(number);
}

} // namespace vantle::defaultsdetail
