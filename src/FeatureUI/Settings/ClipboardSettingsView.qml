pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Settings
import Vantle.Style
import Vantle.Theming

// The Clipboard section: the apps whose copies are never saved, each with
// its way out, and "Add App" with the apps clips came from, the apps with a
// window open and any application's desktop file.
SettingsColumn {
    id: root

    property ClipboardSettingsModel model: ClipboardSettingsModel {}

    objectName: "clipboardSettingsView"
    Component.onCompleted: root.model.refresh()

    SettingsCard {
        objectName: "excludedAppsCard"
        title: "Excluded Apps"
        footer: root.model.footer
        action: ({
                "title": "Remove All",
                "symbol": "",
                "isEnabled": !root.model.isEmpty,
                "perform": () => root.model.removeAll()
            })

        Text {
            objectName: "noExcludedAppsText"
            visible: root.model.isEmpty
            width: parent ? parent.width : implicitWidth
            text: "No apps excluded. Everything you copy is saved."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
        }
        Repeater {
            model: root.model.excludedApps
            delegate: ExcludedAppRow {}
        }
        SettingsRow {
            label: "Exclude an app"
            description: "One you've copied from, one that's open, or any app on this computer."
            SecondaryButton {
                id: addButton
                objectName: "addAppButton"
                text: qsTr("Add App")
                onClicked: addMenu.popup(addButton, addButton.width - addMenu.width, addButton.height + 2)

                Menu {
                    id: addMenu
                    // The sections' entries made last, removed before the next ones.
                    property var sectionItems: []

                    objectName: "addAppMenu"
                    // The apps with a window open now, not when the page
                    // opened; the sections made again, in order: a
                    // Repeater's new entries would join the menu after its
                    // other entries, under another section's heading.
                    onAboutToShow: {
                        root.model.refresh();
                        root.fillAddMenu();
                    }

                    MenuItem {
                        objectName: "chooseAppItem"
                        text: "Choose App…"
                        onTriggered: chooser.open()
                    }
                }
            }
        }
    }

    function fillAddMenu() {
        for (const made of addMenu.sectionItems)
            addMenu.removeItem(made);
        addMenu.sectionItems = root.model.addMenuRows.map(row => row.kind === "heading" ? headingEntry.createObject(null, { "text": row.text })
            : row.kind === "app" ? appEntry.createObject(null, { "modelData": row.app, "section": row.section }) : sectionEnd.createObject(null));
        addMenu.sectionItems.forEach((entry, index) => addMenu.insertItem(index, entry));
    }

    Component {
        id: headingEntry
        MenuItem {
            enabled: false
        }
    }
    Component {
        id: appEntry
        AppMenuItem {}
    }
    Component {
        id: sectionEnd
        MenuSeparator {}
    }

    FilePicker {
        id: chooser
        objectName: "chooseAppDialog"
        title: qsTr("Choose an Application")
        nameFilters: [qsTr("Applications (*.desktop)")]
        onAccepted: selectedFile => root.model.chooseFile(selectedFile)
    }

    // One entry of the "Add App" menu: the app's icon (when it has one) and name.
    component AppMenuItem: MenuItem {
        id: entry
        required property var modelData
        property string section
        objectName: "addApp_" + entry.section + "_" + entry.modelData.bundleID
        text: entry.modelData.name
        icon.source: entry.modelData.iconSource
        onTriggered: {
            // The pick leaves the lists, and its entry with them: the menu
            // closes first.
            const bundleID = entry.modelData.bundleID;
            if (entry.menu !== null)
                entry.menu.dismiss();
            root.model.add(bundleID);
        }
    }

    // One excluded app: its icon, name and id, and the way to stop excluding it.
    component ExcludedAppRow: RowLayout {
        id: row
        required property var modelData
        readonly property real iconSide: Theme.metrics.rowHeight * 0.82
        objectName: "excludedApp_" + row.modelData.bundleID
        width: parent ? parent.width : implicitWidth
        spacing: Theme.metrics.space(3)

        Item {
            Layout.preferredWidth: row.iconSide
            Layout.preferredHeight: Math.max(row.iconSide, Theme.metrics.rowHeight * 0.75)
            Accessible.ignored: true
            Image {
                id: appIcon
                anchors.centerIn: parent
                width: row.iconSide
                height: row.iconSide
                visible: row.modelData.iconSource !== "" && status !== Image.Error
                source: row.modelData.iconSource
                sourceSize.width: Math.ceil(row.iconSide * 2)
                sourceSize.height: Math.ceil(row.iconSide * 2)
                fillMode: Image.Stretch
                smooth: true
                mipmap: true
            }
            IconTile {
                anchors.centerIn: parent
                visible: !appIcon.visible
                symbol: "app.dashed"
                hue: "gray"
                size: row.iconSide
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.metrics.space(0)
            Text {
                width: parent.width
                text: row.modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.typography.body
                color: Theme.colors.textPrimary
            }
            Text {
                width: parent.width
                text: row.modelData.bundleID
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
            }
        }
        Item {
            Layout.minimumWidth: Theme.metrics.space(3)
        }
        SecondaryButton {
            objectName: "removeExcludedApp_" + row.modelData.bundleID
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Remove")
            Accessible.name: "Stop excluding " + row.modelData.name
            onClicked: root.model.remove(row.modelData.bundleID)
        }
    }
}
