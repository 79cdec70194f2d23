#include "Platform/UserDefaults.h"

#include "Platform/Logging.h"
#include "Platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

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

} // namespace

UserDefaults::UserDefaults(QString filePath, QObject* parent)
    : QObject(parent), m_filePath(std::move(filePath))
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

nlohmann::json UserDefaults::value(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    const std::string k = utf8(key);
    if (auto it = m_values.find(k); it != m_values.end())
        return *it;
    if (auto it = m_defaults.find(k); it != m_defaults.end())
        return *it;
    return nullptr;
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

namespace {

template<class T, class Check, class Convert>
DefaultsValue<T> typed(const nlohmann::json& value, Check check, Convert convert)
{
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

} // namespace

DefaultsValue<bool> UserDefaults::boolValue(const QString& key) const
{
    return typed<bool>(value(key), [](const auto& v) { return v.is_boolean(); }, [](const auto& v) { return v.template get<bool>(); });
}

DefaultsValue<qint64> UserDefaults::integerValue(const QString& key) const
{
    return typed<qint64>(
        value(key),
        [](const nlohmann::json& v) {
            return v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX));
        },
        [](const nlohmann::json& v) { return v.get<qint64>(); });
}

DefaultsValue<double> UserDefaults::doubleValue(const QString& key) const
{
    return typed<double>(value(key), [](const auto& v) { return v.is_number(); }, [](const auto& v) { return v.template get<double>(); });
}

DefaultsValue<QString> UserDefaults::stringValue(const QString& key) const
{
    return typed<QString>(value(key), [](const auto& v) { return v.is_string(); },
                          [](const auto& v) { return QString::fromStdString(v.template get<std::string>()); });
}

DefaultsValue<nlohmann::json> UserDefaults::arrayValue(const QString& key) const
{
    return typed<nlohmann::json>(value(key), [](const auto& v) { return v.is_array(); }, [](const auto& v) { return v; });
}

DefaultsValue<nlohmann::json> UserDefaults::objectValue(const QString& key) const
{
    return typed<nlohmann::json>(value(key), [](const auto& v) { return v.is_object() && !isDate(v); }, [](const auto& v) { return v; });
}

DefaultsValue<QDateTime> UserDefaults::dateValue(const QString& key) const
{
    DefaultsValue<QDateTime> result = typed<QDateTime>(
        value(key), [](const auto& v) { return isDate(v); },
        [](const nlohmann::json& v) { return QDateTime::fromString(QString::fromStdString(v[kDateKey].get<std::string>()), Qt::ISODateWithMs).toUTC(); });
    if (result.found() && !result.value->isValid()) {
        result.status = DefaultsValue<QDateTime>::Status::WrongType;
        result.value.reset();
    }
    return result;
}

void UserDefaults::setBool(const QString& key, bool value) { setValue(key, value); }
void UserDefaults::setInteger(const QString& key, qint64 value) { setValue(key, static_cast<std::int64_t>(value)); }

void UserDefaults::setDouble(const QString& key, double value)
{
    if (!std::isfinite(value)) {
        qCWarning(lcPreferences, "Refused a non-finite value for %s", qUtf8Printable(key));
        return;
    }
    setValue(key, value);
}

void UserDefaults::setString(const QString& key, const QString& value) { setValue(key, utf8(value)); }

void UserDefaults::setDate(const QString& key, const QDateTime& value)
{
    setValue(key, nlohmann::json{{kDateKey, utf8(value.toUTC().toString(Qt::ISODateWithMs))}});
}

void UserDefaults::setValue(const QString& key, const nlohmann::json& value)
{
    nlohmann::json snapshot;
    {
        std::lock_guard lock(m_mutex);
        auto& slot = m_values[utf8(key)];
        if (slot == value)
            return;
        slot = value;
        snapshot = m_values;
    }
    save(snapshot);
    emit changed(key);
}

void UserDefaults::remove(const QString& key)
{
    nlohmann::json snapshot;
    {
        std::lock_guard lock(m_mutex);
        if (m_values.erase(utf8(key)) == 0)
            return;
        snapshot = m_values;
    }
    save(snapshot);
    emit changed(key);
}

void UserDefaults::reload()
{
    QStringList before = keys();
    nlohmann::json old;
    {
        std::lock_guard lock(m_mutex);
        old = m_values;
    }
    load();
    nlohmann::json now;
    {
        std::lock_guard lock(m_mutex);
        now = m_values;
    }
    QStringList touched = before;
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!touched.contains(QString::fromStdString(it.key())))
            touched << QString::fromStdString(it.key());
    for (const QString& key : touched) {
        const std::string k = utf8(key);
        const bool was = old.contains(k), is = now.contains(k);
        if (was != is || (was && old[k] != now[k]))
            emit changed(key);
    }
}

QString UserDefaults::lastError() const
{
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

void UserDefaults::load()
{
    QFile file(m_filePath);
    if (!file.exists()) {
        std::lock_guard lock(m_mutex);
        m_values = nlohmann::json::object();
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        keepAside(QStringLiteral("unreadable: ") + file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    nlohmann::json parsed = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        keepAside(QStringLiteral("not a JSON object"));
        return;
    }
    std::lock_guard lock(m_mutex);
    m_values = std::move(parsed);
    m_lastError.clear();
}

void UserDefaults::keepAside(const QString& reason)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = m_filePath + QStringLiteral(".corrupt-") + stamp;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = m_filePath + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    const bool moved = QFile::rename(m_filePath, aside);
    qCWarning(lcPreferences, "Preferences file %s %s; %s", qUtf8Printable(m_filePath), qUtf8Printable(reason),
              moved ? qUtf8Printable(QStringLiteral("kept aside as ") + aside) : "could not be moved aside");
    std::lock_guard lock(m_mutex);
    m_values = nlohmann::json::object();
    m_lastError = QStringLiteral("Preferences file %1: %2").arg(reason, moved ? aside : QStringLiteral("left in place"));
    // If it could not be moved aside, never overwrite it: further writes stay in memory.
    m_readOnly = !moved;
}

bool UserDefaults::save(const nlohmann::json& snapshot)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_readOnly)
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
    const std::string text = snapshot.dump(2);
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
