#pragma once

#include <QtGlobal>

#include <cstddef>
#include <optional>

namespace vantle {

// A record of calendar parts, each of which may be absent: a birthday without
// a year, or the year, month and day of a local day. Compares part by part.
struct DateComponents {
    std::optional<qint64> year;
    std::optional<qint64> month;
    std::optional<qint64> day;

    friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

[[nodiscard]] size_t qHash(const DateComponents& value, size_t seed = 0);

} // namespace vantle
