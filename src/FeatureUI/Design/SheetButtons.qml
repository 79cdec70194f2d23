import QtQuick
import QtQuick.Layouts
import Vantle.Theming

// The answer buttons at the foot of a sheet (Cancel beside the main
// action): the outlined and the filled style differ in font and padding, so
// every button here fills the row's height, the tallest one's, its label
// centred, and the row reads as one line, tops, bottoms and baselines level.
RowLayout {
    id: root

    function level() {
        for (let i = 0; i < children.length; ++i)
            children[i].Layout.fillHeight = true;
    }

    spacing: Theme.metrics.space(2)
    onChildrenChanged: level()
    Component.onCompleted: level()
}
