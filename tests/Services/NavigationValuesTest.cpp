/*
 * Checks the small value types behind navigation: how sections, selections, sheet requests,
 * sidebar visibility, link schemes and usage events are parsed, compared and written out. The
 * tests share two helpers and no state, so they can run in any order. Unusable stored text yields
 * a fallback or an empty result, whereas decodeJson reports bad input by throwing DecodingError.
 * Several tests run tables of rows and add the row's text to the failure message.
 */
#include "CoreModels/DecodingError.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/LinkSafety.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "FeatureUI/Services/SidebarSection.h"
#include "FeatureUI/Services/SidebarVisibility.h"
#include "FeatureUI/Services/UsageEvent.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

QDateTime at(int y, int mo, int d, int h)
{
    return QDateTime(QDate(y, mo, d), QTime(h, 0), Qt::UTC);
}

// Throws when the text is not valid JSON, so a mistyped literal ends the test instead of passing
// on an empty value.
nlohmann::json parsed(const char* text)
{
    return nlohmann::json::parse(text);
}

} // namespace

TEST(SidebarSectionTest, RawValuesTextsAndGroups)
{
    EXPECT_EQ(sidebarsection::restoring(u"calendar"), SidebarSection::calendar);
    // Raw values match case exactly; a name that isn't recognised restores as home instead of
    // failing.
    EXPECT_EQ(sidebarsection::restoring(u"Calendar"), SidebarSection::home);
    EXPECT_EQ(sidebarsection::restoring(u""), SidebarSection::home);
    EXPECT_EQ(rawValue(SidebarSection::recentlyEdited), QStringLiteral("recentlyEdited"));
    EXPECT_EQ(sidebarsection::title(SidebarSection::linkedItems), QStringLiteral("Linked Items"));
    EXPECT_EQ(sidebarsection::symbol(SidebarSection::clipboard), QStringLiteral("list.clipboard"));
    EXPECT_EQ(sidebarsection::tagline(SidebarSection::home), QStringLiteral("A more mindful\ntomorrow."));
    EXPECT_TRUE(sidebarsection::tagline(SidebarSection::settings).isEmpty());
    const QList<SidebarSection> primary = sidebarsection::primary();
    // ASSERT and not EXPECT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(primary.size(), 6);
    EXPECT_EQ(primary[4], SidebarSection::clipboard);
    EXPECT_EQ(primary[5], SidebarSection::contacts);
    EXPECT_EQ(sidebarsection::smartViews(),
        (QList<SidebarSection> { SidebarSection::linkedItems, SidebarSection::recentlyEdited, SidebarSection::trash }));
}

TEST(ItemSelectionTest, JsonForm)
{
    // The outer key names the kind of item and "_0" holds its identifier fields. Keys absent from
    // the payload decode to empty optionals, and encoding leaves them out again, so the text comes
    // back unchanged.
    const ItemSelection event = decodeJson<ItemSelection>(parsed(R"({"event":{"_0":{"calendarItemIdentifier":"E1"}}})"));
    ASSERT_TRUE(event.asEvent());
    EXPECT_EQ(event.asEvent()->calendarItemIdentifier, QStringLiteral("E1"));
    EXPECT_FALSE(event.asEvent()->occurrenceStart);
    EXPECT_FALSE(event.asEvent()->externalIdentifier);
    EXPECT_EQ(encodeJson(event), parsed(R"({"event":{"_0":{"calendarItemIdentifier":"E1"}}})"));

    const ItemSelection reminder = ItemSelection::reminder({ QStringLiteral("R1"), std::nullopt });
    EXPECT_EQ(encodeJson(reminder), parsed(R"({"reminder":{"_0":{"calendarItemIdentifier":"R1"}}})"));

    // Occurrence starts are seconds since 2001.
    const ItemSelection occurrence = ItemSelection::event({ QStringLiteral("E2"), at(2001, 1, 1, 1), QStringLiteral("X") });
    // The start is 01:00 on 1 January 2001 in UTC, one hour past the reference point, so 3600
    // seconds.
    EXPECT_EQ(encodeJson(occurrence)["event"]["_0"]["occurrenceStart"], 3600.0);
    EXPECT_EQ(decodeJson<ItemSelection>(encodeJson(occurrence)), occurrence);

    // Unknown keys are ignored beside the kind and beside "_0", so the rule of exactly one key
    // counts only the known kinds: "other" and "more" don't make this input ambiguous.
    const ItemSelection note = decodeJson<ItemSelection>(parsed(R"({"other":1,"note":{"_0":{"appleScriptID":"N1"},"x":2},"more":[]})"));
    ASSERT_TRUE(note.asNote());
    EXPECT_EQ(note.asNote()->appleScriptID, QStringLiteral("N1"));

    // No known kind and two known kinds are the same error, with the same message; decoding
    // doesn't pick the first of two.
    for (const char* bad : { R"({})", R"({"event":{"_0":{"calendarItemIdentifier":"E"}},"note":{"_0":{"appleScriptID":"N"}}})" }) {
        try {
            (void)decodeJson<ItemSelection>(parsed(bad));
            // Reached only when decoding didn't throw. It records the failure and lets the loop go
            // on to the next input.
            ADD_FAILURE() << bad;
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch) << bad;
            EXPECT_EQ(error.debugDescription(), QStringLiteral("Invalid number of keys found, expected one.")) << bad;
        }
    }
    // The kind is present once, so the count is right, but its "_0" payload is missing, which must
    // throw as well.
    EXPECT_THROW((void)decodeJson<ItemSelection>(parsed(R"({"note":{}})")), DecodingError);
}

