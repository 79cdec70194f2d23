/*
 * Files contacts under section letters and finds them by typed words. For the list, `letter`
 * reduces a sort key to a heading, and `sections` and `indexLetters` order those headings with the
 * same comparison. For the search, the query is parsed once, each contact becomes an entry of
 * folded texts and phone digits, and `matches` compares the two. Both paths go through `fold`,
 * which makes case and accents irrelevant.
 */
#include "FeatureUI/Contacts/ContactText.h"

#include "CoreModels/LocaleText.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace vantle::ContactText {

namespace {

// Joins a surrogate pair into one code point. A lone surrogate comes back as it is, and empty text
// gives 0.
char32_t firstCodePoint(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const QChar high = text.front();
    if (high.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(high, text[1]);
    return high.unicode();
}

// The extent of the user-perceived character at `start`.
qsizetype graphemeEnd(QStringView text, qsizetype start)
{
    // The result is an index into `text`, not a length. Without a later boundary it is the end of
    // the text, so the first character of a non-empty text is never empty.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    finder.setPosition(int(start));
    const qsizetype end = finder.toNextBoundary();
    return end > start ? end : text.size();
}

bool isWhiteSpace(char32_t c)
{
    return u_isUWhiteSpace(UChar32(c));
}

// Wider than 0 to 9: digits of other scripts and signs such as "½" have a numeric type too.
bool isNumeric(char32_t c)
{
    return u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// Works on code points and hands back the original string when there is nothing to trim. Text made
// only of white space ends with `start` equal to `end` and gives an empty string.
QString trimmedWhiteSpace(const QString& text)
{
    const QList<uint> points = text.toUcs4();
    qsizetype start = 0;
    qsizetype end = points.size();
    while (start < end && isWhiteSpace(points[start]))
        ++start;
    while (end > start && isWhiteSpace(points[end - 1]))
        --end;
    if (start == 0 && end == points.size())
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData() + start), end - start);
}

// Calls `visit` with each user-perceived character in order. The view points into `text`, so a
// visitor that wants to keep it has to copy it.
template<class Visit> void forEachGrapheme(const QString& text, Visit visit)
{
    if (text.isEmpty())
        return;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // Covers the finder's -1 as well: the rest of the text becomes one last character, and
        // `start` always advances, so the loop ends.
        if (end <= start)
            end = text.size();
        visit(QStringView(text).sliced(start, end - start));
        start = end;
    }
}

} // namespace

// Gives the heading a contact is filed under: " Élodie" is trimmed, cut to "É", folded to "e" and
// upper-cased to "E". A key that is blank or starts with a non-letter, such as "3M", goes to
// `otherLetter`. A heading can be longer than one character: "ß" folds to "ss" and becomes "SS".
QString letter(const QString& sortKey)
{
    const QString key = trimmedWhiteSpace(sortKey);
    if (key.isEmpty())
        return otherLetter.toString();
    const QStringView first = QStringView(key).first(graphemeEnd(key, 0));
    if (!u_hasBinaryProperty(UChar32(firstCodePoint(first)), UCHAR_ALPHABETIC))
        return otherLetter.toString();
    // A lone combining mark is alphabetic but folds away with the diacritics;
    // an empty section title would be unreachable from the index.
    const QString folded = fold(first.toString()).toUpper();
    return folded.isEmpty() ? otherLetter.toString() : folded;
}

// Puts `otherLetter` last. Testing `a` first matters: comparing `otherLetter` with itself must
// give false, or the sort would lack the strict ordering it requires.
bool letterPrecedes(const QString& a, const QString& b)
{
    if (a == otherLetter)
        return false;
    return b == otherLetter || LocaleText::lessThan(a, b);
}

// Stable, so letters that compare as equal keep the order they came in; the caller decides that
// order.
QStringList sortedLetters(QStringList letters)
{
    std::stable_sort(letters.begin(), letters.end(), letterPrecedes);
    return letters;
}

QList<ContactSection> sections(const QList<Contact>& contacts)
{
    QStringList letters;
    letters.reserve(contacts.size());
    for (const Contact& contact : contacts)
        letters.append(letter(contact.sortKey));
    return sections(contacts, letters);
}

// `contactLetters` runs parallel to `contacts` and must hold at least as many entries, since it is
// read by the same index.
QList<ContactSection> sections(const QList<Contact>& contacts, const QStringList& contactLetters)
{
    // A `QHash` has no dependable order, so this list records each letter once, when it first
    // appears, to be sorted at the end.
    QStringList letters;
    QHash<QString, QList<Contact>> groups;
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        const Contact& contact = contacts[i];
        const QString& filed = contactLetters[i];
        auto found = groups.find(filed);
        if (found == groups.end()) {
            letters.append(filed);
            found = groups.insert(filed, {});
        }
        // Contacts keep their incoming order within a section; only the sections are sorted here.
        found->append(contact);
    }
    QList<ContactSection> result;
    result.reserve(letters.size());
    for (const QString& filed : sortedLetters(std::move(letters)))
        result.append({ filed, groups.value(filed) });
    return result;
}

