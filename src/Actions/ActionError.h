#pragma once

#include "Actions/UndoConflict.h"
#include "CoreModels/VantleError.h"

#include <optional>

namespace vantle {

// The failures of the executor's own checks. Provider failures are never
// wrapped into it: they reach the caller as ProviderError.
class ActionError : public VantleError
{
public:
    enum class Kind {
        conflict, // an undo refused because the item changed since; carries the change
        notFound, // no such entry, or the item to read first is gone
        notUndoable,
        alreadyUndone,
        corruptSnapshot, // a needed snapshot is missing or does not decode
    };

    [[nodiscard]] static ActionError conflict(UndoConflict conflict) { return ActionError(Kind::conflict, std::move(conflict)); }
    [[nodiscard]] static ActionError notFound() { return ActionError(Kind::notFound, std::nullopt); }
    [[nodiscard]] static ActionError notUndoable() { return ActionError(Kind::notUndoable, std::nullopt); }
    [[nodiscard]] static ActionError alreadyUndone() { return ActionError(Kind::alreadyUndone, std::nullopt); }
    [[nodiscard]] static ActionError corruptSnapshot() { return ActionError(Kind::corruptSnapshot, std::nullopt); }

    [[nodiscard]] Kind kind() const { return m_kind; }
    // Present exactly for `conflict`.
    [[nodiscard]] const std::optional<UndoConflict>& undoConflict() const { return m_conflict; }

    // A sentence for the error toast, so a refused undo always says why.
    [[nodiscard]] QString errorDescription() const override;
    // The case name ("alreadyUndone"), as the activity log records a failed undo.
    [[nodiscard]] QString caseName() const;

    friend bool operator==(const ActionError& a, const ActionError& b) { return a.m_kind == b.m_kind && a.m_conflict == b.m_conflict; }

private:
    ActionError(Kind kind, std::optional<UndoConflict> conflict)
        : m_kind(kind)
        , m_conflict(std::move(conflict))
    { }

    Kind m_kind;
    std::optional<UndoConflict> m_conflict;
};

} // namespace vantle
