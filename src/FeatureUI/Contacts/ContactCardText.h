#pragma once

#include "CoreModels/Contact.h"
#include "Theming/PaletteHue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace vantle {

// One labelled row of a contact card: its identity within the card, the
// symbol at its start, its label and its value.
struct ContactField {
    QString id;
    QString symbol;
    QString label;
    QString value;

    friend bool operator==(const ContactField&, const ContactField&) = default;
    [[nodiscard]] QVariantMap toVariant() const;
};

// A contact's day (birthday, anniversary) as the user's locale writes it:
// the month's full name and the day, with the year only when the contact
// gives one. None without a month or a day, for a day the calendar lacks
// (31 April, 29 February of a common year) and for a year no date holds.
namespace ContactDateFormat {
[[nodiscard]] std::optional<QString> string(const DateComponents& components);
} // namespace ContactDateFormat

// The texts of one contact's card, from the contact alone (the avatar stack
// of events has rules of its own). Pure.
namespace ContactCardText {

// One row per value, in order: id "<kind>-<position>", the value's label or
// `fallback` when it has none (an empty label stays empty), the value as it is.
[[nodiscard]] QList<ContactField> fields(
    const QList<ContactLabeledValue>& values, const QString& kind, const QString& fallback, const QString& symbol);
[[nodiscard]] QList<ContactField> phoneRows(const Contact& contact);
// E-mails, addresses, links, profiles, messages, relations, then the
// birthday, the dates (ids keep their position when one has no text) and
// the previous family name.
[[nodiscard]] QList<ContactField> otherFields(const Contact& contact);
// Up to three lines: the quoted nickname and the phonetic name; the job
// title and the department; the organization of a person.
[[nodiscard]] QStringList subtitles(const Contact& contact);

// The first characters of the first and last pieces of the name that start
// with a letter, upper-cased; none when no piece does.
[[nodiscard]] std::optional<QString> initials(const QString& displayName);
// The avatar's hue from the identifier alone (djb2 over its code points).
[[nodiscard]] PaletteHue hue(const QString& contactID);

// The chip under the first two of `phoneCount` phones: "+1 number", "+3 numbers".
[[nodiscard]] QString morePhonesText(int phoneCount);
[[nodiscard]] QString showAllPhonesText(int phoneCount);
[[nodiscard]] QString phoneCountText(int phoneCount);
[[nodiscard]] QString accessibleLabel(const QString& displayName, bool isPinned);
[[nodiscard]] QString pinButtonLabel(const QString& displayName, bool isPinned);

// Everything the card view shows of a contact, as QML reads it.
[[nodiscard]] QVariantMap card(const Contact& contact);

} // namespace ContactCardText

} // namespace vantle
