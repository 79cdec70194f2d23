/*
 * Checks what a permission card offers for a kind of data, an authorization state and two flags,
 * the first allowing a recheck and the second a restart. An undecided state gives a button that
 * grants access; the other states give one that opens the settings.
 */
#include "FeatureUI/Permissions/AccessCardContent.h"

#include <gtest/gtest.h>

using namespace vantle;
using Kind = AccessCardContent::Kind;

TEST(AccessCardContent, StepsAndButtonsFollowTheState)
{
    // Both flags are set, yet only the recheck is offered in this state.
    const AccessCardContent asking = AccessCardContent::of(Kind::calendar, ProviderAuthorization::notDetermined, true, true);
    EXPECT_EQ(asking.primaryTitle, QStringLiteral("Grant Access"));
    EXPECT_TRUE(asking.primaryGrants);
    EXPECT_TRUE(asking.showsRecheck);
    EXPECT_FALSE(asking.showsRestart);
    EXPECT_EQ(asking.steps.first(), QStringLiteral("Click “Grant Access” below"));

    // Even full access gets the settings card here: only notDetermined leads to granting. With the
    // first flag off, the restart remains.
    for (const ProviderAuthorization state : { ProviderAuthorization::denied, ProviderAuthorization::restricted,
             ProviderAuthorization::writeOnly, ProviderAuthorization::fullAccess }) {
        const AccessCardContent denied = AccessCardContent::of(Kind::contacts, state, false, true);
        EXPECT_EQ(denied.primaryTitle, QStringLiteral("Open Settings"));
        EXPECT_FALSE(denied.primaryGrants);
        EXPECT_TRUE(denied.showsRestart);
        EXPECT_FALSE(denied.showsRecheck);
        // The last step names the restart, so it has to agree with showsRestart above.
        EXPECT_EQ(denied.steps,
            (QStringList { "Open Vantle Settings → Permissions", "Allow access for Vantle", "Come back and click “Restart Vantle”" }));
    }
    const AccessCardContent bare = AccessCardContent::of(Kind::reminders, ProviderAuthorization::denied, false, false);
    EXPECT_FALSE(bare.showsRecheck || bare.showsRestart);

    // The notes steps begin in the settings in both states, while the button still grants first.
    const AccessCardContent notes = AccessCardContent::of(Kind::notes, ProviderAuthorization::notDetermined, true, true);
    EXPECT_EQ(notes.steps.first(), QStringLiteral("Open Vantle Settings → Permissions"));
    EXPECT_EQ(AccessCardContent::of(Kind::notes, ProviderAuthorization::denied, true, true).steps.first(), notes.steps.first());
    EXPECT_EQ(notes.primaryTitle, QStringLiteral("Grant Access"));
    EXPECT_EQ(notes.tileSymbol, QStringLiteral("book.closed"));

    EXPECT_EQ(AccessCardContent::of(Kind::contacts, ProviderAuthorization::denied, false, false).appName, QStringLiteral("Contacts"));
    EXPECT_EQ(AccessCardContent::captions().size(), 4);
    // The same content asked for by name: kind and state go in as strings, and the fields come
    // back in a map under their own names.
    EXPECT_EQ(
        AccessCardTexts::content(QStringLiteral("notes"), QStringLiteral("denied"), true, false).value("showsRecheck").toBool(), true);
}
