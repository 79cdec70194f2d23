/*
 * Moves JSON text between callers and the settings table, one row per key, reading through the
 * pool's read and changing through its write.
 */
#include "Persistence/SettingsStore.h"

#include "Persistence/DatabasePool.h"

namespace vantle {

SettingsStore::SettingsStore(std::shared_ptr<DatabasePool> writer)
    : m_writer(std::move(writer))
{ }

// The text "a/b" is stored as "a\/b"; JSON parsers read both forms as the same string.
QString SettingsStore::compactText(const nlohmann::json& json)
{
    // Slashes are written escaped ("\/"), the form the stored values have
    // always had; outside strings JSON text holds no slash.
    return QString::fromStdString(json.dump()).replace(QLatin1Char('/'), QStringLiteral("\\/"));
}

std::optional<QString> SettingsStore::jsonText(const QString& key) const
{
    return m_writer->read([&key](DatabaseConnection& db) -> std::optional<QString> {
        const auto row = db.queryOne(QStringLiteral("SELECT value_json FROM settings WHERE key = ?"), { key });
        if (!row)
            return std::nullopt;
        return row->text(QStringLiteral("value_json"));
    });
}

void SettingsStore::setJsonText(const std::optional<QString>& json, const QString& key)
{
    m_writer->write([&](DatabaseConnection& db) {
        // Deleting a key that has no row changes nothing, so clearing needs no check first. The
        // upsert replaces an existing value in place; ON CONFLICT(key) needs a unique constraint
        // on key, without which SQLite rejects the statement.
        if (!json)
            db.execute(QStringLiteral("DELETE FROM settings WHERE key = ?"), { key });
        else
            db.execute(QStringLiteral("INSERT INTO settings (key, value_json) VALUES (?, ?)\n"
                                      "ON CONFLICT(key) DO UPDATE SET value_json = excluded.value_json"),
                { key, *json });
    });
}

} // namespace vantle
