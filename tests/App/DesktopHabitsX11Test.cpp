// The app's own main window (Main.qml: the menu bar over the command table,
// the tour over the window) worked from the keyboard and the pointer as on
// any desktop: the keys come back to the page after every pop-up, dialogs
// take Return and Escape, a new note takes typing, a pick closes its menu,
// the menu bar leaves its open mode, Quit works over the tour, and a
// tooltip hides no neighbour. Real keys and clicks (xdotool).
#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "App/OnboardingPresenter.h"
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/Design/FocusHandBack.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Onboarding/OnboardingModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/SidebarSection.h"
#include "MainWindowSceneWindow.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/WakeScheduler.h"
#include "Theming/ArtworkImageProvider.h"
#include "support/KeyboardReach.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// The other modules this binary shares are imported by the activity palette test beside this one.
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// The app's own controls, tooltips among them, for every case of this
// program, as the app itself draws with them. The first QML that imports the
// controls fixes the style for the whole process, so it is set before any
// case: set by a fixture, it would come too late after another case of the
// program run in the same process.
class AppControlsStyle : public ::testing::Environment
{
public:
    void SetUp() override { QQuickStyle::setStyle(QStringLiteral("Vantle.Style")); }
};
[[maybe_unused]] ::testing::Environment* const appControlsStyle = ::testing::AddGlobalTestEnvironment(new AppControlsStyle);

class DesktopHabits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // The views' "now" is the harness's.
        pinnedClock.emplace(harness.clock);
        AppCommands::Actions actions;
        actions.quit = [this] { ++quits; };
        commands = std::make_unique<AppCommands>(*harness.services, navigation, opener, std::move(actions));
        AppCommands::install(commands.get());
        OnboardingPresenter::install(&onboarding);
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    }
    void TearDown() override
    {
        window.reset();
        deliverPostedWork();
        AppCommands::install(nullptr);
        OnboardingPresenter::install(nullptr);
        pinnedClock.reset();
    }

    OnboardingPresenter::Environment tourEnvironment()
    {
        OnboardingPresenter::Environment environment;
        environment.modelEnvironment = [this] {
            return OnboardingModel::Environment { WakeScheduler::boottime(), harness.clock, nullptr };
        };
        environment.assignedHotkeyCount = [] { return 0; };
        environment.hotkeyText = [] { return QString(); };
        environment.shortcutText = [](const QString&) { return QString(); };
        environment.openNotch = [] {};
        return environment;
    }

    // Shows the window on `section`, wide enough for the reminders' detail column.
    void open(SidebarSection section)
    {
        navigation.setSection(section);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantle/App/Main.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->setGeometry(40, 30, 1600, 900);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        ASSERT_TRUE(spinUntil([&] { return window->findChild<QObject*>(QStringLiteral("command.commandPalette")) != nullptr; }, 10000));
    }
    QQuickItem* find(const QString& name) const { return findItemNamed(window->contentItem(), name); }
    // The item of that name that shows (a page may make one per layout).
    QQuickItem* shown(const QString& name) const
    {
        return findItem(
            window->contentItem(), [&](QQuickItem* item) { return item->objectName() == name && item->isVisible() && item->width() > 0; });
    }
    bool click(QQuickItem* item) { return item && hover(item) && test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }); }
    bool hover(QQuickItem* item)
    {
        return item && test::pointerTo(window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))));
    }
    static bool key(const QString& keys) { return test::xdotool({ QStringLiteral("key"), keys }); }
    bool settled() const { return waitUntilSettled(window.get()); }
    // The menu bar's title of `title` and its menu.
    QQuickItem* barItem(const QString& title) const
    {
        auto* bar = window->property("menuBar").value<QQuickItem*>();
        for (int index = 0; bar && index < bar->property("count").toInt(); ++index) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
            if (item && item->property("text").toString() == title)
                return item;
        }
        return nullptr;
    }
    static bool menuOpen(QQuickItem* barItem)
    {
        auto* menu = barItem ? barItem->property("menu").value<QObject*>() : nullptr;
        return menu && menu->property("opened").toBool();
    }

    TemporaryXdg xdg;
    ServicesHarness harness;
    std::optional<PinnedDefaultClock> pinnedClock;
    NavigationModel navigation { [c = harness.clock] { return c->now(); } };
    InstalledServices services { harness, navigation };
    MainWindowOpener opener;
    OnboardingPresenter onboarding { *harness.permissions, *harness.defaults, tourEnvironment() };
    std::unique_ptr<AppCommands> commands;
    int quits = 0;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace

