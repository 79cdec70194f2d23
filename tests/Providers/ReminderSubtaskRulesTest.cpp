/*
 * Runs the subtask validation over a table of nestings and compares the message thrown with the
 * one expected. Several rows break more than one rule at once, so the table pins the order of the
 * rules as well as the rules themselves.
 */
#include "Providers/ReminderSubtaskRules.h"

#include "CoreModels/ProviderError.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

ReminderID idOf(const char* identifier, std::optional<QString> external = std::nullopt)
{
    return ReminderID { QString::fromLatin1(identifier), std::move(external) };
}

Reminder reminder(const char* identifier, std::optional<ReminderID> parentID = std::nullopt)
{
    Reminder value;
    value.id = idOf(identifier);
    value.title = QStringLiteral("Task");
    value.listID = QStringLiteral("list");
    value.parentID = std::move(parentID);
    return value;
}

// The message thrown, or an empty text when the nesting is allowed.
QString outcome(
    const std::optional<Reminder>& parent, const ReminderID& parentID, const std::optional<ReminderID>& childID, bool childHasSubtasks)
{
    try {
        // Only a provider error is turned into text; any other exception leaves this helper and
        // fails the test.
        ReminderSubtaskRules::validate(parent, parentID, childID, childHasSubtasks);
    } catch (const ProviderError& error) {
        EXPECT_EQ(error.kind(), ProviderError::Kind::invalidDraft);
        return error.errorDescription();
    }
    return {};
}

} // namespace

TEST(ReminderSubtaskRules, RulesApplyInOrder)
{
    const Reminder topLevel = reminder("P");
    // The parent link alone makes this a subtask.
    const Reminder subtask = reminder("S", idOf("P"));
    struct Case {
        const char* name;
        std::optional<Reminder> parent;
        ReminderID parentID;
        // None stands for a reminder that is still to be created and so has no identifier.
        std::optional<ReminderID> childID;
        bool childHasSubtasks;
        const char* expected;
    };
    // The first row has no parent and a child with subtasks, yet C under C must report the
    // own-parent message. The second compares P with P while the external parts are x and y, so a
    // match must rest on the identifier alone.
    const Case cases[] = {
        { "own parent, even with no parent found", std::nullopt, idOf("C"), idOf("C"), true, "A reminder can't be its own subtask" },
        { "own parent by identifier alone", topLevel, idOf("P", QStringLiteral("x")), idOf("P", QStringLiteral("y")), false,
            "A reminder can't be its own subtask" },
        { "missing parent before the child is looked at", std::nullopt, idOf("P"), idOf("C"), true,
            "The parent reminder no longer exists" },
        { "subtask parent before a child with subtasks", subtask, idOf("S"), idOf("C"), true, "Subtasks can't have subtasks" },
        { "child with subtasks", topLevel, idOf("P"), idOf("C"), true, "A reminder with subtasks can't become a subtask" },
        { "new reminder under a top-level parent", topLevel, idOf("P"), std::nullopt, false, "" },
        { "existing reminder under a top-level parent", topLevel, idOf("P"), idOf("C"), false, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcome(c.parent, c.parentID, c.childID, c.childHasSubtasks), QString::fromLatin1(c.expected)) << c.name;
}
