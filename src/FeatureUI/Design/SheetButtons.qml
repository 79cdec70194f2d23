import QtQuick
import Vantle.Theming

// The answer buttons at the foot of a sheet (Cancel beside the main
// action): the outlined and the filled style differ in font and padding, so
// each button here takes the tallest one's height, its label centred, and
// the row reads as one line, tops, bottoms and baselines level.
Row {
    id: root

    readonly property real buttonHeight: {
        let tallest = 0;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (child.visible)
                tallest = Math.max(tallest, child.implicitHeight);
        }
        return tallest;
    }

    function level() {
        for (let i = 0; i < children.length; ++i)
            children[i].height = root.buttonHeight;
    }

    spacing: Theme.metrics.space(2)
    onButtonHeightChanged: level()
    onChildrenChanged: level()
    Component.onCompleted: level()
}
