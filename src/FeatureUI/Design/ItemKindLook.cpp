/*
 * Maps an item kind to the symbol name and tile hue that stand for it, through two stateless
 * switches.
 */
#include "FeatureUI/Design/ItemKindLook.h"

namespace vantle::ItemKindLook {

QString symbol(ItemKind kind)
{
    switch (kind) {
    case ItemKind::event:
        return QStringLiteral("calendar");
    case ItemKind::reminder:
        return QStringLiteral("checklist");
    case ItemKind::note:
        return QStringLiteral("note.text");
    case ItemKind::reminderList:
        return QStringLiteral("list.bullet");
    }
    // With no default case, a compiler can warn of an unlisted kind; a value outside the four gets
    // an empty name here and Gray in hue().
    return {};
}

PaletteHue hue(ItemKind kind)
{
    switch (kind) {
    case ItemKind::event:
        return PaletteHue::Blue;
    case ItemKind::reminder:
        return PaletteHue::Indigo;
    case ItemKind::note:
        return PaletteHue::Yellow;
    case ItemKind::reminderList:
        return PaletteHue::Teal;
    }
    return PaletteHue::Gray;
}

} // namespace vantle::ItemKindLook
