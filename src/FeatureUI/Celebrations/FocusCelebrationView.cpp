/*
 * Turns the stored sound setting and the chosen style into at most one call that readies that
 * style's cues, so nothing is rendered here when sounds are switched off.
 */
#include "FeatureUI/Celebrations/FocusCelebrationView.h"

#include "FeatureUI/Celebrations/CometCelebrationSound.h"
#include "FeatureUI/Celebrations/DealtCardCelebrationSound.h"
#include "FeatureUI/Celebrations/IslandBloomCelebrationSound.h"
#include "FeatureUI/Celebrations/LiquidDropCelebrationSound.h"
#include "Platform/UserDefaults.h"

namespace vantle {

bool FocusCelebrationView::playsSound(const UserDefaults& defaults)
{
    const DefaultsValue<bool> stored = defaults.boolValue(playsSoundKey());
    // The value is read only once found() holds, so an absent key is never dereferenced and counts
    // as on.
    return !(stored.found() && !*stored.value);
}

void FocusCelebrationView::prepare(FocusCelebrationStyle style, double volume, const UserDefaults& defaults)
{
    if (!playsSound(defaults))
        return;
    switch (style) {
    case FocusCelebrationStyle::off:
        return;
    case FocusCelebrationStyle::liquidDrop:
        LiquidDropCelebrationSound::prepare();
        return;
    case FocusCelebrationStyle::islandBloom:
        // No volume is passed because the bloom's samples don't depend on it; the level is applied
        // at playback.
        IslandBloomCelebrationSound::prepare();
        return;
    case FocusCelebrationStyle::dealtCard:
        DealtCardCelebrationSound::prepare(volume);
        return;
    case FocusCelebrationStyle::comet:
        CometCelebrationSound::prepare(volume);
        return;
    }
}

} // namespace vantle
