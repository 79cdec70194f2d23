pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Permissions

// The privacy step: where the user's data lives, the two reporting choices
// as switches on the same preferences as the Privacy settings page (read
// when shown, written at the flip, nothing written before), and the local
// data-flow picture on a glass panel.
OnboardingSplitLayout {
    id: root

    readonly property alias choices: choices

    objectName: "privacyStep"

    PrivacyPageModel {
        id: choices
    }

    trailing: OnboardingReveal {
        index: 2
        HoverTilt {
            maxAngle: 3
            cornerRadius: Theme.metrics.cornerRadiusXLarge
            OnboardingGlassPanel {
                Item {
                    implicitWidth: 470
                    implicitHeight: diagram.height + 2 * Theme.metrics.space(4)
                    LocalDataFlowDiagram {
                        id: diagram
                        x: Theme.metrics.space(4)
                        y: Theme.metrics.space(4)
                        width: parent.width - 2 * Theme.metrics.space(4)
                    }
                }
            }
        }
    }

    OnboardingStepHeader {
        width: parent.width
        eyebrow: "Private by design"
        symbol: "lock.shield.fill"
        hue: "teal"
        title: "Your files stay in charge"
        message: "Your events and reminders stay in your calendar folders and your notes in Vantle's notes library, all on this computer. Vantle's own database adds a search index, clipboard history, links and the activity log."
    }

    OnboardingReveal {
        index: 3
        width: parent.width

        Column {
            objectName: "privacyBullets"
            width: parent.width
            spacing: Theme.metrics.space(3)

            Repeater {
                model: [
                    { "symbol": "icloud.slash", "hue": "green", "title": "Your data stays on this computer", "detail": "Crash reports carry only where it crashed and Vantle's version \u2014 never your notes, reminders or events." },
                    { "symbol": "arrow.triangle.2.circlepath", "hue": "blue", "title": "Edits go straight back", "detail": "Change something here and it changes in its file." },
                    { "symbol": "hand.raised.fill", "hue": "orange", "title": "You decide what it sees", "detail": "Next, choose what Vantle may open. Skip any of it." }
                ]
                delegate: OnboardingBullet {
                    required property var modelData
                    width: parent.width
                    symbol: modelData.symbol
                    hue: modelData.hue
                    title: modelData.title
                    detail: modelData.detail
                }
            }
        }
    }

    OnboardingReveal {
        index: 4
        width: parent.width

        Column {
            objectName: "privacyToggles"
            width: parent.width
            spacing: Theme.metrics.space(2)

            ToggleRow {
                objectName: "usageStatisticsRow"
                title: "Share usage statistics"
                detail: "Which features you use, never what's in them."
                value: choices.sharesUsageStatistics
                onWrite: on => choices.sharesUsageStatistics = on
            }
            Rectangle {
                width: parent.width
                height: Theme.metrics.borderWidth
                color: Theme.colors.separator
            }
            ToggleRow {
                objectName: "crashReportsRow"
                title: "Send crash reports"
                detail: "Where it crashed and which Vantle version."
                value: choices.sendsCrashReports
                onWrite: on => choices.sendsCrashReports = on
            }
            // Where the two choices go, in the words of Settings › Privacy:
            // on a build without a reporting service, that nothing is sent.
            Text {
                objectName: "privacyReportingNote"
                width: parent.width
                topPadding: Theme.metrics.space(1)
                text: choices.reportingFooter
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
            }
        }
    }

    // A switch at the trailing edge beside its title and wrapping detail; it
    // shows `value` and asks for a change through write(on), springing back
    // to `value` if the write is refused.
    component ToggleRow: Item {
        id: row
        property string title
        property string detail
        property bool value

        signal write(bool on)

        readonly property alias toggle: toggle

        width: parent ? parent.width : 0
        implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight)
        Accessible.ignored: true

        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.rightMargin: Theme.metrics.space(3)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.bodyEmphasized
                color: Theme.colors.textPrimary
            }
            Text {
                width: parent.width
                text: row.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
            }
        }
        Switch {
            id: toggle
            objectName: row.objectName + "Switch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: row.value
            Accessible.name: row.title
            onToggled: {
                row.write(toggle.checked);
                toggle.checked = Qt.binding(() => row.value);
            }
        }
    }
}
