pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding
import Vantle.OnboardingSetup

// The notes library step: three instructions that tick themselves off, a
// status area that follows the tour's poll (a hint, the countdown, the
// restart callout, or unlocked), and at the right the file's permissions
// miniature with the library file to drag out. The footer opens the folder
// and starts the poll.
OnboardingSplitLayout {
    id: root

    property OnboardingModel model: null
    readonly property alias step: step
    readonly property var status: step.status

    objectName: "diskAccessStep"

    DiskAccessStepModel {
        id: step
        model: root.model
    }

    trailing: OnboardingReveal {
        index: 2
        Column {
            spacing: Theme.metrics.space(4)
            FilePermissionsMock {
                objectName: "filePermissionsMock"
                anchors.horizontalCenter: parent.horizontalCenter
                isGranted: root.status.granted === true
            }
            Item {
                width: 470
                height: tile.implicitHeight
                visible: root.status.showsTile === true
                LibraryFileTile {
                    id: tile
                    objectName: "libraryFileTile"
                    anchors.horizontalCenter: parent.horizontalCenter
                    path: step.libraryPath
                    fileUrl: step.libraryUrl
                }
            }
        }
    }

    OnboardingStepHeader {
        width: parent.width
        eyebrow: "Access · 3 of 3"
        symbol: "lock.open.fill"
        hue: "orange"
        title: "Unlock your notes"
        message: "Vantle keeps your notes in its own library on this computer and must be able to open that file."
    }

    OnboardingReveal {
        index: 3
        width: parent.width
        Column {
            objectName: "diskAccessInstructions"
            width: parent.width
            spacing: Theme.metrics.space(3)
            StepRow {
                number: 1
                isDone: root.status.openedFolder === true
                title: "Open the notes folder"
                detail: "The button below shows the library in your file manager."
            }
            StepRow {
                number: 2
                isDone: root.status.granted === true
                title: "Let Vantle read it"
                detail: "Give your user read and write access to NoteStore.sqlite."
            }
            StepRow {
                number: 3
                isDone: root.status.granted === true
                title: "Come back here"
                detail: "Vantle notices by itself."
            }
        }
    }

    OnboardingReveal {
        index: 4
        width: parent.width
        Item {
            objectName: "diskAccessStatus"
            width: parent.width
            implicitHeight: root.status.area === "hint" ? hint.implicitHeight
                : root.status.area === "countdown" ? polling.implicitHeight
                : root.status.area === "restart" ? restart.implicitHeight : unlocked.implicitHeight

            StatusHint {
                id: hint
                objectName: "diskAccessHint"
                width: parent.width
                visible: root.status.area === "hint"
                text: "Skip it if you like: without it, Notes works in a slower Limited mode."
            }
            Row {
                id: polling
                objectName: "diskAccessPolling"
                visible: root.status.area === "countdown"
                spacing: Theme.metrics.space(3)
                Accessible.role: Accessible.StaticText
                Accessible.name: watching.text + ", " + countdown.text
                RadarSweep {
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        id: watching
                        text: qsTr("Watching for access…")
                        font: Theme.typography.bodyEmphasized
                        color: Theme.colors.textPrimary
                    }
                    TabularDigits {
                        id: countdown
                        objectName: "diskAccessCountdown"
                        width: implicitWidth
                        horizontalAlignment: Text.AlignLeft
                        text: step.countdown
                        fontFamily: Theme.typography.caption.family
                        pixelSize: Theme.typography.caption.pixelSize > 0 ? Theme.typography.caption.pixelSize : Theme.typography.caption.pointSize * 4 / 3
                        color: Theme.colors.textSecondary
                    }
                }
            }
            OnboardingCallout {
                id: restart
                objectName: "diskAccessRestart"
                width: parent.width
                visible: root.status.area === "restart"
                symbol: "arrow.clockwise.circle.fill"
                hue: "orange"
                title: "Switched it on already?"
                detail: "Vantle opens its notes library when it starts. Restart it to pick up the change; the tour reopens right here."
                SecondaryButton {
                    objectName: "restartButton"
                    text: qsTr("Restart Vantle")
                    onClicked: if (root.model !== null) root.model.restartHere()
                }
            }
            OnboardingCallout {
                id: unlocked
                objectName: "diskAccessUnlocked"
                width: parent.width
                visible: root.status.area === "unlocked"
                symbol: "checkmark.circle.fill"
                hue: "green"
                title: "Notes unlocked"
                detail: "Reading, search and editing are on."
            }
        }
    }

    // A numbered instruction; once met its number gives way to a check.
    component StepRow: Row {
        id: row
        property int number
        property bool isDone: false
        property string title
        property string detail
        readonly property var spring: Motion.spring(0.4, 0.65)
        readonly property color orange: Theme.palette.color("orange")

        width: parent.width
        spacing: Theme.metrics.space(3)
        Accessible.role: Accessible.StaticText
        Accessible.name: row.title + ", " + row.detail
        Accessible.description: row.isDone ? qsTr("Done") : ""

        Item {
            width: 28
            height: 28
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: row.isDone ? Theme.colors.success : Qt.alpha(row.orange, Theme.palette.fillOpacity)
                Behavior on color { ColorAnimation { duration: Motion.duration(row.spring) } }
            }
            Symbol {
                objectName: "stepCheck" + row.number
                anchors.centerIn: parent
                name: "checkmark"
                pointSize: 12
                color: "white"
                scale: row.isDone ? 1 : 0.00001
                opacity: row.isDone ? 1 : 0
                Behavior on scale { NumberAnimation { duration: Motion.duration(row.spring); easing: Motion.easing(row.spring) } }
                Behavior on opacity { NumberAnimation { duration: Motion.duration(row.spring) } }
            }
            Text {
                anchors.centerIn: parent
                visible: !row.isDone
                text: row.number
                font: Fonts.weighted(Theme.typography.callout, Font.Bold)
                color: row.orange
            }
        }
        Column {
            width: row.width - 28 - row.spacing
            spacing: 2
            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.bodyEmphasized
                color: row.isDone ? Theme.colors.textSecondary : Theme.colors.textPrimary
            }
            Text {
                width: parent.width
                text: row.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.callout
                color: Theme.colors.textSecondary
            }
        }
    }

    // A ring with a sweeping wedge about a dot: the poll is watching.
    component RadarSweep: Item {
        width: 28
        height: 28
        Accessible.ignored: true
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "transparent"
            border.width: 1.5
            border.color: Qt.alpha(Theme.colors.accent, 0.3)
        }
        Spinning {
            anchors.fill: parent
            period: 1.8
            Item {
                width: 28
                height: 28
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillGradient: ConicalGradient {
                            centerX: 14
                            centerY: 14
                            angle: 0
                            GradientStop { position: 0; color: Qt.alpha(Theme.colors.accent, 0.6) }
                            GradientStop { position: 120 / 360; color: "transparent" }
                            GradientStop { position: 1; color: "transparent" }
                        }
                        PathAngleArc { centerX: 14; centerY: 14; radiusX: 14; radiusY: 14; startAngle: 0; sweepAngle: 360 }
                    }
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 6
            height: 6
            radius: 3
            color: Theme.colors.accent
        }
    }
}
