/*
 * Keeps preferences as one JSON object in memory and in a file that other programs may also edit.
 * Reads look in m_values, then in the registered m_defaults, and the typed ones report absent,
 * found or wrong type. A change updates m_values, merges what another program has written since,
 * saves, and then emits changed. m_stamp, the file's identity and times as last read or written,
 * tells the app's own writes from others'. m_mutex guards this state and is released before
 * signals go out, so a slot can read the store again.
 */
#include "Platform/UserDefaults.h"

#include "Platform/Clock.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"
#include "Platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace vantle {

namespace {

constexpr const char* kDateKey = "$date";

// The one shape that counts as a date is an object whose sole member is the date key with a
// string. objectValue refuses that shape, so the same value is not read both as a date and as an
// object.
bool isDate(const nlohmann::json& value)
{
    return value.is_object() && value.size() == 1 && value.contains(kDateKey) && value[kDateKey].is_string();
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Walks the value with a stack of its own: a recursive walk is what a deep
// value overflows.
bool nestsDeeperThan(const nlohmann::json& value, int levels)
{
    // The value itself is level 1. With levels at 2, [[1]] passes, since its number is not
    // structured, while [[[1]]] has an array at depth 3 and is refused.
    std::vector<std::pair<const nlohmann::json*, int>> pending { { &value, 1 } };
    while (!pending.empty()) {
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->is_structured())
            continue;
        if (depth > levels)
            return true;
        for (const nlohmann::json& child : *current)
            pending.emplace_back(&child, depth + 1);
    }
    return false;
}

// The keys whose values differ between two objects, or that only one holds.
QStringList changedKeys(const nlohmann::json& before, const nlohmann::json& after)
{
    QStringList keys;
    // First come the keys of before that changed or went, then those that only after holds, so no
    // key is listed twice.
    for (auto it = before.begin(); it != before.end(); ++it) {
        const auto now = after.find(it.key());
        if (now == after.end() || *now != *it)
            keys << QString::fromStdString(it.key());
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            keys << QString::fromStdString(it.key());
    }
    return keys;
}

// The file's object, none when it nests too deep or is no JSON object (`why`
// then says which).
std::optional<nlohmann::json> parsedObject(const QByteArray& bytes, QString* why)
{
    // The parser keeps a stack of its own; a level past the limit is
    // dropped unbuilt and the file refused.
    bool tooDeep = false;
    // The parser counts the root as depth 0, so a limit of 3 would keep depths 0, 1 and 2 and
    // refuse an object or array that starts at 3. Once tooDeep is set, returning false for the
    // later events keeps the rest from being built.
    const auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start)
            && depth >= UserDefaults::kMaxNestingDepth)
            tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json parsed = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), limitDepth, false);
    // Tested before the discarded check, since a file refused for its depth is discarded as well
    // and would be given the wrong reason.
    if (tooDeep) {
        *why = QStringLiteral("nests deeper than %1 levels").arg(UserDefaults::kMaxNestingDepth);
        return std::nullopt;
    }
    if (parsed.is_discarded() || !parsed.is_object()) {
        *why = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

} // namespace

UserDefaults::UserDefaults(QString filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
{
    load();
}

UserDefaults& UserDefaults::standard()
{
    // Built once, on first use, and never deleted, so code that runs at exit can still use it. The
    // constructor only loads the file; watching it takes the separate followFile call.
    static UserDefaults* instance = [] {
        auto* made = new UserDefaults(Paths::preferencesFile());
        made->followFile();
        return made;
    }();
    return *instance;
}

void UserDefaults::followFile()
{
    if (m_watcher)
        return;
    m_watcher = new QFileSystemWatcher(this);
    // The folder too: a program that saves by renaming a new file over the
    // old one leaves the file's own watch on the file that went.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // The folder must exist before it can be watched, because QFileSystemWatcher does not take a
    // missing path.
    Paths::ensureDirectory(folder, 0700);
    m_watcher->addPath(folder);
    if (QFileInfo::exists(m_filePath))
        m_watcher->addPath(m_filePath);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &UserDefaults::fileMayHaveChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &UserDefaults::fileMayHaveChanged);
}

