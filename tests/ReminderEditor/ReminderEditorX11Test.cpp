// The reminder sheet in the app's own main window (Main.qml: the menu bar
// over the command table, whose "New Reminder" holds Ctrl+Shift+R), over the
// mock providers and the live executor, then over a real reminders store in a
// temporary folder, driven by real keys and clicks.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "App/OnboardingPresenter.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;
using namespace vantle::test;

namespace {

// The app's own main window over a service container, with the helpers
// that drive the reminder sheet in it by real keys and clicks.
struct SheetWindow {
    // Members are destroyed in reverse order, so the window goes before the engine that created
    // it, and the engine before the presenter, the commands and this navigation model, which the
    // QML works with. Keep that order when adding a member.
    NavigationModel navigation;
    MainWindowOpener opener;
    std::unique_ptr<AppCommands> commands;
    // The window shows the tour over itself while the presenter holds one,
    // as the app's always does.
    QTemporaryDir folder;
    // Its file lies inside the temporary folder, which is declared earlier and therefore still
    // exists when this object is destroyed.
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<OnboardingPresenter> onboarding;
    QQmlEngine engine;
    // Owned here although the engine's component creates it, so stop() can destroy the window
    // while the services are still installed.
    std::unique_ptr<QQuickWindow> window;
    std::optional<PinnedDefaultClock> pinnedClock;

    // The sheet's today and its strip's days are `clock`'s.
    void start(AppServices& services, ThemeEngine* theme, std::shared_ptr<Clock> clock)
    {
        // A fatal assertion leaves just this function, which is why both fixtures wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // From here to the import path, the clock, theme, services, navigation, commands and
        // presenter are put in place. This has to come before component.create(), because QML
        // bindings are evaluated while the window is being built.
        pinnedClock.emplace(std::move(clock));
        Theme::instance()->setEngine(theme);
        ServicesSingleton::install(&services);
        NavigationSingleton::install(&navigation);
        commands = std::make_unique<AppCommands>(services, navigation, opener, AppCommands::Actions {});
        AppCommands::install(commands.get());
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("preferences.json")));
        onboarding = std::make_unique<OnboardingPresenter>(services.permissions(), *defaults, OnboardingPresenter::Environment {});
        OnboardingPresenter::install(onboarding.get());
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantle/App/Main.qml")));
        // The cast gives null both when the QML fails to load and when its root is not a window.
        // The assertion below then prints the component's errors.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        // A fixed place and size keep the layout the same from run to run. One test relies on the
        // width: it waits for a button to pass the middle, which is x = 640 at 1280.
        window->setGeometry(60, 40, 1280, 900);
        navigation.setSection(SidebarSection::calendar);
        window->show();
        window->requestActivate();
        // Keys sent by xdotool go to whichever window has the focus, so nothing may be typed
        // before this one is both exposed and active.
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        // The menu command that holds the shortcut may appear later than the window, and a key
        // pressed before it exists would be lost.
        ASSERT_TRUE(spinUntil([&] { return window->findChild<QObject*>(QStringLiteral("command.newReminder")) != nullptr; }, 10000));
    }
    void stop()
    {
        // The sheet is closed while its window still lives. Next the window is destroyed and
        // posted work delivered, and only then are the installed objects withdrawn, so late work
        // still finds them. The order also holds after a failed start, since resetting an empty
        // window does nothing.
        navigation.setSheet(std::nullopt);
        window.reset();
        deliverPostedWork();
        AppCommands::install(nullptr);
        OnboardingPresenter::install(nullptr);
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
        // The clock is released last, after the window and the queued work that could still ask
        // for the time.
        pinnedClock.reset();
    }

    // Searches the live item tree on each call and gives null when nothing has that name. Callers
    // look items up again inside their waits, because popovers and tiles come and go.
    QQuickItem* item(const QString& name) const { return findItemNamed(window->contentItem(), name); }
    // Dereferences the sheet without a check, so call it only once the sheet is open. The returned
    // object should not be used after the sheet has closed.
    QObject* editor() const { return item(QStringLiteral("reminderEditorSheet"))->property("editor").value<QObject*>(); }
    // The target's middle is mapped from item to scene to screen coordinates, because the real
    // pointer moves on the screen. An item 100 by 40 is hit at its local point (50, 20). The
    // target must not be null.
    bool click(QQuickItem* target) const
    {
        const QPointF centre = window->mapToGlobal(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
        return pointerTo(centre) && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }
    // True means that xdotool ran, not that the app has handled the key. The tests therefore
    // follow it with a wait for the effect.
    static bool key(const QString& keys) { return xdotool({ QStringLiteral("key"), keys }); }
    // The 20 ms pause between characters lets the field take them one at a time. As with key(),
    // the text arrives later than the call returns.
    static bool type(const QString& text)
    {
        return xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text });
    }
    // Opens the sheet by its menu key and waits for the loaded, focused title.
    QQuickItem* openByShortcut()
    {
        if (!key(QStringLiteral("ctrl+shift+r")))
            return nullptr;
        // The focus may sit on the named item itself or on an item inside it, so both count as the
        // title being focused.
        const auto titleFocused = [&] {
            QQuickItem* input = item(QStringLiteral("titleInput"));
            QQuickItem* focused = window->activeFocusItem();
            return input && focused && (focused == input || input->isAncestorOf(focused));
        };
        // The outcome is not used here. The condition is evaluated again below, so that a timeout
        // can report how far the opening got: sheet requested, sheet built, and where the focus
        // is.
        spinUntil(titleFocused, 10000);
        if (!titleFocused()) {
            QQuickItem* focused = window->activeFocusItem();
            ADD_FAILURE() << "sheet request " << navigation.sheet().has_value() << ", sheet "
                          << (item(QStringLiteral("reminderEditorSheet")) != nullptr) << ", focus on "
                          << (focused ? qPrintable(
                                  focused->objectName() + QLatin1Char('/') + QString::fromUtf8(focused->metaObject()->className()))
                                      : "nothing");
        }
        // A null result tells the caller that the sheet did not open with its title focused; the
        // tests assert on it before typing.
        return titleFocused() ? item(QStringLiteral("reminderEditorSheet")) : nullptr;
    }
};

