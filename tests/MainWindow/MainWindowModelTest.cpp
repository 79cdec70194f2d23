/*
 * Checks how MainWindowModel splits the one sheet request held by NavigationModel into an editor
 * sheet and event details, and how it reacts to sidebar preferences. The tests change navigation
 * or the preference store and read the result through the model, or act on the model and look at
 * the other two. The expectations follow each write directly, with no event loop run in between,
 * so the model has to react synchronously.
 */
#include "FeatureUI/MainWindow/MainWindowModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Leaves both optional parts unset, so two events made here differ by identifier alone.
EventID shellEvent(const char* id)
{
    return EventID { QString::fromUtf8(id), std::nullopt, std::nullopt };
}

// The model is given pointers to navigation and defaults, so it is declared last: built after them
// and destroyed before them. Each test gets a fresh fixture with its own empty folder, which is
// why default values can be expected.
class MainWindowModelTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    NavigationModel navigation;
    MainWindowModel model { &navigation, &defaults };
};

} // namespace

TEST_F(MainWindowModelTest, SheetBindingNeverOpensOrClearsEventDetails)
{
    struct Case {
        const char* name;
        std::optional<SheetRequest> sheet;
        std::optional<SheetRequest> shown;
    };
    const SheetRequest details = SheetRequest::eventDetails(shellEvent("e1"));
    const SheetRequest editor = SheetRequest::newEvent();
    const Case cases[] = {
        { "none", std::nullopt, std::nullopt },
        { "event details", details, std::nullopt },
        { "editor", editor, editor },
        { "link picker", SheetRequest::linkTo(ItemRef {}), SheetRequest::linkTo(ItemRef {}) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowModel::editorSheet(c.sheet), c.shown) << c.name;

    // The sheet closing writes nil, except over an event-details request.
    navigation.setSheet(details);
    MainWindowModel::setEditorSheet(navigation, std::nullopt);
    EXPECT_EQ(navigation.sheet(), details);
    navigation.setSheet(editor);
    model.dismissEditorSheet();
    EXPECT_FALSE(navigation.sheet());
    MainWindowModel::setEditorSheet(navigation, editor);
    EXPECT_EQ(navigation.sheet(), editor);
}

TEST_F(MainWindowModelTest, UnequalRequestsReplaceTheSheetAndDetailsFollowTheirEvent)
{
    QSignalSpy editorChanges(&model, &MainWindowModel::editorSheetChanged);
    QSignalSpy detailChanges(&model, &MainWindowModel::eventDetailsChanged);
    EventDraft prefilled;
    prefilled.title = QStringLiteral("Lunch");

    navigation.setSheet(SheetRequest::newEvent());
    const int first = model.editorSheetGeneration();
    // Still a new event, but the prefilled title makes the request unequal to the one showing. The
    // kind cannot reveal that, so the generation has to rise.
    navigation.setSheet(SheetRequest::newEvent(prefilled));
    EXPECT_EQ(model.editorSheetKind(), QStringLiteral("newEvent"));
    EXPECT_GT(model.editorSheetGeneration(), first);
    EXPECT_EQ(editorChanges.count(), 2);

    // An editor replaced by event details: the sheet closes, the modal comes up.
    navigation.setSheet(SheetRequest::eventDetails(shellEvent("a")));
    EXPECT_EQ(model.editorSheetKind(), QString());
    EXPECT_EQ(model.eventDetailsKey(), QStringLiteral("a"));
    navigation.setSheet(SheetRequest::eventDetails(shellEvent("b")));
    EXPECT_EQ(model.eventDetailsKey(), QStringLiteral("b"));
    // The third change is the editor giving way to event a. Going from a to b leaves the editor
    // closed and adds none, while the details count two: nothing to a, then a to b.
    EXPECT_EQ(editorChanges.count(), 3);
    EXPECT_EQ(detailChanges.count(), 2);
    model.closeEventDetails();
    EXPECT_FALSE(navigation.sheet());
    EXPECT_EQ(model.eventDetailsKey(), QString());
}

TEST_F(MainWindowModelTest, SelectionKindsAndSidebarPreferences)
{
    EXPECT_EQ(model.selectionKind(), QString());
    navigation.setSelection(ItemSelection::reminder(ReminderID { QStringLiteral("r1"), std::nullopt }));
    EXPECT_EQ(model.selectionKind(), QStringLiteral("reminder"));
    EXPECT_EQ(model.selectionKey(), QStringLiteral("r1"));
    navigation.setSelection(ItemSelection::note(NotesObjectID { QStringLiteral("x-note-1"), std::nullopt, std::nullopt }));
    EXPECT_EQ(model.selectionKind(), QStringLiteral("note"));

    EXPECT_TRUE(model.smartViewsExpanded());
    model.setSmartViewsExpanded(false);
    EXPECT_FALSE(readDefault(defaults, PreferenceKey::sidebarSmartViewsExpanded));
    EXPECT_EQ(model.primarySections().size(), 6);
    EXPECT_EQ(model.smartViewSections().size(), 3);

    // Hiding the section that shows leaves it; hiding another changes nothing.
    navigation.setSection(SidebarSection::notes);
    // Written straight to the store, not through the model, so the model must notice the change
    // itself. Six primary sections become five.
    writeDefault(defaults, PreferenceKey::sidebarHiddenSections, QStringLiteral("contacts"));
    EXPECT_EQ(navigation.section(), SidebarSection::notes);
    EXPECT_EQ(model.primarySections().size(), 5);
    // The value is the whole comma-separated list, so contacts is repeated to stay hidden.
    writeDefault(defaults, PreferenceKey::sidebarHiddenSections, QStringLiteral("contacts,notes"));
    EXPECT_EQ(navigation.section(), SidebarSection::home);

    navigation.setSection(SidebarSection::trash);
    // Switching smart views off empties their list and must also move navigation away from trash.
    writeDefault(defaults, PreferenceKey::sidebarShowsSmartViews, false);
    EXPECT_EQ(navigation.section(), SidebarSection::home);
    EXPECT_TRUE(model.smartViewSections().isEmpty());
}
