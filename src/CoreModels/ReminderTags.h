#pragma once

#include <QStringList>

namespace vantle {

// Tag-name normalisation. Neither constructors nor decoders apply it: writers
// call it when the user commits tags.
namespace ReminderTags {

// Each tag trimmed, stripped of every leading "#", trimmed again; empty ones
// dropped; of tags equal under full Unicode lower-casing only the first
// spelling is kept. Input order is kept; a "#" inside or at the end stays.
[[nodiscard]] QStringList normalized(const QStringList& tags);

} // namespace ReminderTags

} // namespace vantle
