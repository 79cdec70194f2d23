/*
 * Carries a calendar participant as plain values that compare equal only when name, address, role
 * and status all match, with role and status unknown until something sets them.
 */
#pragma once

#include <QString>

#include <optional>

namespace vantle {

enum class StoreParticipantRole { unknown, required, optional, chair, nonParticipant };
enum class StoreParticipantStatus { unknown, pending, accepted, declined, tentative, delegated, completed, inProcess };

// An ATTENDEE or ORGANIZER.
struct StoreParticipant {
    // None and an empty name compare as different.
    std::optional<QString> name; // CN
    QString uri; // the property value, e.g. "mailto:ana@example.com"
    StoreParticipantRole role = StoreParticipantRole::unknown;
    StoreParticipantStatus status = StoreParticipantStatus::unknown;

    friend bool operator==(const StoreParticipant&, const StoreParticipant&) = default;
};

} // namespace vantle
