/*
 * Checks what happens when a focus run ends: how its seconds become minutes, and whether a
 * celebration or a sound with a toast follows. The handler's callbacks append to one log, so a
 * single string comparison covers which of them ran, in what order and with what values.
 */
#include "FeatureUI/Focus/FocusFinishHandler.h"
#include "Platform/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

TEST(FocusFinishHandlerRule, RunMinutesRoundHalvesAwayAndAreAtLeastOne)
{
    // 90 s is 1.5 minutes and gives 2, while 89.9 s gives 1. 10830 s is 180.5 minutes and gives
    // 181, where rounding halves to even would give 180. 0 and 29 s would round to 0 and are
    // lifted to 1, and a huge value stops at the largest int instead of overflowing.
    const std::vector<std::pair<double, int>> cases { { 1500, 25 }, { 90, 2 }, { 89.9, 1 }, { 29, 1 }, { 0, 1 }, { 10830, 181 },
        { 1e300, std::numeric_limits<int>::max() } };
    for (const auto& [seconds, minutes] : cases)
        EXPECT_EQ(FocusFinishHandler::runMinutes(seconds), minutes) << seconds;
}

TEST(FocusFinishHandlerRule, ForegroundAndStyleChooseCelebrationOrSoundAndToast)
{
    struct Case {
        const char* name;
        bool foreground;
        std::optional<QString> stored;
        bool hasCelebration;
        QString expected;
    };
    // The 25 is 1500 s in minutes. A refused style is followed by one try with liquidDrop, and if
    // that is refused too, by the sound and toast.
    const std::vector<Case> cases {
        { "front", true, std::nullopt, true, "ended 25 sound toast:Focus timer finished/5" },
        { "behind, no style", false, std::nullopt, true, "celebrate 25 liquidDrop" },
        { "behind, a style", false, QStringLiteral("fireworks"), true, "celebrate 25 fireworks" },
        { "behind, unknown style", false, QStringLiteral("bogus"), true, "celebrate 25 bogus celebrate 25 liquidDrop" },
        { "behind, off", false, QStringLiteral("off"), true, "ended 25 sound toast:Focus timer finished/5" },
        { "behind, no celebrations yet", false, std::nullopt, false, "ended 25 sound toast:Focus timer finished/5" },
        { "behind, nothing can be shown", false, QStringLiteral("nowhere"), true,
            "celebrate 25 nowhere celebrate 25 liquidDrop ended 25 sound toast:Focus timer finished/5" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new preferences file for each case, so a stored style cannot leak into the next.
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("preferences.json")));
        if (c.stored)
            defaults.setString(FocusFinishHandler::styleKey(), *c.stored);
        QStringList log;
        FocusFinishHandler handler;
        handler.isFocusModeInForeground = [&] { return c.foreground; };
        // Otherwise the callback stays unset, and the handler has to go straight to the sound and
        // toast.
        if (c.hasCelebration) {
            handler.celebrate = [&](int minutes, const QString& style) {
                log << QStringLiteral("celebrate %1 %2").arg(minutes).arg(style);
                // The result tells the handler whether the celebration was shown. "bogus" is
                // refused by name, while the "nowhere" case refuses the default style as well.
                return style != QLatin1String("bogus") && !(c.stored == QStringLiteral("nowhere"));
            };
        }
        handler.endedWithoutCelebration = [&](int minutes) { log << QStringLiteral("ended %1").arg(minutes); };
        handler.playCompletionSound = [&] { log << QStringLiteral("sound"); };
        handler.showToast = [&](const QString& text, int seconds) { log << QStringLiteral("toast:%1/%2").arg(text).arg(seconds); };
        handler(1500, defaults);
        EXPECT_EQ(log.join(QLatin1Char(' ')), c.expected);
    }
}
