// Pictures and files into a note of the notes library, in the assembled main
// window under an X server: a picture another program copied, pasted with
// Ctrl+V, and a file picked in "Attach File…"'s dialog, each saved into the
// library.
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesScriptBackend.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptHost.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveNotesProvider.h"
#include "support/MainWindowX11.h"
#include "support/ServicesHarness.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>

#include <gtest/gtest.h>

// The QML plugins are imported by NotesX11Test.cpp, built into the same program.

namespace vantle::test {
namespace {

QByteArray pngOf(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class NoteFilesX11 : public ::testing::Test, protected MainWindowX11
{
protected:
    void SetUp() override
    {
        library = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
        // Moves, deletions and new folders go the scripting way, to the library's own backend.
        NotesScriptBackend::registerWith(host, library);
        notes = std::make_shared<LiveNotesProvider>(
            LiveNotesProvider::Options { Paths::notesLibraryFile(), library, &host, nullptr, nullptr }, switches);
        note = await(notes->createNote(NoteDraft::fromTitle(QStringLiteral("Trip"), QStringLiteral("Tickets"), std::nullopt)));
        ServicesHarness::Options options;
        options.liveNotes = notes;
        harness = std::make_unique<ServicesHarness>(std::move(options));
        // The app's own controls, as the running app draws its menus: set
        // once per program, before its first QML (NotesX11 shares it).
        if (QQuickStyle::name() != QLatin1String("Vantle.Style"))
            QQuickStyle::setStyle(QStringLiteral("Vantle.Style"));
        ASSERT_NO_FATAL_FAILURE(install(*harness->services, *harness->theme, harness->clock));
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    void TearDown() override
    {
        closeWindow();
        uninstall();
        // A save still on its way reads the provider's switches: it ends
        // before the fixture's members go.
        settleAfterTest();
    }

    QQuickItem* waitFor(const std::function<bool(QQuickItem*)>& matches, int ms = 5000)
    {
        QQuickItem* found = nullptr;
        spinUntil([&] { return (found = shownWhere(matches)) != nullptr; }, ms);
        return found;
    }
    using MainWindowX11::waitFor;

    // Clicks at the end of the body's text view, the paragraph that reads
    // "Tickets" (found anew each time: a reload makes the views anew), and
    // waits for its caret.
    bool clickIntoBody(QQuickItem* editor)
    {
        // A save reloads the note and makes its views anew: after it.
        auto* controller = editor->property("controller").value<QObject*>();
        if (!controller || !spinUntil([&] { return !controller->property("isDirty").toBool(); }) || !settled())
            return false;
        QQuickItem* body = nullptr;
        spinUntil([&] {
            QQuickItem* host = findItem(editor, [](QQuickItem* item) {
                const auto* grower = item->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly);
                return item->isVisible() && grower && grower->textEdit()
                    && grower->textEdit()->property("text").toString().contains(QLatin1String("Tickets"));
            });
            body = host ? host->findChild<AutoGrowingTextView*>(QString(), Qt::FindDirectChildrenOnly)->textEdit() : nullptr;
            return body != nullptr;
        });
        return body && clickAt(body, QPointF(body->width() - 4, body->height() / 2))
            && spinUntil([&] { return window->activeFocusItem() == body; });
    }

    // The attachments the note's saved body holds, by kind.
    QList<NoteAttachment> savedAttachments()
    {
        QList<NoteAttachment> found;
        for (const NoteParagraph& paragraph : await(notes->content(note)).document.paragraphs)
            for (const NoteRun& run : paragraph.runs)
                if (run.attachment && run.attachment->identifier)
                    found << *run.attachment;
        return found;
    }
    // Whether the library's folder holds a file named `name`.
    static bool libraryHoldsFile(const QString& name)
    {
        QDirIterator files(Paths::notesLibraryDir(), { name }, QDir::Files, QDirIterator::Subdirectories);
        return files.hasNext();
    }

    TemporaryXdg xdg;
    FeatureSwitches switches { {} };
    std::shared_ptr<LocalNotesStore> library;
    ScriptHost host;
    std::shared_ptr<LiveNotesProvider> notes;
    NotesObjectID note;
    std::unique_ptr<ServicesHarness> harness;
};

} // namespace

TEST_F(NoteFilesX11, APastedPictureAndAnAttachedFileLandInTheLibrary)
{
    ASSERT_TRUE(click(waitFor(QStringLiteral("sidebarRow_notes"))));
    QQuickItem* editor = waitFor(QStringLiteral("noteContentView"));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(clickIntoBody(editor));

    // Another program offers a picture; Ctrl+V puts it in the note and Save
    // stores it.
    ASSERT_TRUE(xclipOffer(pngOf(40, 30, Qt::darkCyan), QStringLiteral("image/png")));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+v")));
    // Named by the moment of the paste on the app's clock, as a screenshot is.
    const QString name = NoteEditorSession::pastedPictureName(harness->clock->now()) + QStringLiteral(".png");
    QQuickItem* caption = waitFor(QStringLiteral("imageCaption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->property("text").toString(), name + QStringLiteral(" (added on save)"));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+s")));
    ASSERT_TRUE(spinUntil([&] { return savedAttachments().size() == 1; }, 8000)) << "the pasted picture was not saved";
    EXPECT_EQ(savedAttachments().first().kind, NoteAttachment::Kind::image);
    EXPECT_EQ(savedAttachments().first().altText, std::optional(name));

