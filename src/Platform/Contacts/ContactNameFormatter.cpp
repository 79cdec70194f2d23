/*
 * Prefers the card's formatted name unless it is blank, and otherwise joins the name parts in an
 * order and with a separator chosen from the locale's language and the script of the names.
 */
#include "Platform/Contacts/ContactNameFormatter.h"

#include "Platform/Contacts/ContactCard.h"
#include "Platform/Contacts/ContactText_p.h"

#include <QStringList>

namespace vantle {

namespace {

// One Latin letter is enough; digits and punctuation do not count.
bool hasLatinLetters(const QString& text)
{
    for (const QChar c : text) {
        if (c.isLetter() && c.script() == QChar::Script_Latin)
            return true;
    }
    return false;
}

} // namespace

bool ContactNameFormatter::familyNameFirst(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
    case QLocale::Japanese:
    case QLocale::Korean:
    case QLocale::Vietnamese:
    case QLocale::Hungarian:
        return true;
    default:
        return false;
    }
}

QString ContactNameFormatter::fullName(const ContactCard& card, const QLocale& locale)
{
    const QString formatted = card.formattedName.trimmed();
    if (!formatted.isEmpty())
        return formatted;
    if (familyNameFirst(locale)) {
        // Prefix and suffix are left out of the script test, so a Latin title does not bring
        // spaces into a Han name. In Japanese, "山田" and "太郎" join as "山田太郎", but "Yamada" and
        // "Taro" as "Yamada Taro".
        const QString names = card.familyName + card.givenName + card.middleName;
        // Names in Han, Kana or Hangul are written without spaces.
        const bool cjk = locale.language() != QLocale::Vietnamese && locale.language() != QLocale::Hungarian && !hasLatinLetters(names);
        return contacttext::joinNonBlank(
            { card.namePrefix, card.familyName, card.middleName, card.givenName, card.nameSuffix }, cjk ? QString() : QStringLiteral(" "));
    }
    return contacttext::joinNonBlank(
        { card.namePrefix, card.givenName, card.middleName, card.familyName, card.nameSuffix }, QStringLiteral(" "));
}

} // namespace vantle
