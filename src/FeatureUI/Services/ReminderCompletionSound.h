#pragma once

namespace vantle {

class ThemeSoundPlayer;
struct ThemeTokens;

// The sound of a completed reminder: the theme's "complete" sound at the
// theme's sound volume; nothing for "none" or a sound the theme lacks.
struct ReminderCompletionSound {
    // Through the application's player over the theme resources.
    static void play(const ThemeTokens& tokens);
    // Whether a sound started.
    static bool play(const ThemeTokens& tokens, ThemeSoundPlayer& player);
};

} // namespace vantle
