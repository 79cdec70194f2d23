#pragma once

#include "Platform/Contacts/ContactCard.h"

#include <QList>
#include <QString>

namespace vantle {

// A contacts file the store read only in part, or not at all, so that a
// user can be told which file and why rather than miss contacts unaware.
struct ContactFileIssue {
    enum class Kind {
        unreadable, // it could not be opened, or no card in it could be read
        tooLarge, // larger than the store reads (`limit` bytes)
        cardsOverLimit, // `notRead` cards past the `limit` a file may hold
    };

    QString path; // the file's absolute path
    QString name; // the file as the user knows it: "<address book>/<file name>"
    Kind kind = Kind::unreadable;
    int notRead = 0;
    qint64 limit = 0;

    friend bool operator==(const ContactFileIssue&, const ContactFileIssue&) = default;
};

// One read of every address book: the cards, and the files read only in part or not at all.
struct ContactStoreRead {
    QList<ContactCard> cards;
    QList<ContactFileIssue> issues;
};

} // namespace vantle