void UserDefaults::fileMayHaveChanged()
{
    // A file replaced by a rename drops out of the watcher's list, so it is added again here,
    // usually on the folder's signal.
    if (m_watcher && !m_watcher->files().contains(m_filePath) && QFileInfo::exists(m_filePath))
        m_watcher->addPath(m_filePath);
    FileStamp ours;
    {
        std::lock_guard lock(m_mutex);
        ours = m_stamp;
    }
    // Our own save, or a change elsewhere in the folder: nothing to read.
    const FileStamp stamp = stampNow();
    if (!stamp.exists || stamp == ours)
        return;
    // A file caught half written, or one that is no object, is left for
    // its writer to finish: the next change reads it again. Only a start
    // sets a bad file aside.
    const RegularFileRead read = readRegularFile(m_filePath, kMaxFileBytes);
    QString why;
    std::optional<nlohmann::json> outside = read.ok() ? parsedObject(read.bytes, &why) : std::nullopt;
    if (!outside)
        return;
    QStringList touched;
    {
        std::lock_guard lock(m_mutex);
        touched = changedKeys(m_values, *outside);
        std::swap(m_values, *outside);
        m_stamp = stamp;
    }
    for (const QString& key : std::as_const(touched))
        emit changed(key);
}

// Combines device, inode, size and both times in nanoseconds, so a file renamed over this one is
// normally told apart by its inode even when the size is the same. When stat fails, the default
// stamp is returned.
UserDefaults::FileStamp UserDefaults::stampNow() const
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(m_filePath).constData(), &info) != 0)
        return {};
    return { true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec };
}

void UserDefaults::registerDefaults(const nlohmann::json& defaults)
{
    if (!defaults.is_object())
        return;
    std::lock_guard lock(m_mutex);
    // Later calls add keys or overwrite single ones from earlier calls. Defaults are kept apart
    // from m_values, so they are not written to the file, and no changed signal goes out for them.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_defaults[it.key()] = it.value();
}

// Returns a reference into the store, so the caller must hold m_mutex for as long as it uses the
// result. A null stored in m_values hides a registered default.
const nlohmann::json& UserDefaults::stored(const std::string& key) const
{
    static const nlohmann::json null;
    if (auto it = m_values.find(key); it != m_values.end())
        return *it;
    if (auto it = m_defaults.find(key); it != m_defaults.end())
        return *it;
    return null;
}

nlohmann::json UserDefaults::value(const QString& key) const
{
    const std::string k = utf8(key);
    std::lock_guard lock(m_mutex);
    return stored(k);
}

bool UserDefaults::contains(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    // Registered defaults do not count, so this can be false for a key that value() still answers.
    return m_values.contains(utf8(key));
}

QStringList UserDefaults::keys() const
{
    std::lock_guard lock(m_mutex);
    QStringList result;
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        result << QString::fromStdString(it.key());
    return result;
}

// check decides whether the stored JSON has the wanted type, and convert runs only after it has
// said yes, still under the lock because value refers into the store. Types are not coerced: the
// string "true" read as a bool is WrongType. Null counts as absent.
template<class T, class Check, class Convert> DefaultsValue<T> UserDefaults::typed(const QString& key, Check check, Convert convert) const
{
    const std::string k = utf8(key);
    std::lock_guard lock(m_mutex);
    const nlohmann::json& value = stored(k);
    DefaultsValue<T> result;
    if (value.is_null()) {
        result.status = DefaultsValue<T>::Status::Absent;
    } else if (check(value)) {
        result.status = DefaultsValue<T>::Status::Found;
        result.value = convert(value);
    } else {
        result.status = DefaultsValue<T>::Status::WrongType;
    }
    return result;
}

DefaultsValue<bool> UserDefaults::boolValue(const QString& key) const
{
    return typed<bool>(
        key, [](const auto& v) { return v.is_boolean(); }, [](const auto& v) { return v.template get<bool>(); });
}

DefaultsValue<qint64> UserDefaults::integerValue(const QString& key) const
{
    return typed<qint64>(
        key,
        [](const nlohmann::json& v) {
            // An unsigned number above INT64_MAX would not fit a qint64: 9223372036854775807 is
            // found, 9223372036854775808 is the wrong type. A stored 3.0 is a float and is refused
            // as well.
            return v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX));
        },
        [](const nlohmann::json& v) { return v.get<qint64>(); });
}

DefaultsValue<double> UserDefaults::doubleValue(const QString& key) const
{
    return typed<double>(
        key, [](const auto& v) { return v.is_number(); }, [](const auto& v) { return v.template get<double>(); });
}

DefaultsValue<QString> UserDefaults::stringValue(const QString& key) const
{
    return typed<QString>(
        key, [](const auto& v) { return v.is_string(); },
        [](const auto& v) { return QString::fromStdString(v.template get<std::string>()); });
}

DefaultsValue<nlohmann::json> UserDefaults::arrayValue(const QString& key) const
{
    return typed<nlohmann::json>(
        key, [](const auto& v) { return v.is_array(); }, [](const auto& v) { return v; });
}

DefaultsValue<nlohmann::json> UserDefaults::objectValue(const QString& key) const
{
    return typed<nlohmann::json>(
        key, [](const auto& v) { return v.is_object() && !isDate(v); }, [](const auto& v) { return v; });
}