QStringList indexLetters(const QList<Contact>& contacts)
{
    // A to Z and `otherLetter` go in whether or not a contact is filed there. The contacts then
    // add letters beyond those, found through `letter` as in `sections`, and the set absorbs
    // repeats.
    QSet<QString> letters;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        letters.insert(QString(QChar(c)));
    letters.insert(otherLetter.toString());
    for (const Contact& contact : contacts)
        letters.insert(letter(contact.sortKey));
    // Sorted by code point first, so letters the collation ties keep one order.
    QStringList ordered(letters.begin(), letters.end());
    std::sort(ordered.begin(), ordered.end());
    return sortedLetters(std::move(ordered));
}

// Decomposing splits "é" into "e" and a combining accent, the accent is dropped, case is folded
// and the rest is composed again: "Élan" becomes "elan". Stored text and typed words must both
// pass through here to be comparable.
QString fold(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    const QList<uint> points = decomposed.toUcs4();
    for (const uint point : points) {
        if (u_charType(UChar32(point)) == U_NON_SPACING_MARK)
            continue;
        const char32_t c = point;
        kept.append(QString::fromUcs4(&c, 1));
    }
    // Full case folding, not plain lower-casing: "Straße" and "STRASSE" both become "strasse".
    icu::UnicodeString unicode(reinterpret_cast<const UChar*>(kept.utf16()), int32_t(kept.size()));
    unicode.foldCase();
    const QString folded(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
    // Composing again also rejoins what the first step split but no mark was dropped from, such as
    // Hangul syllables.
    return folded.normalized(QString::NormalizationForm_C);
}

QStringList searchWords(const QString& query)
{
    QStringList words;
    const QList<uint> points = query.toUcs4();
    qsizetype start = 0;
    // One step past the end closes the last word, so a query without a trailing space loses
    // nothing.
    for (qsizetype i = 0; i <= points.size(); ++i) {
        if (i < points.size() && !isWhiteSpace(points[i]))
            continue;
        if (i > start)
            words.append(fold(QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData() + start), i - start)));
        start = i + 1;
    }
    return words;
}

bool isDigitsOnly(const QString& word)
{
    // A word made only of combining marks folds to nothing; without this check it would count as
    // numeric, because the loop below would visit no character.
    if (word.isEmpty())
        return false;
    bool numeric = true;
    forEachGrapheme(word, [&](QStringView character) { numeric = numeric && isNumeric(firstCodePoint(character)); });
    return numeric;
}

// "+49 (30) 12-34" becomes "49301234". Digits stay in the script they were written in.
QString digitsOf(const QString& text)
{
    QString digits;
    forEachGrapheme(text, [&](QStringView character) {
        if (isNumeric(firstCodePoint(character)))
            digits += character;
    });
    return digits;
}

// Only the values are searched, not their labels, and birthdays and dates are left out. Phones are
// included as written, so a word typed with the same punctuation finds them too.
QStringList searchableText(const Contact& contact)
{
    QStringList texts { contact.displayName };
    for (const auto* optional : { &contact.nickname, &contact.phoneticName, &contact.previousFamilyName, &contact.jobTitle,
             &contact.department, &contact.organization }) {
        if (*optional)
            texts.append(**optional);
    }
    for (const auto* list : { &contact.phones, &contact.emails, &contact.postalAddresses, &contact.urls, &contact.socialProfiles,
             &contact.instantMessages, &contact.relations }) {
        for (const ContactLabeledValue& value : *list)
            texts.append(value.value);
    }
    return texts;
}

ContactSearchEntry searchEntry(const Contact& contact)
{
    ContactSearchEntry entry;
    const QStringList texts = searchableText(contact);
    entry.folded.reserve(texts.size());
    for (const QString& text : texts)
        entry.folded.append(fold(text));
    // One string per phone, so a typed number cannot match across the end of one phone and the
    // start of the next.
    for (const ContactLabeledValue& phone : contact.phones)
        entry.phoneDigits.append(digitsOf(phone.value));
    return entry;
}

ContactSearchQuery searchQuery(const QString& query)
{
    ContactSearchQuery parsed;
    parsed.words = searchWords(query);
    // Kept parallel to `words`: `matches` reads both lists by the same index.
    for (const QString& word : std::as_const(parsed.words))
        parsed.digitsOnly.append(isDigitsOnly(word));
    return parsed;
}

// Every word has to be found, but each may be found in a different text: "ada 555" matches a
// contact named Ada whose phone contains 555. Without words the result is true.
bool matches(const ContactSearchEntry& entry, const ContactSearchQuery& query)
{
    for (qsizetype i = 0; i < query.words.size(); ++i) {
        const QString& word = query.words[i];
        const auto inText = [&](const QString& text) { return text.contains(word); };
        if (std::any_of(entry.folded.begin(), entry.folded.end(), inText))
            continue;
        // Lets "5550" find "555-0123", whose hyphen defeats the text search above. Words with
        // other characters skip this, as the digit strings hold none.
        if (query.digitsOnly[i] && std::any_of(entry.phoneDigits.begin(), entry.phoneDigits.end(), inText))
            continue;
        return false;
    }
    return true;
}

QList<Contact> filter(const QList<Contact>& contacts, const QString& query)
{
    // Parsed once for all contacts, while each contact's entry is built anew on every call. The
    // result keeps the order of `contacts`.
    const ContactSearchQuery parsed = searchQuery(query);
    if (parsed.isEmpty())
        return contacts;
    QList<Contact> kept;
    for (const Contact& contact : contacts) {
        if (matches(searchEntry(contact), parsed))
            kept.append(contact);
    }
    return kept;
}

} // namespace vantle::ContactText
