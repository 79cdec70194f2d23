#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace vantle {

// What a change took out of the vdir folders, kept in the store's own state
// (never in the folders themselves, where sync and other tools would see it)
// so that undoing the change can put the item back under its own identity,
// with every byte its file held. A record lasts as long as the activity log
// keeps the entry that can undo it; older ones are swept.
//
// Records are folders named by a digest of their key, each holding the
// record's description and the files it kept; the description is written
// last, so a record cut short by a kill is never read. Not thread-safe: the
// store uses it on its queue only.
class UndoShelf
{
public:
    // How long a record is kept: the activity log's retention.
    static constexpr int kKeepDays = 30;

    // One item's file as it was before the change.
    struct Item {
        QString uid;
        bool todo = false;
        QString collectionId;
        QString fileName;
        QByteArray bytes;
        QDateTime at;
        // For a series that was ended (a split, or a delete of this and
        // future events): where it was cut.
        std::optional<QDateTime> cut;
    };
    // A collection folder as it was before it was deleted.
    struct Folder {
        QString collectionId;
        QString sourceId;
        QString folderName;
        bool reminders = false; // a reminder list, else an event calendar
        QHash<QString, QByteArray> files; // by name
        QDateTime at;
    };

    explicit UndoShelf(QString folder);

    [[nodiscard]] static QString deletedKey(const QString& uid, bool todo);
    [[nodiscard]] static QString cutKey(const QString& uid, const QDateTime& cut);
    [[nodiscard]] static QString splitKey(const QString& secondUid);
    [[nodiscard]] static QString folderKey(const QString& collectionId);

    // Both return false (and log why) when the record could not be kept: the
    // change itself goes ahead, and its undo falls back on the log's snapshot.
    bool keep(const QString& key, const Item& item);
    bool keep(const QString& key, const Folder& folder);
    [[nodiscard]] std::optional<Item> item(const QString& key);
    [[nodiscard]] std::optional<Folder> folder(const QString& key);
    void drop(const QString& key);

    // Removes records kept more than kKeepDays before the newest one not
    // after `now` (or `now` itself), and leftovers of cut-short writes.
    void sweep(const QDateTime& now);

private:
    [[nodiscard]] QString pathFor(const QString& key) const;
    bool write(const QString& key, const QByteArray& description, const QHash<QString, QByteArray>& files);
    [[nodiscard]] std::optional<nlohmann::json> description(const QString& key) const;

    QString m_folder;
};

} // namespace vantle
