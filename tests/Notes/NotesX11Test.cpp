// The notes page in the assembled main window (the scene under the app's
// menu bar) under an X server, driven by real pointer and key input
// (xdotool), over the mock container's notes.
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"
#include "FeatureUI/Notes/NotesModel.h"
#include "support/KeyboardReach.h"
#include "support/MainWindowX11.h"
#include "support/ServicesHarness.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>

#include <gtest/gtest.h>

// Statically linked QML modules have to be named in the executable, or the linker leaves them out
// and their import fails at run time. The list covers the whole main window and not just the notes
// page, because the tests open the assembled window.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NoteEditorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

namespace vantle::test {
namespace {

// Gives each test its own services, one stored note, a folder to move it to, and an open main
// window. Input comes from a separate process and is handled by the event loop some time later, so
// tests wait for an effect with waitFor() or spinUntil() and do not read it straight after the key
// or click.
class NotesX11 : public ::testing::Test, protected MainWindowX11
{
protected:
    void SetUp() override
    {
        harness = std::make_unique<ServicesHarness>();
        const std::optional<NotesObjectID> folder = NotesObjectID { QStringLiteral("x-folder-1"), std::nullopt, std::nullopt };
        // The note and the folder are stored before the window opens, so the first load of the
        // page already lists them.
        shopping = await(harness->notes->createNote(NoteDraft::fromTitle(QStringLiteral("Shopping"), QStringLiteral("Milk"), folder)));
        archive = await(harness->notes->createFolder(
                            QStringLiteral("Archive"), NotesObjectID { QStringLiteral("x-account-1"), std::nullopt, std::nullopt }))
                      .id;
        // The app's own controls, as the running app draws with them: set
        // once per program, before its first QML (NoteFilesX11 shares it).
        if (QQuickStyle::name() != QLatin1String("Vantle.Style"))
            QQuickStyle::setStyle(QStringLiteral("Vantle.Style"));
        // A fatal failure inside a helper only leaves that helper. The macro carries it on to
        // SetUp, so no window is opened after a failed install.
        ASSERT_NO_FATAL_FAILURE(install(*harness->services, *harness->theme, harness->clock));
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the window closes while the services it shows are still installed.
        // The harness itself goes later, with the fixture.
        closeWindow();
        uninstall();
    }

