pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The Settings page: the list of sections in three groups under the way
// back, and the chosen section's page under its header. The section is
// remembered per window; a request to open one is consumed when the page
// shows and whenever it changes. The page column is made anew for every
// section, so a page opens at its top with fresh state.
Item {
    id: root

    // Each section's page by raw value: the address of a file loaded when
    // the section shows. A section without one shows its header
    // alone until its page lands.
    property var panes: ({
            "general": "qrc:/Vantle/Settings/GeneralSettingsView.qml",
            "appearance": "qrc:/Vantle/Settings/AppearanceSettingsView.qml",
            "notch": "qrc:/Vantle/Settings/NotchSettingsView.qml",
            "calendar": "qrc:/Vantle/Settings/CalendarSettingsView.qml",
            "reminders": "qrc:/Vantle/Settings/RemindersSettingsView.qml",
            "notes": "qrc:/Vantle/Settings/NotesSettingsView.qml",
            "clipboard": "qrc:/Vantle/Settings/ClipboardSettingsView.qml",
            "focus": "qrc:/Vantle/Settings/FocusSettingsView.qml",
            "home": "qrc:/Vantle/Settings/HomeSettingsView.qml",
            "privacy": "qrc:/Vantle/Settings/PrivacySettingsView.qml",
            "permissions": "qrc:/Vantle/Settings/PermissionsSettingsView.qml",
            "feedback": "qrc:/Vantle/Settings/FeedbackSettingsView.qml",
            "about": "qrc:/Vantle/Settings/AboutSettingsView.qml",
            "releaseNotes": "qrc:/Vantle/Settings/ReleaseNotesSettingsView.qml"
        })
    readonly property alias pageModel: pageModel
    readonly property real listWidth: 236

    objectName: "settingsPage"

    SettingsPageModel {
        id: pageModel
    }
    Component.onCompleted: pageModel.consumePending()

    GlassCard {
        id: listCard
        objectName: "settingsSectionList"
        x: Theme.metrics.space(4)
        y: Theme.metrics.space(4)
        width: root.listWidth
        height: Math.max(0, root.height - y - Theme.layout.windowInset)
        padding: Theme.metrics.space(2)

        Flickable {
            width: listCard.width - 2 * listCard.effectivePadding
            height: listCard.height - 2 * listCard.effectivePadding
            contentHeight: sectionList.implicitHeight
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
            clip: true

            Column {
                id: sectionList
                width: parent.width
                topPadding: Theme.metrics.space(2)
                spacing: Theme.metrics.space(4)

                SettingsListRow {
                    objectName: "settingsBackRow"
                    width: sectionList.width
                    title: pageModel.backTitle
                    isBack: true
                    ToolTip.text: qsTr("Close Settings")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    onClicked: pageModel.back()
                }

                Repeater {
                    model: pageModel.groups
                    delegate: Column {
                        id: group
                        required property var modelData
                        width: sectionList.width
                        spacing: Theme.metrics.space(0)

                        Text {
                            leftPadding: Theme.metrics.space(2)
                            rightPadding: Theme.metrics.space(2)
                            bottomPadding: Theme.metrics.space(1)
                            text: group.modelData.title
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                            color: Theme.colors.textTertiary
                            Accessible.role: Accessible.Heading
                            Accessible.name: group.modelData.title
                        }
                        Repeater {
                            model: group.modelData.sections
                            delegate: SettingsListRow {
                                required property var modelData
                                objectName: "settingsSection_" + modelData.rawValue
                                width: group.width
                                title: modelData.title
                                symbol: modelData.symbol
                                hue: modelData.hue
                                selected: pageModel.selected === modelData.rawValue
                                onClicked: pageModel.select(modelData.rawValue)
                            }
                        }
                    }
                }
            }
        }
    }

    // One page column per section: a new section replaces it. The one
    // replaced is hidden whole before it goes, so that taking it apart
    // announces nothing to assistive tools.
    Repeater {
        model: [pageModel.selected]
        onItemRemoved: (index, item) => QuietTeardown.hide(item)
        delegate: Flickable {
            id: pageColumn
            required property string modelData
            objectName: "settingsPageColumn"
            x: listCard.x + listCard.width + Theme.metrics.space(5)
            y: 0
            width: Math.max(0, root.width - x - Theme.metrics.space(1))
            height: root.height
            contentHeight: pageContent.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: pageContent
                readonly property real columnWidth: Math.min(760, pageColumn.width - 2 * Theme.metrics.space(3))
                x: (pageColumn.width - width) / 2
                width: columnWidth
                topPadding: Theme.metrics.space(4)
                bottomPadding: Theme.metrics.space(6)
                spacing: Theme.metrics.space(5)

                PageHeader {
                    objectName: "settingsPageHeader"
                    width: pageContent.width
                    symbol: pageModel.symbol
                    hue: pageModel.hue
                    title: pageModel.title
                    subtitle: pageModel.subtitle
                }
                Loader {
                    id: pane
                    objectName: "settingsPane"
                    readonly property var page: root.panes[pageColumn.modelData]
                    width: pageContent.width
                    source: page === undefined ? "" : page
                }
            }
        }
    }

    // A row of the section list, or the row back out of Settings.
    component SettingsListRow: T.AbstractButton {
        id: row

        property string title
        property string symbol
        property string hue
        property bool selected: false
        property bool isBack: false

        implicitHeight: Theme.metrics.rowHeight
        Accessible.name: row.title
        Accessible.role: Accessible.Button
        // A section is one of a list, the shown one selected.
        Accessible.selectable: !row.isBack
        Accessible.selected: row.selected
        opacity: row.down ? 0.7 : 1

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        background: Rectangle {
            radius: Theme.metrics.cornerRadiusMedium
            color: row.selected ? Theme.colors.accentSoft : (row.hovered ? Theme.colors.surfaceMuted : "transparent")
            Behavior on color {
                ColorAnimation {
                    duration: Motion.duration(Theme.motion.quick)
                }
            }
        }
        contentItem: Item {
            Row {
                x: Theme.metrics.space(1)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(3)

                Item {
                    width: Theme.metrics.rowHeight * 0.82
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    IconTile {
                        anchors.centerIn: parent
                        visible: !row.isBack
                        symbol: row.symbol
                        hue: row.hue
                        size: Theme.metrics.rowHeight * 0.82
                    }
                    Symbol {
                        anchors.centerIn: parent
                        visible: row.isBack
                        name: "chevron.left"
                        pointSize: Theme.metrics.iconSize
                        color: Theme.colors.textSecondary
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width - Theme.metrics.rowHeight * 0.82 - Theme.metrics.space(3) - 2 * Theme.metrics.space(1)
                    text: row.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Fonts.weighted(Theme.typography.body, row.selected ? Font.DemiBold : Font.Normal)
                    color: Theme.colors.textPrimary
                }
            }
        }
    }
}
