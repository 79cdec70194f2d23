/*
 * Forwards QML's queries to the shared symbol table, holding no state.
 */
#include "FeatureUI/Design/Symbols.h"

#include "FeatureUI/Design/SymbolTable.h"

namespace vantle {

Symbols::Symbols(QObject* parent)
    : QObject(parent)
{ }

QStringList Symbols::names()
{
    return SymbolTable::shared().names();
}

QString Symbols::fallbackSource()
{
    // The resource starts with ":/", so the prefix makes it a "qrc:/" URL.
    return QStringLiteral("qrc") + SymbolTable::fallback().resource;
}

bool Symbols::contains(const QString& name)
{
    return SymbolTable::shared().contains(name);
}

} // namespace vantle

#include "moc_Symbols.cpp"
