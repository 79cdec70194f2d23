/*
 * Passes the setup steps' look rules to QML by calling the plain C++ structs and copying their
 * fields into maps. The calls are static and keep no state, so a binding gets a new result only
 * when it calls again with new arguments. The map keys are the contract with QML: a field added to
 * a struct stays invisible there until it is copied here too.
 */
#include "FeatureUI/OnboardingSetup/OnboardingSetupLook.h"

#include "FeatureUI/OnboardingSetup/AppearanceLooks.h"
#include "FeatureUI/OnboardingSetup/DiskAccessStatus.h"
#include "FeatureUI/OnboardingSetup/FinishSummary.h"
#include "FeatureUI/OnboardingSetup/PermissionStepTexts.h"

namespace vantle {

OnboardingSetupLook::OnboardingSetupLook(QObject* parent)
    : QObject(parent)
{ }

// The caller supplies the time, so dots drawn with the same t and flags stay evenly spaced.
QVariantMap OnboardingSetupLook::laneDot(int index, double t, bool isRequesting, bool reduceMotion)
{
    const LaneDot dot = LaneDot::at(index, t, isRequesting, reduceMotion);
    return { { QStringLiteral("phase"), dot.phase }, { QStringLiteral("offset"), dot.offset }, { QStringLiteral("opacity"), dot.opacity } };
}

// Takes plain timeline seconds, not a phase; atTime() folds them into the cycle.
QVariantMap OnboardingSetupLook::mockCycle(double timelineSeconds)
{
    const SettingsMockCycle cycle = SettingsMockCycle::atTime(timelineSeconds);
    return { { QStringLiteral("phase"), cycle.phase }, { QStringLiteral("progress"), cycle.progress }, { QStringLiteral("x"), cycle.x },
        { QStringLiteral("y"), cycle.y }, { QStringLiteral("pressed"), cycle.pressed }, { QStringLiteral("switchOn"), cycle.switchOn } };
}

// Roles cross over as names, not colours, so the view still has to resolve borderRole and
// shadowRole.
QVariantMap OnboardingSetupLook::modeCard(bool isSelected, bool isHovered)
{
    const ModeCardLook look = ModeCardLook::make(isSelected, isHovered);
    return { { QStringLiteral("scale"), look.scale }, { QStringLiteral("borderRole"), look.borderRole },
        { QStringLiteral("borderWidth"), look.borderWidth }, { QStringLiteral("shadowRole"), look.shadowRole },
        { QStringLiteral("shadowOpacity"), look.shadowOpacity }, { QStringLiteral("shadowRadius"), look.shadowRadius },
        { QStringLiteral("showsCheck"), look.showsCheck }, { QStringLiteral("nameSemibold"), look.nameSemibold } };
}

// Unlike the mode card there is no shadowRole here, so the shadow's colour is left to the view.
QVariantMap OnboardingSetupLook::orb(bool isSelected, bool isHovered)
{
    const OrbLook look = OrbLook::make(isSelected, isHovered);
    return { { QStringLiteral("scale"), look.scale }, { QStringLiteral("shadowOpacity"), look.shadowOpacity },
        { QStringLiteral("shadowRadius"), look.shadowRadius }, { QStringLiteral("ringShown"), look.ringShown },
        { QStringLiteral("showsCheck"), look.showsCheck }, { QStringLiteral("nameSemibold"), look.nameSemibold },
        { QStringLiteral("nameRole"), look.nameRole } };
}

// x and y are offsets from the badge's centre, up to 100 either way, and are not scaled to the
// item's size.
QVariantMap OnboardingSetupLook::star(int index, double t)
{
    const FinishStar star = FinishStar::at(index, t);
    return { { QStringLiteral("x"), star.x }, { QStringLiteral("y"), star.y }, { QStringLiteral("scale"), star.scale },
        { QStringLiteral("opacity"), star.opacity } };
}

} // namespace vantle

#include "moc_OnboardingSetupLook.cpp"
