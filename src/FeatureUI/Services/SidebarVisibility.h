#pragma once

#include "FeatureUI/Services/SidebarSection.h"

#include <QSet>
#include <QString>

namespace vantle {

class UserDefaults;

// Which sidebar pages the user hides: single sections and, as a whole, the
// smart views. Home and settings can never be hidden. Rebuilt from the user
// defaults whenever needed; it writes nothing itself.
struct SidebarVisibility {
    QSet<SidebarSection> hidden;
    bool showsSmartViews = true;

    SidebarVisibility() = default;
    // Parses the stored text: pieces between "," matched exactly, unknown ones
    // dropped, home and settings removed.
    SidebarVisibility(const QString& hiddenRawValue, bool showsSmartViews);

    [[nodiscard]] static SidebarVisibility stored(const UserDefaults& defaults);

    // Sorted raw values joined by ",".
    [[nodiscard]] QString hiddenRawValue() const;
    [[nodiscard]] QList<SidebarSection> primary() const;
    [[nodiscard]] QList<SidebarSection> smartViews() const;
    [[nodiscard]] static const QList<SidebarSection>& configurablePrimary();

    [[nodiscard]] bool isEnabled(SidebarSection section) const { return !hidden.contains(section); }
    void setEnabled(SidebarSection section, bool enabled);
    [[nodiscard]] bool shows(SidebarSection section) const;

    friend bool operator==(const SidebarVisibility&, const SidebarVisibility&) = default;
};

} // namespace vantle
