// The per-feature settings pages' models over user defaults in a temporary
// folder and scripted providers: what each control reads and writes, the
// resets' order, and the access refreshes.
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Settings/CalendarSettingsModel.h"
#include "FeatureUI/Settings/FocusSettingsModel.h"
#include "FeatureUI/Settings/HomeSettingsModel.h"
#include "FeatureUI/Settings/RemindersSettingsModel.h"
#include "FeatureUI/Settings/SidebarSettingsModel.h"
#include "Platform/UserDefaults.h"
#include "SettingsTestSupport.h"
#include "support/TestSupport.h"
#include "support/TimerWait.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// The connection captures this object, so it must stay where it was built; the tests keep it as a
// local variable. Values a test seeds are recorded too, so the log is cleared before the step that
// is to be examined.
struct Defaults {
    QTemporaryDir folder;
    // Declared after the folder, which supplies its path and must outlive it.
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    // Every key written, in order.
    QStringList writes;
    Defaults()
    {
        QObject::connect(&defaults, &UserDefaults::changed, [this](const QString& key) { writes << key; });
    }
};

// The time zone and the first weekday are fixed, so that results vary with the given locale alone
// and not with the machine.
CalendarHelper calendarIn(const char* locale)
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QString::fromLatin1(locale)), Weekday::monday);
}

CalendarSummary summary(const QString& id, const QString& title, bool writable)
{
    CalendarSummary made;
    made.id = id;
    made.title = title;
    made.allowsContentModifications = writable;
    return made;
}

// A provider that answers at once with what the test sets.
struct ScriptedProvider {
    // The access as the provider sees it. A page learns of a change only through a refresh.
    ProviderAuthorization authorization = ProviderAuthorization::notDetermined;
    QList<CalendarSummary> summaries;
    // What the user answers. With false, a request ends normally but leaves the authorization as
    // it was; requestFails stands for a request that throws.
    bool grants = true;
    bool requestFails = false;
    std::optional<QString> defaultID;
    int requests = 0;
    int summaryReads = 0;

    // The functions capture this provider, so it must outlive each page built from the source.
    // They read the fields when called, so a test may change them between two refreshes.
    ProviderListSource source()
    {
        return {
            [this]() -> QCoro::Task<ProviderAuthorization> { co_return authorization; },
            [this]() -> QCoro::Task<QList<CalendarSummary>> {
                ++summaryReads;
                QList<CalendarSummary> copy = summaries; // a member named in co_return would be moved from
                co_return copy;
            },
            [this]() -> QCoro::Task<bool> {
                ++requests;
                // Thrown before the authorization is touched but after the request is counted, so
                // a failed request is still visible in requests.
                if (requestFails)
                    throw std::runtime_error("the consent store is unreadable");
                if (grants)
                    authorization = ProviderAuthorization::fullAccess;
                co_return grants;
            },
            [this]() -> QCoro::Task<std::optional<QString>> {
                std::optional<QString> copy = defaultID;
                co_return copy;
            },
        };
    }
};

} // namespace

TEST(CalendarSettings, WorkingHoursNeverCross)
{
    // The hours stored beforehand, which setter is used, the hour passed to it, and the pair
    // expected afterwards.
    struct Case {
        const char* name;
        int start;
        int end;
        bool setsStart;
        int chosen;
        int storedStart;
        int storedEnd;
    };
    // The hour that is set gives way, while the other stays: a start is held to the end minus one,
    // and an end to the start plus one. So start 17 against end 9 becomes 8, and end 5 against
    // start 23 becomes 24. The first case starts from an equal pair, which the page itself would
    // not store.
    const Case cases[] = {
        { "start 17 with the end at 9 stores 8", 9, 9, true, 17, 8, 9 },
        { "end 8 with the start at 9 stores 10", 9, 18, false, 8, 9, 10 },
        { "with the start at 0 any end is kept", 0, 18, false, 1, 0, 1 },
        { "with the end at 1 every start stores 0", 9, 1, true, 23, 0, 1 },
        { "with the start at 23 an end below 24 stores 24", 23, 18, false, 5, 23, 24 },
        { "an allowed start is stored as chosen", 9, 18, true, 7, 7, 18 },
    };
    for (const Case& c : cases) {
        Defaults store;
        // Seeded straight into the defaults, as the page's setters would limit the values against
        // each other.
        store.defaults.setInteger(QStringLiteral("calendar.workdayStartHour"), c.start);
        store.defaults.setInteger(QStringLiteral("calendar.workdayEndHour"), c.end);
        CalendarSettingsModel page(store.defaults, {}, calendarIn("en_US"));
        if (c.setsStart)
            page.setWorkdayStartHour(c.chosen);
        else
            page.setWorkdayEndHour(c.chosen);
        EXPECT_EQ(page.workdayStartHour(), c.storedStart) << c.name;
        EXPECT_EQ(page.workdayEndHour(), c.storedEnd) << c.name;
    }
}

