pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding

// The tour's bottom bar: the quiet leading action, the Return key hint and
// the primary action, all chosen by OnboardingFooterModel. Return and Enter
// press the primary button, or the button Tab reached (Back, Skip tour)
// when one has the keys; Left Arrow presses Back.
Item {
    id: root

    property OnboardingModel model: null
    property OnboardingActions actions: null

    implicitHeight: 84

    OnboardingFooterModel {
        id: footer
        model: root.model
        // A new step eases in the parts it changed; changes within a step come at once.
        onStepEased: (leading, keyHint, trailing) => {
            if (leading)
                leadingEase.restart();
            if (keyHint)
                keyHintEase.restart();
            if (trailing)
                trailingEase.restart();
        }
    }

    readonly property var stepEasing: Motion.easeOut(0.2)
    // Whether any part is still easing in after a step change.
    readonly property bool easing: leadingEase.running || keyHintEase.running || trailingEase.running

    component StepEase: NumberAnimation {
        property: "opacity"
        from: 0
        to: 1
        duration: Motion.duration(root.stepEasing)
        easing: Motion.easing(root.stepEasing)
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

        // The button dims itself while pressed; the step's ease fades its holder.
        Item {
            id: leadingHolder
            implicitWidth: leadingButton.implicitWidth
            implicitHeight: leadingButton.implicitHeight

            OnboardingTextButton {
                id: leadingButton
                objectName: "footerLeading"
                anchors.fill: parent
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
        }

        Item { Layout.fillWidth: true; Layout.minimumWidth: Theme.metrics.space(3) }

        Row {
            objectName: "footerKeyHint"
            spacing: Theme.metrics.space(1)
            opacity: footer.keyHintVisible ? 1 : 0
            Accessible.ignored: true
            KeyCap { key: "\u21a9"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                id: keyHintText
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
            id: trailingGroup
            objectName: "footerTrailing"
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

    StepEase { id: leadingEase; target: leadingHolder }
    StepEase { id: keyHintEase; target: keyHintText }
    StepEase { id: trailingEase; target: trailingGroup }

    // Yield to a control that takes the key first (the hotkey recorder
    // accepts ShortcutOverride while it records).
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.visible
        onActivated: {
            const focused = root.Window.activeFocusItem;
            if (focused instanceof T.AbstractButton && focused.objectName !== "footerPrimary" && focused.enabled) {
                // As a click would (AbstractButton's own click() is newer than this Qt).
                const button = focused as T.AbstractButton;
                if (button.checkable)
                    button.toggle();
                button.clicked();
            } else
                root.pressPrimary(true);
        }
    }
    Shortcut {
        sequence: "Left"
        enabled: root.visible && footer.leading === "back"
        onActivated: footer.pressLeading(true)
    }
}
