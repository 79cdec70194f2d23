pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.ReleaseNotes
import Vantle.Theming

// What's New: the newest release in full, the older ones behind a
// disclosure, and the two ways out. It holds no model: its host gives it
// the releases (newest first, shown in the order given) and runs the two
// actions; only the middle part scrolls, whatever height the host gives.
Item {
    id: root

    // Release maps {version, displayDate, headline, changes}.
    property var releases: []
    property bool isOlderExpanded: false
    readonly property var newest: root.releases.length > 0 ? root.releases[0] : null
    readonly property var older: root.releases.length > 1 ? root.releases.slice(1) : []
    // The popup's largest size; its width is the popup's own.
    readonly property size windowSize: Qt.size(640, 620)

    signal showAllReleaseNotes()
    signal dismiss()

    objectName: "whatsNewPopupView"
    implicitWidth: root.windowSize.width
    implicitHeight: root.windowSize.height

    // Return presses "Continue"; nothing presses "All Release Notes".
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: continueButton.clicked()
    }

    Row {
        id: header
        objectName: "whatsNewHeader"
        width: root.width
        padding: Theme.metrics.space(5)
        spacing: Theme.metrics.space(3)

        IconTile {
            id: headerTile
            symbol: "sparkles"
            hue: "indigo"
            size: 36
        }
        Column {
            anchors.verticalCenter: headerTile.verticalCenter
            width: header.width - 2 * header.padding - headerTile.width - header.spacing
            spacing: 2

            Text {
                objectName: "whatsNewTitle"
                width: parent.width
                text: qsTr("What's New in Vantle%1").arg(root.newest ? " " + root.newest.version : "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.typography.headline
                color: Theme.colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "whatsNewDate"
                visible: root.newest !== null
                text: root.newest ? String(root.newest.displayDate) : ""
                textFormat: Text.PlainText
                font: Theme.typography.caption
                color: Theme.colors.textTertiary
            }
        }
    }

    Rectangle {
        id: topDivider
        y: header.height
        width: root.width
        height: 1
        color: Theme.colors.separator
    }

    Flickable {
        id: scroller
        objectName: "whatsNewScroll"
        y: topDivider.y + topDivider.height
        width: root.width
        height: Math.max(0, bottomDivider.y - y)
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        Column {
            id: body
            width: scroller.width
            padding: Theme.metrics.space(5)
            spacing: Theme.metrics.space(5)

            readonly property real innerWidth: width - 2 * padding

            Text {
                objectName: "newestHeadline"
                width: body.innerWidth
                visible: root.newest !== null && text !== ""
                text: root.newest ? String(root.newest.headline) : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
                color: Theme.colors.textPrimary
            }
            ReleaseChangesView {
                objectName: "newestChanges"
                width: body.innerWidth
                visible: root.newest !== null && groups.length > 0
                changes: root.newest ? root.newest.changes : []
            }

            Column {
                objectName: "olderSection"
                width: body.innerWidth
                visible: root.older.length > 0
                spacing: Theme.metrics.space(3)

                PlainHandButton {
                    id: disclosure
                    objectName: "olderDisclosure"
                    Accessible.name: disclosureLabel.text
                    Accessible.checkable: true
                    Accessible.checked: root.isOlderExpanded
                    onClicked: Transaction.animate(Theme.motion.quick, () => root.isOlderExpanded = !root.isOlderExpanded)

                    contentItem: Row { // qmllint disable deferred-property-id
                        spacing: Theme.metrics.space(2)

                        Text {
                            id: disclosureLabel
                            text: qsTr("Also since your last update")
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                            color: Theme.colors.textPrimary
                        }
                        Symbol {
                            objectName: "olderChevron"
                            anchors.verticalCenter: disclosureLabel.verticalCenter
                            name: "chevron.down"
                            pointSize: Theme.typography.caption.pixelSize > 0 ? Theme.typography.caption.pixelSize
                                : Theme.typography.caption.pointSize * 4 / 3
                            color: Theme.colors.textSecondary
                            rotation: root.isOlderExpanded ? 180 : 0
                            Behavior on rotation {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }
                        }
                    }
                }

                Column {
                    objectName: "olderReleases"
                    width: parent.width
                    visible: root.isOlderExpanded
                    spacing: Theme.metrics.space(5)

                    Repeater {
                        model: root.isOlderExpanded ? root.older : []

                        delegate: Column {
                            id: olderRelease
                            required property var modelData
                            objectName: "olderRelease_" + olderRelease.modelData.version
                            width: parent.width
                            spacing: Theme.metrics.space(2)

                            ReleaseHeaderView {
                                width: olderRelease.width
                                release: olderRelease.modelData
                                isCurrent: false
                            }
                            ReleaseChangesView {
                                width: olderRelease.width
                                changes: olderRelease.modelData.changes
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: bottomDivider
        y: footer.y - height
        width: root.width
        height: 1
        color: Theme.colors.separator
    }

    Item {
        id: footer
        objectName: "whatsNewFooter"
        y: root.height - height
        width: root.width
        height: Math.max(allNotes.implicitHeight, continueButton.implicitHeight) + 2 * Theme.metrics.space(5)

        SecondaryButton {
            id: allNotes
            objectName: "allReleaseNotesButton"
            x: Theme.metrics.space(5)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("All Release Notes")
            onClicked: root.showAllReleaseNotes()
        }
        PrimaryButton {
            id: continueButton
            objectName: "continueButton"
            x: Math.max(allNotes.x + allNotes.width + Theme.metrics.space(3), parent.width - width - Theme.metrics.space(5))
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Continue")
            onClicked: root.dismiss()
        }
    }
}
