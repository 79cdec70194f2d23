#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

namespace vantle {

// The three reminder predicates. Bounds are inclusive at the start and
// exclusive at the end; an absent bound is open. `listIds` none means every
// list; an empty set matches nothing.
struct StoreReminderQuery {
    enum class Kind { incomplete, completed, all };

    Kind kind = Kind::all;
    std::optional<QDateTime> from; // due (incomplete) or completion (completed)
    std::optional<QDateTime> to;
    std::optional<QSet<QString>> listIds;

    friend bool operator==(const StoreReminderQuery&, const StoreReminderQuery&) = default;
};

} // namespace vantle
