#pragma once

#include "CoreModels/ItemKind.h"
#include "Theming/PaletteHue.h"

#include <QString>

namespace vantle {

// The one look of an item kind wherever a row names the kind of item it
// stands for (linked items, the activity log): its symbol and its tile's hue.
namespace ItemKindLook {
[[nodiscard]] QString symbol(ItemKind kind);
[[nodiscard]] PaletteHue hue(ItemKind kind);
} // namespace ItemKindLook

} // namespace vantle
