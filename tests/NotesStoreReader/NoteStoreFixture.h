#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

struct sqlite3;
class NoteStoreProto;

namespace vantle::test {

// Writes small notes databases in the layout the reader reads: the five
// tables, entity numbers deliberately out of order (and not the ones any real
// store uses), one ZICCLOUDSYNCINGOBJECT row per account, folder, note and
// attachment. Values are bound, never spliced into SQL. Bodies are gzip
// members of serialized NoteStoreProto messages.
class NoteStoreFixture
{
public:
    // Entity numbers of the fixture's Z_PRIMARYKEY.
    static constexpr qint64 accountEntity = 14;
    static constexpr qint64 folderEntity = 7;
    static constexpr qint64 noteEntity = 11;
    static constexpr qint64 attachmentEntity = 5;

    struct Options {
        QString uuid = QStringLiteral("STORE-UUID-1");
        // Columns of ZICCLOUDSYNCINGOBJECT left out of the table.
        QStringList droppedColumns;
        // Entity names to leave out of Z_PRIMARYKEY.
        QStringList droppedEntities;
    };

    struct Note {
        QString title = QStringLiteral("Note");
        std::optional<QString> snippet;
        std::optional<qint64> folder;
        std::optional<qint64> account;
        std::optional<double> created; // seconds since 2001
        std::optional<double> modified; // seconds since 2001
        bool pinned = false;
        bool locked = false;
        // The stored body (ZICNOTEDATA.ZDATA); absent: no body row at all.
        std::optional<QByteArray> body;
    };

    struct Attachment {
        qint64 note = 0;
        QString identifier;
        std::optional<QString> typeUTI;
        std::optional<QString> altText;
        std::optional<QByteArray> mergeableData;
        std::optional<QByteArray> viewSize;
    };

    explicit NoteStoreFixture(const QString& path, const Options& options);
    explicit NoteStoreFixture(const QString& path)
        : NoteStoreFixture(path, Options {})
    { }
    ~NoteStoreFixture();
    NoteStoreFixture(const NoteStoreFixture&) = delete;
    NoteStoreFixture& operator=(const NoteStoreFixture&) = delete;

    qint64 addAccount(const std::optional<QString>& name, const QString& identifier);
    qint64 addFolder(const std::optional<QString>& name, std::optional<qint64> account, std::optional<qint64> parent = std::nullopt,
        std::optional<qint64> folderType = std::nullopt);
    qint64 addNote(const Note& note);
    qint64 addAttachment(const Attachment& attachment);
    // Any object row: column name to value (a null QVariant is NULL).
    qint64 insertObject(const QVariantMap& columns);
    void addCloudState(qint64 currentVersion, qint64 syncedVersion, double localVersionDate);

    // Runs SQL that the test spells out itself (for broken variants).
    void exec(const QString& sql);
    [[nodiscard]] sqlite3* handle() const { return m_db; }

    // A note body as the store keeps it: the gzip member of the message.
    [[nodiscard]] static QByteArray storedBody(const NoteStoreProto& body);

private:
    sqlite3* m_db = nullptr;
    QStringList m_columns;
    qint64 m_nextKey = 1;
};

} // namespace vantle::test
