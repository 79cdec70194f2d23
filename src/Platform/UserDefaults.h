#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>

namespace vantle {

// The result of a typed preference read: a value, nothing stored, or a stored
// value of another type. Callers fall back to their own default in both
// failure cases but may treat them differently (a wrong type is logged).
template<class T> struct DefaultsValue {
    enum class Status { Found, Absent, WrongType };

    Status status = Status::Absent;
    std::optional<T> value;

    [[nodiscard]] bool found() const { return status == Status::Found; }
    [[nodiscard]] bool absent() const { return status == Status::Absent; }
    [[nodiscard]] bool wrongType() const { return status == Status::WrongType; }
    [[nodiscard]] T valueOr(T fallback) const { return value ? *value : std::move(fallback); }
};

// The typed preference store: one JSON object in a file. Values keep their JSON
// type (bool, integer, double, string, array, object); dates are stored as
// {"$date": "<ISO-8601 UTC>"}. Registered defaults answer for keys that were
// never written. Every write replaces the file atomically (mode 0600). A file
// that cannot be read or parsed, that is larger than kMaxFileBytes or that
// nests deeper than kMaxNestingDepth, is moved aside under a timestamped name
// and logged, never overwritten.
class UserDefaults : public QObject
{
    Q_OBJECT

public:
    // Levels of arrays and objects a file may nest, its top object included.
    // Copying, comparing and writing a value recurse once per level.
    static constexpr int kMaxNestingDepth = 256;
    // The largest file that is read, and written: every write replaces the
    // whole file on the GUI thread, so a larger one would stall each change.
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

    // A store over `filePath`; the file and its folder are created on first write.
    explicit UserDefaults(QString filePath, QObject* parent = nullptr);

    // The process-wide store at Paths::preferencesFile().
    static UserDefaults& standard();

    [[nodiscard]] QString filePath() const { return m_filePath; }

    // Merges `defaults` (a JSON object) into the registered defaults.
    void registerDefaults(const nlohmann::json& defaults);

    // The stored value, else the registered default, else null.
    [[nodiscard]] nlohmann::json value(const QString& key) const;
    // Whether a value (not a registered default) is stored under `key`.
    [[nodiscard]] bool contains(const QString& key) const;
    [[nodiscard]] QStringList keys() const;

    [[nodiscard]] DefaultsValue<bool> boolValue(const QString& key) const;
    [[nodiscard]] DefaultsValue<qint64> integerValue(const QString& key) const;
    // An integer reads as a double too.
    [[nodiscard]] DefaultsValue<double> doubleValue(const QString& key) const;
    [[nodiscard]] DefaultsValue<QString> stringValue(const QString& key) const;
    [[nodiscard]] DefaultsValue<nlohmann::json> arrayValue(const QString& key) const;
    [[nodiscard]] DefaultsValue<nlohmann::json> objectValue(const QString& key) const;
    [[nodiscard]] DefaultsValue<QDateTime> dateValue(const QString& key) const;

    void setBool(const QString& key, bool value);
    void setInteger(const QString& key, qint64 value);
    void setDouble(const QString& key, double value); // non-finite values are refused
    void setString(const QString& key, const QString& value);
    void setDate(const QString& key, const QDateTime& value);
    // Stores any JSON value as it is (arrays, objects, or scalars); a value
    // that would nest deeper than the file may is refused.
    void setValue(const QString& key, const nlohmann::json& value);
    // Whether the file no longer holds the key (also when it never did): a
    // failed write keeps the removal in memory only.
    bool remove(const QString& key);

    // Re-reads the file (another process or a test may have changed it).
    void reload();
    // From now on a rewrite of the file by another program is read as it
    // lands (changed() for each key it changed). Main thread.
    void followFile();

    // Why the last load or save failed, empty when it did not.
    [[nodiscard]] QString lastError() const;
    // Where the last file a load refused was kept (its own path when it
    // could not be moved aside); none while no load refused one.
    [[nodiscard]] std::optional<QString> setAside() const;
    // Why the first save of this run failed; none while every save went
    // through. Values set since stay in memory only.
    [[nodiscard]] std::optional<QString> keepFailure() const;

signals:
    void changed(const QString& key);
    // Once per run, at the first save that fails, with keepFailure().
    void keepFailed(const QString& reason);

private:
    // Replaces the values with the file's and returns the values it replaced.
    nlohmann::json load();
    // The stored value, else the default, else null; m_mutex must be held.
    [[nodiscard]] const nlohmann::json& stored(const std::string& key) const;
    // A typed read of the value in place: only what it returns is copied.
    template<class T, class Check, class Convert>
    [[nodiscard]] DefaultsValue<T> typed(const QString& key, Check check, Convert convert) const;
    // Writes the app's change of `key` out. A file another program rewrote
    // since it was last read or written here is taken first, the app's own
    // key merged over it, so that program's other changes are kept; the keys
    // that took its values are added to `taken`.
    bool saveChange(const std::string& key, QStringList& taken);
    bool save(const std::string& text);
    // The file's stamps as they are now (none when there is no file).
    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    [[nodiscard]] FileStamp stampNow() const;
    void fileMayHaveChanged();
    // Records why a save failed (the first failure once for the run); false.
    bool failedToSave(const QString& error);
    nlohmann::json keepAside(const QString& reason);

    QString m_filePath;
    mutable std::mutex m_mutex;
    nlohmann::json m_values = nlohmann::json::object();
    nlohmann::json m_defaults = nlohmann::json::object();
    QString m_lastError;
    std::optional<QString> m_setAside;
    std::optional<QString> m_keepFailure;
    bool m_readOnly = false; // the file could not be kept aside, so it is never overwritten
    // The file as this store last read or wrote it: any other stamp is
    // another program's write.
    FileStamp m_stamp;
    QFileSystemWatcher* m_watcher = nullptr;
};

} // namespace vantle
