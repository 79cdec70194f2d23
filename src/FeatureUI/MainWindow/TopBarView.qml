pragma ComponentBehavior: Bound
import Vantle.Services
import Vantle.Theming
import Vantle.Design
import Vantle.MainWindow
import QtQuick

// The strip across the top of the content column: the command search field
// centred in the room left of the trailing cluster (quote of the day, focus
// control, appearance toggle, settings). Transparent over the canvas; it
// writes only navigation state and the appearance mode.
Item {
    id: root

    // The running focus timer's pill, once the focus subsystem provides it;
    // shown instead of the focus button while a timer runs or is paused.
    property Component timerPill: null
    property bool timerActive: false

    readonly property bool onSettings: Navigation.section === Navigation.Settings
    readonly property bool quoteWanted: Theme.showsQuotes && Navigation.section !== Navigation.Home
    // Empty while not wanted (home, most starts): nothing is looked up,
    // measured or laid out for a line that cannot show.
    readonly property string quoteText: quoteWanted ? "\u201c" + ShellText.quoteOfDay(Navigation.focusedDate) + "\u201d" : ""
    readonly property real leadingPad: Theme.metrics.space(4)
    readonly property real trailingPad: Theme.metrics.space(5)
    readonly property real spacing: Theme.metrics.space(3)
    // The quote shows only when its whole line fits in what the search field
    // (at its narrowest) and the rest of the cluster leave.
    readonly property real quoteRoom: width - leadingPad - trailingPad - 260 - 4 * spacing - fixedCluster.width
    readonly property bool quoteFits: quoteWanted && quote.implicitWidth <= quoteRoom
    // The search field takes its width first (260 to 480); the two spacers
    // share what is left.
    readonly property real fieldRoom: bar.width - cluster.width - 3 * spacing

    objectName: "topBarView"
    implicitHeight: Math.max(Theme.layout.topBarHeight, Theme.layout.windowInset + Theme.metrics.rowHeight + 6)

    Item {
        id: bar
        anchors.fill: parent
        anchors.leftMargin: root.leadingPad
        anchors.rightMargin: root.trailingPad
        anchors.topMargin: Theme.layout.windowInset

        CommandSearchField {
            id: search
            objectName: "commandSearchField"
            // The bar has no width until the window sizes the view it was
            // made in: the prompt waits for it, so it is laid out (and
            // elided) once, at the width it shows, not first at the field's
            // narrowest.
            prompt: bar.width > 0 ? qsTr("Ask, create, find anything\u2026") : ""
            width: Math.max(260, Math.min(480, root.fieldRoom))
            x: Math.max(0, (root.fieldRoom - width) / 2) + root.spacing
            anchors.verticalCenter: parent.verticalCenter
            FocusStage.staged: true
            onClicked: Navigation.commandPaletteVisible = true
        }

        Row {
            id: cluster
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.spacing

            Text {
                id: quote
                objectName: "topBarQuote"
                visible: root.quoteFits
                anchors.verticalCenter: parent.verticalCenter
                text: root.quoteText
                textFormat: Text.PlainText
                font.family: Theme.typography.callout.family
                font.pointSize: Theme.typography.callout.pointSize
                font.italic: true
                color: Theme.colors.textSecondary
                maximumLineCount: 1
                FocusStage.staged: true
            }

            Row {
                id: fixedCluster
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.spacing

                Item {
                    objectName: "focusControl"
                    implicitWidth: pill.active && pill.item ? (pill.item as Item).implicitWidth : focusButton.implicitWidth
                    implicitHeight: Theme.metrics.rowHeight
                    width: implicitWidth
                    height: implicitHeight
                    FocusStage.staged: true

                    ShellIconButton {
                        id: focusButton
                        objectName: "focusButton"
                        visible: !pill.active
                        symbol: "timer"
                        toolTip: qsTr("Focus Mode")
                        accessibleName: qsTr("Enter Focus mode")
                        onClicked: Navigation.focusModeActive = true
                    }
                    Loader {
                        id: pill
                        active: root.timerActive && root.timerPill !== null
                        sourceComponent: root.timerPill
                    }
                }

                ShellIconButton {
                    objectName: "appearanceToggleButton"
                    togglesAppearance: true
                    FocusStage.staged: true
                }

                ShellIconButton {
                    objectName: "settingsButton"
                    symbol: "gearshape"
                    foreground: root.onSettings ? Theme.colors.accent : Theme.colors.textPrimary
                    toolTip: root.onSettings ? qsTr("Close Settings") : qsTr("Settings (Ctrl+,)")
                    accessibleName: qsTr("Settings")
                    FocusStage.staged: true
                    onClicked: Navigation.section = root.onSettings ? Navigation.sectionBeforeSettings : Navigation.Settings
                }
            }
        }
    }
}
