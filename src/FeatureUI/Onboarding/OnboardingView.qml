pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding

// The whole tour surface: the backdrop, the top bar, the current step's
// page and the footer, with confetti over all of it. Pages come from
// `pages` by step id (a file's address or a component); a step without one
// shows the placeholder. A step change moves the old page out and the new
// one in, ±70 with a little scale and blur, a plain fade under reduce motion.
Item {
    id: root

    property OnboardingModel model: null
    property OnboardingActions actions: null
    property var pages: ({})
    readonly property size windowSize: Qt.size(1040, 700)

    // The page loaders swap roles at every step change.
    property int front: 0
    property real progress: 1
    property bool forward: true
    readonly property bool reduceMotion: Theme.motion.reduceMotion

    OnboardingPointer {
        id: pointer
    }

    HoverHandler {
        onPointChanged: {
            if (!hovered)
                return;
            pointer.moveTo(point.position);
            if (root.model !== null)
                root.model.pointerMoved(point.position.x, point.position.y);
        }
        onHoveredChanged: if (!hovered) pointer.clear()
    }

    onModelChanged: {
        root.feedTheme();
        root.show(false);
    }
    readonly property real soundVolume: Theme.sounds.volume
    onReduceMotionChanged: root.feedTheme()
    onSoundVolumeChanged: root.feedTheme()
    Connections {
        target: root.model
        function onStepChanged() { root.show(true); }
    }

    function feedTheme() {
        if (root.model === null)
            return;
        root.model.reduceMotion = Theme.motion.reduceMotion;
        root.model.soundVolume = Theme.sounds.volume;
    }

    function pageFor(step: string): var {
        const page = root.pages[step];
        return page === undefined || page === null ? String(Qt.resolvedUrl("OnboardingStepPlaceholder.qml")) : page;
    }

    // The current step's page, into the loader that shows next: the back
    // one when the change moves, else the front one in place.
    function show(animated: bool) {
        if (root.model === null)
            return;
        root.load(root.loaderAt(animated ? 1 - root.front : root.front), root.pageFor(root.model.step));
        if (animated)
            root.turnTo(1 - root.front);
        else
            root.progress = 1;
    }

    function loaderAt(index: int): StepLoader {
        return index === 0 ? first : second;
    }

    function load(loader: StepLoader, page: var) {
        loader.stepId = root.model.step;
        root.unload(loader);
        if (typeof page === "string")
            loader.source = page;
        else
            loader.sourceComponent = page;
    }

    function unload(loader: StepLoader) {
        loader.sourceComponent = null;
        loader.source = "";
    }

    // Moves the pages: the incoming one in, the front one away.
    function turnTo(incoming: int) {
        root.forward = root.model.isMovingForward;
        root.front = incoming;
        move.stop();
        root.progress = 0;
        move.duration = Motion.duration(root.model.stepAnimation);
        move.easing = Motion.easing(root.model.stepAnimation);
        move.start();
    }

    // Stops a running step change at `at` (0 → 1), holding that frame: the
    // transition's scene and its frame-cost bench look at a move this way.
    function holdMove(at: real) {
        move.stop();
        root.progress = Math.max(0, Math.min(1, at));
    }

    NumberAnimation {
        id: move
        target: root
        property: "progress"
        from: 0
        to: 1
        onFinished: root.unload(root.loaderAt(1 - root.front))
    }

    OnboardingBackground {
        anchors.fill: parent
        hue: root.model !== null ? root.model.hue : ""
        pointer: pointer
    }

    Column {
        anchors.fill: parent

        OnboardingTopBar {
            objectName: "onboardingTopBar"
            width: parent.width
            model: root.model
            actions: root.actions
        }

        Item {
            id: stepArea
            objectName: "onboardingStepArea"
            width: parent.width
            height: Math.max(0, parent.height - 64 - 84)
            clip: true

            StepLoader { id: first; isFront: root.front === 0 }
            StepLoader { id: second; isFront: root.front === 1 }
        }

        OnboardingFooter {
            objectName: "onboardingFooter"
            width: parent.width
            model: root.model
            actions: root.actions
        }
    }

    ConfettiLayer {
        anchors.fill: parent
        burstID: root.model !== null ? root.model.celebrationID : ""
    }

    component StepLoader: Loader {
        id: loader
        property bool isFront: false
        property string stepId
        // 0 at rest, 1 fully moved away: the incoming page runs 1 → 0, the
        // outgoing 0 → 1.
        readonly property real away: loader.isFront ? 1 - root.progress : root.progress
        readonly property real direction: (root.forward ? 1 : -1) * (loader.isFront ? 1 : -1)
        readonly property bool moving: root.progress < 1 && !root.reduceMotion

        objectName: "stepPage_" + loader.stepId
        width: stepArea.width
        height: stepArea.height
        visible: loader.item !== null && (loader.isFront || root.progress < 1)
        z: loader.isFront ? 1 : 0
        opacity: 1 - loader.away
        x: root.reduceMotion ? 0 : 70 * loader.direction * loader.away
        scale: root.reduceMotion ? 1 : (loader.isFront ? 1 - 0.03 * loader.away : 1 + 0.02 * loader.away)
        layer.enabled: loader.moving
        layer.effect: BlurEffect {
            radius: 14 * loader.away
            transparentBorder: true
        }
        // Bound, not copied: the host may hand over the actions after the
        // model, when the first page has already loaded.
        onLoaded: {
            if ("model" in loader.item)
                loader.item.model = Qt.binding(() => root.model);
            if ("actions" in loader.item)
                loader.item.actions = Qt.binding(() => root.actions);
        }
    }
}
