/*
 * Checks what preferences read as when they are absent, of the wrong type or out of range, and how
 * event and reminder drafts are filled in from them. Each fixture test gets its own UserDefaults
 * on a file in a new temporary folder, so it starts with nothing stored. Tests write raw values
 * under a PreferenceKey name and read them back through readDefault, SidebarVisibility::stored or
 * DraftDefaults. DraftDefaults fills only what a draft has left open, so a value already in the
 * draft wins over the preference.
 */
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/HomeRange.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/SidebarVisibility.h"
#include "Platform/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

class PreferencesTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };

    // A one-hour event without a calendar or alarms, so either of these in a result must have come
    // from the preferences.
    EventDraft timedDraft() const
    {
        EventDraft draft;
        draft.title = QStringLiteral("Review");
        draft.start = QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC);
        draft.end = draft.start.addSecs(3600);
        return draft;
    }
};

} // namespace

TEST_F(PreferencesTest, EmptyDomainReadsEveryAbsentValue)
{
    EXPECT_EQ(readDefault(defaults, PreferenceKey::calendarWeekStart), 0);
    EXPECT_EQ(readDefault(defaults, PreferenceKey::calendarWeekDayCount), 7);
    EXPECT_EQ(readDefault(defaults, PreferenceKey::calendarWorkdayEndHour), 18);
    // -1 stands for no alert, which keeps it apart from 0, an alert at the start of the event.
    EXPECT_EQ(readDefault(defaults, PreferenceKey::calendarDefaultAlertMinutes), -1);
    EXPECT_TRUE(readDefault(defaults, PreferenceKey::calendarUsesCalendarColors));
    EXPECT_EQ(readDefault(defaults, PreferenceKey::remindersCalendarRange), QStringLiteral("month"));
    EXPECT_TRUE(readDefault(defaults, PreferenceKey::remindersCollapsedParentIDs).isEmpty());
    // This key holds an optional, so absence reads as empty instead of as some default list.
    EXPECT_FALSE(readDefault(defaults, PreferenceKey::remindersLastNewList));
    EXPECT_EQ(readDefault(defaults, PreferenceKey::homeRange), QStringLiteral("day"));
    EXPECT_EQ(readDefault(defaults, PreferenceKey::notchNotesList), QStringLiteral("recent"));
    EXPECT_TRUE(readDefault(defaults, PreferenceKey::notesSyncInBackground));
    // The stored name is pinned because values are looked up by it: after a rename, existing
    // preferences would read as absent.
    EXPECT_EQ(PreferenceKey::notesSyncInBackground.name, QStringLiteral("notes.syncInBackground"));
    EXPECT_EQ(readDefault(defaults, PreferenceKey::focusTimerMinutes), 25);
    EXPECT_EQ(readDefault(defaults, PreferenceKey::focusCelebrationStyle), QStringLiteral("liquidDrop"));
    EXPECT_FALSE(readDefault(defaults, PreferenceKey::focusTimerPersistedEndsAt));
    EXPECT_FALSE(readDefault(defaults, PreferenceKey::sharesUsageStatistics));
    EXPECT_TRUE(readDefault(defaults, PreferenceKey::sendsCrashReports));
    EXPECT_EQ(readDefault(defaults, PreferenceKey::clipboardLayout), QStringLiteral("gallery"));
    EXPECT_TRUE(readDefault(defaults, PreferenceKey::sidebarShowsSmartViews));
    EXPECT_TRUE(readDefault(defaults, PreferenceKey::sidebarSmartViewsExpanded));
    EXPECT_EQ(PreferenceKey::sidebarSmartViewsExpanded.name, QStringLiteral("sidebar.smartViewsExpanded"));
    EXPECT_EQ(SidebarVisibility::stored(defaults), SidebarVisibility());
}

