/*
 * Turns the properties of one parsed vCard into a ContactCard. It takes two passes: the Reader's
 * constructor first collects the labels and country codes that belong to property groups, then
 * read() goes through the properties in order and readProperty() files each by its name. The first
 * pass is needed because a group's label may stand after the property it describes. Compound
 * values go to the helpers for addresses, profiles, messages and dates. A card that declares
 * itself a group yields no contact at all.
 */
#include "Platform/Contacts/ContactCardReader.h"

#include "Platform/Contacts/ContactLabels.h"
#include "Platform/Contacts/ContactText_p.h"
#include "Platform/Contacts/VCard.h"
#include "Platform/Contacts/VCardParser.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace vantle {

namespace {

using Field = ContactLabels::Field;

// Joins the values of one component. An index past the end gives an empty text, so cards that
// leave off trailing components need no special case.
QString component(const QList<QStringList>& parts, qsizetype index, const QString& separator = QStringLiteral(" "))
{
    return index < parts.size() ? contacttext::joinNonBlank(parts.at(index), separator) : QString();
}

// Messaging handles written as properties of their own by older programs.
const QHash<QByteArray, QString>& messagingProperties()
{
    // The lookup is exact, so it relies on property names being in upper case. The values are
    // service keys, and several properties may share one.
    static const QHash<QByteArray, QString> table {
        { "X-AIM", QStringLiteral("aim") },
        { "X-ICQ", QStringLiteral("icq") },
        { "X-JABBER", QStringLiteral("jabber") },
        { "X-MSN", QStringLiteral("msn") },
        { "X-YAHOO", QStringLiteral("yahoo") },
        { "X-SKYPE", QStringLiteral("skype") },
        { "X-SKYPE-USERNAME", QStringLiteral("skype") },
        { "X-GADUGADU", QStringLiteral("gadugadu") },
        { "X-QQ", QStringLiteral("qq") },
        { "X-GOOGLE-TALK", QStringLiteral("googletalk") },
        { "X-GTALK", QStringLiteral("googletalk") },
        { "X-MATRIX", QStringLiteral("matrix") },
    };
    return table;
}

// Related people written as properties of their own, with the label they stand for.
const QHash<QByteArray, QString>& relationProperties()
{
    // The values are plain words; readProperty() turns them into system tokens before they become
    // labels.
    static const QHash<QByteArray, QString> table {
        { "X-SPOUSE", QStringLiteral("Spouse") },
        { "X-EVOLUTION-SPOUSE", QStringLiteral("Spouse") },
        { "X-KADDRESSBOOK-X-SPOUSENAME", QStringLiteral("Spouse") },
        { "X-MANAGER", QStringLiteral("Manager") },
        { "X-EVOLUTION-MANAGER", QStringLiteral("Manager") },
        { "X-KADDRESSBOOK-X-MANAGERSNAME", QStringLiteral("Manager") },
        { "X-ASSISTANT", QStringLiteral("Assistant") },
        { "X-EVOLUTION-ASSISTANT", QStringLiteral("Assistant") },
        { "X-KADDRESSBOOK-X-ASSISTANTSNAME", QStringLiteral("Assistant") },
    };
    return table;
}

// X-ABDATE is left out on purpose of the caller's label rule: it also holds a date, but not
// necessarily an anniversary.
bool isAnniversaryProperty(const QByteArray& name)
{
    return name == "ANNIVERSARY" || name == "X-ANNIVERSARY" || name == "X-EVOLUTION-ANNIVERSARY" || name == "X-KADDRESSBOOK-X-ANNIVERSARY";
}

// Holds a reference to the vCard, which must outlive the reader, and serves for a single read()
// call.
class Reader
{
public:
    explicit Reader(const VCard& vcard)
        : m_vcard(vcard)
    {
        for (const VCardProperty& property : vcard.properties) {
            if (property.group.isEmpty())
                continue;
            // The first label of a group wins. With "item1.X-ABLABEL:Work site", the property
            // "item1.URL" gets the label "Work site".
            if (property.name == "X-ABLABEL" && !m_itemLabels.contains(property.group))
                m_itemLabels.insert(property.group, VCardParser::text(property));
            else if (property.name == "X-ABADR" && !m_itemCountries.contains(property.group))
                m_itemCountries.insert(property.group, VCardParser::text(property).trimmed().toLower());
        }
    }

