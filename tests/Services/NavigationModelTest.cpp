/*
 * Checks that navigation state announces real changes, follows the rules for sheets, focus mode
 * and hidden sections, and survives a round trip through stored preferences. Every NavigationModel
 * here gets a clock function returning the fixed kCreated, and QSignalSpy objects count what a
 * model or the singleton emits. The singleton test swaps models in and out of the one process-wide
 * NavigationSingleton and ends by installing null. The storage tests put raw values under
 * "scene.main.nav." keys in a UserDefaults file in a temporary folder, then have
 * NavigationSceneStorage load them into a model, or let it write a model's changes back.
 */
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSceneStorage.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Fixed in UTC so the results don't depend on the machine's clock or time zone. It also differs
// from the dates the tests store, so an untouched date can be told from a restored one.
const QDateTime kCreated(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);

// Leaves the occurrence start and external identifier empty, so two ids built from the same text
// compare equal.
EventID eventID(const char* id)
{
    return { QString::fromLatin1(id), std::nullopt, std::nullopt };
}

class NavigationModelTest : public ::testing::Test
{
protected:
    // Must stay above the spies: members are initialised in declaration order and each spy
    // connects to the model. Since they connect after the model is built, their counts start at
    // zero.
    NavigationModel model { [] { return kCreated; } };
    QSignalSpy sections { &model, &NavigationModel::sectionChanged };
    QSignalSpy selections { &model, &NavigationModel::selectionChanged };
    QSignalSpy sheets { &model, &NavigationModel::sheetChanged };
    QSignalSpy focus { &model, &NavigationModel::isFocusModeActiveChanged };
    QSignalSpy dates { &model, &NavigationModel::focusedDateChanged };
    QSignalSpy collapsed { &model, &NavigationModel::isSidebarCollapsedChanged };
};

} // namespace

TEST_F(NavigationModelTest, StartsAtHome)
{
    EXPECT_EQ(model.section(), SidebarSection::home);
    EXPECT_EQ(model.sectionBeforeSettings(), SidebarSection::home);
    EXPECT_FALSE(model.selection());
    EXPECT_FALSE(model.sheet());
    EXPECT_TRUE(model.isDetailColumnVisible());
    EXPECT_FALSE(model.isSidebarCollapsed());
    EXPECT_FALSE(model.isCommandPaletteVisible());
    EXPECT_FALSE(model.isFocusModeActive());
    EXPECT_EQ(model.focusedDate(), kCreated);
    EXPECT_FALSE(model.pendingSettingsSection());
}

TEST_F(NavigationModelTest, AssigningASectionEndsFocusModeAndRemembersThePageBeforeSettings)
{
    model.setSection(SidebarSection::calendar);
    model.setFocusModeActive(true);
    // Assigning the current section again emits no sectionChanged but still ends focus mode. So
    // sections stays at 1 (home to calendar) while focus reaches 2 (on, then off).
    model.setSection(SidebarSection::calendar);
    EXPECT_FALSE(model.isFocusModeActive());
    EXPECT_EQ(sections.count(), 1);
    EXPECT_EQ(focus.count(), 2);

    model.setSection(SidebarSection::notes);
    // Entering settings records the page it was opened from, here notes.
    model.setSection(SidebarSection::settings);
    EXPECT_EQ(model.sectionBeforeSettings(), SidebarSection::notes);
    // A repeated assignment of settings must not record settings as its own predecessor, or the
    // way back would lead to settings itself.
    model.setSection(SidebarSection::settings);
    EXPECT_EQ(model.sectionBeforeSettings(), SidebarSection::notes);
    // Leaving settings for calendar keeps notes on record: the value is the page settings was
    // opened from, not the last page shown.
    model.setSection(SidebarSection::calendar);
    EXPECT_EQ(model.sectionBeforeSettings(), SidebarSection::notes);
}

TEST_F(NavigationModelTest, EqualAssignmentsAreStoredSilently)
{
    model.setSelection(ItemSelection::reminder({ QStringLiteral("R1"), QStringLiteral("A") }));
    // Reminders are equal when the item identifier matches, so going from A to B emits nothing.
    // The new value must still be stored: a setter that returned early on equality would keep A
    // and fail the check two lines down.
    model.setSelection(ItemSelection::reminder({ QStringLiteral("R1"), QStringLiteral("B") }));
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(model.selection()->asReminder()->externalIdentifier, QStringLiteral("B"));

    model.setSheet(SheetRequest::newEvent());
    model.setSheet(SheetRequest::newEvent());
    EXPECT_EQ(sheets.count(), 1);

    // The sidebar starts expanded, so assigning false is silent. The two toggles each change the
    // value and count twice, even though they end where they began.
    model.setSidebarCollapsed(false);
    EXPECT_EQ(collapsed.count(), 0);
    model.toggleSidebarCollapsed();
    model.toggleSidebarCollapsed();
    EXPECT_EQ(collapsed.count(), 2);
}