    // Empty when nothing is selected or the selection is not a note, so callers that wait for a
    // new note check for an empty id as well.
    [[nodiscard]] QString selectedNote() const
    {
        const auto& selection = navigation.selection();
        return selection && selection->asNote() ? selection->asNote()->appleScriptID : QString();
    }
    // Reads the provider and not the page's list, so a test that waits on this waits for the write
    // itself. A deleted note gives nullopt.
    std::optional<NoteSummary> stored(const QString& id)
    {
        for (const NoteSummary& note : await(harness->notes->notes(std::nullopt)))
            if (note.id.appleScriptID == id)
                return note;
        return std::nullopt;
    }
    QQuickItem* rowOf(const QString& id) { return waitFor(QStringLiteral("noteRow_") + id); }
    // The editor's first visible paragraph text view.
    QQuickItem* firstParagraphEdit(QQuickItem* editor)
    {
        // Looked up afresh on each pass and not kept, so a paragraph view that is replaced while
        // the note loads is not handed out.
        AutoGrowingTextView* grower = nullptr;
        spinUntil([&] {
            // The search is limited to direct children. findChild() is recursive by default, so
            // every container around the paragraph would match too, and the outermost could be
            // taken for the host.
            QQuickItem* host = findItem(editor, [](QQuickItem* item) {
                return item->isVisible() && item->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly);
            });
            grower = host ? host->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
            return grower && grower->textEdit() && grower->textEdit()->isVisible();
        });
        // Null when no paragraph turned up; clickIntoEnd() accepts that and reports failure.
        return grower ? grower->textEdit() : nullptr;
    }
    // Clicks at the end of a paragraph's text and waits for its caret.
    bool clickIntoEnd(QQuickItem* edit)
    {
        // The target is 4 pixels inside the right edge at half height, mapped from the item to the
        // scene and then to the screen, since xdotool works in screen coordinates.
        if (!edit || !pointerTo(window->mapToGlobal(edit->mapToScene(QPointF(edit->width() - 4, edit->height() / 2)))))
            return false;
        // The order matters: the pointer move is handled before the click, and the caret is there
        // before End is sent, which would otherwise go to whatever held the focus before. End then
        // takes the caret past the text wherever the click put it.
        return settled() && xdotool({ QStringLiteral("click"), QStringLiteral("1") }) && spinUntil([&] { return edit->hasActiveFocus(); })
            && keys(QStringLiteral("End"));
    }
    bool typeText(const QString& text) { return type(text, 30); }
    // The editor's text, unsaved edits included.
    static QString editorText(QQuickItem* editor)
    {
        // The controller is reached as a property of the view and called by name. If the call does
        // not go through, the text stays empty.
        QString text;
        QMetaObject::invokeMethod(editor->property("controller").value<QObject*>(), "shareText", Q_RETURN_ARG(QString, text));
        return text;
    }
    // Types `marker` and waits for it in the note's text.
    ::testing::AssertionResult typesInto(QQuickItem* editor, const QString& marker, const char* after)
    {
        // Failing to send the keys is reported apart from keys that were sent but did not reach
        // the note.
        if (!typeText(marker))
            return ::testing::AssertionFailure() << "xdotool failed";
        if (spinUntil([&] { return editorText(editor).contains(marker); }, 3000))
            return ::testing::AssertionSuccess();
        // Names the item holding the focus, which tells where the keys went instead.
        QQuickItem* focused = window->activeFocusItem();
        return ::testing::AssertionFailure() << "typing after " << after << " did not land in the note; focus on "
                                             << (focused ? qPrintable(focused->objectName() + QLatin1Char('/')
                                                     + QString::fromUtf8(focused->metaObject()->className()))
                                                         : "nothing");
    }
    // Opens a menu of the menu bar by its title and clicks one of its commands.
    bool menuCommand(const QString& menuTitle, const QString& command)
    {
        // The menu bar item is matched by its class name, because that class is not part of Qt's
        // public headers, and by its title, because other visible items can carry the same text.
        QQuickItem* title = findItem(window->contentItem(), [&](QQuickItem* item) {
            return item->isVisible() && item->inherits("QQuickMenuBarItem") && item->property("text").toString() == menuTitle;
        });
        if (!click(title))
            return false;
        // The entry can be found only once its menu is open, so it is waited for after the click
        // on the title.
        QQuickItem* entry = waitFor(QStringLiteral("command.") + command);
        return click(entry);
    }