TEST(CalendarSettings, ResetsWriteTheirOwnKeysInOrder)
{
    Defaults store;
    CalendarSettingsModel page(store.defaults, {}, calendarIn("en_US"));
    // With nothing stored, each getter returns its built-in default.
    EXPECT_EQ(page.weekStart(), 0);
    EXPECT_EQ(page.weekDayCount(), 7);
    EXPECT_EQ(page.defaultAlertMinutes(), -1);
    EXPECT_TRUE(store.writes.isEmpty()) << "reading writes nothing";

    // The end is still at its default of 18, so this start is limited to 17; the end of 22 is then
    // stored as given. What matters is that both differ from the defaults the reset has to bring
    // back.
    page.setWorkdayStartHour(20);
    page.setWorkdayEndHour(22);
    page.setDefaultCalendarID(QStringLiteral("cal-1"));
    page.setUsesCalendarColors(false);
    store.writes.clear();

    page.resetWorkingHours();
    EXPECT_EQ(store.writes, (QStringList { "calendar.workdayStartHour", "calendar.workdayEndHour" }));
    EXPECT_EQ(page.workdayStartHour(), 9);
    EXPECT_EQ(page.workdayEndHour(), 18);

    store.writes.clear();
    page.resetNewEvents();
    // The reset also writes keys that were not set before, such as the event minutes. The working
    // hours are not among them, since each card resets only what it shows.
    EXPECT_EQ(store.writes,
        (QStringList {
            "calendar.defaultCalendarID", "calendar.defaultEventMinutes", "calendar.defaultAlertMinutes", "calendar.usesCalendarColors" }));
    // An empty id stands for "System Default".
    EXPECT_EQ(page.defaultCalendarID(), QString());
    EXPECT_TRUE(page.usesCalendarColors());

    store.writes.clear();
    page.resetWeek();
    EXPECT_EQ(store.writes, (QStringList { "calendar.weekStart", "calendar.weekDayCount" }));
}

TEST(CalendarSettings, AChangeMadeElsewhereShowsAtOnce)
{
    Defaults store;
    CalendarSettingsModel page(store.defaults, {}, calendarIn("en_US"));
    QSignalSpy changed(&page, &SettingsPreferenceModel::preferencesChanged);
    // Written past the page, as another page would do it. The signal must arrive within this call,
    // since the count is checked without running the event loop.
    store.defaults.setBool(QStringLiteral("calendar.usesCalendarColors"), false); // the Appearance page
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(page.usesCalendarColors());
    store.defaults.setBool(QStringLiteral("reminders.showCompleted"), false);
    EXPECT_EQ(changed.count(), 1) << "another page's key";
}

TEST(CalendarSettings, MenusOfferWritableCalendarsOnlyWithFullAccess)
{
    // Of the four states only full access counts. Write-only access is not enough, because the
    // menus need to read the calendars.
    struct Case {
        ProviderAuthorization authorization;
        bool offered;
    };
    for (const Case c : { Case { ProviderAuthorization::fullAccess, true }, Case { ProviderAuthorization::writeOnly, false },
             Case { ProviderAuthorization::denied, false }, Case { ProviderAuthorization::notDetermined, false } }) {
        Defaults store;
        ScriptedProvider provider;
        provider.authorization = c.authorization;
        provider.summaries = { summary("a", "Work", true), summary("b", "Holidays", false), summary("c", "Home", true) };
        CalendarSettingsModel page(store.defaults, provider.source(), calendarIn("en_US"));
        EXPECT_FALSE(page.hasFullAccess()) << "not determined until the first refresh";
        // The refresh is a coroutine, so it is awaited before the results are read. The page does
        // not start one on construction, as the check above shows.
        await(page.access().refresh());
        EXPECT_EQ(page.hasFullAccess(), c.offered) << rawValue(c.authorization).toStdString();
        EXPECT_EQ(provider.summaryReads, 1) << "the calendars are read whatever the access";
        // "Holidays" is left out because it cannot be modified. The options are the same in all
        // four cases; whether they are offered is told by hasFullAccess() alone.
        EXPECT_EQ(optionTitles(page.calendarOptions()), (QStringList { "System Default", "Work", "Home" }));
    }
}

