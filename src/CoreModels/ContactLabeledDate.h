#pragma once

#include "CoreModels/DateComponents.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace vantle {

// A labelled date of a contact (an anniversary); the year may be missing.
struct ContactLabeledDate {
    std::optional<QString> label;
    DateComponents date;

    friend bool operator==(const ContactLabeledDate&, const ContactLabeledDate&) = default;
};

[[nodiscard]] size_t qHash(const ContactLabeledDate& value, size_t seed = 0);

} // namespace vantle
