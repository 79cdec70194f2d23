// The contacts page in the assembled main window under an X server, driven
// by real pointer and key input (xdotool), over the sample book.
#include "FeatureUI/Contacts/ContactText.h"
#include "FeatureUI/Contacts/ContactThumbnails.h"
#include "FeatureUI/Contacts/ContactsModel.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Contacts/ContactStore.h"
#include "Platform/DefaultsKey.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Providers/ContactStoreActor.h"
#include "Providers/LiveContactsProvider.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/ContactsSampleBook.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickView>
#include <QSaveFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

// Static plugins need these references to be linked in at all. The list is longer than the
// contacts page needs, because the whole main window is loaded with its other pages.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ContactsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

namespace vantle::test {
namespace {

// Counts visible items of one name in the whole tree below an item, itself included. It goes on
// below a match, so nested items of the same name count too. A null item gives 0.
int countContactsItems(QQuickItem* item, const QString& name)
{
    if (!item)
        return 0;
    int count = item->objectName() == name && item->isVisible() ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        count += countContactsItems(child, name);
    return count;
}

// Brings up the main window once for each test and gives the tests ways to find items and to reach
// them with the real pointer. Lookups go by object name or property, so they depend on the names
// used in the QML.
class ContactsX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so a machine without the tool
        // gets this message and not a row of failed clicks.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        ServicesHarness::Options options;
        // Comes before the harness, which takes its contacts from these options. A derived fixture
        // changes them by overriding prepare().
        prepare(options);
        harness = std::make_unique<ServicesHarness>(options);
        // The singletons are filled before the scene is loaded, since its bindings may read them
        // as soon as they are created.
        Theme::instance()->setEngine(harness->theme.get());
        ServicesSingleton::install(harness->services.get());
        NavigationSingleton::install(&navigation);

        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*view->engine());
        ContactThumbnailProvider::install(*view->engine());
        // The engine takes ownership of an image provider added to it, so this plain new is not
        // deleted here.
        view->engine()->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // The window has a fixed size because the number of cards on screen depends on it, and the
        // search test compares that number with the number of matches.
        view->setGeometry(40, 30, 1280, 800);
        view->setSource(QUrl(QStringLiteral("qrc:/Vantle/App/MainWindowScene.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->show();
        view->requestActivate();
        // X sends keys to the window that has the focus, so typing before the window is active
        // would go elsewhere.
        ASSERT_TRUE(spinUntil([&] { return view->isExposed() && view->isActive(); }, 10000));
    }
    void TearDown() override
    {
        // A test that stopped halfway could leave the button down. The X server outlives the
        // window, so the next test would start in the middle of a drag.
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        // The window goes while the services and the theme it is bound to still exist. The
        // singletons hold plain pointers into the harness, so they are cleared before the harness
        // is destroyed with the fixture.
        view.reset();
        deliverPostedWork();
        ServicesSingleton::install(nullptr);
        NavigationSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }
    // The container's contacts: the sample book, unless a test serves its own.
    virtual void prepare(ServicesHarness::Options& options)
    {
        options.contacts = contactsSampleBook();
        options.contactPhotos = contactsSamplePhotos();
    }

    // Finds a visible item by name. Hidden ones are passed over, so the tests can use a null
    // result to mean that something is not on screen.
    QQuickItem* named(const QString& name) const
    {
        return findItem(view->contentItem(), [&](QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
    }
    // Asks for both properties, because an item that has a contactID but no "card" is not the card
    // itself. A pinned contact can have two cards, and this returns the one found first.
    QQuickItem* card(const QString& contactID) const
    {
        return findItem(view->contentItem(), [&](QQuickItem* item) {
            return item->isVisible() && item->property("contactID").toString() == contactID && item->property("card").isValid();
        });
    }
    // Goes from item to scene to screen, since the pointer is moved in screen coordinates.
    QPointF centreOf(QQuickItem* item) const { return view->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))); }
    // Returns false for a null item or when any step fails, so callers can pass a lookup straight
    // in and assert once. The move is delivered before the press, so that an item which reacts to
    // hovering is ready for the click. Button "3" is the right one.
    bool click(QQuickItem* item, const char* button = "1")
    {
        if (!item || !pointerTo(centreOf(item)) || !inputDelivered())
            return false;
        return xdotool({ QStringLiteral("click"), QString::fromLatin1(button) }) && inputDelivered();
    }
    // Clicks a text field until it holds the keys. Under a loaded Xvfb the
    // window manager now and then keeps the X focus for itself after a click
    // (the window then drops its activation a moment later); activating the
    // window again and repeating the click is what a user would do.
    bool focusByClick(QQuickItem* field)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!click(field))
                return false;
            // Both are needed: a field can have the focus inside a window that is itself inactive,
            // and then the keys would not arrive.
            if (spinUntil([&] { return field->hasActiveFocus() && view->isActive(); }, 1500))
                return true;
            view->requestActivate();
            spinUntil([&] { return view->isActive(); }, 3000);
        }
        return false;
    }
    // The contacts whose cards are on screen, once each.
    QStringList shownCards() const
    {
        // Walks down from the window's content and leaves out everything below a hidden item. A
        // contact shown both as pinned and under its letter is added once.
        QStringList ids;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            const QString id = item->property("contactID").toString();
            if (item->property("card").isValid() && !id.isEmpty() && !ids.contains(id))
                ids << id;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(view->contentItem());
        return ids;
    }
    // Starts from the page's content and climbs until an ancestor has a contacts model in its
    // "model" property. Returns null while the page is not on screen.
    ContactsModel* model() const
    {
        QQuickItem* root = named(QStringLiteral("contactsContent"));
        while (root && !root->property("model").value<ContactsModel*>())
            root = root->parentItem();
        return root ? root->property("model").value<ContactsModel*>() : nullptr;
    }

    // Comes first so that the temporary directories are in place before the harness and the window
    // are made, and remain until both are gone.
    TemporaryXdg xdg;
    std::unique_ptr<ServicesHarness> harness;
    NavigationModel navigation;
    std::unique_ptr<QQuickView> view;
};

