#pragma once

#include "CoreModels/EventDraft.h"
#include "CoreModels/ReminderDraft.h"

#include <concepts>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vantle {

// One field of a draft as an edit changes it: its name as a sentence says
// it ("title", "alerts"), and the members that only make sense together.
template<class... Members> struct DraftField {
    const char* name;
    std::tuple<Members&...> members;
};

template<class... Members> [[nodiscard]] DraftField<Members...> draftField(const char* name, Members&... members)
{
    return { name, std::tie(members...) };
}

// Every field of a draft, the one list of them: the merge of an edit with
// another program's save is made from it. Each member is bound by name, so a
// member added to the draft and not here does not compile; once bound, it
// goes into a field of its own or into the group it changes with.
template<class Draft>
requires std::same_as<std::remove_const_t<Draft>, EventDraft>
[[nodiscard]] auto draftFields(Draft& d)
{
    auto& [title, calendarID, start, end, isAllDay, timeZoneIdentifier, location, url, notes, alarms, recurrence, availability] = d;
    return std::make_tuple(draftField("title", title), draftField("calendar", calendarID),
        // The times move together: a start from one side and an end from the
        // other could make an event that neither side meant.
        draftField("time", start, end, isAllDay, timeZoneIdentifier), draftField("location", location), draftField("link", url),
        draftField("notes", notes), draftField("alerts", alarms), draftField("repeat", recurrence),
        draftField("availability", availability));
}

template<class Draft>
requires std::same_as<std::remove_const_t<Draft>, ReminderDraft>
[[nodiscard]] auto draftFields(Draft& d)
{
    auto& [title, listID, notes, url, due, start, priority, recurrence, alarms, isFlagged, tags, parentID] = d;
    return std::make_tuple(draftField("title", title), draftField("list", listID), draftField("notes", notes), draftField("link", url),
        // A start only means something beside its due.
        draftField("date", due, start), draftField("priority", priority), draftField("repeat", recurrence), draftField("alerts", alarms),
        draftField("flag", isFlagged), draftField("tags", tags), draftField("parent reminder", parentID));
}

// Calls `visit(name, a.members, b.members, …)` for each field of the drafts in turn.
template<class Visit, class First, class... Rest> void forEachDraftField(Visit&& visit, First& first, Rest&... rest)
{
    auto fields = std::make_tuple(draftFields(first), draftFields(rest)...);
    constexpr std::size_t count = std::tuple_size_v<std::remove_reference_t<decltype(std::get<0>(fields))>>;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        const auto one = [&]<std::size_t F>(std::integral_constant<std::size_t, F>) {
            const char* name = std::get<F>(std::get<0>(fields)).name;
            std::apply([&](auto&... drafts) { visit(name, std::get<F>(drafts).members...); }, fields);
        };
        (one(std::integral_constant<std::size_t, I> {}), ...);
    }
    (std::make_index_sequence<count> {});
}

} // namespace vantle
