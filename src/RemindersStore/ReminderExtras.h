#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// What the event store's ordinary fields leave out of a reminder: its flag,
// its tags and its parent (the parent's calendar item identifier).
struct ReminderExtras {
    bool isFlagged = false;
    QStringList tags;
    std::optional<QString> parentIdentifier;

    friend bool operator==(const ReminderExtras&, const ReminderExtras&) = default;
};

inline size_t qHash(const ReminderExtras& extras, size_t seed = 0)
{
    return qHashMulti(
        seed, extras.isFlagged, extras.tags, extras.parentIdentifier.value_or(QString()), extras.parentIdentifier.has_value());
}

} // namespace vantle
