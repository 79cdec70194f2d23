#include "FeatureUI/Services/ReminderCompletionSound.h"

#include "Theming/ThemeResources.h"
#include "Theming/ThemeSoundPlayer.h"
#include "Theming/ThemeTokens.h"

#include <QCoreApplication>
#include <QPointer>

namespace vantle {

void ReminderCompletionSound::play(const ThemeTokens& tokens)
{
    // Lives with the application object, and is made again for a later one.
    static QPointer<ThemeSoundPlayer> player;
    if (!player && QCoreApplication::instance()) {
        if (const auto folder = ThemeResources::locate())
            player = new ThemeSoundPlayer(*folder, QCoreApplication::instance());
    }
    if (player)
        play(tokens, *player);
}

bool ReminderCompletionSound::play(const ThemeTokens& tokens, ThemeSoundPlayer& player)
{
    return player.play(tokens.sounds.complete, tokens.sounds.volume);
}

} // namespace vantle
