/*
 * Describes one person attached to an event as a plain value, together with tables that pair each
 * role and status with a text name. The struct's fields are filled by position when read from
 * JSON, so their order matters beyond this header.
 */
#pragma once

#include "CoreModels/JsonCoding.h"

#include <QString>

#include <optional>

namespace vantle {

// An attendee or the organizer of an event.
struct Participant {
    enum class Role {
        unknown,
        required,
        optional,
        chair,
        nonParticipant,
    };

    enum class Status {
        unknown,
        pending,
        accepted,
        declined,
        tentative,
        delegated,
        completed,
        inProcess,
    };

    // An absent name or email is distinct from an empty one, and the two compare as different.
    std::optional<QString> name;
    std::optional<QString> email;
    Role role = Role::unknown;
    Status status = Status::unknown;
    bool isCurrentUser = false;

    friend bool operator==(const Participant&, const Participant&) = default;
};

template<> struct EnumTraits<Participant::Role> {
    static constexpr const char* name = "Role";
    // The array takes its type and length from the entries, so a new enumerator without a pair
    // here still compiles. The names decay to `const char*`, which gives the pairs one common type
    // despite their different lengths.
    static constexpr std::array cases {
        std::pair { Participant::Role::unknown, "unknown" },
        std::pair { Participant::Role::required, "required" },
        std::pair { Participant::Role::optional, "optional" },
        std::pair { Participant::Role::chair, "chair" },
        std::pair { Participant::Role::nonParticipant, "nonParticipant" },
    };
};

template<> struct EnumTraits<Participant::Status> {
    static constexpr const char* name = "Status";
    // Needs one pair per enumerator, as for the roles.
    static constexpr std::array cases {
        std::pair { Participant::Status::unknown, "unknown" },
        std::pair { Participant::Status::pending, "pending" },
        std::pair { Participant::Status::accepted, "accepted" },
        std::pair { Participant::Status::declined, "declined" },
        std::pair { Participant::Status::tentative, "tentative" },
        std::pair { Participant::Status::delegated, "delegated" },
        std::pair { Participant::Status::completed, "completed" },
        std::pair { Participant::Status::inProcess, "inProcess" },
    };
};

[[nodiscard]] size_t qHash(const Participant& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const Participant& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, Participant& value, const JsonCoding& coding = {});

} // namespace vantle
