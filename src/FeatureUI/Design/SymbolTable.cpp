/*
 * Parses the embedded JSON once into a hash from symbol name to resource path and scale, which
 * lookups then read. Resolving a fill name and finding its entry are separate steps, and an
 * unknown name yields no entry, so callers choose the fallback themselves.
 */
#include "FeatureUI/Design/SymbolTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace vantle {

namespace {
QString resourceOf(const QString& file)
{
    return QStringLiteral(":/Vantle/Design/symbols/%1.svg").arg(file);
}
} // namespace

const SymbolTable& SymbolTable::shared()
{
    // Built on the first call and kept for the process; a missing resource ends the application
    // here.
    static const SymbolTable table = [] {
        QFile file(QStringLiteral(":/Vantle/Design/symbols/symbols.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The symbol table is missing from the resources");
        return fromJson(file.readAll());
    }();
    return table;
}

SymbolTable SymbolTable::fromJson(const QByteArray& json)
{
    SymbolTable table;
    // Malformed JSON gives an empty object, hence an empty table rather than an error.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QJsonObject row = it.value().toObject();
        const QString file = row.value(QStringLiteral("file")).toString();
        if (file.isEmpty())
            continue;
        table.m_entries.insert(it.key(), Entry { resourceOf(file), row.value(QStringLiteral("scale")).toDouble(1) });
    }
    return table;
}

std::optional<SymbolTable::Entry> SymbolTable::entry(const QString& name) const
{
    const auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd())
        return std::nullopt;
    return *it;
}

QString SymbolTable::resolvedName(const QString& name, bool fill) const
{
    // With fill, "star" gives "star.fill" if listed; a name already ending so is not suffixed
    // twice.
    if (fill && !name.endsWith(QLatin1String(".fill"))) {
        const QString filled = name + QLatin1String(".fill");
        if (m_entries.contains(filled))
            return filled;
    }
    return name;
}

QStringList SymbolTable::names() const
{
    QStringList names = m_entries.keys();
    // The hash's key order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

SymbolTable::Entry SymbolTable::fallback()
{
    return Entry { resourceOf(QStringLiteral("question-square-fill")), 1 };
}

} // namespace vantle