TEST_F(ContactsX11, SearchJumpPinMenuAndAllPhones)
{
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_contacts"))));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("contactsList")) != nullptr; }, 10000));
    ContactsModel* contacts = model();
    ASSERT_TRUE(contacts);

    // Typing narrows the list to the matches.
    ASSERT_TRUE(focusByClick(named(QStringLiteral("contactsSearchField"))));
    // The delay leaves time between the keys, so they arrive as typing and not as one burst.
    ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("ann") }));
    ASSERT_TRUE(spinUntil([&] { return contacts->searchText() == QLatin1String("ann"); })) << contacts->searchText().toStdString();
    QStringList matching;
    // The expected ids come from the same filter function run over the sample book. The test is
    // thus about whether the page shows the filter's result, and adding to the book does not break
    // it.
    for (const Contact& contact : ContactText::filter(contactsSampleBook(), QStringLiteral("ann")))
        matching << contact.id;
    // Waits for one card to be there and another to be gone, because the model's text changes
    // before the list has finished laying out its rows.
    ASSERT_TRUE(spinUntil([&] { return card(QStringLiteral("anna")) && !card(QStringLiteral("ben")); }));
    EXPECT_TRUE(card(QStringLiteral("hanna")));
    EXPECT_FALSE(card(QStringLiteral("carla")));
    const QStringList shown = shownCards();
    for (const QString& id : shown)
        EXPECT_TRUE(matching.contains(id)) << id.toStdString();
    // Every id shown is a match and none is repeated, so equal sizes mean that the two sets are
    // the same. This needs all matches to fit in the window.
    EXPECT_EQ(shown.size(), matching.size());
    QQuickItem* clear = named(QStringLiteral("clearSearch"));
    ASSERT_TRUE(click(clear));
    ASSERT_TRUE(spinUntil([&] { return contacts->searchText().isEmpty(); })) << contacts->searchText().toStdString();
    ASSERT_TRUE(spinUntil([&] { return card(QStringLiteral("ben")) != nullptr; }));
    // The keys stay in the field: the next typing searches again.
    EXPECT_TRUE(named(QStringLiteral("contactsSearchField"))->hasActiveFocus());
    ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("be") }));
    ASSERT_TRUE(spinUntil([&] { return contacts->searchText() == QLatin1String("be"); })) << contacts->searchText().toStdString();
    ASSERT_TRUE(click(named(QStringLiteral("clearSearch"))));
    ASSERT_TRUE(spinUntil([&] { return contacts->searchText().isEmpty(); }));

    // The rail's M brings section M to the top.
    ASSERT_TRUE(click(named(QStringLiteral("indexEntry_M"))));
    QQuickItem* list = named(QStringLiteral("contactsList"));
    ASSERT_TRUE(spinUntil([&] { return list->property("topSection").toString() == QLatin1String("M"); }));

    // Over a card its pin shows; a click pins the contact.
    QQuickItem* max = card(QStringLiteral("max"));
    ASSERT_TRUE(max);
    ASSERT_TRUE(pointerTo(centreOf(max)));
    QQuickItem* pin = nullptr;
    // The button may exist before it can be used. It is looked up again in each round and taken
    // once it is enabled, which needs the pointer to rest on the card.
    ASSERT_TRUE(spinUntil([&] {
        pin = findItem(max, [](QQuickItem* item) { return item->objectName() == QLatin1String("pinButton"); });
        return pin && pin->isEnabled();
    }));
    ASSERT_TRUE(click(pin));
    ASSERT_TRUE(spinUntil([&] { return contacts->isPinned(QStringLiteral("max")); }));
    // Read back from the preferences, so the pin is known to be stored and not merely held by the
    // model.
    EXPECT_EQ(readDefault(UserDefaults::standard(), PreferenceKey::contactsPinnedIDs), QStringList { QStringLiteral("max") });
    EXPECT_TRUE(named(QStringLiteral("indexEntry_pinned")));
    // Pinning adds a section at the top while the list stands at M, so the list has to go back for
    // the new header to be created.
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("sectionHeader_pinned")) != nullptr; }));

    // Its context menu offers to unpin it.
    max = card(QStringLiteral("max"));
    ASSERT_TRUE(click(max, "3"));
    QQuickItem* menuItem = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (menuItem = named(QStringLiteral("contactMenuPin"))) != nullptr; }));
    EXPECT_EQ(menuItem->property("text").toString(), QStringLiteral("Unpin Contact"));
    // The menu is closed and seen to be gone before the next click, which an open menu would take
    // for itself.
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("contactMenuPin")) == nullptr; }));

    // "+3 numbers" opens all five phones.
    QQuickItem* chip = findItem(max, [](QQuickItem* item) { return item->objectName() == QLatin1String("morePhonesButton"); });
    ASSERT_TRUE(chip);
    EXPECT_EQ(findItem(chip, [](QQuickItem* item) { return item->objectName() == QLatin1String("chipText"); })->property("text").toString(),
        QStringLiteral("+3 numbers"));
    ASSERT_TRUE(click(chip));
    QQuickItem* phones = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (phones = named(QStringLiteral("allPhonesList"))) != nullptr; }));
    EXPECT_EQ(countContactsItems(phones, QStringLiteral("fieldValue")), 5);
}

