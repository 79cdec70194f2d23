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
    readonly property bool quoteFits: quoteWanted && quoteMetrics.advanceWidth <= quoteRoom
    // The search field takes its width first (260 to 480); the two spacers
    // share what is left.
    readonly property real fieldRoom: bar.width - cluster.width - 3 * spacing

    objectName: "topBarView"
    implicitHeight: Math.max(Theme.layout.topBarHeight, Theme.layout.windowInset + Theme.metrics.rowHeight + 6)

    // The round icon buttons of the bar: a symbol on the glass circle, the
    // whole circle clickable, a tooltip and an accessibility label. Inline
    // components, not files of their own: every engine loads and compiles
    // each file again, and the bar is where these are made (the focus page's
    // toggle is this one, through AppearanceToggleButton.qml, which is why
    // this file is not `ComponentBehavior: Bound`: a bound inline component
    // cannot be made from another file).
    component ShellIconButton: PlainHandButton {
        id: button

        property string symbol
        property color foreground: Theme.colors.textPrimary
        property string toolTip
        property string accessibleName

        implicitWidth: Theme.metrics.rowHeight
        implicitHeight: Theme.metrics.rowHeight
        // The button's text is its accessibility label (it draws no text): the
        // button hands it and its role to the accessibility tree once an
        // assistive tool asks, where an attached Accessible is made and
        // announced with the window for every start.
        text: button.accessibleName
        containmentMask: ShapeMask {
            shape: ShapeMask.Circle
            width: button.width
            height: button.height
        }

        // The button's own hover: the circle is its hit shape, so the tooltip
        // shows over the circle only.
        hoverEnabled: true
        HoverToolTip {
            objectName: "buttonToolTip"
            text: button.toolTip
            shown: button.hovered
        }

        contentItem: VantleGlass {
            shape: VantleGlass.Circle
            interactive: true
            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            Symbol {
                objectName: "buttonSymbol"
                anchors.centerIn: parent
                name: button.symbol
                pointSize: Theme.metrics.iconSize * 1.15
                color: button.foreground
            }
        }
    }

    // Flips the application between light and dark; a right click opens a menu
    // of the three appearance modes with the current one checked. The symbol
    // shows the appearance in force, the tooltip the one a click switches to.
    component AppearanceToggleButton: ShellIconButton {
        id: toggle

        readonly property bool dark: Theme.isDark
        readonly property string mode: Theme.engine ? Theme.engine.mode : "system"

        objectName: "appearanceToggleButton"
        symbol: dark ? "moon.stars" : "sun.max"
        toolTip: dark ? qsTr("Switch to Light") : qsTr("Switch to Dark")
        accessibleName: dark ? qsTr("Switch to light appearance") : qsTr("Switch to dark appearance")

        onClicked: {
            if (Theme.engine)
                Theme.engine.toggleLightDark();
        }

        function chooseMode(mode: string) {
            if (Theme.engine)
                Theme.engine.mode = mode;
        }

        // The right button only: Ctrl-click selects elsewhere and opens nothing.
        // The menu is built on its first use.
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: {
                if (!toggle.menu) {
                    toggle.menu = Qt.createComponent("AppearanceMenu.qml").createObject(toggle, {
                        "mode": Qt.binding(() => toggle.mode),
                        "choose": toggle.chooseMode
                    });
                }
                toggle.menu.popup();
            }
        }

        // Untyped on purpose: naming the menu's type here would load it, and
        // the controls' menu types with it, together with the window.
        property var menu: null
    }

    TextMetrics {
        id: quoteMetrics
        text: root.quoteText
        font.family: Theme.typography.callout.family
        font.pointSize: Theme.typography.callout.pointSize
        font.italic: true
    }

    Item {
        id: bar
        anchors.fill: parent
        anchors.leftMargin: root.leadingPad
        anchors.rightMargin: root.trailingPad
        anchors.topMargin: Theme.layout.windowInset

        CommandSearchField {
            id: search
            objectName: "commandSearchField"
            prompt: qsTr("Ask, create, find anything\u2026")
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

                AppearanceToggleButton {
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
