// The clipboard page in the assembled main window under an X server, driven
// by real pointer and key input (xdotool), over 40 clips in a real history.
#include "Clipboard/ClipboardTestSupport.h"

#include "FeatureUI/Clipboard/ClipboardServices.h"
#include "FeatureUI/ClipboardPage/ClipboardPageModel.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/KeyboardReach.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The main window scene is loaded from statically linked QML modules. A module it imports has to
// be named here, or loading the scene fails at run time.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ContactsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ClipboardPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ClipboardPagePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NoteEditorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

namespace vantle::test {
namespace {

// Puts 40 clips in a real store, shows the main window over them and sends it input through the X
// server. The helpers look items up by object name and wait for the window to come to rest, since
// input from xdotool arrives some time after the command has returned.
class ClipboardPageX11 : public ::testing::Test
{
protected:
    // A failed ASSERT in here skips the test body, but TearDown still runs, so TearDown has to
    // cope with a view that was not made.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        harness = std::make_unique<ServicesHarness>();
        Theme::instance()->setEngine(harness->theme.get());
        // 40 clips, the three oldest pinned.
        for (int i = 0; i < 40; ++i) {
            // Clip 39 is recorded last and is the newest, so it comes first in the history's
            // items; clips 0, 1 and 2 are the pinned ones.
            ClipboardCapture capture;
            capture.text = QStringLiteral("Clip number %1").arg(i);
            capture.contentHash = ClipboardHistory::hash(QStringLiteral("text"), capture.text.toUtf8());
            capture.sourceAppName = QStringLiteral("Editor");
            rig.clock->advance(60000);
            const qint64 id = awaitTask(rig.store->record(capture, rig.clock->now()));
            if (i < 3)
                awaitTask(rig.store->setPinned(true, id));
        }
        // The history reads the real X clipboard, where another client copies;
        // it starts out as our own empty one, whatever an earlier test left.
        QGuiApplication::clipboard()->clear();
        // The server's answers to it taken.
        QGuiApplication::sync();
        // Takes the place of the rig's own history and reads the system clipboard through
        // QtClipboardSource. The clips are already stored, so starting it loads them.
        rig.history = std::make_unique<ClipboardHistory>(rig.store, clipboard, rig.defaults, nullptr, rig.app, rig.clock);
        rig.history->start();
        // Exactly 40 also shows that nothing left on the clipboard was taken in as a further clip.
        ASSERT_TRUE(spinUntil([&] { return rig.history->hasLoaded() && rig.history->items().size() == 40; }, 5000));
        // Kept as a plain pointer before ownership moves to the services; from the next line on
        // rig.history is empty, and the tests go through this pointer.
        history = rig.history.get();
        harness->services->adoptClipboard(std::move(rig.history));
        // The services, the navigation and the history are in place before the scene is loaded
        // further down, so its bindings find them from the start.
        ServicesSingleton::install(harness->services.get());
        NavigationSingleton::install(&navigation);
        ClipboardServices::instance()->setHistory(history);

        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*view->engine());
        ClipboardServices::installImageProviders(*view->engine(), history, std::make_shared<DesktopAppCatalog>(QStringList()));
        // The engine takes ownership of the provider.
        view->engine()->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setGeometry(40, 30, 1280, 800);
        view->setSource(QUrl(QStringLiteral("qrc:/Vantle/App/MainWindowScene.qml")));
        // A scene from the resources loads at once, so an error in the QML is already visible
        // here.
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->show();
        view->requestActivate();
        // Key presses go to the active window, so no input is sent until this one is exposed and
        // active.
        ASSERT_TRUE(spinUntil([&] { return view->isExposed() && view->isActive(); }, 10000));
    }
    void TearDown() override
    {
        // The X server outlives the test. If a test stops between press and release, the button or
        // Control would still be held down for the next one.
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        xdotool({ QStringLiteral("keyup"), QStringLiteral("Control_L") });
        // The view goes first, while what its items refer to still exists. Work it posted is then
        // delivered, and the singletons are emptied last, before the objects they point to are
        // destroyed with the fixture.
        view.reset();
        deliverPostedWork();
        ClipboardServices::instance()->setHistory(nullptr);
        ServicesSingleton::install(nullptr);
        NavigationSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    // Finds a visible item by object name, or gives null when it is missing or hidden. Views may
    // rebuild their delegates, so a result should be used soon and looked up again after the
    // layout changes.
    QQuickItem* named(const QString& name) const
    {
        return findItem(view->contentItem(), [&](QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
    }
    // The item's centre in screen coordinates, which is what the pointer is moved by.
    QPointF centreOf(QQuickItem* item) const { return view->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))); }
    // False for a null item, so a failed lookup can be passed straight in and shows as a failed
    // assertion. The pointer moves first and the window settles, so hover effects are done before
    // the press. Button 1 is the left one, 3 the right one.
    bool click(QQuickItem* item, const char* button = "1")
    {
        if (!item || !pointerTo(centreOf(item)) || !atRest())
            return false;
        return xdotool({ QStringLiteral("click"), QString::fromLatin1(button) }) && atRest();
    }
    // The window at rest: every input handled and nothing on it moving.
    bool atRest() const { return waitUntilSettled(view.get()); }
    // The visible item of that name once it is laid out and the window is at rest.
    QQuickItem* settled(const QString& name) const
    {
        // An item that has not been placed yet has no width or still sits at the top edge of the
        // scene; a click on its centre would land elsewhere.
        const auto laidOut = [&] {
            const QQuickItem* item = named(name);
            return item && item->width() > 0 && item->mapToScene(QPointF()).y() > 0;
        };
        // Checked again after the window has come to rest, and looked up afresh, because a
        // delegate found earlier may have been replaced in the meantime.
        return spinUntil(laidOut) && atRest() && laidOut() ? named(name) : nullptr;
    }
    // Climbs from the segment control to the nearest ancestor whose "page" property holds a page
    // model. Null while the clipboard page is not shown.
    ClipboardPageModel* page() const
    {
        QQuickItem* item = named(QStringLiteral("clipboardSegments"));
        while (item && !item->property("page").value<ClipboardPageModel*>())
            item = item->parentItem();
        return item ? item->property("page").value<ClipboardPageModel*>() : nullptr;
    }
    // Read from the history and not from the page, so a drag counts once the new order has reached
    // the history.
    QList<qint64> pinned() const
    {
        QList<qint64> ids;
        for (const ClipboardItem& clip : ClipboardHistory::pinnedInOrder(history->items()))
            ids << clip.id;
        return ids;
    }