// Fetches the reminders and compares whole titles. A reminder saved under the unparsed line "Call
// mom tomorrow 9am !!" would therefore not count as "Call mom".
QList<Reminder> titled(RemindersProviding& reminders, const QString& title)
{
    QList<Reminder> found;
    for (const Reminder& reminder : await(reminders.reminders(ReminderQuery::all(std::nullopt)))) {
        if (reminder.title == title)
            found.append(reminder);
    }
    return found;
}

class ReminderSheetInWindow : public ::testing::Test
{
protected:
    // ui.start() takes references and raw pointers into the harness, which is declared before ui
    // and so outlives it.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.start(*harness.services, harness.theme.get(), harness.clock)); }
    void TearDown() override { ui.stop(); }

    QQuickItem* item(const QString& name) const { return ui.item(name); }
    QList<Reminder> titled(const QString& title) { return ::titled(*harness.reminders, title); }

    TemporaryXdg xdg;
    ServicesHarness harness;
    SheetWindow ui;
    // Bound to a member of ui, so it must stay declared after it.
    NavigationModel& navigation = ui.navigation;
};

// The same window over a real reminders store in a temporary folder and the
// live executor: what the sheet saves is read back from the store's files.
class ReminderSheetOverAStore : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        grantBoth();
        // The live services work on the same folder that filesHolding() searches, which lets a
        // test compare what the provider reports with what is on disk.
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock, LiveCalendarServices::Reminders::live);
        ASSERT_NO_FATAL_FAILURE(ui.start(*live->services, live->themes.get(), clock));
    }
    void TearDown() override
    {
        // The window and the installed pointers go first, because they refer to the services
        // destroyed on the next line.
        ui.stop();
        live.reset();
    }

    // Every file of the store's tree holding `text`.
    QStringList filesHolding(const QString& text) const
    {
        // The search is a plain substring match on raw file text, so passing "SUMMARY:Pay rent"
        // ties the match to the property as well as the title. A file that cannot be opened is
        // left out.
        QStringList found;
        QDirIterator files(xdg.root(), { QStringLiteral("*.ics") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text))
                found.append(file.fileName());
        }
        return found;
    }

    // The morning the sheet opens on.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    // Built in SetUp rather than in place, since it needs the fixture's actor and the granted
    // access.
    std::unique_ptr<LiveCalendarServices> live;
    SheetWindow ui;
};

} // namespace

