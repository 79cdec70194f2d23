#pragma once

#include <QLocale>
#include <QString>

namespace vantle {

struct ContactCard;

// The full name of a card as people read it: the card's formatted name (FN)
// when it has one, else its name parts in the order of the locale's
// language (family name first for Chinese, Japanese, Korean, Vietnamese and
// Hungarian). Empty when the card has neither.
class ContactNameFormatter
{
public:
    [[nodiscard]] static QString fullName(const ContactCard& card, const QLocale& locale = QLocale());
    [[nodiscard]] static bool familyNameFirst(const QLocale& locale);
};

} // namespace vantle
