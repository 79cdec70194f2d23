// The contacts page's text rules over arbitrary text: the letter of a sort
// key, folding, the word search and the sectioning it feeds.
#include "FeatureUI/Contacts/ContactText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString letter = vantle::ContactText::letter(text);
    if (letter.isEmpty())
        __builtin_trap();
    (void)vantle::ContactText::fold(text);
    (void)vantle::ContactText::digitsOf(text);
    (void)vantle::ContactText::isDigitsOnly(text);

    // The text as a contact's every field and as the query, split in two.
    vantle::Contact contact;
    contact.id = QStringLiteral("fuzz");
    contact.displayName = text;
    contact.sortKey = text;
    contact.nickname = text;
    contact.phones = { { std::nullopt, text } };
    contact.postalAddresses = { { text, text } };
    const QList<vantle::Contact> contacts { contact, contact };
    const QString query = text.left(text.size() / 2);
    const QList<vantle::Contact> found = vantle::ContactText::filter(contacts, query);
    if (found.size() != 0 && found.size() != 2)
        __builtin_trap();
    const QList<vantle::ContactSection> sections = vantle::ContactText::sections(contacts);
    if (sections.size() != 1 || sections.first().letter != letter)
        __builtin_trap();
    const QStringList index = vantle::ContactText::indexLetters(contacts);
    if (index.last() != u"#" || !index.contains(letter))
        __builtin_trap();
    return 0;
}
