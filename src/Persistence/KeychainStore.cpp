/*
 * Stores byte values through libsecret, one item per service and account pair. Reads, writes and
 * removals first ask isAvailable(), which queries the session bus, and give up at once when it
 * says no. GLib errors are cleared, not passed on, so callers see just an absent value or false.
 */
#include "Persistence/KeychainStore.h"

// GLib's headers name a struct field "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace vantle {

namespace {

// The static gives libsecret one schema whose address stays valid. Its attribute names must match
// those passed in the calls below, and the null name ends the list.
const SecretSchema* schema()
{
    static const SecretSchema value = {
        "com.vantle.app.SecureValue",
        SECRET_SCHEMA_NONE,
        {
            { "service", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "account", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &value;
}

// Applies to each bus call; isAvailable() can make two, so they may take up to 4000 ms together.
constexpr int kBusTimeoutMs = 2000;
const char* const kSecretsName = "org.freedesktop.secrets";

// On true the caller owns `*reply` and must unref it; on false it is null.
bool callBool(GDBusConnection* bus, const char* method, GVariant* arguments, const GVariantType* replyType, GVariant** reply)
{
    GError* error = nullptr;
    *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, arguments,
        replyType, G_DBUS_CALL_FLAGS_NONE, kBusTimeoutMs, nullptr, &error);
    g_clear_error(&error);
    return *reply != nullptr;
}

} // namespace

KeychainStore::KeychainStore(QString service)
    : m_service(std::move(service))
{ }

// Asks whether the name has an owner, then whether it could be activated. Neither question starts
// the service.
bool KeychainStore::isAvailable() const
{
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    g_clear_error(&error);
    if (!bus)
        return false;
    bool available = false;
    GVariant* reply = nullptr;
    if (callBool(bus, "NameHasOwner", g_variant_new("(s)", kSecretsName), G_VARIANT_TYPE("(b)"), &reply)) {
        gboolean owned = FALSE;
        g_variant_get(reply, "(b)", &owned);
        available = owned;
        g_variant_unref(reply);
    }
    if (!available && callBool(bus, "ListActivatableNames", nullptr, G_VARIANT_TYPE("(as)"), &reply)) {
        GVariantIter* names = nullptr;
        g_variant_get(reply, "(as)", &names);
        const gchar* name = nullptr;
        // "&s" lends a string owned by the reply, so `name` is not freed and the reply must
        // outlive the loop.
        while (!available && g_variant_iter_next(names, "&s", &name))
            available = g_strcmp0(name, kSecretsName) == 0;
        g_variant_iter_free(names);
        g_variant_unref(reply);
    }
    g_object_unref(bus);
    return available;
}

std::optional<QByteArray> KeychainStore::read(const QString& key) const
{
    if (!isAvailable())
        return std::nullopt;
    // Named locals keep the UTF-8 buffers alive while libsecret uses their raw pointers.
    const QByteArray service = m_service.toUtf8();
    const QByteArray account = key.toUtf8();
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(
        schema(), nullptr, &error, "service", service.constData(), "account", account.constData(), nullptr);
    g_clear_error(&error);
    if (!value)
        return std::nullopt;
    gsize length = 0;
    const gchar* data = secret_value_get(value, &length);
    // The bytes belong to `value`, so they are copied before the unref. A zero-length secret gives
    // an empty array, not nullopt.
    QByteArray bytes(data, qsizetype(length));
    secret_value_unref(value);
    return bytes;
}

bool KeychainStore::write(const QString& key, const QByteArray& value)
{
    if (!isAvailable())
        return false;
    const QByteArray service = m_service.toUtf8();
    const QByteArray account = key.toUtf8();
    // A label for people, such as "Vantle mail (token)" for service "mail" and key "token";
    // lookups use the attributes instead.
    const QByteArray label = QStringLiteral("Vantle %1 (%2)").arg(m_service, key).toUtf8();
    SecretValue* secret = secret_value_new(value.constData(), value.size(), "application/octet-stream");
    GError* error = nullptr;
    // Storing under the same attributes replaces the existing item's secret.
    const gboolean stored = secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret, nullptr,
        &error, "service", service.constData(), "account", account.constData(), nullptr);
    g_clear_error(&error);
    secret_value_unref(secret);
    return stored;
}

// Returns nothing, so a missing item and a failed removal look the same to the caller.
void KeychainStore::remove(const QString& key)
{
    if (!isAvailable())
        return;
    const QByteArray service = m_service.toUtf8();
    const QByteArray account = key.toUtf8();
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "service", service.constData(), "account", account.constData(), nullptr);
    g_clear_error(&error);
}

} // namespace vantle
