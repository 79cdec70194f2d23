/*
 * Each test builds a contacts model over a fake provider, lets it read, and checks what a page
 * would show: its state, counts, row keys, photos, pins and notices. The provider and the
 * preferences live apart from the model, so a test can replace the model and see what carries over
 * to the next one. Reads can be held and let go by index, which lets a test choose the order in
 * which overlapping reads end. Results arrive through posted work, so a check either waits for a
 * condition or, where nothing should happen, spins for a fixed short time. The last test covers
 * the grouping of grid rows by itself, without the fixture.
 */
#include "FeatureUI/Contacts/ContactsModel.h"

#include "ContactsFakes.h"
#include "FeatureUI/Contacts/ContactThumbnails.h"
#include "FeatureUI/Design/AdaptiveGridRows.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantle::test {
namespace {

// Holds one model with everything it depends on. A test sets up the provider first and then calls
// make(), because some tests compare what a model shows before its own first read.
class ContactsModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The texts checked below, such as "1,234 contacts", depend on the grouping sign of the
        // default locale, so it is fixed here whatever the machine uses.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("preferences.json")));
        provider = std::make_shared<GatedContactsProvider>();
    }
    void TearDown() override
    {
        // The model goes first and the posted work is run after it, while the provider and the
        // preferences are still there for whatever that work touches. The default locale then goes
        // to C, so later tests in the process do not inherit US English.
        model.reset();
        deliverPostedWork();
        QLocale::setDefault(QLocale::c());
    }

    // Replaces the fixture's model, which leaves references from an earlier call dangling. The new
    // model is built before the assignment destroys the old one, so a test that needs the old page
    // gone first calls model.reset() itself.
    ContactsModel& make()
    {
        model = std::make_unique<ContactsModel>(provider, *defaults);
        return *model;
    }

    // Flattens the listing to its row keys, so that one comparison covers order, headers and
    // membership. A header reads "h:A" and a contact "c:A:a", section before id, which keeps the
    // keys of a pinned contact's two rows apart. Needs a model from make().
    [[nodiscard]] QStringList keys() const
    {
        QStringList result;
        for (const auto& row : model->listingRows()->rows())
            result << row.key;
        return result;
    }

    // Declared first and so destroyed last: the directory of the preferences file outlasts the
    // preferences and the model that uses them.
    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    std::shared_ptr<GatedContactsProvider> provider;
    std::unique_ptr<ContactsModel> model;
};

TEST_F(ContactsModelTest, WithoutFullAccessNothingIsReadAndNothingIsAnError)
{
    // Write-only access is in the list too: being allowed to add contacts does not count as being
    // allowed to read them.
    for (const auto status : { ProviderAuthorization::notDetermined, ProviderAuthorization::denied, ProviderAuthorization::restricted,
             ProviderAuthorization::writeOnly }) {
        // A new provider for each status starts the call count at zero. It also keeps the loops
        // apart, since a model made over a provider that was already read can start out loaded.
        provider = std::make_shared<GatedContactsProvider>();
        provider->access = status;
        provider->contactList = { person("a", "Ann") };
        ContactsModel& contacts = make();
        // Before the first reload ends the state is "loading", even when access is refused; the
        // refusal shows once the reload is over.
        EXPECT_EQ(contacts.pageState(), "loading");
        await(contacts.reload());
        EXPECT_TRUE(contacts.hasLoaded());
        EXPECT_EQ(contacts.access(), status);
        EXPECT_TRUE(contacts.contacts().isEmpty());
        EXPECT_EQ(contacts.loadError(), std::nullopt);
        // The provider does have a contact to give, so the empty list above comes from not asking,
        // and the count proves it.
        EXPECT_EQ(provider->contactCalls, 0);
        EXPECT_EQ(contacts.pageState(), "access");
        EXPECT_FALSE(contacts.showsHeaderTrailing());
    }
}

