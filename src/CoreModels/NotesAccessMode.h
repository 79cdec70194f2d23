#pragma once

#include <QString>

#include <cstddef>
#include <variant>

namespace vantle {

// How far the notes data can be reached right now. Held in memory only.
struct NotesAccessMode {
    enum class LimitedReason {
        noFullDiskAccess, // the notes database could not be opened
        schemaMismatch, // it lacks the tables and columns the reader needs
        switchedOff, // reading the database is switched off remotely
    };

    // The notes database can be read.
    struct Full {
        friend bool operator==(const Full&, const Full&) = default;
    };
    // Only what the notes app answers to scripting.
    struct Limited {
        LimitedReason reason;
        friend bool operator==(const Limited&, const Limited&) = default;
    };
    // No notes can be shown; `message` tells the user what is missing.
    struct Unavailable {
        QString message;
        friend bool operator==(const Unavailable&, const Unavailable&) = default;
    };

    std::variant<Full, Limited, Unavailable> value;

    [[nodiscard]] static NotesAccessMode full() { return { Full {} }; }
    [[nodiscard]] static NotesAccessMode limited(LimitedReason reason) { return { Limited { reason } }; }
    [[nodiscard]] static NotesAccessMode unavailable(QString message) { return { Unavailable { std::move(message) } }; }

    [[nodiscard]] bool isFull() const { return std::holds_alternative<Full>(value); }

    friend bool operator==(const NotesAccessMode&, const NotesAccessMode&) = default;
};

[[nodiscard]] size_t qHash(const NotesAccessMode& value, size_t seed = 0);

} // namespace vantle
