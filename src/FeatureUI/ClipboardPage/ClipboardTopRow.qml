pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.ClipboardPage
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Theming

// The strip above the clips: the kind segments (as much of them as fits),
// New Clip under Text, the search and the gallery/list switch; under it the
// pinned-order hint or the privacy note.
ColumnLayout {
    id: root

    required property ClipboardPageModel page

    signal newClipRequested()

    spacing: Theme.metrics.space(2)

    RowLayout {
        id: strip
        Layout.fillWidth: true
        spacing: Theme.metrics.space(3)

        // The room the segments may take: the row less what else it holds.
        readonly property real segmentRoom: strip.width - search.Layout.minimumWidth - layoutSwitch.implicitWidth
            - (newClip.visible ? newClip.implicitWidth + strip.spacing : 0)
            - (websitePicker.visible ? websitePicker.implicitWidth + strip.spacing : 0) - 3 * strip.spacing - Theme.metrics.space(2)
        readonly property string fit: measureFull.implicitWidth <= segmentRoom ? "full"
            : measureTitles.implicitWidth <= segmentRoom ? "titles" : "icons"

        Item {
            objectName: "clipboardSegmentsSlot"
            Layout.preferredWidth: segments.implicitWidth
            Layout.preferredHeight: segments.implicitHeight

            ClipFilterSegments {
                id: measureFull
                counts: root.page.counts
                filter: root.page.filter
                fit: "full"
                shown: false
            }
            ClipFilterSegments {
                id: measureTitles
                counts: root.page.counts
                filter: root.page.filter
                fit: "titles"
                shown: false
            }
            ClipFilterSegments {
                id: segments
                objectName: "clipboardSegments"
                counts: root.page.counts
                filter: root.page.filter
                fit: strip.fit
                onChosen: filter => root.page.filter = filter
            }
        }

        ClipSourcePicker {
            id: websitePicker
            objectName: "clipboardWebsitePicker"
            visible: root.page.filter === "links"
            label: "Website"
            allTitle: "All Websites"
            fallbackSymbol: "globe"
            options: root.page.websiteSources
            selected: root.page.selectedWebsite ?? null
            selectedID: root.page.websiteFilter
            onPicked: id => root.page.websiteFilter = id
        }

        CircleIconButton {
            id: newClip
            objectName: "clipboardNewClip"
            visible: root.page.filter === "text"
            symbol: "plus"
            diameter: Theme.metrics.rowHeight * 0.8
            ToolTip.text: qsTr("New Clip")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            Accessible.name: qsTr("New Clip")
            onClicked: root.newClipRequested()
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: Theme.metrics.space(2)
        }

        Rectangle {
            id: search
            Layout.minimumWidth: 140
            Layout.preferredWidth: 260
            Layout.maximumWidth: 260
            Layout.fillWidth: true
            implicitHeight: searchRow.implicitHeight + 2 * Theme.metrics.space(2)
            radius: height / 2
            color: Theme.colors.surfaceMuted

            RowLayout {
                id: searchRow
                anchors.fill: parent
                anchors.leftMargin: Theme.metrics.space(3)
                anchors.rightMargin: Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)

                Symbol {
                    name: "magnifyingglass"
                    pointSize: Theme.metrics.iconSize
                    color: Theme.colors.textTertiary
                    Accessible.ignored: true
                }
                TextField {
                    id: field
                    objectName: "clipboardSearchField"
                    Layout.fillWidth: true
                    placeholderText: root.page.searchPlaceholder
                    placeholderTextColor: Theme.colors.textTertiary
                    color: Theme.colors.textPrimary
                    background: null
                    padding: 0
                    text: root.page.query
                    onTextEdited: root.page.query = field.text
                }
                PlainHandButton {
                    objectName: "clipboardClearSearch"
                    visible: root.page.query.length > 0
                    Accessible.name: qsTr("Clear search")
                    onClicked: root.page.query = ""
                    contentItem: Symbol {
                        name: "xmark.circle.fill"
                        pointSize: Theme.metrics.iconSize
                        color: Theme.colors.textTertiary
                    }
                }
            }
        }

        NoteToolbarGroup {
            id: layoutSwitch
            NoteToolbarButton {
                objectName: "clipboardLayout_gallery"
                symbol: "square.grid.2x2"
                isOn: root.page.layout !== "list"
                Accessible.name: qsTr("Gallery")
                Accessible.selected: isOn
                ToolTip.text: qsTr("Gallery")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                onClicked: root.page.layout = "gallery"
            }
            NoteToolbarButton {
                objectName: "clipboardLayout_list"
                symbol: "list.bullet"
                isOn: root.page.layout === "list"
                Accessible.name: qsTr("List")
                Accessible.selected: isOn
                ToolTip.text: qsTr("List")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                onClicked: root.page.layout = "list"
            }
        }
    }

    Text {
        objectName: "clipboardPinnedHint"
        Layout.fillWidth: true
        visible: root.page.pinnedHint.length > 0
        text: root.page.pinnedHint
        textFormat: Text.PlainText
        font: Theme.typography.caption
        color: Theme.colors.textTertiary
        elide: Text.ElideRight
    }

    Row {
        objectName: "clipboardPrivacyNote"
        Layout.fillWidth: true
        visible: root.page.pinnedHint.length === 0 && root.page.filter === "all"
        spacing: Theme.metrics.space(1)
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "lock.fill"
            pointSize: Theme.typography.caption.pixelSize
            color: Theme.colors.textSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("All of this data is stored only on this computer.")
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }
}
