pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Settings

// The General page's Sidebar card: which pages the sidebar and the command
// palette leave out. Home is always shown and Settings has no row; with the
// smart views off as a group, their own switches keep their state, disabled.
SettingsCard {
    id: root

    property SidebarSettingsModel model: SidebarSettingsModel {}

    objectName: "sidebarSettingsCard"
    title: "Sidebar"
    footer: "Pages that are off are hidden from the sidebar and the command palette. Links and menu commands can still open them."
    resettable: true
    onReset: root.model.reset()

    SettingsRow {
        label: "Home"
        description: "Always shown."
        SettingsSwitch {
            objectName: "sidebarSwitch_home"
            value: true
            enabled: false
        }
    }
    Repeater {
        model: root.model.pageRows
        delegate: SectionRow {}
    }
    SettingsRow {
        label: "Smart Views"
        description: "The whole group: Linked Items, Recently Edited and Trash."
        SettingsSwitch {
            objectName: "sidebarSwitch_smartViews"
            value: root.model.showsSmartViews
            onWrite: on => root.model.showsSmartViews = on
        }
    }
    Repeater {
        model: root.model.smartViewRows
        delegate: SectionRow {}
    }

    component SectionRow: SettingsRow {
        id: sectionRow
        required property var modelData
        objectName: "sidebarSettingsRow_" + sectionRow.modelData.section
        label: sectionRow.modelData.title
        accessibleName: "Show " + sectionRow.modelData.title + " in the sidebar"
        enabled: !sectionRow.modelData.isSmartView || root.model.showsSmartViews
        SettingsSwitch {
            objectName: "sidebarSwitch_" + sectionRow.modelData.section
            value: root.model.enabledSections[sectionRow.modelData.section] === true
            onWrite: on => root.model.setEnabled(sectionRow.modelData.section, on)
        }
    }
}