TEST(CalendarSettings, StoredValuesNoEntryHasAreKept)
{
    Defaults store;
    // This calendar exists but is not writable, so no menu entry matches it; nor does a duration
    // of 50 minutes. A page that corrected such values on loading would overwrite the user's
    // choice.
    store.defaults.setString(QStringLiteral("calendar.defaultCalendarID"), QStringLiteral("b")); // read-only now
    store.defaults.setInteger(QStringLiteral("calendar.defaultEventMinutes"), 50);
    store.writes.clear();
    ScriptedProvider provider;
    provider.authorization = ProviderAuthorization::fullAccess;
    provider.summaries = { summary("b", "Holidays", false) };
    CalendarSettingsModel page(store.defaults, provider.source(), calendarIn("en_US"));
    await(page.access().refresh());
    EXPECT_EQ(page.defaultCalendarID(), QStringLiteral("b"));
    EXPECT_EQ(page.defaultEventMinutes(), 50);
    EXPECT_TRUE(store.writes.isEmpty());
    page.setDefaultCalendarID(QString()); // "System Default"
    // The key is still present with an empty string. An absent value would not compare equal to
    // it.
    EXPECT_EQ(store.defaults.stringValue(QStringLiteral("calendar.defaultCalendarID")).value, QString());
}

TEST(CalendarSettings, OptionTexts)
{
    Defaults store;
    CalendarSettingsModel page(store.defaults, {}, calendarIn("en_US"));
    EXPECT_EQ(optionTitles(CalendarSettingsModel::alertOptions()),
        (QStringList { "None", "At time", "5 min", "10 min", "15 min", "30 min", "60 min" }));
    EXPECT_EQ(optionTitles(CalendarSettingsModel::durationOptions()),
        (QStringList { "15 min", "30 min", "45 min", "60 min", "90 min", "120 min" }));
    EXPECT_EQ(CalendarSettingsModel::alertOptions().first().toMap().value("value").toInt(), -1);
    // Both menus have 24 entries but are shifted by one: starts run from 0 to 23 and ends from 1
    // to 24. This leaves room for at least one hour between any valid pair.
    const QStringList starts = optionTitles(page.startHourOptions());
    const QStringList ends = optionTitles(page.endHourOptions());
    ASSERT_EQ(starts.size(), 24);
    ASSERT_EQ(ends.size(), 24);
    // Newer locale data puts a narrow no-break space, U+202F, before AM and PM. Replacing it lets
    // the check pass with either kind of space.
    EXPECT_EQ(QString(starts.at(9)).replace(QChar(0x202F), QLatin1Char(' ')), "9 AM");
    EXPECT_EQ(ends.last(), starts.first()) << "24 reads like hour 0";
    EXPECT_EQ(page.endHourOptions().last().toMap().value("value").toInt(), 24);
}

TEST(DateTextHourLabel, TwelveHourLabelsInTheLocale)
{
    // Both no-break spaces are mapped to a plain one, so the checks do not depend on the locale
    // data in use.
    const auto plain = [](QString text) { return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' ')); };
    EXPECT_EQ(plain(DateText::hourLabel(9, calendarIn("en_US"))), "9 AM");
    EXPECT_EQ(plain(DateText::hourLabel(12, calendarIn("en_US"))), "12 PM");
    EXPECT_EQ(plain(DateText::hourLabel(0, calendarIn("en_US"))), "12 AM");
    // Hour 24 wraps to midnight, which the end-hour menu relies on for its last entry.
    EXPECT_EQ(plain(DateText::hourLabel(24, calendarIn("en_US"))), "12 AM");
    // The fixed pattern keeps 12 hours and the locale's own day periods.
    EXPECT_EQ(plain(DateText::hourLabel(15, calendarIn("de_DE"))), "3 PM");
    EXPECT_EQ(plain(DateText::hourLabel(9, calendarIn("de_DE"))), "9 AM");
}

