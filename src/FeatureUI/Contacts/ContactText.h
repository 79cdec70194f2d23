#pragma once

#include "CoreModels/Contact.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantle {

// One letter section of the contacts page: the contacts filed under the
// letter, never none, in the order they were given.
struct ContactSection {
    QString letter;
    QList<Contact> contacts;

    friend bool operator==(const ContactSection&, const ContactSection&) = default;
};

// What the contacts page lists: the pinned contacts among those shown, and
// the letter sections, in which the pinned ones stand as well.
struct ContactListing {
    QList<Contact> pinned;
    QList<ContactSection> sections;

    [[nodiscard]] bool isEmpty() const { return sections.isEmpty(); }
    friend bool operator==(const ContactListing&, const ContactListing&) = default;
};

// A parsed search: its folded words, and which of them are digits only.
struct ContactSearchQuery {
    QStringList words;
    QList<bool> digitsOnly;

    [[nodiscard]] bool isEmpty() const { return words.isEmpty(); }
};

// A contact's texts for searching, folded once when the contacts load, so
// that a keystroke only compares.
struct ContactSearchEntry {
    QStringList folded; // the searchable strings, folded
    QStringList phoneDigits; // each phone's digit characters, in order
};

// The text rules of the contacts page: the letter a contact is filed under,
// the order of letters, sectioning, the jump index and the word search. Pure
// functions over the current default locale.
namespace ContactText {

// "#", for contacts whose sort key starts with no letter.
inline constexpr QStringView otherLetter = u"#";

// The sort key trimmed of Unicode white space at both ends; its first
// user-perceived character when that starts with an alphabetic code point,
// folded and upper-cased ("é" → "E", "ω" → "Ω", an ideograph stays itself);
// "#" otherwise (empty, digits, punctuation, symbols).
[[nodiscard]] QString letter(const QString& sortKey);

// Letter order: the locale's collation, "#" after every other letter.
[[nodiscard]] bool letterPrecedes(const QString& a, const QString& b);
// Sorted by the letter order, stably: letters the collation finds equal keep their order.
[[nodiscard]] QStringList sortedLetters(QStringList letters);

// The contacts grouped by letter, sections in letter order, contacts in input order.
[[nodiscard]] QList<ContactSection> sections(const QList<Contact>& contacts);
// The same with each contact's letter given (letters[i] is that of contacts[i]).
[[nodiscard]] QList<ContactSection> sections(const QList<Contact>& contacts, const QStringList& letters);
// "A" to "Z" and "#", plus every letter a contact is filed under, in letter order.
[[nodiscard]] QStringList indexLetters(const QList<Contact>& contacts);

// Decomposed, non-spacing marks dropped, case-folded, composed again
// ("José" → "jose"; a Hangul syllable stays whole).
[[nodiscard]] QString fold(const QString& text);
// The query cut at Unicode white space, empty pieces dropped, each folded.
[[nodiscard]] QStringList searchWords(const QString& query);
[[nodiscard]] ContactSearchQuery searchQuery(const QString& query);
// Every character of the word is a numeric one (its first code point has a
// Unicode numeric type).
[[nodiscard]] bool isDigitsOnly(const QString& word);
// The numeric characters of a text, in order.
[[nodiscard]] QString digitsOf(const QString& text);

// The display name, the present optional names and job fields, then every
// labelled value (phones, e-mails, addresses, links, profiles, messages,
// relations), in that order; labels, sort key, identifier and dates are not searched.
[[nodiscard]] QStringList searchableText(const Contact& contact);
[[nodiscard]] ContactSearchEntry searchEntry(const Contact& contact);

// Whether every word of the query is found: in a folded searchable string,
// or, for a word of digits only, in a phone's digits.
[[nodiscard]] bool matches(const ContactSearchEntry& entry, const ContactSearchQuery& query);
// The contacts every word of the query matches, in input order; all of them
// for a query without words.
[[nodiscard]] QList<Contact> filter(const QList<Contact>& contacts, const QString& query);

} // namespace ContactText

} // namespace vantle
