/*
 * Gives the abstract player interface's virtual destructor its one definition.
 */
#include "Platform/Mpris/MprisPlayers.h"

namespace vantle {

MprisPlayers::~MprisPlayers() = default;

} // namespace vantle

#include "moc_MprisPlayers.cpp"