TEST_F(DesktopHabits, TheCalendarKeepsItsKeysAfterThePaletteAndTheRemindersAfterTheEditor)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::calendar));
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("calendarContent")) != nullptr; }, 10000));
    const QDate today = harness.clock->now().date();
    navigation.setFocusedDate(harness.clock->now().addDays(-60));

    ASSERT_TRUE(key(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("paletteField")) && find(QStringLiteral("paletteField"))->hasActiveFocus(); }));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !navigation.isCommandPaletteVisible(); }));
    ASSERT_TRUE(key(QStringLiteral("t")));
    ASSERT_TRUE(spinUntil([&] { return navigation.focusedDate().date() == today; })) << navigation.focusedDate().toString().toStdString();
    ASSERT_TRUE(key(QStringLiteral("Right")));
    EXPECT_TRUE(spinUntil([&] { return navigation.focusedDate().date() > today; }));

    // The reminders list: Return opens the selected reminder's editor, Cancel
    // closes it, and Space then completes the reminder.
    ReminderDraft draft;
    draft.title = QStringLiteral("Milk");
    draft.listID = QStringLiteral("list-1");
    draft.due = ReminderDue::date({ today.year(), today.month(), today.day() });
    const Reminder milk = await(harness.reminders->createReminder(draft));
    navigation.setSection(SidebarSection::reminders);
    QQuickItem* row = nullptr;
    const QString rowName = QStringLiteral("reminderRowItem_") + milk.id.calendarItemIdentifier;
    ASSERT_TRUE(spinUntil([&] { return (row = shown(rowName)) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(row));
    ASSERT_TRUE(spinUntil([&] { return navigation.selection() == ItemSelection::reminder(milk.id); }));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    QQuickItem* cancel = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            QQuickItem* sheet = shown(QStringLiteral("reminderEditorSheet"));
            return sheet && (cancel = findItemNamed(sheet, QStringLiteral("cancelButton"))) && cancel->isVisible();
        },
        10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(cancel));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(key(QStringLiteral("space")));
    EXPECT_TRUE(spinUntil([&] { return await(harness.reminders->reminder(milk.id))->isCompleted; }, 5000));
}

TEST_F(DesktopHabits, DeleteThisEventTakesReturnAndEscape)
{
    const auto makeEvent = [&](const QString& title) {
        EventDraft draft;
        draft.title = title;
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = harness.clock->now().addSecs(3600);
        draft.end = draft.start.addSecs(3600);
        return await(harness.calendar->createEvent(draft));
    };
    const CalendarEvent kept = makeEvent(QStringLiteral("Standup"));
    const CalendarEvent gone = makeEvent(QStringLiteral("Lunch"));
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::calendar));

    const auto askToDelete = [&](const CalendarEvent& event) {
        navigation.setSheet(SheetRequest::eventDetails(event.id));
        QQuickItem* button = nullptr;
        ASSERT_TRUE(spinUntil(
            [&] {
                QQuickItem* inspector = shown(QStringLiteral("eventDetailsCard"));
                return inspector && (button = findItemNamed(inspector, QStringLiteral("deleteButton"))) && button->isEnabled();
            },
            10000));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(click(button));
        ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("dialogTitle")) != nullptr; }));
        EXPECT_EQ(find(QStringLiteral("dialogTitle"))->property("text").toString(), QStringLiteral("Delete this event?"));
        ASSERT_TRUE(settled());
    };

    ASSERT_NO_FATAL_FAILURE(askToDelete(kept));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("dialogTitle")) == nullptr; }));
    // Escape handled and the window at rest: a delete it started would be on its way.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(await(harness.calendar->event(kept.id)).has_value());

    navigation.setSheet(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(askToDelete(gone));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    EXPECT_TRUE(spinUntil([&] { return !await(harness.calendar->event(gone.id)).has_value(); }, 5000));
    EXPECT_TRUE(await(harness.calendar->event(kept.id)).has_value());
}

TEST_F(DesktopHabits, NewNoteTakesTheTypingAndTheButtonNeverKeepsTheKeys)
{
    const int before = await(harness.notes->notes(std::nullopt)).size();
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::notes));
    QQuickItem* button = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (button = shown(QStringLiteral("newNoteButton"))) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(button));
    // The new note's title takes the keys, its text selected.
    ASSERT_TRUE(spinUntil(
        [&] {
            QQuickItem* focused = window->activeFocusItem();
            return focused && focused->inherits("QQuickTextEdit")
                && focused->property("selectedText").toString() == QStringLiteral("New Note");
        },
        10000));
    EXPECT_FALSE(button->hasActiveFocus());
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("Groceries") }));
    ASSERT_TRUE(key(QStringLiteral("ctrl+s")));

    QList<NoteSummary> notes;
    ASSERT_TRUE(spinUntil(
        [&] {
            notes = await(harness.notes->notes(std::nullopt));
            return std::any_of(
                notes.begin(), notes.end(), [](const NoteSummary& note) { return note.title == QStringLiteral("Groceries"); });
        },
        10000));
    // The typing and the save handled and the window at rest: a second note would be stored by now.
    ASSERT_TRUE(settled());
    notes = await(harness.notes->notes(std::nullopt));
    EXPECT_EQ(notes.size(), before + 1);
}