// The refresh started as the page appeared is still reading when the user
// grants access; it ends last, with the state from before the grant.
TEST(CalendarSettings, OnlyTheNewestRefreshApplies)
{
    Defaults store;
    // The timer holds back the first read until the test starts it. It is shared with the lambda,
    // so it lives as long as the source does.
    auto gate = std::make_shared<QTimer>();
    gate->setSingleShot(true);
    int reads = 0;
    ProviderAuthorization current = ProviderAuthorization::notDetermined;
    ProviderListSource source {
        [&, gate]() -> QCoro::Task<ProviderAuthorization> {
            // The state is copied before the wait. This is what makes the first refresh stale: it
            // returns "not determined" even though access has been granted in the meantime.
            const ProviderAuthorization seen = current;
            if (++reads == 1)
                co_await test::nextTimeout(gate.get());
            co_return seen;
        },
        []() -> QCoro::Task<QList<CalendarSummary>> { co_return QList<CalendarSummary> { summary("a", "Work", true) }; },
        [&]() -> QCoro::Task<bool> {
            // Granting changes the state that later reads see, but not the copy held by the read
            // that is still waiting.
            current = ProviderAuthorization::fullAccess;
            co_return true;
        },
        {},
    };
    CalendarSettingsModel page(store.defaults, source, calendarIn("en_US"));
    // Starts the first refresh, which stops at the gate. The grant below starts the second, which
    // passes straight through and gives full access.
    page.appear();
    page.grantAccess();
    ASSERT_TRUE(spinUntil([&] { return page.hasFullAccess(); }));
    // Only now is the stale refresh let go. The loop then runs for a while, so that it has the
    // chance to overwrite the newer result if nothing prevents that.
    gate->start(0);
    spinFor(30);
    EXPECT_TRUE(page.hasFullAccess()) << "the stale refresh wrote nothing";
    // One read for the page's appearance and one after the grant. A third would mean that a
    // refresh had been repeated.
    EXPECT_EQ(reads, 2);
}

TEST(CalendarSettings, AFailingRequestStillRefreshes)
{
    Defaults store;
    ScriptedProvider provider;
    provider.requestFails = true;
    CalendarSettingsModel page(store.defaults, provider.source(), calendarIn("en_US"));
    // The exception ends inside requestAccess(); if it came through, await() would raise it here.
    // The summary read below shows that the refresh ran after the failure.
    await(page.access().requestAccess());
    EXPECT_EQ(provider.requests, 1);
    EXPECT_EQ(provider.summaryReads, 1);
    EXPECT_FALSE(page.hasFullAccess());
}

TEST(RemindersSettings, ResetsLeaveTheOtherCardAlone)
{
    Defaults store;
    RemindersSettingsModel page(store.defaults, {});
    EXPECT_EQ(page.listsLayout(), QStringLiteral("sidebar"));
    // All four preferences are moved off their defaults, so that a reset touching the wrong one
    // would show.
    page.setDefaultListID(QStringLiteral("list-2"));
    page.setListsLayout(QStringLiteral("row"));
    page.setShowCompleted(false);
    page.setPlaysCompletionSound(false);
    store.writes.clear();

    page.resetNewReminders();
    EXPECT_EQ(store.writes, QStringList { "reminders.defaultListID" });
    EXPECT_EQ(page.defaultListID(), QString());
    EXPECT_EQ(page.listsLayout(), QStringLiteral("row"));

    // The list is set again because the first reset cleared it, so the second reset has something
    // to leave alone.
    page.setDefaultListID(QStringLiteral("list-2"));
    store.writes.clear();
    page.resetBehavior();
    EXPECT_EQ(store.writes, (QStringList { "reminders.showCompleted", "reminders.playsCompletionSound", "reminders.listsLayout" }));
    EXPECT_EQ(page.listsLayout(), QStringLiteral("sidebar"));
    EXPECT_TRUE(page.showCompleted());
    EXPECT_TRUE(page.playsCompletionSound());
    EXPECT_EQ(page.defaultListID(), QStringLiteral("list-2"));
}

TEST(RemindersSettings, ListsNeedFullAccessAndADeniedGrantKeepsTheNotice)
{
    Defaults store;
    ScriptedProvider provider;
    // Write-only access at the start and a refused request: neither may open the menu.
    provider.authorization = ProviderAuthorization::writeOnly;
    provider.grants = false;
    provider.summaries = { summary("list-1", "Tasks", true), summary("list-3", "Shared", false) };
    RemindersSettingsModel page(store.defaults, provider.source());
    await(page.access().refresh());
    EXPECT_FALSE(page.hasFullAccess());
    await(page.access().requestAccess());
    EXPECT_FALSE(page.hasFullAccess());
    // One read from the explicit refresh and one from the refresh that follows the request.
    EXPECT_EQ(provider.summaryReads, 2) << "the refresh after a denial still reads the lists";
    EXPECT_EQ(optionTitles(page.listOptions()), (QStringList { "System Default", "Tasks" }));
    EXPECT_EQ(optionTitles(RemindersSettingsModel::listsLayoutOptions()), (QStringList { "Sidebar", "Row" }));
}

