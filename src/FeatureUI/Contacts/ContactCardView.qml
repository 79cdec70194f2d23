pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Contacts
import Vantle.Design
import Vantle.Theming

// One contact's card: the avatar, the name with its subtitles and the pin
// button, a divider, then the first two phones (a chip opens all of them
// when there are more) and the other rows. Read-only: texts can be selected;
// the only action is pinning, from the button or the context menu. The pin
// button shows while the contact is pinned or the pointer is over the card.
Item {
    id: root

    // The card texts the model made for the contact.
    required property var card
    required property ContactsModel model

    readonly property string contactID: root.card.contactID
    readonly property bool isPinned: root.model.pinnedIDs.length >= 0 && root.model.isPinned(root.contactID)
    readonly property string imageSource: root.model.thumbnailRevision >= 0 ? root.model.thumbnailSource(root.contactID) : ""
    property bool isHovered: false
    property bool showsAllPhones: false
    readonly property bool pinShown: root.isPinned || root.isHovered

    function togglePin() {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, () => root.model.togglePin(root.contactID));
        else
            root.model.togglePin(root.contactID);
    }

    implicitWidth: 280
    implicitHeight: surface.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: root.isPinned ? root.card.accessibleNamePinned : root.card.accessibleName

    // Asked when the card is made and again after every reload (its photo may have changed).
    readonly property int loadRevision: root.model.loadRevision
    onLoadRevisionChanged: root.model.requestThumbnail(root.contactID)
    Component.onCompleted: {
        // Columns place their children at the next polish; placed now, inner
        // first, the card has its height when the list lays out its row, so
        // the list makes only the rows that fit rather than many of a card's
        // padding each, then drops them.
        names.forceLayout();
        rows.forceLayout();
        stack.forceLayout();
        root.model.requestThumbnail(root.contactID);
    }

    GlassCard {
        id: surface
        objectName: "contactCard"
        anchors.fill: parent
        shadow: true

        Column {
            id: stack
            width: parent.width
            spacing: Theme.metrics.space(3)

            Item {
                id: headerRow
                width: parent.width
                implicitHeight: Math.max(avatar.height, names.implicitHeight, pinSlot.height)
                height: implicitHeight

                ContactAvatar {
                    id: avatar
                    anchors.verticalCenter: parent.verticalCenter
                    card: root.card
                    source: root.imageSource
                    size: 52
                }
                Column {
                    id: names
                    x: avatar.width + Theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, headerRow.width - x - pinSlot.width - Theme.metrics.space(3))
                    spacing: 2

                    TwoLineText {
                        objectName: "contactName"
                        width: parent.width
                        text: root.card.name
                        font: Theme.typography.headline
                        color: Theme.colors.textPrimary
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Repeater {
                        model: root.card.subtitles
                        TwoLineText {
                            required property string modelData
                            objectName: "contactSubtitle"
                            width: names.width
                            text: modelData
                            font: Theme.typography.caption
                            color: Theme.colors.textSecondary
                        }
                    }
                }
                Item {
                    id: pinSlot
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    opacity: root.pinShown ? 1 : 0
                    Behavior on opacity {
                        enabled: Transaction.active
                        NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                    }

                    // Made the first time it shows (the pointer over the card,
                    // or the contact pinned): most cards of a visit never show it.
                    FirstUseSlot {
                        objectName: "pinSlot"
                        anchors.fill: parent
                        wanted: root.pinShown
                        component: Component {
                            PlainHandButton {
                                id: pinButton
                                objectName: "pinButton"
                                anchors.fill: parent
                                enabled: root.pinShown
                                Accessible.name: root.isPinned ? root.card.unpinLabel : root.card.pinLabel
                                ToolTip.visible: pinButton.hovered
                                ToolTip.delay: 700
                                ToolTip.text: root.isPinned ? "Unpin Contact" : "Pin to Top"
                                containmentMask: pinCircle
                                onClicked: root.togglePin()
                                contentItem: Item { // qmllint disable deferred-property-id
                                    Rectangle {
                                        id: pinCircle
                                        anchors.fill: parent
                                        radius: width / 2
                                        color: root.isPinned ? Theme.colors.accentSoft : "transparent"
                                    }
                                    Symbol {
                                        anchors.centerIn: parent
                                        name: root.isPinned ? "pin.fill" : "pin"
                                        animatesReplace: true
                                        pointSize: Theme.typography.callout.pixelSize > 0 ? Theme.typography.callout.pixelSize
                                            : Theme.typography.callout.pointSize * 4 / 3
                                        color: root.isPinned ? Theme.colors.accent : Theme.colors.textTertiary
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: Math.max(1, Theme.metrics.borderWidth)
                color: Theme.colors.separator
            }

            // Made only for a contact with no rows: most cards never show it.
            FirstUseSlot {
                visible: root.card.hasNoFields
                width: parent.width
                component: Component {
                    Text {
                        objectName: "noFieldsText"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        text: "No phone numbers, emails or addresses"
                        wrapMode: Text.Wrap
                        font: Theme.typography.caption
                        color: Theme.colors.textTertiary
                    }
                }
            }

            Column {
                id: rows
                visible: !root.card.hasNoFields
                width: parent.width
                spacing: Theme.metrics.space(2)

                Repeater {
                    model: root.card.shownPhones
                    ContactFieldRow {
                        required property var modelData
                        width: rows.width
                        field: modelData
                    }
                }
                // Made only for a contact with more phones than the card shows.
                FirstUseSlot {
                    id: chipSlot
                    visible: root.card.morePhones.length > 0
                    width: rows.width
                    component: Component {
                        PlainHandButton {
                            id: chipButton
                            objectName: "morePhonesButton"
                            x: Theme.metrics.space(2) + 16
                            Accessible.name: root.card.showAllPhones
                            ToolTip.visible: chipButton.hovered
                            ToolTip.delay: 700
                            ToolTip.text: root.card.showAllPhones
                            onClicked: root.showsAllPhones = true
                            contentItem: TagChip {
                                symbol: "phone"
                                text: root.card.morePhones
                            }
                        }
                    }
                }
                Repeater {
                    model: root.card.otherFields
                    ContactFieldRow {
                        required property var modelData
                        width: rows.width
                        field: modelData
                    }
                }
            }
        }
    }

    HoverHandler {
        id: hover
        onHoveredChanged: {
            if (Theme.motion.enableMicroAnimations)
                Transaction.animate(Theme.motion.quick, () => root.isHovered = hover.hovered);
            else
                root.isHovered = hover.hovered;
        }
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (menuComponent.createObject(root) as Menu).popup()
    }
    // The menu and the popover are made when asked for: a page holds many cards.
    Component {
        id: menuComponent
        Menu {
            objectName: "contactMenu"
            onClosed: destroy()
            MenuItem {
                objectName: "contactMenuPin"
                text: root.isPinned ? "Unpin Contact" : "Pin Contact"
                onTriggered: root.togglePin()
            }
        }
    }

    onShowsAllPhonesChanged: {
        if (root.showsAllPhones)
            (popoverComponent.createObject(root) as Popover).open();
    }
    Component {
        id: popoverComponent
        Popover {
            objectName: "allPhonesPopover"
            anchorItem: chipSlot.content
            preferredEdge: PopoverPlacement.Bottom
            padding: Theme.metrics.space(4)
            onClosed: {
                root.showsAllPhones = false;
                destroy();
            }

            Column {
                width: 280 - 2 * Theme.metrics.space(4)
                spacing: Theme.metrics.space(3)

                Column {
                    width: parent.width
                    spacing: 2
                    Text {
                        width: parent.width
                        text: root.card.name
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.typography.headline
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        text: root.card.phoneCount
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }
                Rectangle {
                    width: parent.width
                    height: Math.max(1, Theme.metrics.borderWidth)
                    color: Theme.colors.separator
                }
                Flickable {
                    id: phoneScroll
                    objectName: "allPhonesList"
                    width: parent.width
                    height: Math.min(360, allPhones.implicitHeight)
                    contentHeight: allPhones.implicitHeight
                    clip: true
                    boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {
                        policy: phoneScroll.contentHeight > phoneScroll.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }

                    Column {
                        id: allPhones
                        width: phoneScroll.width
                        spacing: Theme.metrics.space(2)
                        Repeater {
                            model: root.card.phones
                            ContactFieldRow {
                                required property var modelData
                                width: allPhones.width
                                field: modelData
                            }
                        }
                    }
                }
            }
        }
    }
}
