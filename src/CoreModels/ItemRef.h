#pragma once

#include "CoreModels/ItemKind.h"
#include "CoreModels/JsonCoding.h"

#include <QString>

namespace vantle {

// A reference to one item by kind and identifier. `id` is opaque text chosen by
// whoever makes the reference (for an event, its occurrence's storage key).
// Links, the activity log and the search index store these.
struct ItemRef {
    ItemKind kind = ItemKind::event;
    QString id;

    friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

[[nodiscard]] size_t qHash(const ItemRef& value, size_t seed = 0);

// {"kind":"reminderList","id":"..."}; both keys required.
[[nodiscard]] nlohmann::json toJson(const ItemRef& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, ItemRef& value, const JsonCoding& coding = {});

} // namespace vantle
