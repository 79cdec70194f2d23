#pragma once

#include <QString>

#include <optional>

namespace vantle {

// A postal address in its parts; PostalAddressFormatter makes the mailing text.
struct CardPostalAddress {
    std::optional<QString> label;
    QString street; // may hold several lines
    QString locality;
    QString region;
    QString postalCode;
    QString country;
    QString countryCode; // ISO 3166 code when the card names one, lower case

    friend bool operator==(const CardPostalAddress&, const CardPostalAddress&) = default;
};

} // namespace vantle
