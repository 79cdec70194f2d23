#pragma once

#include "Platform/Contacts/CardDate.h"
#include "Platform/Contacts/CardInstantMessage.h"
#include "Platform/Contacts/CardLabeledDate.h"
#include "Platform/Contacts/CardLabeledText.h"
#include "Platform/Contacts/CardPostalAddress.h"
#include "Platform/Contacts/CardSocialProfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// One contact card of the store, its vCard properties given meaning but not
// yet cleaned or translated: texts are as the card holds them (in Unicode
// normalisation form C), labels are raw. Empty text means the card has none.
struct ContactCard {
    QString identifier; // UID, else the file name without ".vcf"; unique in the store
    QString addressBook; // the folder the card's file is in
    bool isOrganization = false;

    QString formattedName; // FN
    QString namePrefix;
    QString givenName;
    QString middleName;
    QString familyName;
    QString nameSuffix;
    QString nickname;
    QString phoneticGivenName;
    QString phoneticMiddleName;
    QString phoneticFamilyName;
    QString previousFamilyName;

    QString organizationName;
    QString departmentName;
    QString jobTitle;

    QList<CardLabeledText> phoneNumbers;
    QList<CardLabeledText> emailAddresses;
    QList<CardPostalAddress> postalAddresses;
    QList<CardLabeledText> urlAddresses;
    QList<CardSocialProfile> socialProfiles;
    QList<CardInstantMessage> instantMessages;
    QList<CardLabeledText> relations;
    std::optional<CardDate> birthday;
    QList<CardLabeledDate> dates;

    // Image bytes carried inside the card; a photo the card only links to is
    // never fetched and leaves this empty.
    QByteArray photoData;
    [[nodiscard]] bool imageDataAvailable() const { return !photoData.isEmpty(); }

    friend bool operator==(const ContactCard&, const ContactCard&) = default;
};

} // namespace vantle