// Typing straight after the palette's New Note, before the note is stored
// and shown: every key lands in its title.
TEST_F(DesktopHabits, ThePalettesNewNoteKeepsTheTypingOfItsFirstMoments)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::home));
    ASSERT_TRUE(key(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("paletteField")) && find(QStringLiteral("paletteField"))->hasActiveFocus(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("New Note") }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("type"), QStringLiteral("Groceries") }));
    ASSERT_TRUE(spinUntil(
        [&] {
            QQuickItem* focused = window->activeFocusItem();
            return focused && focused->inherits("QQuickTextEdit")
                && focused->property("text").toString().contains(QStringLiteral("Groceries"));
        },
        10000))
        << (window->activeFocusItem() ? window->activeFocusItem()->property("text").toString().toStdString() : std::string());
    ASSERT_TRUE(key(QStringLiteral("ctrl+s")));
    EXPECT_TRUE(spinUntil(
        [&] {
            const QList<NoteSummary> notes = await(harness.notes->notes(std::nullopt));
            return std::any_of(
                notes.begin(), notes.end(), [](const NoteSummary& note) { return note.title == QStringLiteral("Groceries"); });
        },
        10000));
}

// The notes' titles as the store holds them, by title.
QStringList noteTitles(ServicesHarness& harness)
{
    QStringList titles;
    for (const NoteSummary& note : await(harness.notes->notes(std::nullopt)))
        titles.append(note.title);
    titles.sort();
    return titles;
}

// Ctrl+N from a note with unsaved edits, typing with no pause: the edits are
// written into the note being left, every key into the new note's title in
// order, and no empty "New Note" stays behind.
TEST_F(DesktopHabits, CtrlNFromANoteWithUnsavedEditsPutsTheTypingInTheNewNote)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::notes));
    const QStringList before = noteTitles(harness);
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("newNoteButton")) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+n"), QStringLiteral("type"), QStringLiteral("--delay"),
        QStringLiteral("0"), QStringLiteral("Left behind") }));
    ASSERT_TRUE(spinUntil([&] { return noteTitles(harness).contains(QStringLiteral("Left behind")); }, 15000))
        << noteTitles(harness).join(", ").toStdString();
    // Unsaved edits in it, then the next note at once.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"), QStringLiteral(" twice") }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+n"), QStringLiteral("type"), QStringLiteral("--delay"),
        QStringLiteral("0"), QStringLiteral("Carry again 0.3") }));
    QStringList expected = before;
    expected << QStringLiteral("Left behind twice") << QStringLiteral("Carry again 0.3");
    expected.sort();
    EXPECT_TRUE(spinUntil([&] { return noteTitles(harness) == expected; }, 15000)) << noteTitles(harness).join(", ").toStdString();
}

// The palette's New Note, found by its name over notes titled the same, run
// with Return and typed into at once: one note per Return, every key in its
// title in order.
TEST_F(DesktopHabits, ThePalettesNewNoteByItsNameTakesEveryKeyTypedAtOnce)
{
    // A note left from an earlier try, which the note search finds.
    const NotesObjectID earlier
        = await(harness.notes->createNote(NoteDraft::fromTitle(QStringLiteral("New Note"), QString(), std::nullopt)));
    SearchDocument document;
    document.item = { ItemKind::note, earlier.appleScriptID };
    document.title = QStringLiteral("New Note");
    document.updatedAt = harness.clock->now();
    await(harness.services->searchIndex()->upsert({ document }));
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::notes));
    const QStringList before = noteTitles(harness);
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("newNoteButton")) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(key(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("paletteField")) && find(QStringLiteral("paletteField"))->hasActiveFocus(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("new note") }));
    // The note search has answered (its rows came), and the action is first.
    ASSERT_TRUE(spinUntil(
        [&] {
            return findItem(window->contentItem(), [](QQuickItem* item) {
                return item->inherits("QQuickItem") && item->property("key").toString().startsWith(QStringLiteral("search.note."));
            }) != nullptr;
        },
        10000))
        << noteTitles(harness).join(",").toStdString();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("type"), QStringLiteral("--delay"),
        QStringLiteral("0"), QStringLiteral("Carry again 0.3") }));
    QStringList expected = before;
    expected << QStringLiteral("Carry again 0.3");
    expected.sort();
    EXPECT_TRUE(spinUntil([&] { return noteTitles(harness) == expected; }, 15000)) << noteTitles(harness).join(", ").toStdString();
    ASSERT_TRUE(settled());
    EXPECT_EQ(noteTitles(harness), expected) << "one Return, one note";
}

