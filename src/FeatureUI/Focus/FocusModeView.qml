import QtQuick
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// The focus page: the header (pin, appearance, tasks, exit), the left
// section with the dial over the focus zone, the card of today's tasks at
// the right and the music section across the bottom, each shown when there
// is room. The size rules are FocusPageLayout's. The owner passes the stored
// preferences in and stores what the page reports; the tasks card, focus
// zone, music section and appearance toggle are slots it fills.
Item {
    id: root

    property FocusTimer timer
    property int timerMinutes: 25
    property bool showsTasks: true
    property bool isPinned: false
    // Today's tasks, the drag into focus and the tasks in focus; with one
    // the page builds the tasks card, the drop zone and the floating card.
    property FocusTaskBoard board: null
    property bool hasFocusedTasks: board ? board.focusedCount > 0 : false
    property bool isOverDropZone: board ? board.drag.isOverDropZone : false
    property Component appearanceToggle: null
    property Component tasksCard: board ? defaultTasksCard : null
    property Component focusZone: board ? defaultFocusZone : null
    property Component musicSection: root.music ? defaultMusicSection : null
    // The music card's controller and the stored source ("focus.musicSource"),
    // which the owner passes in; a chosen source comes back by
    // musicSourceChosen for the owner to store.
    property FocusMusicController music: null
    property string musicSource

    signal timerMinutesChosen(int minutes)
    signal pinnedChosen(bool pinned)
    signal showsTasksChosen(bool shows)
    signal exitRequested
    signal musicSourceChosen(string source)
    signal musicSettingsRequested
    // The tasks card's "Open Settings" while reminders access is denied.
    signal tasksSettingsRequested
    // The drop zone's frame in the page's space, when it moved.
    signal dropZoneMoved(rect frame)

    readonly property alias layout: layout
    readonly property real topPadding: Theme.metrics.space(5) + (Theme.layout.windowInset || 0) + 6
    readonly property bool reduceMotion: Theme.engine ? Theme.engine.reduceMotion : false
    // Set for the one change the tasks toggle makes: the card comes and goes
    // at once when the page gets its size or a resize crosses the width
    // that has room for it.
    property bool tasksCardAnimates: false

    objectName: "focusPage"
    focus: true

    FocusPageLayout {
        id: layout
        pageWidth: root.width
        pageHeight: root.height
        spacing: Array.from({ length: 8 }, (_, step) => Theme.metrics.space(step))
        showsTasksPreference: root.showsTasks
        hasFocusedTasks: root.hasFocusedTasks
    }

    // Every drag location and frame of the drag into focus is in the page's space.
    DragFrameRegistry {
        id: dragFrames
        root: root
    }

    Component.onCompleted: {
        if (root.board) {
            root.board.drag.frames = dragFrames;
            root.board.tasks.start();
        }
        // Entering focus mode brings an idle or finished timer in line with the stored length.
        if (root.timer && (root.timer.phase === FocusTimer.Idle || root.timer.phase === FocusTimer.Finished))
            root.timer.setMinutes(root.timerMinutes);
        if (root.music) {
            root.music.source = root.musicSource;
            root.music.startPolling();
        }
    }
    Component.onDestruction: {
        if (root.music)
            root.music.stopPolling();
        if (root.board)
            root.board.drag.cancel();
    }

    // The slots are loaders, which in Qt 6.4 cannot create components bound
    // to this file, so these read the page unqualified.
    Component {
        id: defaultTasksCard
        FocusTasksCard {
            // qmllint disable unqualified
            board: root.board
            onOpenSettingsRequested: root.tasksSettingsRequested()
            // qmllint enable unqualified
        }
    }
    Component {
        id: defaultFocusZone
        FocusOnZone {
            // qmllint disable unqualified
            board: root.board
            maxVisibleRows: layout.visibleRows
            // qmllint enable unqualified
        }
    }

    Component {
        id: defaultMusicSection
        FocusMusicSection {
            // qmllint disable unqualified
            controller: root.music
            compact: root.height < 760
            // qmllint enable unqualified
            onSourceChosen: source => {
                root.musicSourceChosen(source);
                if (root.music)
                    root.music.source = source;
            }
            // qmllint disable unqualified
            onOpenSettingsRequested: root.musicSettingsRequested()
            // qmllint enable unqualified
        }
    }

    Keys.onEscapePressed: root.exitRequested()

    FocusPageHeader {
        id: header
        x: layout.sidePadding
        y: root.topPadding
        width: root.width - 2 * layout.sidePadding
        layout: layout
        isPinned: root.isPinned
        appearanceToggle: root.appearanceToggle
        onPinnedChosen: pinned => root.pinnedChosen(pinned)
        onTasksToggleStarted: {
            root.tasksCardAnimates = true;
            Qt.callLater(root.endTasksToggle); // qmllint disable type
        }
        onShowsTasksChosen: shows => root.showsTasksChosen(shows)
        onExitRequested: root.exitRequested()
    }

    Item {
        id: mainRow
        x: layout.sidePadding
        y: header.y + header.height + layout.rowSpacing
        width: root.width - 2 * layout.sidePadding
        height: root.height - y - Theme.metrics.space(4) - (music.visible ? music.height + layout.rowSpacing : 0)

        Item {
            id: leftSection
            objectName: "focusLeftSection"
            width: mainRow.width - (tasksSlot.shown ? layout.tasksCardWidth + Theme.metrics.space(6) : 0)
            height: mainRow.height
            // Handed over after the pass that sized it: the section's rules
            // resize its content, never the section itself.
            onWidthChanged: Qt.callLater(root.measureSection) // qmllint disable type
            onHeightChanged: Qt.callLater(root.measureSection) // qmllint disable type
            Component.onCompleted: root.measureSection()

            Rectangle {
                id: dropZoneArea
                objectName: "focusDropZone"
                anchors.fill: parent
                Component.onCompleted: dragFrames.setItem("dropZone", dropZoneArea)
                radius: Theme.metrics.cornerRadiusLarge
                color: root.isOverDropZone ? Qt.rgba(Theme.colors.accentSoft.r, Theme.colors.accentSoft.g, Theme.colors.accentSoft.b, 0.3) : "transparent"
                border.width: 2
                border.color: root.isOverDropZone ? Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.45) : "transparent"
                Behavior on color {
                    ColorAnimation {
                        duration: 200
                    }
                }
                onXChanged: root.reportDropZone()
                onYChanged: root.reportDropZone()
                onWidthChanged: root.reportDropZone()
                onHeightChanged: root.reportDropZone()
            }

            Column {
                id: stack
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(3)
                width: leftSection.width - 2 * Theme.metrics.space(3)
                spacing: layout.dialSpacing

                FocusTimerDial {
                    id: dial
                    objectName: "focusDial"
                    width: stack.width
                    height: Math.max(layout.dialMinimumHeight,
                        leftSection.height - 2 * Theme.metrics.space(3) - (zone.visible ? zone.height + layout.dialSpacing : 0))
                    timer: root.timer
                    minutes: root.timerMinutes
                    showsControls: layout.dialShowsControls
                    FocusStage.staged: true
                    FocusStage.revealGroup: 0
                    onMinutesChosen: chosen => root.timerMinutesChosen(chosen)
                }
                Loader {
                    id: zone
                    objectName: "focusZoneSlot"
                    width: stack.width
                    visible: layout.zoneShown && root.focusZone !== null
                    active: visible
                    sourceComponent: root.focusZone
                    FocusStage.staged: true
                }
            }
        }

        Loader {
            id: tasksSlot
            objectName: "focusTasksSlot"
            readonly property bool shown: layout.tasksVisible && root.tasksCard !== null
            x: mainRow.width - layout.tasksCardWidth + slide
            width: layout.tasksCardWidth
            height: mainRow.height
            z: 1
            active: shown || slideAnimation.running || fadeAnimation.running
            sourceComponent: root.tasksCard
            FocusStage.staged: true
            property real slide: shown ? 0 : layout.sidePadding + layout.tasksCardWidth
            opacity: shown ? 1 : 0
            Behavior on slide {
                enabled: root.tasksCardAnimates && !root.reduceMotion
                NumberAnimation {
                    id: slideAnimation
                    duration: 1100
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.42, 0, 0.18, 1, 1, 1]
                }
            }
            Behavior on opacity {
                enabled: root.tasksCardAnimates
                NumberAnimation {
                    id: fadeAnimation
                    duration: root.reduceMotion ? 200 : 1100
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.42, 0, 0.18, 1, 1, 1]
                }
            }
        }
    }

    Loader {
        id: music
        objectName: "focusMusicSlot"
        x: layout.sidePadding
        width: root.width - 2 * layout.sidePadding
        y: root.height - Theme.metrics.space(4) - height
        visible: layout.musicShown && root.musicSection !== null
        active: visible
        sourceComponent: root.musicSection
        FocusStage.staged: true
        FocusStage.revealGroup: 1
    }

    function endTasksToggle() {
        root.tasksCardAnimates = false;
    }

    function measureSection() {
        layout.sectionWidth = leftSection.width;
        layout.sectionHeight = leftSection.height;
    }

    function reportDropZone() {
        const frame = leftSection.mapToItem(root, 0, 0, leftSection.width, leftSection.height);
        const rect = Qt.rect(frame.x, frame.y, frame.width, frame.height);
        if (root.board)
            root.board.drag.dropZoneFrame = rect;
        root.dropZoneMoved(rect);
    }

    // Above everything, in the page's space; it takes no input.
    FocusDragFloatingCard {
        z: 100
        board: root.board
    }
}
