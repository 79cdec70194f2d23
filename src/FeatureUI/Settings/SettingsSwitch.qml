import QtQuick
import QtQuick.Controls

// A switch bound both ways to one setting: it shows `value`, asks for a
// change through write(on), and springs back to `value` when the write is
// refused or dropped (the binding is restored after every toggle).
Switch {
    id: root

    property bool value

    signal write(bool on)

    checked: root.value
    onToggled: {
        root.write(root.checked);
        root.checked = Qt.binding(() => root.value);
    }
}
