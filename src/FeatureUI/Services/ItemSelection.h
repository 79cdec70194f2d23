#pragma once

#include "CoreModels/EventID.h"
#include "CoreModels/JsonCoding.h"
#include "CoreModels/NotesObjectID.h"
#include "CoreModels/ReminderID.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <variant>

namespace vantle {

// The one event, reminder or note the detail column shows. Equality is each
// identity's own (an event by item and occurrence start, a reminder by its
// item identifier, a note by its script identifier).
struct ItemSelection {
    std::variant<EventID, ReminderID, NotesObjectID> value;

    [[nodiscard]] static ItemSelection event(EventID id) { return { std::move(id) }; }
    [[nodiscard]] static ItemSelection reminder(ReminderID id) { return { std::move(id) }; }
    [[nodiscard]] static ItemSelection note(NotesObjectID id) { return { std::move(id) }; }

    [[nodiscard]] const EventID* asEvent() const { return std::get_if<EventID>(&value); }
    [[nodiscard]] const ReminderID* asReminder() const { return std::get_if<ReminderID>(&value); }
    [[nodiscard]] const NotesObjectID* asNote() const { return std::get_if<NotesObjectID>(&value); }

    friend bool operator==(const ItemSelection&, const ItemSelection&) = default;
};

[[nodiscard]] size_t qHash(const ItemSelection& value, size_t seed = 0);

// {"event"|"reminder"|"note": {"_0": <identity>}}.
[[nodiscard]] nlohmann::json toJson(const ItemSelection& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, ItemSelection& value, const JsonCoding& coding = {});

// The scene storage text: compact JSON, empty for no selection.
[[nodiscard]] QString storedText(const std::optional<ItemSelection>& selection);
// No selection for the empty text and for a text that does not decode.
[[nodiscard]] std::optional<ItemSelection> selectionFromStoredText(const QString& text);

} // namespace vantle