    std::optional<ContactCard> read()
    {
        ContactCard card;
        for (const VCardProperty& property : m_vcard.properties) {
            // One property can reject the whole card; what was gathered so far is thrown away.
            if (!readProperty(property, card))
                return std::nullopt;
        }
        return card;
    }

private:
    // The item label of a grouped property, else what its TYPE tokens say.
    std::optional<QString> label(const VCardProperty& property, Field field, bool typesAreLabels = true) const
    {
        if (!property.group.isEmpty()) {
            // A label written for the group takes precedence over TYPE tokens.
            const auto it = m_itemLabels.constFind(property.group);
            if (it != m_itemLabels.constEnd())
                return *it;
        }
        // For some properties TYPE does not describe the entry, and reading it as a label would be
        // wrong; socialProfile() passes false for that reason.
        if (!typesAreLabels)
            return std::nullopt;
        return ContactLabels::labelForTypes(property.types(), field);
    }

    static std::optional<CardDate> date(const VCardProperty& property)
    {
        auto parsed = ContactCardReader::parseDate(VCardParser::text(property));
        if (!parsed)
            return std::nullopt;
        // Programs that cannot store a date without a year write a marker year
        // and name it in a parameter.
        bool ok = false;
        // Without the parameter the conversion fails and `ok` stays false, so the year is kept.
        // With X-APPLE-OMIT-YEAR=1604, the value 1604-03-05 becomes 5 March without a year, while
        // 1990-03-05 keeps its year.
        const int omitted = property.firstParameter("X-APPLE-OMIT-YEAR").toInt(&ok);
        if (ok && parsed->year == omitted)
            parsed->year.reset();
        return parsed;
    }

