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

} // namespace

UserDefaults::UserDefaults(QString filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
{
    load();
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* instance = new UserDefaults(Paths::preferencesFile());
    return *instance;
}

void UserDefaults::registerDefaults(const nlohmann::json& defaults)
{
    if (!defaults.is_object())
        return;
    std::lock_guard lock(m_mutex);
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_defaults[it.key()] = it.value();
}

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
    setValue(key, nlohmann::json { { kDateKey, utf8(value.toUTC().toString(Qt::ISODateWithMs)) } });
}

void UserDefaults::setValue(const QString& key, const nlohmann::json& value)
{
    // The stored object is one level more.
    if (nestsDeeperThan(value, kMaxNestingDepth - 1)) {
        qCWarning(lcPreferences, "Refused a value for %s nested deeper than %d levels", qUtf8Printable(key), kMaxNestingDepth);
        return;
    }
    std::string text;
    {
        std::lock_guard lock(m_mutex);
        auto& slot = m_values[utf8(key)];
        if (slot == value)
            return;
        slot = value;
        // Written out under the lock instead of copying the whole store.
        text = m_values.dump(2);
    }
    save(text);
    emit changed(key);
}

bool UserDefaults::remove(const QString& key)
{
    std::string text;
    {
        std::lock_guard lock(m_mutex);
        if (m_values.erase(utf8(key)) == 0)
            return true;
        text = m_values.dump(2);
    }
    const bool saved = save(text);
    emit changed(key);
    return saved;
}

void UserDefaults::reload()
{
    const nlohmann::json old = load();
    QStringList touched;
    {
        // Compared in place; the new values are not copied.
        std::lock_guard lock(m_mutex);
        for (auto it = old.begin(); it != old.end(); ++it) {
            const auto now = m_values.find(it.key());
            if (now == m_values.end() || *now != *it)
                touched << QString::fromStdString(it.key());
        }
        for (auto it = m_values.begin(); it != m_values.end(); ++it)
            if (!old.contains(it.key()))
                touched << QString::fromStdString(it.key());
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
    const RegularFileRead read = readRegularFile(m_filePath, kMaxFileBytes);
    const bool exists = !read.missing();
    if (exists) {
        if (!read.ok())
            return keepAside(read.error);
        const QByteArray& bytes = read.bytes;
        // The parser keeps a stack of its own; a level past the limit is
        // dropped unbuilt and the file refused.
        bool tooDeep = false;
        const auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start)
                && depth >= kMaxNestingDepth)
                tooDeep = true;
            return !tooDeep;
        };
        parsed = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), limitDepth, false);
        if (tooDeep)
            return keepAside(QStringLiteral("nests deeper than %1 levels").arg(kMaxNestingDepth));
        if (parsed.is_discarded() || !parsed.is_object())
            return keepAside(QStringLiteral("not a JSON object"));
    }
    std::lock_guard lock(m_mutex);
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
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
    };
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
        std::lock_guard lock(m_mutex);
        m_lastError = error;
        return false;
    }
    QString error;
    if (!Paths::ensureDirectory(QFileInfo(m_filePath).path(), 0700, &error)) {
        qCWarning(lcPreferences, "%s", qUtf8Printable(error));
        std::lock_guard lock(m_mutex);
        m_lastError = error;
        return false;
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcPreferences, "Could not write %s: %s", qUtf8Printable(m_filePath), qUtf8Printable(file.errorString()));
        std::lock_guard lock(m_mutex);
        m_lastError = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.write("\n", 1);
    if (!file.commit()) {
        qCWarning(lcPreferences, "Could not write %s: %s", qUtf8Printable(m_filePath), qUtf8Printable(file.errorString()));
        std::lock_guard lock(m_mutex);
        m_lastError = file.errorString();
        return false;
    }
    return true;
}

} // namespace vantle

#include "moc_UserDefaults.cpp"
