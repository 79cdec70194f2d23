#pragma once

#include <QString>

#include <optional>

namespace vantle {

// An instant-message address: the service's key and the user name on it.
struct CardInstantMessage {
    std::optional<QString> label;
    QString service;
    QString username;

    friend bool operator==(const CardInstantMessage&, const CardInstantMessage&) = default;
};

} // namespace vantle
