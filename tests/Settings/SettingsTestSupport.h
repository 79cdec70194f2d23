#pragma once

#include "Platform/GlobalShortcuts/GlobalShortcutBackend.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>

namespace vantle::test {

// A desktop that gives or refuses each shortcut as the test says.
class ScriptedDesktop : public GlobalShortcutBackend
{
public:
    [[nodiscard]] QString name() const override { return QStringLiteral("scripted"); }
    Grab grab(const QString& id, const GlobalShortcut& shortcut) override
    {
        if (othersHold.contains(shortcut))
            return Grab::taken;
        held.insert(id);
        return Grab::grabbed;
    }
    void release(const QString& id) override { held.remove(id); }
    Grab probe(const GlobalShortcut& shortcut) override
    {
        return othersHold.contains(shortcut) && !probeMisses ? Grab::taken : Grab::grabbed;
    }

    QList<GlobalShortcut> othersHold;
    // The trial grab sees nothing: another client takes the keys only later.
    bool probeMisses = false;
    QSet<QString> held;
};

// The titles of a menu's options ({ value, title }).
inline QStringList optionTitles(const QVariantList& options)
{
    QStringList result;
    for (const QVariant& option : options)
        result << option.toMap().value(QStringLiteral("title")).toString();
    return result;
}

inline GlobalShortcut keys(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return GlobalShortcut { key, modifiers };
}

} // namespace vantle::test