TEST(RemindersSettings, SystemDefaultNamesTheSystemsList)
{
    struct Case {
        const char* name;
        std::optional<QString> defaultID;
        const char* title;
    };
    // The name is looked up among all loaded lists, also the read-only ones, which do not get an
    // entry of their own. An id that matches none of them leaves the plain title, so no raw id is
    // shown.
    const Case cases[] = {
        { "a writable default", QStringLiteral("list-1"), "System Default (Tasks)" },
        { "a read-only default is still named", QStringLiteral("list-3"), "System Default (Shared)" },
        { "a default that is not loaded", QStringLiteral("gone"), "System Default" },
        { "no default", std::nullopt, "System Default" },
    };
    for (const Case& c : cases) {
        Defaults store;
        ScriptedProvider provider;
        provider.authorization = ProviderAuthorization::fullAccess;
        provider.summaries = { summary("list-1", "Tasks", true), summary("list-3", "Shared", false) };
        provider.defaultID = c.defaultID;
        RemindersSettingsModel page(store.defaults, provider.source());
        await(page.access().refresh());
        const QVariantList options = page.listOptions();
        ASSERT_FALSE(options.isEmpty()) << c.name;
        EXPECT_EQ(options.first().toMap().value(QStringLiteral("title")).toString(), QLatin1String(c.title)) << c.name;
        // The name in the title is for display only. Choosing the entry still stores an empty id,
        // so the app keeps following the system's default when that changes.
        EXPECT_EQ(options.first().toMap().value(QStringLiteral("value")).toString(), QString()) << c.name << ": it stores no list";
    }
}

TEST(HomeSettings, StoresTheRawValueAndResetsToToday)
{
    Defaults store;
    HomeSettingsModel page(store.defaults);
    EXPECT_EQ(page.range(), QStringLiteral("day"));
    EXPECT_EQ(optionTitles(HomeSettingsModel::rangeOptions()), (QStringList { "Today", "This Week", "This Month" }));
    page.setRange(QStringLiteral("week"));
    EXPECT_EQ(store.defaults.stringValue(QStringLiteral("home.range")).value, QStringLiteral("week"));
    // An unknown value is ignored and the earlier choice stays; it does not fall back to the
    // default.
    page.setRange(QStringLiteral("This Month"));
    EXPECT_EQ(page.range(), QStringLiteral("week")) << "a title is no range";
    page.setRange(QStringLiteral("month"));
    page.reset();
    // The reset writes "day" out and does not remove the key.
    EXPECT_EQ(store.defaults.stringValue(QStringLiteral("home.range")).value, QStringLiteral("day"));
}

TEST(SidebarSettings, SwitchesReadAndRewriteTheHiddenList)
{
    // The stored text, the sections expected to be off, then one switch with its new state, and
    // the text expected after it.
    struct Case {
        const char* stored;
        QStringList off;
        const char* section;
        bool on;
        const char* written;
    };
    // Writing puts known sections in a fixed order, so calendar goes before an earlier trash.
    // Entries are not trimmed: " notes" with its space hides nothing and is dropped on the next
    // write. Home and settings cannot be hidden, so stored entries for them are ignored, and
    // switching home off changes nothing.
    const Case cases[] = {
        { "", {}, "trash", false, "trash" },
        { "trash", { "trash" }, "calendar", false, "calendar,trash" },
        { "calendar,trash", { "calendar", "trash" }, "calendar", true, "trash" },
        { "calendar, notes", { "calendar" }, "reminders", true, "calendar" },
        { "calendar,,notes", { "calendar", "notes" }, "trash", false, "calendar,notes,trash" },
        { "home,settings", {}, "contacts", true, "" },
        { "notes", { "notes" }, "home", false, "notes" },
    };
    for (const Case& c : cases) {
        Defaults store;
        store.defaults.setString(QStringLiteral("sidebar.hiddenSections"), QString::fromLatin1(c.stored));
        SidebarSettingsModel card(store.defaults);
        const QVariantMap enabled = card.enabledSections();
        // Goes through all switches the card reports, so a section wrongly shown as off is found
        // as well as one wrongly shown as on.
        for (auto it = enabled.begin(); it != enabled.end(); ++it)
            EXPECT_EQ(it.value().toBool(), !c.off.contains(it.key())) << c.stored << " " << it.key().toStdString();
        card.setEnabled(QString::fromLatin1(c.section), c.on);
        EXPECT_EQ(store.defaults.stringValue(QStringLiteral("sidebar.hiddenSections")).value, QString::fromLatin1(c.written)) << c.stored;
        // Switching a single section leaves the group's own key unwritten.
        EXPECT_FALSE(store.defaults.contains(QStringLiteral("sidebar.showsSmartViews")));
    }
}

