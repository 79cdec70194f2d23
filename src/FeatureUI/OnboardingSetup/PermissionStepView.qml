pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding
import Vantle.OnboardingSetup

// The calendars or reminders step: what the access brings, the bridge
// showing the consent's live state, and a note that follows it. The footer
// asks; this page only reads.
OnboardingSplitLayout {
    id: root

    property OnboardingModel model: null
    property string permission: "calendars"
    readonly property alias step: step
    readonly property var texts: step.texts

    objectName: "permissionStep_" + root.permission

    PermissionStepModel {
        id: step
        model: root.model
        permission: root.permission
    }

    trailing: OnboardingReveal {
        index: 2
        PermissionBridge {
            texts: root.texts
            isRequesting: step.isRequesting
        }
    }

    OnboardingStepHeader {
        width: parent.width
        eyebrow: root.texts.eyebrow
        symbol: "lock.open.fill"
        hue: root.texts.hue
        title: root.texts.title
        message: root.texts.message
    }

    OnboardingReveal {
        index: 3
        width: parent.width
        Column {
            width: parent.width
            spacing: Theme.metrics.space(3)
            Repeater {
                model: root.texts.bullets
                delegate: OnboardingBullet {
                    required property var modelData
                    width: parent.width
                    symbol: modelData.symbol
                    hue: root.texts.hue
                    title: modelData.title
                    detail: modelData.detail
                }
            }
        }
    }

    OnboardingReveal {
        index: 4
        width: parent.width
        Item {
            width: parent.width
            implicitHeight: root.texts.note === "hint" ? hint.implicitHeight : callout.implicitHeight
            StatusHint {
                id: hint
                objectName: "permissionHint"
                width: parent.width
                visible: root.texts.note === "hint"
                text: root.texts.note === "hint" ? root.texts.noteDetail : ""
            }
            OnboardingCallout {
                id: callout
                objectName: "permissionCallout"
                width: parent.width
                visible: root.texts.note !== "hint"
                symbol: root.texts.noteSymbol
                hue: root.texts.noteHue
                title: root.texts.noteTitle
                detail: root.texts.noteDetail
            }
        }
    }
}
