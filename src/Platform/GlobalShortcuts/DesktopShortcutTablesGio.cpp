// GIO's headers name struct members "signals", which Qt defines as a
// keyword: they come first, and this file is compiled on its own.
#include <gio/gio.h>

#include "Platform/GlobalShortcuts/DesktopShortcutTables.h"

namespace vantle::DesktopShortcutTables {

namespace {

// Appends the accelerators of one setting to `into`. The caller passes all keys of a schema,
// whatever their type, so values that are neither a string nor a list of strings are skipped here.
void collect(GSettings* settings, const char* key, QList<GlobalShortcut>& into)
{
    GVariant* value = g_settings_get_value(settings, key);
    if (!value)
        return;
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING_ARRAY)) {
        gsize count = 0;
        // The array returned is ours, but its strings still belong to `value`: only the array is
        // freed, and `value` must outlive the loop.
        const gchar** strings = g_variant_get_strv(value, &count);
        for (gsize i = 0; i < count; ++i) {
            if (const std::optional<GlobalShortcut> shortcut = parseGnomeAccelerator(QString::fromUtf8(strings[i])))
                into.append(*shortcut);
        }
        g_free(static_cast<gpointer>(strings));
    } else if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) {
        if (const std::optional<GlobalShortcut> shortcut = parseGnomeAccelerator(QString::fromUtf8(g_variant_get_string(value, nullptr))))
            into.append(*shortcut);
    }
    // g_settings_get_value hands over a reference, which is given back for skipped types too.
    g_variant_unref(value);
}

} // namespace

const QList<const char*>& gnomeSchemas()
{
    static const QList<const char*> schemas {
        "org.gnome.desktop.wm.keybindings",
        "org.gnome.shell.keybindings",
        "org.gnome.mutter.keybindings",
        "org.gnome.settings-daemon.plugins.media-keys",
    };
    return schemas;
}

QList<GlobalShortcut> readGnomeShortcuts()
{
    QList<GlobalShortcut> shortcuts;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return shortcuts;
    for (const char* id : gnomeSchemas()) {
        // g_settings_new aborts the process on a schema that is not installed.
        GSettingsSchema* schema = g_settings_schema_source_lookup(source, id, TRUE);
        if (!schema)
            continue;
        // Null backend and path mean the default backend and the path the schema itself declares,
        // so a listed schema must have a fixed path.
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        gchar** keys = g_settings_schema_list_keys(schema);
        for (gchar** key = keys; key && *key; ++key)
            collect(settings, *key, shortcuts);
        // Key list, settings object and schema are all owned by this pass of the loop and released
        // before the next.
        g_strfreev(keys);
        g_object_unref(settings);
        g_settings_schema_unref(schema);
    }
    return shortcuts;
}

} // namespace vantle::DesktopShortcutTables
