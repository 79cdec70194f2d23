/*
 * Turns three flags into what the card shows, and its markers and rows into text; nothing is
 * remembered between calls.
 */
#include "FeatureUI/OnboardingIntro/TryTheNotchCard.h"

namespace vantle {

TryTheNotchCard TryTheNotchCard::state(bool opened, bool swiped, bool canOpenNotch)
{
    TryTheNotchCard card;
    // Returns early, leaving the button hidden and isComplete false by their defaults, whatever
    // the other two flags say.
    if (!canOpenNotch) {
        card.title = QStringLiteral("The notch needs X11 or XWayland.");
        card.showsChecks = false;
        return card;
    }
    card.isComplete = opened && swiped;
    card.title
        = card.isComplete ? QStringLiteral("That's the one! It's there whenever you need it.") : QStringLiteral("Now try the real notch");
    card.showsOpenButton = !opened;
    card.openMarker = opened ? Marker::checkMark : Marker::pulsingDot;
    // The dot marks the next thing to do: it sits on opening first, then on swiping. A swipe
    // reported without an opening still gets its check mark, but the card isn't complete.
    card.swipeMarker = swiped ? Marker::checkMark : (opened ? Marker::pulsingDot : Marker::emptyRing);
    return card;
}

QString TryTheNotchCard::markerName(Marker marker)
{
    switch (marker) {
    case Marker::pulsingDot:
        return QStringLiteral("pulsingDot");
    case Marker::checkMark:
        return QStringLiteral("checkMark");
    case Marker::emptyRing:
        break;
    }
    return QStringLiteral("emptyRing");
}

QString TryTheNotchCard::checkLabel(const QString& title, bool done)
{
    return done ? title + QStringLiteral(", done") : title;
}

} // namespace vantle