    // Destroyed in reverse order: the view before the navigation model, and the harness, which
    // owns the adopted history, before the clipboard source and the store that history uses.
    TemporaryXdg xdg;
    QtClipboardSource clipboard;
    ClipboardRig rig;
    std::unique_ptr<ServicesHarness> harness;
    ClipboardHistory* history = nullptr;
    NavigationModel navigation;
    std::unique_ptr<QQuickView> view;
};

TEST_F(ClipboardPageX11, SelectReorderScrollAndDelete)
{
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_clipboard"))));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("clipboardGallery")) != nullptr; }, 10000));
    ClipboardPageModel* model = page();
    ASSERT_TRUE(model);
    // The newest clips lead the history's items, pinned or not; it is the page that moves pins to
    // the front.
    const qint64 newest = history->items().at(0).id;
    const qint64 second = history->items().at(1).id;

    // Ctrl-click two cards: "2 selected"; Escape clears. The grid may still
    // regroup its rows (new delegates) while the page settles, so each card
    // is found again, at rest, just before it is clicked.
    ASSERT_TRUE(xdotool({ QStringLiteral("keydown"), QStringLiteral("Control_L") }));
    ASSERT_TRUE(click(settled(QStringLiteral("clipCard-%1").arg(newest))));
    ASSERT_TRUE(click(settled(QStringLiteral("clipCard-%1").arg(second))));
    ASSERT_TRUE(xdotool({ QStringLiteral("keyup"), QStringLiteral("Control_L") }));
    ASSERT_TRUE(spinUntil([&] { return model->selectedCount() == 2; })) << model->selectedCount();
    QQuickItem* count = nullptr;
    // The item is assigned inside the condition, so the pointer used afterwards is the one that
    // ended the wait.
    ASSERT_TRUE(spinUntil([&] { return (count = named(QStringLiteral("clipboardSelectedCount"))) != nullptr; }));
    EXPECT_EQ(count->property("text").toString(), QStringLiteral("2 selected"));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(spinUntil([&] { return model->selectedCount() == 0; }));

    // Under Pinned, the first card dragged onto the third slot goes last.
    ASSERT_TRUE(click(named(QStringLiteral("clipboardFilter_pinned"))));
    const QList<qint64> before = pinned();
    ASSERT_EQ(before.size(), 3);
    QQuickItem* lifted = nullptr;
    QQuickItem* third = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            // Both slots are looked up again on each try, as the board is still being built when
            // the wait begins.
            lifted = named(QStringLiteral("pinnedSlot-%1").arg(before[0]));
            third = named(QStringLiteral("pinnedSlot-%1").arg(before[2]));
            return lifted && third;
        },
        5000))
        << model->filter().toStdString() << " " << model->canReorderPinned() << " " << (named(QStringLiteral("pinnedBoard")) != nullptr)
        << " " << model->displayedClips()->count();
    ASSERT_TRUE(atRest());
    // Both points are taken before the button goes down, because the slots may move during the
    // drag.
    const QPointF from = centreOf(lifted);
    const QPointF to = centreOf(third);
    ASSERT_TRUE(pointerTo(from));
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }));
    // The pointer travels in twelve equal steps, the sixth being halfway, and the window settles
    // after each one. A single jump would give the board no movement in between to follow.
    for (int step = 1; step <= 12; ++step) {
        ASSERT_TRUE(pointerTo(from + (to - from) * (step / 12.0)));
        ASSERT_TRUE(atRest());
    }
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    // Moving the first of three pins to the last slot turns 0, 1, 2 into 1, 2, 0.
    ASSERT_TRUE(spinUntil([&] { return pinned() == QList<qint64> { before[1], before[2], before[0] }; }, 5000));

    // Scrolled down the gallery, a text copied by another X client comes
    // first after the pinned clips and scrolls the gallery back to it.
    ASSERT_TRUE(click(named(QStringLiteral("clipboardFilter_all"))));
    QQuickItem* gallery = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (gallery = named(QStringLiteral("clipboardGallery"))) != nullptr; }));
    ASSERT_TRUE(pointerTo(centreOf(gallery)));
    ASSERT_TRUE(atRest());
    // Button 5 is the wheel turned down by one notch.
    for (int notch = 0; notch < 12; ++notch)
        ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("5") }));
    // Waits until the gallery has left its top and stopped. If it were still at the top, the
    // return to it checked below would prove nothing; if it were moving, the flick could blur the
    // result.
    ASSERT_TRUE(spinUntil([&] { return !gallery->property("atYBeginning").toBool() && !gallery->property("moving").toBool(); }, 5000));
    // Makes the coming copy later than the 40 clips, so it ranks as the newest.
    rig.clock->advance(60000);
    ASSERT_TRUE(xclipOffer("A text from another program", QStringLiteral("UTF8_STRING")));
    ASSERT_TRUE(spinUntil([&] { return history->items().size() == 41; }, 10000));
    const qint64 copied = history->items().at(0).id;
    EXPECT_EQ(history->items().at(0).text, QStringLiteral("A text from another program"));
    // Positions count from 0: the pins fill 0 to 2, so the newest unpinned clip is at 3.
    EXPECT_EQ(model->displayedID(3), double(copied)) << "after the three pinned clips";
    EXPECT_EQ(model->firstUnpinnedID(), double(copied));
    ASSERT_TRUE(spinUntil([&] { return gallery->property("atYBeginning").toBool(); }, 5000))
        << "contentY " << gallery->property("contentY").toDouble() << ", originY " << gallery->property("originY").toDouble();
    QQuickItem* shown = settled(QStringLiteral("clipCard-%1").arg(copied));
    ASSERT_TRUE(shown);
    // The top of the card is not above the top of the gallery, so the new clip is really in view
    // and not just present.
    EXPECT_GE(gallery->mapFromItem(shown, QPointF()).y(), 0);

    // Right-click → Delete asks first.
    const qint64 doomed = history->items().at(0).id;
    // The right button opens the card's menu. The card is looked up again, since the gallery has
    // just moved.
    ASSERT_TRUE(click(settled(QStringLiteral("clipCard-%1").arg(doomed)), "3"));
    QQuickItem* remove = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (remove = named(QStringLiteral("clipMenuDelete"))) != nullptr; }));
    ASSERT_TRUE(click(remove));
    // Either sign ends the wait; the pending id is what the next check relies on. The clip must
    // still be in the history, because nothing has been confirmed.
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("clipboardDeleteDialog")) != nullptr || model->pendingDeleteID() != 0; }));
    EXPECT_EQ(model->pendingDeleteID(), double(doomed));
    EXPECT_TRUE(history->item(doomed).has_value());
}