    // False when the card turns out not to be a contact.
    bool readProperty(const VCardProperty& property, ContactCard& card)
    {
        // Repeated properties follow three rules. UID, FN, NICKNAME, TITLE, BDAY and PHOTO keep
        // the first usable value; N, ORG, the phonetic names and the maiden name are overwritten
        // by the last; entries such as phones, addresses and relations accumulate in card order.
        const QByteArray& name = property.name;
        if (name == "UID") {
            if (card.identifier.isEmpty())
                card.identifier = VCardParser::text(property).trimmed();
        } else if (name == "FN") {
            if (card.formattedName.isEmpty())
                card.formattedName = VCardParser::text(property);
        } else if (name == "N") {
            // The order of the components is fixed by the vCard format: family name, given name,
            // additional names, prefixes, suffixes. Each may hold several values, which are joined
            // with a space.
            const auto parts = VCardParser::componentLists(property);
            card.familyName = component(parts, 0);
            card.givenName = component(parts, 1);
            card.middleName = component(parts, 2);
            card.namePrefix = component(parts, 3);
            card.nameSuffix = component(parts, 4);
        } else if (name == "NICKNAME") {
            if (card.nickname.isEmpty())
                card.nickname = contacttext::joinNonBlank(VCardParser::values(property), QStringLiteral(", "));
        } else if (name == "X-PHONETIC-FIRST-NAME") {
            card.phoneticGivenName = VCardParser::text(property);
        } else if (name == "X-PHONETIC-MIDDLE-NAME") {
            card.phoneticMiddleName = VCardParser::text(property);
        } else if (name == "X-PHONETIC-LAST-NAME") {
            card.phoneticFamilyName = VCardParser::text(property);
        } else if (name == "X-MAIDENNAME") {
            card.previousFamilyName = VCardParser::text(property);
        } else if (name == "ORG") {
            const QStringList parts = VCardParser::components(property);
            // The first component is the organisation and the rest are its units:
            // "ORG:Firm;Sales;Europe" gives the name "Firm" and the department "Sales, Europe".
            // value(0) is empty when there are no components.
            card.organizationName = parts.value(0);
            card.departmentName = contacttext::joinNonBlank(parts.mid(1), QStringLiteral(", "));
        } else if (name == "TITLE") {
            if (card.jobTitle.isEmpty())
                card.jobTitle = VCardParser::text(property);
        } else if (name == "KIND" || name == "X-ADDRESSBOOKSERVER-KIND") {
            const QString kind = VCardParser::text(property).trimmed().toLower();
            // A group is a list of members and not a contact, so false makes read() drop the card.
            if (kind == u"group")
                return false;
            if (kind == u"org" || kind == u"organization")
                card.isOrganization = true;
        } else if (name == "X-ABSHOWAS") {
            // Either this property or KIND can mark an organisation; nothing sets the flag back to
            // false.
            if (VCardParser::text(property).trimmed().compare(u"company", Qt::CaseInsensitive) == 0)
                card.isOrganization = true;
        } else if (name == "TEL") {
            QString number = VCardParser::text(property);
            // The value may be a URI, so the 4 characters of "tel:" are cut off. Without that
            // prefix the text stays exactly as the card has it, spaces included.
            if (number.trimmed().startsWith(u"tel:", Qt::CaseInsensitive))
                number = number.trimmed().mid(4);
            card.phoneNumbers << CardLabeledText { label(property, Field::phone), number };
        } else if (name == "EMAIL") {
            QString address = VCardParser::text(property);
            // The same treatment as for TEL, with the 7 characters of "mailto:".
            if (address.trimmed().startsWith(u"mailto:", Qt::CaseInsensitive))
                address = address.trimmed().mid(7);
            card.emailAddresses << CardLabeledText { label(property, Field::email), address };
        } else if (name == "ADR") {
            card.postalAddresses << address(property);
        } else if (name == "URL") {
            card.urlAddresses << CardLabeledText { label(property, Field::url), VCardParser::text(property) };
        } else if (name == "X-SOCIALPROFILE" || name == "SOCIALPROFILE") {
            card.socialProfiles << socialProfile(property);
        } else if (name == "IMPP") {
            card.instantMessages << instantMessage(property);
        } else if (messagingProperties().contains(name)) {
            CardInstantMessage message { label(property, Field::instantMessage), messagingProperties().value(name),
                VCardParser::text(property) };
            // Programs that write IMPP often repeat it in the older form.
            const bool duplicate
                = std::any_of(card.instantMessages.cbegin(), card.instantMessages.cend(), [&](const CardInstantMessage& m) {
                      // The service is compared without regard to case, because IMPP may spell it
                      // its own way while the table uses lower case. User names must match
                      // exactly.
                      return m.service.compare(message.service, Qt::CaseInsensitive) == 0 && m.username == message.username;
                  });
            if (!duplicate)
                card.instantMessages << message;
        } else if (name == "RELATED") {
            const QString value = VCardParser::text(property);
            // A reference to another card by its identifier names nobody we can show.
            if (!value.trimmed().startsWith(u"urn:", Qt::CaseInsensitive))
                card.relations << CardLabeledText { label(property, Field::relation), value };
        } else if (name == "X-ABRELATEDNAMES") {
            card.relations << CardLabeledText { label(property, Field::relation), VCardParser::text(property) };
        } else if (relationProperties().contains(name)) {
            // The property name itself says what the relation is, so a group label or TYPE is not
            // consulted.
            card.relations << CardLabeledText { ContactLabels::systemToken(relationProperties().value(name)), VCardParser::text(property) };
        } else if (name == "BDAY") {
            // A birthday that cannot be parsed leaves the field absent, so a later BDAY still gets
            // its chance.
            if (!card.birthday)
                card.birthday = date(property);
        } else if (isAnniversaryProperty(name) || name == "X-ABDATE") {
            // An entry whose date cannot be parsed is left out instead of being stored without a
            // date.
            if (auto value = date(property)) {
                std::optional<QString> dateLabel = label(property, Field::date);
                // The default applies when neither the group nor TYPE gave a label. An X-ABDATE
                // entry without one stays unlabelled.
                if (!dateLabel && isAnniversaryProperty(name))
                    dateLabel = ContactLabels::systemToken(QStringLiteral("Anniversary"));
                card.dates << CardLabeledDate { dateLabel, *value };
            }
        } else if (name == "PHOTO") {
            // A PHOTO that yields no inline bytes leaves the field empty, so a later one can still
            // fill it.
            if (card.photoData.isEmpty())
                card.photoData = VCardParser::inlineData(property);
        }
        // Names that no branch knows end here as well: they are ignored and do not reject the
        // card.
        return true;
    }

