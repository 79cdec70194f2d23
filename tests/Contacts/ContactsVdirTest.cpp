/*
 * These tests run the contacts model over real vCard files in a folder, through the store, its
 * actor and the live provider, with no fake in between. Each one grants access and writes its
 * files first, then builds the chain from the store up to the model and starts it. What is checked
 * is what a reader of the page would get: names, sections, search results, the count and the
 * notice about files. Reading runs in the background, so the tests wait for the model to change.
 */
#include "FeatureUI/Contacts/ContactsModel.h"

#include "Providers/ContactStoreActor.h"
#include "Providers/LiveContactsProvider.h"

#include "Platform/Contacts/ContactsFixture.h"

namespace vantle::test {
namespace {

class ContactsVdirTest : public ContactsFixture
{
protected:
    // Taken down from the top: the model uses the provider, and the provider was built on a
    // reference to the actor. The decision about access is static and would pass to the next test,
    // so it is cleared as well.
    void TearDown() override
    {
        model.reset();
        provider.reset();
        actor.reset();
        ContactStoreActor::resetDecidedThisLaunch();
        deliverPostedWork();
    }

    std::unique_ptr<ContactStoreActor> actor;
    std::shared_ptr<LiveContactsProvider> provider;
    std::unique_ptr<ContactsModel> model;
};

TEST_F(ContactsVdirTest, AnEditedCardShowsOnThePage)
{
    ContactStoreActor::resetDecidedThisLaunch();
    grant();
    // Anna's card has no FN line, so her name has to be put together from N, which has the family
    // name first: "Zimmer;Anna" becomes "Anna Zimmer".
    writeFile("book", "anna.vcf", card("UID:anna\r\nN:Zimmer;Anna;;;\r\nTEL;TYPE=CELL:+49 30 123 45\r\n"));
    writeFile("book", "bo.vcf", card("UID:bo\r\nFN:Bo\r\nN:;Bo;;;\r\n"));
    makeStore();
    actor = std::make_unique<ContactStoreActor>(*store);
    provider = std::make_shared<LiveContactsProvider>(*actor);
    model = std::make_unique<ContactsModel>(provider, *defaults);
    model->start();
    ASSERT_TRUE(spinUntil([&] { return model->contacts().size() == 2; }));
    // "301" occurs in "+49 30 123 45" once the spaces are ignored. Bo has no phone, so one section
    // with one contact is left.
    model->setSearchText("301");
    ASSERT_EQ(model->listing().sections.size(), 1);
    EXPECT_EQ(model->listing().sections.first().contacts.first().displayName, "Anna Zimmer");

    // The search is still set and the phone is unchanged, so the edited card has to come back as a
    // match without any call to the model.
    writeFile("book", "anna.vcf", card("UID:anna\r\nN:Zimmer;Hanna;;;\r\nTEL;TYPE=CELL:+49 30 123 45\r\n"));
    ASSERT_TRUE(spinUntil(
        [&] {
            // The list is tested for being empty before first() is used, because this runs over
            // and over while the contacts are being replaced.
            return !model->listing().sections.isEmpty() && model->listing().sections.first().contacts.first().displayName == "Hanna Zimmer";
        },
        10000));
    // The section follows the given name: H for Hanna, not Z for Zimmer.
    EXPECT_EQ(model->listing().sections.first().letter, "H");
}

// Mend: a cut-off card vanished without a word, and a file of more cards
// than one file may hold lost the rest silently.
TEST_F(ContactsVdirTest, DamagedAndOverfullFilesShowWhatCanBeReadAndSaySo)
{
    ContactStoreActor::resetDecidedThisLaunch();
    grant();
    // The first card has no END line before the next BEGIN. Both are expected, so the reader has
    // to close a cut card there and not skip ahead or merge the two.
    writeFile("book", "cut.vcf",
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:cut\r\nFN:Cut Short\r\nTEL:+1 555 0100\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:next\r\nFN:Next One\r\nEND:VCARD\r\n");
    QByteArray all;
    all.reserve(100000 * 64);
    // 100,000 cards against a limit of 20,000 for one file: 20,000 are read and 80,000 reported.
    // With the two cards of cut.vcf the count is 20,002.
    for (int i = 0; i < 100000; ++i)
        all += "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:u" + QByteArray::number(i) + "\r\nFN:Person " + QByteArray::number(i)
            + "\r\nEND:VCARD\r\n";
    writeFile("book", "all.vcf", all);
    // The length is given because the data is binary: 14 characters and the literal's closing zero
    // byte make 15.
    writeFile("book", "junk.vcf", QByteArray("\x01\x02\x03 not a card", 15));
    makeStore();
    actor = std::make_unique<ContactStoreActor>(*store);
    provider = std::make_shared<LiveContactsProvider>(*actor);
    model = std::make_unique<ContactsModel>(provider, *defaults);
    model->start();
    ASSERT_TRUE(spinUntil([&] { return model->hasLoaded(); }, 30000));
    EXPECT_EQ(model->countText(), QStringLiteral("20,002 contacts"));
    EXPECT_EQ(model->readNotice(),
        QStringLiteral("80,000 contacts in \u201Cbook/all.vcf\u201D were not read: a contacts file holds at most 20,000.\n"
                       "\u201Cbook/junk.vcf\u201D could not be read."));

    model->setSearchText("cut short");
    ASSERT_EQ(model->listing().sections.size(), 1);
    const Contact cut = model->listing().sections.first().contacts.first();
    // The cut card keeps what came before the break, including its id and its phone.
    EXPECT_EQ(cut.id, "cut");
    EXPECT_EQ(cut.phones.value(0).value, "+1 555 0100");
    model->setSearchText("next one");
    ASSERT_EQ(model->listing().sections.size(), 1);
    EXPECT_EQ(model->listing().sections.first().contacts.first().id, "next");
}

} // namespace
} // namespace vantle::test