    // "Attach File…" opens the file dialog; the file picked there is saved
    // into the note.
    const QString folder = xdg.path(QStringLiteral("picked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/packing-list.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("socks\n");
    file.close();
    ASSERT_TRUE(clickIntoBody(editor));
    ASSERT_TRUE(click(waitFor(QStringLiteral("mediaButton"))));
    ASSERT_TRUE(click(waitFor([](QQuickItem* item) { return item->property("text").toString() == QStringLiteral("Attach File…"); })));
    QQuickItem* list = waitFor(QStringLiteral("fileDialogListView"));
    ASSERT_TRUE(list) << "no file dialog";
    // The dialog's path field takes a whole path: Ctrl+L shows it.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+l")));
    ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), file.fileName() }));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(spinUntil([&] { return !list->isVisible(); }, 5000)) << "the dialog did not take the path";
    ASSERT_TRUE(keys(QStringLiteral("ctrl+s")));
    ASSERT_TRUE(spinUntil([&] { return savedAttachments().size() == 2; }, 8000)) << "the attached file was not saved";
    EXPECT_TRUE(libraryHoldsFile(QStringLiteral("packing-list.txt")));
}

// The editor's "Move to Folder" lists the other regular folders of the
// note's account (not its own, not Recently Deleted), or says there is none;
// choosing one moves the note in the library, and the toast's Undo brings it
// back.
TEST_F(NoteFilesX11, TheToolbarMovesTheNoteToAnotherFolderAndUndoBringsItBack)
{
    const QList<NoteAccount> accounts = await(notes->accounts());
    ASSERT_FALSE(accounts.isEmpty());
    const auto folderOfNote = [&]() -> std::optional<NotesObjectID> {
        for (const NoteSummary& summary : await(notes->notes(std::nullopt)))
            if (summary.id == note)
                return summary.folderID;
        return std::nullopt;
    };
    const std::optional<NotesObjectID> home = folderOfNote();
    ASSERT_TRUE(home);
    // A note in the bin makes the library's Recently Deleted folder.
    const NotesObjectID binned = await(notes->createNote(NoteDraft::fromTitle(QStringLiteral("Old"), QStringLiteral("x"), std::nullopt)));
    await(notes->deleteNote(binned));
    QStringList names;
    for (const NoteFolder& folder : await(notes->folders()))
        names << folder.name;
    ASSERT_TRUE(names.contains(QStringLiteral("Recently Deleted"))) << names.join(u',').toStdString();

    // The shown rows of the open menu, each with whether it can be chosen.
    const auto entries = [&] {
        QStringList shown;
        findItem(window->contentItem(), [&](QQuickItem* item) {
            if (item->isVisible() && item->inherits("QQuickMenuItem") && item->height() > 0)
                shown << item->property("text").toString() + (item->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
            return false;
        });
        return shown;
    };
    const auto openMenu = [&] {
        return click(waitFor(QStringLiteral("moveButton"))) && waitFor(QStringLiteral("menuSurface"))
            && spinUntil([&] { return !entries().isEmpty(); });
    };

    ASSERT_TRUE(click(waitFor(QStringLiteral("sidebarRow_notes"))));
    ASSERT_TRUE(click(waitFor(QStringLiteral("noteRow_") + note.appleScriptID)));
    ASSERT_TRUE(waitFor(QStringLiteral("noteContentView")));
    // Only the note's own folder: the menu says so.
    ASSERT_TRUE(openMenu()) << "the folder menu opens empty";
    EXPECT_EQ(entries(), QStringList { QStringLiteral("No Other Folders (disabled)") });
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("menuSurface")) == nullptr; }));

    const NotesObjectID archive = await(notes->createFolder(QStringLiteral("Archive"), accounts.first().id)).id;
    await(notes->createFolder(QStringLiteral("Ideas"), accounts.first().id));
    // The page hears of the new folders from the library.
    auto* controller = waitFor(QStringLiteral("noteContentView"))->property("controller").value<QObject*>();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(spinUntil([&] { return controller->property("moveTargets").toList().size() == 2; }, 10000));
    ASSERT_TRUE(openMenu()) << "the folder menu opens empty";
    EXPECT_EQ(entries(), (QStringList { QStringLiteral("Archive"), QStringLiteral("Ideas") }));

    ASSERT_TRUE(click(waitFor(QStringLiteral("moveTo_") + archive.appleScriptID)));
    ASSERT_TRUE(spinUntil([&] { return folderOfNote() == std::optional(archive); }, 8000)) << "the note was not moved";
    ASSERT_TRUE(click(waitFor(QStringLiteral("toastUndo"))));
    ASSERT_TRUE(spinUntil([&] { return folderOfNote() == home; }, 8000)) << "Undo did not bring the note back";

    // The row's menu offers every regular folder, the note's own among them.
    ASSERT_TRUE(click(waitFor(QStringLiteral("noteRow_") + note.appleScriptID), "3"));
    QQuickItem* move = shownWhere([](QQuickItem* item) {
        return item->inherits("QQuickMenuItem") && item->property("text").toString() == QLatin1String("Move to Folder");
    });
    ASSERT_TRUE(click(move));
    const auto folderRows = [&] {
        QStringList shown;
        findItem(window->contentItem(), [&](QQuickItem* item) {
            if (item->isVisible() && item->height() > 0 && item->objectName().startsWith(QLatin1String("moveTo_")))
                shown << item->property("text").toString();
            return false;
        });
        shown.sort();
        return shown;
    };
    ASSERT_TRUE(spinUntil([&] { return folderRows().size() == 3; })) << folderRows().join(u',').toStdString();
    EXPECT_EQ(folderRows(), (QStringList { QStringLiteral("Archive"), QStringLiteral("Ideas"), QStringLiteral("Notes") }));
}

} // namespace vantle::test
