/*
 * Turns one contact into the rows, lines and labels of its card. `card` is where it all meets: it
 * calls the row builders, the name and subtitle helpers and the label functions, then packs the
 * results into one string-keyed map. Phones take a path of their own because the card shows them
 * in two lengths, while the remaining values share one list. Dates go through `ContactDateFormat`,
 * whose empty result makes the row drop out instead of showing a blank value.
 */
#include "FeatureUI/Contacts/ContactCardText.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"

#include <QDate>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

#include <array>
#include <limits>

namespace vantle {

// The keys are plain strings, so renaming one here breaks whoever reads the map without any
// compile error.
QVariantMap ContactField::toVariant() const
{
    return { { QStringLiteral("id"), id }, { QStringLiteral("symbol"), symbol }, { QStringLiteral("label"), label },
        { QStringLiteral("value"), value } };
}

std::optional<QString> ContactDateFormat::string(const DateComponents& components)
{
    // Only the year is optional: a birthday given as a month and a day still has a text.
    if (!components.month || !components.day)
        return std::nullopt;
    // The parts are compared as 64-bit values before the casts below, since a cast first would
    // already have lost the overflow.
    const auto fitsInt = [](qint64 value) { return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(); };
    // 2000 is a leap year, so 29 February without a year stays a valid day; a common year here
    // would lose that birthday.
    const qint64 year = components.year.value_or(2000);
    // A part past int has no date (never one wrapped into range).
    if (!fitsInt(year) || !fitsInt(*components.month) || !fitsInt(*components.day))
        return std::nullopt;
    // Strict: 31 April is no date, never 1 May.
    const QDate day(int(year), int(*components.month), int(*components.day));
    if (!day.isValid())
        return std::nullopt;
    const CalendarHelper calendar = CalendarHelper::current();
    // Noon: some zones skip a midnight, none skips noon.
    const QDateTime noon(day, QTime(12, 0), calendar.timeZone());
    // The pattern leaves the year out when the contact gives none, so the 2000 filled in above
    // does not show.
    const QString text = DateText::format(noon, components.year ? u"yMMMMd" : u"MMMMd", calendar);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

namespace ContactCardText {

namespace {

// Takes a whole grapheme, so an "e" followed by a combining accent keeps its accent. When the
// finder reports no boundary, the whole text is returned.
QString firstCharacter(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    const qsizetype end = finder.toNextBoundary();
    return text.first(end > 0 ? end : text.size()).toString();
}

// Two UTF-16 units are enough for any code point, a surrogate pair included; a second code point
// among them is ignored. Empty text gives 0.
char32_t firstCodePoint(QStringView text)
{
    const QList<uint> points = text.first(std::min<qsizetype>(2, text.size())).toUcs4();
    return points.isEmpty() ? 0 : char32_t(points.first());
}

// Wraps each row as a map inside a `QVariantList`, a form QML can read without knowing
// `ContactField`.
QVariantList variants(const QList<ContactField>& fields)
{
    QVariantList list;
    list.reserve(fields.size());
    for (const ContactField& field : fields)
        list.append(field.toVariant());
    return list;
}

// Absent parts leave no stray separator: a missing job title with the department "Sales" gives
// just "Sales". A part that is present but empty still counts and keeps its separator.
QString joinedPresent(std::initializer_list<std::optional<QString>> parts)
{
    QStringList present;
    for (const auto& part : parts) {
        if (part)
            present.append(*part);
    }
    return present.join(QStringLiteral(" \u00B7 "));
}

} // namespace

// The position in the id keeps rows apart even when two values are equal: the same number stored
// twice gives "phone-0" and "phone-1".
QList<ContactField> fields(const QList<ContactLabeledValue>& values, const QString& kind, const QString& fallback, const QString& symbol)
{
    QList<ContactField> rows;
    rows.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const ContactLabeledValue& value = values[i];
        rows.append({ kind + u'-' + QString::number(i), symbol, value.label.value_or(fallback), value.value });
    }
    return rows;
}

QList<ContactField> phoneRows(const Contact& contact)
{
    return fields(contact.phones, QStringLiteral("phone"), QStringLiteral("phone"), QStringLiteral("phone"));
}

// The order of `groups` is the order of the rows on the card. Each kind becomes an id prefix, so a
// new group needs one that differs from the others and from "date", "birthday" and "previous-name"
// used further down.
QList<ContactField> otherFields(const Contact& contact)
{
    struct Group {
        // Points into `contact`, which outlives this local table, so no list is copied.
        const QList<ContactLabeledValue>* values;
        const char* kind;
        const char* fallback;
        const char* symbol;
    };
    const std::array groups {
        Group { &contact.emails, "email", "email", "envelope" },
        Group { &contact.postalAddresses, "address", "address", "map" },
        Group { &contact.urls, "url", "website", "link" },
        Group { &contact.socialProfiles, "social", "profile", "at" },
        Group { &contact.instantMessages, "chat", "chat", "message" },
        Group { &contact.relations, "relation", "related", "person.2" },
    };
    QList<ContactField> rows;
    for (const Group& group : groups)
        rows += fields(
            *group.values, QString::fromLatin1(group.kind), QString::fromLatin1(group.fallback), QString::fromLatin1(group.symbol));
    // Two checks: the contact may have no birthday, or one that gives no text. Either way no row
    // is added.
    if (contact.birthday) {
        if (const auto text = ContactDateFormat::string(*contact.birthday))
            rows.append({ QStringLiteral("birthday"), QStringLiteral("gift"), QStringLiteral("birthday"), *text });
    }
    for (qsizetype i = 0; i < contact.dates.size(); ++i) {
        const ContactLabeledDate& date = contact.dates[i];
        if (const auto text = ContactDateFormat::string(date.date))
            rows.append({ QStringLiteral("date-") + QString::number(i), QStringLiteral("calendar"),
                date.label.value_or(QStringLiteral("date")), *text });
    }
    if (contact.previousFamilyName)
        rows.append({ QStringLiteral("previous-name"), QStringLiteral("person.text.rectangle"), QStringLiteral("previous family name"),
            *contact.previousFamilyName });
    return rows;
}

// A line is added only when at least one of its parts is present, so `joinedPresent` is not asked
// to join nothing and no blank line appears.
QStringList subtitles(const Contact& contact)
{
    QStringList lines;
    std::optional<QString> quotedNickname;
    if (contact.nickname)
        quotedNickname = QStringLiteral("\u201C") + *contact.nickname + QStringLiteral("\u201D");
    if (quotedNickname || contact.phoneticName)
        lines.append(joinedPresent({ quotedNickname, contact.phoneticName }));
    if (contact.jobTitle || contact.department)
        lines.append(joinedPresent({ contact.jobTitle, contact.department }));
    if (contact.organization && !contact.isCompany)
        lines.append(*contact.organization);
    return lines;
}

// Splits on Unicode white space by code point and keeps the first character of each piece that
// starts with a letter. "Ada King Lovelace" keeps A, K and L and gives "AL"; in "Ada (Work)" the
// second piece starts with a bracket, so the result is "A".
std::optional<QString> initials(const QString& displayName)
{
    QStringList kept;
    const QList<uint> points = displayName.toUcs4();
    qsizetype start = 0;
    // Runs one step past the end so that the last piece is closed like the others; the size check
    // comes first in the condition below, so that step reads no element.
    for (qsizetype i = 0; i <= points.size(); ++i) {
        if (i < points.size() && !u_isUWhiteSpace(UChar32(points[i])))
            continue;
        // False between two neighbouring spaces, and for leading or trailing ones, where the piece
        // would be empty.
        if (i > start) {
            const QString piece = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData() + start), i - start);
            if (u_isalpha(UChar32(firstCodePoint(piece))))
                kept.append(firstCharacter(piece));
        }
        start = i + 1;
    }
    if (kept.isEmpty())
        return std::nullopt;
    // With a single piece first and last are the same, so its letter is used once, not doubled.
    const QString letters = kept.size() == 1 ? kept.first() : kept.first() + kept.last();
    // Upper-casing can lengthen the text ("ß" becomes "SS"), so the result may exceed two
    // characters.
    return letters.toUpper();
}

