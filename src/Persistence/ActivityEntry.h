#pragma once

#include "CoreModels/EnumTraits.h"
#include "CoreModels/ItemRef.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vantle {

class DatabaseRow;
class SqlValue;

// One row of the activity log: a change the application made, with the
// snapshots undo replays.
struct ActivityEntry {
    // Who caused the action.
    enum class Origin { ui, ai, planner };

    std::optional<qint64> id; // absent until stored
    std::optional<QString> groupID;
    QDateTime timestamp;
    Origin origin = Origin::ui;
    QString actionType;
    ItemRef item;
    std::optional<QString> beforeJSON;
    std::optional<QString> afterJSON;
    bool isUndoable = true;
    std::optional<QDateTime> undoneAt;
    std::optional<QString> undoError;
    std::optional<QString> summary;

    // Reads a row by column name; an origin or item kind that is no raw value
    // fails with "activity_log row has an unknown origin or item kind".
    [[nodiscard]] static ActivityEntry fromRow(const DatabaseRow& row);
    // The thirteen columns in table order, for the insert.
    [[nodiscard]] QList<SqlValue> columnValues() const;

    friend bool operator==(const ActivityEntry&, const ActivityEntry&) = default;
};

[[nodiscard]] size_t qHash(const ActivityEntry& value, size_t seed = 0);

template<> struct EnumTraits<ActivityEntry::Origin> {
    static constexpr const char* name = "Origin";
    static constexpr std::array cases {
        std::pair { ActivityEntry::Origin::ui, "ui" },
        std::pair { ActivityEntry::Origin::ai, "ai" },
        std::pair { ActivityEntry::Origin::planner, "planner" },
    };
};

} // namespace vantle
