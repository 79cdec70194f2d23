#pragma once

// The contacts of the benches' heavy profile: an ordinary large address book
// as a synced vCard folder holds it, one card a file. 300 people and
// companies by default, with one to three phones, e-mail addresses, an
// address for most, birthdays for some and a photo for every seventh.

#include "support/ContactsSampleBook.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace vantle::bench {

// A portrait, as PNG bytes: the sample book's.
inline QByteArray profilePhoto()
{
    static const QByteArray photo = test::contactsSamplePhotos().value(QStringLiteral("anna"));
    return photo;
}

// The text of card `i` of the profile.
inline QByteArray profileCard(int i)
{
    static const QStringList given { "Anna", "Ben", "Carla", "David", "Émile", "Fatima", "Greta", "Hiro", "Ivan", "José", "Kim", "Lena",
        "Mateo", "Nora", "Olga", "Paul", "Rosa", "Sven", "Tomás", "Uma", "Wei", "Yara", "Zoë" };
    static const QStringList family { "Smith", "Müller", "García", "Kowalski", "Nguyen", "Rossi", "Dubois", "Jensen", "Tanaka", "Silva",
        "Novak", "Murphy", "Schneider", "Costa", "Lindqvist", "Petrov", "Öberg", "Adams", "Brown", "Ito" };
    const QString uid = QStringLiteral("profile-%1").arg(i, 4, 10, QLatin1Char('0'));
    QByteArray text = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid.toUtf8() + "\r\n";
    if (i % 15 == 14) {
        const QString company = QStringLiteral("%1 %2").arg(family.at(i % family.size()), QLatin1String(i % 2 ? "Bakery" : "Consulting"));
        text += "FN:" + company.toUtf8() + "\r\nORG:" + company.toUtf8() + "\r\nX-ABShowAs:COMPANY\r\n";
    } else {
        const QString first = given.at(i % given.size());
        const QString last = family.at((i / given.size() + i) % family.size());
        text += "N:" + last.toUtf8() + ";" + first.toUtf8() + ";;;\r\nFN:" + first.toUtf8() + " " + last.toUtf8() + "\r\n";
        if (i % 3 == 0)
            text += "ORG:Company " + QByteArray::number(i % 41) + "\r\nTITLE:Engineer\r\n";
        text += "EMAIL;TYPE=WORK:" + first.toLower().toUtf8() + "." + QByteArray::number(i) + "@example.com\r\n";
        if (i % 4 == 0)
            text += "BDAY:19" + QByteArray::number(60 + i % 40) + "-0" + QByteArray::number(1 + i % 9) + "-1" + QByteArray::number(i % 10)
                + "\r\n";
    }
    for (int p = 0; p <= i % 3; ++p)
        text += (p == 0 ? "TEL;TYPE=CELL:+49 30 " : "TEL;TYPE=WORK:+49 40 ") + QByteArray::number(100000 + i * 7 + p) + "\r\n";
    if (i % 5 != 4)
        text += "ADR;TYPE=HOME:;;Hauptstraße " + QByteArray::number(i % 200) + ";Berlin;;" + QByteArray::number(10000 + i) + ";Germany\r\n";
    if (i % 7 == 0)
        text += "PHOTO;ENCODING=b;TYPE=PNG:" + profilePhoto().toBase64() + "\r\n";
    return text + "END:VCARD\r\n";
}

// Writes the profile's cards into `book` (a folder under a contacts root),
// one file each; false when a file cannot be written.
inline bool writeContactsProfile(const QString& book, int count = 300)
{
    if (!QDir().mkpath(book))
        return false;
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(book).filePath(QStringLiteral("profile-%1.vcf").arg(i, 4, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(profileCard(i)) < 0)
            return false;
    }
    return true;
}

} // namespace vantle::bench