TEST_F(PreferencesTest, StoredValuesOfTheWrongTypeReadAsAbsent)
{
    // Text is not converted: "no" doesn't become false and "50" doesn't become 50, so both keys
    // read as their defaults, true and 25.
    defaults.setString(PreferenceKey::sidebarShowsSmartViews.name, QStringLiteral("no"));
    defaults.setString(PreferenceKey::focusTimerMinutes.name, QStringLiteral("50"));
    // The type is right here, but "year" isn't an accepted range, so it falls back to "day" as
    // well.
    defaults.setString(PreferenceKey::homeRange.name, QStringLiteral("year"));
    EXPECT_TRUE(readDefault(defaults, PreferenceKey::sidebarShowsSmartViews));
    EXPECT_EQ(readDefault(defaults, PreferenceKey::focusTimerMinutes), 25);
    EXPECT_EQ(readDefault(defaults, PreferenceKey::homeRange), QStringLiteral("day"));

    writeDefault(defaults, PreferenceKey::sidebarShowsSmartViews, false);
    writeDefault(defaults, PreferenceKey::sidebarHiddenSections, QStringLiteral("notes"));
    EXPECT_EQ(SidebarVisibility::stored(defaults), SidebarVisibility(QStringLiteral("notes"), false));
    writeDefault(defaults, PreferenceKey::remindersLastNewList, std::optional<QString>(QStringLiteral("list-2")));
    EXPECT_EQ(readDefault(defaults, PreferenceKey::remindersLastNewList), QStringLiteral("list-2"));
    // Writing an empty optional removes the key instead of storing an empty value, so the next
    // read finds it absent.
    writeDefault(defaults, PreferenceKey::remindersLastNewList, std::optional<QString>());
    EXPECT_FALSE(defaults.contains(PreferenceKey::remindersLastNewList.name));
}

TEST(HomeRangeTest, RawValuesAndTitles)
{
    EXPECT_EQ(HomeRangeInfo::fromRawValue(u"week"), HomeRange::week);
    // Raw values match case exactly, and a mismatch gives an empty result instead of a default
    // range.
    EXPECT_FALSE(HomeRangeInfo::fromRawValue(u"Week"));
    EXPECT_EQ(HomeRangeInfo::title(HomeRange::month), QStringLiteral("This Month"));
    EXPECT_EQ(HomeRangeInfo::component(HomeRange::week), HomeRangeInfo::Component::weekOfYear);
    EXPECT_EQ(allCases<HomeRange>().size(), 3u);
}

TEST_F(PreferencesTest, EventDurationFromStoredMinutes)
{
    // With nothing stored, an event lasts 60 minutes.
    EXPECT_EQ(DraftDefaults::eventDuration(defaults), 3600);
    struct Row {
        nlohmann::json stored;
        double seconds;
    };
    // Whole numbers outside the range are pulled to its nearest end: 3, 0 and -20 minutes all
    // become 5 minutes, or 300 seconds. Values that can't be read as a whole number are not
    // clamped but give the 3600 second default. At the top, 366 days of 1440 minutes make 527040
    // minutes.
    const Row rows[] = {
        { 3, 300 },
        { 5, 300 },
        { 6, 360 },
        { 90, 5400 },
        { 0, 300 },
        { -20, 300 },
        { 45.0, 2700 }, // a whole number stored as a double counts
        { 45.5, 3600 }, // a fraction does not
        { "45", 3600 }, // nor text
        { 1e30, 3600 }, // nor a number beyond 64 bits
        // Clamped to 366 days, so minutes x 60 can never overflow.
        { std::numeric_limits<qint64>::max(), 527040.0 * 60 },
        { 600000, 527040.0 * 60 },
    };
    for (const Row& row : rows) {
        // Each row overwrites the same key, so no row depends on the one before it.
        defaults.setValue(PreferenceKey::calendarDefaultEventMinutes.name, row.stored);
        EXPECT_EQ(DraftDefaults::eventDuration(defaults), row.seconds) << row.stored.dump();
    }
}

