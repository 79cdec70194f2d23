#pragma once

#include <QString>

#include <optional>

namespace vantle {

// A profile on a social service: the service's key (ContactLabels translates
// it), the user name and the profile address, any of which may be empty.
struct CardSocialProfile {
    std::optional<QString> label;
    QString service;
    QString username;
    QString urlString;

    friend bool operator==(const CardSocialProfile&, const CardSocialProfile&) = default;
};

} // namespace vantle