TEST_F(ContactsModelTest, AFailedLoadShowsItsErrorUntilALoadSucceeds)
{
    // The contact is there from the start, so the failure flag alone decides between the two
    // halves of this test.
    provider->contactList = { person("a", "Ann") };
    provider->failContacts = true;
    ContactsModel& contacts = make();
    await(contacts.reload());
    EXPECT_TRUE(contacts.hasLoaded());
    // loadError() carries the provider's own words, while errorText() puts the sentence for the
    // page around them.
    EXPECT_EQ(contacts.loadError(), QStringLiteral("The address book is locked."));
    EXPECT_EQ(contacts.pageState(), "error");
    EXPECT_EQ(contacts.errorText(), "Couldn't read Contacts: The address book is locked.");
    EXPECT_FALSE(contacts.showsHeaderTrailing());

    // The same model recovers: a good read clears the error, fills the list and brings the
    // header's trailing part back. One contact also checks the singular form of the count.
    provider->failContacts = false;
    await(contacts.reload());
    EXPECT_EQ(contacts.loadError(), std::nullopt);
    EXPECT_EQ(contacts.contacts().size(), 1);
    EXPECT_EQ(contacts.pageState(), "list");
    EXPECT_EQ(contacts.countText(), "1 contact");
    EXPECT_TRUE(contacts.showsHeaderTrailing());
}

TEST_F(ContactsModelTest, StartsOnceAndFollowsChanges)
{
    provider->contactList = { person("a", "Ann") };
    ContactsModel& contacts = make();
    contacts.start();
    // The second start comes before the first read has ended, so a check on hasLoaded() alone
    // could not stop it from reading twice.
    contacts.start();
    ASSERT_TRUE(spinUntil([&] { return contacts.hasLoaded(); }));
    EXPECT_EQ(provider->changeSubscriptions, 1);
    EXPECT_EQ(provider->contactCalls, 1);

    provider->contactList.append(person("b", "Bob"));
    // No reload is called here. The signal must reach the model through its one subscription and
    // cause the second read.
    provider->emitChange();
    ASSERT_TRUE(spinUntil([&] { return contacts.contacts().size() == 2; }));
    EXPECT_EQ(provider->contactCalls, 2);
    // A start after loading must do nothing either. Since there is no event to wait for, the short
    // spin gives an unwanted third read time to show in the count.
    contacts.start();
    spinFor(20);
    EXPECT_EQ(provider->contactCalls, 2);
}

// Mend: overlapping reloads applied whichever ended last, so a slow read
// begun before a change put the older contacts back.
TEST_F(ContactsModelTest, AnOlderReloadEndingLastIsDropped)
{
    provider->contactList = { person("a", "Old") };
    // With the gate closed both reads stay open, so neither reload is awaited; waiting here would
    // not end.
    provider->holdContacts = true;
    ContactsModel& contacts = make();
    contacts.reload();
    // The second reload waits until the first has reached the provider. This fixes the indexes
    // used below: 0 is the older read and 1 the newer.
    ASSERT_TRUE(spinUntil([&] { return provider->contactCalls == 1; }));
    provider->contactList = { person("a", "New") };
    contacts.reload();
    ASSERT_TRUE(spinUntil([&] { return provider->contactCalls == 2; }));

    // The newer read ends first, and the model counts as loaded from it although the older one is
    // still open.
    provider->releaseContacts(1);
    ASSERT_TRUE(spinUntil([&] { return contacts.hasLoaded(); }));
    EXPECT_EQ(contacts.contacts().first().displayName, "New");
    // Neither "Old" nor "Older" equals "New", so a stale result would show in the name whichever
    // of the two lists the held read returns.
    provider->contactList = { person("a", "Older") };
    provider->releaseContacts(0);
    spinFor(20);
    EXPECT_EQ(contacts.contacts().first().displayName, "New");
}