// Ctrl+Shift+R and the title typed at once: every key is the new
// reminder's, in order, and one Return saves one reminder.
TEST_F(DesktopHabits, ANewReminderSheetTakesTheKeysTypedAsItOpens)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::home));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+shift+r"), QStringLiteral("type"), QStringLiteral("--delay"),
        QStringLiteral("0"), QStringLiteral("Call the garage") }));
    ASSERT_TRUE(spinUntil(
        [&] {
            QQuickItem* input = find(QStringLiteral("titleInput"));
            return input && input->property("text").toString() == QStringLiteral("Call the garage");
        },
        10000))
        << (find(QStringLiteral("titleInput")) ? find(QStringLiteral("titleInput"))->property("text").toString().toStdString()
                                               : "no sheet");
    ASSERT_TRUE(key(QStringLiteral("Return")));
    const auto titled = [&] {
        int count = 0;
        for (const Reminder& reminder : await(harness.reminders->reminders(ReminderQuery::all(std::nullopt))))
            count += reminder.title == QStringLiteral("Call the garage") ? 1 : 0;
        return count;
    };
    EXPECT_TRUE(spinUntil([&] { return titled() == 1; }, 10000));
    ASSERT_TRUE(settled());
    EXPECT_EQ(titled(), 1);
}

// The palette opened and closed over the Notes page: the open note stays
// open and selected.
TEST_F(DesktopHabits, ThePaletteOverTheNotesPageKeepsTheOpenNote)
{
    const NotesObjectID groceries
        = await(harness.notes->createNote(NoteDraft::fromTitle(QStringLiteral("Groceries"), QStringLiteral("Milk"), std::nullopt)));
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::notes));
    navigation.setSelection(ItemSelection::note(groceries));
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("noteContentView")) != nullptr; }, 10000))
        << navigation.selection().has_value() << " " << (find(QStringLiteral("noteContentView")) != nullptr) << " "
        << (find(QStringLiteral("noteContentView")) ? find(QStringLiteral("noteContentView"))->width() : -1) << " "
        << noteTitles(harness).join(",").toStdString();
    const std::optional<ItemSelection> open = navigation.selection();
    ASSERT_TRUE(open && open->asNote());
    ASSERT_TRUE(settled());
    // Typed into the note, unsaved, then the palette at once.
    QQuickItem* body = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            body = findItem(shown(QStringLiteral("noteContentView")), [](QQuickItem* item) {
                return item->inherits("QQuickTextEdit") && item->isVisible()
                    && item->property("text").toString().contains(QStringLiteral("Milk"));
            });
            return body != nullptr;
        },
        10000));
    ASSERT_TRUE(click(body));
    ASSERT_TRUE(spinUntil([&] { return body->hasActiveFocus(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("type"), QStringLiteral("--delay"),
        QStringLiteral("0"), QStringLiteral(" and eggs") }));
    ASSERT_TRUE(key(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("paletteField")) && find(QStringLiteral("paletteField"))->hasActiveFocus(); }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("paletteField")) == nullptr; }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(navigation.selection() && navigation.selection()->asNote());
    EXPECT_EQ(navigation.selection()->asNote()->appleScriptID, open->asNote()->appleScriptID);
    EXPECT_NE(shown(QStringLiteral("noteContentView")), nullptr);
    // Nothing typed is lost: the quiet writes it.
    EXPECT_TRUE(spinUntil(
        [&] { return await(harness.notes->content(groceries)).document.plainText().contains(QStringLiteral("Milk and eggs")); }, 10000));
}

