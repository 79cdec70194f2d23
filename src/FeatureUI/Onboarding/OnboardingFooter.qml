pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding

// The tour's bottom bar: the quiet leading action, the Return key hint and
// the primary action, all chosen by OnboardingFooterModel. Return and Enter
// press the primary button, Left Arrow presses Back.
Item {
    id: root

    property OnboardingModel model: null
    property OnboardingActions actions: null

    implicitHeight: 84

    OnboardingFooterModel {
        id: footer
        model: root.model
    }

    function pressPrimary(byKey) {
        if (footer.isWaiting || footer.primaryTitle === "")
            return;
        if (footer.pressPrimary(byKey) === "finish" && root.actions !== null)
            root.actions.finish();
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.space(8) + 8
        anchors.rightMargin: Theme.metrics.space(8) + 8
        spacing: Theme.metrics.space(3)

        OnboardingTextButton {
            objectName: "footerLeading"
            text: footer.leading === "skipIntro" ? qsTr("Skip intro") : qsTr("Back")
            symbol: footer.leading === "skipIntro" ? "" : "chevron.left"
            Accessible.name: text
            onPressed: footer.pressBegan()
            onClicked: footer.pressLeading(false)
            HoverToolTip {
                text: footer.leading === "skipIntro" ? qsTr("Go straight to permissions and setup") : ""
                shown: parent.isHovered
            }
        }

        Item { Layout.fillWidth: true; Layout.minimumWidth: Theme.metrics.space(3) }

        Row {
            objectName: "footerKeyHint"
            spacing: Theme.metrics.space(1)
            opacity: footer.keyHintVisible ? 1 : 0
            Accessible.ignored: true
            KeyCap { key: "\u21a9"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "footerKeyHintText"
                anchors.verticalCenter: parent.verticalCenter
                text: footer.keyHint
                textFormat: Text.PlainText
                font: Theme.typography.caption
                color: Theme.colors.textTertiary
            }
        }

        Item { Layout.fillWidth: true; Layout.minimumWidth: Theme.metrics.space(3) }

        RowLayout {
            spacing: Theme.metrics.space(3)

            OnboardingTextButton {
                objectName: "footerSkip"
                visible: footer.showsSkip
                text: qsTr("Skip for now")
                Accessible.name: text
                onPressed: footer.pressBegan()
                onClicked: footer.pressSkip(false)
                HoverToolTip {
                    text: qsTr("You can grant it later in Settings › Permissions")
                    shown: parent.isHovered
                }
            }

            Row {
                objectName: "footerWaiting"
                visible: footer.isWaiting
                height: 40
                spacing: Theme.metrics.space(2)
                BusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    running: footer.isWaiting
                    implicitWidth: 16
                    implicitHeight: 16
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Waiting…")
                    font: Theme.typography.callout
                    color: Theme.colors.textSecondary
                }
            }

            OnboardingPrimaryButton {
                objectName: "footerPrimary"
                visible: !footer.isWaiting && footer.primaryTitle !== ""
                text: footer.primaryTitle
                symbol: footer.primarySymbol
                Accessible.name: text
                onPressed: footer.pressBegan()
                onClicked: root.pressPrimary(false)
            }
        }
    }

    // Yield to a control that takes the key first (the hotkey recorder
    // accepts ShortcutOverride while it records).
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.visible
        onActivated: root.pressPrimary(true)
    }
    Shortcut {
        sequence: "Left"
        enabled: root.visible && footer.leading === "back"
        onActivated: footer.pressLeading(true)
    }
}
