pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.ClipboardPage
import Vantle.Design
import Vantle.Theming

// The apps the clips came from: an expanded column (header, search, the
// apps with their counts) or a rail of icons. Choosing one narrows the
// clips; the toggle's choice is remembered.
GlassCard {
    id: root

    required property ClipboardPageModel page
    readonly property bool expanded: root.page.appSidebarExpanded
    readonly property real railWidth: Theme.metrics.rowHeight + 2 * Theme.metrics.space(3)
    readonly property int fade: Theme.motion.reduceMotion ? Motion.duration(Theme.motion.quick) : 200

    padding: 0
    radius: Theme.metrics.cornerRadiusLarge
    implicitWidth: root.expanded ? 230 : root.railWidth
    clip: true
    Behavior on implicitWidth {
        NumberAnimation { duration: root.fade; easing.type: Easing.InOutQuad }
    }

    component RailButton: PlainHandButton {
        id: railButton
        property string sourceID
        property string title
        property string bundleID
        objectName: "clipboardRail_" + sourceID
        width: Theme.metrics.rowHeight
        height: Theme.metrics.rowHeight
        ToolTip.text: title
        ToolTip.visible: hovered
        ToolTip.delay: 600
        Accessible.name: title
        Accessible.selected: root.page.appFilter === sourceID
        onClicked: root.page.appFilter = sourceID
        background: Rectangle {
            radius: Theme.metrics.cornerRadiusSmall
            color: root.page.appFilter === railButton.sourceID ? Theme.colors.accentSoft : "transparent"
        }
        contentItem: Item {
            ClipSourceIcon {
                anchors.centerIn: parent
                bundleID: railButton.bundleID
            }
        }
    }

    component Toggle: CircleIconButton {
        objectName: "clipboardSidebarToggle"
        symbol: "sidebar.left"
        diameter: Theme.metrics.rowHeight * 0.8
        ToolTip.text: root.expanded ? qsTr("Collapse Apps") : qsTr("Expand Apps")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        Accessible.name: root.expanded ? qsTr("Collapse apps") : qsTr("Expand apps")
        onClicked: root.page.appSidebarExpanded = !root.expanded
    }

    Item {
        width: root.implicitWidth
        height: root.height

        Column {
            id: column
            objectName: "clipboardSidebarColumn"
            x: Theme.metrics.space(4)
            y: Theme.metrics.space(4)
            width: 230 - 2 * Theme.metrics.space(4)
            height: parent.height - 2 * Theme.metrics.space(4)
            spacing: Theme.metrics.space(3)
            opacity: root.expanded ? 1 : 0
            enabled: root.expanded
            visible: opacity > 0
            Accessible.ignored: !root.expanded
            Behavior on opacity {
                NumberAnimation { duration: root.fade; easing.type: Easing.InOutQuad }
            }

            CardHeader {
                width: parent.width
                title: "Apps"
                Toggle {}
            }
            Rectangle {
                width: parent.width
                height: searchRow.implicitHeight + 2 * Theme.metrics.space(2)
                radius: height / 2
                color: Theme.colors.surfaceMuted
                Row {
                    id: searchRow
                    x: Theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.metrics.space(2)
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "magnifyingglass"
                        pointSize: Theme.metrics.iconSize
                        color: Theme.colors.textTertiary
                        Accessible.ignored: true
                    }
                    TextField {
                        id: search
                        objectName: "clipboardSidebarSearch"
                        anchors.verticalCenter: parent.verticalCenter
                        width: column.width - 3 * Theme.metrics.space(3) - Theme.metrics.iconSize
                        placeholderText: qsTr("Search apps")
                        placeholderTextColor: Theme.colors.textTertiary
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                        background: null
                        padding: 0
                        text: root.page.appSidebarSearch
                        onTextEdited: root.page.appSidebarSearch = search.text
                    }
                }
            }
            ClipSourceRow {
                objectName: "clipboardSidebarAll"
                width: parent.width
                visible: !root.page.sidebarSearching
                title: "All Apps"
                isSelected: root.page.appFilter === ""
                onClicked: root.page.appFilter = ""
            }
            Text {
                width: parent.width
                visible: root.page.sidebarSearching && apps.count === 0
                topPadding: Theme.metrics.space(4)
                bottomPadding: Theme.metrics.space(4)
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No matches")
                textFormat: Text.PlainText
                font: Theme.typography.callout
                color: Theme.colors.textTertiary
            }
            ListView {
                id: apps
                objectName: "clipboardSidebarList"
                width: parent.width
                height: Math.max(0, column.height - y)
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: root.page.sidebarMatches
                delegate: ClipSourceRow {
                    required property var modelData
                    objectName: "clipboardSidebarRow_" + modelData.id
                    width: apps.width
                    title: modelData.title
                    count: modelData.count
                    bundleID: modelData.bundleID
                    isSelected: root.page.appFilter === modelData.id
                    onClicked: root.page.appFilter = modelData.id
                }
            }
        }

        Column {
            id: rail
            objectName: "clipboardSidebarRail"
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: Theme.metrics.rowHeight
            height: parent.height - 2 * Theme.metrics.space(3)
            spacing: Theme.metrics.space(2)
            opacity: root.expanded ? 0 : 1
            enabled: !root.expanded
            visible: opacity > 0
            Accessible.ignored: root.expanded
            Behavior on opacity {
                NumberAnimation { duration: root.fade; easing.type: Easing.InOutQuad }
            }

            Toggle {
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Rectangle {
                width: parent.width
                height: Theme.metrics.borderWidth
                color: Theme.colors.separator
            }
            Flickable {
                width: parent.width
                height: parent.height - y
                contentHeight: railButtons.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: railButtons
                    spacing: Theme.metrics.space(1)
                    RailButton {
                        sourceID: ""
                        title: "All Apps"
                        bundleID: ""
                    }
                    Repeater {
                        model: root.page.sidebarSources
                        delegate: RailButton {
                            required property var modelData
                            sourceID: modelData.id
                            title: modelData.railTitle
                            bundleID: modelData.bundleID
                        }
                    }
                }
            }
        }
    }
}
