#pragma once

#include "CoreModels/ListIcon.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vantle {

// The icons a list can be given, by section: symbols the application can
// draw and emoji, in fixed tables. Both catalogues are built once, at their
// first read, and shared by every opening of the picker.
namespace ListIconCatalog {

struct Section {
    QString title;
    QList<ListIcon> items;
    friend bool operator==(const Section&, const Section&) = default;
};

// The symbol sections, keeping only the names the symbol table can draw.
[[nodiscard]] const QList<Section>& symbolSections();
[[nodiscard]] const QList<Section>& emojiSections();

// The symbol sections over another availability test: each name asked once,
// the first occurrence of a name wins across sections, an emptied section stays.
[[nodiscard]] QList<Section> buildSymbolSections(const std::function<bool(const QString& name)>& available);
// Every name of the symbol table as written, in table order (with repeats).
[[nodiscard]] QStringList rawSymbolNames();

// A text split into its characters (extended grapheme clusters), in order.
[[nodiscard]] QStringList characters(const QString& text);

// The search names of emoji already derived, by emoji; filled by the
// picker's search, never cleared or stored. Main thread only.
[[nodiscard]] QHash<QString, QString>& emojiNames();

} // namespace ListIconCatalog

} // namespace vantle
