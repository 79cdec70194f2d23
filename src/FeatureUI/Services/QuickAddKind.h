#pragma once

namespace vantle {

// What a quick-add line becomes.
enum class QuickAddKind { event, reminder, note };

} // namespace vantle
