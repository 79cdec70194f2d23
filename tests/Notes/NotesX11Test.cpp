// The notes page in the assembled main window (the scene under the app's
// menu bar) under an X server, driven by real pointer and key input
// (xdotool), over the mock container's notes.
#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"
#include "FeatureUI/Notes/NotesModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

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

class NotesX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        harness = std::make_unique<ServicesHarness>();
        const std::optional<NotesObjectID> folder = NotesObjectID { QStringLiteral("x-folder-1"), std::nullopt, std::nullopt };
        shopping = await(harness->notes->createNote(NoteDraft::fromTitle(QStringLiteral("Shopping"), QStringLiteral("Milk"), folder)));
        archive = await(harness->notes->createFolder(
                            QStringLiteral("Archive"), NotesObjectID { QStringLiteral("x-account-1"), std::nullopt, std::nullopt }))
                      .id;
        Theme::instance()->setEngine(harness->theme.get());
        ServicesSingleton::install(harness->services.get());
        NavigationSingleton::install(&navigation);
        AppCommands::Actions actions;
        actions.openWindow = [] {};
        commands = std::make_unique<AppCommands>(*harness->services, navigation, opener, std::move(actions));
        AppCommands::install(commands.get());

        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                          "ApplicationWindow { x: 20; y: 20; width: 1500; height: 860; visible: true\n"
                          "  menuBar: AppMenuBar {}\n  MainWindowScene { anchors.fill: parent } }",
            QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        spinFor(300);
    }
    void TearDown() override
    {
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        window.reset();
        deliverPostedWork();
        AppCommands::install(nullptr);
        commands.reset();
        ServicesSingleton::install(nullptr);
        NavigationSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* named(const QString& name) const
    {
        return findItem(window->contentItem(), [&](QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
    }
    QPointF centreOf(QQuickItem* item) const
    {
        return window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    bool click(QQuickItem* item, const char* button = "1")
    {
        if (!item || !pointerTo(centreOf(item)))
            return false;
        spinFor(80);
        const bool clicked = xdotool({ QStringLiteral("click"), QString::fromLatin1(button) });
        spinFor(150);
        return clicked;
    }
    bool keys(const QString& sequence) { return xdotool({ QStringLiteral("key"), sequence }) && spinFor(150); }
    // The overlay holds menus and dialogs; the page's items are under the content.
    QQuickItem* waitFor(const QString& name, int ms = 5000)
    {
        QQuickItem* found = nullptr;
        spinUntil([&] { return (found = named(name)) != nullptr; }, ms);
        return found;
    }
    [[nodiscard]] QString selectedNote() const
    {
        const auto& selection = navigation.selection();
        return selection && selection->asNote() ? selection->asNote()->appleScriptID : QString();
    }
    std::optional<NoteSummary> stored(const QString& id)
    {
        for (const NoteSummary& note : await(harness->notes->notes(std::nullopt)))
            if (note.id.appleScriptID == id)
                return note;
        return std::nullopt;
    }
    QQuickItem* rowOf(const QString& id) { return waitFor(QStringLiteral("noteRow_") + id); }

    TemporaryXdg xdg;
    std::unique_ptr<ServicesHarness> harness;
    NavigationModel navigation;
    MainWindowOpener opener;
    std::unique_ptr<AppCommands> commands;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    NotesObjectID shopping;
    NotesObjectID archive;
};

TEST_F(NotesX11, CreateTypeLeaveMoveDeleteAndTheInspector)
{
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_notes"))));
    ASSERT_TRUE(rowOf(shopping.appleScriptID)) << "the notes page lists the note";
    ASSERT_TRUE(spinUntil([&] { return selectedNote() == shopping.appleScriptID; }));

    // Ctrl+N is the page's New Note, not the menu's New Event.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+n")));
    ASSERT_TRUE(spinUntil([&] { return !selectedNote().isEmpty() && selectedNote() != shopping.appleScriptID; }));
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
    ASSERT_TRUE(keys(QStringLiteral("End")));
    ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral(" draft") }));
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_calendar"))));
    ASSERT_TRUE(spinUntil([&] {
        const std::optional<NoteSummary> note = stored(created);
        return note && note->title == QLatin1String("New Note draft");
    })) << (stored(created) ? stored(created)->title.toStdString() : std::string("gone"));
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_notes"))));
    ASSERT_TRUE(rowOf(created));

    // Right-click → Move to Folder → Archive.
    ASSERT_TRUE(click(rowOf(shopping.appleScriptID), "3"));
    QQuickItem* move = waitFor(QStringLiteral("rowMenuMove"));
    if (!move)
        move = findItem(window->contentItem(),
            [](QQuickItem* item) { return item->isVisible() && item->property("text").toString() == QLatin1String("Move to Folder"); });
    ASSERT_TRUE(move) << "the row menu shows Move to Folder";
    ASSERT_TRUE(click(move));
    QQuickItem* target = waitFor(QStringLiteral("moveTo_") + archive.appleScriptID);
    ASSERT_TRUE(click(target));
    ASSERT_TRUE(spinUntil([&] { return stored(shopping.appleScriptID)->folderID == std::optional(archive); }));

    // Right-click → Delete → the dialog's Delete.
    ASSERT_TRUE(click(rowOf(shopping.appleScriptID), "3"));
    ASSERT_TRUE(click(waitFor(QStringLiteral("rowMenuDelete"))));
    QQuickItem* confirm = waitFor(QStringLiteral("dialogButton0"));
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(click(confirm));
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

} // namespace
} // namespace vantle::test
