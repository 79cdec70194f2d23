/*
 * Gives a usage event the name and flat string parameters that Telemetry::log() sends, both chosen
 * by the active variant alternative.
 */
#include "FeatureUI/Services/UsageEvent.h"

namespace vantle {

QString UsageEvent::name() const
{
    // Indexed by the alternative, so the order must match the variant's: ActionPerformed is 1,
    // "action_performed".
    static const char* const names[] = { "page_viewed", "action_performed", "action_undone", "notch_expanded", "focus_mode_opened" };
    return QString::fromLatin1(names[value.index()]);
}

QMap<QString, QString> UsageEvent::parameters() const
{
    if (const auto* page = std::get_if<PageViewed>(&value))
        return { { QStringLiteral("page"), rawValue(page->section) } };
    if (const auto* action = std::get_if<ActionPerformed>(&value)) {
        return { { QStringLiteral("action"), action->type },
            { QStringLiteral("result"), action->succeeded ? QStringLiteral("success") : QStringLiteral("failure") } };
    }
    return {};
}

} // namespace vantle