TEST(ItemSelectionTest, StoredTextAndEquality)
{
    EXPECT_TRUE(storedText(std::nullopt).isEmpty());
    EXPECT_FALSE(selectionFromStoredText(QString()));
    // Text that isn't JSON, or is JSON of the wrong shape, gives no selection. Unlike decodeJson,
    // this path doesn't throw.
    EXPECT_FALSE(selectionFromStoredText(QStringLiteral("{not json")));
    EXPECT_FALSE(selectionFromStoredText(QStringLiteral("[1,2]")));
    const ItemSelection note = ItemSelection::note({ QStringLiteral("N1"), 7, QStringLiteral("U") });
    EXPECT_EQ(selectionFromStoredText(storedText(note)), note);

    const ItemSelection a = ItemSelection::reminder({ QStringLiteral("R1"), QStringLiteral("A") });
    const ItemSelection b = ItemSelection::reminder({ QStringLiteral("R1"), QStringLiteral("B") });
    // Equality of reminders leaves out the external identifier, and the hash has to leave it out
    // too: equal values with different hashes would both fit into one QSet.
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // For events the occurrence start counts, so the same identifier on 1 and 2 January means two
    // separate selections.
    EXPECT_NE(ItemSelection::event({ QStringLiteral("E"), at(2026, 1, 1, 9), {} }),
        ItemSelection::event({ QStringLiteral("E"), at(2026, 1, 2, 9), {} }));
    // The case counts: the same identifier as a reminder is another item.
    EXPECT_NE(ItemSelection::reminder({ QStringLiteral("X"), {} }), ItemSelection::event({ QStringLiteral("X"), {}, {} }));
}

TEST(SheetRequestTest, IdentityAndDetails)
{
    EventDraft draft;
    draft.title = QStringLiteral("Standup");
    EXPECT_EQ(SheetRequest::newEvent(), SheetRequest::newEvent());
    EXPECT_EQ(qHash(SheetRequest::newEvent()), qHash(SheetRequest::newEvent()));
    // The draft is part of the identity, so a request carrying the "Standup" draft is a different
    // sheet from an empty one.
    EXPECT_NE(SheetRequest::newEvent(), SheetRequest::newEvent(draft));
    EXPECT_NE(SheetRequest::newEvent(), SheetRequest::newReminder());
    const EventID id { QStringLiteral("E1"), std::nullopt, std::nullopt };
    // Gives an id only for a details request; an edit request holding the very same event yields
    // nothing.
    EXPECT_FALSE(SheetRequest::editEvent(id).eventDetailsID());
    EXPECT_EQ(SheetRequest::eventDetails(id).eventDetailsID(), id);
    EXPECT_NE(SheetRequest::editEvent(id), SheetRequest::eventDetails(id));
}