// In the list, the arrows move the current row, which holds the keys: a
// screen reader reads it as the focused clip, by the clip's own name; Delete
// asks to delete that clip.
TEST_F(ClipboardPageX11, TheListsCurrentRowIsTheFocusedClip)
{
    // Turned on by hand, as no screen reader is connected in the test, and turned off again at the
    // end.
    QAccessible::setActive(true);
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_clipboard"))));
    ASSERT_TRUE(spinUntil([&] { return page() != nullptr; }, 10000));
    ClipboardPageModel* model = page();
    model->setLayout(QStringLiteral("list"));
    QQuickItem* list = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (list = named(QStringLiteral("clipboardList"))) != nullptr; }, 10000));
    ASSERT_TRUE(atRest());
    list->forceActiveFocus(Qt::TabFocusReason);
    // Giving the list focus must pass the keys on to something inside it; the list itself holding
    // them would not do.
    ASSERT_TRUE(spinUntil([&] { return view->activeFocusItem() && view->activeFocusItem() != list && holdsKeys(list, view.get()); }));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Down") }) && atRest());
    // Down moves from the first row to the second, which is position 1.
    const double clip = model->displayedID(1);
    QQuickItem* row = named(QStringLiteral("clipRow-%1").arg(qint64(clip)));
    ASSERT_TRUE(row);
    // The row that has the keys and the object reported to a screen reader must be the same item,
    // with the list item role and the clip's text in its name.
    EXPECT_EQ(view->activeFocusItem(), row);
    const AccessibleFocus spoken = accessibleFocus(view.get());
    EXPECT_EQ(spoken.object, row);
    EXPECT_EQ(spoken.role, QAccessible::ListItem);
    EXPECT_TRUE(spoken.focused);
    EXPECT_TRUE(spoken.name.contains(history->item(qint64(clip))->text)) << qPrintable(spoken.name);
    // The context-menu key and Shift+F10 open the row's menu; Escape gives the keys back to the row.
    for (const char* menuKey : { "Menu", "shift+F10" }) {
        // Names the key in the failure message, as both go through the same checks.
        SCOPED_TRACE(menuKey);
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QString::fromLatin1(menuKey) }));
        ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("clipMenuCopy")) != nullptr; })) << "no menu opened";
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
        // The menu has to be gone and the same row focused again, or the next key, and Delete
        // after the loop, would go somewhere else.
        ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("clipMenuCopy")) == nullptr && view->activeFocusItem() == row; }));
    }
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Delete") }));
    ASSERT_TRUE(spinUntil([&] { return model->pendingDeleteID() != 0; }));
    // Delete asks about the row reached with Down; the clip is not removed here.
    EXPECT_EQ(model->pendingDeleteID(), clip);
    QAccessible::setActive(false);
}

