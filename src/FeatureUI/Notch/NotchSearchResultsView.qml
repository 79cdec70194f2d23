pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Notch
import Vantle.Theming

// The search overlay in place of the tab body while the header's field holds
// text: the suggestion row, then a spinner (searching, nothing held yet), the
// empty text, or one row per hit. Renders the model and forwards clicks.
Basic.ScrollView {
    id: root

    required property NotchPanelModel model
    property NotchPanelActions actions

    readonly property var suggestion: root.model.quickAddSuggestion
    readonly property bool hasSuggestion: root.suggestion.title !== undefined

    objectName: "notchSearchResults"
    clip: true
    contentWidth: availableWidth
    Basic.ScrollBar.vertical.policy: Basic.ScrollBar.AsNeeded

    Column {
        width: root.availableWidth - Theme.metrics.space(3)
        y: Theme.metrics.space(1)
        spacing: Theme.metrics.space(1)

        SuggestionRow {
            objectName: "notchSuggestionRow"
            visible: root.hasSuggestion
            width: parent.width
            title: root.hasSuggestion ? root.suggestion.title : ""
            symbol: root.hasSuggestion ? NotchTabInfo.kindSymbol(root.suggestion.kind) : ""
            isReturnDefault: true
            onClicked: root.model.submit()
        }

        Item {
            objectName: "notchSearchSpinner"
            visible: root.model.isSearching && root.model.searchResults.length === 0
            width: parent.width
            height: visible ? spinner.height + Theme.metrics.space(3) : 0
            Basic.BusyIndicator {
                id: spinner
                y: Theme.metrics.space(3)
                anchors.horizontalCenter: parent.horizontalCenter
                width: 20
                height: 20
                running: parent.visible
            }
        }

        Text {
            objectName: "notchSearchEmpty"
            visible: !root.model.isSearching && root.model.searchResults.length === 0
            width: parent.width
            topPadding: Theme.metrics.space(2)
            leftPadding: Theme.metrics.space(2)
            rightPadding: Theme.metrics.space(2)
            text: qsTr("No matching events, reminders or notes.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }

        Repeater {
            objectName: "notchSearchHits"
            model: root.model.searchResults

            SuggestionRow {
                required property var modelData

                objectName: "notchHit_" + modelData.key
                width: parent.width
                title: modelData.title
                subtitle: modelData.subtitle
                symbol: NotchTabInfo.hitSymbol(modelData.kind)
                onClicked: {
                    if (root.actions)
                        root.actions.openSearchHit(modelData.kind, modelData.id, root.model);
                    else if (modelData.kind === "note")
                        root.model.selectTabNamed("notes");
                }
            }
        }
    }
}
