#include "FeatureUI/Contacts/ContactsModel.h"

#include "Providers/ContactStoreActor.h"
#include "Providers/LiveContactsProvider.h"

#include "Platform/Contacts/ContactsFixture.h"

namespace vantle::test {
namespace {

class ContactsVdirTest : public ContactsFixture
{
protected:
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
    writeFile("book", "anna.vcf", card("UID:anna\r\nN:Zimmer;Anna;;;\r\nTEL;TYPE=CELL:+49 30 123 45\r\n"));
    writeFile("book", "bo.vcf", card("UID:bo\r\nFN:Bo\r\nN:;Bo;;;\r\n"));
    makeStore();
    actor = std::make_unique<ContactStoreActor>(*store);
    provider = std::make_shared<LiveContactsProvider>(*actor);
    model = std::make_unique<ContactsModel>(provider, *defaults);
    model->start();
    ASSERT_TRUE(spinUntil([&] { return model->contacts().size() == 2; }));
    model->setSearchText("301");
    ASSERT_EQ(model->listing().sections.size(), 1);
    EXPECT_EQ(model->listing().sections.first().contacts.first().displayName, "Anna Zimmer");

    writeFile("book", "anna.vcf", card("UID:anna\r\nN:Zimmer;Hanna;;;\r\nTEL;TYPE=CELL:+49 30 123 45\r\n"));
    ASSERT_TRUE(spinUntil(
        [&] {
            return !model->listing().sections.isEmpty() && model->listing().sections.first().contacts.first().displayName == "Hanna Zimmer";
        },
        10000));
    EXPECT_EQ(model->listing().sections.first().letter, "H");
}

} // namespace
} // namespace vantle::test