// QML's change handlers run on the singleton's signals: installing a model
// that holds what QML already sees (the quit's removal, say) must not start a
// focus switch or reload the page.
TEST(NavigationSingletonTest, InstallingAModelAnnouncesOnlyWhatDiffers)
{
    NavigationModel first { [] { return kCreated; } };
    // A separate object with the same state as the first, which shows that the comparison is by
    // value and not by pointer.
    NavigationModel same { [] { return kCreated; } };
    NavigationModel other { [] { return kCreated; } };
    other.setSection(SidebarSection::calendar);
    other.setFocusModeActive(true);
    NavigationSingleton* navigation = NavigationSingleton::instance();
    // Installed before the spies exist, so whatever this first step announces is not counted.
    NavigationSingleton::install(&first);
    QSignalSpy sections(navigation, &NavigationSingleton::sectionChanged);
    QSignalSpy focus(navigation, &NavigationSingleton::focusModeActiveChanged);
    QSignalSpy sheets(navigation, &NavigationSingleton::sheetChanged);

    NavigationSingleton::install(&same);
    EXPECT_EQ(sections.count(), 0);
    EXPECT_EQ(focus.count(), 0);
    // Section and focus mode differ from the model being replaced and are announced once each.
    // Neither model has a sheet, so that count stays at 0.
    NavigationSingleton::install(&other);
    EXPECT_EQ(sections.count(), 1);
    EXPECT_EQ(focus.count(), 1);
    EXPECT_EQ(sheets.count(), 0);
    // The model still speaks through the singleton.
    other.setSheet(SheetRequest::newEvent());
    EXPECT_EQ(sheets.count(), 1);
    // Without a model the singleton no longer reports calendar, focus mode or the open sheet, so
    // all three counts rise by one. The models are locals while the singleton lives on, so it must
    // not be left pointing at one of them.
    NavigationSingleton::install(nullptr);
    EXPECT_EQ(sections.count(), 2);
    EXPECT_EQ(focus.count(), 2);
    EXPECT_EQ(sheets.count(), 2);
}

TEST_F(NavigationModelTest, RevealAndEventDetails)
{
    const QDateTime later = kCreated.addDays(3);
    struct Row {
        const char* name;
        std::optional<SheetRequest> sheetBefore;
        ItemSelection item;
        std::optional<QDateTime> date;
        SidebarSection section;
        std::optional<SheetRequest> sheetAfter;
        QDateTime focusedDate;
    };
    // The rows show how reveal treats an open sheet. Event details give way: a reminder closes
    // them and another event replaces them with its own. The editor and the link picker stay open
    // while the section and selection change beneath them. An event revealed with no sheet open
    // gets its details shown.
    const Row rows[] = {
        { "reminder over event details", SheetRequest::eventDetails(eventID("E0")), ItemSelection::reminder({ QStringLiteral("R1"), {} }),
            std::nullopt, SidebarSection::reminders, std::nullopt, kCreated },
        { "event with no sheet", std::nullopt, ItemSelection::event(eventID("E1")), later, SidebarSection::calendar,
            SheetRequest::eventDetails(eventID("E1")), later },
        { "event under the editor", SheetRequest::editEvent(eventID("E0")), ItemSelection::event(eventID("E1")), std::nullopt,
            SidebarSection::calendar, SheetRequest::editEvent(eventID("E0")), kCreated },
        { "event over other details", SheetRequest::eventDetails(eventID("E0")), ItemSelection::event(eventID("E1")), std::nullopt,
            SidebarSection::calendar, SheetRequest::eventDetails(eventID("E1")), kCreated },
        { "note under the link picker", SheetRequest::linkTo({ ItemKind::event, QStringLiteral("E") }),
            ItemSelection::note({ QStringLiteral("N1"), {}, {} }), std::nullopt, SidebarSection::notes,
            SheetRequest::linkTo({ ItemKind::event, QStringLiteral("E") }), kCreated },
    };
    for (const Row& row : rows) {
        NavigationModel nav([] { return kCreated; });
        nav.setSheet(row.sheetBefore);
        // Focus mode is switched on and the detail column hidden because a new model has the
        // opposite state; without this, the last two checks would pass even if reveal touched
        // neither.
        nav.setFocusModeActive(true);
        nav.setDetailColumnVisible(false);
        // Only the row that passes a date moves the focused date, to three days after kCreated;
        // the others keep kCreated.
        nav.reveal(row.item, row.date);
        EXPECT_EQ(nav.section(), row.section) << row.name;
        EXPECT_EQ(nav.selection(), row.item) << row.name;
        EXPECT_EQ(nav.sheet(), row.sheetAfter) << row.name;
        EXPECT_EQ(nav.focusedDate(), row.focusedDate) << row.name;
        EXPECT_TRUE(nav.isDetailColumnVisible()) << row.name;
        EXPECT_FALSE(nav.isFocusModeActive()) << row.name;
    }

    model.setSheet(SheetRequest::linkTo({ ItemKind::note, QStringLiteral("N") }));
    // Drops the signal from opening the link picker, so the zero below speaks for showEventDetails
    // alone.
    sheets.clear();
    // Selects the event but, unlike reveal, stays in the current section. The open link picker is
    // neither replaced nor announced again.
    model.showEventDetails(eventID("E5"));
    EXPECT_EQ(model.selection(), ItemSelection::event(eventID("E5")));
    EXPECT_EQ(sheets.count(), 0);
    EXPECT_EQ(model.section(), SidebarSection::home);
}