    // Declared before the harness, so it exists before the services are made and is destroyed
    // after them.
    TemporaryXdg xdg;
    std::unique_ptr<ServicesHarness> harness;
    NotesObjectID shopping;
    NotesObjectID archive;
};

TEST_F(NotesX11, CreateTypeLeaveMoveDeleteAndTheInspector)
{
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_notes"))));
    ASSERT_TRUE(rowOf(shopping.appleScriptID)) << "the notes page lists the note";
    // The page selects its first note by itself. Waiting for that here means that a different
    // selection later can only be the new note.
    ASSERT_TRUE(spinUntil([&] { return selectedNote() == shopping.appleScriptID; }));

    // Ctrl+N is the page's New Note, not the menu's New Event.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+n")));
    // An empty selection on the way does not count; the wait ends only at a note other than the
    // first.
    ASSERT_TRUE(spinUntil([&] { return !selectedNote().isEmpty() && selectedNote() != shopping.appleScriptID; }));
    // The menu's New Event would have opened a sheet.
    EXPECT_FALSE(navigation.sheet());
    const QString created = selectedNote();
    ASSERT_TRUE(stored(created));
    EXPECT_EQ(stored(created)->title, QStringLiteral("New Note"));

    // Typing into the editor, then leaving the section, stores the text.
    QQuickItem* editor = waitFor(QStringLiteral("noteContentView"));
    ASSERT_TRUE(editor);
    AutoGrowingTextView* title = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        // The paragraph views keep their grower as a plain child object.
        QQuickItem* host = findItem(editor, [](QQuickItem* item) {
            return item->isVisible() && item->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly);
        });
        title = host ? host->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        return title && title->textEdit() && title->textEdit()->isVisible();
    }));
    QQuickItem* edit = title->textEdit();
    ASSERT_TRUE(pointerTo(window->mapToGlobal(edit->mapToScene(QPointF(edit->width() - 4, edit->height() / 2)))));
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return edit->hasActiveFocus(); }));
    // A new note starts with its title selected. The click and End drop that selection, so the
    // typing is added behind "New Note" and does not replace it.
    ASSERT_TRUE(keys(QStringLiteral("End")));
    ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral(" draft") }));
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_calendar"))));
    // Nothing pressed Save: leaving the section is what stores the text. The stored title follows
    // the note's first paragraph, so it becomes "New Note draft".
    ASSERT_TRUE(spinUntil([&] {
        const std::optional<NoteSummary> note = stored(created);
        return note && note->title == QLatin1String("New Note draft");
    })) << (stored(created) ? stored(created)->title.toStdString() : std::string("gone"));
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_notes"))));
    ASSERT_TRUE(rowOf(created));

    // Right-click → Move to Folder → Archive.
    ASSERT_TRUE(click(rowOf(shopping.appleScriptID), "3"));
    QQuickItem* move = waitFor(QStringLiteral("rowMenuMove"));
    // Falls back to the visible text when no item shows up under the object name.
    if (!move)
        move = findItem(window->contentItem(),
            [](QQuickItem* item) { return item->isVisible() && item->property("text").toString() == QLatin1String("Move to Folder"); });
    ASSERT_TRUE(move) << "the row menu shows Move to Folder";
    ASSERT_TRUE(click(move));
    QQuickItem* target = waitFor(QStringLiteral("moveTo_") + archive.appleScriptID);
    ASSERT_TRUE(click(target));
    // Compares the whole optional id, so a note that is in no folder does not match.
    ASSERT_TRUE(spinUntil([&] { return stored(shopping.appleScriptID)->folderID == std::optional(archive); }));

    // Right-click → Delete → the dialog's Delete.
    ASSERT_TRUE(click(rowOf(shopping.appleScriptID), "3"));
    ASSERT_TRUE(click(waitFor(QStringLiteral("rowMenuDelete"))));
    QQuickItem* confirm = waitFor(QStringLiteral("dialogButton0"));
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(click(confirm));
    // The dialog closing is not enough; the test waits until the provider no longer has the note.
    ASSERT_TRUE(spinUntil([&] { return !stored(shopping.appleScriptID); }));

    // Ctrl+Alt+I hides and shows the detail column with the note inspector.
    ASSERT_TRUE(waitFor(QStringLiteral("noteInspector")));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+i")));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("noteInspector")) == nullptr; }));
    EXPECT_FALSE(navigation.isDetailColumnVisible());
    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+i")));
    ASSERT_TRUE(waitFor(QStringLiteral("noteInspector")));
    EXPECT_TRUE(navigation.isDetailColumnVisible());
}

