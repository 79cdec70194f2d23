#pragma once

#include "PermissionCenter/Permission.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace vantle {

// The ten pages of the tour, in tour order: a step's position in allSteps is
// what "earlier" and "later" mean everywhere. A step is stored by its id.
enum class OnboardingStep {
    welcome,
    notch,
    tour,
    privacy,
    calendars,
    reminders,
    fullDiskAccess,
    hotkeys,
    appearance,
    finish,
};

// The five segments of the progress bar; each holds consecutive steps.
enum class OnboardingChapter {
    welcome,
    tour,
    access,
    personalize,
    ready,
};

namespace onboarding {

inline constexpr std::array allSteps { OnboardingStep::welcome, OnboardingStep::notch, OnboardingStep::tour, OnboardingStep::privacy,
    OnboardingStep::calendars, OnboardingStep::reminders, OnboardingStep::fullDiskAccess, OnboardingStep::hotkeys,
    OnboardingStep::appearance, OnboardingStep::finish };
inline constexpr std::array allChapters { OnboardingChapter::welcome, OnboardingChapter::tour, OnboardingChapter::access,
    OnboardingChapter::personalize, OnboardingChapter::ready };

[[nodiscard]] constexpr int position(OnboardingStep step)
{
    return static_cast<int>(step);
}
[[nodiscard]] QString id(OnboardingStep step);
// Exact, case-sensitive match against the ten ids.
[[nodiscard]] std::optional<OnboardingStep> stepFromId(const QString& id);
[[nodiscard]] std::optional<OnboardingStep> next(OnboardingStep step);
[[nodiscard]] std::optional<OnboardingStep> previous(OnboardingStep step);
[[nodiscard]] OnboardingChapter chapter(OnboardingStep step);
// The tint of the step's background, a theme hue name; empty for none.
[[nodiscard]] QString hue(OnboardingStep step);
[[nodiscard]] std::optional<Permission> permission(OnboardingStep step);

[[nodiscard]] std::optional<OnboardingChapter> chapterFromRaw(int raw);
[[nodiscard]] QString title(OnboardingChapter chapter);
[[nodiscard]] QList<OnboardingStep> steps(OnboardingChapter chapter);

} // namespace onboarding
} // namespace vantle
