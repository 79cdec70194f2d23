#include "Platform/Contacts/CardPostalAddress.h"
#include "Platform/Contacts/ContactCardReader.h"
#include "Platform/Contacts/ContactLabels.h"
#include "Platform/Contacts/ContactNameFormatter.h"
#include "Platform/Contacts/PostalAddressFormatter.h"
#include "Platform/Contacts/VCardParser.h"

#include <cstddef>
#include <cstdint>

// Arbitrary bytes as a .vcf file from sync or an export: parsing, decoding
// every value and reading the cards must never crash, hang or read out of
// bounds, and what a parse reports must fit what it returned.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vantle;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Small limits as well, so the counts of cut-off cards and of cards past
    // the limit are reached: every card begun is returned or counted.
    VCardParser::Limits small;
    small.maxCards = 3;
    small.maxPropertiesPerCard = 8;
    VCardParser::Report report;
    const QList<VCard> few = VCardParser::parse(bytes, small, &report);
    if (few.size() > small.maxCards || report.cardsOverLimit < 0 || report.incompleteCards > few.size())
        __builtin_trap();
    for (const VCard& vcard : VCardParser::parse(bytes)) {
        for (const VCardProperty& property : vcard.properties) {
            (void)VCardParser::text(property);
            (void)VCardParser::componentLists(property);
            (void)VCardParser::values(property);
            (void)VCardParser::inlineData(property);
            (void)VCardParser::isReference(property);
            (void)ContactLabels::labelForTypes(property.types(), ContactLabels::Field::phone);
        }
        const auto card = ContactCardReader::read(vcard);
        if (!card)
            continue;
        (void)ContactNameFormatter::fullName(*card);
        for (const CardPostalAddress& address : card->postalAddresses)
            (void)PostalAddressFormatter::mailingAddress(address);
        for (const CardLabeledText& phone : card->phoneNumbers)
            (void)ContactLabels::localizedLabel(phone.label.value_or(QString()));
    }
    (void)ContactCardReader::parseDate(QString::fromUtf8(bytes.left(64)));
    return 0;
}
