pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The text segmented picker: a capsule track with one segment per option
// ({ value, title }) and a raised pill behind the selected one. The caller
// owns the choice: a click emits activated(value) inside a transaction of
// the theme's quick animation, also on the selected segment, and the caller
// writes `selection`; the control never does. The pill slides only for
// changes made in a transaction; any other change of `selection` jumps.
// The control keeps its ideal size whatever room it is given.
Item {
    id: root

    property var options: []
    property var selection
    property string accessibilityLabel

    signal activated(var value)

    readonly property int selectedIndex: indexOfValue(options, selection)
    readonly property real inset: 3

    function indexOfValue(list: var, value: var): int {
        for (let i = 0; i < list.length; ++i)
            if (list[i].value === value)
                return i;
        return -1;
    }

    // Moves the pill onto the selected segment (SegmentedPill.place):
    // animated only inside a transaction and only from an earlier place, so
    // the first pick after an unknown selection shows the pill in place.
    function placePill() {
        const place = SegmentedPill.placeIn(segments, root.selectedIndex, root.inset);
        if (place.shown)
            root.showPill(place);
        else
            pill.visible = false;
    }
    function showPill(place: var) {
        if (!pill.visible)
            pill.appearing = Transaction.active;
        pill.animates = Transaction.active && pill.visible && !pill.appearing;
        pill.x = place.x;
        pill.width = place.width;
        pill.visible = true;
    }

    implicitWidth: row.implicitWidth + 2 * inset
    implicitHeight: row.implicitHeight + 2 * inset
    onSelectedIndexChanged: placePill()
    Component.onCompleted: placePill()

    Accessible.role: Accessible.Grouping
    Accessible.name: root.accessibilityLabel

    Connections {
        target: Transaction
        function onActiveChanged() {
            if (!Transaction.active)
                pill.appearing = false;
        }
    }

    Rectangle {
        objectName: "segmentTrack"
        width: root.implicitWidth
        height: root.implicitHeight
        radius: height / 2
        color: Theme.colors.surfaceMuted
    }

    Item {
        id: pill
        objectName: "segmentPill"

        property bool animates: false
        // Shown by the running transaction: it stays in place until it ends.
        property bool appearing: false

        y: root.inset
        height: row.implicitHeight
        visible: false
        Behavior on x {
            enabled: pill.animates
            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
        }
        Behavior on width {
            enabled: pill.animates
            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
        }

        ShadowRect {
            anchors.fill: parent
            shape: ShadowRect.Capsule
            blur: 4
            offsetY: 1
            color: Theme.materials.shadowColor
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.colors.surfaceElevated
        }
    }

    Row {
        id: row
        x: root.inset
        y: root.inset

        Repeater {
            id: segments
            model: root.options
            onItemAdded: root.placePill()
            onItemRemoved: root.placePill()
            delegate: PlainHandButton {
                id: segment

                required property var modelData
                required property int index
                readonly property bool isSelected: index === root.selectedIndex

                objectName: "segment" + index
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.metrics.space(4)
                rightPadding: Theme.metrics.space(4)
                topPadding: Theme.metrics.space(2) - 1
                bottomPadding: Theme.metrics.space(2) - 1
                text: String(modelData.title)
                font: Fonts.weighted(Theme.typography.callout, isSelected ? Font.DemiBold : Font.Normal)
                containmentMask: ShapeMask {
                    shape: ShapeMask.Capsule
                    width: segment.width
                    height: segment.height
                }
                onImplicitWidthChanged: root.placePill()
                onClicked: Transaction.animate(Theme.motion.quick, () => root.activated(segment.modelData.value))

                // One choice of several: checkable, and checked while chosen, so
                // the chosen one is read as such (a control keeps its own role).
                Accessible.role: Accessible.Button
                Accessible.name: segment.text
                Accessible.checkable: true
                Accessible.checked: segment.isSelected
                Accessible.selectable: true
                Accessible.selected: segment.isSelected
                // The desktop's screen reader speaks no state of a button: it
                // hears the chosen one by its description.
                Accessible.description: segment.isSelected ? qsTr("Selected") : ""

                contentItem: Text {
                    text: segment.text
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font: segment.font
                    color: segment.isSelected ? Theme.colors.textPrimary : Theme.colors.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
