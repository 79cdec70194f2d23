#pragma once

#include "CoreModels/EnumTraits.h"

#include <QList>
#include <QString>

#include <array>

namespace vantle {

// The pages of the main window, in the sidebar's declaration order. The raw
// values are stored (scene storage, "sidebar.hiddenSections"), so they never change.
enum class SidebarSection { home, calendar, reminders, notes, contacts, clipboard, linkedItems, recentlyEdited, trash, settings };

template<> struct EnumTraits<SidebarSection> {
    static constexpr const char* name = "SidebarSection";
    static constexpr std::array cases {
        std::pair { SidebarSection::home, "home" },
        std::pair { SidebarSection::calendar, "calendar" },
        std::pair { SidebarSection::reminders, "reminders" },
        std::pair { SidebarSection::notes, "notes" },
        std::pair { SidebarSection::contacts, "contacts" },
        std::pair { SidebarSection::clipboard, "clipboard" },
        std::pair { SidebarSection::linkedItems, "linkedItems" },
        std::pair { SidebarSection::recentlyEdited, "recentlyEdited" },
        std::pair { SidebarSection::trash, "trash" },
        std::pair { SidebarSection::settings, "settings" },
    };
};

namespace sidebarsection {

// What the sidebar and the settings pages draw for a page.
[[nodiscard]] QString title(SidebarSection section);
[[nodiscard]] QString symbol(SidebarSection section);
// Lines separated by "\n"; empty for settings.
[[nodiscard]] QString tagline(SidebarSection section);

// The section of a stored name, home for any other text (matched exactly).
[[nodiscard]] SidebarSection restoring(QStringView rawValue);

// The sidebar's own order: clipboard before contacts, unlike the declaration.
[[nodiscard]] const QList<SidebarSection>& primary();
[[nodiscard]] const QList<SidebarSection>& smartViews();

} // namespace sidebarsection

[[nodiscard]] size_t qHash(SidebarSection section, size_t seed = 0);

} // namespace vantle
