#pragma once

#include "FeatureUI/Services/QuickAddKind.h"
#include "Theming/PaletteHue.h"
#include "Theming/RawEnum.h"

#include <QChar>
#include <QString>

#include <optional>

namespace vantle {

// The notch panel's tabs, in their canonical order (also the default list of
// visible tabs). The raw values are what the settings store.
enum class NotchTab { Calendar, Reminders, Notes, Clipboard, Focus };

template<> struct RawEnumTraits<NotchTab> {
    static constexpr std::array<const char*, 5> raw { "calendar", "reminders", "notes", "clipboard", "focus" };
};

// The panel's size steps.
enum class NotchPanelSize { Compact, Standard, Large };

template<> struct RawEnumTraits<NotchPanelSize> {
    static constexpr std::array<const char*, 3> raw { "compact", "standard", "large" };
};

// The tab's display name, symbol and tint.
[[nodiscard]] QString tabTitle(NotchTab tab);
[[nodiscard]] QString tabSymbol(NotchTab tab);
[[nodiscard]] PaletteHue tabHue(NotchTab tab);
// What quick add creates on the tab; the clipboard and focus tabs have none.
[[nodiscard]] std::optional<QuickAddKind> tabQuickAddKind(NotchTab tab);

// The tab that shows the kind's quick-add field.
[[nodiscard]] NotchTab quickAddTab(QuickAddKind kind);
[[nodiscard]] QString quickAddPlaceholder(QuickAddKind kind);
[[nodiscard]] QString quickAddSymbol(QuickAddKind kind);
// The letter that starts quick add of the kind with Ctrl.
[[nodiscard]] QChar quickAddKeyEquivalent(QuickAddKind kind);

[[nodiscard]] QString panelSizeDisplayName(NotchPanelSize size);
// The factor by which the notch window scales the expanded panel.
[[nodiscard]] double panelSizeScale(NotchPanelSize size);

} // namespace vantle