TEST_F(DesktopHabits, APickClosesItsMenuAndTheMenuBarLeavesItsOpenMode)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::reminders));
    QQuickItem* filters = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (filters = shown(QStringLiteral("filtersButton"))) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(filters));
    QQuickItem* flagged = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (flagged = shown(QStringLiteral("filter_flagged"))) != nullptr; }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(flagged));
    EXPECT_TRUE(spinUntil([&] { return shown(QStringLiteral("filter_flagged")) == nullptr; }));

    // Escape on an open menu, the pointer resting on its title: one click on
    // another title opens that menu, and it stays open.
    QQuickItem* first = barItem(commands->menus().constFirst());
    QQuickItem* edit = barItem(QStringLiteral("Edit"));
    ASSERT_TRUE(first && edit);
    ASSERT_TRUE(click(first));
    ASSERT_TRUE(spinUntil([&] { return menuOpen(first); }));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !menuOpen(first); }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(hover(edit));
    // The pass handled and the window at rest: an opening menu would still be moving or open.
    ASSERT_TRUE(settled());
    EXPECT_FALSE(menuOpen(edit)) << "passing over a title opened its menu";
    ASSERT_TRUE(test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return menuOpen(edit); }));
    // At rest, the menu still open: no second press closed it.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(menuOpen(edit));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
}

TEST_F(DesktopHabits, TheMenuBarAndQuitWorkOverTheTour)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::home));
    onboarding.replay();
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("popupCard")) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    QQuickItem* edit = barItem(QStringLiteral("Edit"));
    ASSERT_TRUE(click(edit));
    EXPECT_TRUE(spinUntil([&] { return menuOpen(edit); }));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !menuOpen(edit); }));
    ASSERT_TRUE(key(QStringLiteral("ctrl+q")));
    EXPECT_TRUE(spinUntil([&] { return quits == 1; }));
    EXPECT_TRUE(onboarding.isPresented());
}

// When the tour ends, and when settings open, the keys are with the page's
// first control (as a desktop window gives them its first field), not left
// to the window so that the first Tab lands in the sidebar.
TEST_F(DesktopHabits, AfterTheTourAndInSettingsThePagesFirstControlHasTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::home));
    const auto keysInThePage = [&] {
        QQuickItem* focused = window->activeFocusItem();
        QQuickItem* page = find(QStringLiteral("pageLoader"));
        if (!focused || !page || focused == page)
            return false;
        for (QQuickItem* above = focused->parentItem(); above; above = above->parentItem()) {
            if (above == page)
                return true;
        }
        return false;
    };
    onboarding.replay();
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("popupCard")) != nullptr; }, 10000));
    ASSERT_TRUE(onboarding.model()->go(QStringLiteral("finish")));
    ASSERT_TRUE(spinUntil(
        [&] { return onboarding.model()->stepId() == QStringLiteral("finish") && !onboarding.model()->isInputGuarded(); }, 10000));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(spinUntil([&] { return !onboarding.isPresented(); }, 10000));
    EXPECT_TRUE(spinUntil(keysInThePage)) << (window->activeFocusItem() ? qPrintable(window->activeFocusItem()->objectName()) : "nothing");

    navigation.setSection(SidebarSection::settings);
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("settingsCardSurface")) != nullptr; }, 10000));
    EXPECT_TRUE(spinUntil([&] { return keysInThePage() && shown(QStringLiteral("pageLoader")); }))
        << (window->activeFocusItem() ? qPrintable(window->activeFocusItem()->objectName()) : "nothing");
}

TEST_F(DesktopHabits, ASidebarTooltipCoversNoRowAboveAndSaysSomething)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::home));
    QQuickItem* above = nullptr;
    QQuickItem* row = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            above = shown(QStringLiteral("sidebarRow_home"));
            row = shown(QStringLiteral("sidebarRow_calendar"));
            return above && row;
        },
        10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(hover(row));
    QQuickItem* tip = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (tip = shown(QStringLiteral("toolTipSurface"))) != nullptr; }, 5000));
    ASSERT_TRUE(settled());
    const QRectF tipRect = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
    const QRectF aboveRect = above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
    const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    EXPECT_FALSE(tipRect.intersects(aboveRect))
        << "tip " << tipRect.y() << "+" << tipRect.height() << ", row above ends at " << aboveRect.bottom();
    EXPECT_GE(tipRect.top(), rowRect.center().y());
    EXPECT_EQ(find(QStringLiteral("toolTipText"))->property("text").toString(), sidebarsection::title(SidebarSection::calendar));
}

