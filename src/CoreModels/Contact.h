#pragma once

#include "CoreModels/ContactLabeledDate.h"
#include "CoreModels/ContactLabeledValue.h"
#include "CoreModels/DateComponents.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

namespace vantle {

// A read-only copy of one contact card. Identity in lists is `id`; equality
// compares every field. Never stored, so it has no JSON form.
struct Contact {
    QString id;
    QString displayName;
    QString sortKey; // its first letter files the card; may be empty
    bool isCompany = false;
    bool hasImage = false;
    std::optional<QString> nickname;
    std::optional<QString> phoneticName;
    std::optional<QString> previousFamilyName;
    std::optional<QString> jobTitle;
    std::optional<QString> department;
    std::optional<QString> organization;
    QList<ContactLabeledValue> phones;
    QList<ContactLabeledValue> emails;
    QList<ContactLabeledValue> postalAddresses;
    QList<ContactLabeledValue> urls;
    QList<ContactLabeledValue> socialProfiles;
    QList<ContactLabeledValue> instantMessages;
    QList<ContactLabeledValue> relations;
    std::optional<DateComponents> birthday;
    QList<ContactLabeledDate> dates;

    friend bool operator==(const Contact&, const Contact&) = default;
};

[[nodiscard]] size_t qHash(const Contact& value, size_t seed = 0);

} // namespace vantle
