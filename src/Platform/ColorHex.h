#pragma once

#include <QString>

#include <optional>

namespace vantle {

// The one colour rule of the stores: "#RRGGBB" or "#RRGGBBAA", either case,
// "#" optional, surrounding white space ignored; the alpha is dropped and the
// result is "#RRGGBB" in upper case. Anything else is no colour.
[[nodiscard]] std::optional<QString> normalizedColorHex(const QString& text);

} // namespace vantle
