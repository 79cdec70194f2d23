#pragma once

#include "CoreModels/JsonCoding.h"
#include "Persistence/AppSettingKey.h"

#include <QString>

#include <memory>
#include <optional>

namespace vantle {

class DatabasePool;

// Named values as compact JSON text in the settings table (dates as seconds
// since 2001). Synchronous: meant for the GUI thread, so reads go to a reader
// connection and never queue behind a long write. No cache, so two stores
// over one database always agree. Throws database and JSON errors.
class SettingsStore
{
public:
    explicit SettingsStore(std::shared_ptr<DatabasePool> writer);

    template<class T> [[nodiscard]] std::optional<T> value(const QString& key) const
    {
        const std::optional<QString> text = jsonText(key);
        if (!text)
            return std::nullopt;
        return decodeJsonText<T>(text->toStdString());
    }

    // An absent value deletes the row.
    template<class T> void set(const std::optional<T>& value, const QString& key)
    {
        setJsonText(value ? std::optional<QString>(encode(*value)) : std::nullopt, key);
    }
    template<class T> void set(const T& value, const QString& key) { setJsonText(encode(value), key); }

    // The stored value, or the key's default when it has none; a stored value
    // that does not decode throws rather than falling back.
    template<class T> [[nodiscard]] T value(AppSettingKey key) const
    {
        if (auto stored = value<T>(rawValue(key)))
            return std::move(*stored);
        return decodeJsonText<T>(defaultJsonText(key).toStdString());
    }
    template<class T> void set(const std::optional<T>& value, AppSettingKey key) { set(value, rawValue(key)); }
    template<class T> void set(const T& value, AppSettingKey key) { set(value, rawValue(key)); }

    // The raw JSON text of a key.
    [[nodiscard]] std::optional<QString> jsonText(const QString& key) const;
    void setJsonText(const std::optional<QString>& json, const QString& key);

private:
    template<class T> static QString encode(const T& value) { return compactText(encodeJson(value)); }
    static QString compactText(const nlohmann::json& json);

    std::shared_ptr<DatabasePool> m_writer;
};

} // namespace vantle
