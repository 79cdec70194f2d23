/*
 * Holds the fixed lookup tables behind the notch tabs, quick-add kinds and panel sizes. Each
 * function is a stateless switch from an enum value to a text, hue, number or other enum value.
 * The switches have no default case, so a compiler can warn when a new enumerator is left out; the
 * return after each switch serves values outside the enum.
 */
#include "FeatureUI/Notch/NotchTab.h"

namespace vantle {

QString tabTitle(NotchTab tab)
{
    switch (tab) {
    case NotchTab::Calendar:
        return QStringLiteral("Calendar");
    case NotchTab::Reminders:
        return QStringLiteral("Reminders");
    case NotchTab::Notes:
        return QStringLiteral("Notes");
    case NotchTab::Clipboard:
        return QStringLiteral("Clipboard");
    case NotchTab::Focus:
        return QStringLiteral("Focus");
    }
    return {};
}

// These are symbol names for lookup, not display text, so they must match the icon set exactly.
QString tabSymbol(NotchTab tab)
{
    switch (tab) {
    case NotchTab::Calendar:
        return QStringLiteral("calendar");
    case NotchTab::Reminders:
        return QStringLiteral("checkmark.circle");
    case NotchTab::Notes:
        return QStringLiteral("note.text");
    case NotchTab::Clipboard:
        return QStringLiteral("list.clipboard");
    case NotchTab::Focus:
        return QStringLiteral("timer");
    }
    return {};
}

PaletteHue tabHue(NotchTab tab)
{
    switch (tab) {
    case NotchTab::Calendar:
        return PaletteHue::Blue;
    case NotchTab::Reminders:
        return PaletteHue::Green;
    case NotchTab::Notes:
        return PaletteHue::Yellow;
    case NotchTab::Clipboard:
        return PaletteHue::Orange;
    case NotchTab::Focus:
        return PaletteHue::Purple;
    }
    // A neutral hue stands in here, since a hue has no empty value as the texts do.
    return PaletteHue::Gray;
}

// Inverse of quickAddTab() on the three tabs that have a kind: Calendar gives event, and event
// gives Calendar. Change both together.
std::optional<QuickAddKind> tabQuickAddKind(NotchTab tab)
{
    switch (tab) {
    case NotchTab::Calendar:
        return QuickAddKind::event;
    case NotchTab::Reminders:
        return QuickAddKind::reminder;
    case NotchTab::Notes:
        return QuickAddKind::note;
    case NotchTab::Clipboard:
    case NotchTab::Focus:
        break;
    }
    // Clipboard and Focus arrive here through their break, so this is an ordinary result and
    // callers must test for it.
    return std::nullopt;
}

NotchTab quickAddTab(QuickAddKind kind)
{
    switch (kind) {
    case QuickAddKind::event:
        return NotchTab::Calendar;
    case QuickAddKind::reminder:
        return NotchTab::Reminders;
    case QuickAddKind::note:
        return NotchTab::Notes;
    }
    // The return type has no empty value, so a value outside the enum falls back to the calendar
    // tab.
    return NotchTab::Calendar;
}

QString quickAddPlaceholder(QuickAddKind kind)
{
    switch (kind) {
    case QuickAddKind::event:
        // The curly quotes are outside ASCII, so the narrow literal is decoded as UTF-8; a Latin-1
        // conversion would garble them.
        return QString::fromUtf8("Add an event, e.g. \u201CLunch with Sam tomorrow 1pm\u201D");
    case QuickAddKind::reminder:
        return QString::fromUtf8("Add a task, e.g. \u201CPay rent Friday\u201D");
    case QuickAddKind::note:
        return QString::fromUtf8("Jot down a note\u2026");
    }
    return {};
}

// Each name is the symbol of the kind's tab with ".badge.plus" added, so note.text becomes
// note.text.badge.plus. A change in tabSymbol() needs the same change here.
QString quickAddSymbol(QuickAddKind kind)
{
    switch (kind) {
    case QuickAddKind::event:
        return QStringLiteral("calendar.badge.plus");
    case QuickAddKind::reminder:
        return QStringLiteral("checkmark.circle.badge.plus");
    case QuickAddKind::note:
        return QStringLiteral("note.text.badge.plus");
    }
    return {};
}

// The letters must stay distinct, as each one alone selects a kind.
QChar quickAddKeyEquivalent(QuickAddKind kind)
{
    switch (kind) {
    case QuickAddKind::event:
        return QLatin1Char('e');
    case QuickAddKind::reminder:
        return QLatin1Char('r');
    case QuickAddKind::note:
        return QLatin1Char('n');
    }
    return {};
}

QString panelSizeDisplayName(NotchPanelSize size)
{
    switch (size) {
    case NotchPanelSize::Compact:
        return QStringLiteral("Compact");
    case NotchPanelSize::Standard:
        return QStringLiteral("Standard");
    case NotchPanelSize::Large:
        return QStringLiteral("Large");
    }
    return {};
}

// A factor relative to Standard: a length of 500 becomes 440 in Compact and 570 in Large.
double panelSizeScale(NotchPanelSize size)
{
    switch (size) {
    case NotchPanelSize::Compact:
        return 0.88;
    case NotchPanelSize::Standard:
        return 1.0;
    case NotchPanelSize::Large:
        return 1.14;
    }
    return 1.0;
}

} // namespace vantle
