pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// The kind-filter segments in one capsule, drawn as `fit` says: "full"
// (icon, title, count), "titles" or "icons" ("All" keeps its title). The
// page lays out three hidden copies to learn which fits; only the visible
// copy takes clicks and is read out.
Item {
    id: root

    required property var counts
    required property string filter
    property string fit: "full"
    property bool shown: true

    signal chosen(string filter)

    readonly property var cases: [
        { "raw": "all", "title": qsTr("All"), "symbol": "" },
        { "raw": "pinned", "title": qsTr("Pinned"), "symbol": "pin.fill" },
        { "raw": "text", "title": qsTr("Text"), "symbol": "text.alignleft" },
        { "raw": "links", "title": qsTr("Links"), "symbol": "link" },
        { "raw": "images", "title": qsTr("Images"), "symbol": "photo" },
        { "raw": "files", "title": qsTr("Files"), "symbol": "doc" }
    ]
    // The chosen segment, which reports itself.
    property Item chosenSegment: null
    readonly property bool animates: Theme.motion.enableMicroAnimations

    implicitWidth: row.implicitWidth + 8
    implicitHeight: row.implicitHeight + 8
    width: implicitWidth
    height: implicitHeight
    opacity: shown ? 1 : 0
    enabled: shown
    Accessible.ignored: !shown

    component SegmentButton: PlainHandButton {
        id: segment
        required property var modelData
        readonly property string raw: modelData.raw
        readonly property bool isChosen: raw === root.filter
        readonly property int count: root.counts[raw] ?? 0

        objectName: root.shown ? "clipboardFilter_" + raw : ""
        padding: 0
        leftPadding: Theme.metrics.space(3)
        rightPadding: Theme.metrics.space(3)
        topPadding: Theme.metrics.space(2)
        bottomPadding: Theme.metrics.space(2)
        ToolTip.text: modelData.title
        ToolTip.visible: hovered
        ToolTip.delay: 600
        // A measuring copy's segments stay out of the tools' tree too.
        Accessible.ignored: !root.shown
        Accessible.name: modelData.title
        Accessible.description: String(count)
        Accessible.selected: isChosen
        onClicked: root.chosen(raw)
        // The segment left keeps its hands off: restoring the value from
        // before it took over would blank the capsule once the new one set it.
        Binding {
            target: root
            property: "chosenSegment"
            value: segment
            when: segment.isChosen
            restoreMode: Binding.RestoreNone
        }

        contentItem: Row {
            spacing: Theme.metrics.space(1) + 2
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: segment.modelData.symbol !== ""
                name: segment.modelData.symbol
                pointSize: Theme.typography.callout.pixelSize
                color: segment.isChosen ? Theme.colors.accentText : Theme.colors.textSecondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.fit !== "icons" || segment.raw === "all"
                text: segment.modelData.title
                textFormat: Text.PlainText
                font.family: Theme.typography.callout.family
                font.pixelSize: Theme.typography.callout.pixelSize
                font.weight: Font.Medium
                color: segment.isChosen ? Theme.colors.accentText : Theme.colors.textSecondary
            }
            TabularDigits {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.fit === "full"
                text: Number(segment.count).toLocaleString(Qt.locale(), "f", 0)
                fontFamily: Theme.typography.caption.family
                pixelSize: Theme.typography.caption.pixelSize
                fontWeight: Font.DemiBold
                color: segment.isChosen ? Qt.alpha(Theme.colors.accentText, 0.75) : Theme.colors.textTertiary
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.colors.surfaceMuted
    }

    // The chosen segment's capsule slides to the new one.
    Rectangle {
        objectName: root.shown ? "clipboardFilterCapsule" : ""
        visible: root.chosenSegment !== null
        x: root.chosenSegment ? row.x + root.chosenSegment.x : 0
        y: row.y
        width: root.chosenSegment ? root.chosenSegment.width : 0
        height: row.height
        radius: height / 2
        color: Theme.colors.accent
        Behavior on x {
            enabled: root.animates && root.shown
            NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
        }
        Behavior on width {
            enabled: root.animates && root.shown
            NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
        }
    }

    Row {
        id: row
        x: 4
        y: 4
        spacing: 2
        Repeater {
            id: segments
            model: root.cases
            delegate: SegmentButton {}
        }
    }
}
