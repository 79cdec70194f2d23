/*
 * Builds contacts, pins and photos in memory for tests that need a filled address book. The three
 * functions are tied together only by contact id: the pinned ids and the photo keys must name
 * contacts in the book, and the contacts marked as having an image are the ones given photo bytes.
 * Every call builds fresh values with no shared state, so a test may change its copy freely.
 */
#pragma once

#include "CoreModels/Contact.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace vantle::test {

// The address book of the scenes and the window tests: 30 contacts in the
// provider's order (not sorted), with Cyrillic and CJK sort keys, a company,
// one contact with five phones, long values, photos for two, and the two
// identifiers the scenes pin.
inline QList<Contact> contactsSampleBook()
{
    // Ids are read as Latin-1 and so stay plain ASCII, while names and sort keys are UTF-8 because
    // the literals hold accents, Cyrillic and CJK.
    const auto make = [](const char* id, const char* name, const char* sortKey) {
        Contact contact;
        contact.id = QString::fromLatin1(id);
        contact.displayName = QString::fromUtf8(name);
        contact.sortKey = QString::fromUtf8(sortKey);
        return contact;
    };
    // A null label means no label at all, which differs from an empty one. The text is copied into
    // a QString, so callers may pass a pointer into a temporary.
    const auto value = [](const char* label, const char* text) {
        return ContactLabeledValue { label ? std::optional<QString>(QString::fromUtf8(label)) : std::nullopt, QString::fromUtf8(text) };
    };
    QList<Contact> book;

    Contact anna = make("anna", "Anna Smith", "Anna Smith");
    anna.nickname = QStringLiteral("Annie");
    anna.jobTitle = QStringLiteral("Product Designer");
    anna.department = QStringLiteral("Design");
    anna.organization = QStringLiteral("Northwind");
    anna.hasImage = true;
    anna.phones = { value("mobile", "+49 30 123 45"), value("work", "+49 30 987 65 43") };
    anna.emails = { value("work", "anna.smith@northwind.example") };
    // This birthday has no year, so code that shows or compares dates must cope with its absence.
    anna.birthday = DateComponents { std::nullopt, 4, 12 };
    book << anna;

    Contact max = make("max", "Max Mustermann", "Max Mustermann");
    max.phones = { value("mobile", "+49 151 2345 6789"), value("home", "+49 30 555 0101"), value("work", "+49 30 555 0102"),
        value("work fax", "+49 30 555 0103"), value(nullptr, "+49 30 555 0104") };
    max.emails = { value("home", "max@example.org") };
    // A postal address is a single string with line breaks inside, not separate fields.
    max.postalAddresses = { value("home", "Kastanienallee 12\n10435 Berlin\nGermany") };
    book << max;

    // For the company, the display name and the organization are the same text.
    Contact bakery = make("bakery", "Bäckerei Kaiser", "Bäckerei Kaiser");
    bakery.isCompany = true;
    bakery.organization = QStringLiteral("Bäckerei Kaiser");
    bakery.phones = { value("work", "+49 30 444 22 11") };
    bakery.urls = { value(nullptr, "https://baeckerei-kaiser.example") };
    book << bakery;

    // The sort key is shorter than the display name here, so the two cannot be swapped unnoticed.
    // The trailing underscore is there because long is a C++ keyword.
    Contact long_ = make("long", "Maximiliane Alexandra von Hohenberg-Wittelsbach zu Rothenburg", "Maximiliane Alexandra");
    long_.jobTitle = QStringLiteral("Senior Vice President of International Business Development and Strategic Partnerships");
    long_.department = QStringLiteral("Office of the Chief Executive");
    long_.organization = QStringLiteral("Hohenberg Holding International GmbH & Co. KG");
    long_.emails = { value("work", "maximiliane.alexandra.von.hohenberg-wittelsbach@hohenberg-holding-international.example") };
    long_.postalAddresses = { value("work", "Maximilianstraße 100, Hinterhaus, 4. Obergeschoss links\n80539 München\nGermany") };
    long_.previousFamilyName = QStringLiteral("Hohenberg");
    long_.dates = { { QStringLiteral("anniversary"), { 2012, 6, 1 } } };
    book << long_;

    Contact ivan = make("ivan", "Иван Петров", "Иван Петров");
    ivan.phones = { value("mobile", "+7 495 123-45-67") };
    book << ivan;
    Contact olga = make("olga", "Ольга Смирнова", "Ольга Смирнова");
    olga.emails = { value(nullptr, "olga@example.ru") };
    book << olga;
    Contact wang = make("wang", "王小明", "王小明");
    wang.hasImage = true;
    wang.phones = { value("mobile", "+86 10 1234 5678") };
    book << wang;
    // Neither phone nor email: a social profile is the only way to reach this contact.
    Contact li = make("li", "李华", "李华");
    li.socialProfiles = { value("Mastodon", "@lihua@example.social") };
    book << li;

    // Pairs of id and name, with the name doubling as the sort key. These 20 join the eight
    // contacts above and the two below to make 30, so adding a row changes the total.
    const char* const rest[][2] = {
        { "ben", "Ben Adler" },
        { "carla", "Carla Díaz" },
        { "dave", "Dave Brown" },
        { "emile", "Émile Zola" },
        { "eva", "Eva Green" },
        { "frank", "Frank Ocean" },
        { "greta", "Greta Lindqvist" },
        { "hanna", "Hanna Berg" },
        { "jose", "José Ruiz" },
        { "kim", "Kim Park" },
        { "lena", "Lena Vogel" },
        { "mia", "Mia Wong" },
        { "nora", "Nora Quinn" },
        { "oskar", "Oskar Lind" },
        { "paul", "Paul Weber" },
        { "rosa", "Rosa Marín" },
        { "sven", "Sven Olsen" },
        { "tom", "Tom Becker" },
        { "uma", "Uma Rao" },
        { "zoe", "Zoë Adams" },
    };
    int number = 0;
    for (const auto& entry : rest) {
        Contact contact = make(entry[0], entry[1], entry[1]);
        // The counter runs from 0 to 19, giving +1 555 0110 to +1 555 0129, a different number for
        // each contact. The temporary byte array lives until the end of the statement, long enough
        // for the text to be copied.
        contact.phones = { value("mobile", QStringLiteral("+1 555 01%1").arg(10 + number, 2, 10, QLatin1Char('0')).toUtf8().constData()) };
        // Every third contact, counting from the first, also gets an email: seven of the 20, from
        // ben to uma.
        if (number % 3 == 0)
            contact.emails = { value("home", (QString::fromLatin1(entry[0]) + QStringLiteral("@example.com")).toUtf8().constData()) };
        ++number;
        book << contact;
    }
    // The last two sort keys start with a plus sign and a digit, covering names that do not begin
    // with a letter. The club has no contact details at all.
    Contact taxi = make("taxi", "+1 Taxi", "+1 Taxi");
    taxi.phones = { value(nullptr, "+1 555 0100") };
    book << taxi;
    Contact club = make("club", "42 Club", "42 Club");
    book << club;
    return book;
}

