/*
 * Builds a theme engine over a preferences file in a temporary folder and points the shared Theme
 * at it for the object's lifetime; lifetimes must not overlap, as the first to end clears the
 * engine for both.
 */
#pragma once

#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <QTemporaryDir>

#include <memory>

namespace vantle::bench {

// The real light theme, with reduce motion as asked, installed for one
// benchmark over preferences of its own.
struct BenchTheme {
    explicit BenchTheme(bool reduceMotion)
    {
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("preferences.json")));
        engine = std::make_unique<ThemeEngine>(ThemeLoader(ThemeResources::folder()), *defaults, nullptr);
        engine->setModeText(QStringLiteral("light"));
        AccessibilityOverrides overrides;
        overrides.reduceMotion = reduceMotion;
        engine->applyAccessibilityOverridesForTesting(overrides);
        // Comes last, so Theme gets the engine with its mode and overrides already set.
        Theme::instance()->setEngine(engine.get());
    }
    // The body runs before the members go, so Theme drops its pointer while the engine still
    // exists.
    ~BenchTheme() { Theme::instance()->setEngine(nullptr); }
    BenchTheme(const BenchTheme&) = delete;
    BenchTheme& operator=(const BenchTheme&) = delete;

    // Declaration order matters: destruction runs in reverse, so the engine goes before the
    // defaults it was made over, and the folder with their file goes last.
    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<ThemeEngine> engine;
};

} // namespace vantle::bench
