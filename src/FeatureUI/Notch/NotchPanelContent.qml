pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Focus
import Vantle.Notch
import Vantle.Services
import Vantle.Theming

// The expanded notch panel: the header in the menu-bar band, the tab row
// (settings, theme, timer | tab bar | View All) and the selected tab's view,
// or the search overlay while the header's field holds more than spaces.
// The shown tab trails the model's by one turn and slides in from the side
// it lies on; the tab models watch their providers only while this view
// exists. Owns no data: everything lives in the panel model.
FocusScope {
    id: root

    required property NotchPanelModel model
    property NotchPanelActions actions: null
    property var agenda: null
    property FocusTimer focusTimer: null
    // The band level with the menu bar, and the camera housing's width in it.
    property real menuBarHeight: 30
    property real notchGap: 0

    property int slideDirection: 1
    property string displayedTab: ""
    property string lastSelectedTab: ""

    readonly property var tabSwitchAnimation: Motion.curve(Easing.OutQuad, 0.16)
    readonly property real controlHeight: Math.max(0, Math.min(Theme.metrics.rowHeight, root.menuBarHeight - Theme.metrics.space(2)))
    // Spaces and tabs only: a line break counts as text.
    readonly property bool searchShown: root.model.fieldText.replace(/^[ \t]+|[ \t]+$/g, "").length > 0
    readonly property bool timerActive: root.focusTimer !== null && root.focusTimer.isActive

    objectName: "notchPanelContent"
    focus: true

    // Each view takes what it declares of these (NotchTabInfo.viewInputs).
    function viewProperties(tab: string): var {
        const holder = root.model.tabModels();
        return NotchTabInfo.viewInputs(tab, { model: root.model, services: Services, agenda: root.agenda, actions: root.actions,
            timer: root.focusTimer, tabModel: holder ? holder.modelOf(tab) : null });
    }

    // The header loads after this view completes: a focus asked for before
    // goes to the field once it exists.
    property bool focusesFieldWhenLoaded: false

    function focusSearchField() {
        const header = headerLoader.item;
        root.focusesFieldWhenLoaded = header === null;
        if (header && ("isFieldFocused" in header))
            header["isFieldFocused"] = true;
    }

    function tabChanged() {
        const from = root.model.visibleIndex(root.lastSelectedTab);
        const to = root.model.visibleIndex(root.model.selectedTab);
        if (from >= 0 && to >= 0)
            root.slideDirection = to >= from ? 1 : -1;
        root.lastSelectedTab = root.model.selectedTab;
        // A turn later, so several changes in one turn switch once.
        Qt.callLater(root.showSelectedTab); // qmllint disable type
    }

    function showSelectedTab() {
        if (root.displayedTab === root.model.selectedTab)
            return;
        root.displayedTab = root.model.selectedTab;
        if (!root.searchShown)
            stack.show(root.displayedTab, !Theme.motion.reduceMotion);
    }

    Component.onCompleted: {
        root.displayedTab = root.model.selectedTab;
        root.lastSelectedTab = root.model.selectedTab;
        if (!root.searchShown)
            stack.show(root.displayedTab, false);
        else
            root.model.search(); // the query kept from before: hits as the stores are now
        if (root.model.pendingQuickAdd.length === 0)
            root.focusSearchField();
        const holder = root.model.tabModels();
        if (holder)
            holder.start();
    }
    Component.onDestruction: {
        const holder = root.model.tabModels();
        if (holder)
            holder.stop();
    }

    Connections {
        target: root.model
        function onSelectedTabChanged() {
            root.tabChanged();
        }
    }

    // Ctrl+E, R, N open quick add of the kinds whose tabs are offered.
    Repeater {
        model: ["event", "reminder", "note"]
        Item {
            id: shortcutHolder
            required property string modelData
            readonly property alias shortcut: shortcut
            objectName: "notchQuickAddShortcut_" + shortcutHolder.modelData
            readonly property bool offered: root.model.visibleTabs.length > 0 && root.model.visibleIndex(NotchTabInfo.kindTab(shortcutHolder.modelData)) >= 0
            Shortcut {
                id: shortcut
                sequence: "Ctrl+" + NotchTabInfo.keyEquivalent(shortcutHolder.modelData).toUpperCase()
                enabled: shortcutHolder.offered
                onActivated: root.model.beginQuickAddNamed(shortcutHolder.modelData)
            }
        }
    }

    NotchSwipeArea {
        objectName: "notchTabSwipe"
        anchors.fill: parent
        onSwiped: direction => {
            if (Theme.motion.reduceMotion)
                root.model.selectAdjacentTab(direction);
            else
                Transaction.animate(Theme.motion.quick, () => root.model.selectAdjacentTab(direction));
        }
    }

    Column {
        id: stackColumn
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.space(5)
        anchors.rightMargin: Theme.metrics.space(5)
        anchors.bottomMargin: Theme.metrics.space(5)
        spacing: Theme.metrics.space(3)

        Loader {
            id: headerLoader
            objectName: "notchHeaderSlot"
            width: parent.width
            height: root.menuBarHeight
            focus: true
            onLoaded: {
                if (root.focusesFieldWhenLoaded)
                    root.focusSearchField();
            }
            Component.onCompleted: {
                const url = NotchTabInfo.viewUrl("NotchHeaderView");
                if (url.toString().length > 0) {
                    headerLoader.setSource(url, { model: root.model, services: Services, actions: root.actions,
                        notchGap: root.notchGap + 2 * Theme.metrics.space(3), controlHeight: root.controlHeight });
                }
            }
        }

        Item {
            id: tabRow
            objectName: "notchTabRow"
            width: parent.width
            height: Theme.metrics.rowHeight

            Row {
                id: leftGroup
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(2)

                PlainHandButton {
                    id: settingsButton
                    objectName: "notchSettingsButton"
                    implicitWidth: Theme.metrics.rowHeight
                    implicitHeight: Theme.metrics.rowHeight
                    containmentMask: ShapeMask {
                        shape: ShapeMask.Circle
                        width: settingsButton.width
                        height: settingsButton.height
                    }
                    Accessible.name: qsTr("Settings")
                    Basic.ToolTip.visible: settingsButton.hovered
                    Basic.ToolTip.delay: 700
                    Basic.ToolTip.text: qsTr("Settings")
                    onClicked: {
                        if (root.actions)
                            root.actions.openSettings();
                    }
                    background: VantleGlass {
                        shape: VantleGlass.Circle
                        interactive: true
                    }
                    contentItem: Item {
                        Symbol {
                            anchors.centerIn: parent
                            name: "gearshape"
                            pointSize: Theme.metrics.iconSize
                            color: Theme.colors.textPrimary
                        }
                    }
                }

                NotchThemeToggleButton {
                    diameter: Theme.metrics.rowHeight
                }

                NotchTimerControl {
                    objectName: "notchTabRowTimer"
                    anchors.verticalCenter: parent.verticalCenter
                    timer: root.focusTimer
                    visible: root.model.selectedTab !== "focus" && (root.timerActive || opacity > 0)
                }
            }

            NotchTabBarView {
                // Centred while the left group leaves room, else just after it.
                x: Math.max((parent.width - width) / 2, leftGroup.width + Theme.metrics.space(2))
                anchors.verticalCenter: parent.verticalCenter
                model: root.model
                controlHeight: Theme.metrics.rowHeight
            }

            NotchViewAllButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                help: qsTr("Open %1").arg(NotchTabInfo.title(root.model.selectedTab))
                onClicked: {
                    if (root.actions)
                        root.actions.viewAll(root.model.selectedTab);
                }
            }
        }

        Item {
            id: body
            objectName: "notchTabBody"
            width: parent.width
            height: stackColumn.height - headerLoader.height - tabRow.height - 2 * stackColumn.spacing
            readonly property string shown: root.searchShown ? results.objectName : stack.objectName

            NotchSearchResultsView {
                id: results
                anchors.fill: parent
                visible: root.searchShown
                model: root.model
                actions: root.actions
            }

            // The shown tab's page; a switch slides the new page in from the
            // side it lies on while the old one leaves to the other side. No
            // page exists while the search results show.
            Item {
                id: stack
                objectName: "notchTabStack"
                anchors.fill: parent
                clip: true
                visible: !root.searchShown
                property var current: null

                function show(tab: string, animated: bool) {
                    const d = Theme.metrics.space(6) * (root.slideDirection < 0 ? -1 : 1);
                    const old = stack.current;
                    stack.current = tabPage.createObject(stack, { tab: tab });
                    if (old)
                        old.leave(animated ? -d : 0);
                    if (animated)
                        stack.current.enter(d);
                }
                function clear() {
                    if (stack.current)
                        stack.current.leave(0);
                    stack.current = null;
                }

            }
        }
    }

    onSearchShownChanged: {
        if (root.searchShown)
            stack.clear();
        else
            stack.show(root.displayedTab, false);
    }

    Component {
        id: tabPage
        Item {
            id: page
            required property string tab
            property real slideFrom: 0

            objectName: "notchTabPage_" + page.tab
            width: stack.width
            height: stack.height

            function enter(offset: real) {
                page.slideFrom = offset;
                entering.restart();
            }
            function leave(offset: real) {
                if (offset === 0) {
                    page.destroy();
                    return;
                }
                page.slideFrom = offset;
                leaving.restart();
            }

            ParallelAnimation {
                id: entering
                NumberAnimation {
                    target: page
                    property: "x"
                    from: page.slideFrom
                    to: 0
                    duration: Motion.duration(root.tabSwitchAnimation)
                    easing: Motion.easing(root.tabSwitchAnimation)
                }
                NumberAnimation {
                    target: page
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: Motion.duration(root.tabSwitchAnimation)
                    easing: Motion.easing(root.tabSwitchAnimation)
                }
            }
            SequentialAnimation {
                id: leaving
                ParallelAnimation {
                    NumberAnimation {
                        target: page
                        property: "x"
                        from: 0
                        to: page.slideFrom
                        duration: Motion.duration(root.tabSwitchAnimation)
                        easing: Motion.easing(root.tabSwitchAnimation)
                    }
                    NumberAnimation {
                        target: page
                        property: "opacity"
                        from: 1
                        to: 0
                        duration: Motion.duration(root.tabSwitchAnimation)
                        easing: Motion.easing(root.tabSwitchAnimation)
                    }
                }
                ScriptAction {
                    script: page.destroy()
                }
            }

            Loader {
                id: pageLoader
                anchors.fill: parent
                Component.onCompleted: {
                    const url = NotchTabInfo.viewUrl(NotchTabInfo.viewName(page.tab));
                    if (url.toString().length > 0)
                        pageLoader.setSource(url, root.viewProperties(page.tab));
                    else
                        missingTab.createObject(pageLoader);
                }
            }

            Component {
                id: missingTab
                EmptyStateView {
                    objectName: "notchMissingTab"
                    anchors.fill: parent
                    symbol: NotchTabInfo.symbol(page.tab)
                    message: NotchTabInfo.title(page.tab)
                }
            }
        }
    }

    ToastView {
        anchors.fill: parent
    }

    // A burst fired anywhere (a reminder completed) plays inside the panel.
    ConfettiLayer {
        objectName: "notchConfetti"
        anchors.fill: parent
        burstID: Services.celebrationBurstID
    }
}