TEST(SidebarVisibilityTest, ParsingFormattingAndRules)
{
    struct Row {
        const char* text;
        QSet<SidebarSection> hidden;
        const char* formatted;
    };
    // Home and settings can't be hidden, so they are dropped, as are duplicates, empty entries and
    // unknown names. Entries are neither trimmed nor case-folded: in "Notes, calendar,calendar,
    // notes,bogus" only the second "calendar" matches, since the first has a leading space.
    // Formatting sorts by name, so the order of the input is lost.
    const Row rows[] = {
        { "", {}, "" },
        { "home,settings", {}, "" },
        { "notes,notes", { SidebarSection::notes }, "notes" },
        { ",,notes,", { SidebarSection::notes }, "notes" },
        { "Notes, calendar,calendar, notes,bogus", { SidebarSection::calendar }, "calendar" },
        { "reminders,calendar,clipboard", { SidebarSection::reminders, SidebarSection::calendar, SidebarSection::clipboard },
            "calendar,clipboard,reminders" },
    };
    for (const Row& row : rows) {
        const SidebarVisibility visibility(QString::fromLatin1(row.text), true);
        EXPECT_EQ(visibility.hidden, row.hidden) << row.text;
        EXPECT_EQ(visibility.hiddenRawValue(), QString::fromLatin1(row.formatted)) << row.text;
    }

    const SidebarVisibility all(QString(), true);
    EXPECT_EQ(all.primary(), sidebarsection::primary());
    EXPECT_EQ(all.smartViews(), sidebarsection::smartViews());

    SidebarVisibility some(QStringLiteral("trash,linkedItems"), true);
    EXPECT_EQ(some.smartViews(), QList<SidebarSection> { SidebarSection::recentlyEdited });
    // The switch hides the smart views as a group without touching the hidden set. isEnabled looks
    // at that set alone, so recentlyEdited stays enabled, while shows also needs the switch.
    // Calendar is not a smart view and is unaffected.
    some.showsSmartViews = false;
    EXPECT_TRUE(some.smartViews().isEmpty());
    EXPECT_TRUE(some.isEnabled(SidebarSection::recentlyEdited));
    EXPECT_FALSE(some.isEnabled(SidebarSection::trash));
    EXPECT_FALSE(some.shows(SidebarSection::recentlyEdited));
    EXPECT_TRUE(some.shows(SidebarSection::calendar));

    SidebarVisibility fixed;
    // Disabling home or settings is silently ignored, so the hidden set stays empty.
    fixed.setEnabled(SidebarSection::home, false);
    fixed.setEnabled(SidebarSection::settings, false);
    EXPECT_TRUE(fixed.hidden.isEmpty());
    fixed.setEnabled(SidebarSection::notes, false);
    // Disabling twice leaves a single entry, so the formatted text doesn't repeat the name.
    fixed.setEnabled(SidebarSection::notes, false);
    EXPECT_EQ(fixed.hiddenRawValue(), QStringLiteral("notes"));
    // The smart view switch takes part in equality, not just the hidden set.
    EXPECT_NE(SidebarVisibility(QStringLiteral("notes"), true), SidebarVisibility(QStringLiteral("notes"), false));
    EXPECT_EQ(SidebarVisibility::configurablePrimary().size(), 5);
    EXPECT_EQ(SidebarVisibility::configurablePrimary().first(), SidebarSection::calendar);
}

TEST(LinkSafetyTest, SchemesPerContext)
{
    struct Row {
        const char* url;
        bool content;
        bool join;
    };
    // Schemes match whatever their case, but only as a whole: "facetime-audiox" is refused
    // although it begins with an allowed one. An address without a scheme is refused in both
    // contexts. The contexts differ, too: http and mailto are accepted for content but not for
    // joining, and the FaceTime schemes the other way round.
    const Row rows[] = {
        { "example.com/path", false, false },
        { "HTTPS://example.com", true, true },
        { "http://example.com", true, false },
        { "MailTo:someone@example.com", true, false },
        { "FaceTime://user", false, true },
        { "facetime-audio://user", false, true },
        { "facetime-audiox://user", false, false },
        { "file:///etc/passwd", false, false },
        { "javascript:alert(1)", false, false },
    };
    for (const Row& row : rows) {
        const QUrl url(QString::fromLatin1(row.url));
        EXPECT_EQ(LinkSafety::isAllowed(url, LinkSafety::Context::content), row.content) << row.url;
        EXPECT_EQ(LinkSafety::isAllowed(url, LinkSafety::Context::join), row.join) << row.url;
    }
}

TEST(UsageEventTest, NamesAndParameters)
{
    // The boolean is reported as text, with false becoming "failure" and true "success".
    EXPECT_EQ(UsageEvent::actionPerformed(QStringLiteral("createReminder"), false).parameters(),
        (QMap<QString, QString> {
            { QStringLiteral("action"), QStringLiteral("createReminder") }, { QStringLiteral("result"), QStringLiteral("failure") } }));
    EXPECT_EQ(
        UsageEvent::actionPerformed(QStringLiteral("x"), true).parameters().value(QStringLiteral("result")), QStringLiteral("success"));
    EXPECT_EQ(UsageEvent::actionPerformed(QStringLiteral("x"), true).name(), QStringLiteral("action_performed"));
    for (const UsageEvent& event : { UsageEvent::actionUndone(), UsageEvent::notchExpanded(), UsageEvent::focusModeOpened() })
        EXPECT_TRUE(event.parameters().isEmpty());
    EXPECT_EQ(UsageEvent::actionUndone().name(), QStringLiteral("action_undone"));
    EXPECT_EQ(UsageEvent::notchExpanded().name(), QStringLiteral("notch_expanded"));
    EXPECT_EQ(UsageEvent::focusModeOpened().name(), QStringLiteral("focus_mode_opened"));
    // Walks every section, so one added to the enumeration later is covered here without a new
    // row.
    for (SidebarSection section : allCases<SidebarSection>()) {
        EXPECT_EQ(UsageEvent::pageViewed(section).parameters().value(QStringLiteral("page")), rawValue(section));
        EXPECT_EQ(UsageEvent::pageViewed(section).name(), QStringLiteral("page_viewed"));
    }
    // Both events have the same name and action; the result alone makes them unequal.
    EXPECT_NE(UsageEvent::actionPerformed(QStringLiteral("x"), true), UsageEvent::actionPerformed(QStringLiteral("x"), false));
}