// By keys alone: the notes list is one Tab stop; Down moves to the next
// note (what a screen reader reads as focused: its row by the note's
// title), Return opens it in the editor, Up goes back to the first.
TEST_F(NotesX11, ANoteOpensFromTheListByKeysAlone)
{
    // Accessibility is a setting of the whole process and is normally off until a client asks for
    // it. The test turns it on for itself and off again at its end.
    QAccessible::setActive(true);
    const std::optional<NotesObjectID> folder = NotesObjectID { QStringLiteral("x-folder-1"), std::nullopt, std::nullopt };
    const NotesObjectID packing
        = await(harness->notes->createNote(NoteDraft::fromTitle(QStringLiteral("Packing"), QStringLiteral("Socks"), folder)));
    // The section is set directly and not by a click on the sidebar, so no pointer input has
    // placed the focus beforehand.
    navigation.setSection(SidebarSection::notes);
    QQuickItem* list = waitFor(QStringLiteral("notesList"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(rowOf(shopping.appleScriptID) && rowOf(packing.appleScriptID));
    ASSERT_TRUE(settled());
    // Wants the focus inside the list but not on the list item itself, which leaves its rows.
    ASSERT_TRUE(tabUntil(window.get(), [&](QQuickItem* focus) { return holdsKeys(list, window.get()) && focus != list; }))
        << "Tab never reached a row of the notes list";
    // Both notes were created without moving the clock, so the test reads which one the page put
    // first and takes the remaining one as the other.
    const QString first = selectedNote();
    ASSERT_FALSE(first.isEmpty());
    const QString other = first == shopping.appleScriptID ? packing.appleScriptID : shopping.appleScriptID;
    ASSERT_TRUE(keys(QStringLiteral("Down")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(spinUntil([&] { return selectedNote() == other; }));
    ASSERT_TRUE(waitFor(QStringLiteral("noteContentView"))) << "the note shows in the editor";
    const AccessibleFocus spoken = accessibleFocus(window.get());
    // What a screen reader is told has the focus must be the very item that receives the keys.
    EXPECT_EQ(spoken.object, window->activeFocusItem());
    EXPECT_EQ(spoken.role, QAccessible::ListItem);
    EXPECT_TRUE(spoken.focused);
    // Only the beginning is compared, because the spoken name of a row may go on after the title.
    EXPECT_TRUE(spoken.name.startsWith(stored(other)->title)) << qPrintable(spoken.name);
    // No Return follows here: moving up by itself brings the selection back to the first note.
    ASSERT_TRUE(keys(QStringLiteral("Up")));
    ASSERT_TRUE(spinUntil([&] { return selectedNote() == first; }));
    QAccessible::setActive(false);
}

TEST_F(NotesX11, TypingAfterEveryToolbarCommandAndFormatChoiceLandsInTheNote)
{
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_notes"))));
    ASSERT_TRUE(rowOf(shopping.appleScriptID));
    ASSERT_TRUE(spinUntil([&] { return selectedNote() == shopping.appleScriptID; }));
    QQuickItem* editor = waitFor(QStringLiteral("noteContentView"));
    ASSERT_TRUE(editor);
    // Puts the caret into the note once. No later step clicks into the text, so each piece of
    // typing lands only if the command before it gave the focus back or never took it.
    ASSERT_TRUE(clickIntoEnd(firstParagraphEdit(editor)));
    ASSERT_TRUE(typesInto(editor, QStringLiteral(" a0"), "the click"));

    // The toolbar's own commands: the caret stays where it was.
    for (const char* name : { "checklistButton", "checklistButton", "pinButton" }) {
        QQuickItem* button = named(QString::fromLatin1(name));
        if (!button)
            continue; // pinning is offered only with native writes
        ASSERT_TRUE(click(button)) << name;
        ASSERT_TRUE(typesInto(editor, QStringLiteral(" t") + QString::fromLatin1(name).left(3), name));
    }
    // A command that opens a menu: Escape closes it and the caret is back.
    for (const char* name : { "mediaButton", "shareButton", "moveButton" }) {
        ASSERT_TRUE(click(named(QString::fromLatin1(name)))) << name;
        ASSERT_TRUE(keys(QStringLiteral("Escape")));
        // Three letters of the name tell the markers apart: mediaButton types " mmed" and
        // moveButton " mmov".
        ASSERT_TRUE(typesInto(editor, QStringLiteral(" m") + QString::fromLatin1(name).left(3), name));
    }

    // The format popover's inline choices keep it open; typing lands all the same.
    QObject* popover = editor->findChild<QObject*>(QStringLiteral("formatPopover"));
    ASSERT_TRUE(popover);
    ASSERT_TRUE(click(named(QStringLiteral("formatButton"))));
    // A popup is not an item of the scene, so its state is read from its own property. That
    // property turns true only when the popover is fully open, which keeps the next click from
    // hitting a button still in motion.
    ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); }));
    // Counts on through this loop and the one for the styles, so every marker is a new text and an
    // earlier one cannot satisfy the check.
    int marker = 0;
    for (const char* name : { "formatBold", "formatItalic", "formatUnderline", "formatStrikethrough", "swatch_Purple", "swatchNone" }) {
        // Checked at the start of each round, so it catches a popover that the choice of the round
        // before has closed.
        ASSERT_TRUE(popover->property("opened").toBool()) << "an inline choice closed the popover before " << name;
        ASSERT_TRUE(click(waitFor(QString::fromLatin1(name)))) << name;
        ASSERT_TRUE(typesInto(editor, QStringLiteral(" f%1").arg(++marker), name));
    }
    // Escape goes to the paragraph, which holds the keys: a click outside closes the popover.
    if (popover->property("opened").toBool()) {
        ASSERT_TRUE(click(named(QStringLiteral("dateLine"))));
    }
    // The style loop opens the popover with the same button, so it has to be fully closed first.
    ASSERT_TRUE(spinUntil([&] { return !popover->property("opened").toBool(); }));

    // A paragraph style or the block quote is final: the popover closes on it.
    for (const char* style : { "title", "heading", "subheading", "body", "monospaced", "bulleted", "dashed", "numbered", "body" }) {
        // Each style needs the popover opened anew, because the choice before closed it. The list
        // ends on "body", so the block quote below starts from an ordinary paragraph.
        ASSERT_TRUE(click(named(QStringLiteral("formatButton")))) << style;
        ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); })) << style;
        ASSERT_TRUE(click(waitFor(QStringLiteral("formatStyle_") + QString::fromLatin1(style)))) << style;
        EXPECT_TRUE(spinUntil([&] { return !popover->property("opened").toBool(); })) << "choosing " << style << " left the popover open";
        ASSERT_TRUE(typesInto(editor, QStringLiteral(" s%1").arg(++marker), style));
    }
    ASSERT_TRUE(click(named(QStringLiteral("formatButton"))));
    ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); }));
    ASSERT_TRUE(click(waitFor(QStringLiteral("formatBlockQuote"))));
    EXPECT_TRUE(spinUntil([&] { return !popover->property("opened").toBool(); }));
    ASSERT_TRUE(typesInto(editor, QStringLiteral(" q1"), "Block Quote"));

    // The bell's prompt opens with the caret in its title, the paragraph's
    // text selected so typing replaces it; an empty title cannot be
    // created, and says why.
    ASSERT_TRUE(click(named(QStringLiteral("reminderButton"))));
    QQuickItem* title = waitFor(QStringLiteral("reminderTitleField"));
    ASSERT_TRUE(title);
    ASSERT_TRUE(spinUntil([&] { return title->hasActiveFocus(); })) << "the prompt opens with the focus in its title";
    const QString prefill = title->property("text").toString();
    // An empty pre-fill would equal an empty selection, and the check on the selected text would
    // then pass with nothing selected.
    ASSERT_FALSE(prefill.isEmpty()) << "the prompt takes the paragraph's text";
    EXPECT_TRUE(spinUntil([&] { return title->property("selectedText").toString() == prefill; }))
        << "the pre-fill is not selected: " << qPrintable(title->property("selectedText").toString());
    // Typing over the selection leaves just "Call"; with the caret behind the pre-fill the field
    // would hold both texts.
    ASSERT_TRUE(typeText(QStringLiteral("Call")));
    EXPECT_TRUE(spinUntil([&] { return title->property("text").toString() == QLatin1String("Call"); }))
        << "typing went after the pre-fill: " << qPrintable(title->property("text").toString());
    ASSERT_TRUE(keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(keys(QStringLiteral("BackSpace")));
    QQuickItem* create = waitFor(QStringLiteral("reminderCreateButton"));
    ASSERT_TRUE(create);
    EXPECT_FALSE(create->isEnabled()) << "Create is offered with an empty title";
    EXPECT_TRUE(waitFor(QStringLiteral("reminderTitleHint")));
    // Return must do no more than the disabled button: the prompt stays open and its field keeps
    // the keys for the next text.
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    EXPECT_TRUE(named(QStringLiteral("reminderTitleField"))) << "Return with no title closed the prompt";
    ASSERT_TRUE(typeText(QStringLiteral("Buy milk")));
    ASSERT_TRUE(spinUntil([&] { return title->property("text").toString() == QLatin1String("Buy milk"); }))
        << qPrintable(title->property("text").toString());
    EXPECT_TRUE(create->isEnabled());
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    // The prompt has to be gone before the typing goes on, or the marker would end up in its title
    // field.
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("reminderTitleField")) == nullptr; }));
    ASSERT_TRUE(typesInto(editor, QStringLiteral(" r1"), "the reminder prompt"));

    // Divider: the caret goes on below it; Save: the caret comes back after the reload.
    ASSERT_TRUE(click(named(QStringLiteral("dividerButton"))));
    ASSERT_TRUE(typesInto(editor, QStringLiteral("d1"), "Divider"));
    ASSERT_TRUE(click(named(QStringLiteral("saveButton"))));
    // The dirty flag falls once the save is through. Typing before that would make the note dirty
    // again, and the wait would not end.
    ASSERT_TRUE(spinUntil(
        [&] { return stored(shopping.appleScriptID) && !editor->property("controller").value<QObject*>()->property("isDirty").toBool(); }));
    ASSERT_TRUE(typesInto(editor, QStringLiteral(" v1"), "Save"));
}