DefaultsValue<QDateTime> UserDefaults::dateValue(const QString& key) const
{
    DefaultsValue<QDateTime> result = typed<QDateTime>(
        key, [](const auto& v) { return isDate(v); },
        [](const nlohmann::json& v) {
            return QDateTime::fromString(QString::fromStdString(v[kDateKey].get<std::string>()), Qt::ISODateWithMs).toUTC();
        });
    // The shape was right but the text did not parse. Reporting the wrong type means that a date
    // which is found is also valid.
    if (result.found() && !result.value->isValid()) {
        result.status = DefaultsValue<QDateTime>::Status::WrongType;
        result.value.reset();
    }
    return result;
}

void UserDefaults::setBool(const QString& key, bool value)
{
    setValue(key, value);
}
void UserDefaults::setInteger(const QString& key, qint64 value)
{
    setValue(key, static_cast<std::int64_t>(value));
}

void UserDefaults::setDouble(const QString& key, double value)
{
    // JSON has no NaN or infinity; the library would write null, which reads as absent after the
    // next start.
    if (!std::isfinite(value)) {
        qCWarning(lcPreferences, "Refused a non-finite value for %s", qUtf8Printable(key));
        return;
    }
    setValue(key, value);
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    setValue(key, utf8(value));
}

void UserDefaults::setDate(const QString& key, const QDateTime& value)
{
    // Written in UTC with milliseconds: 14:30 in a zone two hours ahead is kept as 12:30 with a Z.
    // dateValue answers in UTC too.
    setValue(key, nlohmann::json { { kDateKey, utf8(value.toUTC().toString(Qt::ISODateWithMs)) } });
}

void UserDefaults::setValue(const QString& key, const nlohmann::json& value)
{
    // The stored object is one level more.
    if (nestsDeeperThan(value, kMaxNestingDepth - 1)) {
        qCWarning(lcPreferences, "Refused a value for %s nested deeper than %d levels", qUtf8Printable(key), kMaxNestingDepth);
        return;
    }
    const std::string k = utf8(key);
    {
        std::lock_guard lock(m_mutex);
        auto& slot = m_values[k];
        if (slot == value)
            return;
        slot = value;
    }
    QStringList taken;
    // Saved before the signals, so a slot sees the merged store. The value stays in memory and
    // changed is emitted even when the save fails. taken brings back the keys another program
    // changed, which are announced after this one.
    saveChange(k, taken);
    emit changed(key);
    for (const QString& other : std::as_const(taken))
        emit changed(other);
}

bool UserDefaults::remove(const QString& key)
{
    const std::string k = utf8(key);
    {
        std::lock_guard lock(m_mutex);
        // An absent key needs no save and counts as success.
        if (m_values.erase(k) == 0)
            return true;
    }
    QStringList taken;
    const bool saved = saveChange(k, taken);
    emit changed(key);
    for (const QString& other : std::as_const(taken))
        emit changed(other);
    return saved;
}

// Reads in what another program wrote since m_stamp before saving, and lays only this key over it.
// If memory holds a=1 and a newly set b=5 while the file now holds a=2 and b=1, the result is a=2
// and b=5, and taken lists a.
bool UserDefaults::saveChange(const std::string& key, QStringList& taken)
{
    const FileStamp now = stampNow();
    std::optional<nlohmann::json> outside;
    {
        std::lock_guard lock(m_mutex);
        if (now.exists && now != m_stamp) {
            const RegularFileRead read = readRegularFile(m_filePath, kMaxFileBytes);
            QString why;
            // A file that cannot be read is written over as before: it would
            // be refused at the next start anyway.
            if (read.ok())
                outside = parsedObject(read.bytes, &why);
        }
        if (outside) {
            // The app's own key over the other program's file.
            if (const auto own = m_values.find(key); own != m_values.end())
                (*outside)[key] = *own;
            else
                outside->erase(key);
            // Compared after the app's own key went in, so that key is not in taken and is not
            // announced twice.
            taken = changedKeys(m_values, *outside);
            std::swap(m_values, *outside);
            m_stamp = now;
        }
    }
    std::string text;
    {
        // Written out under the lock instead of copying the whole store.
        std::lock_guard lock(m_mutex);
        text = m_values.dump(2);
    }
    return save(text);
}

void UserDefaults::reload()
{
    // load() hands back the values it replaced, also when the file was bad and the store was
    // emptied, so the keys lost that way are announced too.
    const nlohmann::json old = load();
    QStringList touched;
    {
        // Compared in place; the new values are not copied.
        std::lock_guard lock(m_mutex);
        touched = changedKeys(old, m_values);
    }
    for (const QString& key : std::as_const(touched))
        emit changed(key);
}

