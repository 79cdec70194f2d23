pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding
import Vantle.OnboardingSetup

// The last page: the badge, "You're all set", what the tour arranged in
// three tiles (access, hotkey, look) and where to replay it. A moment after
// it shows, the tour celebrates once; the footer's Open Vantle ends it.
OnboardingScrollSafe {
    id: root

    property OnboardingModel model: null
    property OnboardingActions actions: null
    readonly property alias finish: finish
    readonly property var summary: finish.summary

    objectName: "finishStep"

    FinishStepModel {
        id: finish
        model: root.model
        actions: root.actions
        accent: Theme.engine !== null ? Theme.engine.accent : ""
        mode: Theme.engine !== null ? Theme.engine.mode : ""
    }
    Component.onCompleted: finish.appear()

    Column {
        width: Math.max(implicitWidth, root.width)
        spacing: Theme.metrics.space(5)
        topPadding: Theme.metrics.space(6)
        bottomPadding: Theme.metrics.space(6)

        OnboardingReveal {
            index: 0
            anchors.horizontalCenter: parent.horizontalCenter
            FinishBadge {
                width: 170
                height: 170
            }
        }

        OnboardingReveal {
            index: 1
            anchors.horizontalCenter: parent.horizontalCenter
            Column {
                spacing: Theme.metrics.space(2)
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("You're all set")
                    font.family: Theme.typography.title.family
                    font.pixelSize: Theme.typography.baseSize * 3.4
                    font.bold: true
                    color: Theme.colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, 760)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Vantle is waiting in the notch. Point at it any time, or press your hotkey.")
                    font: Fonts.weighted(Theme.typography.title, Font.Normal)
                    color: Theme.colors.textSecondary
                }
            }
        }

        OnboardingReveal {
            index: 2
            anchors.horizontalCenter: parent.horizontalCenter
            Flow {
                id: tiles
                objectName: "finishTiles"
                readonly property real gap: Theme.metrics.space(4)
                readonly property int perRow: Math.max(1, Math.min(3, Math.floor((root.width - 2 * Theme.metrics.space(6) + gap) / (230 + gap))))
                width: perRow * 230 + (perRow - 1) * gap
                spacing: gap

                SummaryTile {
                    objectName: "accessTile"
                    symbol: "lock.open.fill"
                    hue: "teal"
                    title: "Access"
                    Column {
                        spacing: 6
                        Repeater {
                            model: root.summary.access
                            delegate: Row {
                                id: accessRow
                                required property var modelData
                                objectName: "accessRow_" + modelData.name
                                spacing: 6
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.name + (modelData.granted ? "" : ", " + qsTr("skipped"))
                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: accessRow.modelData.granted ? "checkmark.circle.fill" : "minus.circle"
                                    pointSize: Theme.typography.callout.pointSize
                                    color: accessRow.modelData.granted ? Theme.colors.success : Theme.colors.textTertiary
                                }
                                Text {
                                    text: accessRow.modelData.name
                                    textFormat: Text.PlainText
                                    font: Theme.typography.callout
                                    color: accessRow.modelData.granted ? Theme.colors.textPrimary : Theme.colors.textSecondary
                                }
                                Text {
                                    visible: !accessRow.modelData.granted
                                    text: qsTr("skipped")
                                    font: Theme.typography.callout
                                    color: Theme.colors.textTertiary
                                }
                            }
                        }
                    }
                }
                SummaryTile {
                    objectName: "hotkeyTile"
                    symbol: "keyboard.fill"
                    hue: "purple"
                    title: "Hotkey"
                    Text {
                        objectName: "hotkeyTitle"
                        text: root.summary.hotkeyTitle
                        font: Theme.typography.bodyEmphasized
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: root.summary.hotkeyDetail
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }
                SummaryTile {
                    objectName: "lookTile"
                    symbol: "paintpalette.fill"
                    hue: "pink"
                    title: "Look"
                    Row {
                        spacing: 6
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            radius: 6
                            color: Theme.colors.accent
                        }
                        Text {
                            objectName: "lookLine"
                            text: root.summary.lookLine
                            font: Theme.typography.bodyEmphasized
                            color: Theme.colors.textPrimary
                        }
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("Change it in Settings › Appearance.")
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }

        OnboardingReveal {
            index: 3
            anchors.horizontalCenter: parent.horizontalCenter
            Row {
                spacing: Theme.metrics.space(2)
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.counterclockwise"
                    pointSize: Theme.typography.caption.pointSize
                    color: Theme.colors.textTertiary
                }
                Text {
                    text: qsTr("Replay this tour any time from Settings › General.")
                    font: Theme.typography.caption
                    color: Theme.colors.textTertiary
                }
            }
        }
    }
}