// However a new note is made (the page's button, Ctrl+N on the page, the
// palette's and the home page's New Note), what is typed next goes into its
// title, with no click first.
TEST_F(NotesX11, EveryNewNoteTakesTheTypingAtOnce)
{
    enum class Way { button, pageKeys, palette, home };
    const struct {
        // The name serves twice: it labels the failures of a round and becomes part of the typed
        // title, so each round types a different text.
        Way way;
        const char* name;
    } ways[] = { { Way::button, "button" }, { Way::pageKeys, "ctrl+n" }, { Way::palette, "palette" }, { Way::home, "home" } };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Taken before the round does anything, because the rounds share one window and an earlier
        // note may still be selected.
        const QString before = selectedNote();
        switch (way.way) {
        case Way::button:
        case Way::pageKeys:
            ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_notes"))));
            ASSERT_TRUE(waitFor(QStringLiteral("newNoteButton")));
            if (way.way == Way::button)
                ASSERT_TRUE(click(named(QStringLiteral("newNoteButton"))));
            else
                ASSERT_TRUE(keys(QStringLiteral("ctrl+n")));
            break;
        case Way::palette:
            // Starts away from the notes page, so the palette's command has to change the section
            // as well as create the note.
            ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_calendar"))));
            ASSERT_TRUE(keys(QStringLiteral("ctrl+k")));
            ASSERT_TRUE(waitFor(QStringLiteral("paletteField")));
            ASSERT_TRUE(typeText(QStringLiteral("New Note")));
            // Return runs what the palette offers for the text it has, so the whole query must
            // have arrived first.
            ASSERT_TRUE(spinUntil(
                [&] { return named(QStringLiteral("paletteField"))->property("text").toString() == QStringLiteral("New Note"); }));
            ASSERT_TRUE(keys(QStringLiteral("Return")));
            break;
        case Way::home:
            ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_home"))));
            ASSERT_TRUE(click(waitFor(QStringLiteral("quickAction_New Note"))));
            break;
        }
        ASSERT_TRUE(spinUntil(
            [&] { return navigation.section() == SidebarSection::notes && !selectedNote().isEmpty() && selectedNote() != before; }));
        QQuickItem* editor = waitFor(QStringLiteral("noteContentView"));
        ASSERT_TRUE(editor);
        // The title, its text selected, takes the keys: typing replaces it.
        ASSERT_TRUE(spinUntil(
            [&] {
                // The focus alone is not enough: the focused text edit must have exactly the title
                // selected, or the typing would be added to it and not replace it.
                QQuickItem* focused = window->activeFocusItem();
                return focused && focused->inherits("QQuickTextEdit")
                    && focused->property("selectedText").toString() == QStringLiteral("New Note");
            },
            5000))
            << (window->activeFocusItem() ? qPrintable(window->activeFocusItem()->objectName()) : "nothing");
        const QString title = QStringLiteral("Typed by ") + QString::fromLatin1(way.name);
        ASSERT_TRUE(typesInto(editor, title, way.name));
        // The typed title has to stand at the very start of the text. Had it been added, the text
        // would begin with "New Note".
        EXPECT_TRUE(editorText(editor).startsWith(title)) << editorText(editor).toStdString();
    }
}

