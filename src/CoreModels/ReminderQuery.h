#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>
#include <variant>

namespace vantle {

// Which reminders a reader wants. In every case an absent `listIDs` means
// every list, and an absent bound leaves that side open. No JSON form.
struct ReminderQuery {
    // Not completed, due between the bounds.
    struct Incomplete {
        std::optional<QDateTime> dueFrom;
        std::optional<QDateTime> dueTo;
        std::optional<QSet<QString>> listIDs;
        friend bool operator==(const Incomplete&, const Incomplete&) = default;
    };
    // Completed between the bounds.
    struct Completed {
        std::optional<QDateTime> from;
        std::optional<QDateTime> to;
        std::optional<QSet<QString>> listIDs;
        friend bool operator==(const Completed&, const Completed&) = default;
    };
    // Every reminder, completed or not.
    struct All {
        std::optional<QSet<QString>> listIDs;
        friend bool operator==(const All&, const All&) = default;
    };

    std::variant<Incomplete, Completed, All> value;

    [[nodiscard]] static ReminderQuery incomplete(
        std::optional<QDateTime> dueFrom, std::optional<QDateTime> dueTo, std::optional<QSet<QString>> listIDs)
    {
        return { Incomplete { std::move(dueFrom), std::move(dueTo), std::move(listIDs) } };
    }
    [[nodiscard]] static ReminderQuery completed(
        std::optional<QDateTime> from, std::optional<QDateTime> to, std::optional<QSet<QString>> listIDs)
    {
        return { Completed { std::move(from), std::move(to), std::move(listIDs) } };
    }
    [[nodiscard]] static ReminderQuery all(std::optional<QSet<QString>> listIDs) { return { All { std::move(listIDs) } }; }

    // The list filter of whichever case this is.
    [[nodiscard]] const std::optional<QSet<QString>>& listIDs() const;

    friend bool operator==(const ReminderQuery&, const ReminderQuery&) = default;
};

[[nodiscard]] size_t qHash(const ReminderQuery& value, size_t seed = 0);

} // namespace vantle