TEST_F(ReminderSheetInWindow, CtrlShiftRTypedLineApplyAndReturnTwiceSaveOneReminder)
{
    ASSERT_NE(ui.openByShortcut(), nullptr);
    EXPECT_EQ(navigation.section(), SidebarSection::reminders) << "the command shows the reminders page under the sheet";
    ASSERT_TRUE(ui.type(QStringLiteral("Call mom tomorrow 9am !!")));
    QObject* editor = ui.editor();
    // The characters pass through the X server and the event loop, so the full line is waited for
    // before the preview is looked up.
    ASSERT_TRUE(spinUntil([&] { return editor->property("title").toString() == QStringLiteral("Call mom tomorrow 9am !!"); }))
        << qPrintable(editor->property("title").toString());
    QQuickItem* apply = nullptr;
    // The item is looked up again on each pass and kept in apply, because the button may not exist
    // until the typed line has been parsed.
    ASSERT_TRUE(spinUntil([&] { return (apply = item(QStringLiteral("applyPreview"))) && apply->isVisible(); }));
    // The preview row lays out on the next frame: Apply moves to its end.
    spinUntil([&] { return apply->mapToScene(QPointF(0, 0)).x() > ui.window->width() / 2; }, 3000);
    ASSERT_TRUE(ui.click(apply));
    // Applying moves the recognised parts out of the title: "tomorrow 9am" becomes the due and
    // "!!" the priority, leaving "Call mom".
    ASSERT_TRUE(spinUntil([&] { return editor->property("title").toString() == QStringLiteral("Call mom"); }))
        << qPrintable(editor->property("title").toString() + QStringLiteral(" / ") + editor->property("quickAddSummary").toString());
    // Both presses go in one call, 30 ms apart, so the second can arrive while the first save is
    // still running. Separate calls with a wait between them would not test that overlap.
    ASSERT_TRUE(xdotool(
        { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Return"), QStringLiteral("Return") }));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }, 10000)) << "the save closes the sheet";
    // Work still queued when the sheet closes is run before counting, so that a second reminder
    // from the second press would show up.
    deliverPostedWork();
    const QList<Reminder> saved = titled(QStringLiteral("Call mom"));
    ASSERT_EQ(saved.size(), 1) << "one reminder for two presses";
    EXPECT_EQ(saved.first().priority, ReminderPriority::medium);
    ASSERT_TRUE(saved.first().due.has_value());
    EXPECT_TRUE(saved.first().due->hasTime());
}

TEST_F(ReminderSheetInWindow, EscapeClosesTheDuePopoverThenTheSheet)
{
    ASSERT_NE(ui.openByShortcut(), nullptr);
    ASSERT_TRUE(ui.key(QStringLiteral("ctrl+2")));
    QQuickItem* picker = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (picker = item(QStringLiteral("dueDatePicker"))) && picker->isVisible(); }));
    ASSERT_TRUE(ui.key(QStringLiteral("Escape")));
    // The picker may be destroyed or merely hidden when its popover closes; either counts as
    // closed.
    ASSERT_TRUE(
        spinUntil([&] { return item(QStringLiteral("dueDatePicker")) == nullptr || !item(QStringLiteral("dueDatePicker"))->isVisible(); }));
    EXPECT_TRUE(navigation.sheet().has_value()) << "only the popover closed";
    ASSERT_TRUE(ui.key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
}

TEST_F(ReminderSheetInWindow, ClicksOnThePopoversBlankPartsStayWithThemAndKeepTheDraft)
{
    // A tag in use elsewhere, so the tag popover lists a suggestion.
    ReminderDraft tagged;
    tagged.title = QStringLiteral("Older");
    tagged.tags = { QStringLiteral("errands") };
    // Stored straight through the provider before the sheet opens, so that the tag exists when
    // suggestions are gathered.
    await(harness.reminders->createReminder(tagged));
    ASSERT_NE(ui.openByShortcut(), nullptr);
    ASSERT_TRUE(ui.type(QStringLiteral("Half done")));
    QObject* editor = ui.editor();
    ASSERT_TRUE(spinUntil([&] { return editor->property("title").toString() == QStringLiteral("Half done"); }));
    // The number of matching reminders before the clicks, compared at the end to show that no
    // stray click saved the draft.
    const int before = int(titled(QStringLiteral("Half done")).size());

    // Clicks at a point of an item of the open popover.
    const auto clickAt = [&](QQuickItem* target, QPointF local) {
        // A null target gives false instead of a crash. The window settles after the pointer
        // moves, so hover changes cannot shift the item under the click, and again afterwards, so
        // the caller checks the finished result.
        return target && pointerTo(ui.window->mapToGlobal(target->mapToScene(local))) && waitUntilSettled(ui.window.get())
            && xdotool({ QStringLiteral("click"), QStringLiteral("1") }) && waitUntilSettled(ui.window.get());
    };
    // The blank corners of the popover's content, its padding.
    const auto clickCorners = [&](const char* name, const char* shown) {
        // Expects the named popover to be opening or open, and leaves it closed. The argument
        // shown names the editor's boolean property for that popover.
        QQuickItem* host = item(QString::fromLatin1(name));
        ASSERT_TRUE(host) << name;
        auto* popover = host->property("popover").value<QObject*>();
        ASSERT_TRUE(popover) << name;
        ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); })) << name;
        ASSERT_TRUE(waitUntilSettled(ui.window.get())); // the popover settles before it takes a click
        auto* body = popover->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(body) << name;
        // Points lie 4 pixels in from the corners: a body of 300 by 200 is clicked at (4, 4),
        // (296, 4), (296, 196) and (4, 196).
        for (const QPointF point : { QPointF(4, 4), QPointF(body->width() - 4, 4), QPointF(body->width() - 4, body->height() - 4),
                 QPointF(4, body->height() - 4) }) {
            ASSERT_TRUE(clickAt(body, point)) << name;
            ASSERT_TRUE(navigation.sheet().has_value()) << name << ": a click inside the popover closed the sheet";
            EXPECT_TRUE(editor->property(shown).toBool()) << name << ": a click inside closed the popover";
        }
        EXPECT_EQ(editor->property("title").toString(), QStringLiteral("Half done"));
        // Closing the popover here also clears the way for the next one, whose pill lies on the
        // sheet.
        ASSERT_TRUE(ui.key(QStringLiteral("Escape")));
        ASSERT_TRUE(spinUntil([&] { return !editor->property(shown).toBool(); })) << name;
        ASSERT_TRUE(navigation.sheet().has_value()) << "Escape closes the popover only";
    };

    // Tags: the "Suggestions" label and the blank beside the suggestion chip.
    ASSERT_TRUE(ui.click(item(QStringLiteral("tagsPill"))));
    QQuickItem* suggestions = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (suggestions = item(QStringLiteral("tagSuggestions"))) && suggestions->isVisible(); }));
    ASSERT_TRUE(waitUntilSettled(ui.window.get()));
    // The label is found by its visible text, so changing the wording breaks this lookup; the
    // result is then null.
    QQuickItem* label = findItem(ui.window->contentItem(), [](QQuickItem* candidate) {
        return candidate->isVisible() && candidate->property("text").toString() == QLatin1String("Suggestions");
    });
    // The height is guarded here because arguments are evaluated before clickAt can test its
    // target for null.
    ASSERT_TRUE(clickAt(label, { 6, label ? label->height() / 2 : 0 }));
    ASSERT_TRUE(navigation.sheet().has_value()) << "the label's click went through to the sheet";
    // The point is 6 pixels from the right end of the row, which is blank as long as the
    // suggestions are few. The single tag "errands" leaves it free.
    ASSERT_TRUE(clickAt(suggestions, { suggestions->width() - 6, suggestions->height() / 2 }));
    ASSERT_TRUE(navigation.sheet().has_value()) << "the click beside the chips went through to the sheet";
    EXPECT_TRUE(editor->property("tags").toStringList().isEmpty()) << "the blank beside a chip added it";
    ASSERT_NO_FATAL_FAILURE(clickCorners("tagPopover", "showTagPopover"));

    // The due date's popover, with its date and time pickers.
    ASSERT_TRUE(ui.key(QStringLiteral("ctrl+2")));
    ASSERT_NO_FATAL_FAILURE(clickCorners("duePopover", "showDuePopover"));

    // The repeat popover.
    ASSERT_TRUE(ui.click(item(QStringLiteral("repeatPill"))));
    ASSERT_NO_FATAL_FAILURE(clickCorners("repeatPopover", "showRepeatPopover"));

    // Every click delivered and nothing left moving: the sheet stays.
    ASSERT_TRUE(waitUntilSettled(ui.window.get()));
    EXPECT_TRUE(navigation.sheet().has_value());
    EXPECT_EQ(editor->property("title").toString(), QStringLiteral("Half done")) << "the draft is kept";
    EXPECT_EQ(int(titled(QStringLiteral("Half done")).size()), before) << "nothing was saved";
}