// The clip editor opens with the keys in its field, which a screen reader
// reads by its name and with the clip's text.
TEST_F(ClipboardPageX11, TheEditorsFieldIsReadByNameWithTheClip)
{
    QAccessible::setActive(true);
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_clipboard"))));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("clipboardGallery")) != nullptr; }, 10000));
    // A copy, so the text compared at the end does not depend on later changes to the history.
    const ClipboardItem clip = history->items().at(0);
    // A plain click, without Control, opens the editor instead of selecting the card.
    ASSERT_TRUE(click(settled(QStringLiteral("clipCard-%1").arg(clip.id))));
    QQuickItem* field = nullptr;
    // The field can exist before it gets the keys, so the wait covers both.
    ASSERT_TRUE(spinUntil([&] { return (field = named(QStringLiteral("clipEditorText"))) && field->hasActiveFocus(); }, 10000));
    const AccessibleFocus spoken = accessibleFocus(view.get());
    EXPECT_EQ(spoken.object, field);
    EXPECT_EQ(spoken.role, QAccessible::EditableText);
    EXPECT_EQ(spoken.name, QStringLiteral("Clip text"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    ASSERT_TRUE(iface);
    // The value is the whole text of the clip, apart from the name, which stays "Clip text".
    EXPECT_EQ(iface->text(QAccessible::Value), clip.text);
    QAccessible::setActive(false);
}

// A 10 MB text copied elsewhere opens in the clip editor and the window
// keeps answering: a key press is handled and a frame follows it.
TEST_F(ClipboardPageX11, AHugeTextClipOpensWithoutFreezingTheWindow)
{
    // Whole lines are added until 10 MiB is reached, so the text ends slightly above it. It is
    // plain ASCII, one byte per character, which is why its byte count can be compared with the
    // length of the stored text.
    QByteArray huge;
    huge.reserve(10 * 1024 * 1024);
    while (huge.size() < 10 * 1024 * 1024)
        huge += "A long line of words that wraps in a text area, copied from a log file. ";
    // Copied before the page is opened; the history takes it in as clip 41 by itself.
    ASSERT_TRUE(xclipOffer(huge, QStringLiteral("UTF8_STRING")));
    ASSERT_TRUE(spinUntil([&] { return history->items().size() == 41; }, 15000));
    const qint64 clip = history->items().at(0).id;
    ASSERT_EQ(history->items().at(0).text.size(), huge.size());

    ASSERT_TRUE(atRest());
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_clipboard"))));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("clipboardGallery")) != nullptr; }, 10000));
    ASSERT_TRUE(click(settled(QStringLiteral("clipCard-%1").arg(clip))));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("clipEditorTitle")) != nullptr; }, 10000)) << "the editor did not open";
    // For a text this long the editor shows a notice, and copying and deleting remain available.
    EXPECT_TRUE(named(QStringLiteral("clipEditorTooLong")));
    EXPECT_TRUE(named(QStringLiteral("clipEditorCopy")));
    EXPECT_TRUE(named(QStringLiteral("clipEditorDelete")));

    // The key reaches the window and a frame follows it.
    struct KeySeen : QObject {
        // Set once a key press has reached the window. The filter returns false, so the event
        // carries on and is handled as usual.
        bool pressed = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                pressed = true;
            return false;
        }
    } seen;
    view->installEventFilter(&seen);
    // Counts frames swapped after the key was seen; those drawn earlier, such as while the editor
    // opened, add 0.
    int frames = 0;
    const QMetaObject::Connection counting
        = QObject::connect(view.get(), &QQuickWindow::frameSwapped, [&] { frames += seen.pressed ? 1 : 0; });
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }));
    ASSERT_TRUE(spinUntil(
        [&] {
            // A window where nothing changes draws no frames, so one is requested on each try once
            // the key has arrived.
            if (seen.pressed)
                view->update();
            return frames > 0;
        },
        10000))
        << "no frame followed the key";
    // The connection and the filter refer to locals of this test, while the view lives on until
    // TearDown, so both are removed before the locals go.
    QObject::disconnect(counting);
    view->removeEventFilter(&seen);
}

} // namespace
} // namespace vantle::test
