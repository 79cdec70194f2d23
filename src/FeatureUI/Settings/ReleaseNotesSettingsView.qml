pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.ReleaseNotes
import Vantle.Services
import Vantle.Settings
import Vantle.Theming

// The Release Notes section: every release the model holds, narrowed by
// change type and by a search of the change texts, with the offline notice
// and the update card above; while nothing can be listed, one card says
// why. Each time the page comes on screen it refreshes the model; the
// refresh runs to its end even when the page goes first.
SettingsColumn {
    id: root

    property ReleaseNotesModel model: Services.releaseNotes
    property var updates: SettingsEnvironment.updates
    readonly property alias page: page

    objectName: "releaseNotesSettingsView"

    ReleaseNotesPageModel {
        id: page
        model: root.model
    }
    Component.onCompleted: page.refresh()

    SettingsCard {
        objectName: "releaseNotesLoadingCard"
        visible: page.content === "loading"
        title: "Release Notes"
        SettingsRow {
            label: "Loading…"
            BusyIndicator {
                width: 20
                height: 20
                running: parent.visible
            }
        }
    }
    SettingsCard {
        objectName: "releaseNotesErrorCard"
        visible: page.content === "error" || page.content === "noService"
        title: "Release Notes"
        action: page.hasService ? ({
                "title": "Retry",
                "symbol": "arrow.clockwise",
                "isEnabled": true,
                "perform": () => page.refresh()
            }) : null
        SettingsRow {
            objectName: "releaseNotesErrorRow"
            label: page.errorText
        }
    }
    SettingsCard {
        objectName: "releaseNotesEmptyCard"
        visible: page.content === "empty"
        title: "Release Notes"
        SettingsRow {
            label: "No release notes yet"
        }
    }

    Row {
        objectName: "releaseNotesOfflineNotice"
        visible: page.content === "list" && page.showsOfflineNotice
        width: parent.width
        spacing: Theme.metrics.space(2)
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "wifi.slash"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.textSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            text: page.hasService ? "Showing the last release notes Vantle downloaded. Connect to the internet for the latest."
                                  : "This build has no release-notes service. Showing the release notes Vantle downloaded before."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }

    SettingsCard {
        objectName: "releaseNotesUpdateCard"
        visible: page.content === "list" && page.hasUpdate
        title: "Update Available"
        SettingsRow {
            label: page.updateLabel
            description: page.updateHeadline !== "" ? page.updateHeadline : null
            PrimaryButton {
                objectName: "releaseNotesCheckForUpdates"
                text: qsTr("Check for Updates…")
                enabled: root.updates !== null && root.updates.canCheckForUpdates
                onClicked: root.updates.checkForUpdates()
            }
        }
    }

    Column {
        objectName: "releaseNotesControls"
        visible: page.content === "list"
        width: parent.width
        spacing: Theme.metrics.space(2)

        HomeFilterBar {
            objectName: "releaseNotesFilterBar"
            options: page.filterOptions
            selection: page.filter
            onSelected: value => page.filter = value
        }
        Rectangle {
            objectName: "releaseNotesSearch"
            width: parent.width
            implicitHeight: searchRow.implicitHeight + 2 * Theme.metrics.space(2)
            radius: Theme.metrics.cornerRadiusMedium
            color: Theme.colors.surfaceMuted
            border.color: Theme.colors.cardBorder
            border.width: Theme.metrics.borderWidth

            Row {
                id: searchRow
                x: Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    pointSize: Theme.metrics.iconSize
                    color: Theme.colors.textTertiary
                }
                TextField {
                    id: searchField
                    objectName: "releaseNotesSearchField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: searchRow.width - x
                    placeholderText: "Search release notes"
                    placeholderTextColor: Theme.colors.textTertiary
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                    background: null
                    padding: 0
                    text: page.query
                    onTextEdited: page.query = searchField.text
                    Accessible.name: "Search release notes"
                }
            }
        }
    }

    Repeater {
        model: page.content === "list" ? page.releaseCards : []

        delegate: GlassCard {
            id: card
            required property var modelData
            objectName: "releaseCard_" + card.modelData.version
            width: parent ? parent.width : implicitWidth
            // The card's content stands space(5) in from every edge.
            padding: Theme.metrics.space(5)

            Column {
                width: card.width - 2 * card.effectivePadding
                spacing: Theme.metrics.space(4)

                ReleaseHeaderView {
                    width: parent.width
                    release: card.modelData
                    isCurrent: card.modelData.isCurrent
                }
                ReleaseChangesView {
                    width: parent.width
                    changes: card.modelData.changes
                }
            }
        }
    }

    Item {
        objectName: "releaseNotesNoMatch"
        visible: page.content === "list" && page.releaseCards.length === 0
        width: parent.width
        height: 160
        EmptyStateView {
            anchors.fill: parent
            symbol: "magnifyingglass"
            message: "No changes match that search."
        }
    }
}
