#pragma once

#include "RemindersStore/ReminderExtras.h"

#include <QHash>
#include <QString>

namespace vantle {

// Reads flags, tags and parents straight from the reminders databases (the
// "Data-*.sqlite" files of one folder), strictly read-only, keyed by the
// reminder's identifier as upper-case UUID text. Every call reads every store
// afresh, blocking; the first failure ends it with ReminderStoreError and no
// partial result. A later store replaces an earlier one's entry whole.
class ReminderExtrasReader
{
public:
    explicit ReminderExtrasReader(QString storesDirectory);

    // The folder under the user's home where the reminders service keeps them.
    [[nodiscard]] static QString defaultStoresDirectory();

    [[nodiscard]] const QString& storesDirectory() const { return m_storesDirectory; }

    [[nodiscard]] QHash<QString, ReminderExtras> extras() const;

private:
    QString m_storesDirectory;
};

} // namespace vantle