TEST_F(NavigationModelTest, LeavingHiddenSections)
{
    model.setSection(SidebarSection::trash);
    // Trash is a smart view, so switching smart views off is enough to hide it without naming it.
    model.leaveHiddenSections(SidebarVisibility(QString(), false));
    EXPECT_EQ(model.section(), SidebarSection::home);

    model.setSection(SidebarSection::contacts);
    model.leaveHiddenSections(SidebarVisibility(QStringLiteral("contacts"), true));
    EXPECT_EQ(model.section(), SidebarSection::home);

    model.setSection(SidebarSection::contacts);
    model.setSection(SidebarSection::settings);
    // Settings stays open, but the remembered page, contacts, is now hidden and is replaced by
    // home. Otherwise going back from settings would land on a page the sidebar no longer offers.
    model.leaveHiddenSections(SidebarVisibility(QStringLiteral("contacts"), true));
    EXPECT_EQ(model.section(), SidebarSection::settings);
    EXPECT_EQ(model.sectionBeforeSettings(), SidebarSection::home);
}

namespace {

class NavigationSceneStorageTest : public ::testing::Test
{
protected:
    // Declared first because the preferences path is built from it; being destroyed last, the
    // folder also outlasts the UserDefaults that uses it.
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    NavigationModel model { [] { return kCreated; } };

    // Takes the date and the collapsed flag as raw JSON so a test can store the wrong type, such
    // as text where a number or a boolean belongs.
    void store(const char* section, nlohmann::json date, const char* selection, nlohmann::json collapsed)
    {
        defaults.setString(QStringLiteral("scene.main.nav.section"), QString::fromLatin1(section));
        defaults.setValue(QStringLiteral("scene.main.nav.focusedDate"), std::move(date));
        defaults.setString(QStringLiteral("scene.main.nav.selection"), QString::fromLatin1(selection));
        defaults.setValue(QStringLiteral("scene.main.nav.sidebarCollapsed"), std::move(collapsed));
    }
};

} // namespace

TEST_F(NavigationSceneStorageTest, RestoresInOrderAndOnlyOnce)
{
    // The date is in seconds since the start of 2001 in UTC, so 3600.0 must come back as 01:00 on
    // 1 January 2001.
    store("notes", 3600.0, R"({"note":{"_0":{"appleScriptID":"N1"}}})", true);
    QList<QString> order;
    // The four signals share one member pointer type, which lets them sit in a single list and
    // lets the lambda compare its captured copy to find the name to record.
    for (auto signal : { &NavigationModel::sectionChanged, &NavigationModel::focusedDateChanged, &NavigationModel::selectionChanged,
             &NavigationModel::isSidebarCollapsedChanged }) {
        QObject::connect(&model, signal, [&order, signal] {
            order << (signal == &NavigationModel::sectionChanged     ? QStringLiteral("section")
                    : signal == &NavigationModel::focusedDateChanged ? QStringLiteral("date")
                    : signal == &NavigationModel::selectionChanged   ? QStringLiteral("selection")
                                                                     : QStringLiteral("collapsed"));
        });
    }
    NavigationSceneStorage storage(model, defaults);
    EXPECT_TRUE(storage.restoreOnce());
    // Comparing the whole list checks the order and also that each signal came exactly once.
    EXPECT_EQ(order,
        (QList<QString> { QStringLiteral("section"), QStringLiteral("date"), QStringLiteral("selection"), QStringLiteral("collapsed") }));
    EXPECT_EQ(model.section(), SidebarSection::notes);
    EXPECT_EQ(model.focusedDate(), QDateTime(QDate(2001, 1, 1), QTime(1, 0), Qt::UTC));
    EXPECT_EQ(model.selection(), ItemSelection::note({ QStringLiteral("N1"), {}, {} }));
    EXPECT_TRUE(model.isSidebarCollapsed());

    model.setSection(SidebarSection::calendar);
    // A second call reports false and must not undo navigation that happened since the first.
    EXPECT_FALSE(storage.restoreOnce());
    EXPECT_EQ(model.section(), SidebarSection::calendar);
}