namespace {

// The keys are on a control a person sees: visible, in the active window,
// a Tab stop or a field (not the window, the page's slot or a bare container).
bool keysOnAVisibleControl(QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!window.isActive() || !focused || !focused->isVisible() || focused->width() <= 0 || focused == window.contentItem())
        return false;
    if (focused->activeFocusOnTab() || focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"))
        return true;
    // Else a page's own keys item (a grid that takes the arrows): not the
    // page's slot, its root, or a container round them.
    for (const char* slot : { "pageLoader", "focusPageSlot" }) {
        QQuickItem* home = findItemNamed(window.contentItem(), QString::fromLatin1(slot));
        if (home && (focused == home || focused->isAncestorOf(home) || focused == home->property("item").value<QQuickItem*>()))
            return false;
    }
    return true;
}

QString focusedName(QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!focused)
        return QStringLiteral("nothing");
    return focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className()) : focused->objectName();
}

} // namespace

// The palette is modal: Tab and Shift+Tab stay in it, Escape closes it, and
// the keys are then on a control of the page again.
TEST_F(DesktopHabits, ThePaletteKeepsTabAndEscapeClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::home));
    ASSERT_TRUE(key(QStringLiteral("ctrl+k")));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (field = find(QStringLiteral("paletteField"))) && field->hasActiveFocus(); }));
    for (const char* keys : { "Tab", "Tab", "shift+Tab", "Tab" }) {
        ASSERT_TRUE(key(QString::fromLatin1(keys)));
        ASSERT_TRUE(settled());
        EXPECT_TRUE(field->hasActiveFocus()) << keys << " took the keys to " << qPrintable(focusedName(*window));
        EXPECT_TRUE(navigation.isCommandPaletteVisible());
    }
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    EXPECT_TRUE(spinUntil([&] { return !navigation.isCommandPaletteVisible(); }));
    EXPECT_TRUE(spinUntil([&] { return keysOnAVisibleControl(*window); })) << qPrintable(focusedName(*window));
}

// Wherever the keys were left nowhere, they land on a visible control: at
// start, after a palette row ran, after Escape closed the calendar's search,
// after an event made with Ctrl+N from another page was saved, and on
// entering Focus mode.
// A click on a control of the calendar's header leaves the page's keys
// working: Right, t and the view digits act wherever on the page the keys are.
TEST_F(DesktopHabits, TheCalendarKeysWorkAfterEachHeaderButton)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::calendar));
    QQuickItem* header = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (header = shown(QStringLiteral("calendarHeader"))) != nullptr; }, 10000));
    auto* page = header->property("page").value<QObject*>();
    ASSERT_TRUE(page);
    const QDate today = harness.clock->now().date();
    ASSERT_TRUE(settled());

    for (const char* name : { "todayButton", "segment0", "previousButton" }) {
        SCOPED_TRACE(name);
        QQuickItem* button = name == std::string_view("segment0")
            ? findItemNamed(shown(QStringLiteral("viewModeSwitch")), QString::fromLatin1(name))
            : shown(QString::fromLatin1(name));
        ASSERT_TRUE(button);
        ASSERT_TRUE(click(button));
        ASSERT_TRUE(settled());
        const QDate clicked = navigation.focusedDate().date();
        ASSERT_TRUE(key(QStringLiteral("Right")));
        ASSERT_TRUE(spinUntil([&] { return navigation.focusedDate().date() > clicked; })) << qPrintable(focusedName(*window));
        ASSERT_TRUE(key(QStringLiteral("t")));
        ASSERT_TRUE(spinUntil([&] { return navigation.focusedDate().date() == today; })) << qPrintable(focusedName(*window));
        ASSERT_TRUE(key(QStringLiteral("2")));
        ASSERT_TRUE(spinUntil([&] { return page->property("viewModeIndex").toInt() == 1; })) << qPrintable(focusedName(*window));
        ASSERT_TRUE(key(QStringLiteral("1")));
        ASSERT_TRUE(spinUntil([&] { return page->property("viewModeIndex").toInt() == 0; })) << qPrintable(focusedName(*window));
        ASSERT_TRUE(settled());
    }
}

