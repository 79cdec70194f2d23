#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The flag, tags and parent of a reminder, kept in its own VTODO.
struct StoreReminderExtras {
    bool isFlagged = false;
    QStringList tags;
    std::optional<QString> parentId;

    friend bool operator==(const StoreReminderExtras&, const StoreReminderExtras&) = default;
};

} // namespace vantle