QString UserDefaults::lastError() const
{
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

std::optional<QString> UserDefaults::setAside() const
{
    std::lock_guard lock(m_mutex);
    return m_setAside;
}

nlohmann::json UserDefaults::load()
{
    nlohmann::json parsed = nlohmann::json::object();
    // Taken before the read: a write landing between the two is seen as
    // another program's by the next check, and read again.
    const FileStamp stamp = stampNow();
    const RegularFileRead read = readRegularFile(m_filePath, kMaxFileBytes);
    const bool exists = !read.missing();
    // A missing file is no error: parsed stays an empty object, and the store starts from that.
    if (exists) {
        if (!read.ok())
            return keepAside(read.error);
        QString why;
        std::optional<nlohmann::json> object = parsedObject(read.bytes, &why);
        if (!object)
            return keepAside(why);
        parsed = std::move(*object);
    }
    std::lock_guard lock(m_mutex);
    m_stamp = stamp;
    std::swap(m_values, parsed);
    if (exists)
        m_lastError.clear();
    return parsed;
}

nlohmann::json UserDefaults::keepAside(const QString& reason)
{
    const QString stamp = Clock::system()->now().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = m_filePath + QStringLiteral(".corrupt-") + stamp;
    const auto taken = [](const QString& path) {
        struct stat info {
        };
        // lstat does not follow links, so a link to nothing still counts as a taken name.
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
    };
    // rename would silently replace a file already at the target. A second bad file within the
    // same second therefore gets "-1" after the time, the next "-2", and so on.
    for (int n = 1; taken(aside); ++n)
        aside = m_filePath + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    // The entry itself moves, whatever it is: a link (even one to nothing) or a folder.
    const bool moved = std::rename(QFile::encodeName(m_filePath).constData(), QFile::encodeName(aside).constData()) == 0;
    qCWarning(lcPreferences, "Preferences file %s %s; %s", qUtf8Printable(m_filePath), qUtf8Printable(reason),
        moved ? qUtf8Printable(QStringLiteral("kept aside as ") + aside) : "could not be moved aside");
    std::lock_guard lock(m_mutex);
    nlohmann::json replaced = std::exchange(m_values, nlohmann::json::object());
    m_lastError = QStringLiteral("Preferences file %1: %2").arg(reason, moved ? aside : QStringLiteral("left in place"));
    m_setAside = moved ? aside : m_filePath;
    // If it could not be moved aside, never overwrite it: further writes stay in memory.
    m_readOnly = !moved;
    return replaced;
}

bool UserDefaults::save(const std::string& text)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_readOnly)
            return false;
    }
    // Never write what the next start would refuse: the change stays in memory.
    if (qint64(text.size()) > kMaxFileBytes) {
        const QString error = QStringLiteral("Preferences not saved: they would take more than %1 MiB").arg(kMaxFileBytes / (1024 * 1024));
        qCWarning(lcPreferences, "%s", qUtf8Printable(error));
        return failedToSave(error);
    }
    QString error;
    if (!Paths::ensureDirectory(QFileInfo(m_filePath).path(), 0700, &error)) {
        qCWarning(lcPreferences, "%s", qUtf8Printable(error));
        return failedToSave(error);
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcPreferences, "Could not write %s: %s", qUtf8Printable(m_filePath), qUtf8Printable(file.errorString()));
        return failedToSave(QStringLiteral("%1 can't be written (%2)").arg(m_filePath, file.errorString()));
    }
    // Set on the temporary file before any content goes in, so other users cannot read the
    // preferences in the meantime.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The write results need no test of their own: after a failed write, commit() returns false
    // and leaves the old file in place.
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.write("\n", 1);
    if (!file.commit()) {
        qCWarning(lcPreferences, "Could not write %s: %s", qUtf8Printable(m_filePath), qUtf8Printable(file.errorString()));
        return failedToSave(QStringLiteral("%1 can't be written (%2)").arg(m_filePath, file.errorString()));
    }
    // Taken after the commit, so the watcher's signal for this save finds a matching stamp and
    // reads nothing.
    const FileStamp stamp = stampNow();
    std::lock_guard lock(m_mutex);
    m_stamp = stamp;
    return true;
}

// Each failure replaces m_lastError, but only the first is kept in m_keepFailure and emitted, so a
// disk that stays full does not raise a signal for each change. The result is false so that save
// can return it directly.
bool UserDefaults::failedToSave(const QString& error)
{
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        m_lastError = error;
        first = !m_keepFailure;
        if (first)
            m_keepFailure = error;
    }
    if (first)
        emit keepFailed(error);
    return false;
}

std::optional<QString> UserDefaults::keepFailure() const
{
    std::lock_guard lock(m_mutex);
    return m_keepFailure;
}

} // namespace vantle

#include "moc_UserDefaults.cpp"