TEST_F(DesktopHabits, TheKeysAreNeverLeftNowhere)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::reminders));
    EXPECT_TRUE(spinUntil([&] { return keysOnAVisibleControl(*window); }, 10000)) << "at start: " << qPrintable(focusedName(*window));

    ASSERT_TRUE(key(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("paletteField")) && find(QStringLiteral("paletteField"))->hasActiveFocus(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("Calendar") }));
    ASSERT_TRUE(spinUntil([&] { return find(QStringLiteral("paletteField"))->property("text").toString() == QStringLiteral("Calendar"); }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(spinUntil([&] { return !navigation.isCommandPaletteVisible(); }));
    EXPECT_TRUE(spinUntil([&] { return keysOnAVisibleControl(*window); })) << "after a row ran: " << qPrintable(focusedName(*window));
    // And a screen reader has something to say of what holds them.
    QAccessible::setActive(true);
    EXPECT_TRUE(spinUntil([&] { return !accessibleFocus(window.get()).name.isEmpty(); }))
        << "after a row ran, the keys are on an unnamed " << qPrintable(focusedName(*window));
    QAccessible::setActive(false);

    navigation.setSection(SidebarSection::calendar);
    QQuickItem* toggle = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (toggle = shown(QStringLiteral("searchToggle"))) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(toggle));
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("searchField")) && shown(QStringLiteral("searchField"))->hasActiveFocus(); }));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("searchField")) == nullptr; }));
    EXPECT_TRUE(spinUntil([&] { return keysOnAVisibleControl(*window); }))
        << "after the search closed: " << qPrintable(focusedName(*window));

    navigation.setSection(SidebarSection::reminders);
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("pageLoader")) && keysOnAVisibleControl(*window); }, 10000));
    ASSERT_TRUE(key(QStringLiteral("ctrl+n")));
    QQuickItem* title = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (title = shown(QStringLiteral("titleInput"))) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("Review") }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(key(QStringLiteral("ctrl+Return")));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }, 10000));
    EXPECT_TRUE(spinUntil([&] { return keysOnAVisibleControl(*window); })) << "after the save: " << qPrintable(focusedName(*window));

    navigation.setFocusModeActive(true);
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("focusPageSlot")) != nullptr; }, 10000));
    EXPECT_TRUE(spinUntil(
        [&] { return keysOnAVisibleControl(*window) && shown(QStringLiteral("focusPageSlot"))->isAncestorOf(window->activeFocusItem()); },
        10000))
        << "in Focus mode: " << qPrintable(focusedName(*window));
}

// Home's day strip is one Tab stop whose arrows move the day.
TEST_F(DesktopHabits, HomesDayStripIsOneStopMovedByArrows)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::home));
    QQuickItem* strip = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (strip = shown(QStringLiteral("dayList"))) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    // Tab until the strip has the keys.
    for (int presses = 0; presses < 40 && !strip->hasActiveFocus(); ++presses) {
        ASSERT_TRUE(key(QStringLiteral("Tab")));
        ASSERT_TRUE(settled());
    }
    ASSERT_TRUE(strip->hasActiveFocus()) << qPrintable(focusedName(*window));
    const QDate before = navigation.focusedDate().date();
    ASSERT_TRUE(key(QStringLiteral("Right")));
    EXPECT_TRUE(spinUntil([&] { return navigation.focusedDate().date() == before.addDays(1); }))
        << navigation.focusedDate().toString().toStdString();
    ASSERT_TRUE(key(QStringLiteral("Left")));
    EXPECT_TRUE(spinUntil([&] { return navigation.focusedDate().date() == before; }));
    // One Tab leaves the strip, and no day tile takes the keys.
    ASSERT_TRUE(key(QStringLiteral("Tab")));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(strip->hasActiveFocus());
    EXPECT_NE(window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString(), QStringLiteral("dayTile"));
}

namespace {

// The nearest object round `item` (itself included) that a screen reader
// reads as a dialog, or null.
QAccessibleInterface* dialogAround(QQuickItem* item)
{
    for (QAccessibleInterface* at = item ? QAccessible::queryAccessibleInterface(item) : nullptr; at; at = at->parent()) {
        if (at->role() == QAccessible::Dialog)
            return at;
    }
    return nullptr;
}

} // namespace

// An event's details card opened by keys from the week takes the keys as a
// named dialog: Tab and Shift+Tab stay in it, Escape closes it from any of
// its controls, and the keys go back to the event that opened it.
TEST_F(DesktopHabits, AnEventsCardTakesTheKeysAndGivesThemBackToItsOpener)
{
    QAccessible::setActive(true);
    EventDraft draft;
    draft.title = QStringLiteral("Standup");
    draft.calendarID = QStringLiteral("cal-1");
    draft.start = harness.clock->now().addSecs(3600);
    draft.end = draft.start.addSecs(3600);
    await(harness.calendar->createEvent(draft));
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::calendar));
    ASSERT_TRUE(spinUntil([&] { return shown(QStringLiteral("weekBlock")) != nullptr; }, 10000));
    ASSERT_TRUE(settled());

    QQuickItem* block = tabUntil(window.get(), [](QQuickItem* focus) { return focus->objectName() == QLatin1String("weekBlock"); });
    ASSERT_TRUE(block) << "Tab never reached the week's event";
    ASSERT_TRUE(key(QStringLiteral("Return")));
    QQuickItem* card = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            QQuickItem* slot = shown(QStringLiteral("eventDetailsCard"));
            return (card = slot ? findItemNamed(slot, QStringLiteral("eventInspector")) : nullptr) && holdsKeys(card, window.get())
                && window->activeFocusItem()->activeFocusOnTab();
        },
        10000))
        << "the keys are on " << qPrintable(focusedName(*window));
    QAccessibleInterface* dialog = dialogAround(window->activeFocusItem());
    ASSERT_TRUE(dialog) << "the card is not read as a dialog";
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Standup"));
    for (const char* keys : { "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab" }) {
        ASSERT_TRUE(key(QString::fromLatin1(keys)));
        ASSERT_TRUE(settled());
        EXPECT_TRUE(holdsKeys(card, window.get())) << keys << " took the keys to " << qPrintable(focusedName(*window));
    }
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
    EXPECT_TRUE(spinUntil([&] { return window->activeFocusItem() == block; })) << "the keys went to " << qPrintable(focusedName(*window));
    QAccessible::setActive(false);
}

