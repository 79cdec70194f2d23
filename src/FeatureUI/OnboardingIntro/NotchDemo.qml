pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding
import Vantle.Notch
import Vantle.OnboardingIntro

// The notch step's demo: a small desktop (wallpaper, top bar) whose notch
// opens into a panel of three tabs of sample rows on hover, click or a
// two-finger swipe, after showing itself off once. It reports nothing to the
// tour; its state and demonstration are the controller's.
Item {
    id: root

    property OnboardingModel model: null
    readonly property alias controller: demo
    readonly property size collapsed: Qt.size(138, 24)
    readonly property size expanded: Qt.size(380, 206)

    function tint(c: color, a: real): color {
        return Qt.rgba(c.r, c.g, c.b, a);
    }

    objectName: "notchDemo"
    implicitWidth: 470
    implicitHeight: 350

    NotchDemoController {
        id: demo
        model: root.model
        reduceMotion: Theme.motion.reduceMotion
    }
    Component.onCompleted: demo.start()

    HoverTilt {
        anchors.fill: parent
        maxAngle: 4
        cornerRadius: 22

        Item {
            width: root.width
            height: root.height

            ShadowRect {
                anchors.fill: parent
                radius: 22
                color: Qt.rgba(0, 0, 0, 0.28)
                blur: 24
                offsetY: 14
            }

            Item {
                id: scene
                objectName: "notchDemoScene"
                anchors.fill: parent
                layer.enabled: true
                layer.effect: MaskEffect {
                    maskSource: Rectangle {
                        width: scene.width
                        height: scene.height
                        radius: 22
                    }
                }

                // Wallpaper: the palette's indigo, purple and pink corner to
                // corner, the theme's scenery over it, a darker band on top.
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: -1
                        fillGradient: LinearGradient {
                            x1: 0
                            y1: 0
                            x2: scene.width
                            y2: scene.height
                            GradientStop { position: 0; color: root.tint(Theme.palette.color("indigo"), 0.9) }
                            GradientStop { position: 0.5; color: root.tint(Theme.palette.color("purple"), 0.75) }
                            GradientStop { position: 1; color: root.tint(Theme.palette.color("pink"), 0.6) }
                        }
                        PathLine { x: scene.width; y: 0 }
                        PathLine { x: scene.width; y: scene.height }
                        PathLine { x: 0; y: scene.height }
                        PathLine { x: 0; y: 0 }
                    }
                }
                ArtworkImage {
                    anchors.fill: parent
                    slot: "scenery"
                    opacity: 0.85
                }
                Rectangle {
                    width: parent.width
                    height: parent.height / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.25) }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }

                // The top bar where a desktop has its own; read when built.
                Rectangle {
                    id: menuBar
                    objectName: "notchDemoMenuBar"
                    width: parent.width
                    height: root.collapsed.height
                    color: Qt.rgba(0, 0, 0, 0.18)
                    opacity: demo.isOpen ? 0 : 1
                    Accessible.ignored: true
                    Behavior on opacity { NumberAnimation { duration: Motion.duration(demo.openAnimation); easing: Motion.easing(demo.openAnimation) } }
                    property string time: demo.menuBarTime()
                    Connections {
                        target: demo
                        function onIsOpenChanged() { menuBar.time = demo.menuBarTime(); }
                    }

                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Symbol { anchors.verticalCenter: parent.verticalCenter; name: "square.grid.3x3.fill"; pointSize: 10; color: menuBar.ink }
                        MenuWord { text: "Files"; font.bold: true }
                        MenuWord { text: "File" }
                        MenuWord { text: "Edit" }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Symbol { anchors.verticalCenter: parent.verticalCenter; name: "wifi"; pointSize: 10; color: menuBar.ink }
                        MenuWord { objectName: "notchDemoTime"; text: menuBar.time }
                    }
                    readonly property color ink: Qt.rgba(1, 1, 1, 0.92)
                }

                Item {
                    id: notch
                    objectName: "notchDemoNotch"
                    readonly property size body: demo.isOpen ? root.expanded : root.collapsed
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: notch.body.width + 14
                    height: notch.body.height
                    Behavior on width { NumberAnimation { duration: Motion.duration(demo.openAnimation); easing: Motion.easing(demo.openAnimation) } }
                    Behavior on height { NumberAnimation { duration: Motion.duration(demo.openAnimation); easing: Motion.easing(demo.openAnimation) } }
                    Accessible.role: Accessible.Grouping
                    Accessible.name: "Notch panel preview"

                    ShadowRect {
                        anchors.fill: parent
                        anchors.leftMargin: 7
                        anchors.rightMargin: 7
                        radius: 22
                        color: root.tint(Theme.colors.accent, 0.45)
                        blur: 18
                        offsetY: 6
                        opacity: demo.isOpen ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: Motion.duration(demo.openAnimation); easing: Motion.easing(demo.openAnimation) } }
                    }
                    NotchMockShape {
                        objectName: "notchDemoShape"
                        anchors.fill: parent
                        earRadius: 7
                        bottomRadius: demo.isOpen ? 22 : 9
                        color: "black"
                        Behavior on bottomRadius { NumberAnimation { duration: Motion.duration(demo.openAnimation); easing: Motion.easing(demo.openAnimation) } }
                    }

                    HoverHandler {
                        id: notchHover
                        onHoveredChanged: notchHover.hovered ? demo.pointerEntered() : demo.pointerLeft()
                    }
                    TapHandler {
                        onTapped: demo.clicked()
                    }
                    NotchSwipeArea {
                        objectName: "notchDemoSwipe"
                        anchors.fill: parent
                        boundsOnly: true
                        onSwiped: direction => demo.swiped(direction)
                    }

                    // The panel scales from 0.96 at the top and fades, in the
                    // opening's own animation.
                    Panel {
                        id: panel
                        objectName: "notchDemoPanel"
                        x: 20 + 7
                        y: root.collapsed.height + 4
                        width: root.expanded.width - 40
                        transformOrigin: Item.Top
                        opacity: demo.isOpen ? 1 : 0
                        scale: demo.isOpen ? 1 : 0.96
                        visible: opacity > 0
                        Behavior on opacity { NumberAnimation { duration: Motion.duration(demo.openAnimation); easing: Motion.easing(demo.openAnimation) } }
                        Behavior on scale { NumberAnimation { duration: Motion.duration(demo.openAnimation); easing: Motion.easing(demo.openAnimation) } }
                    }
                }
            }

            // The display's bezel and, just outside it, the card hairline.
            Rectangle {
                anchors.fill: parent
                radius: 22
                color: "transparent"
                border.width: 7
                border.color: Qt.rgba(0, 0, 0, 0.85)
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -1
                radius: 23
                color: "transparent"
                border.width: 1
                border.color: Theme.colors.cardBorder
            }

            // The hint below the notch: hover while closed, swipe while open
            // and not yet swiped.
            Hint {
                objectName: "hoverHint"
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.collapsed.height + 30
                shown: demo.hint === "hover"
                Swaying {
                    yReach: 4
                    period: 2 * Math.PI / 3
                    Column {
                        spacing: 4
                        Symbol { anchors.horizontalCenter: parent.horizontalCenter; name: "arrow.up"; pointSize: 12; color: "white" }
                        Text { text: "Hover the notch"; textFormat: Text.PlainText; font.pixelSize: 11; font.weight: Font.DemiBold; color: "white" }
                    }
                }
            }
            Hint {
                objectName: "swipeHint"
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.expanded.height + 14
                shown: demo.hint === "swipe"
                Accessible.name: "Swipe left or right with two fingers to switch tabs"
                Row {
                    spacing: 6
                    Symbol { anchors.verticalCenter: parent.verticalCenter; name: "chevron.left"; pointSize: 9; color: "white"; opacity: 0.7 }
                    Item {
                        width: 30
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        Swaying {
                            anchors.centerIn: parent
                            xReach: 8
                            period: 2 * Math.PI / 2.6
                            Symbol { name: "hand.draw"; pointSize: 13; color: "white" }
                        }
                    }
                    Symbol { anchors.verticalCenter: parent.verticalCenter; name: "chevron.right"; pointSize: 9; color: "white"; opacity: 0.7 }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Swipe two fingers to switch tabs"
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                }
            }
        }
    }

    component Panel: Column {
        spacing: 10

        Row {
            objectName: "notchDemoTabs"
            spacing: 6
            Repeater {
                model: demo.tabs
                delegate: PlainHandButton {
                    id: tabButton
                    required property int index
                    required property var modelData
                    readonly property bool selected: demo.tab === tabButton.index
                    readonly property color hueColor: Theme.palette.color(tabButton.modelData.hue)
                    objectName: "demoTab_" + tabButton.modelData.title
                    implicitWidth: tabLabel.implicitWidth + 20
                    height: 24
                    Accessible.name: tabButton.modelData.title
                    onClicked: demo.pickTab(tabButton.index)
                    Item {
                        anchors.fill: parent
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: tabButton.selected ? tabButton.hueColor : Qt.rgba(1, 1, 1, 0.08)
                        }
                        Row {
                            id: tabLabel
                            anchors.centerIn: parent
                            spacing: 4
                            readonly property color ink: tabButton.selected ? Theme.palette.foreground(tabButton.modelData.hue) : Qt.rgba(1, 1, 1, 0.75)
                            Symbol { anchors.verticalCenter: parent.verticalCenter; name: tabButton.modelData.symbol; pointSize: 10; color: tabLabel.ink }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: tabButton.modelData.title
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: tabLabel.ink
                            }
                        }
                    }
                }
            }
        }

        // The rows slide in from the side the tab change went to (a fade
        // under reduce motion), clipped to their area.
        Item {
            id: rowsArea
            objectName: "notchDemoRows"
            width: parent.width
            height: 3 * 40 + 2 * 6
            clip: true

            property int shownTab: demo.tab
            property int leavingTab: -1
            property real progress: 1

            Connections {
                target: demo
                function onTabChanged() {
                    rowsArea.leavingTab = rowsArea.shownTab;
                    rowsArea.shownTab = demo.tab;
                    slide.restart();
                }
            }
            NumberAnimation {
                id: slide
                target: rowsArea
                property: "progress"
                from: 0
                to: 1
                duration: Motion.duration(demo.tabAnimation)
                easing: Motion.easing(demo.tabAnimation)
                onFinished: rowsArea.leavingTab = -1
            }

            RowList {
                tab: rowsArea.leavingTab
                visible: rowsArea.leavingTab >= 0
                opacity: 1 - rowsArea.progress
                x: demo.reduceMotion ? 0 : -demo.slideDirection * rowsArea.width * rowsArea.progress
            }
            RowList {
                objectName: "notchDemoShownRows"
                tab: rowsArea.shownTab
                opacity: rowsArea.leavingTab >= 0 ? rowsArea.progress : 1
                x: demo.reduceMotion || rowsArea.leavingTab < 0 ? 0 : demo.slideDirection * rowsArea.width * (1 - rowsArea.progress)
            }
        }
    }

    component RowList: Column {
        id: list
        property int tab: 0
        readonly property var hue: list.tab >= 0 ? demo.tabs[list.tab].hue : "gray"

        width: parent ? parent.width : 0
        spacing: 6

        Repeater {
            model: list.tab >= 0 ? demo.rows(list.tab) : []
            delegate: Item {
                id: demoRow
                required property var modelData
                readonly property bool isReminder: list.tab === 1
                readonly property bool checked: demoRow.isReminder && demo.done.indexOf(demoRow.modelData.title) >= 0
                readonly property color hueColor: Theme.palette.color(list.hue)

                objectName: "demoRow_" + demoRow.modelData.title
                width: list.width
                height: 40

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.07)
                }
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10

                    Item {
                        width: 22
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter

                        Rectangle {
                            anchors.fill: parent
                            visible: !demoRow.isReminder
                            radius: 6
                            color: root.tint(demoRow.hueColor, 0.2)
                            Symbol { anchors.centerIn: parent; name: demoRow.modelData.symbol; pointSize: 10; color: demoRow.hueColor }
                        }
                        PlainHandButton {
                            objectName: "demoCheck_" + demoRow.modelData.title
                            anchors.centerIn: parent
                            visible: demoRow.isReminder
                            width: 16
                            height: 16
                            Accessible.name: "Mark " + demoRow.modelData.title + (demoRow.checked ? " not done" : " done")
                            onClicked: demo.toggleDone(demoRow.modelData.title)
                            contentItem: Item {
                                readonly property color green: Theme.palette.color("green")
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 8
                                    color: demoRow.checked ? parent.green : "transparent"
                                    border.width: 1.5
                                    border.color: parent.green
                                }
                                Symbol { anchors.centerIn: parent; visible: demoRow.checked; name: "checkmark"; pointSize: 8; color: "white" }
                            }
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1
                        Text {
                            text: demoRow.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            font.strikeout: demoRow.checked
                            color: Qt.rgba(1, 1, 1, demoRow.checked ? 0.45 : 0.95)
                        }
                        Text {
                            text: demoRow.modelData.detail
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            color: Qt.rgba(1, 1, 1, 0.55)
                        }
                    }
                }
            }
        }
    }

    component MenuWord: Text {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.Medium
        color: Qt.rgba(1, 1, 1, 0.92)
    }

    component Hint: Item {
        id: hint
        property bool shown: false
        default property alias content: hintContent.data

        implicitWidth: hintContent.childrenRect.width + 24
        implicitHeight: hintContent.childrenRect.height + 14
        enabled: false
        opacity: hint.shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.duration(demo.openAnimation) } }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.35)
        }
        Item {
            id: hintContent
            x: 12
            y: 7
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
