#include "FeatureUI/Design/DragPianoSound.h"

#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

#include <QString>

namespace vantle {

namespace {

struct Installed {
    DragPianoSound::Player player;
    DragPianoSound::Preparer preparer;
};

Installed& installed()
{
    static Installed value;
    return value;
}

} // namespace

void DragPianoSound::install(Player player, Preparer preparer)
{
    installed() = Installed { std::move(player), std::move(preparer) };
}

void DragPianoSound::prepare()
{
    if (installed().preparer)
        installed().preparer();
}

const DefaultsKey<bool>& DragPianoSound::playsSoundKey()
{
    static const DefaultsKey<bool> key { QStringLiteral("calendar.dragPlaysSound"), true };
    return key;
}

bool DragPianoSound::plays(double volume, const UserDefaults& defaults)
{
    return volume > 0 && readDefault(defaults, playsSoundKey());
}

void DragPianoSound::play(Cue cue, double volume, const UserDefaults& defaults)
{
    if (!plays(volume, defaults))
        return;
    if (installed().player)
        installed().player(cue, volume);
}

} // namespace vantle
