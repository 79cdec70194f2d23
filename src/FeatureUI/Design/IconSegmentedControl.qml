pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// A compact icon-first segmented control: idle segments show a symbol, the
// selected one an accent pill with its symbol filled and its short title.
// Options are { value, symbol, title, label }; `label` is the tooltip and
// the accessible name. A tap on another segment emits activated(value)
// inside a transaction of the theme's quick animation (the caller writes
// `selection`); a tap on the selected segment does nothing. With
// micro-animations on, the chosen symbol bounces and hovered symbols lift.
Item {
    id: root

    property var options: []
    property var selection
    property string accessibilityLabel
    property bool microAnimations: Theme.motion.enableMicroAnimations

    // The segment under the pointer, and how often each value's symbol was
    // bounced; counters only grow.
    property var hovered: undefined
    property var bounces: ({})

    signal activated(var value)

    readonly property int selectedIndex: indexOfValue(options, selection)
    readonly property real inset: 3

    function indexOfValue(list: var, value: var): int {
        for (let i = 0; i < list.length; ++i)
            if (list[i].value === value)
                return i;
        return -1;
    }

    function bounceCount(value: var): int {
        return root.bounces[String(value)] ?? 0;
    }

    function tap(value: var) {
        if (value === root.selection)
            return;
        if (root.microAnimations)
            root.bounce(value);
        Transaction.animate(Theme.motion.quick, () => root.activated(value));
    }
    function bounce(value: var) {
        const next = Object.assign({}, root.bounces);
        next[String(value)] = root.bounceCount(value) + 1;
        root.bounces = next;
    }

    function segmentEntered(value: var) {
        Transaction.animate(Theme.motion.quick, () => root.hovered = value);
    }

    // An exit that arrives after the neighbour's enter leaves it alone.
    function segmentExited(value: var) {
        if (root.hovered !== value)
            return;
        Transaction.animate(Theme.motion.quick, () => root.hovered = undefined);
    }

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
        pill.height = place.height;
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
        objectName: "iconSegmentTrack"
        width: root.implicitWidth
        height: root.implicitHeight
        radius: height / 2
        color: Theme.colors.surfaceMuted
    }

    Item {
        id: pill
        objectName: "iconSegmentPill"

        property bool animates: false
        property bool appearing: false

        y: root.inset + (row.implicitHeight - height) / 2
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
            blur: 6
            offsetY: 2
            color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.18)
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.colors.accentSoft
            border.width: 1
            border.color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.18)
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
            delegate: SegmentPressStyle {
                id: segment

                required property var modelData
                required property int index
                readonly property bool isSelected: index === root.selectedIndex
                readonly property bool isHovered: root.hovered === modelData.value && !isSelected
                readonly property bool lifts: isHovered && root.microAnimations
                readonly property color foreground: isSelected ? Theme.colors.accent : (isHovered ? Theme.colors.textPrimary : Theme.colors.textSecondary)
                readonly property int bounceCount: root.bounceCount(modelData.value)
                readonly property real titleSpacing: Theme.metrics.space(1) + 2

                objectName: "iconSegment" + index
                anchors.verticalCenter: parent.verticalCenter
                scalesWhenPressed: root.microAnimations
                leftPadding: isSelected ? Theme.metrics.space(3) + 2 : Theme.metrics.space(2) + 2
                rightPadding: leftPadding
                implicitWidth: Math.max(Theme.metrics.rowHeight * 1.25, content.implicitWidth + leftPadding + rightPadding)
                implicitHeight: Math.max(Theme.metrics.rowHeight - 2, content.implicitHeight)
                contentItem: null
                containmentMask: ShapeMask {
                    shape: ShapeMask.Capsule
                    width: segment.width
                    height: segment.height
                }
                onClicked: root.tap(segment.modelData.value)
                onImplicitWidthChanged: root.placePill()
                onBounceCountChanged: glyph.bounce()
                onIsSelectedChanged: {
                    if (!Transaction.active) {
                        title.opacity = isSelected ? 1 : 0;
                        title.shift = 0;
                        return;
                    }
                    titleIn.stop();
                    titleOut.stop();
                    if (isSelected) {
                        title.opacity = 0;
                        title.shift = root.microAnimations ? -title.implicitWidth : 0;
                        titleInOpacity.duration = Transaction.duration;
                        titleInOpacity.easing = Transaction.easing;
                        titleInShift.duration = Transaction.duration;
                        titleInShift.easing = Transaction.easing;
                        titleIn.start();
                    } else {
                        // Without micro-animations the title leaves with the
                        // transaction; with them, by its own quick fade.
                        const fade = root.microAnimations ? Motion.curve(Easing.OutQuad, 0.08) : Theme.motion.quick;
                        titleOut.duration = root.microAnimations ? Motion.duration(fade) : Transaction.duration;
                        titleOut.easing = root.microAnimations ? Motion.easing(fade) : Transaction.easing;
                        titleOut.start();
                    }
                }

                ToolTip.visible: hover.hovered && String(segment.modelData.label).length > 0
                ToolTip.text: String(segment.modelData.label)
                ToolTip.delay: 600

                // One choice of several: checkable, and checked while chosen, so
                // the chosen one is read as such (a control keeps its own role).
                Accessible.role: Accessible.Button
                Accessible.name: String(segment.modelData.label)
                Accessible.checkable: true
                Accessible.checked: segment.isSelected
                Accessible.selectable: true
                Accessible.selected: segment.isSelected
                Accessible.description: segment.isSelected ? qsTr("Selected") : ""

                HoverHandler {
                    id: hover
                    onHoveredChanged: hover.hovered ? root.segmentEntered(segment.modelData.value) : root.segmentExited(segment.modelData.value)
                }

                background: Rectangle {
                    objectName: "hoverPill"
                    radius: height / 2
                    color: Theme.colors.surfaceElevated
                    opacity: segment.isHovered ? 0.7 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        enabled: Transaction.active
                        NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                    }
                }

                // A plain child rather than the deferred content item, so the
                // handlers above can reach its parts by id.
                Item {
                    id: content
                    anchors.centerIn: parent
                    width: implicitWidth
                    height: implicitHeight
                    implicitWidth: glyph.width + (segment.isSelected ? segment.titleSpacing + title.implicitWidth : 0)
                    implicitHeight: Math.max(glyph.height, title.implicitHeight)

                    Symbol {
                        id: glyph
                        objectName: "segmentSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        name: String(segment.modelData.symbol)
                        fill: segment.isSelected
                        animatesReplace: true
                        pointSize: Theme.metrics.iconSize * 0.85
                        color: segment.foreground
                        scale: segment.lifts ? 1.12 : 1
                        transform: Translate { y: segment.lifts ? -1 : 0 }
                        Behavior on scale {
                            enabled: Transaction.active
                            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                        }
                    }
                    Text {
                        id: title
                        objectName: "segmentTitle"

                        property real shift: 0

                        x: glyph.width + segment.titleSpacing + shift
                        anchors.verticalCenter: parent.verticalCenter
                        opacity: segment.isSelected ? 1 : 0
                        visible: opacity > 0
                        text: String(segment.modelData.title)
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                        color: segment.foreground
                    }
                    ParallelAnimation {
                        id: titleIn
                        NumberAnimation { id: titleInOpacity; target: title; property: "opacity"; to: 1 }
                        NumberAnimation { id: titleInShift; target: title; property: "shift"; to: 0 }
                    }
                    NumberAnimation {
                        id: titleOut
                        target: title
                        property: "opacity"
                        to: 0
                    }
                }
            }
        }
    }
}