// The same id gives the same hue on every run, which `qHash` with its per-process seed would not
// promise. The order and number of `hues` are part of that mapping: changing either recolours
// existing contacts.
PaletteHue hue(const QString& contactID)
{
    static constexpr std::array hues { PaletteHue::Purple, PaletteHue::Indigo, PaletteHue::Blue, PaletteHue::Teal, PaletteHue::Green,
        PaletteHue::Yellow, PaletteHue::Orange, PaletteHue::Red, PaletteHue::Pink };
    // Unsigned, so a long id wraps around without undefined behaviour. For the id "A": 5381 * 33 +
    // 65 = 177638, and 177638 % 9 = 5, which picks Yellow.
    quint64 h = 5381;
    for (const uint scalar : contactID.toUcs4())
        h = h * 33 + scalar;
    return hues[h % hues.size()];
}

// Meant for three phones or more, as `card` calls it; with two the count would be 0. The 2 has to
// match the number of phones `card` puts in "shownPhones".
QString morePhonesText(int phoneCount)
{
    const int more = phoneCount - 2;
    return more == 1 ? QStringLiteral("+1 number") : QStringLiteral("+") + QString::number(more) + QStringLiteral(" numbers");
}

QString showAllPhonesText(int phoneCount)
{
    return QStringLiteral("Show all %1 phone numbers").arg(phoneCount);
}