// The page over a real vCard folder, read as the application reads it.
class ContactsFolderX11 : public ContactsX11
{
protected:
    void prepare(ServicesHarness::Options& options) override
    {
        // Access decided in an earlier test would otherwise still hold. It is cleared before
        // consent is asked for, and both the consent and Anna's file are there before the store is
        // made.
        ContactStoreActor::resetDecidedThisLaunch();
        defaults = std::make_unique<UserDefaults>(xdg.path(QStringLiteral("config/Vantle/contacts-test.json")));
        consent = std::make_unique<AccessConsent>(*defaults);
        consent->request(ConsentEntity::contacts);
        writeAnna(Qt::red);
        store = std::make_unique<ContactStore>(*defaults, *consent, ContactStore::Options {});
        actor = std::make_unique<ContactStoreActor>(*store);
        // Stands in place of the sample contacts, which this override does not set.
        options.liveContacts = std::make_shared<LiveContactsProvider>(*actor);
    }
    // The members of this class are destroyed before those of its base, so the harness, which was
    // given the live provider, would outlast the actor and the store. It is therefore reset by
    // hand first, and then the actor before the store it refers to.
    void TearDown() override
    {
        ContactsX11::TearDown();
        harness.reset();
        actor.reset();
        store.reset();
        ContactStoreActor::resetDecidedThisLaunch();
    }

