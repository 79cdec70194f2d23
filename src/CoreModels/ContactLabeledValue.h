#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace vantle {

// A labelled text of a contact (a phone number, an e-mail address...). The
// label is already in the user's language; absent when the card gives none.
struct ContactLabeledValue {
    std::optional<QString> label;
    QString value;

    friend bool operator==(const ContactLabeledValue&, const ContactLabeledValue&) = default;
};

[[nodiscard]] size_t qHash(const ContactLabeledValue& value, size_t seed = 0);

} // namespace vantle