QString phoneCountText(int phoneCount)
{
    return QStringLiteral("%1 phone numbers").arg(phoneCount);
}

QString accessibleLabel(const QString& displayName, bool isPinned)
{
    return isPinned ? displayName + QStringLiteral(", pinned") : displayName;
}

QString pinButtonLabel(const QString& displayName, bool isPinned)
{
    return (isPinned ? QStringLiteral("Unpin ") : QStringLiteral("Pin ")) + displayName;
}

// Whether the contact is pinned is not an input: both wordings of the name and of the button go
// into the map, so a change of pin needs no new card.
QVariantMap card(const Contact& contact)
{
    const QList<ContactField> phones = phoneRows(contact);
    const QList<ContactField> others = otherFields(contact);
    // Narrowed to `int` once, for the text functions and for `std::min`, which needs both
    // arguments of one type.
    const int phoneCount = int(phones.size());
    const std::optional<QString> letters = initials(contact.displayName);
    // "phones" holds every number and "shownPhones" at most the first two; "morePhones" is filled
    // only from three up. Missing initials become an empty string, so the key is there in either
    // case.
    return {
        { QStringLiteral("contactID"), contact.id },
        { QStringLiteral("name"), contact.displayName },
        { QStringLiteral("subtitles"), subtitles(contact) },
        { QStringLiteral("phones"), variants(phones) },
        { QStringLiteral("shownPhones"), variants(phones.first(std::min(phoneCount, 2))) },
        { QStringLiteral("otherFields"), variants(others) },
        { QStringLiteral("hasNoFields"), phones.isEmpty() && others.isEmpty() },
        { QStringLiteral("morePhones"), phoneCount >= 3 ? morePhonesText(phoneCount) : QString() },
        { QStringLiteral("showAllPhones"), showAllPhonesText(phoneCount) },
        { QStringLiteral("phoneCount"), phoneCountText(phoneCount) },
        { QStringLiteral("isCompany"), contact.isCompany },
        { QStringLiteral("hasImage"), contact.hasImage },
        { QStringLiteral("initials"), letters.value_or(QString()) },
        { QStringLiteral("hue"), rawValue(hue(contact.id)) },
        { QStringLiteral("accessibleName"), accessibleLabel(contact.displayName, false) },
        { QStringLiteral("accessibleNamePinned"), accessibleLabel(contact.displayName, true) },
        { QStringLiteral("pinLabel"), pinButtonLabel(contact.displayName, false) },
        { QStringLiteral("unpinLabel"), pinButtonLabel(contact.displayName, true) },
    };
}

} // namespace ContactCardText

} // namespace vantle