TEST_F(NotesX11, AnUndoneNewNoteLeavesTheEditorShowingItGoneAndSaveWritesNothing)
{
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_home"))));
    ASSERT_TRUE(click(waitFor(QStringLiteral("quickAction_New Note"))));
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::notes && !selectedNote().isEmpty(); }));
    const QString created = selectedNote();
    // Makes sure the undo below is aimed at the note just created and not at the one from SetUp.
    ASSERT_NE(created, shopping.appleScriptID);
    QQuickItem* editor = waitFor(QStringLiteral("noteContentView"));
    ASSERT_TRUE(editor);
    QObject* controller = editor->property("controller").value<QObject*>();
    // The click drops the selected title, so " kept" is added to it. It is not saved, and the note
    // goes while the editor holds an unsaved edit.
    ASSERT_TRUE(clickIntoEnd(firstParagraphEdit(editor)));
    ASSERT_TRUE(typesInto(editor, QStringLiteral(" kept"), "the click"));
    ASSERT_TRUE(waitFor(QStringLiteral("noteInspector")));

    // Edit › Undo takes the note back out of the store.
    ASSERT_TRUE(menuCommand(QStringLiteral("Edit"), QStringLiteral("undo")));
    // What is undone is the creation of the note and not the typing, so the sign to wait for is
    // the note leaving the store.
    ASSERT_TRUE(spinUntil([&] { return !stored(created); })) << "the undo removes the new note";
    ASSERT_TRUE(spinUntil([&] { return controller->property("noteDeleted").toBool(); })) << "the editor learns its note is gone";
    QQuickItem* banner = waitFor(QStringLiteral("externalChangeBanner"));
    ASSERT_TRUE(banner) << "the editor shows the note gone";
    EXPECT_TRUE(editorText(editor).contains(QStringLiteral(" kept"))) << "the unsaved text stays on screen";
    // The banner replaces nothing: the text stays, but saving is no longer offered.
    EXPECT_FALSE(named(QStringLiteral("saveButton"))->isEnabled());

    // Ctrl+S and leaving write nothing into the deleted note.
    const qsizetype writesBefore = harness->notes->recordedCalls().count(QStringLiteral("replaceBody(_:document:)"));
    // Each step's keys and clicks handled and the window at rest: a write they started would be recorded.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+s")));
    // Counting the recorded writes also shows an attempt that the provider turned down, which the
    // missing note alone would not.
    EXPECT_EQ(harness->notes->recordedCalls().count(QStringLiteral("replaceBody(_:document:)")), writesBefore);
    EXPECT_FALSE(stored(created));
    // Leaving the section stores a dirty note in other cases, so this is a second way in which a
    // write could start.
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_calendar"))));
    EXPECT_EQ(harness->notes->recordedCalls().count(QStringLiteral("replaceBody(_:document:)")), writesBefore);
    EXPECT_FALSE(stored(created));
}

