#pragma once

#include <QString>

namespace vantle {

// One field that differs between an entry's logged state and the item now,
// both as display texts.
struct FieldChange {
    QString field;
    QString logged;
    QString current;

    friend bool operator==(const FieldChange&, const FieldChange&) = default;
};

[[nodiscard]] size_t qHash(const FieldChange& value, size_t seed = 0);

} // namespace vantle