TEST_F(ReminderSheetOverAStore, AStripDayAndATimeFromTheCustomTileReachTheFile)
{
    ASSERT_NE(ui.openByShortcut(), nullptr);
    ASSERT_TRUE(ui.type(QStringLiteral("Pay rent")));
    QObject* editor = ui.editor();
    ASSERT_TRUE(spinUntil([&] { return editor->property("title").toString() == QStringLiteral("Pay rent"); }));

    // The strip's third tile is the day after tomorrow.
    QQuickItem* scroller = ui.item(QStringLiteral("dayScroller"));
    ASSERT_NE(scroller, nullptr);
    // Tiles are recognised by having an isToday property, and index counts from 0, so 2 means
    // today plus two days.
    QQuickItem* tile = findItem(scroller,
        [](QQuickItem* candidate) { return candidate->property("isToday").isValid() && candidate->property("index").toInt() == 2; });
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(ui.click(tile));
    // The fixed instant is 09:00 UTC on 16 December 2026, but the strip shows local days. The
    // expected day is therefore computed from local time: with a local date of the 16th it is the
    // 18th.
    const QDate day = clock->now().toLocalTime().date().addDays(2);
    // The strip's tiles are made again for the new selection.
    ASSERT_TRUE(spinUntil([&] { return editor->property("dueDate").toDateTime().date() == day; }))
        << qPrintable(editor->property("dueDate").toDateTime().toString(Qt::ISODate));

    ASSERT_TRUE(ui.click(ui.item(QStringLiteral("customDateTile"))));
    QQuickItem* timePill = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (timePill = ui.item(QStringLiteral("dueTimePill"))) && timePill->isVisible(); }));
    ASSERT_TRUE(waitUntilSettled(ui.window.get())); // the popover settles before it takes a click
    ASSERT_TRUE(ui.click(timePill));
    ASSERT_TRUE(spinUntil([&] { return editor->property("dueHasTime").toBool(); }));
    // The popover has to be gone before Save is clicked, since that button belongs to the sheet
    // beneath it.
    ASSERT_TRUE(ui.key(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !editor->property("showDuePopover").toBool(); }));
    ASSERT_TRUE(ui.click(ui.item(QStringLiteral("saveButton"))));
    ASSERT_TRUE(spinUntil([&] { return !ui.navigation.sheet().has_value(); }, 10000)) << "the save closes the sheet";

    const QList<Reminder> saved = titled(*live->services->reminders(), QStringLiteral("Pay rent"));
    ASSERT_EQ(saved.size(), 1);
    ASSERT_TRUE(saved.first().due.has_value());
    EXPECT_TRUE(saved.first().due->hasTime());
    const QStringList files = filesHolding(QStringLiteral("SUMMARY:Pay rent"));
    ASSERT_EQ(files.size(), 1);
    QFile file(files.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The newline in the search makes the match begin a line, and adding 1 skips it. The section
    // then ends at the next newline, and trimming removes the carriage return. With no DUE line
    // the index is -1, so the first line of the file is compared and the check below fails,
    // printing the file.
    const QString dueLine = text.mid(text.indexOf(QStringLiteral("\nDUE")) + 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    // "Add time" gives 09:00 in the sheet's zone; the store writes its own (Berlin) wall time.
    const QString expected = QDateTime(day, QTime(9, 0)).toTimeZone(berlin()).toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    EXPECT_EQ(dueLine, QStringLiteral("DUE:") + expected) << qPrintable(text);
}