TEST_F(NavigationSceneStorageTest, UntrustedValuesLeaveTheModelAlone)
{
    struct Row {
        const char* name;
        const char* section;
        nlohmann::json date;
        const char* selection;
        SidebarSection expectedSection;
    };
    // Section names match case exactly, so "Calendar" is unknown. "contacts" and "trash" are real
    // sections but hidden by the preferences written in the loop. The last row has a usable
    // section, which shows that a bad date and a selection with two kinds don't stop the section
    // from being restored. A stored date of 0 also leaves kCreated in place instead of giving the
    // start of 2001.
    const Row rows[] = {
        { "unknown section", "Calendar", 0, "", SidebarSection::home },
        { "hidden section", "contacts", 0, "garbage", SidebarSection::home },
        { "hidden smart view", "trash", "later", R"({"event":{}})", SidebarSection::home },
        { "absurd date", "calendar", 1e300, R"({"event":{"_0":{"calendarItemIdentifier":"E"}},"note":{"_0":{"appleScriptID":"N"}}})",
            SidebarSection::calendar },
    };
    for (const Row& row : rows) {
        // "yes" is text and not a boolean, so the sidebar stays expanded in every row.
        store(row.section, row.date, row.selection, "yes");
        writeDefault(defaults, PreferenceKey::sidebarHiddenSections, QStringLiteral("contacts"));
        writeDefault(defaults, PreferenceKey::sidebarShowsSmartViews, false);
        NavigationModel nav([] { return kCreated; });
        // An old selection is set first to prove that restore clears it when the stored text
        // yields none, whereas the date keeps its earlier value.
        nav.setSelection(ItemSelection::reminder({ QStringLiteral("old"), {} }));
        NavigationSceneStorage::restore(nav, defaults);
        EXPECT_EQ(nav.section(), row.expectedSection) << row.name;
        EXPECT_EQ(nav.focusedDate(), kCreated) << row.name;
        EXPECT_FALSE(nav.selection()) << row.name;
        EXPECT_FALSE(nav.isSidebarCollapsed()) << row.name;
    }
}

TEST_F(NavigationSceneStorageTest, WritesEachMemberWhenItChanges)
{
    // Constructing the storage is enough to start writing: restoreOnce is not called, so what the
    // checks find stems from the model's changes.
    NavigationSceneStorage storage(model, defaults);
    model.setSection(SidebarSection::reminders);
    // Midnight on 2 January 2001 is one day past the reference point, hence 86400.0 below.
    model.setFocusedDate(QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC));
    model.setSelection(ItemSelection::reminder({ QStringLiteral("R1"), {} }));
    model.setSidebarCollapsed(true);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("scene.main.nav.section")).value, QStringLiteral("reminders"));
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("scene.main.nav.focusedDate")).value, 86400.0);
    // The text is compared exactly, so the missing external identifier has to be left out and not
    // written as null.
    EXPECT_EQ(defaults.stringValue(QStringLiteral("scene.main.nav.selection")).value,
        QStringLiteral(R"({"reminder":{"_0":{"calendarItemIdentifier":"R1"}}})"));
    EXPECT_EQ(defaults.boolValue(QStringLiteral("scene.main.nav.sidebarCollapsed")).value, true);
    model.setSelection(std::nullopt);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("scene.main.nav.selection")).value, QString());

    // A second model starts at home, kCreated and expanded, so matching values can only have come
    // through the stored preferences.
    NavigationModel restored([] { return kCreated; });
    NavigationSceneStorage::restore(restored, defaults);
    EXPECT_EQ(restored.section(), SidebarSection::reminders);
    EXPECT_EQ(restored.focusedDate(), model.focusedDate());
    EXPECT_TRUE(restored.isSidebarCollapsed());
}
