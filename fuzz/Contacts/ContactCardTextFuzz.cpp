// A contact card's texts over arbitrary text and dates: initials, hue, rows
// and the date texts, for parts of any size.
#include "FeatureUI/Contacts/ContactCardText.h"

#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool locale = [] {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    (void)locale;
    // The first 24 bytes are a date's year, month and day; the rest is text.
    qint64 parts[3] = { 0, 0, 0 };
    const size_t head = std::min<size_t>(size, sizeof(parts));
    std::memcpy(parts, data, head);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + head), qsizetype(size - head));

    vantle::Contact contact;
    contact.id = text;
    contact.displayName = text;
    contact.nickname = text;
    contact.jobTitle = text;
    contact.previousFamilyName = text;
    contact.phones = QList<vantle::ContactLabeledValue>(int(size % 6), { std::nullopt, text });
    contact.birthday = vantle::DateComponents { parts[0], parts[1], parts[2] };
    contact.dates = { { text, { std::nullopt, parts[1], parts[2] } }, { std::nullopt, { parts[0], parts[1], std::nullopt } } };
    (void)vantle::ContactCardText::card(contact);
    (void)vantle::ContactCardText::hue(text);
    const auto initials = vantle::ContactCardText::initials(text);
    if (initials && initials->isEmpty())
        __builtin_trap();
    const auto date = vantle::ContactDateFormat::string(*contact.birthday);
    if (date && date->isEmpty())
        __builtin_trap();
    return 0;
}
