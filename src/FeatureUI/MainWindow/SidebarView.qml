pragma ComponentBehavior: Bound
import Vantle.Services
import Vantle.MainWindow
import Vantle.Theming
import Vantle.Design
import QtQuick

// The left column of the main window: a rounded panel in the dark colour
// scheme whatever the window's appearance (a dark ThemeScope: the dark
// theme's sidebar gradient, artwork and colours), listing the window's
// sections. A click on a row makes its section current (also when it already
// is). Expanded it shows titles, the folding smart-views group and the
// section's tagline in the theme's handwriting family; collapsed only
// symbols. The rows and their order come from the sidebar visibility
// preferences, read live.
Item {
    id: root

    // The window's own model (the window holds one for all its parts).
    required property MainWindowModel windowModel
    // Dark whatever the window's appearance: everything below, the controls'
    // tooltips included, draws with the dark tokens.
    readonly property ThemeView theme: ThemeScope.theme

    readonly property bool collapsed: Navigation.sidebarCollapsed
    readonly property int currentSection: Navigation.section
    readonly property string tagline: Navigation.tagline(Navigation.section)
    readonly property bool showsTagline: root.theme.showsQuotes && !collapsed && tagline !== ""

    objectName: "sidebarView"
    implicitWidth: collapsed ? root.theme.layout.sidebarCollapsedWidth : root.theme.layout.sidebarWidth
    width: implicitWidth
    FocusStage.staged: true

    Behavior on width {
        NumberAnimation {
            duration: Motion.duration(root.theme.motion.expand)
            easing: Motion.easing(root.theme.motion.expand)
        }
    }

    ThemeScope.appearance: "dark"

    // What every row draws with, worked out once for the sidebar: each row
    // binds to these instead of repeating the sums.
    readonly property real rowHeight: root.theme.metrics.rowHeight + 4
    readonly property real rowPadding: root.theme.metrics.space(3)
    readonly property real rowSymbolBox: root.theme.metrics.iconSize * 1.4
    readonly property real rowTitleX: 2 * root.rowPadding + root.rowSymbolBox
    // The titles' two fonts (demibold on the selected row): the body family
    // at the body's size in points, set part by part as a Text's font would
    // be, so each row binds one font.
    property font rowTitleFont
    rowTitleFont.family: root.theme.typography.body.family
    rowTitleFont.pointSize: root.theme.typography.body.pointSize
    rowTitleFont.weight: Font.Normal
    property font rowSelectedTitleFont
    rowSelectedTitleFont.family: root.theme.typography.body.family
    rowSelectedTitleFont.pointSize: root.theme.typography.body.pointSize
    rowSelectedTitleFont.weight: Font.DemiBold
    readonly property color rowHoverFill: Qt.rgba(root.theme.colors.sidebarSelection.r, root.theme.colors.sidebarSelection.g,
        root.theme.colors.sidebarSelection.b, root.theme.colors.sidebarSelection.a * 0.45)

    // One section row, the delegate of both lists; it takes its collapsed
    // form from the sidebar's own flag (root.collapsed). A plain component,
    // not a type of its own: each row is then made in the sidebar's own
    // context, not through one more object creator and context of its own.
    Component {
        id: sectionRow

        PlainHandButton {
            id: row

            // The section, as the repeaters hand it over.
            required property int modelData
            readonly property bool isSelected: row.modelData === root.currentSection
            // Its list's width, or its square centred in it when collapsed (the
            // list is its parent item; none while a repeater lets it go).
            width: root.collapsed ? Math.min(implicitWidth, row.parent ? row.parent.width : 0) : (row.parent ? row.parent.width : 0)
            x: root.collapsed && row.parent ? (row.parent.width - width) / 2 : 0
            // The title, as the control's own text (drawn by the row's own Text).
            text: Navigation.title(row.modelData)
            // A click switches the page and leaves the keyboard to it.
            focusPolicy: Qt.TabFocus

            objectName: "sidebarRow_" + Navigation.rawValue(row.modelData)
            implicitHeight: root.rowHeight
            // Its collapsed width (a square). Expanded, a row takes the column's
            // width, so nothing asks for its title's natural width: asking makes
            // the Text work out its implicit size as well.
            implicitWidth: root.rowHeight
            // What assistive tools read: the control gives its Button role
            // and its text (the title) as its name itself, once one turns
            // accessibility on; the sidebar's group marks the selected row.
            // One of a list, the current page's row selected.
            AccessibleHint.selectable: true
            FocusStage.staged: true

            // The button's own hover, not a handler's: the sidebar makes a row
            // for every section.
            hoverEnabled: true
            onClicked: Navigation.section = row.modelData

            // Symbol and title are the row's own children, not its content: a
            // control makes that through deferred creation, which costs each of
            // the sidebar's rows more than the items themselves. Each takes the
            // label's opacity (they never overlap). The fill and the tooltip come
            // from the sidebar (below): a row tells it when it is hovered or
            // selected.
            onHoveredChanged: {
                if (row.hovered)
                    root.hoveredRow = row;
                else if (root.hoveredRow === row)
                    root.hoveredRow = null;
            }
            onIsSelectedChanged: {
                if (row.isSelected)
                    root.selectedRow = row;
                else if (root.selectedRow === row)
                    root.selectedRow = null;
            }

            // Its image centres in the wider box the row lays out.
            Symbol {
                id: rowSymbol
                x: root.collapsed ? (row.width - width) / 2 : root.rowPadding
                anchors.verticalCenter: parent.verticalCenter
                width: root.rowSymbolBox
                height: root.rowSymbolBox
                opacity: row.isSelected ? 1.0 : 0.88
                name: Navigation.symbol(row.modelData)
                pointSize: root.theme.metrics.iconSize
                color: root.theme.colors.sidebarText
            }
            Text {
                id: rowTitle
                objectName: "rowTitle"
                visible: !root.collapsed
                // Where the expanded row puts it (collapsed, it is hidden).
                x: root.rowTitleX
                anchors.verticalCenter: parent.verticalCenter
                opacity: row.isSelected ? 1.0 : 0.88
                text: row.text
                textFormat: Text.PlainText
                font: row.isSelected ? root.rowSelectedTitleFont : root.rowTitleFont
                color: root.theme.colors.sidebarText
            }
        }
    }

    // The row under the pointer and the selected row (null: none), kept by
    // the rows themselves.
    property PlainHandButton hoveredRow: null
    property PlainHandButton selectedRow: null

    // The hovered row's tooltip: one for the sidebar, moved to the row.
    HoverToolTip {
        objectName: "rowToolTip"
        parent: root.hoveredRow
        text: root.hoveredRow ? root.hoveredRow.text : ""
        shown: root.hoveredRow !== null
    }

    // The selected row's fill and, on another row, the hovered one's: one of
    // each for the whole sidebar, moved into the row it marks and drawn under
    // its symbol and title, where a fill in every row would mostly draw
    // nothing.
    Rectangle {
        objectName: "rowSelectionFill"
        parent: root.selectedRow
        z: -1
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        radius: root.theme.metrics.cornerRadiusMedium
        color: root.theme.colors.sidebarSelection
        border.width: 1
        // White at 0.12.
        border.color: "#1fffffff"
    }
    Rectangle {
        objectName: "rowHoverFill"
        parent: root.hoveredRow !== root.selectedRow ? root.hoveredRow : null
        z: -1
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        radius: root.theme.metrics.cornerRadiusMedium
        color: root.rowHoverFill
    }

    // Backdrop: the gradient, rounded by the panel itself, then the artwork
    // fading in from its top edge. The artwork's one mask both fades it and
    // keeps it inside the panel's rounded corners (it reaches below the
    // panel), so nothing else draws through an offscreen layer.
    Rectangle {
        id: panel
        anchors.fill: parent
        radius: root.theme.layout.sidebarCornerRadius
        gradient: Gradient {
            GradientStop { position: 0; color: root.theme.colors.sidebarTop }
            GradientStop { position: 1; color: root.theme.colors.sidebarBottom }
        }

        // The artwork, cut to the panel's shape and faded over its top
        // 35 %, worked out once for each size and drawn as a plain texture.
        FadedArtwork {
            id: artwork
            objectName: "sidebarArtwork"
            width: parent.width
            height: parent.height * 0.52
            y: parent.height - height + parent.height * 0.1
            opacity: root.theme.artwork.sidebarOpacity
            slot: "sidebar"
            verticalAlignment: Image.AlignBottom
            fadeY: Qt.vector4d(0, 0.35, 1, 1)
            // The panel's shape, placed where the panel lies.
            maskRect: Qt.rect(0, -artwork.y, panel.width, panel.height)
            maskRadius: panel.radius
        }
    }

    ShadowRect {
        z: -1
        anchors.fill: parent
        radius: root.theme.layout.sidebarCornerRadius
        color: root.theme.materials.shadowColor
        blur: 20
        offsetY: 8
    }

    Rectangle {
        anchors.fill: parent
        radius: root.theme.layout.sidebarCornerRadius
        color: "transparent"
        border.color: root.theme.colors.cardBorder
        border.width: root.theme.metrics.borderWidth
    }

    // The sidebar's group for assistive tools: on this plain column, which
    // holds every part they read, rather than on the view itself. A view type
    // of its own costs the accessibility plugin lookup Qt makes for every new
    // class name an accessible item has, once per engine. Made only once an
    // assistive tool turns accessibility on; it marks the selected row.
    Column {
        id: column
        objectName: "sidebarGroup"
        AccessibleHint.role: Accessible.Grouping
        AccessibleHint.name: qsTr("Sidebar")
        AccessibleHint.selectedItem: root.selectedRow
        x: root.collapsed ? root.theme.metrics.space(1) : root.theme.metrics.space(3)
        width: parent.width - 2 * x
        height: parent.height
        spacing: 0

        Item {
            width: parent.width
            height: toggle.height + root.theme.metrics.space(3)
            FocusStage.staged: true
            // The button that folds the sidebar to its narrow form and back.
            // It owns no navigation state: it flips the navigation's flag and
            // draws itself from that flag and from the pointer over it.
            PlainHandButton {
                id: toggle
                // Follows the pointer with the theme's quick animation.
                property real hoverAmount: toggle.hovered ? 1 : 0

                objectName: "sidebarToggleButton"
                y: root.theme.metrics.space(3)
                x: root.collapsed ? (parent.width - width) / 2 : 0
                implicitHeight: root.theme.metrics.rowHeight
                implicitWidth: root.collapsed ? root.theme.metrics.rowHeight + 4 : root.theme.metrics.iconSize * 1.4 + 2 * root.theme.metrics.space(3)
                // The name assistive tools read, through the control's own
                // text (drawn by nothing here): the control hands it over, as
                // a Button, once an assistive tool turns accessibility on, and
                // makes no accessible object before that.
                text: root.collapsed ? qsTr("Expand sidebar") : qsTr("Collapse sidebar")

                Behavior on hoverAmount {
                    NumberAnimation {
                        duration: Motion.duration(root.theme.motion.quick)
                        easing: Motion.easing(root.theme.motion.quick)
                    }
                }

                hoverEnabled: true
                HoverToolTip {
                    objectName: "toggleToolTip"
                    text: root.collapsed ? qsTr("Expand Sidebar") : qsTr("Collapse Sidebar")
                    shown: toggle.hovered
                }

                onClicked: Transaction.animate(root.theme.motion.expand, () => Navigation.toggleSidebar())

                // Fill and symbol are the button's own children, not its
                // background and content: a control makes those through
                // deferred creation.
                Rectangle {
                    objectName: "toggleFill"
                    width: toggle.width
                    height: toggle.height
                    radius: root.theme.metrics.cornerRadiusMedium
                    color: root.theme.colors.sidebarSelection
                    opacity: 0.45 * toggle.hoverAmount
                }
                Symbol {
                    objectName: "toggleSymbol"
                    anchors.centerIn: parent
                    name: "sidebar.left"
                    pointSize: root.theme.metrics.iconSize
                    color: root.theme.colors.sidebarText
                    opacity: 0.7 + 0.3 * toggle.hoverAmount
                }
            }
        }

        // Each list is staged as a whole, its gap above it its own padding.
        Column {
            id: primaryColumn
            objectName: "primaryRows"
            topPadding: root.theme.metrics.space(3)
            width: parent.width
            spacing: root.theme.metrics.space(1)
            FocusStage.staged: true
            Repeater {
                model: root.windowModel.primarySections
                delegate: sectionRow
            }
        }

        // The smart views: under a folding header when expanded, all of them
        // after a gap when collapsed.
        Item {
            id: smartHeaderBlock
            visible: !root.collapsed && root.windowModel.smartViewSections.length > 0
            width: parent.width
            height: visible ? smartHeader.height + root.theme.metrics.space(5) + root.theme.metrics.space(1) : 0
            FocusStage.staged: true

            PlainHandButton {
                id: smartHeader
                objectName: "smartViewsHeader"
                y: root.theme.metrics.space(5)
                width: parent.width
                // Its label, drawn by its own Text: the control gives it as
                // its name and the Button role itself; its folding state is
                // the hint.
                text: qsTr("Smart Views")
                AccessibleHint.text: root.windowModel.smartViewsExpanded ? qsTr("Expanded") : qsTr("Collapsed")
                onClicked: Transaction.animate(root.theme.motion.quick, () => root.windowModel.smartViewsExpanded = !root.windowModel.smartViewsExpanded)

                implicitHeight: headerText.implicitHeight + 2 * root.theme.metrics.space(1)

                // The label is the header's own children, not a deferred
                // content item.
                Text {
                    id: headerText
                    x: root.theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    text: smartHeader.text
                    font: root.theme.typography.callout
                    color: root.theme.colors.sidebarTextSecondary
                }
                Symbol {
                    objectName: "smartViewsChevron"
                    anchors.right: parent.right
                    anchors.rightMargin: root.theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.down"
                    pointSize: root.theme.metrics.iconSize * 0.7
                    color: root.theme.colors.sidebarTextSecondary
                    rotation: root.windowModel.smartViewsExpanded ? 0 : -90
                    Behavior on rotation {
                        enabled: Transaction.active
                        NumberAnimation {
                            duration: Transaction.duration
                            easing: Transaction.easing
                        }
                    }
                }
            }
        }

        Column {
            id: smartColumn
            objectName: "smartViewRows"
            visible: root.windowModel.smartViewSections.length > 0 && (root.collapsed || root.windowModel.smartViewsExpanded)
            topPadding: root.collapsed ? root.theme.metrics.space(3) : 0
            width: parent.width
            spacing: root.theme.metrics.space(1)
            FocusStage.staged: true
            Repeater {
                model: root.windowModel.smartViewSections
                delegate: sectionRow
            }
        }
    }

    // Staged as a whole; the shadow is drawn under the text, with no layer.
    Item {
        id: taglineBlock
        visible: root.showsTagline
        // Placed by value, not by anchors: the text then has its width when
        // it is first laid out, and fitting it (several layouts) runs once.
        x: root.theme.metrics.space(3) + root.theme.metrics.space(2)
        y: root.height - height - root.theme.metrics.space(4) - root.theme.metrics.space(3)
        width: root.width - x - root.theme.metrics.space(3)
        height: taglineText.height
        FocusStage.staged: true

        TextShadow {
            source: taglineText
            text: taglineText.text
            color: Qt.rgba(0, 0, 0, 0.5)
            radius: 6
            verticalOffset: 2
        }
        Text {
            id: taglineText
            objectName: "sidebarTagline"
            visible: root.showsTagline
            width: taglineBlock.width
            text: root.tagline
            textFormat: Text.PlainText
            font.family: root.theme.typography.handwritingFamily
            font.pointSize: root.theme.typography.baseSize * 1.75
            // The fit searches sizes from the full one down to this floor,
            // laying the text out at each size it tries: the floor is the
            // size the width allows if the text scaled evenly with its size
            // (its natural width at full size is its implicit width), less
            // two points for the glyphs that do not, and never under three
            // quarters of the full size. The fitted size is the same, found
            // in fewer layouts.
            minimumPointSize: Math.max(root.theme.typography.baseSize * 1.75 * 0.75,
                implicitWidth > 0 ? Math.floor(font.pointSize * width / implicitWidth) - 2 : 0)
            maximumLineCount: 4
            lineHeightMode: Text.FixedHeight
            lineHeight: root.theme.typography.baseSize * 1.75 * 1.2 - 2
            // The tagline keeps its own line breaks and shrinks to fit the width.
            wrapMode: Text.NoWrap
            color: "white"
            // Not in the accessibility tree: a Text is in it only once it
            // is given Accessible properties.

            // It shrinks to fit its width (Text.Fit), set once it is made:
            // a Text given its fitting mode while it is made fits itself
            // when completed and once more when polished (each fit is a
            // dozen layouts); set afterwards, it is laid out once at its
            // full size and fitted once, when polished, before its first
            // frame.
            Component.onCompleted: taglineText.fontSizeMode = Text.Fit
        }
    }
}
