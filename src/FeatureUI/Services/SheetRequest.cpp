/*
 * Reads the variant inside a sheet request: one function picks out the event whose details are
 * asked for, the other hashes whichever alternative is held.
 */
#include "FeatureUI/Services/SheetRequest.h"

#include "CoreModels/Hashing.h"

namespace vantle {

std::optional<EventID> SheetRequest::eventDetailsID() const
{
    if (const auto* details = std::get_if<EventDetails>(&value))
        return details->id;
    return std::nullopt;
}

size_t qHash(const SheetRequest& request, size_t seed)
{
    HashBuilder hash(seed);
    // The index is mixed in so that two alternatives carrying the same id feed the hash
    // differently.
    hash.add(request.value.index());
    std::visit(
        [&](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            // A new alternative without an id needs its own branch here, or the last one fails to
            // compile.
            if constexpr (std::is_same_v<T, SheetRequest::NewEvent> || std::is_same_v<T, SheetRequest::NewReminder>)
                hash.add(payload.prefill);
            else if constexpr (std::is_same_v<T, SheetRequest::LinkTo>)
                hash.add(payload.item);
            else
                hash.add(payload.id);
        },
        request.value);
    return hash.value();
}

} // namespace vantle