    // Anna's card, with a photo of one colour, written as another program would.
    void writeAnna(QColor colour) const
    {
        QImage photo(64, 64, QImage::Format_RGB32);
        photo.fill(colour);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        const QString book = Paths::contactsRoot() + QStringLiteral("/personal");
        QDir().mkpath(book);
        // QSaveFile writes to a temporary file and renames it on commit, so a reader sees the old
        // card or the new one and no half-written one. The store has to notice a file that was
        // replaced, not one edited in place.
        QSaveFile file(book + QStringLiteral("/anna.vcf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:anna\r\nN:Smith;Anna;;;\r\nFN:Anna Smith\r\nPHOTO;ENCODING=b;TYPE=PNG:"
            + png.toBase64() + "\r\nEND:VCARD\r\n");
        ASSERT_TRUE(file.commit());
    }
    // The colour at the middle of the contact's avatar, as drawn.
    QColor avatarColour(const QString& contactID) const
    {
        QQuickItem* avatar = findItem(card(contactID), [](QQuickItem* item) { return item->objectName() == QLatin1String("avatarImage"); });
        if (!avatar || !avatar->isVisible())
            return {};
        // The grabbed image is in device pixels and the item in logical ones, so the point is
        // scaled: at a ratio of 2, a centre at 100 is pixel 200. Without a visible avatar the
        // colour is invalid and its channels are 0, so the waits below simply go on.
        const QPointF centre = avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2)) * view->devicePixelRatio();
        return view->grabWindow().pixelColor(centre.toPoint());
    }

    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AccessConsent> consent;
    std::unique_ptr<ContactStore> store;
    std::unique_ptr<ContactStoreActor> actor;
};

// Mend: a card's photo went to initials after its file changed, and every
// visit began with a spinner while the folder was read again.
TEST_F(ContactsFolderX11, ThePhotoFollowsItsCardsFileAndAVisitShowsTheCardsAtOnce)
{
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_contacts"))));
    // The photo is plain red, 255 in that channel. The limit of 200 leaves room for small changes
    // from scaling and drawing.
    ASSERT_TRUE(spinUntil([&] { return avatarColour(QStringLiteral("anna")).red() > 200; }, 10000));

    writeAnna(Qt::blue);
    ASSERT_TRUE(spinUntil(
        [&] {
            // Both channels are checked, so neither the initials' background nor a blend of the
            // two photos is likely to pass for blue.
            const QColor colour = avatarColour(QStringLiteral("anna"));
            return colour.blue() > 200 && colour.red() < 60;
        },
        10000))
        << avatarColour(QStringLiteral("anna")).name().toStdString();

    // Away and back: no frame of the visit shows the spinner.
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_home"))));
    // The list must be gone before the page is opened again, so that the second visit really
    // builds it anew.
    ASSERT_TRUE(spinUntil([&] { return named(QStringLiteral("contactsList")) == nullptr; }));
    bool spinnerShown = false;
    // Runs on the GUI thread for each frame before it is drawn. Polling from spinUntil could miss
    // a spinner that was visible for a single frame.
    const auto watch = QObject::connect(view.get(), &QQuickWindow::afterAnimating, view.get(),
        [&] { spinnerShown = spinnerShown || named(QStringLiteral("contactsLoading")) != nullptr; });
    ASSERT_TRUE(click(named(QStringLiteral("sidebarRow_contacts"))));
    // Blue on return shows that the visit starts with the photo last seen and not with the red one
    // read at first.
    ASSERT_TRUE(spinUntil([&] { return avatarColour(QStringLiteral("anna")).blue() > 200; }, 10000));
    QObject::disconnect(watch);
    EXPECT_FALSE(spinnerShown);
}

} // namespace
} // namespace vantle::test
