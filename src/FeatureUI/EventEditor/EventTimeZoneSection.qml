import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The more-options panel's Time Zone: the field naming the event's zone
// and a popover that searches the system's zones (local time first). An
// all-day event shows a disabled field and keeps its zone for a return to
// timed. The popover's content is built by its loader at each open.
ColumnLayout {
    id: root

    property EventEditorModel editor

    objectName: "timeZoneSection"
    spacing: Theme.metrics.space(3)

    EventOptionsSectionLabel {
        title: qsTr("Time Zone")
        systemImage: "globe"
        tint: Theme.colors.accent
    }

    EventOptionsFieldLabel {
        objectName: "timeZoneAllDay"
        visible: root.editor.isAllDay
        Layout.fillWidth: true
        title: qsTr("Not used for all-day events")
        showsChevron: false
        isEnabled: false
    }

    PlainHandButton {
        id: zoneButton
        objectName: "timeZoneButton"
        visible: !root.editor.isAllDay
        Layout.fillWidth: true
        focusPolicy: Qt.TabFocus
        Accessible.name: qsTr("Time zone: %1").arg(root.editor.timeZoneTitle)
        onClicked: root.editor.openTimeZonePopover()
        contentItem: EventOptionsFieldLabel {
            title: root.editor.timeZoneTitle
        }

        StablePopover {
            objectName: "timeZonePopover"
            anchorAlignment: Qt.AlignHCenter | Qt.AlignBottom
            preferredEdge: PopoverPlacement.Bottom
            readonly property bool shown: root.editor.showTimeZonePopover
            onShownChanged: shown ? open() : close()
            onClosed: root.editor.showTimeZonePopover = false
            content: Component {
                EditorPopoverSurface {
                    id: surface
                    implicitWidth: 280
                    implicitHeight: body.implicitHeight + 2 * Theme.metrics.space(3)

                    ColumnLayout {
                        id: body
                        x: Theme.metrics.space(3)
                        y: Theme.metrics.space(3)
                        width: 280 - 2 * Theme.metrics.space(3)
                        spacing: Theme.metrics.space(2)

                        TextField {
                            id: search
                            objectName: "timeZoneSearch"
                            Layout.fillWidth: true
                            implicitHeight: 30
                            leftPadding: Theme.metrics.space(2)
                            rightPadding: Theme.metrics.space(2)
                            topPadding: 0
                            bottomPadding: 0
                            verticalAlignment: Text.AlignVCenter
                            font: Theme.typography.body
                            color: Theme.colors.textPrimary
                            placeholderText: qsTr("Search time zones")
                            placeholderTextColor: Theme.colors.textTertiary
                            Accessible.name: qsTr("Search time zones")
                            focus: true
                            // qmllint disable unqualified
                            text: root.editor.timeZoneQuery
                            onTextEdited: root.editor.timeZoneQuery = text
                            // qmllint enable unqualified
                            background: Rectangle {
                                radius: height / 2
                                color: Theme.colors.surfaceMuted
                                border.width: Theme.metrics.borderWidth
                                border.color: Theme.isDark ? Theme.colors.cardBorder : Qt.alpha(Theme.colors.textTertiary, 0.3)
                            }
                            Component.onCompleted: forceActiveFocus()
                        }

                        ListView {
                            id: list
                            objectName: "timeZoneList"
                            // One Tab stop; the arrows move through the zones.
                            activeFocusOnTab: true
                            Accessible.role: Accessible.List
                            Accessible.name: qsTr("Time zones")
                            Layout.fillWidth: true
                            Layout.preferredHeight: Math.min(240, contentHeight)
                            clip: true
                            spacing: Theme.metrics.space(1)
                            boundsBehavior: Flickable.StopAtBounds
                            model: root.editor.timeZoneOptions // qmllint disable unqualified
                            // No rows made in the background past the edge: a
                            // search that shortens the list under one would
                            // have the view cancel a row that is gone.
                            cacheBuffer: 0
                            ScrollBar.vertical: ScrollBar {
                                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                            }
                            delegate: PlainHandButton {
                                id: option
                                required property string identifier
                                required property string title
                                required property string detail
                                required property bool selected
                                objectName: "timeZoneOption_" + (option.identifier === "" ? "local" : option.identifier)
                                width: ListView.view.width
                                topPadding: Theme.metrics.space(1)
                                bottomPadding: Theme.metrics.space(1)
                                focusPolicy: Qt.NoFocus
                                Accessible.name: option.detail === "" ? option.title : option.title + ", " + option.detail
                                Accessible.selected: option.selected
                                onClicked: root.editor.chooseTimeZone(option.identifier) // qmllint disable unqualified
                                contentItem: RowLayout {
                                    spacing: Theme.metrics.space(2)
                                    Text {
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 0
                                        text: option.title
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        font: Fonts.weighted(Theme.typography.callout, option.selected ? Font.DemiBold : Font.Normal)
                                        color: Theme.colors.textPrimary
                                    }
                                    Text {
                                        visible: option.detail !== ""
                                        text: option.detail
                                        textFormat: Text.PlainText
                                        font: Theme.typography.caption
                                        color: Theme.colors.textTertiary
                                    }
                                    Symbol {
                                        visible: option.selected
                                        name: "checkmark"
                                        pointSize: Theme.typography.caption.pixelSize
                                        color: Theme.colors.accent
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
