/*
 * Describes one sheet as a value: a variant whose alternatives carry an optional draft, an event
 * or reminder ID, or an item reference. Callers build one through the static functions, which move
 * their argument into the matching alternative. Equality is defaulted on each alternative and on
 * the whole, so two requests are equal when they hold the same alternative with equal contents.
 */
#pragma once

#include "CoreModels/EventDraft.h"
#include "CoreModels/EventID.h"
#include "CoreModels/ItemRef.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderID.h"

#include <optional>
#include <variant>

namespace vantle {

// The editor, picker or details panel the main window shows over the page.
// A request is its own identity: an unequal one replaces the shown sheet.
struct SheetRequest {
    struct NewEvent {
        // No draft and an empty draft are unequal, so they count as two different requests.
        std::optional<EventDraft> prefill;
        friend bool operator==(const NewEvent&, const NewEvent&) = default;
    };
    struct EditEvent {
        EventID id;
        friend bool operator==(const EditEvent&, const EditEvent&) = default;
    };
    struct EventDetails {
        EventID id;
        friend bool operator==(const EventDetails&, const EventDetails&) = default;
    };
    struct NewReminder {
        std::optional<ReminderDraft> prefill;
        friend bool operator==(const NewReminder&, const NewReminder&) = default;
    };
    struct EditReminder {
        ReminderID id;
        friend bool operator==(const EditReminder&, const EditReminder&) = default;
    };
    struct LinkTo {
        ItemRef item;
        friend bool operator==(const LinkTo&, const LinkTo&) = default;
    };

    // EditEvent and EventDetails both hold just an EventID yet stay apart: variant equality
    // compares the active alternative first, so editEvent(x) never equals eventDetails(x).
    std::variant<NewEvent, EditEvent, EventDetails, NewReminder, EditReminder, LinkTo> value;

    [[nodiscard]] static SheetRequest newEvent(std::optional<EventDraft> prefill = std::nullopt)
    {
        return { NewEvent { std::move(prefill) } };
    }
    [[nodiscard]] static SheetRequest editEvent(EventID id) { return { EditEvent { std::move(id) } }; }
    [[nodiscard]] static SheetRequest eventDetails(EventID id) { return { EventDetails { std::move(id) } }; }
    [[nodiscard]] static SheetRequest newReminder(std::optional<ReminderDraft> prefill = std::nullopt)
    {
        return { NewReminder { std::move(prefill) } };
    }
    [[nodiscard]] static SheetRequest editReminder(ReminderID id) { return { EditReminder { std::move(id) } }; }
    [[nodiscard]] static SheetRequest linkTo(ItemRef item) { return { LinkTo { std::move(item) } }; }

    // The event of an eventDetails request; absent for every other case.
    [[nodiscard]] std::optional<EventID> eventDetailsID() const;

    friend bool operator==(const SheetRequest&, const SheetRequest&) = default;
};

// Has to agree with operator==: equal requests must give equal hashes for the same seed.
[[nodiscard]] size_t qHash(const SheetRequest& value, size_t seed = 0);

} // namespace vantle
