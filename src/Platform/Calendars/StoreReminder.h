#pragma once

#include "Platform/Calendars/StoreAlarm.h"
#include "Platform/Calendars/StoreRecurrence.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace vantle {

// A due or start date as the file holds it: a day, or a day and a time.
// `instant` is set when the file fixes the time to a zone or to UTC; a time
// without it is a floating wall-clock time.
struct StoreDateComponents {
    QDate date;
    std::optional<QTime> time;
    std::optional<QDateTime> instant;

    friend bool operator==(const StoreDateComponents&, const StoreDateComponents&) = default;
};

// A VTODO. Priority uses the file's 0-9 scale (0 none, 1 highest).
struct StoreReminder {
    QString identifier;
    QString listId;
    QString title;
    std::optional<QString> notes;
    std::optional<QString> url;
    std::optional<StoreDateComponents> due;
    std::optional<StoreDateComponents> start;
    int priority = 0;
    bool isCompleted = false;
    std::optional<QDateTime> completionDate;
    std::optional<StoreRecurrence> recurrence;
    QList<StoreAlarm> alarms; // relative alarms count from the due date
    std::optional<QDateTime> created;
    std::optional<QDateTime> lastModified;
    // The extras: CATEGORIES, RELATED-TO;RELTYPE=PARENT and X-VANTLE-FLAGGED.
    QStringList tags;
    std::optional<QString> parentId;
    bool isFlagged = false;

    friend bool operator==(const StoreReminder&, const StoreReminder&) = default;
};

} // namespace vantle
