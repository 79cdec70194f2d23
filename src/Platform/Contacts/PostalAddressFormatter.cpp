/*
 * Lays out a postal address as text lines in the order its country uses. mailingAddress() asks
 * layoutFor() for the layout, places the parts accordingly and lets the final join drop the blank
 * ones. layoutFor() resolves the country through a lookup table that is built on first use and
 * only read afterwards.
 */
#include "Platform/Contacts/PostalAddressFormatter.h"

#include "Platform/Contacts/CardPostalAddress.h"
#include "Platform/Contacts/ContactText_p.h"

#include <QHash>
#include <QStringList>

namespace vantle {

namespace {

// Territories by lower-case English name and two-letter code, built once.
const QHash<QString, QLocale::Territory>& territoriesByName()
{
    // A function-local static is initialised once even when several threads arrive together. Keys
    // must be lower case, because lookups lower the text first.
    static const QHash<QString, QLocale::Territory> table = [] {
        QHash<QString, QLocale::Territory> result;
        // Starts at 1 because 0 is AnyTerritory, which stands for no particular country.
        for (int t = 1; t <= int(QLocale::LastTerritory); ++t) {
            const auto territory = QLocale::Territory(t);
            const QString name = QLocale::territoryToString(territory).toLower();
            if (!name.isEmpty())
                result.insert(name, territory);
            const QString code = QLocale::territoryToCode(territory).toLower();
            if (!code.isEmpty())
                result.insert(code, territory);
        }
        // Names that people write and the table spells differently.
        result.insert(QStringLiteral("usa"), QLocale::UnitedStates);
        // These come after the loop on purpose: insert() replaces an existing key, so the
        // spellings listed here win over the generated ones.
        result.insert(QStringLiteral("us"), QLocale::UnitedStates);
        result.insert(QStringLiteral("united states of america"), QLocale::UnitedStates);
        result.insert(QStringLiteral("uk"), QLocale::UnitedKingdom);
        result.insert(QStringLiteral("england"), QLocale::UnitedKingdom);
        result.insert(QStringLiteral("great britain"), QLocale::UnitedKingdom);
        result.insert(QStringLiteral("deutschland"), QLocale::Germany);
        result.insert(QStringLiteral("österreich"), QLocale::Austria);
        result.insert(QStringLiteral("schweiz"), QLocale::Switzerland);
        result.insert(QStringLiteral("suisse"), QLocale::Switzerland);
        result.insert(QStringLiteral("españa"), QLocale::Spain);
        result.insert(QStringLiteral("italia"), QLocale::Italy);
        result.insert(QStringLiteral("nederland"), QLocale::Netherlands);
        result.insert(QStringLiteral("日本"), QLocale::Japan);
        return result;
    }();
    return table;
}

} // namespace

// The locale's country is only the fallback. Code "DE" with country "Austria" gives Germany and
// codeCity; an unknown code with country "UK" gives the British layout.
PostalAddressFormatter::Layout PostalAddressFormatter::layoutFor(const CardPostalAddress& address, const QLocale& locale)
{
    QLocale::Territory territory = locale.territory();
    const auto& names = territoriesByName();
    // The table holds names and codes together, so a full name such as "Germany" in the code field
    // is found as well.
    if (auto it = names.constFind(address.countryCode.trimmed().toLower());
        !address.countryCode.trimmed().isEmpty() && it != names.constEnd())
        territory = *it;
    else if (auto byName = names.constFind(address.country.trimmed().toLower()); byName != names.constEnd())
        territory = *byName;

    switch (territory) {
    case QLocale::UnitedKingdom:
    case QLocale::Ireland:
        return Layout::cityLinesCode;
    case QLocale::Japan:
    case QLocale::China:
    case QLocale::Taiwan:
    case QLocale::SouthKorea:
        return Layout::largestFirst;
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Australia:
    case QLocale::NewZealand:
    case QLocale::Philippines:
    case QLocale::India:
        return Layout::cityRegionCode;
    default:
        break;
    }
    // Most of the world writes the postal code before the town.
    return territory == QLocale::AnyTerritory ? Layout::cityRegionCode : Layout::codeCity;
}

QString PostalAddressFormatter::mailingAddress(const CardPostalAddress& address, const QLocale& locale)
{
    QStringList lines;
    const QString street = address.street.trimmed();
    switch (layoutFor(address, locale)) {
    // "Springfield", "IL" and "62701" give "Springfield, IL 62701". Joining in two steps drops the
    // comma when the region is blank: "Springfield 62701".
    case Layout::cityRegionCode:
        lines << street
              << contacttext::joinNonBlank(
                     { contacttext::joinNonBlank({ address.locality, address.region }, QStringLiteral(", ")), address.postalCode },
                     QStringLiteral(" "));
        break;
    case Layout::codeCity:
        // The region gets its own line below the town, as in "12345 Town" and then the region.
        lines << street << contacttext::joinNonBlank({ address.postalCode, address.locality }, QStringLiteral(" ")) << address.region;
        break;
    case Layout::cityLinesCode:
        lines << street << address.locality << address.region << address.postalCode;
        break;
    case Layout::largestFirst:
        // Only the order within the address is reversed; the country still goes last, as for the
        // other layouts.
        lines << address.postalCode << contacttext::joinNonBlank({ address.region, address.locality }, QStringLiteral(" ")) << street;
        break;
    }
    // Written as the card spells it, even when it is the locale's own country; a card with just a
    // country code gets no country line.
    lines << address.country;
    // Trims each line and leaves out blank ones, which is why the cases above can add empty parts
    // freely.
    return contacttext::joinNonBlank(lines, QStringLiteral("\n"));
}

} // namespace vantle