TEST_F(NotesX11, ReturnInTheAppendFieldAddsTheTextToTheNote)
{
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_notes"))));
    // The text is added to the selected note, so the page must have made its selection before the
    // field is used.
    ASSERT_TRUE(spinUntil([&] { return selectedNote() == shopping.appleScriptID; }));
    QQuickItem* field = waitFor(QStringLiteral("appendField"));
    ASSERT_TRUE(click(field));
    ASSERT_TRUE(spinUntil([&] { return field->hasActiveFocus(); }));
    ASSERT_TRUE(typeText(QStringLiteral("Eggs")));
    // The whole word has to be in the field before Return, which takes the text as it stands at
    // that moment.
    ASSERT_TRUE(spinUntil([&] { return field->property("text").toString() == QLatin1String("Eggs"); }));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    // Reads the stored note afresh on each call, so the wait sees the append as soon as the
    // provider has it.
    const auto body = [&] { return await(harness->notes->content(shopping)).document.plainText(); };
    ASSERT_TRUE(spinUntil([&] { return body().contains(QStringLiteral("Eggs")); })) << qPrintable(body());
    // The title is the first paragraph, so a text that still begins with it shows that "Eggs" was
    // not put in front.
    EXPECT_TRUE(body().startsWith(QStringLiteral("Shopping"))) << "the text goes to the end";
    EXPECT_TRUE(spinUntil([&] { return field->property("text").toString().isEmpty(); })) << "the field empties once appended";
    // Return in the emptied field appends nothing more.
    const qsizetype appends = harness->notes->recordedCalls().count(QStringLiteral("appendText(_:text:)"));
    // Handled and at rest: an append it started would be recorded.
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    EXPECT_EQ(harness->notes->recordedCalls().count(QStringLiteral("appendText(_:text:)")), appends);
}

} // namespace
} // namespace vantle::test