TEST(SidebarSettings, RowsAndReset)
{
    Defaults store;
    SidebarSettingsModel card(store.defaults);
    EXPECT_EQ(optionTitles(SidebarSettingsModel::pageRows()), (QStringList { "Calendar", "Reminders", "Notes", "Clipboard", "Contacts" }));
    EXPECT_EQ(optionTitles(SidebarSettingsModel::smartViewRows()), (QStringList { "Linked Items", "Recently Edited", "Trash" }));
    // Hides the group as a whole. That is kept apart from the list of hidden sections, so trash
    // still reads as on below.
    card.setShowsSmartViews(false);
    card.setEnabled(QStringLiteral("linkedItems"), false);
    EXPECT_FALSE(card.enabledSections().value("linkedItems").toBool()) << "the group's state doesn't change a smart view's switch";
    EXPECT_TRUE(card.enabledSections().value("trash").toBool());
    store.writes.clear();
    card.reset();
    // One reset covers both keys, the list first and then the group's switch.
    EXPECT_EQ(store.writes, (QStringList { "sidebar.hiddenSections", "sidebar.showsSmartViews" }));
    EXPECT_TRUE(card.showsSmartViews());
    EXPECT_TRUE(card.enabledSections().value("linkedItems").toBool());
}

TEST(FocusSettings, StylesChoicesAndResets)
{
    Defaults store;
    QStringList previewed;
    // The first source is left empty; the second receives the style to preview and records it
    // here.
    FocusSettingsModel page(store.defaults, { {}, [&](const QString& style) { previewed << style; } });
    EXPECT_TRUE(page.animates());
    EXPECT_TRUE(page.playsSound());
    EXPECT_EQ(page.celebrationStyle(), QStringLiteral("liquidDrop"));
    EXPECT_TRUE(page.celebrationPlaysSound());
    EXPECT_TRUE(store.writes.isEmpty()) << "a fresh install writes nothing";
    EXPECT_EQ(optionTitles(FocusSettingsModel::styles()),
        (QStringList { "Liquid Drop", "Dealt Card", "Comet & Fireworks", "Island Bloom", "Off" }));

    // The unknown style stays in the defaults and is only read as the default one.
    store.defaults.setString(QStringLiteral("focus.celebrationStyle"), QStringLiteral("fireworks"));
    EXPECT_EQ(page.celebrationStyle(), QStringLiteral("liquidDrop")) << "an unknown style counts as Liquid Drop";
    page.setCelebrationStyle(QStringLiteral("off"));
    page.setCelebrationPlaysSound(false);
    page.previewCelebration(QStringLiteral("off"));
    page.previewCelebration(QStringLiteral("comet"));
    EXPECT_EQ(previewed, QStringList { "comet" }) << "Off has nothing to preview";

    store.writes.clear();
    page.resetCelebration();
    // The previews are not in this list: they pass a style on and store nothing. The two
    // switch-animation keys are left to the other reset.
    EXPECT_EQ(store.writes, (QStringList { "focus.celebrationStyle", "focus.celebrationPlaysSound" }));
    EXPECT_EQ(store.defaults.stringValue(QStringLiteral("focus.celebrationStyle")).value, QStringLiteral("liquidDrop"));
    // Changed only after the celebration reset, so the last check shows that the second reset
    // alone brings both back.
    page.setAnimates(false);
    page.setPlaysSound(false);
    store.writes.clear();
    page.resetSwitchAnimation();
    EXPECT_EQ(store.writes, (QStringList { "focus.switchAnimates", "focus.switchPlaysSound" }));
    EXPECT_TRUE(page.animates() && page.playsSound());
}