// A sheet opened by its shortcut and closed by Space on its Close or Cancel
// button gives the keys back to the control that had them, or, when the
// shortcut showed another page first, to that page's first control.
TEST_F(DesktopHabits, ASheetClosedBySpaceGivesTheKeysBackToTheirControl)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::calendar));
    QQuickItem* control = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (control = shown(QStringLiteral("searchToggle"))) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tabUntil(window.get(), [&](QQuickItem* focus) { return focus == control; })) << "Tab never reached the button";
    struct Case {
        const char* shortcut;
        const char* sheet;
        const char* closer;
        bool showsAnotherPage;
    };
    for (const Case& path :
        { Case { "ctrl+n", "eventEditorSheet", "cancelButton", false }, Case { "ctrl+n", "eventEditorSheet", "closeButton", false },
            Case { "ctrl+shift+r", "reminderEditorSheet", "cancelButton", true } }) {
        SCOPED_TRACE(std::string(path.shortcut) + " / " + path.closer);
        ASSERT_TRUE(key(QString::fromLatin1(path.shortcut)));
        QQuickItem* sheet = nullptr;
        ASSERT_TRUE(spinUntil(
            [&] { return (sheet = shown(QString::fromLatin1(path.sheet))) != nullptr && holdsKeys(sheet, window.get()); }, 10000));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(tabUntil(window.get(), [&](QQuickItem* focus) {
            return focus->objectName() == QLatin1String(path.closer) && sheet->isAncestorOf(focus);
        })) << "Tab never reached the sheet's button";
        ASSERT_TRUE(key(QStringLiteral("space")));
        ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }, 10000));
        ASSERT_TRUE(settled());
        if (path.showsAnotherPage) {
            QQuickItem* page = shown(QStringLiteral("pageLoader"));
            EXPECT_TRUE(spinUntil([&] { return window->activeFocusItem() == FocusHandBack::firstStop(page); }))
                << "the keys went to " << qPrintable(focusedName(*window));
            continue;
        }
        EXPECT_TRUE(spinUntil([&] { return window->activeFocusItem() == control; }))
            << "the keys went to " << qPrintable(focusedName(*window));
        ASSERT_TRUE(control->hasActiveFocus());
    }
}

// Ctrl+, opens Settings with the keys on its first control, also from a
// control of the shell round the page (the palette's button).
TEST_F(DesktopHabits, CtrlCommaPutsTheKeysOnSettingsFirstControl)
{
    ASSERT_NO_FATAL_FAILURE(open(SidebarSection::reminders));
    // As the app has it: the command opens the window on the section.
    opener.setNavigation(&navigation);
    opener.setOpenWindowAction(MainWindowOpener::showing(window.get()));
    QQuickItem* paletteButton = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (paletteButton = shown(QStringLiteral("commandSearchField"))) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tabUntil(window.get(), [&](QQuickItem* focus) { return focus == paletteButton; }))
        << "Tab never reached the palette's button";
    ASSERT_TRUE(key(QStringLiteral("ctrl+comma")));
    QQuickItem* page = nullptr;
    ASSERT_TRUE(
        spinUntil([&] { return shown(QStringLiteral("settingsCardSurface")) && (page = shown(QStringLiteral("pageLoader"))); }, 10000));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(spinUntil([&] { return window->activeFocusItem() && window->activeFocusItem() == FocusHandBack::firstStop(page); }))
        << "the keys are on " << qPrintable(focusedName(*window)) << ", the first control is "
        << qPrintable(FocusHandBack::firstStop(page) ? FocusHandBack::firstStop(page)->objectName() : QStringLiteral("none"));
}