    CardPostalAddress address(const VCardProperty& property) const
    {
        const auto parts = VCardParser::componentLists(property);
        CardPostalAddress result;
        result.label = label(property, Field::address);
        QStringList street;
        // ADR begins with post box, extended address and street, in that order. The loop reverses
        // them so that the street comes first: "box;floor;road" becomes the lines road, floor,
        // box. Blank parts leave no empty line.
        for (int index : { 2, 1, 0 }) {
            const QString lines = component(parts, index, QStringLiteral("\n"));
            if (!lines.trimmed().isEmpty())
                street << lines;
        }
        result.street = street.join(u'\n');
        result.locality = component(parts, 3);
        result.region = component(parts, 4);
        result.postalCode = component(parts, 5);
        result.country = component(parts, 6);
        // The property's own CC parameter wins; the X-ABADR value of its group is the fallback and
        // was put in lower case by the constructor.
        result.countryCode = property.firstParameter("CC").toLower();
        if (result.countryCode.isEmpty() && !property.group.isEmpty())
            result.countryCode = m_itemCountries.value(property.group);
        return result;
    }

    CardSocialProfile socialProfile(const VCardProperty& property) const
    {
        CardSocialProfile result;
        // Here TYPE names the service, so only an item label labels the entry.
        result.label = label(property, Field::url, false);
        // The explicit service parameters are tried first, and TYPE is consulted only when both
        // are empty.
        result.service = property.firstParameter("X-SERVICE-TYPE");
        if (result.service.isEmpty())
            result.service = property.firstParameter("SERVICE-TYPE");
        if (result.service.isEmpty()) {
            for (const QString& type : property.types()) {
                // "pref" marks a preferred entry and names no service, so TYPE=pref,Example gives
                // "example".
                if (type.compare(u"pref", Qt::CaseInsensitive) != 0) {
                    result.service = type.toLower();
                    break;
                }
            }
        }
        for (const QByteArray& key : { QByteArray("X-USER"), QByteArray("USERNAME"), QByteArray("X-USERNAME") }) {
            // The keys are tried in order and the first non-empty one stays.
            if (result.username.isEmpty())
                result.username = property.firstParameter(key);
        }
        result.urlString = VCardParser::text(property);
        // Some programs write "x-apple:" pseudo-addresses holding only the user name.
        if (result.urlString.startsWith(u"x-apple:", Qt::CaseInsensitive)) {
            // A user name given as a parameter is kept. Otherwise the text after the 8 characters
            // of "x-apple:" is decoded, so "x-apple:my%20name" gives "my name".
            if (result.username.isEmpty())
                result.username = QUrl::fromPercentEncoding(result.urlString.mid(8).toUtf8());
            // The pseudo-address leads nowhere, so it must not remain as the profile's address.
            result.urlString.clear();
        }
        return result;
    }

