/*
 * Derives a celebration card's texts and buttons from the request's kind, without storing them.
 * The end of a break and a focus run differ in wording and in the buttons offered, and the view
 * asks for the label of each action separately.
 */
#include "FeatureUI/Focus/FocusCelebrationRequest.h"

#include "FeatureUI/Focus/FocusCelebrationCenter.h"

namespace vantle {

QString FocusCelebrationRequest::title() const
{
    return kind.kind == FocusCelebrationKind::breakOver ? QStringLiteral("Break's over") : QStringLiteral("Focus complete");
}

QString FocusCelebrationRequest::subtitle() const
{
    if (kind.kind == FocusCelebrationKind::breakOver)
        return QStringLiteral("Ready for another round?");
    // Singular form for a one-minute run; other lengths use the plural below.
    if (kind.minutes == 1)
        return QStringLiteral("1 minute focused. Nice work.");
    return QString::number(kind.minutes) + QStringLiteral(" minutes focused. Nice work.");
}

QList<FocusCelebrationAction> FocusCelebrationRequest::actions() const
{
    // After a break no further break is offered, which makes "again" the primary button.
    if (kind.kind == FocusCelebrationKind::breakOver)
        return { FocusCelebrationAction::again, FocusCelebrationAction::done };
    return { FocusCelebrationAction::takeBreak, FocusCelebrationAction::again, FocusCelebrationAction::done };
}

FocusCelebrationRequest::Label FocusCelebrationRequest::label(FocusCelebrationAction action) const
{
    const bool breakOver = kind.kind == FocusCelebrationKind::breakOver;
    switch (action) {
    case FocusCelebrationAction::takeBreak:
        // Built from the constant that perform passes to startRun, so the text, now "5-min break",
        // stays true if that length changes.
        return { QString::number(FocusCelebrationCenter::kBreakMinutes) + QStringLiteral("-min break"),
            QStringLiteral("cup.and.saucer.fill") };
    case FocusCelebrationAction::again:
        return { breakOver ? QStringLiteral("Focus again") : QStringLiteral("Again"), QStringLiteral("arrow.clockwise") };
    case FocusCelebrationAction::done:
        return { QStringLiteral("Done"), QStringLiteral("checkmark") };
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace vantle
