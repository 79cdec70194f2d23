#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The one table from the interface's symbol names to the bundled icon files
// (symbols.json, embedded with its SVGs). A name is only ever a key of this
// table: stored names (list icons) are looked up, never turned into paths.
class SymbolTable
{
public:
    struct Entry {
        QString resource; // ":/Vantle/Design/symbols/<file>.svg"
        double scale = 1;
    };

    // The table built into the application.
    [[nodiscard]] static const SymbolTable& shared();
    // Parses a table document; entries without a file are skipped.
    [[nodiscard]] static SymbolTable fromJson(const QByteArray& json);

    [[nodiscard]] bool contains(const QString& name) const { return m_entries.contains(name); }
    [[nodiscard]] std::optional<Entry> entry(const QString& name) const;
    // The fill variant ("<name>.fill") when the table has one, else the name itself.
    [[nodiscard]] QString resolvedName(const QString& name, bool fill) const;
    [[nodiscard]] QStringList names() const;
    // What an unknown name draws: a visible square question mark.
    [[nodiscard]] static Entry fallback();

private:
    QHash<QString, Entry> m_entries;
};

} // namespace vantle
