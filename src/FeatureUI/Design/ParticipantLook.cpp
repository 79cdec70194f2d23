/*
 * Maps a participant's status to a symbol name, a colour role and a translated word, and picks the
 * name to display. The methods ending in "For" take the status as raw text, convert it through
 * statusOf() and pass it to the enum versions, so both routes give the same answers. Nothing here
 * keeps state.
 */
#include "FeatureUI/Design/ParticipantLook.h"

#include <QCoreApplication>

namespace vantle {

namespace {

// Text that matches no status becomes unknown, so callers need no error path.
Participant::Status statusOf(const QString& raw)
{
    return fromRawValue<Participant::Status>(raw).value_or(Participant::Status::unknown);
}

} // namespace

ParticipantLook::ParticipantLook(QObject* parent)
    : QObject(parent)
{ }

QString ParticipantLook::symbol(Participant::Status status)
{
    switch (status) {
    case Participant::Status::accepted:
        return QStringLiteral("checkmark.circle.fill");
    case Participant::Status::declined:
        return QStringLiteral("xmark.circle.fill");
    case Participant::Status::tentative:
        return QStringLiteral("questionmark.circle.fill");
    // The neutral statuses are listed instead of using a default label, which lets a compiler's
    // switch warning point out a newly added status.
    case Participant::Status::unknown:
    case Participant::Status::pending:
    case Participant::Status::delegated:
    case Participant::Status::completed:
    case Participant::Status::inProcess:
        break;
    }
    // Five statuses share this symbol, so it cannot tell pending from delegated; statusWord() can.
    return QStringLiteral("circle");
}

// Groups the statuses exactly as symbol() does; change both together or icon and colour will
// disagree. The result is a role name, not a colour value, so the caller has to look it up.
QString ParticipantLook::colorRole(Participant::Status status)
{
    switch (status) {
    case Participant::Status::accepted:
        return QStringLiteral("success");
    case Participant::Status::declined:
        return QStringLiteral("danger");
    case Participant::Status::tentative:
        return QStringLiteral("warning");
    case Participant::Status::unknown:
    case Participant::Status::pending:
    case Participant::Status::delegated:
    case Participant::Status::completed:
    case Participant::Status::inProcess:
        break;
    }
    return QStringLiteral("textTertiary");
}

// The context and text are repeated as literals in each call because Qt's lupdate tool collects
// only literal strings.
QString ParticipantLook::statusWord(Participant::Status status)
{
    switch (status) {
    case Participant::Status::unknown:
        return QCoreApplication::translate("ParticipantLook", "unknown status");
    case Participant::Status::pending:
        return QCoreApplication::translate("ParticipantLook", "pending");
    case Participant::Status::accepted:
        return QCoreApplication::translate("ParticipantLook", "accepted");
    case Participant::Status::declined:
        return QCoreApplication::translate("ParticipantLook", "declined");
    case Participant::Status::tentative:
        return QCoreApplication::translate("ParticipantLook", "tentative");
    case Participant::Status::delegated:
        return QCoreApplication::translate("ParticipantLook", "delegated");
    case Participant::Status::completed:
        return QCoreApplication::translate("ParticipantLook", "completed");
    case Participant::Status::inProcess:
        return QCoreApplication::translate("ParticipantLook", "in process");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return QCoreApplication::translate("ParticipantLook", "unknown status");
}

QString ParticipantLook::displayName(const Participant& participant)
{
    // The name wins over the email, and only presence is tested: a name that is set but empty is
    // returned as it is.
    if (participant.name)
        return *participant.name;
    if (participant.email)
        return *participant.email;
    return QCoreApplication::translate("ParticipantLook", "Unknown");
}

// Unrecognised text ends up as "circle", the symbol of the unknown status.
QString ParticipantLook::symbolFor(const QString& status)
{
    return symbol(statusOf(status));
}

// Unrecognised text gives "textTertiary", in step with symbolFor().
QString ParticipantLook::colorRoleFor(const QString& status)
{
    return colorRole(statusOf(status));
}

// Unrecognised text reads as "unknown status", in the current translation.
QString ParticipantLook::statusWordFor(const QString& status)
{
    return statusWord(statusOf(status));
}

} // namespace vantle

#include "moc_ParticipantLook.cpp"