TEST_F(PreferencesTest, EventDraftDefaults)
{
    const EventDraft untouched = DraftDefaults::applying(timedDraft(), defaults);
    EXPECT_FALSE(untouched.calendarID);
    EXPECT_TRUE(untouched.alarms.isEmpty());

    struct Row {
        nlohmann::json stored;
        std::optional<double> offset;
    };
    // Minutes before the start turn into a negative offset in seconds, so 15 gives -900. A
    // fraction or text adds no alarm at all, unlike the duration, which falls back to a default.
    // The largest value is held to 366 days here too.
    const Row rows[] = {
        { 0, 0.0 },
        { 15, -900.0 },
        { -1, std::nullopt },
        { 15.5, std::nullopt },
        { "15", std::nullopt },
        { std::numeric_limits<qint64>::max(), -527040.0 * 60 },
    };
    for (const Row& row : rows) {
        defaults.setValue(PreferenceKey::calendarDefaultAlertMinutes.name, row.stored);
        const EventDraft draft = DraftDefaults::applying(timedDraft(), defaults);
        // An empty offset means no alarm is expected, so it is dereferenced only in the branch
        // where it holds a value.
        if (row.offset)
            EXPECT_EQ(draft.alarms, QList<Alarm> { Alarm::relative(*row.offset) }) << row.stored.dump();
        else
            EXPECT_TRUE(draft.alarms.isEmpty()) << row.stored.dump();
    }

    // Ten minutes stays stored for the next two checks, so an absent alarm there is due to the
    // draft and not to the preference.
    defaults.setInteger(PreferenceKey::calendarDefaultAlertMinutes.name, 10);
    EventDraft allDay = timedDraft();
    allDay.isAllDay = true;
    EXPECT_TRUE(DraftDefaults::applying(allDay, defaults).alarms.isEmpty());
    EventDraft alarmed = timedDraft();
    // A draft with its own alarm keeps just that one; the default is not added beside it.
    alarmed.alarms = { Alarm::relative(-60) };
    EXPECT_EQ(DraftDefaults::applying(alarmed, defaults).alarms, alarmed.alarms);

    defaults.setString(PreferenceKey::calendarDefaultCalendarID.name, QStringLiteral("cal-9"));
    EXPECT_EQ(DraftDefaults::applying(timedDraft(), defaults).calendarID, QStringLiteral("cal-9"));
    EventDraft emptyChoice = timedDraft();
    // An optional holding an empty string counts as a choice already made, so the stored "cal-9"
    // must not replace it. Only an optional without a value is filled in.
    emptyChoice.calendarID = QString();
    EXPECT_EQ(DraftDefaults::applying(emptyChoice, defaults).calendarID, QString());
    // An empty string on the preference side means no default, so the draft's calendar stays unset
    // instead of being set to an empty id.
    defaults.setString(PreferenceKey::calendarDefaultCalendarID.name, QString());
    EXPECT_FALSE(DraftDefaults::applying(timedDraft(), defaults).calendarID);
}

TEST_F(PreferencesTest, ReminderDraftDefaults)
{
    ReminderDraft draft;
    draft.title = QStringLiteral("Call");
    // The filled-in draft is the return value and the argument stays as it was, which is why the
    // same draft can be used again below.
    EXPECT_FALSE(DraftDefaults::applying(draft, defaults).listID);
    defaults.setString(PreferenceKey::remindersDefaultListID.name, QStringLiteral("list-2"));
    EXPECT_EQ(DraftDefaults::applying(draft, defaults).listID, QStringLiteral("list-2"));
    // The rule for calendars holds for lists as well: an empty string that is present is kept,
    // even with "list-2" stored.
    draft.listID = QString();
    EXPECT_EQ(DraftDefaults::applying(draft, defaults).listID, QString());
    EXPECT_TRUE(DraftDefaults::applying(draft, defaults).alarms.isEmpty());
}