    CardInstantMessage instantMessage(const VCardProperty& property) const
    {
        CardInstantMessage result;
        result.label = label(property, Field::instantMessage);
        const QString value = VCardParser::text(property).trimmed();
        // IMPP normally holds a URI, but some values are a bare handle. Both forms are split here
        // into a scheme, which may stay empty, and a handle.
        const qsizetype colon = value.indexOf(u':');
        QString scheme;
        QString handle = value;
        static const QRegularExpression schemePattern(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
        // The part before the colon must look like a URI scheme. "aim:my%20name" splits into "aim"
        // and "my name", while in "my name:x" the space rules out a scheme and the whole value
        // stays the handle.
        if (colon > 0 && schemePattern.match(value.left(colon)).hasMatch()) {
            scheme = value.left(colon);
            handle = value.mid(colon + 1);
            if (handle.startsWith(u"//"))
                handle = handle.mid(2);
            // Decoded only after the scheme and slashes are gone, so an encoded colon or slash
            // cannot be mistaken for a separator. A bare handle is not decoded, since a percent
            // sign in it is plain text.
            handle = QUrl::fromPercentEncoding(handle.toUtf8());
        }
        // The service comes from the parameter, else from the scheme's known service, else it is
        // the scheme itself. A bare handle without the parameter therefore has no scheme to fall
        // back on.
        result.service = property.firstParameter("X-SERVICE-TYPE");
        if (result.service.isEmpty())
            result.service = ContactLabels::serviceForScheme(scheme);
        if (result.service.isEmpty())
            result.service = scheme;
        result.username = handle;
        return result;
    }

    const VCard& m_vcard;
    // Both tables are keyed by property group, filled in the constructor and only read afterwards.
    QHash<QByteArray, QString> m_itemLabels;
    QHash<QByteArray, QString> m_itemCountries;
};

// Accepts ASCII digits alone; signs, spaces and digits of other scripts fail, and so does empty
// text. parseDate() relies on this before it converts numbers.
bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

std::optional<ContactCard> ContactCardReader::read(const VCard& vcard)
{
    return Reader(vcard).read();
}

// Accepts full, shortened and truncated vCard dates and leaves the parts that are not given
// absent. Text of any other shape gives no date.
std::optional<CardDate> ContactCardReader::parseDate(const QString& input)
{
    QString text = input.trimmed();
    // Cuts off a time of day: "19850412T1030" becomes "19850412". The search starts at 1, so a
    // value that is only a time, such as "T1030", keeps its T and is rejected below.
    const qsizetype t = text.indexOf(u'T', 1);
    if (t > 0)
        text.truncate(t);
    CardDate result;
    auto number = [](QStringView digits) { return digits.toInt(); };

    // Only a day, as in "---12". This must be tested before "--", which is a prefix of it.
    if (text.startsWith(u"---")) {
        const QStringView day = QStringView(text).mid(3);
        if (day.size() != 2 || !allDigits(day))
            return std::nullopt;
        result.day = number(day);
    } else if (text.startsWith(u"--")) {
        QString rest = text.mid(2);
        // Dropping the hyphens makes "--04-12" and "--0412" the same four digits, month 4 and day
        // 12. Two digits, as in "--04", give a month alone.
        rest.remove(u'-');
        if (!allDigits(rest) || (rest.size() != 2 && rest.size() != 4))
            return std::nullopt;
        result.month = number(QStringView(rest).left(2));
        if (rest.size() == 4)
            result.day = number(QStringView(rest).mid(2));
    } else {
        const QStringList parts = text.split(u'-');
        QString year;
        QString month;
        QString day;
        // Text without hyphens is told apart by its length: 8 digits are a full date, 4 are a
        // year. Six digits match neither and are rejected.
        if (parts.size() == 1 && allDigits(text) && text.size() == 8) {
            year = text.left(4);
            month = text.mid(4, 2);
            day = text.mid(6, 2);
        } else if (parts.size() == 1 && allDigits(text) && text.size() == 4) {
            year = text;
        } else if (parts.size() == 2 || parts.size() == 3) {
            year = parts.at(0);
            month = parts.at(1);
            day = parts.size() == 3 ? parts.at(2) : QString();
            // Fixed widths are required, so "1985-4-12" is rejected, while "1985-04" passes as
            // year and month.
            if (year.size() != 4 || month.size() != 2 || (parts.size() == 3 && day.size() != 2))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        // Month and day may be empty at this point, but whatever is there must be digits, because
        // the conversion below does not report errors.
        if (!allDigits(year) || (!month.isEmpty() && !allDigits(month)) || (!day.isEmpty() && !allDigits(day)))
            return std::nullopt;
        result.year = number(year);
        if (!month.isEmpty())
            result.month = number(month);
        if (!day.isEmpty())
            result.day = number(day);
    }
    // These range checks serve all the forms above. Month and day are checked separately, and one
    // bad part rejects the whole date.
    if (result.month && (*result.month < 1 || *result.month > 12))
        return std::nullopt;
    if (result.day && (*result.day < 1 || *result.day > 31))
        return std::nullopt;
    // A year of 0000 stands for no year: "0000-04-12" becomes 12 April without one, and is not
    // rejected.
    if (result.year && *result.year <= 0)
        result.year.reset();
    return result;
}

} // namespace vantle
