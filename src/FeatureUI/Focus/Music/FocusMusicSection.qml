pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// The music card: without a source an invitation (a headphones glyph, the
// prompt and one picker per service), with one a player (open-app button,
// two lines, the transport or the one next step, and the source menu), each
// in a full and a compact size. The card keeps no state: it shows the
// controller and hands every source choice to its host (`sourceChosen`, an
// empty text for none), which stores it and sets the controller's source.
Item {
    id: root

    property FocusMusicController controller
    property bool compact: false

    signal sourceChosen(string source)
    signal openSettingsRequested

    readonly property alias model: cardModel
    readonly property bool hasSource: cardModel.hasSource
    readonly property bool animates: Theme.motion.enableMicroAnimations

    objectName: "focusMusicSection"
    implicitWidth: hasSource ? player.width : invitation.implicitWidth
    implicitHeight: hasSource ? player.height : invitation.implicitHeight

    // Opens a service's picker menu, as a click on its icon does.
    function openPickerMenu(service: string) {
        for (let i = 0; i < pickers.count; ++i) {
            const picker = pickers.itemAt(i) as FocusMusicPickerButton;
            if (picker && picker.service.id === service)
                picker.openMenu();
        }
    }

    FocusMusicCardModel {
        id: cardModel
        controller: root.controller
    }

    // The faces cross-fade with a scale from 0.96 when the source comes or goes.
    component Face: Item {
        id: face
        required property bool shown
        anchors.centerIn: parent
        opacity: shown ? 1 : 0
        scale: shown ? 1 : 0.96
        visible: opacity > 0
        Behavior on opacity {
            enabled: root.animates
            NumberAnimation {
                duration: Motion.duration(Theme.motion.quick)
                easing: Motion.easing(Theme.motion.quick)
            }
        }
        Behavior on scale {
            enabled: root.animates
            NumberAnimation {
                duration: Motion.duration(Theme.motion.quick)
                easing: Motion.easing(Theme.motion.quick)
            }
        }
    }

    Face {
        id: invitationFace
        shown: !root.hasSource
        width: invitation.implicitWidth
        height: invitation.implicitHeight

        VantleGlass {
            id: invitation
            objectName: "musicInvitation"
            anchors.fill: parent
            implicitWidth: inviteRow.implicitWidth + 2 * (root.compact ? Theme.metrics.space(3) : Theme.metrics.space(4))
            implicitHeight: root.compact ? Math.min(56, inviteRow.implicitHeight + 2 * Theme.metrics.space(2))
                                         : inviteRow.implicitHeight + 2 * Theme.metrics.space(3)

            Row {
                id: inviteRow
                anchors.centerIn: parent
                spacing: root.compact ? Theme.metrics.space(2) : Theme.metrics.space(3)

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "headphones"
                    pointSize: Theme.metrics.iconSize * (root.compact ? 0.9 : 1.1)
                    color: Theme.colors.textSecondary
                    FocusStage.staged: true
                }
                Text {
                    objectName: "musicPrompt"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Play music while you focus")
                    font: root.compact ? Theme.typography.caption : Theme.typography.callout
                    color: Theme.colors.textSecondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    FocusStage.staged: true
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: inviteRow.spacing
                    Repeater {
                        id: pickers
                        model: cardModel.services
                        delegate: FocusMusicPickerButton {
                            required property var modelData
                            service: modelData
                            iconSource: root.controller ? root.controller.installedIcon(modelData.id) : ""
                            FocusStage.staged: true
                            onPicked: source => root.sourceChosen(source)
                        }
                    }
                }
            }
        }
    }

    Face {
        id: playerFace
        shown: root.hasSource
        width: player.width
        height: player.height

        VantleGlass {
            id: player
            objectName: "musicPlayer"
            width: root.compact ? 400 : 440
            height: root.compact ? 56 : 64

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.metrics.space(3)
                anchors.rightMargin: Theme.metrics.space(3)
                anchors.topMargin: Theme.metrics.space(2)
                anchors.bottomMargin: Theme.metrics.space(2)
                spacing: root.compact ? Theme.metrics.space(2) : Theme.metrics.space(3)

                FocusMusicOpenAppButton {
                    service: cardModel.service
                    isWeb: cardModel.isWeb
                    menuTitle: cardModel.menuTitle
                    iconSource: root.controller && cardModel.service.length > 0 ? root.controller.installedIcon(cardModel.service) : ""
                    size: root.compact ? 36 : 44
                    FocusStage.staged: true
                    onClicked: cardModel.open()
                }
                Column {
                    objectName: "musicDetails"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.alignment: Qt.AlignVCenter
                    spacing: Theme.metrics.space(0)
                    FocusStage.staged: true
                    Text {
                        objectName: "musicPrimaryLine"
                        width: parent.width
                        text: cardModel.primaryLine
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
                        color: Theme.colors.textPrimary
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "musicSecondaryLine"
                        width: parent.width
                        text: cardModel.secondaryLine
                        textFormat: Text.PlainText
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                Item {
                    Layout.minimumWidth: Theme.metrics.space(1)
                    Layout.preferredWidth: Theme.metrics.space(1)
                }
                Row {
                    objectName: "musicTransport"
                    visible: cardModel.showsTransport
                    spacing: Theme.metrics.space(1)
                    Layout.alignment: Qt.AlignVCenter
                    FocusStage.staged: true
                    CircleIconButton {
                        objectName: "musicPrevious"
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "backward.fill"
                        diameter: root.compact ? 28 : 32
                        Accessible.name: qsTr("Previous track")
                        onClicked: cardModel.previousTrack()
                    }
                    CircleIconButton {
                        objectName: "musicPlayPause"
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: cardModel.isPlaying ? "pause.fill" : "play.fill"
                        diameter: root.compact ? 34 : 38
                        Accessible.name: cardModel.isPlaying ? qsTr("Pause") : qsTr("Play")
                        onClicked: cardModel.playPause()
                    }
                    CircleIconButton {
                        objectName: "musicNext"
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "forward.fill"
                        diameter: root.compact ? 28 : 32
                        Accessible.name: qsTr("Next track")
                        onClicked: cardModel.nextTrack()
                    }
                }
                SecondaryButton {
                    objectName: "musicNextStep"
                    visible: !cardModel.showsTransport && cardModel.nextStep !== FocusMusicCardModel.None
                    Layout.alignment: Qt.AlignVCenter
                    text: cardModel.nextStepTitle
                    ToolTip.visible: hovered && cardModel.nextStepHelp.length > 0
                    ToolTip.text: cardModel.nextStepHelp
                    FocusStage.staged: true
                    onClicked: {
                        switch (cardModel.nextStep) {
                        case FocusMusicCardModel.Settings:
                            root.openSettingsRequested();
                            break;
                        case FocusMusicCardModel.UseWeb:
                            root.sourceChosen(cardModel.webAlternative);
                            break;
                        case FocusMusicCardModel.Open:
                            cardModel.open();
                            break;
                        }
                    }
                }
                CircleIconButton {
                    id: menuButton
                    objectName: "musicSourceMenuButton"
                    Layout.alignment: Qt.AlignVCenter
                    symbol: "ellipsis"
                    diameter: root.compact ? 28 : 32
                    Accessible.name: qsTr("Music source")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Change music source")
                    ToolTip.delay: 600
                    FocusStage.staged: true
                    onClicked: sourceMenu.popup(menuButton, 0, menuButton.height + 4)
                }
            }
        }
    }

    Menu {
        id: sourceMenu
        objectName: "musicSourceMenu"
        component SourceItem: MenuItem {
            required property string sourceID
            objectName: "musicSource_" + sourceID
            text: cardModel.menuTitleOf(sourceID)
            checkable: true
            checked: cardModel.source === sourceID
            onTriggered: {
                if (cardModel.source !== sourceID)
                    root.sourceChosen(sourceID);
                checked = Qt.binding(() => cardModel.source === sourceID);
            }
        }
        SourceItem { sourceID: "appleMusic" }
        MenuSeparator {}
        SourceItem { sourceID: "spotify" }
        SourceItem { sourceID: "spotifyWeb" }
        MenuSeparator {}
        SourceItem { sourceID: "youTubeMusicApp" }
        SourceItem { sourceID: "youTubeMusic" }
        MenuSeparator {}
        MenuItem {
            objectName: "musicDisconnect"
            text: qsTr("Disconnect")
            onTriggered: root.sourceChosen("")
        }
    }
}
