import QtQuick
import Vantle.Style

// A settings row's pop-up menu over fixed options ({ value, title }): it
// shows the option whose value is `value`, none when no option has it (a
// stored value the menu doesn't offer is kept, not replaced), and emits
// picked(value) when the user chooses one, also the one shown.
ComboBox {
    id: root

    property var options: []
    property var value
    property real menuWidth: 140

    signal picked(var value)

    function indexOfValue(list: var, wanted: var): int {
        for (let i = 0; i < list.length; ++i)
            if (list[i].value === wanted)
                return i;
        return -1;
    }

    implicitWidth: root.menuWidth
    width: root.menuWidth
    model: root.options
    textRole: "title"
    valueRole: "value"
    currentIndex: indexOfValue(root.options, root.value)
    displayText: currentIndex >= 0 ? root.options[currentIndex].title : ""
    onActivated: index => {
        root.picked(root.options[index].value);
        root.currentIndex = Qt.binding(() => root.indexOfValue(root.options, root.value));
    }
}
