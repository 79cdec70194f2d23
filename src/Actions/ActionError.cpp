/*
 * Turns each kind of executor failure into two texts: a sentence for the user and a fixed name for
 * the log. Both switches leave out a default, so a compiler that warns about unhandled enumerators
 * points at them when a kind is added.
 */
#include "Actions/ActionError.h"

namespace vantle {

QString ActionError::errorDescription() const
{
    switch (m_kind) {
    case Kind::conflict:
        return QStringLiteral("This item was changed after the action, so undoing it would overwrite those changes.");
    case Kind::notFound:
        return QStringLiteral("The item no longer exists.");
    case Kind::notUndoable:
        return QStringLiteral("This change cannot be undone.");
    case Kind::alreadyUndone:
        return QStringLiteral("This change has already been undone.");
    case Kind::corruptSnapshot:
        return QStringLiteral("The saved state of this change is damaged, so it cannot be undone.");
    }
    // Reached only when the kind is none of the enumerators; gives a null string.
    return {};
}

// The returned text matches the enumerator's spelling and is stored, so it must stay the same even
// if the sentences above are reworded.
QString ActionError::caseName() const
{
    switch (m_kind) {
    case Kind::conflict:
        return QStringLiteral("conflict");
    case Kind::notFound:
        return QStringLiteral("notFound");
    case Kind::notUndoable:
        return QStringLiteral("notUndoable");
    case Kind::alreadyUndone:
        return QStringLiteral("alreadyUndone");
    case Kind::corruptSnapshot:
        return QStringLiteral("corruptSnapshot");
    }
    return {};
}

} // namespace vantle