// Both ids also have photos, so a pinned contact here is one with a picture.
inline QStringList contactsSamplePins()
{
    return { QStringLiteral("anna"), QStringLiteral("wang") };
}

// Photos for the contacts of the book that have one: a soft two-tone disc.
inline QHash<QString, QByteArray> contactsSamplePhotos()
{
    QHash<QString, QByteArray> photos;
    const std::pair<const char*, QColor> tones[] { { "anna", QColor(0xE8, 0x8D, 0x67) }, { "wang", QColor(0x5B, 0x8D, 0xEF) } };
    for (const auto& [id, tone] : tones) {
        // The format has no alpha channel, so the lighter tone fills the square right to its
        // corners.
        QImage image(128, 128, QImage::Format_RGB32);
        image.fill(tone.lighter(140));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone);
        painter.drawEllipse(QRectF(34, 18, 60, 60));
        // The wide lower ellipse shares its centre line, x = 64, with the small one above. It
        // reaches down to y = 174, so the 128-pixel edge cuts it off like shoulders under a head.
        painter.drawEllipse(QRectF(14, 84, 100, 90));
        // The painter must let go of the image before it is saved.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The buffer writes straight into the byte array and has to be open before the PNG is
        // saved to it.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        photos.insert(QString::fromLatin1(id), bytes);
    }
    return photos;
}

} // namespace vantle::test
