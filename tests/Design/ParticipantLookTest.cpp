/*
 * Pins how an event participant is presented: the symbol, colour role and status word for each
 * status, and the name to display. The status table is checked through the enum functions and, for
 * symbol and colour, also through the variants that take a raw string, which must agree.
 */
#include "FeatureUI/Design/ParticipantLook.h"

#include <gtest/gtest.h>

using namespace vantle;
using PStatus = Participant::Status;

TEST(ParticipantLook, StatusTable)
{
    struct Row {
        PStatus status;
        const char* symbol;
        const char* color;
        // Doubles as the trace label, so a failure in the loop names its row.
        const char* word;
    };
    // Only accepted, declined and tentative have a look of their own; the other five share the
    // neutral circle and differ just in their word.
    const Row rows[] = {
        { PStatus::unknown, "circle", "textTertiary", "unknown status" },
        { PStatus::pending, "circle", "textTertiary", "pending" },
        { PStatus::accepted, "checkmark.circle.fill", "success", "accepted" },
        { PStatus::declined, "xmark.circle.fill", "danger", "declined" },
        { PStatus::tentative, "questionmark.circle.fill", "warning", "tentative" },
        { PStatus::delegated, "circle", "textTertiary", "delegated" },
        { PStatus::completed, "circle", "textTertiary", "completed" },
        { PStatus::inProcess, "circle", "textTertiary", "in process" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(ParticipantLook::symbol(row.status), QLatin1String(row.symbol));
        EXPECT_EQ(ParticipantLook::colorRole(row.status), QLatin1String(row.color));
        EXPECT_EQ(ParticipantLook::statusWord(row.status), QLatin1String(row.word));
        // QML reaches the same table by raw value.
        EXPECT_EQ(ParticipantLook::symbolFor(rawValue(row.status)), QLatin1String(row.symbol));
        EXPECT_EQ(ParticipantLook::colorRoleFor(rawValue(row.status)), QLatin1String(row.color));
    }
    // A raw value that matches no status, or a null string, is treated as unknown and does not
    // fail.
    EXPECT_EQ(ParticipantLook::symbolFor(QStringLiteral("bogus")), QStringLiteral("circle"));
    EXPECT_EQ(ParticipantLook::statusWordFor(QString()), QStringLiteral("unknown status"));
}

TEST(ParticipantLook, DisplayNameFallsBackToEmailThenUnknown)
{
    // Takes optionals because an absent name and an empty one lead to different results:
    // std::nullopt falls through to the email, an empty string does not.
    const auto person = [](std::optional<QString> name, std::optional<QString> email) {
        Participant p;
        p.name = std::move(name);
        p.email = std::move(email);
        return p;
    };
    EXPECT_EQ(ParticipantLook::displayName(person(QStringLiteral("Ada"), QStringLiteral("ada@example.com"))), QStringLiteral("Ada"));
    EXPECT_EQ(ParticipantLook::displayName(person(std::nullopt, QStringLiteral("ada@example.com"))), QStringLiteral("ada@example.com"));
    EXPECT_EQ(ParticipantLook::displayName(person(std::nullopt, std::nullopt)), QStringLiteral("Unknown"));
    // An empty name is still a name: invitations decide what they carry.
    EXPECT_EQ(ParticipantLook::displayName(person(QString(), QStringLiteral("ada@example.com"))), QString());
}
