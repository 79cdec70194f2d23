#pragma once

#include "FeatureUI/Services/SidebarSection.h"

#include <QMap>
#include <QString>

#include <variant>

namespace vantle {

// The closed vocabulary of the optional usage statistics. No event carries
// titles, texts or identifiers of the user's data.
struct UsageEvent {
    struct PageViewed {
        SidebarSection section;
        friend bool operator==(const PageViewed&, const PageViewed&) = default;
    };
    struct ActionPerformed {
        QString type;
        bool succeeded = false;
        friend bool operator==(const ActionPerformed&, const ActionPerformed&) = default;
    };
    struct ActionUndone {
        friend bool operator==(const ActionUndone&, const ActionUndone&) = default;
    };
    struct NotchExpanded {
        friend bool operator==(const NotchExpanded&, const NotchExpanded&) = default;
    };
    struct FocusModeOpened {
        friend bool operator==(const FocusModeOpened&, const FocusModeOpened&) = default;
    };

    std::variant<PageViewed, ActionPerformed, ActionUndone, NotchExpanded, FocusModeOpened> value;

    [[nodiscard]] static UsageEvent pageViewed(SidebarSection section) { return { PageViewed { section } }; }
    [[nodiscard]] static UsageEvent actionPerformed(QString type, bool succeeded)
    {
        return { ActionPerformed { std::move(type), succeeded } };
    }
    [[nodiscard]] static UsageEvent actionUndone() { return { ActionUndone {} }; }
    [[nodiscard]] static UsageEvent notchExpanded() { return { NotchExpanded {} }; }
    [[nodiscard]] static UsageEvent focusModeOpened() { return { FocusModeOpened {} }; }

    // The wire name ("action_performed").
    [[nodiscard]] QString name() const;
    // Flat string parameters; empty for the events without payload.
    [[nodiscard]] QMap<QString, QString> parameters() const;

    friend bool operator==(const UsageEvent&, const UsageEvent&) = default;
};

} // namespace vantle
