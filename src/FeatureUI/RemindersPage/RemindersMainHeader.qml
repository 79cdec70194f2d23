import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Theming

// The main column's header: the selection's title (with the date under
// Today), the priority filter, and the view switch, list options and New
// Reminder. All on one row while that row's ideal width fits; otherwise the
// filter moves to its own line under title and controls. The controls and
// the filter keep their ideal size; only the title is cut.
Item {
    id: root

    required property RemindersFrameModel frame
    // The list options popover is open.
    property bool showListOptions: false

    // While set, the header keeps the layout it has (one row or two), so
    // the rows below stay where they are: a Ctrl-click that closes the
    // details widens the column under a pointer about to click again.
    property bool holdsLayout: false

    readonly property real rowGap: Theme.metrics.space(3)
    readonly property real wideWidth: titleGroup.implicitWidth + filter.implicitWidth + controls.implicitWidth + 3 * rowGap
    readonly property bool fits: wideWidth <= width
    property bool heldWide: false
    readonly property bool isWide: holdsLayout ? heldWide : fits
    onFitsChanged: {
        if (!root.holdsLayout)
            root.heldWide = root.fits;
    }
    onHoldsLayoutChanged: root.heldWide = root.fits
    readonly property real firstRowHeight: Math.max(titleGroup.implicitHeight, controls.implicitHeight,
        root.isWide ? filter.implicitHeight : 0)

    objectName: "remindersMainHeader"
    implicitWidth: wideWidth
    implicitHeight: root.isWide ? firstRowHeight : firstRowHeight + Theme.metrics.space(2) + filter.implicitHeight

    Item {
        id: titleGroup
        objectName: "mainHeaderTitle"

        readonly property real titleRoom: Math.max(0, (root.isWide ? root.width - filter.implicitWidth - controls.implicitWidth
            - 3 * root.rowGap : root.width - controls.implicitWidth - 2 * root.rowGap))

        implicitWidth: title.implicitWidth + (dateLine.visible ? Theme.metrics.space(2) + dateLine.implicitWidth : 0)
        implicitHeight: Math.max(title.implicitHeight, dateLine.visible ? dateLine.implicitHeight : 0)
        width: Math.min(implicitWidth, titleRoom)
        height: implicitHeight
        y: (root.firstRowHeight - height) / 2
        clip: implicitWidth > width

        Text {
            id: title
            objectName: "mainColumnTitle"
            width: Math.min(implicitWidth, Math.max(0, titleGroup.width - (dateLine.visible ? Theme.metrics.space(2)
                + dateLine.implicitWidth : 0)))
            text: root.frame.selectionTitle
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Fonts.weighted(Theme.typography.title, Font.Bold)
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            id: dateLine
            objectName: "mainHeaderDate"
            visible: text !== ""
            x: title.width + Theme.metrics.space(2)
            // On the title's first baseline.
            y: title.baselineOffset - baselineOffset
            text: root.frame.dateLine
            textFormat: Text.PlainText
            maximumLineCount: 1
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
        }
    }

    PillSegmentedControl {
        id: filter
        objectName: "priorityFilter"
        x: root.isWide ? titleGroup.width + root.rowGap : 0
        y: root.isWide ? (root.firstRowHeight - height) / 2 : root.firstRowHeight + Theme.metrics.space(2)
        width: implicitWidth
        height: implicitHeight
        accessibilityLabel: qsTr("Priority filter")
        options: root.frame.priorityOptions
        selection: root.frame.priorityFilter
        onActivated: value => root.frame.priorityFilter = value
    }

    Row {
        id: controls
        objectName: "mainHeaderControls"
        x: root.width - width
        y: (root.firstRowHeight - height) / 2
        spacing: Theme.metrics.space(2)

        IconSegmentedControl {
            objectName: "viewModeSwitch"
            anchors.verticalCenter: parent.verticalCenter
            accessibilityLabel: qsTr("Reminders view")
            options: root.frame.viewModeOptions
            selection: root.frame.viewMode
            onActivated: value => root.frame.viewMode = value
        }

        CircleIconButton {
            id: optionsButton
            objectName: "listOptionsPopoverButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "ellipsis"
            hoverEnabled: true
            Accessible.name: qsTr("List options")

            // A press outside closes the popover before the button sees it:
            // that press's click must not open it again.
            property bool swallowClick: false
            property bool closingByPress: false
            onPressed: swallowClick = closingByPress
            onClicked: {
                if (swallowClick) {
                    swallowClick = false;
                    return;
                }
                root.showListOptions = !root.showListOptions;
            }

            HoverToolTip {
                anchors.fill: parent
                text: qsTr("Sort and show options")
                shown: optionsButton.hovered && !root.showListOptions
            }

            StablePopover {
                id: popover
                anchorAlignment: Qt.AlignCenter
                preferredEdge: PopoverPlacement.Bottom
                content: Component {
                    RemindersListOptionsPopover {
                        frame: root.frame // qmllint disable unqualified
                    }
                }
                onClosed: root.showListOptions = false
            }
            Connections {
                target: popover.popover
                function onAboutToHide() {
                    // A press that closes it reaches the button in this same
                    // turn of the event loop; nothing later does.
                    optionsButton.closingByPress = true;
                    Qt.callLater(() => optionsButton.closingByPress = false); // qmllint disable type
                }
            }
        }

        RemindersNewReminderButton {
            anchors.verticalCenter: parent.verticalCenter
            frame: root.frame
        }
    }

    onShowListOptionsChanged: root.showListOptions ? popover.open() : popover.close()
}
