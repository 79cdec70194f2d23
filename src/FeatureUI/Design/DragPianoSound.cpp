#include "FeatureUI/Design/DragPianoSound.h"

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

bool DragPianoSound::plays(double volume, const UserDefaults& defaults)
{
    if (!(volume > 0))
        return false;
    const DefaultsValue<bool> stored = defaults.boolValue(QStringLiteral("calendar.dragPlaysSound"));
    return !(stored.found() && stored.value && !*stored.value);
}

void DragPianoSound::play(Cue cue, double volume, const UserDefaults& defaults)
{
    if (!plays(volume, defaults))
        return;
    if (installed().player)
        installed().player(cue, volume);
}

} // namespace vantle
