#pragma once

#include <functional>

namespace vantle {

// Lays an edit over the item as a store holds it at the moment it writes:
// given the stored item as a draft, returns the draft to write, or throws to
// refuse the edit. A store that can tell its file changed between its read
// and its write calls it again, so it must not change anything itself; it
// may run on the store's own thread.
template<class Draft> using DraftRebase = std::function<Draft(const Draft& stored)>;

} // namespace vantle
