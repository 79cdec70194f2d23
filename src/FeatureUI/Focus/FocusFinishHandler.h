#pragma once

#include <QString>

#include <functional>

namespace vantle {

class UserDefaults;

// What the application does when a focus run ends while it runs: celebrate
// the run when focus mode is not in front (in the stored style), otherwise,
// or when celebrations are off, play the completion sound and show a toast.
// The service container fills in the hooks; an absent celebration, or one
// that cannot take the stored style nor the default, counts as the style "off".
struct FocusFinishHandler {
    static const QString kToast; // "Focus timer finished"
    static const QString kStyleOff;
    static const QString kDefaultStyle;

    [[nodiscard]] static QString styleKey() { return QStringLiteral("focus.celebrationStyle"); }

    std::function<bool()> isFocusModeInForeground;
    // Celebrates a run of `minutes` in `style`; false when the style is not known.
    std::function<bool(int minutes, const QString& style)> celebrate;
    // Every run that is not celebrated, with its whole minutes.
    std::function<void(int minutes)> endedWithoutCelebration;
    std::function<void()> playCompletionSound;
    std::function<void(const QString& text, int seconds)> showToast;

    // The run's length in whole minutes (halves away from zero), at least 1.
    [[nodiscard]] static int runMinutes(double durationSeconds);

    void operator()(double durationSeconds, const UserDefaults& defaults) const;
};

} // namespace vantle
