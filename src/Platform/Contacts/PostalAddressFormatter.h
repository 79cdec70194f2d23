#pragma once

#include <QLocale>
#include <QString>

namespace vantle {

struct CardPostalAddress;

// An address as one multi-line mailing text in the layout of its country
// (the card's country code, else its country name, else the locale's
// country): US-style "City, ST 12345", continental "12345 City", British
// lines, or Japanese big-to-small order. Empty parts leave no blank lines.
class PostalAddressFormatter
{
public:
    enum class Layout { cityRegionCode, codeCity, cityLinesCode, largestFirst };

    [[nodiscard]] static QString mailingAddress(const CardPostalAddress& address, const QLocale& locale = QLocale());
    [[nodiscard]] static Layout layoutFor(const CardPostalAddress& address, const QLocale& locale);
};

} // namespace vantle