TEST_F(ContactsModelTest, ThumbnailsLoadOncePerLoadedState)
{
    // Four kinds of contact: one with a good photo, one whose card claims none, one with a photo
    // past the size limit and one with bytes that do not decode.
    Contact ann = person("a", "Ann");
    ann.hasImage = true;
    Contact bob = person("b", "Bob");
    Contact huge = person("h", "Huge");
    huge.hasImage = true;
    Contact broken = person("x", "Broken");
    broken.hasImage = true;
    provider->contactList = { ann, bob, huge, broken };
    // The provider does hold an image for "b", so a request for it would succeed if it were made;
    // the card's hasImage has to stop it. The image for "h" is one pixel too wide and just 4 high,
    // so one side past the limit is enough to refuse it.
    provider->images = { { "a", imageBytes(64, 48) }, { "b", imageBytes(8, 8) }, { "h", imageBytes(ContactThumbnails::kMaxSide + 1, 4) },
        { "x", QByteArray("not an image") } };
    ContactsModel& contacts = make();
    await(contacts.reload());

    // Two overlapping asks make one call; a contact without an image none.
    provider->holdThumbnails = true;
    contacts.requestThumbnail("a");
    contacts.requestThumbnail("a");
    contacts.requestThumbnail("b");
    // Compared without waiting, so requestThumbnail() has to reach the provider before it returns.
    EXPECT_EQ(provider->thumbnailCalls, QStringList { "a" });
    provider->releaseThumbnail(0);
    ASSERT_TRUE(spinUntil([&] { return contacts.hasThumbnail("a"); }));
    EXPECT_EQ(contacts.thumbnails().value("a").size(), QSize(64, 48));
    // The address has the contact's id and then a part after "?" that differs between loads. Qt
    // Quick caches images by address, so a photo that changed under an unchanged address could go
    // on showing the old picture.
    const QString source = contacts.thumbnailSource("a");
    EXPECT_TRUE(source.startsWith("image://contact/a?"));
    // This provider is made here and is not connected to the model, yet it serves the model's
    // photo: the images are shared between instances, not kept in one.
    ContactThumbnailProvider images;
    QSize size;
    // Served cropped to a circle of the asked side, or of the shorter side.
    EXPECT_EQ(images.requestImage(source.mid(QStringLiteral("image://contact/").size()), &size, {}).size(), QSize(48, 48));
    // The photo is 64 by 48. With no size asked the circle gets the shorter side, 48; with 104
    // asked it is scaled up to 104. The corner pixel lies outside the circle and is transparent,
    // the pixel at 52, half of 104, is opaque.
    const QImage asked = images.requestImage(source.mid(QStringLiteral("image://contact/").size()), &size, QSize(104, 104));
    EXPECT_EQ(asked.size(), QSize(104, 104));
    EXPECT_EQ(qAlpha(asked.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(asked.pixel(52, 52)), 255);

    // Too large or undecodable: nothing stored, not asked again until a reload.
    provider->holdThumbnails = false;
    // The gate is open now, so both reads run to their end. Failure leaves nothing to wait for,
    // hence the fixed spin.
    contacts.requestThumbnail("h");
    contacts.requestThumbnail("x");
    spinFor(50);
    EXPECT_FALSE(contacts.hasThumbnail("h"));
    EXPECT_FALSE(contacts.hasThumbnail("x"));
    // hasThumbnail("x") is false, yet this ask must add no call. The model therefore has to
    // remember what was asked apart from what was stored, or a broken photo would be read again
    // whenever its card appears.
    contacts.requestThumbnail("x");
    EXPECT_EQ(provider->thumbnailCalls, (QStringList { "a", "h", "x" }));

    // After a reload every card asks again; the photo it had stands in meanwhile.
    await(contacts.reload());
    // The two answers differ on purpose: thumbnails() covers the current load and is empty, while
    // thumbnailSource() falls back to the photo of the load before.
    EXPECT_TRUE(contacts.thumbnails().isEmpty());
    EXPECT_EQ(contacts.thumbnailSource("a"), source);
    contacts.requestThumbnail("a");
    contacts.requestThumbnail("x");
    EXPECT_EQ(provider->thumbnailCalls, (QStringList { "a", "h", "x", "a", "x" }));
    ASSERT_TRUE(spinUntil([&] { return contacts.hasThumbnail("a"); }));
    // The bytes are the same as before, but the address is new, because it belongs to a new load.
    EXPECT_NE(contacts.thumbnailSource("a"), source);
    // The state before last is gone, and its images with it.
    await(contacts.reload());
    // The address came from the first load and this is the third. Photos are kept for the current
    // load and the one before it, so repeated reloads do not pile up images.
    EXPECT_TRUE(images.requestImage(source.mid(QStringLiteral("image://contact/").size()), &size, {}).isNull());
}

// Mend: a reload emptied every thumbnail and a card asked only once, so
// cards showed their initials after any change until the page was left.
TEST_F(ContactsModelTest, PhotosStayThroughAReloadAndFollowTheCard)
{
    Contact ann = person("a", "Ann");
    ann.hasImage = true;
    Contact bo = person("b", "Bo");
    bo.hasImage = true;
    provider->contactList = { ann, bo };
    // Different sizes tell the photos apart later: 10 by 10 is Ann's old one and 20 by 20 her new
    // one.
    provider->images = { { "a", imageBytes(10, 10) }, { "b", imageBytes(12, 12) } };
    ContactsModel& contacts = make();
    await(contacts.reload());
    contacts.requestThumbnail("a");
    contacts.requestThumbnail("b");
    ASSERT_TRUE(spinUntil([&] { return contacts.hasThumbnail("a") && contacts.hasThumbnail("b"); }));
    const QString before = contacts.thumbnailSource("a");
    // The revision has to grow with a reload, which gives a card something to watch so that it
    // knows when to ask again.
    const int revision = contacts.loadRevision();

    // Ann's photo changed, Bo's went (the card still says it has one), and a
    // new card has none: the old photos stand in until the new reads end.
    provider->images = { { "a", imageBytes(20, 20) } };
    provider->contactList.append(person("c", "Cy"));
    provider->holdThumbnails = true;
    await(contacts.reload());
    EXPECT_GT(contacts.loadRevision(), revision);
    // Checked while no new thumbnail has been requested, so this address can come from nowhere but
    // the previous load.
    EXPECT_EQ(contacts.thumbnailSource("a"), before);
    EXPECT_FALSE(contacts.thumbnailSource("b").isEmpty());
    EXPECT_TRUE(contacts.thumbnailSource("c").isEmpty());
    contacts.requestThumbnail("a");
    contacts.requestThumbnail("b");
    provider->releaseAll();
    ASSERT_TRUE(spinUntil([&] { return contacts.hasThumbnail("a"); }));
    EXPECT_EQ(contacts.thumbnails().value("a").size(), QSize(20, 20));
    EXPECT_NE(contacts.thumbnailSource("a"), before);
    ASSERT_TRUE(spinUntil([&] { return contacts.thumbnailSource("b").isEmpty(); }));

    // A card without an image any more shows its initials at once.
    provider->contactList.first().hasImage = false;
    // No thumbnail is requested after this reload and nothing is waited for: hasImage being false
    // is enough to drop the old photo.
    await(contacts.reload());
    EXPECT_TRUE(contacts.thumbnailSource("a").isEmpty());
}

// Mend: every visit made a model that started empty, so the page showed a
// spinner for as long as the whole address book took to read.
TEST_F(ContactsModelTest, APageMadeAgainStartsFromWhatTheLastOneShowed)
{
    Contact ann = person("a", "Ann");
    ann.hasImage = true;
    provider->contactList = { ann, person("b", "Bo") };
    provider->images = { { "a", imageBytes(10, 10) } };
    // The first page loads fully, photo included, so that there is something to hand on. Its
    // reference is dead after the reset below.
    ContactsModel& first = make();
    first.start();
    ASSERT_TRUE(spinUntil([&] { return first.hasLoaded(); }));
    first.requestThumbnail("a");
    ASSERT_TRUE(spinUntil([&] { return first.hasThumbnail("a"); }));
    // The old model is destroyed before the next is made, so what the second one shows must have
    // been kept outside any living model.
    model.reset();

    provider->contactList.append(person("c", "Cy"));
    // Held reads prove the point: whatever the second page shows before releaseAll() cannot come
    // from a read of its own. It has two contacts, not three, because Cy was added after the first
    // page's read.
    provider->holdContacts = true;
    ContactsModel& second = make();
    EXPECT_TRUE(second.hasLoaded());
    EXPECT_EQ(second.pageState(), QStringLiteral("list"));
    EXPECT_EQ(second.contactCount(), 2);
    EXPECT_EQ(keys(), (QStringList { "h:A", "c:A:a", "h:B", "c:B:b" }));
    EXPECT_FALSE(second.thumbnailSource("a").isEmpty());
    // The photo is carried over as loaded, so this ask makes no call and the count stays at the
    // first page's one.
    second.requestThumbnail("a");
    EXPECT_EQ(provider->thumbnailCalls.size(), 1);

    // Its own read replaces that, with no loading state between.
    const int calls = provider->contactCalls;
    second.start();
    EXPECT_EQ(second.pageState(), QStringLiteral("list"));
    provider->releaseAll();
    ASSERT_TRUE(spinUntil([&] { return second.contactCount() == 3; }));
    EXPECT_EQ(provider->contactCalls, calls + 1);

    // Access taken away meanwhile: the page's start already says so.
    model.reset();
    // Nothing is awaited after the third start(), so access has to be checked before it returns.
    // The remembered contacts must go at the same moment, or names would stay on view after access
    // was withdrawn.
    provider->access = ProviderAuthorization::denied;
    ContactsModel& third = make();
    third.start();
    EXPECT_EQ(third.pageState(), QStringLiteral("access"));
    EXPECT_EQ(third.contactCount(), 0);

    // Another provider's page starts on its own.
    model.reset();
    provider = std::make_shared<GatedContactsProvider>();
    // What is remembered belongs to one provider. A page over a different one must not show the
    // first one's contacts.
    EXPECT_FALSE(make().hasLoaded());
}

TEST_F(ContactsModelTest, NamesTheFilesThatCouldNotBeReadWhole)
{
    using Kind = ContactsFileIssue::Kind;
    // The text in "what" is printed when a case fails, since the loop below would otherwise not
    // tell which one it was.
    struct Case {
        const char* what;
        QList<ContactsFileIssue> issues;
        QString notice;
    };
    // The two numbers are the count left out and the limit: 100,000 cards against a limit of
    // 20,000 leave 80,000. For a file too large the limit is in bytes, and 16 * 1024 * 1024 reads
    // as "16 MB".
    const ContactsFileIssue over { "b/all.vcf", Kind::cardsOverLimit, 80000, 20000 };
    const ContactsFileIssue one { "b/one.vcf", Kind::cardsOverLimit, 1, 20000 };
    const ContactsFileIssue large { "work/huge.vcf", Kind::tooLarge, 0, 16 * 1024 * 1024 };
    const ContactsFileIssue broken { "b/broken.vcf", Kind::unreadable, 0, 0 };
    // At most three files are named, in the order given. The last case has five issues, so three
    // lines are followed by 5 - 3 = 2 "more files", which keeps the notice to four lines however
    // many files are damaged.
    const QList<Case> cases {
        { "nothing to say", {}, "" },
        { "cards past the limit", { over },
            "80,000 contacts in \u201Cb/all.vcf\u201D were not read: a contacts file holds at most 20,000." },
        { "one card past it", { one }, "1 contact in \u201Cb/one.vcf\u201D was not read: a contacts file holds at most 20,000." },
        { "a file too large", { large }, "\u201Cwork/huge.vcf\u201D was not read: it is larger than 16 MB." },
        { "three named, the rest counted", { broken, large, over, broken, broken },
            "\u201Cb/broken.vcf\u201D could not be read.\n\u201Cwork/huge.vcf\u201D was not read: it is larger than 16 MB.\n"
            "80,000 contacts in \u201Cb/all.vcf\u201D were not read: a contacts file holds at most 20,000.\n"
            "2 more files could not be read whole." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactsModel::readNoticeFor(c.issues), c.notice) << c.what;

    // Shown beside the contacts, never over the error or access states.
    provider->contactList = { person("a", "Ann") };
    // An issue with one file does not fail the load: the contacts are listed and the notice comes
    // with them. The failed read after it clears the notice.
    provider->fileIssues = { broken };
    ContactsModel& contacts = make();
    await(contacts.reload());
    EXPECT_EQ(contacts.readNotice(), QStringLiteral("\u201Cb/broken.vcf\u201D could not be read."));
    provider->failContacts = true;
    await(contacts.reload());
    EXPECT_TRUE(contacts.readNotice().isEmpty());
}

// Mend: a thumbnail read begun before a reload stored into the emptied map,
// showing a changed card's old photo and holding back a new request.
TEST_F(ContactsModelTest, AThumbnailBegunBeforeAReloadIsDropped)
{
    Contact ann = person("a", "Ann");
    ann.hasImage = true;
    provider->contactList = { ann };
    provider->images = { { "a", imageBytes(10, 10) } };
    ContactsModel& contacts = make();
    await(contacts.reload());
    provider->holdThumbnails = true;
    contacts.requestThumbnail("a");
    // Awaiting works although a read is held, because the gate covers thumbnails alone. The
    // request made above now belongs to the load before this one.
    await(contacts.reload());
    provider->releaseThumbnail(0);
    // A dropped result gives no sign, so the test spins for a while and then checks that nothing
    // was stored.
    spinFor(50);
    EXPECT_FALSE(contacts.hasThumbnail("a"));

    provider->images = { { "a", imageBytes(20, 20) } };
    contacts.requestThumbnail("a");
    // The second call shows that the dropped read does not block a new one. The size of 20 by 20
    // then shows that the stored photo is the newer.
    EXPECT_EQ(provider->thumbnailCalls.size(), 2);
    provider->releaseThumbnail(1);
    ASSERT_TRUE(spinUntil([&] { return contacts.hasThumbnail("a"); }));
    EXPECT_EQ(contacts.thumbnails().value("a").size(), QSize(20, 20));
}

TEST_F(ContactsModelTest, PinsAreStoredSortedAndListedFirst)
{
    // A stored value of the wrong type reads as no pins instead of failing, and the first pin
    // replaces it with a proper array.
    defaults->setString("contacts.pinnedIDs", "not an array");
    provider->contactList = { person("b", "Bob"), person("a", "Ann Smith"), person("z", "Zoe") };
    ContactsModel& contacts = make();
    EXPECT_TRUE(contacts.pinnedIDs().isEmpty());
    // Attached before the first read, so it watches the row changes of the whole test. In this
    // mode a broken model rule is logged as a warning and does not abort the run.
    QAbstractItemModelTester tester(contacts.listingRows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    await(contacts.reload());

    // Pinned as z, z, b and stored as b, z: a repeated pin adds nothing, and the order of pinning
    // is not kept.
    contacts.setPinned("z", true);
    contacts.setPinned("z", true);
    contacts.setPinned("b", true);
    EXPECT_EQ(defaults->value("contacts.pinnedIDs"), nlohmann::json::array({ "b", "z" }));
    // A pinned contact is listed twice, under "pinned" and under its letter. The keys differ by
    // section, so both rows can live in one keyed list.
    EXPECT_EQ(keys(), (QStringList { "h:pinned", "c:pinned:b", "c:pinned:z", "h:A", "c:A:a", "h:B", "c:B:b", "h:Z", "c:Z:z" }));
    const auto& entries = contacts.indexEntries()->rows();
    // One entry for pins, 26 letters and one for other names make 28. Position 0 is "pinned" and A
    // is 1, so position 3 is C, which has no contacts and is disabled.
    ASSERT_EQ(entries.size(), 28);
    EXPECT_EQ(entries.first().key, "pinned");
    EXPECT_TRUE(entries.first().values.value("available").toBool());
    EXPECT_FALSE(entries.at(3).values.value("available").toBool()); // "C"
    EXPECT_EQ(entries.last().values.value("accessibleName"), "Jump to other contacts");

    // A pin the search hides leaves the pinned section; the rail keeps its entry, disabled.
    contacts.setSearchText("ann");
    EXPECT_EQ(keys(), (QStringList { "h:A", "c:A:a" }));
    EXPECT_TRUE(contacts.hasPinnedContacts());
    EXPECT_EQ(contacts.indexEntries()->rows().first().key, "pinned");
    EXPECT_FALSE(contacts.indexEntries()->rows().first().values.value("available").toBool());
    // A search without matches has a state of its own, apart from "empty", and its text repeats
    // what was typed.
    contacts.setSearchText("nobody");
    EXPECT_EQ(contacts.pageState(), "noMatch");
    EXPECT_EQ(contacts.noMatchText(), "No contacts match \u201Cnobody\u201D");
    contacts.setSearchText("");

    // Stale ids match nothing; the last unpin writes an empty array.
    provider->contactList = { person("a", "Ann Smith") };
    await(contacts.reload());
    EXPECT_FALSE(contacts.hasPinnedContacts());
    EXPECT_EQ(keys(), (QStringList { "h:A", "c:A:a" }));
    // Unpinning works by id and needs no contact behind it. The key stays in the preferences with
    // an empty array, which differs from a key that was never written.
    contacts.setPinned("b", false);
    contacts.setPinned("z", false);
    EXPECT_EQ(defaults->value("contacts.pinnedIDs"), nlohmann::json::array());
    EXPECT_TRUE(defaults->contains("contacts.pinnedIDs"));
}

TEST_F(ContactsModelTest, CountsReadInTheLocale)
{
    QList<Contact> many;
    // The smallest round of data that shows a grouping sign would be 1,000 contacts; 1,234 also
    // shows that the digits after the sign are right.
    for (int i = 0; i < 1234; ++i)
        many.append(person(QString::number(i), QStringLiteral("P%1").arg(i)));
    provider->contactList = many;
    ContactsModel& contacts = make();
    await(contacts.reload());
    EXPECT_EQ(contacts.countText(), "1,234 contacts");
    provider->contactList.clear();
    await(contacts.reload());
    // Zero takes the plural form, and an address book that was read and is empty gives "empty",
    // not "noMatch".
    EXPECT_EQ(contacts.countText(), "0 contacts");
    EXPECT_EQ(contacts.pageState(), "empty");
}

TEST(AdaptiveGridRowsTest, RowsOfColumnsNeverSpanTwoGroups)
{
    // Each column needs its width and one gap, with one gap fewer than columns: (width + 16) /
    // (280 + 16), rounded down. At 575 that is 591 / 296, still 1; at 576 it is exactly 2; at 880
    // it is 896 / 296, which gives 3. A width of 0 still gives one column, so a caller can divide
    // by the result.
    EXPECT_EQ(AdaptiveGridRows::columnsFor(0, 280, 16), 1);
    EXPECT_EQ(AdaptiveGridRows::columnsFor(575, 280, 16), 1);
    EXPECT_EQ(AdaptiveGridRows::columnsFor(576, 280, 16), 2);
    EXPECT_EQ(AdaptiveGridRows::columnsFor(880, 280, 16), 3);

    KeyedListModel source(QStringList { "group" });
    const auto row = [](const char* key, const char* group) {
        return KeyedListModel::Row { QString::fromLatin1(key), { { QStringLiteral("group"), QString::fromLatin1(group) } } };
    };
    // A header is a group of its own, "h:A" beside "A". That alone puts it on a separate row; the
    // grid needs no special rule for headers.
    source.setRows({ row("h:A", "h:A"), row("a1", "A"), row("a2", "A"), row("a3", "A"), row("h:B", "h:B"), row("b1", "B") });
    AdaptiveGridRows grid;
    QAbstractItemModelTester tester(grid.rows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    grid.setGroupRole("group");
    grid.setMinimumColumnWidth(100);
    grid.setSpacing(10);
    // 210 holds two columns of 100 and one gap of 10, so a1 and a2 share a row and a3 stands
    // alone. b1 does not fill the free place beside a3, because h:B and b1 belong to other groups.
    grid.setWidth(210);
    grid.setSource(&source);
    // Reads the current rows each time it is called, so the same lambda serves before and after a
    // change of width or source.
    const auto shape = [&] {
        QList<QStringList> rows;
        for (const auto& r : grid.rows()->rows())
            rows << r.values.value("keys").toStringList();
        return rows;
    };
    EXPECT_EQ(shape(), (QList<QStringList> { { "h:A" }, { "a1", "a2" }, { "a3" }, { "h:B" }, { "b1" } }));
    // Row 1 is a1 and a2 with a3 still to come; row 2 ends group A. The flag goes by the group's
    // last row, not by whether the row is full.
    EXPECT_FALSE(grid.rows()->rows().at(1).values.value("lastInGroup").toBool());
    EXPECT_TRUE(grid.rows()->rows().at(2).values.value("lastInGroup").toBool());
    EXPECT_EQ(grid.rowOfKey("b1"), 4);
    EXPECT_DOUBLE_EQ(grid.columnWidth(), 100);
    // 320 is three columns of 100 and two gaps of 10, so group A now fits in one row. The rows
    // follow the width without the source being set again.
    grid.setWidth(320);
    EXPECT_EQ(shape(), (QList<QStringList> { { "h:A" }, { "a1", "a2", "a3" }, { "h:B" }, { "b1" } }));
    // The grid must also follow its source: group A disappears and no empty row is left for it.
    source.setRows({ row("h:B", "h:B"), row("b1", "B") });
    EXPECT_EQ(shape(), (QList<QStringList> { { "h:B" }, { "b1" } }));
}

} // namespace
} // namespace vantle::test

#include "moc_ContactsFakes.cpp"
